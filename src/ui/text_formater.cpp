/*
 * Shortens and upper-cases a label's text in place. Start and each language change schedule
 * UpdateString, which reads the label, runs Format and writes the result back.
 */
#include "src/ui/text_formater.h"

#include "engine/core/game_object.h"
#include "engine/text/text_case.h"
#include "engine/text/utf8.h"
#include "src/core/event_manager.h"
#include "src/core/zeltor_lib.h"

namespace {

constexpr float kDelaySeconds = 0.01f;

}  // namespace

std::string TextFormater::Format(const std::string& value, int maxLetters, bool uppercase) {
    std::string out = value;
    // Zero or less means no cut. A second run changes nothing: with 5, "Hello..." counts 8 points
    // and comes out as "Hello..." again.
    if (maxLetters > 0) {
        std::u32string points = engine::text::Utf8::Decode(out);
        if (static_cast<int>(points.size()) > maxLetters) {
            points.resize(static_cast<std::size_t>(maxLetters));
            out = engine::text::Utf8::Encode(points) + "...";
        }
    }
    // Done after the cut, so the limit counts letters before any that grow in upper case.
    if (uppercase) out = engine::text::TextCase::ToUpper(out);
    return out;
}

void TextFormater::Start() {
    text = gameObject()->GetComponent<engine::ui::Text>();
    Invoke(&TextFormater::UpdateString, kDelaySeconds);
    if (events != nullptr) {
        events->OnLanguageChanged.Add(this, &TextFormater::OnLanguageChanged);
        subscribed_ = true;
    }
}

void TextFormater::OnDestroy() {
    // subscribed_ is set only when events was not null, so it covers the null check too.
    if (subscribed_) events->OnLanguageChanged.Remove(this, &TextFormater::OnLanguageChanged);
}

void TextFormater::OnLanguageChanged() { Invoke(&TextFormater::UpdateString, kDelaySeconds); }

void TextFormater::UpdateString() {
    if (!text) return;
    myText = Format(text->text(), maxLetters, uppercase);
    text->SetText(myText);
}
