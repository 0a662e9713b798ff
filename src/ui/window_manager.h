#pragma once

#include <functional>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "src/ui/gradient.h"

namespace ZeltorKorvo {
class Persistence;
}
namespace ZeltorKorvo::Panels {
class Window;
}

namespace ZeltorKorvo::UI {

struct UIDatabase;

// Shows the window UI's windows one at a time and keeps the menu background's colours.
class WindowManager {
public:
    engine::Ref<engine::GameObject> currentWindow;
    // The window shown before the current one (Back goes there).
    engine::Ref<engine::GameObject> previousWindow;
    engine::Ref<engine::Transform> container;
    engine::Ref<engine::Transform> windowBackground;
    // The background's colour ramp (the first gradient on it or beneath it).
    engine::Ref<Gradient> windowbackgroundGradient;
    // The background's tiled icon layer (its second child).
    engine::Ref<engine::ui::Image> tiledIconImage;
    Persistence* persistence = nullptr;
    // The current scene's window database (the hub's, replaced on every scene load);
    // installed by the hub. Unset, no window of the database can be found.
    std::function<UIDatabase*()> sceneDatabase;

    explicit WindowManager(Persistence* persistence);

    // Run before every window's Initialize; installed by the hub.
    const std::function<void(Panels::Window&)>& SetProperties() const { return setProperties_; }
    void SetProperties(std::function<void(Panels::Window&)> hook) { setProperties_ = std::move(hook); }

    // Hides the current window and shows and initialises `newWindow`.
    void ChangeTo(engine::GameObject* newWindow);
    void ChangeToCreateQuestionWindow();
    // Shows the window shown before the current one; without one logs a warning.
    void Back();

    void SetBackgroundObject(engine::Transform* backgroundTransform);
    // Applies the stored colours unless the stored icon colour is the clear colour.
    void LoadBackgroundColor();
    void ChangeWindowsBackground(engine::Transform* background);
    // Stores the current background's colours (not the argument's).
    void SaveWindowBackgroundFavoriteColor(engine::Transform* background);

private:
    void Show(engine::GameObject* newWindow);
    std::function<void(Panels::Window&)> setProperties_;
};

}  // namespace ZeltorKorvo::UI
