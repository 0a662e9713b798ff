#pragma once

// Quizmore's play panel as a person sees it on the 960x540 landscape screen: the scene
// built as the app builds it, with the string table, and a resource handed in by script.
// The fixture of the quizmore screen tests.

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "src/games/quizmore/game_controller.h"
#include "src/games/shell/game_events.h"
#include "tests/screens/quizmore_play.h"
#include "tests/screens/screen_player.h"

namespace quizmorescreen {

using ZeltorKorvo::Models::Answer;
using ZeltorKorvo::Models::GeneralScore;
using ZeltorKorvo::Models::Question;
using ZeltorKorvo::Models::Resource;
using ZeltorKorvo::Quizmore::GameController;
using zeltor_screens::SumsResource;
using zeltor_screens::ScreenPlayer;

class QuizmoreScreen : public ::testing::Test {
protected:
    // One of the question's tests compares the player's own frames with captures: they are
    // drawn unless a fixture below says otherwise.
    explicit QuizmoreScreen(zeltor_screens::Frames frames = zeltor_screens::Frames::Drawn) : screen(frames) {
        GameEvents::RemoveAllHandlers();
        // The scene runs without the app's hub, to which its linker would hand the popups.
        screen.ExpectLog(engine::LogLevel::Error, "GameUIDatabaseLinker: no hub");
    }
    ~QuizmoreScreen() override { engine::Time::SetTimeScale(1.0f); }

    // Loads the scene with `resource` and goes from the home panel through the
    // instructions to the first question, clicking as a person does.
    void Play(const Resource& resource) {
        ASSERT_TRUE(zeltor_screens::PlayQuizmore(screen, resource, [this](const GeneralScore& s) { score = s; }));
    }

    GameController& game() { return *engine::GameObject::Find("GameController")->GetComponent<GameController>(); }

    // Pixels of `r` that differ from the panel's backdrop (read in an empty spot).
    int DrawnPixels(const engine::Rect& r) const { return screen.DrawnPixels(r, screen.At(8, 270)); }

    // Quizmore's texts are drawn at 18 pixels at least.
    void ExpectLegible(engine::ui::Text* text) const {
        ScreenPlayer::Legibility rules;
        rules.minPixels = 18.0f;
        rules.band = 16.0f;
        screen.ExpectLegible(text, rules);
    }

    ScreenPlayer screen;
    std::optional<GeneralScore> score;
};

}  // namespace quizmorescreen
