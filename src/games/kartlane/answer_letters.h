#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "src/data/resource.h"

namespace ZeltorKorvo::Kartlane {

// A question's answers under the letters A to D, and the right-or-wrong draw of each token.
// Only the first right answer and the first three wrong ones get a letter; the letters are
// shuffled by the global random generator.
class AnswerLetters {
public:
    static constexpr int kCorrectChance = 30;

    std::vector<std::string> correctAnswers;
    std::vector<std::string> incorrectAnswers;
    std::map<std::string, std::string> answerLetterDic;
    std::map<std::string, std::string> letterAnswerDic;
    // Number of letters given.
    int letters = 0;

    int correctCounter = 0;
    int wrongCounter = 0;
    int maxNumCorrect = 2;
    int maxNumWrong = 5;

    static const char* Letter(int index);
    // Whether the question has a right answer to play for.
    static bool Playable(const Models::Question& question);

    void Assign(const Models::Question& question);
    // The answers in letter order, missing letters empty.
    std::array<std::string, 4> AnswerArrayInOrder() const;
    // "A) cat\nB) dog\n".
    std::string AnswerLetterStrings() const;
    std::string AnswerFor(const std::string& letter) const;
    std::string RightLetter() const;

    // The draw of one token: true for a right token; `letter` receives the letter it shows
    // (a right token the right answer's letter, a wrong one a drawn wrong answer's letter).
    // Without wrong answers every token is right.
    bool Draw(std::string& letter);
    // Forces the next draws right (the steady supply) or back to the ordinary limits.
    void SetForced(bool forced);
};

}  // namespace ZeltorKorvo::Kartlane
