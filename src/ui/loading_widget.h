#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace ZeltorKorvo::UI {

// Covers the screen with a dimmer and a message while work goes on. The first live
// widget is Instance(); a second one that wakes leaves it in place.
class LoadingWidget : public engine::Component {
public:
    static constexpr const char* kIdleText = "Loading...";
    engine::Ref<engine::ui::Text> message;
    engine::Ref<engine::ui::Image> Dimmer;

    static LoadingWidget* Instance();
    // The widget over a whole canvas of width x height (inactive): the dimmer and the
    // message across the middle.
    static engine::GameObject* Build(engine::Transform* canvas, float width, float height);

    void Awake() override;
    // "" shows the localized "loading"; exitGame makes the dimmer opaque (else half).
    void Show(const std::string& text, bool exitGame);
    void Hide();
    void SetMessage(const std::string& text);
    // Takes the wait down because what it waited for will not come (no connection); true
    // when it was showing. Resume shows that same wait again (for a second try).
    bool Release();
    void Resume();

private:
    static engine::Ref<LoadingWidget>& Live();
    // The wait that Release took down.
    std::string releasedText_;
    bool releasedExitGame_ = false;
    bool exitGame_ = false;
};

}  // namespace ZeltorKorvo::UI
