#pragma once

#include <array>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/math/color32.h"
#include "engine/ui/image.h"
#include "engine/ui/outline.h"
#include "engine/ui/rect_transform.h"
#include "engine/media/sprite.h"
#include "engine/ui/text.h"
#include "src/data/resource.h"
#include "src/data/score_records.h"
#include "src/games/wobbler/wobbler_constants.h"

namespace ZeltorKorvo {
class Persistence;
class User;
}  // namespace ZeltorKorvo

namespace ZeltorKorvo::Wobbler {

// The HUD: the coin counter, the HP bar (the power meter), two life icons, the jump
// control, the pause and help panels with the sound switch, and the end of the game.
// One per scene (Instance).
class UIManager : public engine::Component {
public:
    static inline UIManager* Instance = nullptr;

    // --- Set in the scene ---
    engine::Ref<engine::GameObject> hudUI;
    // Carries the button whose click the coin counter's changes invoke.
    engine::Ref<engine::GameObject> scoreParentUI;
    engine::Ref<engine::GameObject> jumpUI;
    engine::Ref<engine::GameObject> pauseMenu;
    engine::Ref<engine::GameObject> HelpMenu;
    engine::Ref<engine::GameObject> gameOverBG;
    engine::Ref<engine::GameObject> gameOverFX;
    engine::Ref<engine::GameObject> pauseBtn;
    engine::Ref<engine::GameObject> powerUpBar;
    engine::Ref<engine::ui::RectTransform> playerHPBar;
    engine::Ref<engine::ui::Text> coinText;
    engine::Ref<engine::ui::Outline> coinOutline;
    engine::Ref<engine::ui::Image> soundBtn;
    std::shared_ptr<engine::media::Sprite> soundOn;
    std::shared_ptr<engine::media::Sprite> soundOff;
    std::array<engine::Ref<engine::GameObject>, 2> seal_Icons;
    // The end of the game's high-five and comments buttons (each with a button and an
    // image): grey and inert for a guest, who has no account to give them to.
    engine::Ref<engine::GameObject> HighFiveButton;
    engine::Ref<engine::GameObject> CommentsButton;
    static constexpr engine::Color32 kGuestTint{124, 124, 124, 255};
    // The sound switches and the player, set by the HUD builder. None: the sound switch does
    // nothing and the player is no guest.
    ZeltorKorvo::Persistence* store = nullptr;
    ZeltorKorvo::User* user = nullptr;

    // --- State ---
    int lifeCount = 0;
    Models::Resource resourceInfo;

    void Awake() override;
    void Start() override;
    // Escape on the desktop opens and closes the pause menu.
    void Update() override;
    void OnDestroy() override;
    // Disables and greys HighFiveButton and CommentsButton when the user is the guest.
    void GreyOutForGuest();

    void InitUI(const Models::Resource& resource);
    void UpdateCoin(float coinAmount);
    void UpdateScore(float score);
    void UpdatePlayerHP(int amount);
    void UpdateLifeCount(int sealAmount);
    void UpdateScoreOutline();
    void EnableTouchJump();
    void DisableTouchJump();
    void PowerupChange(PowerupState ps);
    void GameOverShow(const Models::GeneralScore& score);
    void PauseBtn_Onclick();
    void PlayBtn_Onlick();
    void HelpBtn_Onclick();
    void BackBtn_Onclick();
    void SoundBtn_Onclick();
    void MenuBtn_OnClick();
    void RestartBtn_OnClick();

private:
    engine::Routine PowerMeter();
    engine::Routine ScoreOutline();
};

}  // namespace ZeltorKorvo::Wobbler
