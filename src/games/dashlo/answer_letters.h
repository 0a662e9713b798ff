#pragma once

#include <optional>
#include <string>
#include <vector>

#include "src/data/resource.h"

namespace ZeltorKorvo::Dashlo {

// The letters of one question's answers: the first correct answer with a text and up to
// three distinct wrong ones, each with its own letter from a shuffled list. The letters
// are kept by answer position, so two answers with the same text never overwrite each
// other; a wrong answer that repeats the correct answer's text is left out wherever it
// stands in the list.
class AnswerLetters {
public:
    struct Entry {
        int index = 0;  // position in the question's answer list
        std::string text;
        std::string letter;
        bool correct = false;
    };

    static constexpr int kMaxWrong = 3;

    // Draws the letter order with Utils.
    static AnswerLetters Pick(const std::vector<Models::Answer>& answers);

    const std::vector<Entry>& entries() const { return entries_; }
    bool HasCorrect() const { return correct_.has_value(); }
    bool HasWrong() const { return !wrong_.empty(); }
    // The correct answer's text and letter ("" when there is none).
    std::string CorrectText() const;
    std::string CorrectLetter() const;
    // The taken wrong answers, in list order.
    std::vector<Entry> Wrong() const;
    // The letter of a wrong answer drawn uniformly ("" when there is none).
    std::string RandomWrongLetter() const;
    // The first text with this letter, if any.
    std::optional<std::string> TextOf(const std::string& letter) const;
    // The text shown in row `letter` ("" for a letter not in play).
    std::string RowText(const std::string& letter) const { return TextOf(letter).value_or(""); }

private:
    std::vector<Entry> entries_;
    std::optional<std::size_t> correct_;
    std::vector<std::size_t> wrong_;
};

}  // namespace ZeltorKorvo::Dashlo
