#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "src/ui/zeltor_screen.h"

struct AppScreens;

// Knows every screen of the screen UI's menu scene by name and shows one at a time.
// A change closes the current screen, waits kStepSeconds of game time, makes the target
// current, waits kStepSeconds again and opens the current screen. Changes are not
// queued: each runs on its own, and only the latest one opens a screen, so at most one
// screen is left open. One level of history (Back).
class ScreenManager : public engine::Component {
public:
    // One screen of the scene, under the name it is changed to by (unique in the list).
    struct ScreenData {
        std::string name;
        engine::Ref<ZeltorScreen> screen;
    };

    static constexpr float kStepSeconds = 0.15f;

    // Set in the scene; registered in this order when the manager starts.
    std::vector<ScreenData> screenDataList;
    // Set in the scene: the screen shown when the manager starts; "" for none.
    std::string defaultScreen;
    // Set in the scene: defaultScreen opens in Start itself, not after a change's waits
    // (a scene's first screen: there is nothing to close, and the frames of the waits would
    // show no screen at all).
    bool openDefaultAtOnce = false;
    // Set in the scene: drawn over every screen until the first screen opens, and then
    // hidden (a scene is drawn once before its components start, when its screens would
    // show one over the other with their texts still keys).
    engine::Ref<engine::GameObject> cover;
    // Set in the scene: the registry's screens, whose manager this one becomes when it
    // wakes and finds none there; null for a manager outside the registry.
    AppScreens* registry = nullptr;

    // Points the App registry at this manager when it holds none that is alive.
    void Awake() override;
    // Registers screenDataList (each screen deactivated), then changes to defaultScreen.
    void Start() override;

    // Registers the screen under `name` and runs its Initialize; a name already taken or
    // a missing screen logs an error and registers nothing.
    void AddScreen(const std::string& name, ZeltorScreen* screen);
    // A name that is not registered logs an error and changes nothing.
    void ChangeTo(const std::string& name);
    // A missing screen logs an error and changes nothing.
    void ChangeTo(ZeltorScreen* screen);
    // The first registered screen that is a T; none logs "Could not find Type".
    template <class T>
    void ChangeTo();
    // The first registered screen that is a T, or null.
    template <class T>
    T* GetScreen() const;
    ZeltorScreen* GetScreenByName(const std::string& name) const;
    // Changes to the previous screen; without one logs a warning and changes nothing.
    void Back();
    // ResetScreen of every screen of screenDataList, opened or not, in list order.
    void ResetAllScreens();

    ZeltorScreen* GetCurrentScreen() const { return currentScreen_.Get(); }
    ZeltorScreen* GetPreviousScreen() const { return previousScreen_.Get(); }
    // Registered screens in registration order.
    const std::vector<std::pair<std::string, engine::Ref<ZeltorScreen>>>& screens() const { return screens_; }

private:
    void StartChange(ZeltorScreen* target);
    engine::Routine OpenFirst(engine::Ref<ZeltorScreen> target, std::uint64_t request);
    engine::Routine ChangeScreen(engine::Ref<ZeltorScreen> target, std::uint64_t request);

    std::vector<std::pair<std::string, engine::Ref<ZeltorScreen>>> screens_;
    engine::Ref<ZeltorScreen> currentScreen_;
    engine::Ref<ZeltorScreen> previousScreen_;
    // Number of changes started; a change opens its screen only while it is the latest.
    std::uint64_t changes_ = 0;
};

template <class T>
void ScreenManager::ChangeTo() {
    if (T* screen = GetScreen<T>()) {
        StartChange(screen);
        return;
    }
    engine::Log::Warning("Could not find Type");
}

template <class T>
T* ScreenManager::GetScreen() const {
    for (const auto& entry : screens_) {
        if (auto* screen = dynamic_cast<T*>(entry.second.Get())) return screen;
    }
    return nullptr;
}
