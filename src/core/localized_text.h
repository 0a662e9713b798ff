#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

class EventManager;

// Shows the text of `key` in the label on its object and refreshes it on every language
// change while it exists.
class LocalizedText : public engine::Component {
public:
    std::string key;
    engine::Ref<engine::ui::Text> text;

    void Start() override;
    void OnDestroy() override;
    void UpdateString();

private:
    // The event manager subscribed to, while it is still the one language changes are told to.
    ::EventManager* subscribed_ = nullptr;
};
