/*
 * Runs the title screen: Start restores the shop from the preferences, the button handlers switch
 * between play section, shop and how-to-play page, and Update moves the character strip that the
 * arrows set sliding. Buying takes two steps: picking an unowned character keeps its price in
 * currentPrice and opens the confirmation, and BuyBtn_Onclick turns that price back into a
 * character. Starting the game goes through a routine that loads the play scene, with playing_
 * blocking a second start.
 */
#include "src/games/wobbler/title_controller.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/prefs/prefs.h"
#include "engine/routine/wait.h"
#include "src/core/localization_manger.h"
#include "src/data/persistence.h"
#include "src/games/wobbler/wobbler_constants.h"
#include "src/games/wobbler/wobbler_rules.h"

namespace ZeltorKorvo::Wobbler {

namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

// Whole balances below a billion print through an integer, because %g keeps six significant digits
// and would show 1234567 as 1.23457e+06. A balance of 12.5 takes the %g path and stays "12.5".
std::string TitleController::CoinText(float coins) {
    if (std::floor(coins) == coins && std::fabs(coins) < 1e9f) return std::to_string(static_cast<long long>(coins));
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(coins));
    return text;
}

void TitleController::Start() {
    auto& prefs = engine::Prefs::Current();
    prefs.SetInt(Constants::LANGUAGE_PICKED, 0);
    const float volume = store != nullptr && store->GetMusicVolume() ? 1.0f : 0.0f;
    if (gameMusic) gameMusic->SetVolume(volume);
    if (clickSource) clickSource->SetVolume(volume);
    if (coinAmount) coinAmount->SetText(CoinText(prefs.GetFloat(Constants::COIN, 0.0f)));
    // Character 1 has neither price nor ownership key, so the seven-slot arrays begin at character
    // 2: character 5 sits at index 3.
    for (int n = 2; n <= 8; ++n) {
        if (prefs.GetInt(CharState(n), 0) != 1) continue;
        SetActive(characterPrice[static_cast<std::size_t>(n - 2)], false);
        SetActive(availableCharacter[static_cast<std::size_t>(n - 2)], true);
    }
    // A stored choice outside 1 to 8 is pulled into range before it indexes the marks: 12 becomes
    // 8, index 7.
    const int selected = std::clamp(prefs.GetInt(Constants::CHARACTER_SELECT, 1), 1, 8);
    SetActive(checkedCharacter[static_cast<std::size_t>(selected - 1)], true);
    KeepOnlyMark(selected - 1);
}

void TitleController::Click() {
    if (store != nullptr && store->GetSFXVolume() && clickSource) clickSource->Play();
}

void TitleController::Update() {
    if (!isLerping || !scrollContent) return;
    // Doubling the elapsed time makes a slide last half a second: after 0.25 s t is 0.5, halfway.
    // The cap at 1 lands the strip exactly on endPos.
    const float t = std::min(1.0f, (engine::Time::time() - timeStartedLerp) * 2.0f);
    scrollContent->SetAnchoredPosition(engine::Vector2::Lerp(startPos, endPos, t));
    if (t >= 1.0f) isLerping = false;
}

// Uses scrollContent unchecked, so callers test it first, as both arrow handlers do.
void TitleController::StartSlide(float dx) {
    startPos = scrollContent->anchoredPosition();
    endPos = startPos + engine::Vector2(dx, 0.0f);
    timeStartedLerp = engine::Time::time();
    isLerping = true;
}

void TitleController::LeftArrowBtn_Onclick() {
    Click();
    if (scrollContent && WobblerRules::CanSlideLeft(scrollContent->anchoredPosition().x)) StartSlide(-kSlide);
}

void TitleController::RightArrowBtn_Onclick() {
    Click();
    if (scrollContent && WobblerRules::CanSlideRight(scrollContent->anchoredPosition().x)) StartSlide(kSlide);
}

// Takes a zero-based index and only switches marks off; the caller switches the kept one on
// itself.
void TitleController::KeepOnlyMark(int except) {
    for (std::size_t i = 0; i < checkedCharacter.size(); ++i) {
        if (static_cast<int>(i) != except && checkedCharacter[i] && checkedCharacter[i]->activeSelf()) {
            checkedCharacter[i]->SetActive(false);
        }
    }
}

void TitleController::BuyCharacterBtn_Onclick(int price) {
    Click();
    auto& prefs = engine::Prefs::Current();
    // Starts from the stored choice, so an unowned character or an unknown price leaves the
    // present mark standing.
    int except = prefs.GetInt(Constants::CHARACTER_SELECT, 1) - 1;
    // The button passes nothing but a price, so the price alone identifies the character.
    const int character = WobblerRules::CharacterForPrice(price);
    if (character == 1) {
        prefs.SetInt(Constants::CHARACTER_SELECT, 1);
        SetActive(checkedCharacter[0], true);
        except = 0;
    } else if (character >= 2) {
        if (prefs.GetInt(CharState(character), 0) == 1) {
            prefs.SetInt(Constants::CHARACTER_SELECT, character);
            SetActive(checkedCharacter[static_cast<std::size_t>(character - 1)], true);
            except = character - 1;
        } else {
            // Nothing is charged or selected yet; currentPrice carries the pick over to
            // BuyBtn_Onclick.
            SetActive(purchaseOrNot, true);
            currentPrice = price;
        }
    }
    KeepOnlyMark(except);
}

void TitleController::BuyBtn_Onclick() {
    Click();
    auto& prefs = engine::Prefs::Current();
    const float balance = prefs.GetFloat(Constants::COIN, 0.0f);
    const int character = WobblerRules::CharacterForPrice(currentPrice);
    // The test for 2 also keeps character - 2 a valid index below. A balance equal to the price is
    // enough; a smaller one leaves the confirmation open.
    if (character < 2 || balance < static_cast<float>(currentPrice)) return;
    prefs.SetFloat(Constants::COIN, balance - static_cast<float>(currentPrice));
    if (coinAmount) coinAmount->SetText(CoinText(balance - static_cast<float>(currentPrice)));
    // Records ownership only. The selection stays as it was, so the player presses the character
    // again to choose it.
    prefs.SetInt(CharState(character), 1);
    SetActive(characterPrice[static_cast<std::size_t>(character - 2)], false);
    SetActive(availableCharacter[static_cast<std::size_t>(character - 2)], true);
    SetActive(purchaseOrNot, false);
}

void TitleController::CancelBtn_Onclick() {
    Click();
    SetActive(purchaseOrNot, false);
}

void TitleController::ShopBtn_Onclick() {
    Click();
    SetActive(playSection, false);
    SetActive(shopSection, true);
}

void TitleController::MenuBtn_Onclick() {
    Click();
    SetActive(shopSection, false);
    SetActive(howToPlay, false);
    SetActive(playSection, true);
}

void TitleController::ShowHowToPlay() {
    Click();
    SetActive(playSection, false);
    SetActive(howToPlay, true);
}

// Leaves for the menu the game was chosen from; the app itself keeps running.
void TitleController::QuitBtn_Onclick() {
    Click();
    if (loadingWidget) loadingWidget->Show(LocalizationManger::Localize("exiting_game"), true);
    if (exitGame) {
        exitGame();
    } else {
        engine::Log::Error("TitleController.QuitBtn_Onclick: no life cycle to leave by; set exitGame");
    }
}

bool TitleController::GoBack() {
    // playing_ covers the second before the loading page appears. Returning true here swallows the
    // key, so nobody can leave a game that is already starting.
    if (playing_ || (loading && loading->activeSelf())) return true;
    if (purchaseOrNot && purchaseOrNot->activeSelf()) {
        CancelBtn_Onclick();
    } else if ((shopSection && shopSection->activeSelf()) || (howToPlay && howToPlay->activeSelf())) {
        MenuBtn_Onclick();
    } else if (menuLoader) {
        menuLoader->LoadMenuRequest();
    } else {
        QuitBtn_Onclick();
    }
    return true;
}

bool TitleController::Submit() {
    // False tells the caller that the key was not used here.
    if (!howToPlay || !howToPlay->activeSelf() || playing_) return false;
    PlayGameBtn_Onclick();
    return true;
}

void TitleController::PlayGameBtn_Onclick() {
    Click();
    if (playing_) return;
    // Set before the routine starts, so a press during its first wait already finds it.
    playing_ = true;
    StartRoutine(PlayGame());
}

engine::Routine TitleController::PlayGame() {
    co_await engine::Wait::Seconds(1.0f);
    SetActive(playSection, false);
    SetActive(howToPlay, false);
    // Switched on before the load is requested, so the page is up while the scene loads.
    SetActive(loading, true);
    auto operation = engine::SceneManager::LoadSceneAsync(playScene);
    if (operation) co_await engine::Wait::Op(operation);
}

void TitleController::OnLanguageButtonClick() { Click(); }

void TitleController::OnFeedbackButtonClick() {
    Click();
    (void)engine::Application::OpenURL(Constants::FEEDBACK_URL);
}

}  // namespace ZeltorKorvo::Wobbler
