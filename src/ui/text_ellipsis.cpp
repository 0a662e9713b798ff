#include "src/ui/text_ellipsis.h"

#include "engine/ui/text.h"

namespace ZeltorKorvo::UI {

namespace {

constexpr const char* kEllipsis = "\xE2\x80\xA6";

// The length of `text` less its last letter (a whole UTF-8 sequence).
std::size_t WithoutLastLetter(const std::string& text) {
    std::size_t end = text.size();
    if (end == 0) return 0;
    --end;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return end;
}

// `text` cut before its last word, or its last letter when it is one word.
std::string Shorter(const std::string& text) {
    const std::size_t space = text.find_last_of(" \n");
    std::string cut = space != std::string::npos && space > 0 ? text.substr(0, space) : text.substr(0, WithoutLastLetter(text));
    while (!cut.empty() && (cut.back() == ' ' || cut.back() == '\n' || cut.back() == ',' || cut.back() == '.')) {
        cut.pop_back();
    }
    return cut;
}

}  // namespace

void TextEllipsis::Fit(engine::ui::Text* label, const std::string& value) {
    if (label == nullptr) return;
    label->SetText(value);
    if (label->layout().fits) return;
    std::string kept = value;
    while (!kept.empty()) {
        kept = Shorter(kept);
        label->SetText(kept + kEllipsis);
        if (label->layout().fits) return;
    }
    label->SetText(kEllipsis);
}

}  // namespace ZeltorKorvo::UI
