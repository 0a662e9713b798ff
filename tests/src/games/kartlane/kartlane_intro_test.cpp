/*
 * Plays kart games through a KartlaneRun and checks what the player would see: the start karts
 * before and at "go", the trophy and eye pictures, the enlarged pictures, and the switch that sets
 * the computer karts berserk. Tests that need the race itself call ToCountdown, step frames until
 * the phase is Question and click ContinueButton before they place the karts by hand. The frame
 * loops have an upper bound, so a phase that does not arrive leads to the next checks instead of a
 * hang. Tests of the pictures alone need no run and read pixels from the sprites of
 * KartlanePictures.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/media/texture2d.h"
#include "engine/ui/image.h"
#include "src/games/kartlane/intro_karts.h"
#include "src/games/kartlane/kart_art.h"
#include "src/games/kartlane/kartlane_pictures.h"
#include "src/games/kartlane/race_rules.h"
#include "src/games/shell/enlarged_image_popup.h"
#include "src/ui/ui_layout.h"
#include "tests/src/games/kartlane/kartlane_run.h"

namespace {

using namespace kartlane_test;
using ZeltorKorvo::Kartlane::IntroKarts;
using ZeltorKorvo::Kartlane::KartArt;
using ZeltorKorvo::Kartlane::KartlanePictures;
using ZeltorKorvo::Kartlane::RaceRules;

// Uses local positions, so where the whole start group stands does not count. The search starts at
// -1e9 so that karts below zero still give a true maximum; an empty list would return -1e9.
float MaxY(IntroKarts& intro) {
    float y = -1e9f;
    for (auto& car : intro.AnimationCars) y = std::max(y, car->transform()->localPosition().y);
    return y;
}

// Follows one run from the customisation to the race. The steps build on each other: the countdown
// checks need the karts to have stopped trembling, and the distance rolled is measured from where
// they stood then.
TEST(KartlaneIntro, TheStartKartsTrembleTakeTheComputerKartsLooksAndRollOffAtGo) {
    KartlaneRun run(Sums(1));
    GameManager& g = run.game();
    ASSERT_TRUE(g.introEnviroment);
    IntroKarts& intro = *g.introEnviroment;
    ASSERT_EQ(intro.AnimationCars.size(), 7u);
    EXPECT_TRUE(run.Active("Intro/IntroCar_1"));
    // While the player dresses up the kart, the start karts tremble.
    float highest = 0.0f;
    // The highest point over 20 frames is kept because a trembling kart can be near its rest
    // height in any single frame. Karts that never rise leave the value at 0 and fail the check.
    for (int f = 0; f < 20; ++f) {
        run.Frame();
        highest = std::max(highest, MaxY(intro));
    }
    EXPECT_GT(highest, 0.05f);

    // A fatal failure inside a helper only leaves the helper, so the wrapper is needed to end the
    // test here as well.
    ASSERT_NO_FATAL_FAILURE(run.ToCountdown());
    // The customisation is over: they stand still, dressed as the computer karts.
    EXPECT_FALSE(intro.trembling);
    // The flag is already off when ToCountdown returns; the height is read one frame later.
    run.Frame();
    EXPECT_FLOAT_EQ(MaxY(intro), 0.0f);
    ASSERT_EQ(g.AICars.size(), 7u);
    // Karts are numbered from 1 and the lists from 0, so kart 7 is entry 6 in both lists. The two
    // outer karts, 1 and 7, must have tremble number 4 or 5, the five between them 1 to 3.
    for (int n = 1; n <= 7; ++n) {
        SCOPED_TRACE(n);
        auto* introCar = intro.AnimationCars[static_cast<std::size_t>(n - 1)].Get();
        auto* ai = g.AICars[static_cast<std::size_t>(n - 1)]->gameObject();
        EXPECT_EQ(KartArt::NumberOf(introCar)->text, KartArt::NumberOf(ai)->text);
        EXPECT_EQ(KartArt::BodyOf(introCar)->color, KartArt::BodyOf(ai)->color);
        const int tremble = intro.trembleNum[static_cast<std::size_t>(n - 1)];
        if (n == 1 || n == 7) {
            EXPECT_TRUE(tremble == 4 || tremble == 5) << tremble;
        } else {
            EXPECT_TRUE(tremble >= 1 && tremble <= 3) << tremble;
        }
    }

    // "Ready" and "set": the karts wait; "go": they roll off faster each frame.
    const float startZ = intro.AnimationCars[0]->transform()->position().z;
    float beforeGo = startZ;
    // The position is taken before each frame, so the frame that brings the time left down to 1 is
    // not part of beforeGo. Any move during "ready" or "set" would still show in it.
    for (int f = 0; f < 200 && g.countdown.TimeLeft(engine::Time::time()) > 1; ++f) {
        beforeGo = intro.AnimationCars[0]->transform()->position().z;
        run.Frame();
    }
    EXPECT_FLOAT_EQ(beforeGo, startZ);
    run.Frame();
    run.Frame();
    const float rolled = intro.AnimationCars[0]->transform()->position().z - startZ;
    EXPECT_GT(rolled, 0.0f);
    // With the two frames above, eight frames have passed since the loop ended; by then the speed
    // must have grown to at least 30.
    for (int f = 0; f < 6; ++f) run.Frame();
    EXPECT_GE(intro.speed, 30.0f);
    // The race starts once, a second after "go", and the start group leaves.
    for (int f = 0; f < 100 && g.phase == GameManager::Phase::Countdown; ++f) run.Frame();
    // Asks only that the countdown is over, not which phase came after it.
    EXPECT_NE(g.phase, GameManager::Phase::Countdown);
    EXPECT_TRUE(g.gameIsStarted);
    EXPECT_FALSE(run.Active("Intro"));
}

// The share of a picture's pixels that are drawn (not transparent).
float Coverage(const std::shared_ptr<engine::media::Sprite>& sprite) {
    // The sprite is used without a null check, so callers assert that it exists first.
    const auto& texture = *sprite->texture();
    int drawn = 0;
    for (int y = 0; y < texture.Height(); ++y) {
        // Only an alpha above 0.5 counts as drawn; a fainter edge pixel counts as empty.
        for (int x = 0; x < texture.Width(); ++x) drawn += texture.GetPixel(x, y).a > 0.5f ? 1 : 0;
    }
    // The casts come before the division, since whole numbers would give 0 for a partly drawn
    // picture. In a 16 by 16 picture, 64 drawn pixels give 64 / 256 = 0.25.
    return static_cast<float>(drawn) / static_cast<float>(texture.Width() * texture.Height());
}

// Distinct is tested by name and by pixel. A set drops duplicates, so its size reaches the
// expected count only if the names differ.
TEST(KartlanePictures, FourTrophiesAndTenEyeTypesAreDistinctDrawnPictures) {
    const auto trophies = KartlanePictures::Trophies();
    std::set<std::string> names;
    for (const auto& t : trophies) {
        ASSERT_NE(t, nullptr);
        EXPECT_GT(Coverage(t), 0.2f) << t->name;
        names.insert(t->name);
    }
    EXPECT_EQ(names.size(), 4u);
    // Gold, silver and bronze differ where the bowl is (rows counted from the top); the
    // cups stand on their plinth, at the bottom.
    const auto bowl = [](const std::shared_ptr<engine::media::Sprite>& s) { return s->texture()->GetPixel(55, 37); };
    // Row 127 - 10 = 117 lies near the bottom because rows count from the top.
    EXPECT_GT(trophies[0]->texture()->GetPixel(50, 127 - 10).a, 0.5f) << "the plinth is at the bottom";
    EXPECT_LT(trophies[0]->texture()->GetPixel(50, 2).a, 0.5f) << "above the rim is empty";
    // The bowl pixel must be drawn, or the comparisons below could be about empty background.
    EXPECT_GT(bowl(trophies[0]).a, 0.5f);
    EXPECT_NE(bowl(trophies[0]), bowl(trophies[1]));
    EXPECT_NE(bowl(trophies[1]), bowl(trophies[2]));

    const auto eyes = KartlanePictures::Eyes();
    std::set<std::string> eyeNames;
    for (std::size_t i = 0; i < eyes.size(); ++i) {
        ASSERT_NE(eyes[i], nullptr);
        EXPECT_GT(Coverage(eyes[i]), 0.1f) << i;
        eyeNames.insert(eyes[i]->name);
        // No two types look the same.
        for (std::size_t j = 0; j < i; ++j) {
            int differ = 0;
            const auto& a = *eyes[i]->texture();
            const auto& b = *eyes[j]->texture();
            // Both pictures are read with the size of the first, so the eye pictures must share
            // one size.
            for (int y = 0; y < a.Height(); ++y) {
                for (int x = 0; x < a.Width(); ++x) differ += a.GetPixel(x, y) == b.GetPixel(x, y) ? 0 : 1;
            }
            // More than 20 pixels must differ, so a stray dot does not make a type of its own.
            EXPECT_GT(differ, 20) << eyes[i]->name << " and " << eyes[j]->name;
        }
    }
    EXPECT_EQ(eyeNames.size(), 10u);
}

// Places 1 to 3 have a trophy each; from place 4 on, the last one, index 3, is shared.
TEST(KartlanePictures, TheTrophyFollowsThePlace) {
    const struct {
        int place, index;
    } cases[] = {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 3}, {8, 3}};
    for (const auto& c : cases) EXPECT_EQ(KartlanePictures::TrophyIndex(c.place), c.index) << c.place;
}

TEST(KartlaneGame, TheEyePageShowsThePictureOfTheTypeAndWrapsAround) {
    KartlaneRun run(Sums(1));
    GameManager& g = run.game();
    ASSERT_NO_FATAL_FAILURE(run.Begin());
    // Two clicks lead from page 0 to page 2, the eye page.
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(run.ui.Click("Canvas/Customisation/NextButton"));
    run.Settle(0.5f);
    ASSERT_TRUE(run.Active("Canvas/Customisation/EyePage/EyePicture"));
    EXPECT_EQ(g.eyeImage->sprite(), g.eyeImages[0]);
    // One step back from type 0 wraps to 9; the two steps forward then pass 0 and end at 1.
    ASSERT_TRUE(run.ui.Click("Canvas/Customisation/EyePage/EyePrev"));
    EXPECT_EQ(g.custom.eyeType, 9);
    EXPECT_EQ(g.eyeImage->sprite()->name, "EyesWorried");
    ASSERT_TRUE(run.ui.Click("Canvas/Customisation/EyePage/EyeNext"));
    ASSERT_TRUE(run.ui.Click("Canvas/Customisation/EyePage/EyeNext"));
    EXPECT_EQ(g.custom.eyeType, 1);
    EXPECT_EQ(g.eyeImage->sprite()->name, "EyesAngry");
}

TEST(KartlaneGame, TheFinishShowsTheTrophyOfThePlace) {
    // Each place gets a fresh run, because setting isGameOver ends the race of the run it is set
    // in.
    for (int ahead : {0, 1, 2, 4}) {
        SCOPED_TRACE(ahead);
        KartlaneRun run(Sums(1));
        ASSERT_NO_FATAL_FAILURE(run.ToCountdown());
        GameManager& g = run.game();
        for (int f = 0; f < 300 && g.phase != GameManager::Phase::Question; ++f) run.Frame();
        ASSERT_TRUE(run.ui.Click("Canvas/QuestionPopup/ContinueButton"));
        const float z = g.PlayerZ();
        for (int i = 0; i < 7; ++i) {
            auto* ai = g.AICars[static_cast<std::size_t>(i)];
            const auto p = ai->transform()->position();
            // The player's place is made by position: the first "ahead" karts go 400 in front, the
            // rest 400 behind. With ahead = 2 the player is 3rd and TrophyIndex(3) gives 2; with
            // ahead = 4 he is 5th and gets index 3.
            ai->transform()->SetPosition({p.x, p.y, i < ahead ? z + 400.0f : z - 400.0f});
            // Both speeds go to zero so that the karts keep this order through the frame that ends
            // the race.
            ai->speed = ai->defaultSpeed = 0.0f;
        }
        g.isGameOver = true;
        run.Frame();
        ASSERT_EQ(run.leaderboards, 1);
        EXPECT_TRUE(run.Active("Canvas/EndPanel/Trophy"));
        const auto expected = g.trophyImages[static_cast<std::size_t>(KartlanePictures::TrophyIndex(ahead + 1))];
        EXPECT_EQ(g.trophy->sprite(), expected);
        EXPECT_EQ(g.finalPlace->text(), RaceRules::PlaceText(ahead + 1));
    }
}

TEST(KartlaneGame, TappingTheResourceOrTheQuestionPictureEnlargesIt) {
    const auto picture = ZeltorKorvo::UI::UiLayout::SolidSprite(engine::Color(0.2f, 0.6f, 0.3f, 1.0f));
    KartlaneRun run(Sums(2), true, picture);
    GameManager& g = run.game();
    ASSERT_TRUE(g.resourceInspectable && g.resourceInspectable->inspectorPopup);
    // Instructions and question share one popup, so the inspector object fetched below serves for
    // both halves of the test.
    ASSERT_EQ(g.questionInspectable->inspectorPopup.Get(), g.resourceInspectable->inspectorPopup.Get());
    engine::GameObject* inspector = g.resourceInspectable->inspectorPopup->gameObject();
    EXPECT_FALSE(inspector->activeSelf());
    ASSERT_NO_FATAL_FAILURE(run.Begin());
    // The first two clicks turn the pages, the third opens the confirm dialogue.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(run.ui.Click("Canvas/Customisation/NextButton"));
    ASSERT_TRUE(run.ui.Click("Canvas/Customisation/ConfirmDialog/StartButton"));
    ASSERT_TRUE(run.Active("Canvas/Instructions/PictureFrame/Picture"));
    EXPECT_TRUE(run.Active("Canvas/Instructions/PictureFrame/InspectorIcon"));
    ASSERT_TRUE(run.ui.Click("Canvas/Instructions/PictureFrame"));
    ASSERT_TRUE(inspector->activeSelf());
    auto* popup = inspector->GetComponent<ImageInspectorPopup>();
    EXPECT_EQ(popup->popupImage->sprite(), picture);
    ASSERT_TRUE(run.ui.Click("Canvas/ImageInspectorPopup/CloseButton"));
    EXPECT_FALSE(inspector->activeSelf());

    ASSERT_TRUE(run.ui.Click("Canvas/Instructions/StartButton"));
    for (int f = 0; f < 300 && g.phase != GameManager::Phase::Question; ++f) run.Frame();
    ASSERT_EQ(g.phase, GameManager::Phase::Question);
    ASSERT_TRUE(run.Active("Canvas/QuestionPopup/PictureFrame/Picture"));
    ASSERT_TRUE(run.ui.Click("Canvas/QuestionPopup/PictureFrame"));
    ASSERT_TRUE(inspector->activeSelf());
    EXPECT_EQ(popup->popupImage->sprite(), picture);
    // Time stays stopped behind the enlarged picture.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    ASSERT_TRUE(run.ui.Click("Canvas/ImageInspectorPopup/CloseButton"));
    ASSERT_TRUE(run.ui.Click("Canvas/QuestionPopup/ContinueButton"));
}

TEST(KartlaneGame, AQuestionWithoutAPictureHasNothingToEnlarge) {
    KartlaneRun run(Sums(1));
    ASSERT_NO_FATAL_FAILURE(run.ToCountdown());
    GameManager& g = run.game();
    for (int f = 0; f < 300 && g.phase != GameManager::Phase::Question; ++f) run.Frame();
    ASSERT_EQ(g.phase, GameManager::Phase::Question);
    EXPECT_FALSE(run.Active("Canvas/QuestionPopup/PictureFrame/Picture"));
    EXPECT_FALSE(run.Active("Canvas/QuestionPopup/PictureFrame/InspectorIcon"));
    // Taps the point at the frame's centre and ignores any result, since here no control has to
    // answer.
    run.ui.ClickAt(run.ui.CenterOf(engine::GameObject::Find("Canvas/QuestionPopup/PictureFrame")));
    EXPECT_FALSE(g.questionInspectable->inspectorPopup->gameObject()->activeSelf());
}

TEST(KartlaneGame, APlayerLeadingTheLeaderByFarInFirstPlaceSetsTheKartsBerserk) {
    KartlaneRun run(Sums(1));
    ASSERT_NO_FATAL_FAILURE(run.ToCountdown());
    GameManager& g = run.game();
    for (int f = 0; f < 300 && g.phase != GameManager::Phase::Question; ++f) run.Frame();
    ASSERT_TRUE(run.ui.Click("Canvas/QuestionPopup/ContinueButton"));
    ASSERT_TRUE(g.aiManager);
    // Berserk must be off before the karts are moved, so that the switch can be put down to the
    // positions set below.
    EXPECT_FALSE(g.aiManager->BerserkModeOn);
    // Every computer kart 30 behind the player: 1st place, and car 6 is led by far.
    const float z = g.PlayerZ();
    for (auto* ai : g.AICars) {
        const auto p = ai->transform()->position();
        ai->transform()->SetPosition({p.x, p.y, z - 30.0f});
    }
    // First place is part of the condition under test, so it is made sure of before any frame
    // runs.
    ASSERT_EQ(g.GetPolePosition(), 1);
    auto* leader = g.AICars[5];
    ASSERT_TRUE(leader->StartProfile(RaceRules::BehaviorFor(leader->carNumber)));
    // Stops at the frame in which the mode comes on, so the leader's speed is read right after the
    // switch.
    for (int f = 0; f < 20 && !g.aiManager->BerserkModeOn; ++f) run.Frame();
    EXPECT_TRUE(g.aiManager->BerserkModeOn);
    EXPECT_FLOAT_EQ(leader->defaultSpeed, 40.0f);
}

}  // namespace
