#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zeltor::service {

// An HTML form body or query string ("a=1&b=two"), fields kept in the order sent.
// When a name appears more than once the last value wins, as the app never repeats a name.
class FormBody {
public:
    // More distinct fields than any of the app's forms carries.
    static constexpr size_t kMaxFields = 300;

    // Fails on a malformed percent escape, on text that is not valid UTF-8 once decoded, or on
    // more than kMaxFields distinct names. Takes time in proportion to the text.
    // tooManyFields, when given, tells the last failure apart from the others.
    [[nodiscard]] static std::optional<FormBody> Parse(std::string_view text, bool* tooManyFields = nullptr);

    bool Has(const std::string& name) const;
    std::optional<std::string> Get(const std::string& name) const;
    std::string GetOr(const std::string& name, const std::string& fallback) const;
    const std::vector<std::pair<std::string, std::string>>& Fields() const { return fields_; }

private:
    std::vector<std::pair<std::string, std::string>> fields_;
};

// Percent-decoding; '+' becomes a blank when plusIsSpace. Fails on a broken escape.
[[nodiscard]] std::optional<std::string> PercentDecode(std::string_view text, bool plusIsSpace);
bool IsValidUtf8(std::string_view text);
// Whole numbers: surrounding blanks and a sign accepted, anything else (or overflow) refused.
[[nodiscard]] std::optional<long long> ParseInteger(std::string_view text);

}  // namespace zeltor::service
