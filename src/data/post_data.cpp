/*
 * Keeps the fields of a form as name and value pairs in a list, logs them and encodes them as the
 * form body. Adding, removing and finding scan the list and compare names exactly, so case
 * matters.
 */
#include "src/data/post_data.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/net/redact.h"

namespace ZeltorKorvo::Web {

namespace {

// "name : value", or "name : " for a secret field.
void LogField(std::string_view name, std::string_view value) {
    std::string line(name);
    line += " : ";
    if (!engine::net::IsSecretName(name)) line += value;
    engine::Log::Info(line);
}

}  // namespace

void PostData::AddField(std::string_view name, std::string_view value) {
    for (auto& [key, existing] : fields_) {
        if (key == name) {
            // Replacing in place keeps the position: setting a to 3 in a=1, b=2 gives a=3, b=2.
            existing = std::string(value);
            return;
        }
    }
    fields_.emplace_back(std::string(name), std::string(value));
}

void PostData::RemoveField(std::string_view name) {
    std::erase_if(fields_, [&](const auto& field) { return field.first == name; });
}

bool PostData::HasField(std::string_view name) const {
    return std::any_of(fields_.begin(), fields_.end(), [&](const auto& field) { return field.first == name; });
}

// An absent field and one with an empty value both give "", so only HasField tells them apart.
std::string PostData::GetField(std::string_view name) const {
    for (const auto& [key, value] : fields_) {
        if (key == name) return value;
    }
    return {};
}

std::string PostData::GetPostData() const {
    for (const auto& [name, value] : fields_) {
        LogField(name, value);
    }
    return engine::net::EncodeForm(fields_);
}

}  // namespace ZeltorKorvo::Web
