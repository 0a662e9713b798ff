#pragma once

#include <string>

namespace ZeltorKorvo::Panels {

// How the question window of one game lists its rows.
struct WindowConfiguration {
    enum class QuestionNavigationType { ScrollNavigation = 0, ButtonNavigation = 1 };

    // The number of rows at which the add button is disabled; -1 means no limit.
    int maxQuestions = 0;
    QuestionNavigationType navigationType = QuestionNavigationType::ScrollNavigation;
    std::string addItemLocalizationKey = "add_question";

    bool HasInfiniteQuestions() const { return maxQuestions == -1; }
    bool IsButtonNavigation() const { return navigationType == QuestionNavigationType::ButtonNavigation; }
    bool IsScrollNavigation() const { return navigationType == QuestionNavigationType::ScrollNavigation; }
    // Whether a window holding `rows` rows may add one more.
    bool CanAddQuestion(int rows) const { return HasInfiniteQuestions() || rows < maxQuestions; }
};

}  // namespace ZeltorKorvo::Panels
