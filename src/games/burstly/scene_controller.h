#pragma once

#include "engine/core/component.h"

namespace ZeltorKorvo::Burstly {

// Scene shortcuts for buttons.
class SceneController : public engine::Component {
public:
    static constexpr const char* kGameListScene = "03_Gamelist";

    // Both reload the active scene by its build index.
    static void HardReset();
    void ResetScene();
    // Puts the time scale back to 1, then loads the scene of build index i.
    void LoadScene(int i);
    void GetBackToGameList();
    void LogOutLoadScene(int i);
};

}  // namespace ZeltorKorvo::Burstly
