/*
 * Converts between link text and a parameter map. Parsing cuts the query into pairs and decodes
 * each half after splitting, so an encoded "&" or "=" stays part of its value.
 */
#include "engine/platform/deep_link_client.h"

#include "engine/text/percent_encoding.h"

namespace engine::platform {

LinkParameters DeepLinkClient::ParseLink(std::string_view link) {
    LinkParameters out;
    // The fragment goes first, or a "?" inside it would be taken for the start of the query.
    std::size_t hash = link.find('#');
    if (hash != std::string_view::npos) link = link.substr(0, hash);
    std::size_t question = link.find('?');
    if (question == std::string_view::npos) return out;
    std::string_view query = link.substr(question + 1);
    while (!query.empty()) {
        std::size_t amp = query.find('&');
        std::string_view pair = query.substr(0, amp);
        query = amp == std::string_view::npos ? std::string_view{} : query.substr(amp + 1);
        // Doubled or trailing "&" leaves empty pieces, which are skipped.
        if (pair.empty()) continue;
        // Only the first "=" splits: "a=b=c" gives name "a" and value "b=c".
        std::size_t eq = pair.find('=');
        std::string_view rawName = pair.substr(0, eq);
        std::string_view rawValue = eq == std::string_view::npos ? std::string_view{} : pair.substr(eq + 1);
        auto name = text::PercentEncoding::DecodeFormComponent(rawName);
        auto value = text::PercentEncoding::DecodeFormComponent(rawValue);
        if (!name || !value || name->empty()) continue;
        out[*name] = *value;
    }
    return out;
}

std::string DeepLinkClient::BuildLink(const ShareContent& content, const LinkParameters& parameters) {
    std::string link = "zeltor://" + content.canonicalIdentifier;
    // The first parameter is preceded by "?" and later ones by "&"; with no parameters the link
    // has neither.
    char separator = '?';
    for (const auto& [name, value] : parameters) {
        link += separator;
        link += text::PercentEncoding::EncodeComponent(name) + "=" + text::PercentEncoding::EncodeComponent(value);
        separator = '&';
    }
    return link;
}

}  // namespace engine::platform
