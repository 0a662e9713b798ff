#pragma once

#include <memory>
#include <string>

#include "engine/text/regex.h"
#include "engine/ui/input_field.h"

namespace ZeltorKorvo::Panels {

// What the question rows of one game show and accept. The character pattern of a custom
// content type is compiled once, by SetAllowedCharsRegex, never per typed character.
struct QuestionItemConfiguration {
    bool hasAudio = true;
    bool hasImage = true;
    // 0 means no limit.
    int characterLimit = 0;
    // 0 hides the section; negative means no limit.
    int maxCorrectAnswers = 1;
    int maxIncorrectAnswers = 0;
    engine::ui::InputField::ContentType contentType = engine::ui::InputField::ContentType::Standard;
    std::string allowedCharsRegex;
    std::string questionPlaceholderLocalizationKey = "enter_question";

    bool HasCorrectAnswers() const { return maxCorrectAnswers != 0; }
    bool HasIncorrectAnswers() const { return maxIncorrectAnswers != 0; }
    bool HasInfiniteCorrectAnswers() const { return maxCorrectAnswers < 0; }
    bool HasInfiniteIncorrectAnswers() const { return maxIncorrectAnswers < 0; }

    // Compiles the pattern and keeps it. An invalid pattern is refused: the previous
    // pattern and filter stay, and the compiler's message goes to `error`.
    bool SetAllowedCharsRegex(const std::string& pattern, std::string* error = nullptr);
    // Whether a typed character may enter the question text: always under a content type
    // other than custom; under custom only when the compiled pattern matches it (no
    // pattern admits nothing).
    bool Admits(char32_t character) const;

private:
    std::shared_ptr<const engine::text::Regex> allowedChars_;
};

}  // namespace ZeltorKorvo::Panels
