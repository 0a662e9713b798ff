/*
 * Decides from the text alone whether an address may go to the system browser, without parsing the
 * host further.
 */
#include "engine/platform/system_browser.h"

#include <cctype>

namespace engine::platform {

bool SystemBrowser::IsAllowedUrl(std::string_view url) {
    for (char ch : url) {
        unsigned char c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7f) return false;
    }
    std::size_t colon = url.find("://");
    if (colon == std::string_view::npos) return false;
    std::string scheme;
    for (char ch : url.substr(0, colon)) scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (scheme != "http" && scheme != "https") return false;
    std::string_view rest = url.substr(colon + 3);
    return !rest.empty() && rest.front() != '/' && rest.front() != '?' && rest.front() != '#';
}

}  // namespace engine::platform
