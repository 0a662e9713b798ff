#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "src/data/resource.h"

namespace ZeltorKorvo::Noosle {

// The word to guess as the player sees it: one entry per character (code point) of the
// upper-cased answer, "_" while hidden, " " for a space, the key once guessed.
class AnswerBlanks {
public:
    static constexpr const char* kHidden = "_";
    static constexpr const char* kSpace = " ";

    // The text of the question's first answer, upper-cased; nothing when the question has
    // no answer or its first answer holds nothing but spaces (there is nothing to guess).
    static std::optional<std::string> AnswerOf(const Models::Question& question);
    // The questions that can be played, in order.
    static std::vector<Models::Question> PlayableQuestions(const std::vector<Models::Question>& questions);
    // " " for each space of `answer`, "_" for every other character.
    static std::vector<std::string> Blanks(std::string_view answer);
    // When `answer` contains `key`, writes the key into `playerAnswer` at every place where
    // it occurs and returns true. An empty key is never contained.
    static bool Reveal(std::string_view answer, std::string_view key, std::vector<std::string>& playerAnswer);
    static std::string Joined(const std::vector<std::string>& entries);
    // Every place revealed, and there was something to reveal.
    static bool IsSolved(std::string_view answer, const std::vector<std::string>& playerAnswer);
};

}  // namespace ZeltorKorvo::Noosle
