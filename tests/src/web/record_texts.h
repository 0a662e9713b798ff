#pragma once

// The records that the web and storage tests write as the service sends them or read back
// from what the app stored, converted in the test support library: the JSON library then
// stays out of the test sources.

#include <optional>
#include <string>

#include "src/data/resource.h"
#include "src/data/user_data.h"

namespace webtest {

// Compact JSON text, as the service sends it.
std::string ResourceText(const ZeltorKorvo::Models::Resource& resource);

// The record read from JSON text by the app's own rules; nullopt when the text is no JSON
// object.
std::optional<ZeltorKorvo::Models::Resource> ResourceFromText(const std::string& text);
std::optional<ZeltorKorvo::Models::UserData> UserDataFromText(const std::string& text);

}  // namespace webtest
