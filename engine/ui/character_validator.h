#pragma once

#include <string>

#include "engine/ui/input_field.h"

namespace engine::ui {

// What a text field's content type lets through, one typed code point at a time: the
// point as typed, another in its place (a capital after a space in a name, "." for a
// decimal comma), or 0 to refuse it. `text` is the field's text before the point, `pos`
// where the point goes (clamped to the text).
class CharacterValidator {
public:
    static char32_t Validate(InputField::CharacterValidation validation, const std::u32string& text, int pos,
                             char32_t ch);
};

}  // namespace engine::ui
