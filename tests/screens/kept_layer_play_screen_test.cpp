// Every game in play, 2D and 3D, as the player draws it frame after frame over the layer
// its renderer kept from the frames before, against each frame drawn in full on a fresh
// renderer: pixel for pixel the same.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/time.h"
#include "src/games/shell/game_events.h"
#include "tests/screens/draw_path_comparison.h"
#include "tests/screens/kept_layer_play_cases.h"
#include "tests/screens/screen_player.h"

namespace {

using zeltor_screens::GameCase;
using zeltor_screens::ScreenPlayer;

class KeptLayerPlay : public ::testing::TestWithParam<GameCase> {
protected:
    KeptLayerPlay() {
        GameEvents::RemoveAllHandlers();
        // The scenes run without the app's hub, to which their linkers would hand the popups.
        screen.ExpectLog(engine::LogLevel::Error, "GameUIDatabaseLinker: no hub");
    }
    ~KeptLayerPlay() override { engine::Time::SetTimeScale(1.0f); }

    // The player's own frames are compared with captures: it draws them.
    ScreenPlayer screen{zeltor_screens::Frames::Drawn};
};

// A second of play (the game moving on its own), each frame compared as it is drawn.
TEST_P(KeptLayerPlay, EveryFrameOfPlayLooksOverTheKeptLayerAsDrawnInFull) {
    ASSERT_TRUE(GetParam().play(screen)) << "could not reach play";
    int kept = 0;
    for (int frame = 0; frame < 60 && !HasFailure(); ++frame) {
        ASSERT_NO_FATAL_FAILURE(zeltor_screens::ExpectSameOverTheKeptLayer(
            screen, std::string(GetParam().name) + " in play, frame " + std::to_string(frame), false));
        kept += screen.player().renderer().lastFrameKeptDraws();
    }
    // The comparison is worth its name only where frames did take part of their picture
    // from the kept layer.
    EXPECT_GT(kept, 0) << "no frame of play took anything from the kept layer";
}

INSTANTIATE_TEST_SUITE_P(AllGames, KeptLayerPlay, ::testing::ValuesIn(zeltor_screens::KeptLayerPlayCases()),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
