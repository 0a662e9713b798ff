#pragma once

#include <string>

#include "engine/render/text_mesh.h"

namespace ZeltorKorvo::Wobbler {

// Texts in the world that must stay inside their sign or bubble.
class TextFit {
public:
    // Sets the text at `characterSize`, shrunk until it is at most `maxWidth` wide.
    static void Set(engine::TextMesh& mesh, const std::string& text, float characterSize, float maxWidth);
};

}  // namespace ZeltorKorvo::Wobbler
