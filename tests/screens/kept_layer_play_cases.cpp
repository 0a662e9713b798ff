/*
 * Builds the table of games that the parameterised play tests run through, pairing a name with a
 * callable that takes a ScreenPlayer from nothing to a game in play. Building the table loads no
 * scene; that happens when a test calls an entry. Steps are chained by && or early returns, so the
 * first one that fails ends the entry with false and the later ones do not run. The names also
 * become test names, so they must be unique and free of spaces.
 */
#include "tests/screens/kept_layer_play_cases.h"

#include <ostream>
#include <string>

#include "engine/core/game_object.h"
#include "tests/screens/burstly_play.h"
#include "tests/screens/dashlo_play.h"
#include "tests/screens/gulpfin_play.h"
#include "tests/screens/kartlane_play.h"
#include "tests/screens/letterhive_play.h"
#include "tests/screens/noosle_play.h"
#include "tests/screens/peekaroo_play.h"
#include "tests/screens/quizmore_play.h"
#include "tests/screens/scriblet_play.h"
#include "tests/screens/tickrush_play.h"
#include "tests/screens/wobbler_play.h"

namespace zeltor_screens {

// GoogleTest finds this through the namespace of GameCase, so it has to stay beside that type;
// without it a failing case would be printed as raw bytes.
void PrintTo(const GameCase& c, std::ostream* os) { *os << c.name; }

namespace {

// The path is looked up at the moment of the click, so a button can be named here before earlier
// steps have brought it up.
bool ClickPath(ScreenPlayer& screen, const std::string& path) { return screen.Click(engine::GameObject::Find(path)); }

}  // namespace

std::vector<GameCase> KeptLayerPlayCases() {
    return {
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
             // The order matters: opening ends on the title, playing ends on the first word's
             // pause card, and only resuming closes that card and leaves the game in play.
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
}

}  // namespace zeltor_screens
