#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/media/audio_source.h"
#include "engine/routine/routine.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "src/games/wobbler/load_scene.h"
#include "src/ui/back_handler.h"
#include "src/ui/loading_widget.h"

namespace ZeltorKorvo {
class Persistence;
}

namespace ZeltorKorvo::Wobbler {

// The title screen with its character shop: eight characters, the first free, the others
// bought with the coins the games left in "Coin"; ownership ("CharState2".."CharState8")
// and the choice ("CharacterSelect") are kept in the preferences. The game list opens it
// before the game; play first shows how to play, whose own button starts the game. Its
// way back (the menu button's scene loader, and Escape) leads to the list the player came
// from.
class TitleController : public engine::Component, public UI::BackHandler {
public:
    static constexpr float kSlide = 220.0f;

    // --- Set in the scene ---
    engine::Ref<engine::GameObject> playSection;
    engine::Ref<engine::GameObject> shopSection;
    engine::Ref<engine::GameObject> loading;
    engine::Ref<engine::media::AudioSource> clickSource;
    engine::Ref<engine::media::AudioSource> gameMusic;
    engine::Ref<engine::ui::RectTransform> scrollContent;
    std::array<engine::Ref<engine::GameObject>, 8> checkedCharacter;
    std::array<engine::Ref<engine::GameObject>, 7> characterPrice;
    std::array<engine::Ref<engine::GameObject>, 7> availableCharacter;
    engine::Ref<engine::GameObject> purchaseOrNot;
    // The page that tells how to fly before the game starts.
    engine::Ref<engine::GameObject> howToPlay;
    // The title's way back to the list (LoadScene::LoadMenuRequest); Escape takes it too.
    engine::Ref<LoadScene> menuLoader;
    engine::Ref<engine::ui::Text> coinAmount;
    // The scene the play button loads.
    std::string playScene = "Play";
    // The scene's loading widget, shown opaque while the way back to the menu loads.
    engine::Ref<UI::LoadingWidget> loadingWidget;
    // The way back to the menu; unset, there is none (logged).
    std::function<void()> exitGame;
    // The sound switches. None: the title is silent.
    ZeltorKorvo::Persistence* store = nullptr;

    // --- State ---
    engine::Vector2 startPos;
    engine::Vector2 endPos;
    float timeStartedLerp = 0.0f;
    int currentPrice = 0;
    bool isLerping = false;

    // The preference key of character 2 to 8's ownership.
    static std::string CharState(int character) { return "CharState" + std::to_string(character); }
    // A coin balance as plain number text ("150", "12.5").
    static std::string CoinText(float coins);

    void Start() override;
    void Update() override;

    void LeftArrowBtn_Onclick();
    void RightArrowBtn_Onclick();
    void BuyCharacterBtn_Onclick(int price);
    void BuyBtn_Onclick();
    void CancelBtn_Onclick();
    void MenuBtn_Onclick();
    void ShopBtn_Onclick();
    void QuitBtn_Onclick();
    // Loads the game scene (the how-to-play page's button).
    void PlayGameBtn_Onclick();
    // The title's play button: the how-to-play page in place of the play section.
    void ShowHowToPlay();
    void OnLanguageButtonClick();
    void OnFeedbackButtonClick();
    // Escape: closes the purchase confirmation, else leaves the shop or the how-to-play
    // page, else takes the way back to the list; taken without effect while the game loads.
    bool GoBack() override;
    // Enter on the how-to-play page starts the game.
    bool Submit() override;

private:
    void Click();
    void StartSlide(float dx);
    void KeepOnlyMark(int except);
    engine::Routine PlayGame();

    // The game scene is on its way: a second press starts nothing more.
    bool playing_ = false;
};

}  // namespace ZeltorKorvo::Wobbler
