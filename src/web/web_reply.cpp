/*
 * Wraps a reply whose top level is a JSON array in an object under wrapKey; other text, or a null
 * key, comes back unchanged.
 */
#include "src/web/web_reply.h"

namespace ZeltorKorvo::Web {

std::string WrapReply(std::string_view text, const char* wrapKey) {
    std::optional<engine::json::Json> json = engine::json::Parse(text);
    if (!json || !json->is_array() || wrapKey == nullptr) return std::string(text);
    engine::json::Json wrapped = engine::json::Json::object();
    wrapped[wrapKey] = std::move(*json);
    return engine::json::Dump(wrapped);
}

}  // namespace ZeltorKorvo::Web
