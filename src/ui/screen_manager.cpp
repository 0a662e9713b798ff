/*
 * Registers the scene's screens by name and swaps them through routines that overlap rather than
 * queue. Start registers the list and opens the default; ChangeTo and Back lead to StartChange,
 * which hands each routine a number from changes_. After its waits a routine opens a screen only
 * if its number is still the latest, while currentScreen_ and previousScreen_ are shared by all of
 * them.
 */
#include "src/ui/screen_manager.h"

#include "engine/core/game_object.h"
#include "engine/routine/wait.h"
#include "src/ui/app_screens.h"

void ScreenManager::Awake() {
    if (registry != nullptr && !registry->screenManager) registry->screenManager = this;
}

void ScreenManager::Start() {
    for (const auto& record : screenDataList) {
        const std::size_t before = screens_.size();
        AddScreen(record.name, record.screen.Get());
        // AddScreen refuses a null screen or a taken name without adding an entry, so the size
        // tells whether record.screen may be used here.
        if (screens_.size() > before) record.screen->gameObject()->SetActive(false);
    }
    if (defaultScreen.empty()) return;
    ZeltorScreen* first = GetScreenByName(defaultScreen);
    if (openDefaultAtOnce && first != nullptr && !currentScreen_) {
        StartRoutine(OpenFirst(first, ++changes_));
        return;
    }
    // An unregistered default ends up here even with openDefaultAtOnce, so ChangeTo logs it.
    ChangeTo(defaultScreen);
}

void ScreenManager::AddScreen(const std::string& name, ZeltorScreen* screen) {
    if (screen == nullptr) {
        engine::Log::Error("ScreenManager.AddScreen: the screen \"" + name + "\" is missing; set it in screenDataList");
        return;
    }
    if (GetScreenByName(name) != nullptr) {
        engine::Log::Error("ScreenManager.AddScreen: the name \"" + name +
                           "\" is already registered; screen names must be unique");
        return;
    }
    screens_.emplace_back(name, screen);
    screen->screenManager = this;
    screen->Initialize();
}

void ScreenManager::ChangeTo(const std::string& name) {
    ZeltorScreen* screen = GetScreenByName(name);
    if (screen == nullptr) {
        engine::Log::Error("ScreenManager.ChangeTo: no screen is registered as \"" + name +
                           "\"; add it to screenDataList");
        return;
    }
    StartChange(screen);
}

void ScreenManager::ChangeTo(ZeltorScreen* screen) {
    if (screen == nullptr) {
        engine::Log::Error("ScreenManager.ChangeTo: no screen given; pass a registered screen");
        return;
    }
    StartChange(screen);
}

ZeltorScreen* ScreenManager::GetScreenByName(const std::string& name) const {
    for (const auto& entry : screens_) {
        if (entry.first == name) return entry.second.Get();
    }
    return nullptr;
}

void ScreenManager::Back() {
    if (!previousScreen_) {
        engine::Log::Warning("ScreenManager.Back: there is no previous screen; the current one stays open");
        return;
    }
    // The change makes the current screen the previous one, so after A to B, repeated Back calls
    // alternate between A and B.
    StartChange(previousScreen_.Get());
}

void ScreenManager::ResetAllScreens() {
    // Goes by screenDataList, so a screen added through AddScreen alone is not reset.
    for (const auto& record : screenDataList) {
        if (record.screen) record.screen->ResetScreen();
    }
}

void ScreenManager::StartChange(ZeltorScreen* target) {
    StartRoutine(ChangeScreen(target, ++changes_));
}

engine::Routine ScreenManager::OpenFirst(engine::Ref<ZeltorScreen> target, std::uint64_t request) {
    currentScreen_ = target;
    // Opened from the frame after the scene's components started, as any change opens its
    // screen, and without a change's waits.
    co_await engine::Wait::Frame();
    if (request == changes_ && currentScreen_) currentScreen_->Open();
    if (cover) cover->SetActive(false);
}

engine::Routine ScreenManager::ChangeScreen(engine::Ref<ZeltorScreen> target, std::uint64_t request) {
    if (currentScreen_) currentScreen_->Close();
    co_await engine::Wait::Seconds(kStepSeconds);
    // Overlapping changes still pass through here: with A open, a change to B at 0 s and to C at
    // 0.1 s makes B current at about 0.15 s and C at 0.25 s. B never opens, yet it becomes
    // previousScreen_, so Back leads to it.
    previousScreen_ = currentScreen_;
    currentScreen_ = target;
    co_await engine::Wait::Seconds(kStepSeconds);
    // A later change has closed what this one would open and opens its own screen.
    if (request != changes_) co_return;
    if (currentScreen_) currentScreen_->Open();
    if (cover) cover->SetActive(false);
}
