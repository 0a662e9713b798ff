// The customisation's title stage and pages, the race interface's panels, the header
// bands in the kart colour, the pause button's faces and the eyes on the karts.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/games/kartlane/button_image.h"
#include "src/games/kartlane/header_color.h"
#include "src/games/kartlane/kart_art.h"
#include "src/games/kartlane/kartlane_pictures.h"
#include "tests/src/games/kartlane/kartlane_run.h"

namespace {

using namespace kartlane_test;
using ZeltorKorvo::Kartlane::ButtonImage;
using ZeltorKorvo::Kartlane::HeaderColor;
using ZeltorKorvo::Kartlane::KartArt;

// The anchored position is the one the page slides change. The object must be a UI element, as the
// result of the cast is used unchecked.
float X(const engine::Ref<engine::GameObject>& object) {
    return engine::ui::RectTransform::Cast(object->transform())->anchoredPosition().x;
}

// Up is positive: the play button dropping away gives a smaller value, the rising backdrop a
// larger one.
float Y(const engine::Ref<engine::GameObject>& object) {
    return engine::ui::RectTransform::Cast(object->transform())->anchoredPosition().y;
}

// The group's alpha tells how far a fade has come, and blocksRaycasts whether the panel still
// takes taps.
engine::ui::CanvasGroup* Group(const engine::Ref<engine::GameObject>& panel) {
    return panel->GetComponent<engine::ui::CanvasGroup>();
}

// An empty reference counts as off, and so does an object whose parent is switched off, whatever
// its own flag says.
bool On(const engine::Ref<engine::GameObject>& object) { return object && object->activeInHierarchy(); }

// A missing band records a failure and yields a default colour, so the test goes on without
// touching a null pointer. ASSERT cannot be used here because it returns nothing, while this
// function returns a colour.
engine::Color BandOf(const std::string& path) {
    auto* band = engine::GameObject::Find(path);
    EXPECT_NE(band, nullptr) << path;
    return band != nullptr ? band->GetComponent<engine::ui::Image>()->color() : engine::Color();
}

TEST(KartlaneCustomisation, TheTitleWaitsForPlayWhichBringsInTheFlagTheFirstPageAndTheButtonsInTurn) {
    KartlaneRun run(Sums(1));
    GameManager& g = run.game();
    ASSERT_EQ(g.phase, GameManager::Phase::Customising);
    EXPECT_TRUE(On(g.playButton));
    EXPECT_TRUE(On(g.gameLogo));
    for (auto* hidden : {g.nextButton.Get(), g.backButton.Get(), g.bgFlag.Get(), g.customisationTitle.Get(),
                         g.customisationPages[0].Get(), g.customisationPages[1].Get(), g.customisationPages[2].Get()}) {
        EXPECT_FALSE(hidden->activeInHierarchy()) << hidden->name;
    }
    // The pages' buttons do nothing before Play.
    g.OnNextPanel();
    // The call before Play must leave both the page number and the dialogue untouched.
    EXPECT_EQ(g.custom.panelNum, 0);
    EXPECT_FALSE(g.custom.confirmOpen);
    const engine::Ref<engine::GameObject> backdrop(engine::GameObject::Find("Canvas/Customisation/WhiteBG"));
    ASSERT_TRUE(backdrop);
    // The starting heights are noted before the click, since the moves are checked relative to
    // them.
    const float backdropLow = Y(backdrop);
    const float playY = Y(g.playButton), logoY = Y(g.gameLogo);

    ASSERT_TRUE(run.ui.Click("Canvas/Customisation/PlayButton"));
    EXPECT_TRUE(g.customisationBegun());
    EXPECT_TRUE(On(g.bgFlag));
    EXPECT_TRUE(On(g.customisationTitle));
    EXPECT_FALSE(On(g.customisationPages[0]));
    run.Settle(0.2f);
    // The play button drops away, the logo flies up, the backdrop rises.
    EXPECT_LT(Y(g.playButton), playY);
    EXPECT_GT(Y(g.gameLogo), logoY);
    EXPECT_GT(Y(backdrop), backdropLow);
    EXPECT_FALSE(On(g.customisationPages[0]));
    // 0.2 + 0.25 = 0.45 s, just past the page's start.
    run.Settle(0.25f);
    EXPECT_TRUE(On(g.customisationPages[0])) << "the colour page comes 0.4 s after Play";
    EXPECT_FALSE(On(g.nextButton));
    // 0.85 s in all: the backdrop has reached its full rise of 420, but the Next button is not due
    // yet.
    run.Settle(0.4f);
    EXPECT_FALSE(On(g.nextButton)) << "the Next button waits a second";
    EXPECT_FLOAT_EQ(Y(backdrop), backdropLow + 420.0f);
    // 1.05 s in all, just past the second the buttons wait. By now the play button and the logo
    // have left and are switched off.
    run.Settle(0.2f);
    EXPECT_TRUE(On(g.nextButton));
    EXPECT_TRUE(On(g.backButton));
    EXPECT_FALSE(On(g.playButton));
    EXPECT_FALSE(On(g.gameLogo));
    // A second Play changes nothing.
    g.BeginCharacterCustomization();
    run.Settle(0.5f);
    EXPECT_TRUE(On(g.nextButton));
    EXPECT_TRUE(On(g.customisationPages[0]));
}

// Positions 0, 1 and 5 must all lead to the same state and height, so the index has no effect on
// where the backdrop ends. Each gets its own run because the backdrop has to start hidden.
TEST(KartlaneCustomisation, TheWhiteBackdropHasOnePlaceToGoWhateverPositionIsAsked) {
    for (int index : {0, 1, 5}) {
        SCOPED_TRACE(index);
        KartlaneRun run(Sums(1));
        GameManager& g = run.game();
        ASSERT_TRUE(g.whiteAnimatedBG && g.whiteAnimatedBG->animator);
        const engine::Ref<engine::GameObject> backdrop(g.whiteAnimatedBG->gameObject());
        const float low = Y(backdrop);
        EXPECT_TRUE(g.whiteAnimatedBG->animator->GetCurrentAnimatorStateInfo().IsName("Hidden"));
        g.whiteAnimatedBG->GoToPosition(index);
        // The state changes within the call, before any frame runs; only the movement takes time.
        EXPECT_TRUE(g.whiteAnimatedBG->animator->GetCurrentAnimatorStateInfo().IsName("Pos1"));
        run.Settle(0.7f);
        EXPECT_FLOAT_EQ(Y(backdrop), low + 420.0f);
    }
}

TEST(KartlaneCustomisation, ThePageShownSlidesOutToOneSideAndTheNextInFromTheOther) {
    KartlaneRun run(Sums(1));
    GameManager& g = run.game();
    ASSERT_NO_FATAL_FAILURE(run.Begin());
    const float home = X(g.customisationPages[0]);
    // All moves are measured from one home position, so a page not yet shown must already share it
    // with the first.
    ASSERT_FLOAT_EQ(X(g.customisationPages[1]), home);
    const struct {
        const char* button;
        int from, to;
        bool forward;
    } steps[] = {{"Canvas/Customisation/NextButton", 0, 1, true},
                 {"Canvas/Customisation/NextButton", 1, 2, true},
                 {"Canvas/Customisation/BackButton", 2, 1, false},
                 {"Canvas/Customisation/BackButton", 1, 0, false}};
    // The steps go 0, 1, 2 and back to 0, each starting on the page where the last one ended, so
    // their order matters. Forward, the old page leaves to the left and the new one enters from
    // the right; backward the sides are swapped.
    for (const auto& step : steps) {
        SCOPED_TRACE(std::to_string(step.from) + " to " + std::to_string(step.to));
        const auto& out = g.customisationPages[static_cast<std::size_t>(step.from)];
        const auto& in = g.customisationPages[static_cast<std::size_t>(step.to)];
        ASSERT_TRUE(run.ui.Click(step.button));
        EXPECT_EQ(g.custom.panelNum, step.to);
        // 0.15 s is in the middle of the slide, when both pages are on and neither is at home.
        run.Settle(0.15f);
        ASSERT_TRUE(On(out));
        ASSERT_TRUE(On(in));
        if (step.forward) {
            EXPECT_LT(X(out), home);
            EXPECT_GT(X(in), home);
        } else {
            EXPECT_GT(X(out), home);
            EXPECT_LT(X(in), home);
        }
        // 0.55 s after the click the new page is exactly home, while the old one is out of place
        // but still on.
        run.Settle(0.4f);
        EXPECT_FLOAT_EQ(X(in), home);
        EXPECT_TRUE(On(out)) << "the page that left goes off a second later";
        // 1.05 s after the click, just past the second after which the old page is switched off.
        // This also leaves only one page on for the next step.
        run.Settle(0.5f);
        EXPECT_FALSE(On(out));
        EXPECT_TRUE(On(in));
    }
}

TEST(KartlaneCustomisation, TheConfirmDialogueSendsThePageButtonsDownAndBackBringsThemAndTheEyesUp) {
    KartlaneRun run(Sums(1));
    GameManager& g = run.game();
    ASSERT_NO_FATAL_FAILURE(run.Begin());
    const float buttonsY = Y(g.nextButton);
    const float home = X(g.customisationPages[0]);
    // The second click follows the first without a wait, so a page still sliding in does not hold
    // up the next turn.
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(run.ui.Click("Canvas/Customisation/NextButton"));
    // Waits out the second after which left pages go off, so that only the eye page is on when the
    // dialogue opens.
    run.Settle(1.1f);
    ASSERT_TRUE(run.ui.Click("Canvas/Customisation/NextButton"));
    EXPECT_TRUE(On(g.confirmDialog));
    EXPECT_FALSE(On(g.customisationPages[2])) << "the eye page goes at once";
    run.Settle(0.4f);
    // Both buttons end 200 below their usual height, and after Back they must return to exactly
    // the height noted at the start.
    EXPECT_FLOAT_EQ(Y(g.nextButton), buttonsY - 200.0f);
    EXPECT_FLOAT_EQ(Y(g.backButton), buttonsY - 200.0f);
    // Next again does not open a fourth page.
    g.OnNextPanel();
    // Page 2 is the last one, so the number must not grow while the dialogue is open.
    EXPECT_EQ(g.custom.panelNum, 2);
    ASSERT_TRUE(run.ui.Click("Canvas/Customisation/ConfirmDialog/BackButton"));
    EXPECT_FALSE(On(g.confirmDialog));
    EXPECT_TRUE(On(g.customisationPages[2]));
    run.Settle(0.4f);
    EXPECT_FLOAT_EQ(Y(g.nextButton), buttonsY);
    // The eye page was switched off, not slid away, and must be back at the shared home position.
    EXPECT_FLOAT_EQ(X(g.customisationPages[2]), home);
    EXPECT_EQ(g.phase, GameManager::Phase::Customising);
}

TEST(KartlaneCustomisation, RaceFadesTheScreenOutAndTheRigCameraTakesOverFromTheIntroCamera) {
    KartlaneRun run(Sums(1));
    GameManager& g = run.game();
    // The rig camera is fetched while it is still disabled, so that the same object can be checked
    // before and after the handover.
    auto* rigCamera = g.mainCamera->GetComponent<engine::Camera>();
    EXPECT_TRUE(g.introCamera->isActiveAndEnabled());
    EXPECT_FALSE(rigCamera->isActiveAndEnabled());
    ASSERT_NO_FATAL_FAILURE(run.Begin());
    EXPECT_TRUE(g.introCameraAnimator->GetCurrentAnimatorStateInfo().IsName("Pos1"));
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(run.ui.Click("Canvas/Customisation/NextButton"));
    ASSERT_TRUE(run.ui.Click("Canvas/Customisation/ConfirmDialog/StartButton"));
    // The cameras change within the click itself, with no frame needed; just the customisation
    // panel takes time to go.
    EXPECT_FALSE(g.introCamera->isActiveAndEnabled());
    EXPECT_TRUE(rigCamera->isActiveAndEnabled());
    EXPECT_EQ(engine::Camera::main(), rigCamera);
    EXPECT_TRUE(On(g.instructionsPanel));
    // Halfway through the fade the panel is still active but paler and no longer takes taps, so
    // the instructions under it can be used. At 0.55 s it must be off.
    run.Settle(0.25f);
    ASSERT_TRUE(On(g.customisationPanel));
    EXPECT_LT(Group(g.customisationPanel)->alpha, 1.0f);
    EXPECT_FALSE(Group(g.customisationPanel)->blocksRaycasts);
    run.Settle(0.3f);
    EXPECT_FALSE(On(g.customisationPanel));
    // The instructions fade out as the countdown starts.
    ASSERT_TRUE(run.ui.Click("Canvas/Instructions/StartButton"));
    EXPECT_EQ(g.phase, GameManager::Phase::Countdown);
    EXPECT_TRUE(On(g.countdownPanel));
    // The same two waits as above: at 0.25 s the instructions are still fading, at 0.55 s they are
    // off. The countdown has already begun meanwhile.
    run.Settle(0.25f);
    ASSERT_TRUE(On(g.instructionsPanel));
    EXPECT_LT(Group(g.instructionsPanel)->alpha, 1.0f);
    run.Settle(0.3f);
    EXPECT_FALSE(On(g.instructionsPanel));
}

TEST(KartlaneRacePanels, TheQuestionPopupFadesInWhileTimeStandsStillAndOutAsTheRaceGoesOn) {
    KartlaneRun run(Sums(2));
    ASSERT_NO_FATAL_FAILURE(run.ToCountdown());
    GameManager& g = run.game();
    for (int f = 0; f < 300 && g.phase != GameManager::Phase::Question; ++f) run.Frame();
    ASSERT_EQ(g.phase, GameManager::Phase::Question);
    // With the time scale at 0, the fade checked below has to run on time that the scale does not
    // stop.
    ASSERT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_LT(Group(g.questionPopup)->alpha, 1.0f);
    // Ten frames are enough for the popup to reach full alpha although game time stands still.
    for (int f = 0; f < 10; ++f) run.Frame();
    EXPECT_FLOAT_EQ(Group(g.questionPopup)->alpha, 1.0f);
    ASSERT_TRUE(run.ui.Click("Canvas/QuestionPopup/ContinueButton"));
    EXPECT_EQ(g.phase, GameManager::Phase::Racing);
    ASSERT_TRUE(On(g.questionPopup));
    // The popup is still active at this point, so only this flag lets taps through to what lies
    // behind it.
    EXPECT_FALSE(Group(g.questionPopup)->blocksRaycasts) << "taps reach the race while the popup fades";
    run.Settle(0.2f);
    EXPECT_LT(Group(g.questionPopup)->alpha, 1.0f);
    // The pause button answers through the fading popup.
    ASSERT_TRUE(run.ui.Click("Canvas/PauseButton"));
    EXPECT_TRUE(g.paused);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    ASSERT_TRUE(run.ui.Click("Canvas/PausePanel/ResumeButton"));
    // Both fades, the popup's and the pause panel's, must have ended by now, so pausing in between
    // does not leave the popup stuck on screen.
    run.Settle(0.55f);
    EXPECT_FALSE(On(g.questionPopup));
    EXPECT_FALSE(On(g.pausePanel));
}

// PauseGame works as a switch: the first call opens the panel, the second closes it and the third,
// made during the fade-out, opens it again. The fade-out must then not switch off the reopened
// panel when its time is up.
TEST(KartlaneRacePanels, APausePanelOpenedAgainWhileItFadesOutStaysOpen) {
    KartlaneRun run(Sums(1));
    ASSERT_NO_FATAL_FAILURE(run.ToCountdown());
    GameManager& g = run.game();
    for (int f = 0; f < 300 && g.phase != GameManager::Phase::Question; ++f) run.Frame();
    ASSERT_TRUE(run.ui.Click("Canvas/QuestionPopup/ContinueButton"));
    // Lets the question popup finish its fade, so that only the pause panel is in play.
    run.Settle(0.6f);
    g.PauseGame();
    ASSERT_TRUE(On(g.pausePanel));
    for (int f = 0; f < 10; ++f) run.Frame();
    EXPECT_FLOAT_EQ(Group(g.pausePanel)->alpha, 1.0f) << "the pause panel fades in while time stands still";
    g.PauseGame();
    // 0.3 s into the fade-out the panel must still be on, or the third call would open a closed
    // panel and test something else.
    run.Settle(0.3f);
    ASSERT_TRUE(On(g.pausePanel));
    g.PauseGame();
    // 0.3 + 0.5 = 0.8 s after the closing call, well past the time a fade-out needs. A switch-off
    // left over from it would have hidden the panel by now.
    run.Settle(0.5f);
    EXPECT_TRUE(On(g.pausePanel));
    EXPECT_TRUE(g.paused);
    for (int f = 0; f < 10; ++f) run.Frame();
    EXPECT_FLOAT_EQ(Group(g.pausePanel)->alpha, 1.0f);
    // The fade-out stops the panel from taking taps, so reopening has to turn that back on or the
    // resume button could not be clicked.
    EXPECT_TRUE(Group(g.pausePanel)->blocksRaycasts);
}

TEST(KartlaneHeaders, TheChosenColourRepaintsTheTitleBandAtOnceAndTheOtherBandsWhenTheyShow) {
    {
        // The run lives in its own block so that it is gone before the last check. The player
        // colour belongs to the HeaderColor class, not to a run, and would otherwise carry over
        // into the next test.
        KartlaneRun run(Sums(1));
        GameManager& g = run.game();
        EXPECT_EQ(HeaderColor::PlayerColor(), g.playerColor);
        ASSERT_NO_FATAL_FAILURE(run.Begin());
        EXPECT_EQ(BandOf("Canvas/Customisation/Flag/ColorBand"), HeaderColor::kDefaultColor);
        ASSERT_TRUE(run.ui.Click("Canvas/Customisation/ColorPage/Color_2"));
        // Color_2 stands for entry 2 of CarColors, counted from 0.
        const engine::Color chosen = g.CarColors[2];
        EXPECT_EQ(HeaderColor::PlayerColor(), chosen);
        EXPECT_EQ(BandOf("Canvas/Customisation/Flag/ColorBand"), chosen);
        for (int i = 0; i < 3; ++i) ASSERT_TRUE(run.ui.Click("Canvas/Customisation/NextButton"));
        ASSERT_TRUE(run.ui.Click("Canvas/Customisation/ConfirmDialog/StartButton"));
        EXPECT_EQ(BandOf("Canvas/Instructions/ColorBand"), chosen);
        ASSERT_TRUE(run.ui.Click("Canvas/Instructions/StartButton"));
        for (int f = 0; f < 300 && g.phase != GameManager::Phase::Question; ++f) run.Frame();
        ASSERT_EQ(g.phase, GameManager::Phase::Question);
        EXPECT_EQ(BandOf("Canvas/QuestionPopup/ColorBand"), chosen);
        // Storing a colour leaves a band in view as it is until its owner repaints it.
        auto* band = engine::GameObject::Find("Canvas/QuestionPopup/ColorBand")->GetComponent<HeaderColor>();
        HeaderColor::UpdatePlayerColor(engine::Color(0.5f, 0.1f, 0.6f, 1.0f));
        EXPECT_EQ(BandOf("Canvas/QuestionPopup/ColorBand"), chosen);
        // UpdatePlayerColor stores the colour and UpdateColor paints this one band with it; both
        // calls are needed for a visible change.
        band->UpdateColor();
        EXPECT_EQ(BandOf("Canvas/QuestionPopup/ColorBand"), engine::Color(0.5f, 0.1f, 0.6f, 1.0f));
    }
    // The next run starts from the default colour.
    EXPECT_EQ(HeaderColor::PlayerColor(), HeaderColor::kDefaultColor);
}

TEST(KartlanePauseButton, ItsPictureLightsUpUnderThePointerAndShowsPressedWhenSelected) {
    KartlaneRun run(Sums(1));
    ASSERT_NO_FATAL_FAILURE(run.ToCountdown());
    GameManager& g = run.game();
    for (int f = 0; f < 300 && g.phase != GameManager::Phase::Question; ++f) run.Frame();
    ASSERT_TRUE(run.ui.Click("Canvas/QuestionPopup/ContinueButton"));
    // Waits until the question popup has faded away before the pointer tries the button's
    // pictures.
    run.Settle(0.6f);
    ASSERT_TRUE(On(g.pauseButton));
    auto* image = g.pauseButton->GetComponent<engine::ui::Image>();
    auto* faces = g.pauseButton->GetComponent<ButtonImage>();
    ASSERT_NE(faces, nullptr);
    EXPECT_EQ(image->sprite(), faces->normalImage);
    const engine::Vector2 centre = run.ui.CenterOf(g.pauseButton.Get());
    run.ui.PointerMove(centre);
    EXPECT_EQ(image->sprite(), faces->highlightedImage);
    EXPECT_EQ(image->sprite()->name, "PauseHighlighted");
    // 200 and 300 units from the centre is clear of the button, so the pointer counts as having
    // left.
    run.ui.PointerMove(engine::Vector2(centre.x - 200.0f, centre.y - 300.0f));
    EXPECT_EQ(image->sprite(), faces->normalImage);
    run.ui.PointerMove(centre);
    // The pressed picture must show on the press itself, while the pause follows only once the
    // pointer is let up.
    run.ui.PointerDown(centre);
    EXPECT_EQ(image->sprite(), faces->pressedImage);
    run.ui.PointerUp(centre);
    EXPECT_TRUE(g.paused);
    // Shown anew, it starts from its normal picture.
    g.pauseButton->SetActive(false);
    g.pauseButton->SetActive(true);
    // The pointer has not moved off the button, yet the picture is the normal one: switching the
    // button on resets it whatever came before.
    EXPECT_EQ(image->sprite(), faces->normalImage);
}

// Textures are compared by pointer, so equal means the very same picture object, not one that
// looks alike.
TEST(KartlaneEyes, TheEyesChosenShowOnTheKartsHeadAndNoComputerKartWearsThem) {
    KartlaneRun run(Sums(1));
    GameManager& g = run.game();
    ASSERT_EQ(g.CarEyes.size(), 10u);
    EXPECT_EQ(KartArt::EyesShown(g.playerKart.Get()), g.eyeImages[0]->texture());
    ASSERT_NO_FATAL_FAILURE(run.Begin());
    ASSERT_TRUE(run.ui.Click("Canvas/Customisation/ColorPage/Color_1"));
    // Two clicks reach the eye page, and three steps from type 0 then give type 3.
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(run.ui.Click("Canvas/Customisation/NextButton"));
    run.Settle(0.5f);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(run.ui.Click("Canvas/Customisation/EyePage/EyeNext"));
    ASSERT_EQ(g.custom.eyeType, 3);
    const auto chosen = KartArt::EyesShown(g.playerKart.Get());
    EXPECT_EQ(chosen, g.eyeImages[3]->texture());
    // The preview on the page and the kart's head must show the same type.
    EXPECT_EQ(g.eyeImage->sprite(), g.eyeImages[3]);
    // The head and the nose wear the body colour too.
    for (const char* part : {"Body", "Nose", "Head"}) {
        auto* r = g.playerKart->transform()->Find(part)->gameObject()->GetComponent<engine::MeshRenderer>();
        EXPECT_EQ(r->color, g.CarColors[1]) << part;
    }
    ASSERT_TRUE(run.ui.Click("Canvas/Customisation/NextButton"));
    ASSERT_TRUE(run.ui.Click("Canvas/Customisation/ConfirmDialog/StartButton"));
    // The chosen eyes have been taken out of the list of ten, which leaves nine for the seven
    // computer karts to draw from.
    EXPECT_EQ(g.CarEyes.size(), 9u);
    ASSERT_EQ(g.AICars.size(), 7u);
    std::set<const engine::media::Texture2D*> worn;
    for (std::size_t i = 0; i < g.AICars.size(); ++i) {
        SCOPED_TRACE(i);
        const auto eyes = KartArt::EyesShown(g.AICars[i]->gameObject());
        ASSERT_NE(eyes, nullptr);
        EXPECT_NE(eyes, chosen);
        worn.insert(eyes.get());
        // The start kart of the same number wears the same eyes.
        EXPECT_EQ(KartArt::EyesShown(g.introEnviroment->AnimationCars[i].Get()), eyes);
    }
    // Seven different pointers for seven karts means that no two of them share their eyes.
    EXPECT_EQ(worn.size(), 7u);
}

}  // namespace
