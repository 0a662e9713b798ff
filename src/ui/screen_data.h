#pragma once

// Base of the state records that screens keep in the screen history across a game
// (the resource list's filter and page, the class room shown, ...). Screens derive their
// own record and read it back with ScreenHistoryManager::GetScreenData<T>.
class ScreenData {
public:
    virtual ~ScreenData() = default;
};
