// The question window as a user sees it after handing a header over, on the 540x960
// portrait screen, drawn offscreen, in each offered language.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "src/authoring/create_game_window.h"
#include "src/authoring/create_question_window.h"
#include "src/core/localization_manger.h"
#include "src/data/persistence.h"
#include "tests/screens/menu_screen_support.h"

namespace {

using zeltor_screens::ScreenPlayer;
using ZeltorKorvo::Panels::CreateGameWindow;
using ZeltorKorvo::Panels::CreateQuestionWindow;

class CreateQuestionWindowScreen : public zeltor_screens::MenuScreen, public ::testing::WithParamInterface<const char*> {
protected:
    static engine::GameObject* At(const std::string& path) { return engine::GameObject::Find(path); }
};

// Reaches the question window as a user does: choose a game, open its list, fill in the header,
// then press the button for adding questions. The later tests take the same path with other games,
// since the game decides which controls a row shows.
TEST_P(CreateQuestionWindowScreen, RowsAndButtonsAreLaidOutAndLegible) {
    ASSERT_NO_FATAL_FAILURE(BootAndSignIn());
    LocalizationManger::instance()->ChangeLanguage(GetParam());
    ZeltorKorvo::ZeltorLib::Store().SaveLanguage(GetParam());
    ASSERT_TRUE(screen.Click(At("Canvas/GameSelectionWindow/GameGrid/Quizmore")));
    ASSERT_TRUE(screen.Click(At("Canvas/GameSelectionWindow/LaunchGameButton")));
    ASSERT_TRUE(WaitFor([] { return Active(Db().GameListWindow.Get()) && !Active(Db().LoadingWidget.Get()); }));
    ASSERT_TRUE(screen.Click(At("Canvas/GameListWindow/TopBar/CreateGameButton")));
    auto* header = Db().CreateGameWindow->GetComponent<CreateGameWindow>();
    // The header is filled and sent on only once its grades have arrived.
    ASSERT_TRUE(WaitFor([header] { return !header->gradeIDs.empty(); }));
    header->title->SetText("Colours");
    header->description->SetText("Name the colour");
    ASSERT_TRUE(screen.Click(At("Canvas/CreateGameWindow/AddQuestionsButton")));
    auto* window = Db().CreateQuestionWindow->GetComponent<CreateQuestionWindow>();
    // Checked straight after the click without a wait, so the click itself must bring the question
    // window up.
    ASSERT_TRUE(Active(window->gameObject()));
    screen.StepFrames(2);
    // A second row with its answers filled, so that typed texts show as well as hints.
    window->OnAddItem();
    screen.StepFrames(2);
    auto* second = window->questionItems[1].Get();
    second->textField->SetText("Colour of the sky?");
    // Goes by each answer's flag and not by its position, so the text fits whichever answer is the
    // correct one.
    for (const auto& a : second->answerItems) a->SetText(a->isCorrect ? "Blue" : "Green");
    // Typed texts need frames to be drawn before the capture.
    screen.StepFrames(2);
    ASSERT_TRUE(screen.Capture(std::string("create_questions_") + GetParam() + ".png"));
    {
        SCOPED_TRACE("contrast, reach and stray text");
        screen.ExpectTidy(window->gameObject());
    }
    std::vector<engine::GameObject*> bars;
    // The order matters: bars[1] is taken as the question list below.
    for (const char* name : {"TopBar", "Questions", "BottomBar"}) bars.push_back(At(std::string("Canvas/CreateQuestionWindow/") + name));
    ExpectLaidOut(bars);
    const engine::Rect list = ScreenPlayer::ScreenRect(bars[1]);
    std::vector<engine::GameObject*> rows;
    for (const auto& row : window->questionItems) {
        rows.push_back(row->gameObject());
        std::vector<engine::GameObject*> parts = {row->textField->gameObject(), row->deleteButton->gameObject(),
                                                  row->addIncorrectAnswerButton->gameObject()};
        // Quizmore's questions carry sounds: the recorder shows in every row.
        ASSERT_TRUE(row->recordAudio);
        EXPECT_TRUE(Active(row->recordAudio->gameObject()));
        parts.push_back(row->recordAudio->gameObject());
        // Adding the answers to the same list compares them with the row's own controls as well as
        // with one another.
        for (const auto& a : row->answerItems) parts.push_back(a->gameObject());
        ExpectLaidOut(parts);
        // Lying apart does not prove that the parts are in place: one could hang out of its row
        // and overlap nothing, so containment is checked separately.
        for (auto* part : parts) EXPECT_TRUE(Within(ScreenPlayer::ScreenRect(part), ScreenPlayer::ScreenRect(row->gameObject())));
    }
    ExpectLaidOut(rows);
    // Both rows must fit in the list's rectangle as they stand, without scrolling.
    for (auto* row : rows) EXPECT_TRUE(Within(ScreenPlayer::ScreenRect(row), list));
    const bool es = std::string(GetParam()) == "es";
    EXPECT_EQ(window->SaveAndFinishButton->gameObject()->GetComponentInChildren<engine::ui::Text>()->text(),
              es ? "Guardar y terminar" : "Save and finish");
    EXPECT_EQ(window->AddItemButton->gameObject()->GetComponentInChildren<engine::ui::Text>()->text(),
              es ? "Nueva pregunta" : "New question");
    for (auto* text : window->gameObject()->GetComponentsInChildren<engine::ui::Text>()) {
        if (!text->text().empty() && text->enabled()) ExpectLegible(text);
    }
}

// Burstly's answers take a picture and a sound: each answer row shows its text, its
// picture button, its recorder and its delete button side by side.
TEST_P(CreateQuestionWindowScreen, AnswerRowsWithPictureAndSoundAreLaidOutAndLegible) {
    ASSERT_NO_FATAL_FAILURE(BootAndSignIn());
    LocalizationManger::instance()->ChangeLanguage(GetParam());
    ZeltorKorvo::ZeltorLib::Store().SaveLanguage(GetParam());
    ASSERT_TRUE(screen.Click(At("Canvas/GameSelectionWindow/GameGrid/Burstly")));
    ASSERT_TRUE(screen.Click(At("Canvas/GameSelectionWindow/LaunchGameButton")));
    ASSERT_TRUE(WaitFor([] { return Active(Db().GameListWindow.Get()) && !Active(Db().LoadingWidget.Get()); }));
    ASSERT_TRUE(screen.Click(At("Canvas/GameListWindow/TopBar/CreateGameButton")));
    auto* header = Db().CreateGameWindow->GetComponent<CreateGameWindow>();
    ASSERT_TRUE(WaitFor([header] { return !header->gradeIDs.empty(); }));
    header->title->SetText("Balloons");
    header->description->SetText("Pop the right one");
    ASSERT_TRUE(screen.Click(At("Canvas/CreateGameWindow/AddQuestionsButton")));
    auto* window = Db().CreateQuestionWindow->GetComponent<CreateQuestionWindow>();
    ASSERT_TRUE(Active(window->gameObject()));
    screen.StepFrames(2);
    // The row the window opens with is enough here, so none is added.
    auto* row = window->questionItems[0].Get();
    row->textField->SetText("Which is a fruit?");
    for (const auto& a : row->answerItems) a->SetText(a->isCorrect ? "Pear" : "Stone");
    screen.StepFrames(2);
    ASSERT_TRUE(screen.Capture(std::string("create_questions_answer_media_") + GetParam() + ".png"));
    // Keeps the loop below from passing on an empty or single answer list.
    ASSERT_GE(row->answerItems.size(), 2u);
    for (const auto& a : row->answerItems) {
        // Names the answer in a failure message by its typed text, "Pear" or "Stone".
        SCOPED_TRACE(a->GetText());
        ASSERT_TRUE(Active(a->imageImporterButton->gameObject()));
        ASSERT_TRUE(Active(a->audioRecorder->gameObject()));
        // The recorder is measured by its Record button, the part that is pressed, and not by the
        // object that holds it.
        std::vector<engine::GameObject*> parts = {a->answerText->gameObject(), a->imageImporterButton->gameObject(),
                                                  a->audioRecorder->Record->gameObject(), a->deleteButton->gameObject()};
        ExpectLaidOut(parts);
        for (auto* part : parts) {
            const engine::Rect r = ScreenPlayer::ScreenRect(part);
            EXPECT_TRUE(Within(r, ScreenPlayer::ScreenRect(a->gameObject()))) << part->name;
            // The shorter side counts: a control of 120 by 40 gives 40 and fails, one of 44 by 44
            // just passes.
            EXPECT_GE(std::min(r.width, r.height), 44.0f) << part->name;
        }
    }
    // Looks only at this row's texts; the first test covers those of the whole window.
    for (auto* text : row->gameObject()->GetComponentsInChildren<engine::ui::Text>()) {
        if (!text->text().empty() && text->enabled()) ExpectLegible(text);
    }
}

// Peekaroo pages through its words: one row at a time above a bar with the previous and
// next buttons and the counter, all inside the list and clear of the bottom bar.
TEST_P(CreateQuestionWindowScreen, PagedWordsShowOneRowAboveThePagingBar) {
    ASSERT_NO_FATAL_FAILURE(BootAndSignIn());
    LocalizationManger::instance()->ChangeLanguage(GetParam());
    ZeltorKorvo::ZeltorLib::Store().SaveLanguage(GetParam());
    ASSERT_TRUE(screen.Click(At("Canvas/GameSelectionWindow/GameGrid/Peekaroo")));
    ASSERT_TRUE(screen.Click(At("Canvas/GameSelectionWindow/LaunchGameButton")));
    ASSERT_TRUE(WaitFor([] { return Active(Db().GameListWindow.Get()) && !Active(Db().LoadingWidget.Get()); }));
    ASSERT_TRUE(screen.Click(At("Canvas/GameListWindow/TopBar/CreateGameButton")));
    auto* header = Db().CreateGameWindow->GetComponent<CreateGameWindow>();
    ASSERT_TRUE(WaitFor([header] { return !header->gradeIDs.empty(); }));
    header->title->SetText("Animals");
    header->description->SetText("Find the animal");
    ASSERT_TRUE(screen.Click(At("Canvas/CreateGameWindow/AddQuestionsButton")));
    auto* window = Db().CreateQuestionWindow->GetComponent<CreateQuestionWindow>();
    ASSERT_TRUE(Active(window->gameObject()));
    screen.StepFrames(2);
    // Fills the row that is there from the start; the loop then adds four more, which makes the
    // five words that the counter shows.
    window->questionItems[0]->textField->SetText("cat");
    for (const char* word : {"dog", "owl", "fox", "bee"}) {
        ASSERT_TRUE(screen.Click(At("Canvas/CreateQuestionWindow/BottomBar/AddItemButton")));
        screen.StepFrames(2);
        // The new row is the last in the list, and the two frames before this let the click take
        // effect.
        window->questionItems.back()->textField->SetText(word);
    }
    // From the fifth word, next wraps to the first and next again shows the second.
    ASSERT_TRUE(screen.Click(At("Canvas/CreateQuestionWindow/NavigationBar/NextButton")));
    ASSERT_TRUE(screen.Click(At("Canvas/CreateQuestionWindow/NavigationBar/NextButton")));
    screen.StepFrames(2);
    ASSERT_TRUE(screen.Capture(std::string("create_questions_paged_") + GetParam() + ".png"));
    // Adding a word leaves the newest one showing, at index 4. The two clicks go to (4 + 1) % 5 =
    // 0 and then to 1, and the counter counts from one, hence "2/5".
    EXPECT_EQ(window->questionCounter->text(), "2/5");
    {
        SCOPED_TRACE("contrast, reach and stray text");
        screen.ExpectTidy(window->gameObject());
    }
    int shown = 0;
    // The rows of hidden pages stay in questionItems and are only inactive, so the active ones are
    // counted, not the size of the list.
    for (const auto& row : window->questionItems) shown += Active(row->gameObject()) ? 1 : 0;
    EXPECT_EQ(shown, 1);
    auto* row = window->questionItems[1]->gameObject();
    // The count alone does not tell which row is showing. It must be index 1, the word that the
    // counter names.
    ASSERT_TRUE(Active(row));
    EXPECT_EQ(window->questionItems[1]->textField->text(), "dog");
    auto* nav = At("Canvas/CreateQuestionWindow/NavigationBar");
    // Fatal, because the bar is dereferenced further down for its rectangle and its texts.
    ASSERT_NE(nav, nullptr);
    std::vector<engine::GameObject*> bars;
    for (const char* name : {"TopBar", "Questions", "NavigationBar", "BottomBar"}) {
        // Questions has to stay second, as bars[1] is the rectangle that the visible row must fit
        // into.
        bars.push_back(At(std::string("Canvas/CreateQuestionWindow/") + name));
    }
    ExpectLaidOut(bars);
    EXPECT_TRUE(Within(ScreenPlayer::ScreenRect(row), ScreenPlayer::ScreenRect(bars[1])));
    // The counter is held to the same rules as the two buttons, including the smallest side of 44.
    std::vector<engine::GameObject*> controls = {window->previousButton->gameObject(), window->questionCounter->gameObject(),
                                                 window->nextButton->gameObject()};
    ExpectLaidOut(controls);
    for (auto* control : controls) {
        const engine::Rect r = ScreenPlayer::ScreenRect(control);
        EXPECT_TRUE(Within(r, ScreenPlayer::ScreenRect(nav))) << control->name;
        EXPECT_GE(std::min(r.width, r.height), 44.0f) << control->name;
    }
    const bool es = std::string(GetParam()) == "es";
    EXPECT_EQ(window->previousButton->gameObject()->GetComponentInChildren<engine::ui::Text>()->text(),
              es ? "Anterior" : "Previous");
    EXPECT_EQ(window->nextButton->gameObject()->GetComponentInChildren<engine::ui::Text>()->text(),
              es ? "Siguiente" : "Next");
    EXPECT_EQ(window->AddItemButton->gameObject()->GetComponentInChildren<engine::ui::Text>()->text(),
              es ? "Nueva palabra" : "New word");
    // Covers the texts of the paging bar only, which is the part that the other tests here do not
    // check.
    for (auto* text : nav->GetComponentsInChildren<engine::ui::Text>()) {
        if (!text->text().empty() && text->enabled()) ExpectLegible(text);
    }
}

// Two languages over the three tests above give six runs, each with its own picture name.
INSTANTIATE_TEST_SUITE_P(Languages, CreateQuestionWindowScreen, ::testing::Values("en", "es"));

}  // namespace
