#pragma once

#include <string>

namespace ZeltorKorvo::Gulpfin {

// One entry of a question's fish list: the answer a fish carries across the tank.
struct AnswerFishStructure {
    bool isCorrect = false;
    std::string text;

    bool operator==(const AnswerFishStructure&) const = default;
};

}  // namespace ZeltorKorvo::Gulpfin
