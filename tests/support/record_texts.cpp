/*
 * Converts the web tests' resources to and from JSON text and reads user data from it, so that the
 * tests themselves need not include the engine's JSON header.
 */
#include "tests/src/web/record_texts.h"

#include "engine/json/record_io.h"

namespace webtest {

std::string ResourceText(const ZeltorKorvo::Models::Resource& resource) { return engine::json::ToJsonText(resource); }

std::optional<ZeltorKorvo::Models::Resource> ResourceFromText(const std::string& text) {
    return engine::json::FromJson<ZeltorKorvo::Models::Resource>(text);
}

std::optional<ZeltorKorvo::Models::UserData> UserDataFromText(const std::string& text) {
    return engine::json::FromJson<ZeltorKorvo::Models::UserData>(text);
}

}  // namespace webtest
