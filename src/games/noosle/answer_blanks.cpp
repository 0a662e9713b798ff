/*
 * Turns a question's first answer into a row of entries, one per code point, that fills up as keys
 * are guessed. Blanks, Reveal and IsSolved should all get the same string from AnswerOf, since
 * entries are matched by index and the final comparison is exact.
 */
#include "src/games/noosle/answer_blanks.h"

#include "engine/text/text_case.h"
#include "engine/text/utf8.h"

namespace ZeltorKorvo::Noosle {

using engine::text::Utf8;

std::optional<std::string> AnswerBlanks::AnswerOf(const Models::Question& question) {
    if (question.answer.empty()) return std::nullopt;
    const std::string& text = question.answer.front().text;
    if (text.find_first_not_of(' ') == std::string::npos) return std::nullopt;
    return engine::text::TextCase::ToUpper(text);
}

std::vector<Models::Question> AnswerBlanks::PlayableQuestions(const std::vector<Models::Question>& questions) {
    std::vector<Models::Question> playable;
    for (const auto& question : questions) {
        if (AnswerOf(question)) playable.push_back(question);
    }
    return playable;
}

std::vector<std::string> AnswerBlanks::Blanks(std::string_view answer) {
    std::vector<std::string> entries;
    for (char32_t c : Utf8::Decode(answer)) entries.emplace_back(c == U' ' ? kSpace : kHidden);
    return entries;
}

bool AnswerBlanks::Reveal(std::string_view answer, std::string_view key, std::vector<std::string>& playerAnswer) {
    // A key guessed before still returns true and writes the same text again.
    if (key.empty() || answer.find(key) == std::string_view::npos) return false;
    // Entries are counted in code points, not bytes: in "ÉT" the T is byte 2 but entry 1. Decoding
    // both strings gives indexes that fit playerAnswer.
    const std::u32string points = Utf8::Decode(answer);
    const std::u32string wanted = Utf8::Decode(key);
    const std::string keyText(key);
    for (auto at = points.find(wanted); at != std::u32string::npos; at = points.find(wanted, at + 1)) {
        if (at < playerAnswer.size()) playerAnswer[at] = keyText;
    }
    return true;
}

std::string AnswerBlanks::Joined(const std::vector<std::string>& entries) {
    std::string out;
    for (const auto& entry : entries) out += entry;
    return out;
}

bool AnswerBlanks::IsSolved(std::string_view answer, const std::vector<std::string>& playerAnswer) {
    return !answer.empty() && Joined(playerAnswer) == answer;
}

}  // namespace ZeltorKorvo::Noosle
