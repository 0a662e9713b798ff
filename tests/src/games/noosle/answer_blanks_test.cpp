/*
 * Follows an answer from the question's text to the solved word, using only AnswerBlanks' static
 * functions and no scene. AnswerOf picks and upper-cases the text, and PlayableQuestions drops the
 * questions that have none. Blanks turns the answer into one entry per character, Reveal writes a
 * key into those entries, Joined makes them one string, and IsSolved compares them with the
 * answer. The caller owns the entries and passes them along with the same answer each time.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "src/games/noosle/answer_blanks.h"
#include "tests/src/games/noosle/noosle_run.h"

namespace {

using ZeltorKorvo::Noosle::AnswerBlanks;
using noosle_test::WordQuestion;

TEST(AnswerBlanks, TheAnswerIsTheFirstAnswersTextUpperCasedByCharacter) {
    struct Case {
        std::vector<std::string> answers;
        std::optional<std::string> expected;
    };
    // Accented letters take more than one byte in UTF-8, so these cases fail if the text is
    // upper-cased byte by byte.
    const std::vector<Case> cases = {
        {{"ice cream"}, "ICE CREAM"},
        {{"árbol"}, "ÁRBOL"},
        {{"niño"}, "NIÑO"},
        {{"pingüino"}, "PINGÜINO"},
        {{"it's"}, "IT'S"},
        {{"8"}, "8"},
        {{"straße"}, "STRAßE"},  // no single upper-case letter: it stays
        {{"dog", "cat"}, "DOG"},  // the first, right or not
        {{}, std::nullopt},       // no answer: nothing to guess
        {{""}, std::nullopt},
        {{"   "}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answers.empty() ? "(none)" : "\"" + c.answers.front() + "\"");
        EXPECT_EQ(AnswerBlanks::AnswerOf(WordQuestion("Q", c.answers)), c.expected);
    }
}

TEST(AnswerBlanks, AnswerlessQuestionsAreLeftOutInOrder) {
    const auto playable = AnswerBlanks::PlayableQuestions(
        {WordQuestion("a", {"cat"}), WordQuestion("b", {}), WordQuestion("c", {" "}), WordQuestion("d", {"dog"})});
    // Stops the test on a wrong count, since the lines below index both entries.
    ASSERT_EQ(playable.size(), 2u);
    EXPECT_EQ(playable[0].title, "a");
    EXPECT_EQ(playable[1].title, "d");
}

TEST(AnswerBlanks, EachCharacterIsOneBlankAndSpacesStay) {
    struct Case {
        std::string answer;
        std::string joined;
        std::size_t entries;
    };
    // "ICE CREAM" gives three blanks, its space and five blanks, so 9 entries. "ÁRBOL" is six
    // bytes in UTF-8 but five characters, so 5.
    for (const Case& c : std::vector<Case>{{"ICE CREAM", "___ _____", 9},
                                           {"ÁRBOL", "_____", 5},
                                           {"NIÑO", "____", 4},
                                           {"IT'S", "____", 4},
                                           {"A  B", "_  _", 4},
                                           {"", "", 0}}) {
        SCOPED_TRACE(c.answer);
        const auto blanks = AnswerBlanks::Blanks(c.answer);
        EXPECT_EQ(blanks.size(), c.entries);
        EXPECT_EQ(AnswerBlanks::Joined(blanks), c.joined);
    }
}

TEST(AnswerBlanks, AKeyRevealsEveryPlaceItOccupies) {
    struct Case {
        std::string answer;
        std::string key;
        bool contained;
        std::string shown;
    };
    const std::vector<Case> cases = {
        {"ICE CREAM", "C", true, "_C_ C____"},
        {"ICE CREAM", "E", true, "__E __E__"},
        {"BANANA", "A", true, "_A_A_A"},
        {"BANANA", "Z", false, "______"},
        {"ÁRBOL", "A", false, "_____"},  // an accented letter is a key of its own
        {"ÁRBOL", "Á", true, "Á____"},
        {"NIÑO", "Ñ", true, "__Ñ_"},
        {"NIÑO", "N", true, "N___"},
        {"PINGÜINO", "Ü", true, "____Ü___"},
        {"8", "8", true, "8"},
        {"CAT", "", false, "___"},  // an empty key is in no answer
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer + " / " + c.key);
        // Each case starts from fresh blanks, because Reveal changes the entries in place and
        // would carry letters over. For "BANANA" and "A" it fills the second, fourth and sixth
        // entries in one call and returns true; for "Z" it returns false and the blanks stay.
        auto entries = AnswerBlanks::Blanks(c.answer);
        EXPECT_EQ(AnswerBlanks::Reveal(c.answer, c.key, entries), c.contained);
        EXPECT_EQ(AnswerBlanks::Joined(entries), c.shown);
    }
}

TEST(AnswerBlanks, SolvedOnlyWhenEveryPlaceShowsAndThereWasSomethingToGuess) {
    auto entries = AnswerBlanks::Blanks("NIÑO");
    for (const char* key : {"N", "I"}) ASSERT_TRUE(AnswerBlanks::Reveal("NIÑO", key, entries));
    EXPECT_FALSE(AnswerBlanks::IsSolved("NIÑO", entries));
    ASSERT_TRUE(AnswerBlanks::Reveal("NIÑO", "Ñ", entries));
    EXPECT_FALSE(AnswerBlanks::IsSolved("NIÑO", entries));
    ASSERT_TRUE(AnswerBlanks::Reveal("NIÑO", "O", entries));
    EXPECT_TRUE(AnswerBlanks::IsSolved("NIÑO", entries));
    // An empty answer has no hidden place left, yet it must not count as solved.
    EXPECT_FALSE(AnswerBlanks::IsSolved("", {}));
}

}  // namespace
