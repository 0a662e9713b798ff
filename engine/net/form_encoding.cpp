/*
 * Converts between form fields and their encoded body. Encoding is handed to PercentEncoding,
 * while decoding splits the body here and has PercentEncoding decode the pieces.
 */
#include "engine/net/form_encoding.h"

#include "engine/text/percent_encoding.h"

namespace engine::net {

std::string FormEncode(std::string_view text) { return text::PercentEncoding::EncodeFormComponent(text); }

std::string EncodeForm(const FormFields& fields) { return text::PercentEncoding::EncodeForm(fields); }

// Splits before decoding, so an escaped "&" or "=" stays data. Empty pairs are skipped and only
// the first "=" separates: "a=b=c&&d" gives a with "b=c" and d with an empty value.
FormFields DecodeForm(std::string_view body) {
    FormFields fields;
    std::size_t start = 0;
    while (start <= body.size() && !body.empty()) {
        std::size_t end = body.find('&', start);
        if (end == std::string_view::npos) {
            end = body.size();
        }
        const std::string_view pair = body.substr(start, end - start);
        if (!pair.empty()) {
            const std::size_t eq = pair.find('=');
            if (eq == std::string_view::npos) {
                fields.emplace_back(text::PercentEncoding::DecodeFormComponentLenient(pair), std::string());
            } else {
                fields.emplace_back(text::PercentEncoding::DecodeFormComponentLenient(pair.substr(0, eq)),
                                    text::PercentEncoding::DecodeFormComponentLenient(pair.substr(eq + 1)));
            }
        }
        start = end + 1;
    }
    return fields;
}

}  // namespace engine::net
