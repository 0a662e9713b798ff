// The road before play and the glass walls as a child meets them: the pulsing hint, the
// instructions and their description panel, the countdown, the chamber doors' sound, the
// question mark on the next wall, and the walls the ball breaks.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/media/audio_source.h"
#include "engine/ui/text.h"
#include "src/data/persistence.h"
#include "src/games/dashlo/animate_tape_to_zoom.h"
#include "src/games/dashlo/entry_anims.h"
#include "src/games/dashlo/multi_track_player.h"
#include "src/games/dashlo/reinitiate_glasspane.h"
#include "src/games/dashlo/shatter_glasspane.h"
#include "src/games/dashlo/wall_manager.h"
#include "tests/src/games/dashlo/dashlo_run.h"

namespace {

using namespace dashlo_test;
using engine::GameObject;
using ZeltorKorvo::Dashlo::MultiTrackPlayer;
using ZeltorKorvo::Dashlo::PlatformParent;
using ZeltorKorvo::Dashlo::WallManager;

// Brings the angle into 0 to 360 and folds anything above 359.95 to 0, so that a rounding error
// such as 359.99 does not look like almost a full turn when two rolls are compared.
float Roll(const engine::Transform* t) {
    float z = std::fmod(t->eulerAngles().z + 360.0f, 360.0f);
    return z > 359.95f ? 0.0f : z;
}

// Whether a track of the chamber plays the doors' rumble.
bool DoorHeard() {
    // A missing chamber or player reads as silence, so a false result means something only beside
    // a check that expects true.
    auto* chamber = GameObject::Find("EntryChamber");
    if (chamber == nullptr) return false;
    auto* tracks = chamber->GetComponent<MultiTrackPlayer>();
    if (tracks == nullptr) return false;
    for (auto& source : tracks->audioSources) {
        // Playing alone is not enough, since the tracks are shared and could carry another sound.
        // Empty sources and clips are skipped.
        if (source && source->isPlaying() && source->clip() && source->clip()->name == "sfx_door") return true;
    }
    return false;
}

TEST(DashloInstructions, TheHintPulsesThenTheInstructionsTheirDescriptionAndPlayLeadIntoTheCountdown) {
    Resource r = Sums(1);
    r.title = "Adding up";
    r.description = "Find the coin with the right sum before the glass wall.";
    DashloRun run(r);
    run.Load();
    ASSERT_TRUE(run.Active("Canvas/StartButton/Text/TapHint"));
    auto* hint = GameObject::Find("Canvas/StartButton/Text/TapHint/Text")->GetComponent<engine::ui::Text>();
    auto* pulse = GameObject::Find("Canvas/StartButton/Text/TapHint")->GetComponent<ZeltorKorvo::Dashlo::AnimateTapeToZoom>();
    ASSERT_NE(pulse, nullptr);
    // Half a second apart the hint is a different shade, always between its colour and white.
    run.Frame();
    const float blueBefore = hint->color().b;
    run.Seconds(0.5f);
    const float blueAfter = hint->color().b;
    EXPECT_GT(std::fabs(blueAfter - blueBefore), 0.2f);
    for (float b : {blueBefore, blueAfter}) {
        EXPECT_GE(b, pulse->presentColor.b - 1e-4f);
        EXPECT_LE(b, 1.0f);
    }
    // The pulse follows the engine's clock and not a timer of its own, so the share can be worked
    // out from the current time.
    EXPECT_NEAR(pulse->lerpingValue, ZeltorKorvo::Dashlo::AnimateTapeToZoom::Share(engine::Time::time()), 1e-4f);

    ASSERT_TRUE(run.ui.Click("Canvas/StartButton"));
    EXPECT_FALSE(run.Active("Canvas/StartButton/Text/TapHint")) << "the hint goes with the start caption";
    ASSERT_TRUE(run.Active("Canvas/InstructionsPanel"));
    EXPECT_FALSE(run.Active("Canvas/DescriptionPanel"));

    ASSERT_TRUE(run.ui.Click("Canvas/InstructionsPanel/MoreButton"));
    EXPECT_TRUE(run.Active("Canvas/DescriptionPanel"));
    EXPECT_FALSE(run.Active("Canvas/InstructionsPanel"));
    EXPECT_EQ(GameObject::Find("Canvas/DescriptionPanel/Title")->GetComponent<engine::ui::Text>()->text(), "Adding up");
    EXPECT_EQ(GameObject::Find("Canvas/DescriptionPanel/Description")->GetComponent<engine::ui::Text>()->text(), r.description);
    // Reading the description must not start play, however long the child stays on it.
    EXPECT_FALSE(run.game().gameIsStarted);

    // The description has its own Play button, so the child goes straight to the countdown without
    // passing the instructions again.
    ASSERT_TRUE(run.ui.Click("Canvas/DescriptionPanel/PlayButton"));
    EXPECT_FALSE(run.Active("Canvas/DescriptionPanel"));
    EXPECT_FALSE(run.Active("Canvas/InstructionsPanel"));
    // The countdown shows with the frame after the click, not with the click itself.
    run.Frame();
    EXPECT_TRUE(run.Active("Canvas/Countdown"));
    EXPECT_EQ(GameObject::Find("Canvas/Countdown")->GetComponent<engine::ui::Text>()->text(), "3");
    EXPECT_FALSE(run.game().gameIsStarted);
    ASSERT_TRUE(run.h.RunUntil([&] { return run.game().gameIsStarted; }, 200));
    EXPECT_FALSE(run.Active("Canvas/StartButton"));
}

TEST(DashloInstructions, TheChamberDoorsAreHeardWithEffectsOnAndNotWithThemOff) {
    for (bool effects : {true, false}) {
        SCOPED_TRACE(effects ? "effects on" : "effects off");
        DashloRun run(Sums(1));
        // Must be set before Load, because the floor door already sounds while the resource
        // arrives.
        ZeltorKorvo::Persistence().SetSFXVolume(effects);
        run.Load();
        EXPECT_EQ(DoorHeard(), effects) << "the floor door opens as the resource arrives";
        // Waits out the first rumble, so that a door heard after this can only be the front door.
        run.Seconds(1.0f);
        EXPECT_FALSE(DoorHeard()) << "the floor door's rumble is over";
        ASSERT_NO_FATAL_FAILURE(run.StartPlaying());
        EXPECT_EQ(DoorHeard(), effects) << "the front door opens as play starts";
    }
}

// Follows the marker from the start wall's pane to the next wall's pane and checks that it takes
// over the ball's roll. The marker is the one shared instance, so the test holds a single pointer
// and watches its parent change.
TEST(DashloWalls, TheQuestionMarkWaitsOnTheStartWallThenOnEachNextWallAndStandsUprightForTheBall) {
    DashloRun run(Sums(3));
    run.Load();
    auto* marker = WallManager::instance.Get();
    ASSERT_NE(marker, nullptr);
    auto* startPane = GameObject::Find("StartRing/Glasspane/Pane");
    ASSERT_NE(startPane, nullptr);
    EXPECT_EQ(marker->transform()->parent(), startPane->transform());
    auto* reinit = startPane->GetComponent<ZeltorKorvo::Dashlo::ReinitiateGlasspane>();
    ASSERT_NE(reinit, nullptr);
    EXPECT_EQ(reinit->gameManager.Get(), &run.game());
    EXPECT_TRUE(marker->gameObject()->activeInHierarchy());

    ASSERT_NO_FATAL_FAILURE(run.StartPlaying());
    // The loop is capped so that a run that never reaches the wall ends in the failed check below
    // instead of hanging.
    for (int f = 0; f < 400 && run.questionsSeen == 0; ++f) run.Drive(Style::Idle);
    ASSERT_EQ(run.questionsSeen, 1);
    // The start wall broke: by the ball's solid body and by its touch.
    EXPECT_FALSE(run.game().startRing->glassWhole->activeSelf());
    EXPECT_FALSE(startPane->activeSelf());
    run.Seconds(0.6f);

    // Steer one side right: the marker follows the ball's roll.
    run.ui.input().KeyDown(engine::input::KeyCode::RightArrow);
    // A frame has to pass between press and release, or the game would have no frame in which to
    // see the key held.
    run.Frame();
    run.ui.input().KeyUp(engine::input::KeyCode::RightArrow);
    // Gives the turn time to finish, so that the roll compared at the end is a settled one.
    run.Seconds(0.4f);
    ASSERT_EQ(run.ball().Side(), 1);

    // Roll on until the next wall has been laid ahead: the marker sits on its pane.
    const float orderedAt = run.game().zNextWallPosition;
    for (int f = 0; f < 3000 && run.game().zNextWallPosition == orderedAt; ++f) run.Drive(Style::Idle);
    ASSERT_GT(run.game().zNextWallPosition, orderedAt);
    // The position can change some frames before the marker moves over, so its parent is waited
    // for separately.
    for (int f = 0; f < 200 && marker->transform()->parent() == startPane->transform(); ++f) run.Drive(Style::Idle);
    auto* pane = marker->transform()->parent();
    ASSERT_NE(pane, startPane->transform());
    ASSERT_NE(pane->gameObject()->GetComponent<ZeltorKorvo::Dashlo::ShatterGlasspane>(), nullptr);
    auto* ring = pane->gameObject()->GetComponentInParent<PlatformParent>();
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->platformNum, 1);
    EXPECT_TRUE(ring->pooled);
    EXPECT_TRUE(marker->gameObject()->activeInHierarchy());
    EXPECT_GT(marker->transform()->position().z, run.game().rigZ() + 40.0f) << "far ahead, at the end of the tube";
    // One more frame lets the marker take the current roll after it has changed parents.
    run.Frame();
    EXPECT_NEAR(Roll(marker->transform()), Roll(run.ball().transform()->parent()), 0.1f);
    // Comparing the two rolls alone would also pass if neither had turned. One side is 45 degrees,
    // which proves that the steering reached both.
    EXPECT_NEAR(Roll(marker->transform()), 45.0f, 0.1f);
}

// Catches the next wall's ring while it is still whole, keeps hold of it, and looks at the same
// ring again once the second question has come up.
TEST(DashloWalls, EachWallIsLaidWholeAndBreaksWhenTheBallRunsIntoIt) {
    DashloRun run(Sums(3));
    run.Load();
    ASSERT_NO_FATAL_FAILURE(run.StartPlaying());
    for (int f = 0; f < 400 && run.questionsSeen == 0; ++f) run.Drive(Style::Idle);
    ASSERT_EQ(run.questionsSeen, 1);
    EXPECT_TRUE(GameObject::Find("StartRing/Glasspane/Shattered")->activeSelf()) << "the start wall's pieces fly";

    // On to the second wall: its ring was laid out whole, and breaks in turn.
    run.Seconds(0.6f);
    PlatformParent* wallRing = nullptr;
    for (int f = 0; f < 4000 && run.questionsSeen < 2; ++f) {
        run.Drive(Style::Right);
        for (auto& ring : run.game().listPlatform) {
            // Only a ring with its glass switched on carries a wall. The null test keeps the first
            // one found and makes the checks inside run once, before the ball gets there; later
            // passes would find the ring broken.
            if (wallRing == nullptr && ring && ring->gameObject()->activeSelf() && ring->Glasspane->activeSelf()) {
                wallRing = ring.Get();
                EXPECT_TRUE(ring->glassWhole->activeSelf());
                EXPECT_TRUE(ring->Glasspane->transform()->Find("Pane")->gameObject()->activeSelf());
                EXPECT_FALSE(ring->Glasspane->transform()->Find("Shattered")->gameObject()->activeSelf());
            }
        }
    }
    ASSERT_EQ(run.questionsSeen, 2);
    ASSERT_NE(wallRing, nullptr);
    // The solid glass, the visible pane and the pieces are separate objects, so all three have to
    // change over when the wall breaks.
    EXPECT_FALSE(wallRing->glassWhole->activeSelf());
    EXPECT_FALSE(wallRing->Glasspane->transform()->Find("Pane")->gameObject()->activeSelf());
    EXPECT_TRUE(wallRing->Glasspane->transform()->Find("Shattered")->gameObject()->activeSelf());
}

TEST(DashloPause, TheRestartControlLoadsTheGameAgain) {
    DashloRun run(Sums(1));
    run.Load();
    ASSERT_NO_FATAL_FAILURE(run.StartPlaying());
    for (int f = 0; f < 400 && run.questionsSeen == 0; ++f) run.Drive(Style::Idle);
    run.Seconds(0.6f);
    ASSERT_TRUE(run.ui.Click("Canvas/Hud/PauseButton"));
    // Opening the pause must not reload by itself, so the one counted below comes from the restart
    // button.
    EXPECT_EQ(run.reloads, 0);
    ASSERT_TRUE(run.ui.Click("Canvas/PausePanel/PauseObjects/RestartButton"));
    EXPECT_EQ(run.reloads, 1);
}

}  // namespace
