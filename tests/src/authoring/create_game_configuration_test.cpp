// The window editor's per-game limits and the validation of its question rows.
#include "src/authoring/create_question_game_configuration.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/authoring/question_item_validation.h"

namespace {

using ZeltorKorvo::Panels::CreateGameConfiguration;
using ZeltorKorvo::Panels::CreateQuestionGameConfiguration;
using ZeltorKorvo::Panels::QuestionItemConfiguration;
using ZeltorKorvo::Panels::QuestionItemValidation;
using ZeltorKorvo::Panels::QuestionRowContent;
using ZeltorKorvo::Panels::WindowConfiguration;
using ContentType = engine::ui::InputField::ContentType;

// Compares addresses because contents would not tell the records apart: quizmore, dashlo and basic
// have the same limits in the table further down, so a wrong pick among them would go unnoticed.
TEST(CreateQuestionGameConfigurationTest, EachServerGameIdPicksItsRecordAndTheRestTheBasicOne) {
    // The table points into this local object, so it has to stay alive for the whole loop.
    const CreateQuestionGameConfiguration c = CreateQuestionGameConfiguration::Standard();
    // The ids expected to give the basic record cover zero, the gaps at 5 and between 6 and 12,
    // and the first id past the last known game.
    const struct {
        std::uint32_t appID;
        const CreateGameConfiguration* expected;
    } cases[] = {
        {1, &c.gulpfinConfiguration},   {2, &c.noosleConfiguration},     {3, &c.quizmoreConfiguration},
        {4, &c.scribletConfiguration},  {6, &c.burstlyConfiguration},    {12, &c.peekarooConfiguration},
        {13, &c.wobblerConfiguration},  {14, &c.dashloConfiguration},    {15, &c.letterhiveConfiguration},
        {16, &c.kartlaneConfiguration}, {0, &c.basicConfiguration},      {5, &c.basicConfiguration},
        {7, &c.basicConfiguration},     {11, &c.basicConfiguration},     {17, &c.basicConfiguration},
    };
    for (const auto& one : cases) EXPECT_EQ(&c.ForGame(one.appID), one.expected) << "game " << one.appID;
}

TEST(CreateQuestionGameConfigurationTest, TheLimitsMatchTheScreenEditorsTable) {
    const CreateQuestionGameConfiguration c = CreateQuestionGameConfiguration::Standard();
    // In the maxima -1 means no limit, 0 means the section is absent and a positive number is the
    // cap: kartlane takes one correct and three wrong answers, peekaroo none of either.
    const struct {
        const char* game;
        const CreateGameConfiguration* record;
        // One flag stands for both picture and sound, so a game allowing just one of them would
        // need this column split in two.
        bool questionMedia;
        int maxCorrect;
        int maxWrong;
        bool answerPictures;
        int answerLimit;
        const char* placeholder;
    } cases[] = {
        {"kartlane", &c.kartlaneConfiguration, true, 1, 3, false, 0, "enter_question"},
        {"gulpfin", &c.gulpfinConfiguration, true, -1, -1, false, 0, "enter_question"},
        {"peekaroo", &c.peekarooConfiguration, false, 0, 0, false, 0, "enter_word"},
        {"noosle", &c.noosleConfiguration, true, 1, 0, false, 0, "enter_question"},
        {"burstly", &c.burstlyConfiguration, true, 1, -1, true, 0, "enter_question"},
        {"wobbler", &c.wobblerConfiguration, false, -1, -1, false, 0, "enter_question"},
        {"quizmore", &c.quizmoreConfiguration, true, 1, -1, false, 0, "enter_question"},
        {"letterhive", &c.letterhiveConfiguration, true, 0, 0, false, 0, "enter_word"},
        {"scriblet", &c.scribletConfiguration, true, 1, 0, false, 1, "enter_word"},
        {"dashlo", &c.dashloConfiguration, true, 1, -1, false, 0, "enter_question"},
        {"basic", &c.basicConfiguration, true, 1, -1, false, 0, "enter_question"},
    };
    // Every expectation prints the game's name, since the line number alone would not tell which
    // row of the table failed.
    for (const auto& one : cases) {
        const auto& q = one.record->questionItemConfiguration;
        EXPECT_EQ(q.hasImage, one.questionMedia) << one.game;
        EXPECT_EQ(q.hasAudio, one.questionMedia) << one.game;
        EXPECT_EQ(q.maxCorrectAnswers, one.maxCorrect) << one.game;
        EXPECT_EQ(q.maxIncorrectAnswers, one.maxWrong) << one.game;
        EXPECT_EQ(one.record->answerItemConfiguration.hasImage, one.answerPictures) << one.game;
        EXPECT_EQ(one.record->answerItemConfiguration.characterLimit, one.answerLimit) << one.game;
        EXPECT_EQ(q.questionPlaceholderLocalizationKey, one.placeholder) << one.game;
        // No game caps its number of questions in the screen editor either.
        EXPECT_TRUE(one.record->windowConfiguration.HasInfiniteQuestions()) << one.game;
    }
    // Goes with scriblet's answer limit of 1 in the table: the answer is a single character, and
    // the placeholder asks for a letter.
    EXPECT_EQ(c.scribletConfiguration.answerItemConfiguration.correctAnswerPlaceholderLocalizationKey, "enter_letter");
    EXPECT_EQ(c.basicConfiguration.windowConfiguration.addItemLocalizationKey, "add_question");
    EXPECT_EQ(c.peekarooConfiguration.windowConfiguration.addItemLocalizationKey, "create_new_word");
}

TEST(CreateQuestionGameConfigurationTest, SectionsShowForNonZeroMaximaAndNegativeMeansNoLimit) {
    // The -7 row shows that the sign decides and not the exact value -1. Zero is neither shown nor
    // infinite, while a negative maximum is both.
    const struct {
        int max;
        bool shown;
        bool infinite;
    } cases[] = {{0, false, false}, {1, true, false}, {3, true, false}, {-1, true, true}, {-7, true, true}};
    for (const auto& one : cases) {
        // A fresh record for each case, with both maxima set alike, so that the correct and the
        // wrong side are held to the same rule.
        QuestionItemConfiguration q;
        q.maxCorrectAnswers = one.max;
        q.maxIncorrectAnswers = one.max;
        EXPECT_EQ(q.HasCorrectAnswers(), one.shown) << one.max;
        EXPECT_EQ(q.HasIncorrectAnswers(), one.shown) << one.max;
        EXPECT_EQ(q.HasInfiniteCorrectAnswers(), one.infinite) << one.max;
        EXPECT_EQ(q.HasInfiniteIncorrectAnswers(), one.infinite) << one.max;
    }
}

TEST(WindowConfigurationTest, TheAddButtonStopsAtOrAboveTheMaximum) {
    WindowConfiguration w;
    w.maxQuestions = 3;
    // The argument is the number of rows already there, so with a maximum of 3 a count of 2 leaves
    // room for one more and a count of 3 leaves none.
    EXPECT_TRUE(w.CanAddQuestion(2));
    EXPECT_FALSE(w.CanAddQuestion(3));
    // An edited resource may already hold more rows than the game allows.
    EXPECT_FALSE(w.CanAddQuestion(5));
    // A negative maximum lifts the cap, as it does for answers, so even 500 rows leave room for
    // another.
    w.maxQuestions = -1;
    EXPECT_TRUE(w.CanAddQuestion(500));
    // Scrolling is the default, read from a newly made configuration; the lines below check that
    // choosing buttons turns it off, as the two modes exclude each other.
    EXPECT_TRUE(WindowConfiguration{}.IsScrollNavigation());
    w.navigationType = WindowConfiguration::QuestionNavigationType::ButtonNavigation;
    EXPECT_TRUE(w.IsButtonNavigation());
    EXPECT_FALSE(w.IsScrollNavigation());
}

TEST(QuestionItemConfigurationTest, TheCustomCharacterPatternIsCompiledOnceAndAnInvalidOneRefused) {
    QuestionItemConfiguration q;
    q.contentType = ContentType::Custom;
    std::string error;
    ASSERT_TRUE(q.SetAllowedCharsRegex("[A-ZÑ]", &error)) << error;
    // Admits judges one whole character at a time. Ñ takes two bytes in UTF-8, so the pattern has
    // to be matched by code point and not by byte.
    EXPECT_TRUE(q.Admits(U'Q'));
    EXPECT_TRUE(q.Admits(U'Ñ'));
    // Matching is case-sensitive: the range A-Z does not let a small q through.
    EXPECT_FALSE(q.Admits(U'q'));
    EXPECT_FALSE(q.Admits(U'4'));
    // A broken pattern is refused where it is set, and the working one stays.
    EXPECT_FALSE(q.SetAllowedCharsRegex("[A-Z", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(q.allowedCharsRegex, "[A-ZÑ]");
    EXPECT_TRUE(q.Admits(U'Q'));
    EXPECT_FALSE(q.Admits(U'q'));
    // Other content types take every character.
    q.contentType = ContentType::Standard;
    // The pattern is still stored, but it counts only for Custom content, so the q refused a
    // moment ago is now taken.
    EXPECT_TRUE(q.Admits(U'q'));
    // Custom without any pattern admits nothing.
    QuestionItemConfiguration none;
    none.contentType = ContentType::Custom;
    // A missing pattern closes the field rather than opening it, so a Custom configuration has to
    // be given one before anything can be typed.
    EXPECT_FALSE(none.Admits(U'a'));
}

// Builds one row's content; sound and picture default to present, so a case names them only when
// their absence matters.
QuestionRowContent Row(std::string text, std::vector<std::string> answers, bool audio = true, bool image = true) {
    return QuestionRowContent{std::move(text), std::move(answers), audio, image};
}

// The rules run in the order text, empty answer, duplicate, sound, picture. Rows with two faults
// prove it: the one without text also has empty answers, and the one without sound also lacks a
// picture, yet each reports the earlier fault.
TEST(QuestionItemValidationTest, TheFirstFailingRuleOfARowDecidesTheKey) {
    const struct {
        const char* name;
        QuestionRowContent row;
        bool needAudio;
        bool needImage;
        // An empty key marks a row that must pass. "Cat" and "cat" are such a pair, as duplicates
        // are compared with case, and so is a row with no answers at all.
        const char* key;
    } cases[] = {
        {"valid", Row("2+2", {"4", "5"}), true, true, ""},
        {"no text", Row("", {"", ""}), true, true, "is_empty_question"},
        {"blanks only", Row("  \t ", {"4"}), false, false, "is_empty_question"},
        {"empty answer", Row("2+2", {"4", ""}), false, false, "is_empty_answer"},
        {"blank answer", Row("2+2", {"4", "   "}), false, false, "is_empty_answer"},
        {"duplicate before audio", Row("2+2", {"4", "4"}, false), true, false, "answer_duplicate"},
        {"case differs", Row("a", {"Cat", "cat"}), false, false, ""},
        {"no sound", Row("a", {"b"}, false, false), true, true, "is_empty_audio"},
        {"no sound allowed", Row("a", {"b"}, false, false), false, false, ""},
        {"no picture", Row("a", {"b"}, true, false), true, true, "is_empty_image"},
        {"no answers at all", Row("word", {}), false, false, ""},
    };
    for (const auto& one : cases) {
        // A new validator for each case, so no error or flag carries over from the one before.
        QuestionItemValidation v;
        v.validateHasAudioClip = one.needAudio;
        v.validateHasImage = one.needImage;
        const bool ok = v.ValidateQuestionItem(one.row);
        EXPECT_EQ(ok, std::string(one.key).empty()) << one.name;
        // The message is compared only after a refusal, since a row that passes has no error to
        // name.
        if (!ok) {
            EXPECT_EQ(v.validationError.ErrorMessage(), one.key) << one.name;
        }
    }
}

TEST(QuestionItemValidationTest, TheFirstFailingRowIsReportedAndTheLaterOnesAreNotRead) {
    QuestionItemValidation v;
    // The third row lacks its text and the fourth has empty answers. The report must name the
    // third, which also shows that checking stopped there.
    const std::vector<QuestionRowContent> rows = {Row("a", {"b"}), Row("c", {"d"}), Row("", {"e"}),
                                                  Row("f", {"", ""})};
    EXPECT_FALSE(v.ValidateQuestionItems(rows));
    // The index counts from one, for showing to the user: the failing row is rows[2] and is
    // reported as 3.
    EXPECT_EQ(v.errorItemIndex, 3);
    EXPECT_EQ(v.validationError.ErrorMessage(), "is_empty_question");
    // Without a localization table the keys stand for their texts.
    EXPECT_EQ(v.GetValidationError(), "question_number3 is_empty_question");
    // Uses the same validator again after its failure: an earlier error must not make a good list
    // fail.
    EXPECT_TRUE(v.ValidateQuestionItems({Row("a", {"b"})}));
}

}  // namespace
