/*
 * Deals a question's answers out to letters and decides for each token whether it is right or
 * wrong. Assign fills the answer lists and the two maps, text to letter and letter to text, which
 * the lookups and Draw then read, so it has to run first for each question. It leaves the streak
 * counters and limits alone, so a run of right or wrong tokens carries over into the next
 * question.
 */
#include "src/games/kartlane/answer_letters.h"

#include "engine/core/random.h"

namespace ZeltorKorvo::Kartlane {

const char* AnswerLetters::Letter(int index) {
    static const char* const kLetters[] = {"A", "B", "C", "D"};
    return index >= 0 && index < 4 ? kLetters[index] : "";
}

bool AnswerLetters::Playable(const Models::Question& question) {
    for (const auto& answer : question.answer) {
        if (answer.is_correct) return true;
    }
    return false;
}

// With one right answer "cat" and the wrong ones "dog", "cow", "hen" and "pig", the pool is cat,
// dog, cow, hen; "pig" is dropped and letters becomes 4.
void AnswerLetters::Assign(const Models::Question& question) {
    correctAnswers.clear();
    incorrectAnswers.clear();
    for (const auto& answer : question.answer) (answer.is_correct ? correctAnswers : incorrectAnswers).push_back(answer.text);
    std::vector<std::string> pool;
    if (!correctAnswers.empty()) pool.push_back(correctAnswers.front());
    for (std::size_t i = 0; i < incorrectAnswers.size() && i < 3; ++i) pool.push_back(incorrectAnswers[i]);
    // The wrong answers without a letter are never drawn.
    if (incorrectAnswers.size() > 3) incorrectAnswers.resize(3);
    answerLetterDic.clear();
    letterAnswerDic.clear();
    letters = static_cast<int>(pool.size());
    for (int i = 0; i < letters; ++i) {
        const auto j = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(pool.size())));
        answerLetterDic.emplace(pool[j], Letter(i));  // a repeated text keeps its first letter
        letterAnswerDic[Letter(i)] = pool[j];
        // Removing the drawn entry gives each pool entry exactly one letter.
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(j));
    }
}

std::array<std::string, 4> AnswerLetters::AnswerArrayInOrder() const {
    std::array<std::string, 4> out;
    for (int i = 0; i < 4; ++i) out[static_cast<std::size_t>(i)] = AnswerFor(Letter(i));
    return out;
}

std::string AnswerLetters::AnswerLetterStrings() const {
    std::string out;
    for (int i = 0; i < letters; ++i) out += std::string(Letter(i)) + ") " + AnswerFor(Letter(i)) + "\n";
    return out;
}

std::string AnswerLetters::AnswerFor(const std::string& letter) const {
    auto it = letterAnswerDic.find(letter);
    return it != letterAnswerDic.end() ? it->second : std::string();
}

std::string AnswerLetters::RightLetter() const {
    if (correctAnswers.empty()) return "";
    auto it = answerLetterDic.find(correctAnswers.front());
    return it != answerLetterDic.end() ? it->second : std::string();
}

// With the ordinary limits, a draw below 30 is right unless two right tokens have just come in a
// row, and after five wrong ones in a row the next is right whatever was drawn. Each result resets
// the other side's counter.
bool AnswerLetters::Draw(std::string& letter) {
    const int r = engine::Random::Range(0, 100);
    const bool right = incorrectAnswers.empty() || wrongCounter >= maxNumWrong ||
                       (r < kCorrectChance && correctCounter < maxNumCorrect);
    if (right) {
        letter = RightLetter();
        ++correctCounter;
        wrongCounter = 0;
        return true;
    }
    const auto pick = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(incorrectAnswers.size())));
    auto it = answerLetterDic.find(incorrectAnswers[pick]);
    letter = it != answerLetterDic.end() ? it->second : std::string();
    correctCounter = 0;
    ++wrongCounter;
    return false;
}

// A wrong limit of 0 is always reached, so every forced draw is right. correctCounter goes on
// counting meanwhile, so after two or more forced tokens the first ordinary draw is wrong if the
// question has a wrong answer.
void AnswerLetters::SetForced(bool forced) {
    maxNumCorrect = forced ? 20 : 2;
    maxNumWrong = forced ? 0 : 5;
}

}  // namespace ZeltorKorvo::Kartlane
