// The question rows of the question window: answer sections within the game's limits,
// the character filter, filling from a saved question and the request record.
#include "src/authoring/question_item.h"

#include <gtest/gtest.h>

#include <string>

#include "src/authoring/answer_item.h"
#include "src/authoring/create_question_game_configuration.h"
#include "src/authoring/create_question_window_builder.h"
#include "src/core/localized_text.h"
#include "tests/src/core/menu_road.h"

namespace {

using ZeltorKorvo::Panels::AnswerItem;
using ZeltorKorvo::Panels::AnswerItemConfiguration;
using ZeltorKorvo::Panels::CreateQuestionGameConfiguration;
using ZeltorKorvo::Panels::CreateQuestionWindowBuilder;
using ZeltorKorvo::Panels::QuestionItem;
using ZeltorKorvo::Panels::QuestionItemConfiguration;

// Builds single question rows directly on the canvas, without signing in or opening the question
// window, so each test chooses the row's limits itself.
class QuestionItemTest : public ::testing::Test, public zeltor_test::MenuRoad {
protected:
    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        Boot("");
    }

    // A row on the canvas, configured, after its first frame.
    QuestionItem* MakeRow(const QuestionItemConfiguration& q, const AnswerItemConfiguration& a = {}) {
        // The row goes directly under the canvas, which is why a test can reach its field by a
        // path such as Canvas/Question/QuestionText.
        QuestionItem* row = CreateQuestionWindowBuilder::MakeQuestionRow(engine::GameObject::Find("Canvas")->transform());
        // The limits have to be set before the first frame, since the row makes its starting
        // answers from them when it starts.
        row->ConfigureItem(q, a);
        h->StepFrames(1);
        return row;
    }

    // Looks at whether the button is shown, not whether it can be pressed: a section that is full
    // hides its add button.
    static bool AddShown(const engine::Ref<engine::ui::Button>& b) { return b->gameObject()->activeSelf(); }
};

TEST_F(QuestionItemTest, AFixedWrongSectionStopsAtItsMaximumAndNeverEmpties) {
    // Kartlane: one right answer, up to three wrong ones.
    const auto& kartlane = CreateQuestionGameConfiguration::Standard().kartlaneConfiguration;
    QuestionItem* row = MakeRow(kartlane.questionItemConfiguration, kartlane.answerItemConfiguration);
    // A row starts with one answer of each kind, not with the maximum. The right section is
    // thereby full at 1 of 1, while the wrong one has room at 1 of 3.
    EXPECT_EQ(row->CountOf(true), 1);
    EXPECT_EQ(row->CountOf(false), 1);
    EXPECT_FALSE(AddShown(row->addCorrectAnswerButton));
    EXPECT_TRUE(AddShown(row->addIncorrectAnswerButton));
    row->OnAddIncorrectAnswerItem();
    EXPECT_TRUE(AddShown(row->addIncorrectAnswerButton));
    row->OnAddIncorrectAnswerItem();
    EXPECT_EQ(row->CountOf(false), 3);
    EXPECT_FALSE(AddShown(row->addIncorrectAnswerButton));
    // Deleting one brings the button back.
    AnswerItem* wrong = nullptr;
    // The loop only picks an answer, the last wrong one. Deleting happens after it because that
    // changes the list being walked.
    for (const auto& a : row->answerItems) {
        if (!a->isCorrect) wrong = a.Get();
    }
    ASSERT_NE(wrong, nullptr);
    wrong->OnDelete();
    h->StepFrames(1);
    EXPECT_EQ(row->CountOf(false), 2);
    EXPECT_TRUE(AddShown(row->addIncorrectAnswerButton));
    // Deleting the only right answer leaves a fresh empty one.
    AnswerItem* right = nullptr;
    for (const auto& a : row->answerItems) {
        if (a->isCorrect) right = a.Get();
    }
    // The text marks the old answer, so the empty text found below shows that its content did not
    // survive the deletion.
    right->SetText("old");
    right->OnDelete();
    h->StepFrames(1);
    EXPECT_EQ(row->CountOf(true), 1);
    // The list is searched again instead of using the earlier pointer, since the deleted answer
    // may no longer exist.
    for (const auto& a : row->answerItems) {
        if (a->isCorrect) {
            EXPECT_EQ(a->GetText(), "");
        }
    }
}

TEST_F(QuestionItemTest, SectionsFollowTheLimits) {
    // A limit of 0 means no such answers and -1 means no upper limit. In the first case three
    // wrong answers are allowed, yet the row starts with none because it takes no right ones; the
    // wrong title still shows, as it depends on the wrong limit alone.
    const struct {
        const char* name;
        int maxCorrect;
        int maxWrong;
        int right;
        int wrong;
        bool wrongTitle;
    } cases[] = {
        {"no answers at all", 0, 3, 0, 0, true},
        {"no wrong section", 1, 0, 1, 0, false},
        {"open right section", -1, -1, 1, 1, true},
    };
    for (const auto& c : cases) {
        // Names the case in a failure message, because all cases share the same assertions.
        SCOPED_TRACE(c.name);
        QuestionItemConfiguration q;
        q.maxCorrectAnswers = c.maxCorrect;
        q.maxIncorrectAnswers = c.maxWrong;
        QuestionItem* row = MakeRow(q);
        EXPECT_EQ(row->CountOf(true), c.right);
        EXPECT_EQ(row->CountOf(false), c.wrong);
        EXPECT_EQ(row->incorrectAnswerTitle->activeSelf(), c.wrongTitle);
        if (c.maxCorrect < 0) {
            // One starting answer and four added ones make five, and the button must still be
            // offered without a limit.
            for (int i = 0; i < 4; ++i) row->OnAddCorrectAnswerItem();
            EXPECT_EQ(row->CountOf(true), 5);
            EXPECT_TRUE(AddShown(row->addCorrectAnswerButton));
        }
    }
}

TEST_F(QuestionItemTest, ACustomPatternRefusesTheCharactersItDoesNotMatch) {
    QuestionItemConfiguration q;
    q.contentType = engine::ui::InputField::ContentType::Custom;
    // The pattern is tested against one character at a time, so it describes a single allowed
    // character and not the whole text.
    ASSERT_TRUE(q.SetAllowedCharsRegex("[A-Z ]"));
    QuestionItem* row = MakeRow(q);
    ASSERT_TRUE(ui->Type("Canvas/Question/QuestionText", "CAT is 4 big"));
    // The capitals and all three spaces pass, while "is", "4" and "big" are dropped. That leaves
    // CAT followed by three spaces.
    EXPECT_EQ(row->textField->text(), "CAT   ");
}

TEST_F(QuestionItemTest, FillingCutsToTheLimitsAndTheRecordKeepsTheOrderOfTheAnswers) {
    QuestionItemConfiguration q;
    q.characterLimit = 20;
    q.maxIncorrectAnswers = -1;
    AnswerItemConfiguration a;
    a.characterLimit = 8;
    // MakeRow() is not used here because it runs a frame. The row must be filled before it starts,
    // or it would already have its own empty answers.
    QuestionItem* row = CreateQuestionWindowBuilder::MakeQuestionRow(engine::GameObject::Find("Canvas")->transform());
    row->ConfigureItem(q, a);
    ZeltorKorvo::Models::Question saved;
    saved.id = 77;
    saved.title = "abcdefghijklmnopqrstuvwxyz0123";  // 30 characters
    ZeltorKorvo::Models::Answer right;
    right.text = "twelve chars";
    right.is_correct = true;
    ZeltorKorvo::Models::Answer wrong1;
    wrong1.text = "no";
    ZeltorKorvo::Models::Answer wrong2;
    wrong2.text = "maybe";
    // The right answer stands between the two wrong ones, so the record has to sort them by kind
    // and still keep "no" ahead of "maybe".
    saved.answer = {wrong1, right, wrong2};
    int finished = 0;
    row->FillQuestionItem(saved, [&finished] { ++finished; });
    h->StepFrames(2);
    // Exactly one call: the callback must neither be left out nor repeated in the second frame.
    EXPECT_EQ(finished, 1);
    // The first 20 of the 30 characters, a to t. The answer limit of 8 likewise turns "twelve
    // chars" into "twelve c", with the space counted.
    EXPECT_EQ(row->textField->text(), "abcdefghijklmnopqrst");
    EXPECT_EQ(row->questionID, 77);
    // A filled row gets no extra empty answers when it starts.
    ASSERT_EQ(row->answerItems.size(), 3u);
    const ZeltorKorvo::Web::QuestionData data = row->GetQuestionData();
    // The id goes from the saved question through the row into the record, which keeps the record
    // tied to that question.
    EXPECT_EQ(data.questionID, 77);
    EXPECT_EQ(data.title, "abcdefghijklmnopqrst");
    EXPECT_EQ(data.description, data.title);
    ASSERT_EQ(data.correctAnswers.size(), 1u);
    // An answer is recorded as a list of key and value pairs, with its text as the first pair.
    EXPECT_EQ(data.correctAnswers[0][0], (std::pair<std::string, std::string>{"text", "twelve c"}));
    ASSERT_EQ(data.incorrectAnswers.size(), 2u);
    EXPECT_EQ(data.incorrectAnswers[0][0].second, "no");
    EXPECT_EQ(data.incorrectAnswers[1][0].second, "maybe");
    EXPECT_EQ(data.base64Icon, "");
}

TEST_F(QuestionItemTest, AnAnswerTakesTheTintAndHintOfItsKind) {
    QuestionItem* row = MakeRow(QuestionItemConfiguration{});
    ASSERT_FALSE(row->answerItems.empty());
    AnswerItem* answer = row->answerItems[0].Get();
    answer->SetAsCorrect();
    EXPECT_EQ(engine::Color32(answer->background->color()), AnswerItem::kCorrectTint);
    EXPECT_EQ(answer->placeholder->key, "enter_correct_answer");
    EXPECT_TRUE(answer->GetAnswer().is_correct);
    // The same answer is switched over, so this also shows that nothing of the correct look or
    // state remains.
    answer->SetAsIncorrect();
    EXPECT_EQ(engine::Color32(answer->background->color()), AnswerItem::kIncorrectTint);
    EXPECT_EQ(answer->placeholder->key, "enter_incorrect_answer");
    EXPECT_FALSE(answer->isCorrect);
    const auto record = answer->GetAnswer();
    EXPECT_EQ(record.icon, "");
    EXPECT_EQ(record.sound, "");
}

}  // namespace
