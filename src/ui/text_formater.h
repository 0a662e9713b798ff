#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

class EventManager;

// Cuts its label to maxLetters characters (then "...") and upper-cases it when asked,
// 0.01 s after it starts and after every language change.
class TextFormater : public engine::Component {
public:
    engine::Ref<engine::ui::Text> text;
    bool uppercase = false;
    int maxLetters = 0;
    std::string myText;
    // Where language changes are told; set by whoever places the label (none: no reformatting).
    ::EventManager* events = nullptr;

    void Start() override;
    void OnDestroy() override;
    void UpdateString();
    // The formatting on its own: code points, not bytes, are counted.
    static std::string Format(const std::string& value, int maxLetters, bool uppercase);

private:
    void OnLanguageChanged();
    bool subscribed_ = false;
};
