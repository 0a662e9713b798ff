// Every game in play, 2D and 3D, as the player draws it frame after frame over the layer
// its renderer kept from the frames before, against each frame drawn in full on a fresh
// renderer: pixel for pixel the same.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/core/time.h"
#include "src/games/shell/game_events.h"
#include "tests/screens/burstly_play.h"
#include "tests/screens/dashlo_play.h"
#include "tests/screens/draw_path_comparison.h"
#include "tests/screens/gulpfin_play.h"
#include "tests/screens/kartlane_play.h"
#include "tests/screens/letterhive_play.h"
#include "tests/screens/noosle_play.h"
#include "tests/screens/peekaroo_play.h"
#include "tests/screens/quizmore_play.h"
#include "tests/screens/scriblet_play.h"
#include "tests/screens/tickrush_play.h"
#include "tests/screens/wobbler_play.h"

namespace {

using zeltor_screens::ScreenPlayer;

struct GameCase {
    const char* name;
    // Reaches play the way a person does; false when a step did not happen.
    std::function<bool(ScreenPlayer&)> play;
};

void PrintTo(const GameCase& c, std::ostream* os) { *os << c.name; }

bool ClickPath(ScreenPlayer& screen, const std::string& path) { return screen.Click(engine::GameObject::Find(path)); }

const GameCase kGames[] = {
    {"Burstly",
     [](ScreenPlayer& s) {
         if (!zeltor_screens::OpenBurstly(s, zeltor_screens::BalloonSums(3))) return false;
         if (!ClickPath(s, "Canvas/IntroUI/Card/PlayButton")) return false;
         s.StepSeconds(0.6f);
         return ClickPath(s, "Canvas/GameUI/DescriptionPanel/StartButton");
     }},
    {"Dashlo", [](ScreenPlayer& s) { return zeltor_screens::PlayDashlo(s, zeltor_screens::DashloAnimals()); }},
    {"Gulpfin",
     [](ScreenPlayer& s) {
         return zeltor_screens::LoadGulpfin(s, zeltor_screens::GulpfinSums(3)) && zeltor_screens::PlayGulpfin(s, 0.5f);
     }},
    {"Kartlane", [](ScreenPlayer& s) { return zeltor_screens::RaceKartlane(s, zeltor_screens::KartlaneSum()); }},
    {"Letterhive",
     [](ScreenPlayer& s) {
         return zeltor_screens::OpenLetterhive(s, zeltor_screens::LetterhiveWords({"bird", "Paris"}), "en") &&
                zeltor_screens::PlayLetterhive(s, "NormalButton") && zeltor_screens::ResumeLetterhive(s);
     }},
    {"Noosle",
     [](ScreenPlayer& s) {
         return zeltor_screens::PlayNoosle(s, zeltor_screens::NoosleWords(), [](const ZeltorKorvo::Models::GeneralScore&) {});
     }},
    {"Peekaroo",
     [](ScreenPlayer& s) { return zeltor_screens::PlayPeekaroo(s, zeltor_screens::PeekarooWords({"cat", "sun", "tree"})); }},
    {"Quizmore",
     [](ScreenPlayer& s) {
         return zeltor_screens::PlayQuizmore(s, zeltor_screens::SumsResource(5), [](const ZeltorKorvo::Models::GeneralScore&) {});
     }},
    {"Scriblet",
     [](ScreenPlayer& s) {
         return zeltor_screens::OpenScriblet(s, zeltor_screens::TracingResource({"a", "b"})) &&
                zeltor_screens::StartScriblet(s) && zeltor_screens::WaitForLetter(s);
     }},
    {"Tickrush", [](ScreenPlayer& s) { return zeltor_screens::PlayTickrush(s); }},
    {"Wobbler", [](ScreenPlayer& s) { return zeltor_screens::PlayWobbler(s, zeltor_screens::WobblerSums(3)); }},
};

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

INSTANTIATE_TEST_SUITE_P(AllGames, KeptLayerPlay, ::testing::ValuesIn(kGames),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
