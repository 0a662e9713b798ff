/*
 * Measures the text at the requested size, then scales that size by maxWidth / width if too wide:
 * 6 against 3 halves it.
 */
#include "src/games/wobbler/text_fit.h"

namespace ZeltorKorvo::Wobbler {

void TextFit::Set(engine::TextMesh& mesh, const std::string& text, float characterSize, float maxWidth) {
    mesh.text = text;
    mesh.characterSize = characterSize;
    const float width = mesh.Size().x;
    if (width > maxWidth && width > 0.0f) mesh.characterSize = characterSize * maxWidth / width;
}

}  // namespace ZeltorKorvo::Wobbler
