/*
 * Turns a resource's questions into playable words and picks the opponents for a level. The
 * functions keep no state and draw no random numbers themselves, so equal input gives equal
 * output. PlayableQuestions relies on TruncateWord, so a description made only of blanks is left
 * out.
 */
#include "src/games/letterhive/letterhive_rules.h"

#include <utility>

#include "engine/text/text_case.h"
#include "engine/text/utf8.h"

namespace ZeltorKorvo::Letterhive {

std::string LetterhiveRules::TruncateWord(const std::string& description) {
    std::string word;
    for (char c : description) {
        // Comparing single bytes is enough: in UTF-8 the byte of a blank never occurs inside a
        // longer character, so accented letters stay whole.
        if (c != ' ') word.push_back(c);
    }
    return engine::text::Utf8::Substring(word, 0, kMaxLetters);
}

std::vector<std::string> LetterhiveRules::Letters(const std::string& word) {
    std::vector<std::string> out;
    for (char32_t c : engine::text::Utf8::Decode(word)) {
        std::string letter;
        engine::text::Utf8::Append(letter, c);
        out.push_back(std::move(letter));
    }
    return out;
}

std::string LetterhiveRules::DecoyLetter(int draw) {
    // A draw of 0 gives "a" and 24 gives "y".
    return std::string(1, static_cast<char>(engine::text::TextCase::ToLower(static_cast<char32_t>('A' + draw))));
}

std::vector<int> LetterhiveRules::PlayableQuestions(const Models::Resource& resource) {
    std::vector<int> playable;
    for (std::size_t i = 0; i < resource.questions.size(); ++i) {
        if (!TruncateWord(resource.questions[i].description).empty()) playable.push_back(static_cast<int>(i));
    }
    return playable;
}

std::vector<WaspPhases> LetterhiveRules::WaspsFor(GameMode mode, int level, int waspsAbout) {
    if (mode == GameMode::EASY) return {};
    if (level <= 1) return {WaspPhases::HORIZONTAL_MOVEMENT};
    if (level == 2) {
        if (waspsAbout != 0) return {};
        return {WaspPhases::HORIZONTAL_PINGPONG, WaspPhases::HORIZONTAL_PINGPONG};
    }
    if (level == 3) return {WaspPhases::CHASE};
    return {WaspPhases::FASTER_CHASE};
}

}  // namespace ZeltorKorvo::Letterhive
