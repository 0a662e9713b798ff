/*
 * Builds the web client's settings in layers and tells which base address is in force. Load starts
 * from the struct's defaults and lays the JSON file over them; ApplyEnvironment and ApplyFlag then
 * overwrite single fields, so the call made last wins. ApplyEnvironment passes the values that
 * need checking through ApplyFlag, which gives both the same parsing and error texts. Load returns
 * no settings at all on its first error, while the other two change the object in place and keep
 * what was already applied.
 */
#include "src/data/web_settings.h"

#include <charconv>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/json/json_text.h"
#include "engine/text/text_case.h"

namespace ZeltorKorvo {

namespace {

using engine::json::Json;

// nullopt marks a word that is neither on nor off, so the caller can refuse it: "Yes" gives true,
// "2" gives nullopt. An empty text counts as off, so a variable set to nothing clears the switch.
std::optional<bool> ParseSwitch(std::string_view text) {
    const std::string lower = engine::text::TextCase::ToLower(text);
    if (lower == "1" || lower == "true" || lower == "yes" || lower == "on") return true;
    if (lower == "0" || lower == "false" || lower == "no" || lower == "off" || lower.empty()) return false;
    return std::nullopt;
}

// An absolute http(s) address; a missing final "/" is added, since paths are appended
// to it directly.
std::optional<std::string> BaseAddress(std::string_view text) {
    const std::string value(text);
    if (value.rfind("http://", 0) != 0 && value.rfind("https://", 0) != 0) return std::nullopt;
    if (value.find_first_of(" \t\r\n") != std::string::npos) return std::nullopt;
    // back() needs a text that is not empty, which the prefix test above ensures.
    if (value.back() == '/') return value;
    return value + "/";
}

// Leaves `out` untouched when the key is missing or holds something other than a string, so a
// default or an earlier value survives. Callers use the result to insist on required texts and
// ignore it for optional ones. An empty string counts as present.
bool ReadText(const Json& object, const char* key, std::string& out) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

// A resource id: a whole number above 0, white space around it allowed.
std::optional<int> ParseResourceId(std::string_view text) {
    const auto begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string_view::npos) return std::nullopt;
    // One past the last character that is not white space, as from_chars expects an end, not a
    // last index.
    const auto end = text.find_last_not_of(" \t\r\n") + 1;
    int value = 0;
    const char* first = text.data() + begin;
    const char* last = text.data() + end;
    // from_chars takes no leading plus sign, so it is stepped over here. A lone "+" leaves an
    // empty range, which from_chars reports as an error.
    if (*first == '+') ++first;
    const auto [ptr, ec] = std::from_chars(first, last, value);
    // Each test stops a different input: ec a text without digits or a number too large for int,
    // ptr a tail as in "7a", and the last one "0" and "-3".
    if (ec != std::errc() || ptr != last || value < 1) return std::nullopt;
    return value;
}

// The "dev_tools" section; false with the reason when it is unusable.
bool ReadDevTools(const Json& root, WebSettings& settings, std::string& why) {
    const auto devTools = root.find("dev_tools");
    // The section is optional; without it the developer fields keep their empty and 0 defaults.
    if (devTools == root.end()) return true;
    if (!devTools->is_object()) {
        why = "\"dev_tools\" is not an object";
        return false;
    }
    std::string account;
    if (ReadText(*devTools, "account", account)) {
        const auto seeded = root.find("seed_accounts");
        // The order matters: each step relies on the one before it, and at() is reached only once
        // contains() has found the account. A username written before the password turns out
        // missing does no harm, as Load then drops the whole object.
        const bool found = seeded != root.end() && seeded->is_object() && seeded->contains(account) &&
                           seeded->at(account).is_object() &&
                           ReadText(seeded->at(account), "username", settings.devUsername) &&
                           ReadText(seeded->at(account), "password", settings.devPassword);
        if (!found) {
            why = "\"dev_tools\" names \"" + account + "\", which is no entry of \"seed_accounts\" with \"username\" and \"password\"";
            return false;
        }
    }
    // Read after the named account so that texts given here win. With "account" and only
    // "username" present, the name comes from here and the password from the account.
    ReadText(*devTools, "username", settings.devUsername);
    ReadText(*devTools, "password", settings.devPassword);
    if (const auto it = devTools->find("resource_id"); it != devTools->end()) {
        // The number is read as long long and checked before the cast, so 3000000000 is refused
        // instead of being cut down to some other id.
        if (!it->is_number_integer() || it->get<long long>() < 1 || it->get<long long>() > INT32_MAX) {
            why = "\"dev_tools\" has a \"resource_id\" that is not a whole number above 0";
            return false;
        }
        settings.devResourceID = static_cast<int>(it->get<long long>());
    }
    return true;
}

}  // namespace

std::string ToString(UrlEnum value) {
    switch (value) {
        case UrlEnum::Production: return "Production";
        case UrlEnum::TestServer: return "TestServer";
        case UrlEnum::StagingServer: return "StagingServer";
        case UrlEnum::CustomServer: return "CustomServer";
    }
    // Reached only by a number cast to the enum that matches none of its names; 9 gives "9".
    return std::to_string(static_cast<int>(value));
}

void PrintTo(UrlEnum value, std::ostream* os) { *os << ToString(value); }

// Takes the names ToString gives as well as the short forms, so "TestServer" written out by one
// reads back through the other.
std::optional<UrlEnum> ParseUrlEnum(std::string_view text) {
    const std::string lower = engine::text::TextCase::ToLower(text);
    if (lower == "production") return UrlEnum::Production;
    if (lower == "test" || lower == "testserver") return UrlEnum::TestServer;
    if (lower == "staging" || lower == "stagingserver") return UrlEnum::StagingServer;
    if (lower == "custom" || lower == "customserver") return UrlEnum::CustomServer;
    return std::nullopt;
}

std::string WebSettings::DefaultPath() { return std::string(ZK_SOURCE_DIR) + "/config/zeltor.defaults.json"; }

std::optional<WebSettings> WebSettings::Load(const std::string& path, std::string* error) {
    // Puts the path before each reason and copes with a null `error`, so the checks below can
    // return its result directly.
    const auto fail = [&](const std::string& why) -> std::optional<WebSettings> {
        if (error != nullptr) *error = "web settings " + path + ": " + why;
        return std::nullopt;
    };
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail("cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    const std::optional<Json> json = engine::json::Parse(text.str());
    if (!json || !json->is_object()) return fail("is not a JSON object");
    WebSettings settings;
    if (!ReadText(*json, "client_id", settings.clientID)) return fail("lacks \"client_id\"");
    if (!ReadText(*json, "client_secret", settings.clientSecret)) return fail("lacks \"client_secret\"");
    const auto guest = json->find("guest");
    if (guest == json->end() || !guest->is_object() || !ReadText(*guest, "username", settings.guestUsername) ||
        !ReadText(*guest, "password", settings.guestPassword)) {
        return fail("lacks \"guest\" with \"username\" and \"password\"");
    }
    const auto web = json->find("web");
    // A "web" that is missing or no object is passed over and the defaults stay, whereas a
    // "dev_tools" of the wrong type makes the load fail.
    if (web != json->end() && web->is_object()) {
        std::string value;
        if (ReadText(*web, "environment", value)) {
            const auto env = ParseUrlEnum(value);
            if (!env) return fail("unknown environment \"" + value + "\"");
            settings.environment = *env;
        }
        const std::pair<const char*, std::string*> addresses[] = {{"production_url", &settings.productionUrl},
                                                                  {"test_url", &settings.testUrl},
                                                                  {"staging_url", &settings.stagingUrl},
                                                                  {"custom_url", &settings.customUrl}};
        for (const auto& [key, field] : addresses) {
            // A missing address keeps its default; only a text that BaseAddress refuses ends the
            // load.
            if (!ReadText(*web, key, value)) continue;
            const auto address = BaseAddress(value);
            if (!address) return fail(std::string("\"") + key + "\" is not an http or https address");
            *field = *address;
        }
        // Only a JSON true or false counts here. The string "true" is ignored, though ApplyFlag
        // accepts that word.
        if (const auto it = web->find("force_offline"); it != web->end() && it->is_boolean()) {
            settings.forceOffline = it->get<bool>();
        }
        if (const auto it = web->find("using_vpn"); it != web->end() && it->is_boolean()) {
            settings.usingVPN = it->get<bool>();
        }
    }
    std::string why;
    if (!ReadDevTools(*json, settings, why)) return fail(why);
    return settings;
}

// Values that need parsing are parsed before a field is written, so a refused flag leaves the
// settings as they were.
bool WebSettings::ApplyFlag(std::string_view name, std::string_view value, std::string* error) {
    const auto fail = [&](const std::string& why) {
        if (error != nullptr) *error = why;
        return false;
    };
    if (name == "web-env") {
        const auto env = ParseUrlEnum(value);
        if (!env) return fail("unknown web environment \"" + std::string(value) + "\"");
        environment = *env;
        return true;
    }
    // Selects the custom environment as well as setting its address. Followed by "web-env" with
    // "production" the client ends on the production address; in the other order it ends on the
    // custom one.
    if (name == "base-url") {
        const auto address = BaseAddress(value);
        if (!address) return fail("the base address must start with http:// or https://");
        customUrl = *address;
        environment = UrlEnum::CustomServer;
        return true;
    }
    if (name == "force-offline" || name == "using-vpn") {
        const auto on = ParseSwitch(value);
        if (!on) return fail("\"" + std::string(name) + "\" takes 1 or 0");
        (name == "force-offline" ? forceOffline : usingVPN) = *on;
        return true;
    }
    if (name == "dev-username" || name == "dev-password") {
        (name == "dev-username" ? devUsername : devPassword) = std::string(value);
        return true;
    }
    if (name == "dev-resource") {
        const auto id = ParseResourceId(value);
        if (!id) return fail("the resource id must be a whole number above 0, not \"" + std::string(value) + "\"");
        devResourceID = *id;
        return true;
    }
    return fail("unknown web setting \"" + std::string(name) + "\"");
}

bool WebSettings::ApplyEnvironment(std::string* error) {
    bool ok = true;
    std::string firstError;
    // `why` is taken by reference, so it is read after ApplyFlag has filled it, whatever order the
    // arguments are evaluated in. Only the first failure is kept; later variables are still
    // applied.
    const auto note = [&](bool result, const std::string& why) {
        if (!result && ok) {
            ok = false;
            firstError = why;
        }
    };
    std::string why;
    if (const char* v = std::getenv("ZELTOR_WEB_ENV")) note(ApplyFlag("web-env", v, &why), why);
    // Comes after ZELTOR_WEB_ENV and so overrides it: "staging" together with a base address ends
    // on CustomServer.
    if (const char* v = std::getenv("ZELTOR_BASE_URL")) note(ApplyFlag("base-url", v, &why), why);
    if (const char* v = std::getenv("ZELTOR_FORCE_OFFLINE")) note(ApplyFlag("force-offline", v, &why), why);
    if (const char* v = std::getenv("ZELTOR_USING_VPN")) note(ApplyFlag("using-vpn", v, &why), why);
    // These texts are taken unchecked; a variable that is set but empty blanks the value from the
    // file.
    if (const char* v = std::getenv("ZELTOR_CLIENT_ID")) clientID = v;
    if (const char* v = std::getenv("ZELTOR_CLIENT_SECRET")) clientSecret = v;
    if (const char* v = std::getenv("ZELTOR_GUEST_USERNAME")) guestUsername = v;
    if (const char* v = std::getenv("ZELTOR_GUEST_PASSWORD")) guestPassword = v;
    if (const char* v = std::getenv("ZELTOR_DEV_USERNAME")) devUsername = v;
    if (const char* v = std::getenv("ZELTOR_DEV_PASSWORD")) devPassword = v;
    if (const char* v = std::getenv("ZELTOR_DEV_RESOURCE_ID")) note(ApplyFlag("dev-resource", v, &why), why);
    if (!ok && error != nullptr) *error = firstError;
    return ok;
}

void WebSettings::UseLoopbackPort(int port) {
    customUrl = "http://127.0.0.1:" + std::to_string(port) + "/";
    environment = UrlEnum::CustomServer;
}

// Returns a reference to a member, so it must not outlive the settings, and a later override can
// change the text behind it.
const std::string& WebSettings::SelectedUrl() const {
    switch (environment) {
        case UrlEnum::Production: return productionUrl;
        case UrlEnum::TestServer: return testUrl;
        case UrlEnum::StagingServer: return stagingUrl;
        case UrlEnum::CustomServer: return customUrl;
    }
    return customUrl;
}

}  // namespace ZeltorKorvo
