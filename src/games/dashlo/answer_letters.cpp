/*
 * Chooses which answers a question shows and gives each a random letter. Pick builds the whole
 * selection in one pass, keeping the answers' order in entries_ and storing positions into it for
 * the correct and wrong ones. The other methods only read that result, so letters stay fixed once
 * picked.
 */
#include "src/games/dashlo/answer_letters.h"

#include <algorithm>

#include "src/games/dashlo/utils.h"

namespace ZeltorKorvo::Dashlo {

AnswerLetters AnswerLetters::Pick(const std::vector<Models::Answer>& answers) {
    std::vector<std::string> letters = {"A", "B", "C", "D"};
    const auto wrongCount = std::count_if(answers.begin(), answers.end(), [](const Models::Answer& a) { return !a.is_correct; });
    // One letter for the correct answer plus one for each wrong one: one wrong answer leaves A and
    // B, and three or more keep all four. Wrong answers are counted before empty and repeated
    // texts are dropped, so some letters may go unused.
    const auto n = static_cast<std::size_t>(1 + wrongCount);
    if (n <= 3) letters.resize(n);
    // Shuffled only after the cut; the other way round, a two-answer question could show C or D.
    Utils::Shuffle(letters);

    // The correct answer is found first, so that a wrong one listed before it with the same
    // text is not shown as a second row of that text.
    std::string correctText;
    for (const auto& a : answers) {
        if (a.is_correct && !a.text.empty()) {
            correctText = a.text;
            break;
        }
    }

    AnswerLetters out;
    std::size_t next = 0;
    bool correctTaken = false;
    std::vector<std::string> wrongTexts;
    for (std::size_t i = 0; i < answers.size() && next < letters.size(); ++i) {
        const auto& a = answers[i];
        if (a.text.empty()) continue;
        Entry e;
        // The position in the caller's list, which differs from the position in entries_ once an
        // answer has been skipped.
        e.index = static_cast<int>(i);
        e.text = a.text;
        if (a.is_correct) {
            // Only the first correct answer with text gets a row.
            if (correctTaken) continue;
            correctTaken = true;
            e.correct = true;
            e.letter = letters[next++];
            // Taken before the push_back below, so the size is the index this entry is about to
            // get. The wrong list relies on the same order.
            out.correct_ = out.entries_.size();
        } else {
            // A wrong answer is skipped once kMaxWrong are taken, or when its text equals the
            // correct one or an earlier wrong one. No letter is used up by a skip.
            if (wrongTexts.size() >= static_cast<std::size_t>(kMaxWrong) || a.text == correctText ||
                std::find(wrongTexts.begin(), wrongTexts.end(), a.text) != wrongTexts.end()) {
                continue;
            }
            wrongTexts.push_back(a.text);
            e.letter = letters[next++];
            out.wrong_.push_back(out.entries_.size());
        }
        out.entries_.push_back(std::move(e));
    }
    return out;
}

// Empty when no correct answer was picked; picked entries always have text, so the two cases can
// be told apart.
std::string AnswerLetters::CorrectText() const { return correct_ ? entries_[*correct_].text : ""; }

std::string AnswerLetters::CorrectLetter() const { return correct_ ? entries_[*correct_].letter : ""; }

std::vector<AnswerLetters::Entry> AnswerLetters::Wrong() const {
    std::vector<Entry> out;
    for (auto i : wrong_) out.push_back(entries_[i]);
    return out;
}

std::string AnswerLetters::RandomWrongLetter() const {
    if (wrong_.empty()) return "";
    // The upper bound is the list's size, so this relies on RandomRange leaving that bound out.
    const auto k = static_cast<std::size_t>(Utils::RandomRange(0, static_cast<int>(wrong_.size())));
    return entries_[wrong_[k]].letter;
}

std::optional<std::string> AnswerLetters::TextOf(const std::string& letter) const {
    for (const auto& e : entries_) {
        if (e.letter == letter) return e.text;
    }
    // Reached for a letter that no entry holds, such as D when only A and B were dealt.
    return std::nullopt;
}

}  // namespace ZeltorKorvo::Dashlo
