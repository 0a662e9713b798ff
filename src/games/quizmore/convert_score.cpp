/*
 * Replaces a numeric score in a text with the entry at that position in a list, once, when the
 * component starts.
 */
#include "src/games/quizmore/convert_score.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace ZeltorKorvo::Quizmore {

namespace {

// A whole number with surrounding white space and an optional sign; 0 otherwise.
long long ParseOrZero(const std::string& text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    // from_chars does not accept a leading plus sign, so it is stepped over first.
    if (begin < end && text[begin] == '+') ++begin;
    long long value = 0;
    auto [ptr, ec] = std::from_chars(text.data() + begin, text.data() + end, value);
    // Trailing characters or a number too large for long long also give 0.
    if (ec != std::errc() || ptr != text.data() + end || begin == end) return 0;
    return value;
}

}  // namespace

std::string ConvertScore::Convert(const std::string& text) const {
    // Without entries, last would be -1 and clamp would get a lower bound above its upper one.
    if (ScoresToDisplay.empty()) return text;
    const long long last = static_cast<long long>(ScoresToDisplay.size()) - 1;
    // With 11 entries, "15" picks index 10, while "-3" and "abc" pick index 0.
    const long long index = std::clamp(ParseOrZero(text), 0LL, last);
    return ScoresToDisplay[static_cast<std::size_t>(index)];
}

void ConvertScore::Start() {
    if (scoreText) scoreText->SetText(Convert(scoreText->text()));
}

}  // namespace ZeltorKorvo::Quizmore
