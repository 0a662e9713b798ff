/*
 * Compiles the pattern of allowed characters and tests typed characters against it, one at a time.
 */
#include "src/authoring/question_item_configuration.h"

#include "engine/text/utf8.h"

namespace ZeltorKorvo::Panels {

bool QuestionItemConfiguration::SetAllowedCharsRegex(const std::string& pattern, std::string* error) {
    auto compiled = std::make_shared<const engine::text::Regex>(pattern, engine::text::RegexOptions::NoMatchLimit);
    if (!compiled->IsValid()) {
        if (error != nullptr) *error = compiled->Error();
        return false;
    }
    allowedCharsRegex = pattern;
    allowedChars_ = std::move(compiled);
    return true;
}

bool QuestionItemConfiguration::Admits(char32_t character) const {
    if (contentType != engine::ui::InputField::ContentType::Custom) return true;
    if (!allowedChars_) return false;
    std::string typed;
    // The pattern sees each character alone, as UTF-8, so it can't depend on the neighbouring
    // characters or on the length of the text.
    engine::text::Utf8::Append(typed, character);
    return allowedChars_->IsMatch(typed);
}

}  // namespace ZeltorKorvo::Panels
