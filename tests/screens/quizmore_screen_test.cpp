// Quizmore's play panel as a person sees it on the 960x540 landscape screen: the scene
// built as the app builds it, with the string table, and a resource handed in by script.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "src/core/localization_manger.h"
#include "src/games/quizmore/game_controller.h"
#include "src/games/quizmore/quizmore_scene.h"
#include "src/games/shell/game_events.h"
#include "tests/screens/screen_player.h"

namespace {

using ZeltorKorvo::Models::Answer;
using ZeltorKorvo::Models::GeneralScore;
using ZeltorKorvo::Models::Question;
using ZeltorKorvo::Models::Resource;
using ZeltorKorvo::Quizmore::GameController;
using ZeltorKorvo::Quizmore::QuizmoreScene;
using zeltor_screens::ScreenPlayer;

// Questions like the seeded ones: a sum and four numbers, the first one right.
Resource SumsResource(int questions) {
    Resource resource;
    resource.title = "Play Quizmore 1";
    resource.description = "Answer every question";
    for (int i = 0; i < questions; ++i) {
        Question q;
        q.title = "What is " + std::to_string(i + 3) + " + 4?";
        for (int a = 0; a < 4; ++a) {
            Answer answer;
            answer.text = std::to_string(i + 7 + a);
            answer.is_correct = a == 0;
            q.answer.push_back(answer);
        }
        resource.questions.push_back(q);
    }
    return resource;
}

class QuizmoreScreen : public ::testing::Test {
protected:
    QuizmoreScreen() {
        GameEvents::RemoveAllHandlers();
        // The scene runs without the app's hub, to which its linker would hand the popups.
        screen.ExpectLog(engine::LogLevel::Error, "GameUIDatabaseLinker: no hub");
    }
    ~QuizmoreScreen() override { engine::Time::SetTimeScale(1.0f); }

    // Loads the scene with `resource` and goes from the home panel through the
    // instructions to the first question, clicking as a person does.
    void Play(const Resource& resource) {
        engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeRight);
        QuizmoreScene::Wiring wiring;
        wiring.loadResourceData = [resource](int, std::function<void(const Resource&)> done) { done(resource); };
        wiring.showLeaderboard = [this](const GeneralScore& s, std::function<void()>, std::function<void()>) {
            score = s;
        };
        QuizmoreScene::Register(wiring);
        engine::SceneManager::RegisterScene(GameController::kSceneName, [wiring](engine::Scene& scene) {
            engine::GameObject::Create("Localization")->AddComponent<LocalizationManger>();
            QuizmoreScene::Build(scene, wiring);
        });
        ASSERT_TRUE(screen.player().LoadSceneNow(GameController::kSceneName));
        screen.StepFrames(3);
        ASSERT_TRUE(screen.Click(engine::GameObject::Find("Canvas/HomePanel/PlayButton")));
        screen.StepFrames(2);
        ASSERT_TRUE(screen.Click(engine::GameObject::Find("Canvas/InstructionsPanel/StartButton")));
        ASSERT_TRUE(screen.RunUntil([] {
            auto* panel = engine::GameObject::Find("Canvas/GamePanel");
            return panel != nullptr && panel->activeInHierarchy();
        }));
        screen.StepFrames(3);
    }

    GameController& game() { return *engine::GameObject::Find("GameController")->GetComponent<GameController>(); }

    // Pixels of `r` that differ from the panel's backdrop (read in an empty spot).
    int DrawnPixels(const engine::Rect& r) const {
        const engine::Color32 backdrop = screen.At(8, 270);
        return screen.Count(r, [backdrop](int, int, engine::Color32 p) { return ScreenPlayer::Distance(p, backdrop) > 48; });
    }

    // The text is laid out whole inside its rectangle, at a readable size, and its letters
    // are drawn inside the rectangle and not beside it.
    void ExpectLegible(engine::ui::Text* text) {
        ASSERT_NE(text, nullptr);
        SCOPED_TRACE(text->gameObject()->name + ": " + text->text());
        const auto& layout = text->layout();
        const engine::Rect r = ScreenPlayer::ScreenRect(text->gameObject());
        EXPECT_TRUE(layout.fits);
        EXPECT_LE(layout.width, r.width);
        EXPECT_GE(text->fontSize() * text->pixelsPerUnit(), 18.0f);
        std::string shown;
        for (const auto& run : layout.runs) shown += run.text;
        EXPECT_EQ(shown, text->text());
        const engine::Color32 ink(text->color());
        EXPECT_GT(screen.CountNear(r, ink, 40), 20) << "ink " << ink;
        const engine::Rect left(r.x - 16, r.y, 16, r.height);
        const engine::Rect right(r.x + r.width, r.y, 16, r.height);
        if (ScreenPlayer::Distance(screen.At(static_cast<int>(r.x - 8), static_cast<int>(r.y + r.height / 2)), ink) > 40 &&
            ScreenPlayer::Distance(screen.At(static_cast<int>(r.x + r.width + 8), static_cast<int>(r.y + r.height / 2)),
                                   ink) > 40) {
            EXPECT_EQ(screen.CountNear(left, ink, 40) + screen.CountNear(right, ink, 40), 0)
                << "letters run out of the rectangle";
        }
    }

    ScreenPlayer screen;
    std::optional<GeneralScore> score;
};

TEST_F(QuizmoreScreen, AQuestionShowsItsTextFourAnswersAndTheControlsOnScreen) {
    const Resource resource = SumsResource(5);
    ASSERT_NO_FATAL_FAILURE(Play(resource));
    ASSERT_EQ(engine::Screen::width(), 960);
    ASSERT_EQ(engine::Screen::height(), 540);
    ASSERT_TRUE(screen.Capture("quizmore_question.png"));

    auto* questionText = engine::GameObject::Find("Canvas/GamePanel/QuestionText");
    ASSERT_NE(questionText, nullptr);
    EXPECT_EQ(questionText->GetComponent<engine::ui::Text>()->text(), resource.questions[0].title);
    ExpectLegible(questionText->GetComponent<engine::ui::Text>());

    std::vector<std::string> shownAnswers;
    std::vector<engine::GameObject*> controls{questionText};
    for (const char* slot : {"Answer1", "Answer2", "Answer3", "Answer4"}) {
        SCOPED_TRACE(slot);
        auto* answer = engine::GameObject::Find(std::string("Canvas/GamePanel/") + slot);
        ASSERT_NE(answer, nullptr);
        ASSERT_TRUE(answer->activeInHierarchy());
        controls.push_back(answer);
        const engine::Rect r = ScreenPlayer::ScreenRect(answer);
        EXPECT_GT(DrawnPixels(r), 0.9f * r.width * r.height) << "the slot's face is drawn";
        auto* label = engine::GameObject::Find(std::string("Canvas/GamePanel/") + slot + "/Label");
        ASSERT_NE(label, nullptr);
        ExpectLegible(label->GetComponent<engine::ui::Text>());
        shownAnswers.push_back(label->GetComponent<engine::ui::Text>()->text());
    }
    std::vector<std::string> expected;
    for (const auto& a : resource.questions[0].answer) expected.push_back(a.text);
    std::sort(shownAnswers.begin(), shownAnswers.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(shownAnswers, expected) << "each answer once, in some order";

    for (const char* path : {"Canvas/GamePanel/SubmitButton", "Canvas/GamePanel/PauseButton"}) {
        SCOPED_TRACE(path);
        auto* button = engine::GameObject::Find(path);
        ASSERT_NE(button, nullptr);
        controls.push_back(button);
        const engine::Rect r = ScreenPlayer::ScreenRect(button);
        EXPECT_GT(DrawnPixels(r), 0.8f * r.width * r.height);
        for (auto* text : button->GetComponentsInChildren<engine::ui::Text>()) ExpectLegible(text);
    }
    auto* ladder = engine::GameObject::Find("Canvas/GamePanel/Ladder");
    ASSERT_NE(ladder, nullptr);
    controls.push_back(ladder);
    for (auto* rung : ladder->transform()->children()) {
        EXPECT_TRUE(ScreenPlayer::InsideScreen(ScreenPlayer::ScreenRect(rung->gameObject()))) << rung->gameObject()->name;
    }

    for (auto* control : controls) {
        SCOPED_TRACE(control->name);
        const engine::Rect r = ScreenPlayer::ScreenRect(control);
        EXPECT_TRUE(ScreenPlayer::InsideScreen(r)) << r.x << "," << r.y << " " << r.width << "x" << r.height;
        for (auto* other : controls) {
            if (other == control) continue;
            const engine::Rect o = ScreenPlayer::ScreenRect(other);
            const bool overlap = r.x < o.x + o.width - 0.5f && o.x < r.x + r.width - 0.5f &&
                                 r.y < o.y + o.height - 0.5f && o.y < r.y + r.height - 0.5f;
            EXPECT_FALSE(overlap) << "overlaps " << other->name;
        }
    }
}

}  // namespace
