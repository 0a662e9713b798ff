// The question window by clicks against the stand-in service: a teacher writes the
// questions of a new game and saves it online or offline, edits a saved one, and a
// question request that fails keeps the rows, says so and is sent again on the next try.
#include "src/authoring/create_question_window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/net/reachability.h"
#include "service/database.h"
#include "service/fault_controls.h"
#include "src/authoring/create_game_window.h"
#include "src/authoring/graphics_bank_window.h"
#include "src/authoring/question_image_importer_popup.h"
#include "src/storage/co_creation_service.h"
#include "src/storage/local_storage.h"
#include "src/storage/offline_resource_creation.h"
#include "src/ui/notification_popup.h"
#include "src/ui/zeltor_lib_ui.h"
#include "src/web/web_api.h"
#include "tests/src/authoring/offline_switch.h"
#include "tests/src/core/menu_road.h"

namespace {

using ZeltorKorvo::ZeltorLib;
using ZeltorKorvo::ZeltorLibUI;
using ZeltorKorvo::Panels::AnswerItem;
using ZeltorKorvo::Panels::CreateGameWindow;
using ZeltorKorvo::Panels::CreateQuestionWindow;
using ZeltorKorvo::Panels::QuestionItem;

// Both prefixes end in a slash, so the name of a child is appended directly.
constexpr const char* kHeader = "Canvas/CreateGameWindow/";
constexpr const char* kQuestions = "Canvas/CreateQuestionWindow/";

// The tests share one route: StartGame hands over a header, Fill writes the rows, a click saves
// them, and StoredInt reads the result from the service's store. The helpers are protected because
// the word game fixture below derives from this class and uses them too.
class CreateQuestionWindowRoad : public ::testing::Test, public zeltor_test::MenuRoad {
protected:
    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        Boot("");
    }
    // The reachability mode is set statically and would carry over into the next test after one
    // that went offline.
    void TearDown() override { engine::net::Reachability::SetMode(engine::net::ReachabilityMode::Reachable); }

    static CreateGameWindow* Header() { return Db().CreateGameWindow->GetComponent<CreateGameWindow>(); }
    static CreateQuestionWindow* Questions() { return Db().CreateQuestionWindow->GetComponent<CreateQuestionWindow>(); }

    // Signs in as the teacher, opens the create window from the game list and hands a
    // header over to the question window.
    void StartGame(const std::string& title) {
        ASSERT_NO_FATAL_FAILURE(SignIn("teacher"));
        ASSERT_NO_FATAL_FAILURE(OpenGameList());
        ASSERT_TRUE(ui->Click("Canvas/GameListWindow/TopBar/CreateGameButton"));
        // The header can't be completed without a grade and subject pair, so the form is filled
        // once the list has arrived.
        ASSERT_TRUE(WaitFor([] { return !Header()->gradeIDs.empty(); }));
        ASSERT_TRUE(ui->Type(std::string(kHeader) + "GameTitle", title));
        // The description is derived from the title, "About Planets" for "Planets", so the header
        // passes its own checks and callers choose just the title.
        ASSERT_TRUE(ui->Type(std::string(kHeader) + "Description", "About " + title));
        ASSERT_TRUE(ui->Click(std::string(kHeader) + "AddQuestionsButton"));
        ASSERT_TRUE(Current(Db().CreateQuestionWindow));
        // A row gets its answers when it starts, which is after the window has become current.
        // Without these frames Fill could find a row with no answers to write to.
        h->StepFrames(2);
    }

    // Returns the object that carries the picture rather than the picture, because the tests ask
    // whether it is shown at all.
    static engine::GameObject* PopupPicture() {
        return Db().QuestionImageImporterPopup->GetComponent<ZeltorKorvo::Panels::QuestionImageImporterPopup>()
            ->panel->targetImage->gameObject();
    }

    // Gives null for an index past the end, so that callers can assert instead of reading outside
    // the list. After a deletion the same index stands for another row, so a pointer taken earlier
    // must not be expected to match it.
    static QuestionItem* Row(std::size_t i) {
        auto& rows = Questions()->questionItems;
        return i < rows.size() ? rows[i].Get() : nullptr;
    }

    // Writes a question and its answers, right ones first, into row i.
    static void Fill(std::size_t i, const std::string& text, const std::string& right, const std::string& wrong) {
        // The null check stops this helper when the row is missing, but the calling test goes on
        // unless it wraps the call in ASSERT_NO_FATAL_FAILURE.
        QuestionItem* row = Row(i);
        ASSERT_NE(row, nullptr);
        row->textField->SetText(text);
        // All wrong answers receive the same text. That suits a row with one right and one wrong
        // answer; a row with two wrong ones would end up with a repeated answer and has to be
        // filled by hand, as the first test does.
        for (const auto& a : row->answerItems) a->SetText(a->isCorrect ? right : wrong);
    }

    // An empty result means that the popup is closed, so comparing with "" checks that no error
    // was raised.
    static std::string ErrorShown() {
        if (!Active(Db().ErrorPopup)) return "";
        return Db().ErrorPopup->GetComponent<ZeltorKorvo::Panels::NotificationPopup>()->notificationMessage->text();
    }

    // The argument is bound to the question mark in the query and is text, so an id passed this
    // way is cast back to an integer in the SQL. A query without a value gives -1.
    int StoredInt(const std::string& sql, const std::string& arg) {
        int value = -1;
        zeltor_test::WithServiceStore(server, [&](zeltor::service::Database& store, zeltor::service::MediaStore&) {
            value = static_cast<int>(store.QueryInt(sql, arg).value_or(-1));
        });
        return value;
    }
    // Counts over all resources with this title. A game that was created twice by mistake would
    // therefore show up as a doubled count, provided the title is not used elsewhere in the store.
    int QuestionsOf(const std::string& title) {
        return StoredInt("SELECT COUNT(*) FROM questions q JOIN resources r ON r.id = q.resource_id WHERE r.title = ?",
                         title);
    }
    // Answers know their question and questions know their resource, so two joins lead from an
    // answer to the title.
    int AnswersOf(const std::string& title) {
        return StoredInt(
            "SELECT COUNT(*) FROM answers a JOIN questions q ON q.id = a.question_id JOIN resources r ON r.id = "
            "q.resource_id WHERE r.title = ?",
            title);
    }
};

TEST_F(CreateQuestionWindowRoad, ATeacherWritesTwoQuestionsAndSavesTheGame) {
    ASSERT_NO_FATAL_FAILURE(StartGame("Planets"));
    // Quizmore: one right answer, any number of wrong ones.
    ASSERT_EQ(Questions()->questionItems.size(), 1u);
    QuestionItem* first = Row(0);
    EXPECT_EQ(first->CountOf(true), 1);
    EXPECT_EQ(first->CountOf(false), 1);
    // The row already holds its one right answer, so the button for another is hidden, while more
    // wrong ones may still be added.
    EXPECT_FALSE(first->addCorrectAnswerButton->gameObject()->activeSelf());
    EXPECT_TRUE(first->addIncorrectAnswerButton->gameObject()->activeSelf());
    // The rows take their tints.
    for (const auto& a : first->answerItems) {
        // The background holds its colour in another form, so it is converted to Color32 before it
        // is compared with the tint constants.
        EXPECT_EQ(engine::Color32(a->background->color()), a->isCorrect ? AnswerItem::kCorrectTint : AnswerItem::kIncorrectTint);
    }
    ASSERT_TRUE(ui->Type(std::string(kQuestions) + "Questions/Content/Question/QuestionText", "Which is red?"));
    ASSERT_TRUE(ui->Click(std::string(kQuestions) + "Questions/Content/Question/AddIncorrectButton"));
    // The row started with one wrong answer and the click added a second.
    EXPECT_EQ(first->CountOf(false), 2);
    // The right answer becomes "Mars" and each blank wrong one "Venus". As both wrong answers are
    // blank here, they are the same for a moment, and the next line gives the last one its own
    // text.
    for (const auto& a : first->answerItems) a->SetText(a->isCorrect ? "Mars" : (a->GetText().empty() ? "Venus" : a->GetText()));
    first->answerItems.back()->SetText("Neptune");

    ASSERT_TRUE(ui->Click(std::string(kQuestions) + "BottomBar/AddItemButton"));
    ASSERT_EQ(Questions()->questionItems.size(), 2u);
    h->StepFrames(2);
    ASSERT_NO_FATAL_FAILURE(Fill(1, "Which has rings?", "Saturn", "Mercury"));

    ASSERT_TRUE(ui->Click(std::string(kQuestions) + "BottomBar/SaveAndFinishButton"));
    // Both conditions are needed: the save is finished once the game list is current and the
    // loading display has gone as well.
    ASSERT_TRUE(WaitFor([] { return Current(Db().GameListWindow) && !Active(Db().LoadingWidget); }));
    EXPECT_EQ(ErrorShown(), "");
    EXPECT_EQ(QuestionsOf("Planets"), 2);
    // Three answers come from the first question (Mars, Venus, Neptune) and two from the second
    // (Saturn, Mercury).
    EXPECT_EQ(AnswersOf("Planets"), 5);
    // The order is stored from 0, so the second question has 1.
    EXPECT_EQ(StoredInt("SELECT ord FROM questions WHERE title = ?", "Which has rings?"), 1);
    // The form is empty for the next game, and nothing is left to save.
    EXPECT_EQ(Header()->title->text(), "");
    // The handed header must be gone after a successful save, or the next game could start with
    // this one's values.
    EXPECT_FALSE(ZeltorLib::CoCreation().gameData.has_value());
    EXPECT_TRUE(Questions()->questionItems.empty());
}

TEST_F(CreateQuestionWindowRoad, RowsThatBreakARuleAreNamedAndNothingIsSent) {
    ASSERT_NO_FATAL_FAILURE(StartGame("Rules"));
    // Three spaces count as no text, so a check for an empty string alone would not be enough. The
    // answers are valid, which leaves the question text as the one thing to complain about.
    ASSERT_NO_FATAL_FAILURE(Fill(0, "   ", "a", "b"));
    ASSERT_TRUE(ui->Click(std::string(kQuestions) + "BottomBar/SaveAndFinishButton"));
    EXPECT_EQ(ErrorShown(), "Question 1 has no text.");
    ASSERT_TRUE(ui->Click("Canvas/ErrorPopup/Card/OkButton"));
    // The text is valid now, and the right and the wrong answer are the same. This shows that the
    // comparison runs across the two kinds of answer.
    ASSERT_NO_FATAL_FAILURE(Fill(0, "Q", "same", "same"));
    ASSERT_TRUE(ui->Click(std::string(kQuestions) + "BottomBar/SaveAndFinishButton"));
    EXPECT_EQ(ErrorShown(), "Question 1 has the same answer twice.");
    ASSERT_TRUE(ui->Click("Canvas/ErrorPopup/Card/OkButton"));
    // Nothing should be sent, so there is no event to wait for. The frames give a request that was
    // sent by mistake time to reach the service before the count is taken.
    h->StepFrames(5);
    EXPECT_EQ(StoredInt("SELECT COUNT(*) FROM resources WHERE title = ?", "Rules"), 0);
    EXPECT_TRUE(Current(Db().CreateQuestionWindow));
}

TEST_F(CreateQuestionWindowRoad, AFailedQuestionRequestKeepsTheRowsAndOnlyItIsSentAgain) {
    ASSERT_NO_FATAL_FAILURE(StartGame("Rivers"));
    ASSERT_NO_FATAL_FAILURE(Fill(0, "Longest river?", "Nile", "Thames"));
    ASSERT_TRUE(ui->Click(std::string(kQuestions) + "BottomBar/AddItemButton"));
    h->StepFrames(2);
    ASSERT_NO_FATAL_FAILURE(Fill(1, "River of Paris?", "Seine", "Po"));
    zeltor::service::FaultRule rule;
    // The star covers whatever follows in the path, so the rule meets a request for either
    // question. With times set to 1, one request fails and the other goes through.
    rule.path = "api/create_question/*";
    rule.status = 500;
    rule.body = "{}";
    rule.times = 1;
    server.faults().Add(rule);
    // Both messages are announced before the click that causes them.
    h->ExpectLog(engine::LogLevel::Error, "500 Internal Server Error");
    h->ExpectLog(engine::LogLevel::Warning, "Some question changes were not saved");
    ASSERT_TRUE(ui->Click(std::string(kQuestions) + "BottomBar/SaveAndFinishButton"));
    ASSERT_TRUE(WaitFor([] { return Active(Db().ErrorPopup) && !Active(Db().LoadingWidget); }));
    EXPECT_EQ(ErrorShown(), "Some questions were not saved. Please try again.");
    EXPECT_TRUE(Current(Db().CreateQuestionWindow));
    EXPECT_EQ(Questions()->questionItems.size(), 2u);
    // One of the two questions reached the service. The window still keeps both rows, since the
    // failed one has to be sent again.
    EXPECT_EQ(QuestionsOf("Rivers"), 1);
    ASSERT_TRUE(ui->Click("Canvas/ErrorPopup/Card/OkButton"));

    // The fault rule was used up by the first attempt, so this save meets no failure.
    ASSERT_TRUE(ui->Click(std::string(kQuestions) + "BottomBar/SaveAndFinishButton"));
    ASSERT_TRUE(WaitFor([] { return Current(Db().GameListWindow) && !Active(Db().LoadingWidget); }));
    // The header was stored at the first attempt. A second resource with this title would mean
    // that the retry had created the game again.
    EXPECT_EQ(StoredInt("SELECT COUNT(*) FROM resources WHERE title = ?", "Rivers"), 1);
    // The first attempt stored one question and the retry adds the missing one, which makes 2.
    // Sending both rows again would give 3.
    EXPECT_EQ(QuestionsOf("Rivers"), 2) << "each question once";
}

TEST_F(CreateQuestionWindowRoad, AFailedHeaderKeepsTheRowsAndSaysWhy) {
    ASSERT_NO_FATAL_FAILURE(StartGame("Clouds"));
    ASSERT_NO_FATAL_FAILURE(Fill(0, "White and fluffy?", "Cumulus", "Cirrus"));
    zeltor::service::FaultRule rule;
    // Here the header request itself fails, so there is no resource yet to attach questions to.
    // The row has to stay for the next attempt.
    rule.path = "api/create_resource/";
    rule.status = 500;
    rule.body = "{}";
    rule.times = 1;
    server.faults().Add(rule);
    h->ExpectLog(engine::LogLevel::Error, "500 Internal Server Error");
    ASSERT_TRUE(ui->Click(std::string(kQuestions) + "BottomBar/SaveAndFinishButton"));
    ASSERT_TRUE(WaitFor([] { return Active(Db().ErrorPopup) && !Active(Db().LoadingWidget); }));
    EXPECT_EQ(ErrorShown(), "The game could not be saved. Please try again.");
    EXPECT_EQ(Questions()->questionItems.size(), 1u);
    ASSERT_TRUE(ui->Click("Canvas/ErrorPopup/Card/OkButton"));
    ASSERT_TRUE(ui->Click(std::string(kQuestions) + "BottomBar/SaveAndFinishButton"));
    ASSERT_TRUE(WaitFor([] { return Current(Db().GameListWindow) && !Active(Db().LoadingWidget); }));
    // After the retry the question exists once, so the failed attempt left no copy behind.
    EXPECT_EQ(QuestionsOf("Clouds"), 1);
}

TEST_F(CreateQuestionWindowRoad, ASaveThatNeverEndsIsGivenUp) {
    ASSERT_NO_FATAL_FAILURE(StartGame("Stuck"));
    ASSERT_NO_FATAL_FAILURE(Fill(0, "Q", "a", "b"));
    // Shortens the limit so that the six seconds stepped below go past it.
    Questions()->saveTimeoutSeconds = 5.0f;
    zeltor::service::FaultRule rule;
    rule.path = "api/create_resource/";
    // A held request gets no reply until Release is called, which imitates a service that accepts
    // the call and then stays silent.
    rule.hold = true;
    server.faults().Add(rule);
    h->ExpectLog(engine::LogLevel::Warning, "Saving the questions timed out");
    ASSERT_TRUE(ui->Click(std::string(kQuestions) + "BottomBar/SaveAndFinishButton"));
    // Checked right after the click, so that the end of saving seen below is known to come from
    // the timeout and not from a save that never began.
    ASSERT_TRUE(Questions()->IsSaving());
    // Six seconds are more than the limit of five, so the save must be given up within this step
    // or shortly after.
    h->StepSeconds(6.0f);
    ASSERT_TRUE(WaitFor([] { return !Questions()->IsSaving(); }));
    EXPECT_FALSE(Active(Db().LoadingWidget));
    EXPECT_TRUE(Active(Db().ErrorPopup));
    EXPECT_TRUE(Current(Db().CreateQuestionWindow));
    EXPECT_EQ(Questions()->questionItems.size(), 1u);
    // Lets the held reply go out after the window has given up. The frames that follow give it
    // time to arrive, so that a late success would have its chance to close the window.
    server.faults().Release("api/create_resource/");
    h->StepFrames(20);
    // A reply that comes after the give-up does not close the window.
    EXPECT_TRUE(Current(Db().CreateQuestionWindow));
}

TEST_F(CreateQuestionWindowRoad, OfflineTheGameIsStoredWithTheHeaderGivenOnline) {
    ASSERT_NO_FATAL_FAILURE(StartGame("Trains"));
    ASSERT_NO_FATAL_FAILURE(Fill(0, "Fastest train?", "Maglev", "Steam"));
    // The header went over while online; the app goes offline before the save. The store
    // still holds no picture, as after an earlier resource.
    ZeltorLib::localStorage().offlineResourceCreation->resourceImage.reset();
    // The header was handed over while the service could be reached, so the offline store has to
    // receive it at save time instead of when the header was confirmed.
    ASSERT_TRUE(zeltor_test::GoOfflineOnceAnswered(*this));
    ASSERT_TRUE(ui->Click(std::string(kQuestions) + "BottomBar/SaveAndFinishButton"));
    ASSERT_TRUE(WaitFor([] { return Current(Db().GameListWindow); }));
    EXPECT_EQ(ErrorShown(), "");
    bool found = false;
    for (const auto& entry : std::filesystem::directory_iterator(Storage::LocalStorage::JsonPath())) {
        // The file name without its extension is the local id. The title comparison below picks
        // out this test's resource among whatever else the folder holds.
        const int id = std::atoi(entry.path().stem().string().c_str());
        auto stored = ZeltorLib::localStorage().GetLocalResource(id);
        if (stored && stored->title == "Trains") {
            found = true;
            // The cover went over at save time too: the default picture, stored as a file.
            EXPECT_FALSE(stored->resource_image.empty());
            ASSERT_EQ(stored->questions.size(), 1u);
            EXPECT_EQ(stored->questions[0].title, "Fastest train?");
            // The two answers are "Maglev" and "Steam", as written by Fill.
            EXPECT_EQ(stored->questions[0].answer.size(), 2u);
        }
    }
    // The checks inside the loop run just for a matching file. Without this line an empty folder
    // would pass the test.
    EXPECT_TRUE(found);
}

TEST_F(CreateQuestionWindowRoad, AnEditedGameOpensWithItsQuestionsAndADeletionReachesTheService) {
    ASSERT_NO_FATAL_FAILURE(StartGame("Seasons"));
    ASSERT_NO_FATAL_FAILURE(Fill(0, "Coldest?", "Winter", "Summer"));
    ASSERT_TRUE(ui->Click(std::string(kQuestions) + "BottomBar/AddItemButton"));
    h->StepFrames(2);
    ASSERT_NO_FATAL_FAILURE(Fill(1, "Leaves fall?", "Autumn", "Spring"));
    ASSERT_TRUE(ui->Click(std::string(kQuestions) + "BottomBar/SaveAndFinishButton"));
    ASSERT_TRUE(WaitFor([] { return Current(Db().GameListWindow) && !Active(Db().LoadingWidget); }));
    const int id = StoredInt("SELECT id FROM resources WHERE title = ?", "Seasons");
    // Rejects the -1 that StoredInt gives when the game was not stored.
    ASSERT_GT(id, 0);

    // Edit it as a card's edit button does.
    ZeltorKorvo::Models::Resource handed;
    // With nothing but the id filled in, the title that appears below must have been loaded by the
    // window.
    handed.id = id;
    // The form is emptied before the window is shown and the resource is handed over last, so that
    // the reset can't wipe out values that were just loaded.
    Header()->ResetUI();
    ZeltorLibUI::WindowManager->ChangeTo(Db().CreateGameWindow.Get());
    Header()->SetResource(handed);
    // The title is part of the condition because the loading display may also be off before the
    // loading has begun. Waiting for "Seasons" makes sure that the resource has arrived.
    ASSERT_TRUE(WaitFor([] { return !Active(Db().LoadingWidget) && Header()->title->text() == "Seasons"; }));
    ASSERT_TRUE(ui->Click(std::string(kHeader) + "AddQuestionsButton"));
    ASSERT_TRUE(Current(Db().CreateQuestionWindow));
    ASSERT_TRUE(WaitFor([] { return !Active(Db().LoadingWidget); }));
    ASSERT_EQ(Questions()->questionItems.size(), 2u);
    EXPECT_EQ(Row(0)->textField->text(), "Coldest?");
    // A row loaded from the service carries the id of its question, which is what a later save
    // needs to change or delete it instead of creating it.
    EXPECT_GE(Row(0)->questionID, 0);
    EXPECT_EQ(Row(0)->CountOf(true), 1);
    EXPECT_EQ(Row(0)->CountOf(false), 1);

    // A game capped below what the resource holds offers no more rows.
    Questions()->currentGameConfiguration.windowConfiguration.maxQuestions = 1;
    // Calls the row's own handler, without a click. It removes "Coldest?" and leaves "Leaves
    // fall?", which then moves up to index 0.
    Row(0)->OnDelete();
    // The cap of 1 applies just during the deletion and is replaced before the rows are counted
    // and saved.
    Questions()->currentGameConfiguration.windowConfiguration.maxQuestions = -1;
    h->StepFrames(2);
    ASSERT_EQ(Questions()->questionItems.size(), 1u);
    ASSERT_TRUE(ui->Click(std::string(kQuestions) + "BottomBar/SaveAndFinishButton"));
    ASSERT_TRUE(WaitFor([] { return Current(Db().GameListWindow) && !Active(Db().LoadingWidget); }));
    // Two questions were stored and one was deleted. A deletion that stayed in the window would
    // still give 2 here.
    EXPECT_EQ(QuestionsOf("Seasons"), 1);
    // The edited game is saved under its own id, so no second resource with this title appears.
    EXPECT_EQ(StoredInt("SELECT COUNT(*) FROM resources WHERE title = ?", "Seasons"), 1);
}

// The rows of Peekaroo, a word game, are paged one at a time: the counter reads the shown
// row and the number of rows, and both buttons wrap around.
class WordGameRoad : public CreateQuestionWindowRoad {
protected:
    // Does the work of StartGame for another game: Peekaroo is picked and launched in the
    // selection window first, so that the create window opens with that game's configuration.
    void StartWords(const std::string& title) {
        ASSERT_NO_FATAL_FAILURE(SignIn("teacher"));
        ASSERT_TRUE(ui->Click("Canvas/GameSelectionWindow/GameGrid/Peekaroo"));
        ASSERT_TRUE(ui->Click("Canvas/GameSelectionWindow/LaunchGameButton"));
        // The launch has to be complete before the create button is clicked, so this waits for the
        // game list and for the end of loading.
        ASSERT_TRUE(WaitFor([] { return Current(Db().GameListWindow) && !Active(Db().LoadingWidget); }));
        ASSERT_TRUE(ui->Click("Canvas/GameListWindow/TopBar/CreateGameButton"));
        ASSERT_TRUE(WaitFor([] { return !Header()->gradeIDs.empty(); }));
        ASSERT_TRUE(ui->Type(std::string(kHeader) + "GameTitle", title));
        ASSERT_TRUE(ui->Type(std::string(kHeader) + "Description", "About " + title));
        ASSERT_TRUE(ui->Click(std::string(kHeader) + "AddQuestionsButton"));
        ASSERT_TRUE(Current(Db().CreateQuestionWindow));
        h->StepFrames(2);
    }
    static std::string Counter() { return Questions()->questionCounter->text(); }
    // The indices of the rows a user can see.
    static std::vector<std::size_t> Shown() {
        // Asks for activeInHierarchy, since a row can be switched on itself and still be hidden by
        // a parent. In a paged game the result should hold exactly one index.
        std::vector<std::size_t> shown;
        for (std::size_t i = 0; i < Questions()->questionItems.size(); ++i) {
            if (Row(i)->gameObject()->activeInHierarchy()) shown.push_back(i);
        }
        return shown;
    }
    // Takes the button's name alone, as in "NextButton". The frame after the click lets the
    // counter and the visible row settle before a test reads them.
    void Page(const char* button) {
        ASSERT_TRUE(ui->Click(std::string(kQuestions) + "NavigationBar/" + button));
        h->StepFrames(1);
    }
};

TEST_F(WordGameRoad, TheWordsArePagedOneAtATimeAndBothButtonsWrap) {
    ASSERT_NO_FATAL_FAILURE(StartWords("Animals"));
    ASSERT_TRUE(Active(Questions()->navigationBar));
    ASSERT_EQ(Questions()->questionItems.size(), 1u);
    EXPECT_EQ(Counter(), "1/1");
    EXPECT_EQ(Shown(), std::vector<std::size_t>{0});
    Row(0)->textField->SetText("cat");
    for (const char* word : {"dog", "owl"}) {
        ASSERT_TRUE(ui->Click(std::string(kQuestions) + "BottomBar/AddItemButton"));
        h->StepFrames(2);
        // A new row is the one shown.
        const std::size_t last = Questions()->questionItems.size() - 1;
        // Comparing the whole list checks two things at once: the new row is visible and the
        // earlier ones are hidden.
        EXPECT_EQ(Shown(), std::vector<std::size_t>{last});
        Row(last)->textField->SetText(word);
    }
    EXPECT_EQ(Counter(), "3/3");
    // One click on the paging bar and what must be seen after it. The counter starts at 1 and the
    // row index at 0, so "3/3" goes with index 2.
    struct Step {
        const char* button;
        const char* counter;
        std::size_t shown;
    };
    // The walk starts at 3/3, where the last added word left it. The first NextButton therefore
    // wraps to 1/3, two more return to 3/3, and the last PreviousButton wraps from 1/3 back to
    // 3/3. Each entry depends on the one before it, so the order can't be changed.
    const Step road[] = {{"NextButton", "1/3", 0},     {"NextButton", "2/3", 1},     {"NextButton", "3/3", 2},
                         {"PreviousButton", "2/3", 1}, {"PreviousButton", "1/3", 0}, {"PreviousButton", "3/3", 2}};
    for (const Step& step : road) {
        // Adds the step to any failure message, since all six steps fail on the same lines.
        SCOPED_TRACE(std::string(step.button) + " to " + step.counter);
        ASSERT_NO_FATAL_FAILURE(Page(step.button));
        EXPECT_EQ(Counter(), step.counter);
        EXPECT_EQ(Shown(), std::vector<std::size_t>{step.shown});
        // The window's own idea of the current row must match what is visible, as a mismatch would
        // not show in the counter.
        EXPECT_EQ(Questions()->currentQuestionItem.Get(), Row(step.shown));
    }

    // Deleting the last row, shown, steps back to the one before it.
    ui->ClickAt(ui->CenterOf(Row(2)->deleteButton->gameObject()));
    // The deleted row was the last, at index 2. With two rows left the window has to move to index
    // 1, which reads "2/2" and holds "dog".
    h->StepFrames(2);
    ASSERT_EQ(Questions()->questionItems.size(), 2u);
    EXPECT_EQ(Counter(), "2/2");
    EXPECT_EQ(Shown(), std::vector<std::size_t>{1});
    EXPECT_EQ(Row(1)->textField->text(), "dog");

    // The words are saved in the row order, from 0.
    ASSERT_TRUE(ui->Click(std::string(kQuestions) + "BottomBar/SaveAndFinishButton"));
    ASSERT_TRUE(WaitFor([] { return Current(Db().GameListWindow) && !Active(Db().LoadingWidget); }));
    EXPECT_EQ(ErrorShown(), "");
    EXPECT_EQ(QuestionsOf("Animals"), 2);
    // The title of the game is part of the condition because the same word may occur in another
    // resource of the store.
    EXPECT_EQ(StoredInt("SELECT q.ord FROM questions q JOIN resources r ON r.id = q.resource_id WHERE q.title = 'cat' "
                        "AND r.title = ?",
                        "Animals"),
              0);
    EXPECT_EQ(StoredInt("SELECT q.ord FROM questions q JOIN resources r ON r.id = q.resource_id WHERE q.title = 'dog' "
                        "AND r.title = ?",
                        "Animals"),
              1);
    // The counter is emptied along with the rows after a save, so it shows nothing from the
    // finished game.
    EXPECT_EQ(Counter(), "");
}

TEST_F(WordGameRoad, AnEditedWordGameOpensAtItsFirstWordWithEveryWordLoaded) {
    ASSERT_NO_FATAL_FAILURE(StartWords("Fruit"));
    Row(0)->textField->SetText("pear");
    for (const char* word : {"plum", "fig"}) {
        ASSERT_TRUE(ui->Click(std::string(kQuestions) + "BottomBar/AddItemButton"));
        h->StepFrames(2);
        // A new row is added at the end, so the last index is the one just created.
        Row(Questions()->questionItems.size() - 1)->textField->SetText(word);
    }
    ASSERT_TRUE(ui->Click(std::string(kQuestions) + "BottomBar/SaveAndFinishButton"));
    ASSERT_TRUE(WaitFor([] { return Current(Db().GameListWindow) && !Active(Db().LoadingWidget); }));
    const int id = StoredInt("SELECT id FROM resources WHERE title = ?", "Fruit");
    ASSERT_GT(id, 0);

    ZeltorKorvo::Models::Resource handed;
    handed.id = id;
    Header()->ResetUI();
    ZeltorKorvo::ZeltorLibUI::WindowManager->ChangeTo(Db().CreateGameWindow.Get());
    Header()->SetResource(handed);
    // Waiting for the title as well keeps the test from going on before the resource has been
    // loaded.
    ASSERT_TRUE(WaitFor([] { return !Active(Db().LoadingWidget) && Header()->title->text() == "Fruit"; }));
    ASSERT_TRUE(ui->Click(std::string(kHeader) + "AddQuestionsButton"));
    ASSERT_TRUE(WaitFor([] { return !Active(Db().LoadingWidget); }));
    ASSERT_EQ(Questions()->questionItems.size(), 3u);
    // Before the save the last word was the one shown. An edited game has to open at its first
    // word, whichever row was current earlier.
    EXPECT_EQ(Counter(), "1/3");
    EXPECT_EQ(Shown(), std::vector<std::size_t>{0});
    EXPECT_EQ(Row(0)->textField->text(), "pear");
    EXPECT_EQ(Row(2)->textField->text(), "fig");
    // From the first word the button wraps to the last, index 2. That puts the saved word "fig" on
    // screen, ready to be deleted.
    ASSERT_NO_FATAL_FAILURE(Page("PreviousButton"));
    EXPECT_EQ(Counter(), "3/3");
    EXPECT_EQ(Shown(), std::vector<std::size_t>{2});

    // Deleting a saved word while it shows deletes it on the service at the next save.
    ui->ClickAt(ui->CenterOf(Row(2)->deleteButton->gameObject()));
    h->StepFrames(2);
    EXPECT_EQ(Counter(), "2/2");
    // The deletion is noted here and carried out at the next save. A saved question has to be
    // remembered this way, because its row is already gone from the window.
    ASSERT_EQ(Questions()->questionsToDelete.size(), 1u);
    ASSERT_TRUE(ui->Click(std::string(kQuestions) + "BottomBar/SaveAndFinishButton"));
    ASSERT_TRUE(WaitFor([] { return Current(Db().GameListWindow) && !Active(Db().LoadingWidget); }));
    // Three words were stored and one was deleted.
    EXPECT_EQ(QuestionsOf("Fruit"), 2);
}

// A paged game's saved words whose pictures download: every row stays at work until all
// have come, then the first one is shown alone.
TEST_F(WordGameRoad, AnEditedPagedGameWaitsForEveryPictureThenShowsItsFirstWord) {
    ASSERT_NO_FATAL_FAILURE(SignIn("teacher"));
    ASSERT_TRUE(ui->Click("Canvas/GameSelectionWindow/GameGrid/Letterhive"));
    ASSERT_TRUE(ui->Click("Canvas/GameSelectionWindow/LaunchGameButton"));
    ASSERT_TRUE(WaitFor([] { return Current(Db().GameListWindow) && !Active(Db().LoadingWidget); }));
    // Looks for a stored game with at least two questions that have pictures, so there is more
    // than one download to wait for. The title condition is there to use the argument that
    // StoredInt binds.
    const int id = StoredInt(
        "SELECT r.id FROM resources r WHERE r.game = 15 AND (SELECT COUNT(*) FROM questions q WHERE q.resource_id = "
        "r.id AND q.image != '') >= 2 AND r.title != ? ORDER BY r.id LIMIT 1",
        "");
    ASSERT_GT(id, 0);
    // The id travels as text, hence the cast to an integer in the query.
    const int questions = StoredInt("SELECT COUNT(*) FROM questions WHERE resource_id = CAST(? AS INTEGER)", std::to_string(id));
    const int pictures =
        StoredInt("SELECT COUNT(*) FROM questions WHERE resource_id = CAST(? AS INTEGER) AND image != ''", std::to_string(id));
    // With three or more rows, the step from the first to the second is plain paging and can't be
    // mistaken for the wrap at the end.
    ASSERT_GE(questions, 3);
    ZeltorKorvo::Models::Resource handed;
    handed.id = id;
    // The window is opened as for a new game and receives the stored resource afterwards. The wait
    // for the grades keeps the two loads from running into each other.
    ASSERT_TRUE(ui->Click("Canvas/GameListWindow/TopBar/CreateGameButton"));
    ASSERT_TRUE(WaitFor([] { return !Header()->gradeIDs.empty(); }));
    Header()->SetResource(handed);
    ASSERT_TRUE(WaitFor([] { return !Active(Db().LoadingWidget) && !Header()->title->text().empty(); }));
    ASSERT_TRUE(ui->Click(std::string(kHeader) + "AddQuestionsButton"));
    ASSERT_TRUE(Current(Db().CreateQuestionWindow));
    ASSERT_TRUE(WaitFor([] { return !Active(Db().LoadingWidget); }));
    ASSERT_EQ(static_cast<int>(Questions()->questionItems.size()), questions);
    // Counts the rows that report a picture and compares them with the number in the store. A
    // smaller count would mean that loading was declared finished before all pictures had arrived.
    int withPicture = 0;
    for (const auto& row : Questions()->questionItems) withPicture += row->hasImage ? 1 : 0;
    EXPECT_EQ(withPicture, pictures);
    EXPECT_EQ(Counter(), "1/" + std::to_string(questions));
    EXPECT_EQ(Shown(), std::vector<std::size_t>{0});
    ASSERT_NO_FATAL_FAILURE(Page("NextButton"));
    EXPECT_EQ(Counter(), "2/" + std::to_string(questions));
    EXPECT_EQ(Shown(), std::vector<std::size_t>{1});
}

// Games that list every row keep the paging bar out of sight.
TEST_F(CreateQuestionWindowRoad, AScrolledGameShowsNoPagingBar) {
    ASSERT_NO_FATAL_FAILURE(StartGame("Listed"));
    ASSERT_TRUE(Questions()->navigationBar);
    // The bar exists in this window for all games, so it has to be switched off here and not
    // merely be missing.
    EXPECT_FALSE(Questions()->navigationBar->activeSelf());
    ASSERT_TRUE(ui->Click(std::string(kQuestions) + "BottomBar/AddItemButton"));
    h->StepFrames(2);
    // Both rows are visible at the same time, in contrast to the paged games, where adding a row
    // hides the others.
    EXPECT_TRUE(Row(0)->gameObject()->activeInHierarchy());
    EXPECT_TRUE(Row(1)->gameObject()->activeInHierarchy());
}

TEST_F(CreateQuestionWindowRoad, TheAddButtonIsOffAtOrAboveTheGamesMaximum) {
    ASSERT_NO_FATAL_FAILURE(StartGame("Capped"));
    CreateQuestionWindow* w = Questions();
    // The cap is written straight into the window's configuration, so the test does not depend on
    // a game that happens to have this maximum.
    w->currentGameConfiguration.windowConfiguration.maxQuestions = 2;
    // Takes the window from one row to two, which is exactly the maximum, so the button must go
    // off at the limit and not one row later.
    w->OnAddItem();
    EXPECT_EQ(w->questionItems.size(), 2u);
    EXPECT_FALSE(w->AddItemButton->IsInteractable());
    // Called directly even though the button is off. The count stays at 2, so the handler refuses
    // by itself as well.
    w->OnAddItem();
    EXPECT_EQ(w->questionItems.size(), 2u);
    // An edited resource may bring more rows than the maximum: still off.
    w->currentGameConfiguration.windowConfiguration.maxQuestions = 1;
    // The deletion takes the window from two rows to one. With a maximum of 1 that is still at the
    // limit, so removing a row must not switch the button on by itself.
    Row(1)->OnDelete();
    h->StepFrames(1);
    EXPECT_EQ(w->questionItems.size(), 1u);
    EXPECT_FALSE(w->AddItemButton->IsInteractable());
    // The new maximum is followed by a deletion, after which the button's state is worked out
    // again: one row is below 3, so it comes on.
    w->currentGameConfiguration.windowConfiguration.maxQuestions = 3;
    Row(0)->OnDelete();
    h->StepFrames(1);
    // Deleting the only row leaves a fresh empty one.
    ASSERT_EQ(w->questionItems.size(), 1u);
    // The text is empty because this is a new row standing at index 0, not the deleted one.
    EXPECT_EQ(Row(0)->textField->text(), "");
    EXPECT_TRUE(w->AddItemButton->IsInteractable());
}

TEST_F(CreateQuestionWindowRoad, AQuestionEditedWithItsPictureMeetsAGamesPictureRule) {
    ASSERT_NO_FATAL_FAILURE(SignIn("teacher"));
    ASSERT_NO_FATAL_FAILURE(OpenGameList());
    // The picture must belong to the question with order 0, because the checks below look at
    // Row(0), the first row of the window.
    const int id = StoredInt(
        "SELECT r.id FROM resources r JOIN questions q ON q.resource_id = r.id WHERE r.game = 3 AND q.image != '' "
        "AND q.ord = 0 AND r.title != ? ORDER BY r.id LIMIT 1",
        "");
    ASSERT_GT(id, 0);
    ZeltorKorvo::Models::Resource handed;
    handed.id = id;
    Header()->ResetUI();
    ZeltorLibUI::WindowManager->ChangeTo(Db().CreateGameWindow.Get());
    Header()->SetResource(handed);
    // The title shows that the resource has arrived, and the next line waits separately for the
    // grades. The header needs both before it can be handed on.
    ASSERT_TRUE(WaitFor([] { return !Active(Db().LoadingWidget) && !Header()->title->text().empty(); }));
    ASSERT_TRUE(WaitFor([] { return !Header()->gradeIDs.empty(); }));
    ASSERT_TRUE(ui->Click(std::string(kHeader) + "AddQuestionsButton"));
    ASSERT_TRUE(Current(Db().CreateQuestionWindow));
    // The null check comes before the sprite, since the row may not exist yet while the questions
    // are loading. The sprite is waited for because hasImage alone would not show that the picture
    // itself has come.
    ASSERT_TRUE(WaitFor([] { return !Active(Db().LoadingWidget) && Row(0) != nullptr && Row(0)->itemSprite; }));
    EXPECT_TRUE(Row(0)->hasImage);
    // A game that requires pictures accepts the row as it came.
    auto& validation = Questions()->currentGameConfiguration.validation;
    // The name above is a reference, so this changes the rule in the window's own configuration
    // and not in a copy.
    validation.validateHasImage = true;
    // Just the first row is put into the list, so other questions without a picture can't make the
    // rule fail.
    std::vector<ZeltorKorvo::Panels::QuestionRowContent> first = {Row(0)->Content()};
    EXPECT_TRUE(validation.ValidateQuestionItems(first)) << validation.validationError.ErrorMessage();
}

TEST_F(CreateQuestionWindowRoad, AQuestionTakesItsPictureFromTheBankThroughThePicturePopup) {
    ASSERT_NO_FATAL_FAILURE(StartGame("Fruit"));
    // This pointer is used until the end of the test. The row must therefore survive the trip to
    // the bank, and a window that rebuilt its rows on return would break this.
    QuestionItem* row = Row(0);
    ASSERT_TRUE(row->imageImporterButton->gameObject()->activeSelf());
    ASSERT_TRUE(ui->Click(std::string(kQuestions) + "Questions/Content/Question/PictureButton"));
    ASSERT_TRUE(Active(Db().QuestionImageImporterPopup));
    // A row without a picture shows none in the popup.
    EXPECT_FALSE(PopupPicture()->activeSelf());
    // The popup closes itself here and has to come back after the bank, still attached to the same
    // row.
    ASSERT_TRUE(ui->Click("Canvas/QuestionImageImporterPopup/Card/PictureButtons/GraphicsBankButton"));
    EXPECT_FALSE(Active(Db().QuestionImageImporterPopup)) << "the popup steps aside for the bank";
    ASSERT_TRUE(Current(Db().GraphicsBank));
    auto* bank = Db().GraphicsBank->GetComponent<ZeltorKorvo::Panels::GraphicsBankWindow>();
    // A tile exists before its picture has been loaded. Marking it too early would leave nothing
    // to hand over to the row.
    ASSERT_TRUE(WaitFor([bank] { return !bank->tiles.empty() && bank->tiles[0]->Picture() != nullptr; }));
    bank->Mark(0);
    ASSERT_TRUE(ui->Click("Canvas/GraphicsBankWindow/DoneButton"));
    ASSERT_TRUE(Current(Db().CreateQuestionWindow));
    ASSERT_TRUE(Active(Db().QuestionImageImporterPopup));
    // The picture was set on the row that opened the popup, without a further confirmation in the
    // popup.
    EXPECT_TRUE(row->hasImage);
    ASSERT_TRUE(row->itemSprite);
    EXPECT_TRUE(PopupPicture()->activeSelf());
    ASSERT_TRUE(ui->Click("Canvas/QuestionImageImporterPopup/Card/ExitButton"));
    EXPECT_FALSE(Active(Db().QuestionImageImporterPopup));
    // The rows and their texts are still there after the trip to the bank.
    ASSERT_EQ(Questions()->questionItems.size(), 1u);
    ASSERT_NO_FATAL_FAILURE(Fill(0, "Which is yellow?", "Banana", "Plum"));
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // that the text begins with "base64". Any other text gives npos and fails.
    EXPECT_EQ(row->GetQuestionData().base64Icon.rfind("base64", 0), 0u);
    ASSERT_TRUE(ui->Click(std::string(kQuestions) + "BottomBar/SaveAndFinishButton"));
    ASSERT_TRUE(WaitFor([] { return Current(Db().GameListWindow) && !Active(Db().LoadingWidget); }));
    std::string image;
    zeltor_test::WithServiceStore(server, [&](zeltor::service::Database& store, zeltor::service::MediaStore&) {
        // A question that is missing and a question without a picture both give an empty text, so
        // the check below fails in either case.
        image = store.QueryText("SELECT image FROM questions WHERE title = ?", std::string("Which is yellow?")).value_or("");
    });
    EXPECT_FALSE(image.empty());
}

TEST_F(CreateQuestionWindowRoad, GoingBackAfterAFailedQuestionKeepsTheCreatedResource) {
    ASSERT_NO_FATAL_FAILURE(StartGame("Lakes"));
    ASSERT_NO_FATAL_FAILURE(Fill(0, "Deepest lake?", "Baikal", "Ness"));
    zeltor::service::FaultRule rule;
    // The header request is left alone and the question request fails once. The result is a
    // resource that exists on the service without its question.
    rule.path = "api/create_question/*";
    rule.status = 500;
    rule.body = "{}";
    rule.times = 1;
    server.faults().Add(rule);
    h->ExpectLog(engine::LogLevel::Error, "500 Internal Server Error");
    h->ExpectLog(engine::LogLevel::Warning, "Some question changes were not saved");
    ASSERT_TRUE(ui->Click(std::string(kQuestions) + "BottomBar/SaveAndFinishButton"));
    ASSERT_TRUE(WaitFor([] { return Active(Db().ErrorPopup) && !Active(Db().LoadingWidget); }));
    ASSERT_TRUE(ui->Click("Canvas/ErrorPopup/Card/OkButton"));
    // The resource was created although its question failed, so the window has to remember its id
    // for what follows.
    EXPECT_EQ(StoredInt("SELECT COUNT(*) FROM resources WHERE title = ?", "Lakes"), 1);

    // Back to the header and on again: the rows start afresh for the same resource.
    ASSERT_TRUE(ui->Click(std::string(kQuestions) + "TopBar/BackButton"));
    // Leaving the question window with a filled row asks first. Confirming gives up the rows but
    // keeps the header, as the title below shows.
    ASSERT_TRUE(ui->Click("Canvas/ConfirmationPopup/Card/ConfirmButton"));
    ASSERT_TRUE(Current(Db().CreateGameWindow));
    EXPECT_EQ(Header()->title->text(), "Lakes");
    ASSERT_TRUE(ui->Click(std::string(kHeader) + "AddQuestionsButton"));
    ASSERT_TRUE(Current(Db().CreateQuestionWindow));
    h->StepFrames(2);
    // One empty row is expected, since "Deepest lake?" was dropped on the way back.
    ASSERT_EQ(Questions()->questionItems.size(), 1u);
    ASSERT_NO_FATAL_FAILURE(Fill(0, "Largest lake?", "Caspian", "Como"));
    ASSERT_TRUE(ui->Click(std::string(kQuestions) + "BottomBar/SaveAndFinishButton"));
    ASSERT_TRUE(WaitFor([] { return Current(Db().GameListWindow) && !Active(Db().LoadingWidget); }));
    EXPECT_EQ(StoredInt("SELECT COUNT(*) FROM resources WHERE title = ?", "Lakes"), 1) << "edited, not created again";
    // The first question never reached the service, so the one written after the return is the
    // only one stored.
    EXPECT_EQ(QuestionsOf("Lakes"), 1);
    EXPECT_EQ(StoredInt("SELECT COUNT(*) FROM questions WHERE title = ?", "Largest lake?"), 1);
}

}  // namespace
