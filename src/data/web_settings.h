#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace ZeltorKorvo {

// The web environments the client can talk to.
enum class UrlEnum {
    Production = 0,
    TestServer = 1,
    StagingServer = 2,
    CustomServer = 3,
};
std::string ToString(UrlEnum value);
void PrintTo(UrlEnum value, std::ostream* os);
// "production", "test", "staging", "custom" (or the enum names), case ignored.
std::optional<UrlEnum> ParseUrlEnum(std::string_view text);

// The deployment settings of the web client: base addresses, environment, OAuth2 client
// credentials, the guest account and the offline switches. The credentials are secrets:
// they are never logged or shown.
struct WebSettings {
    static constexpr std::string_view kDefaultCustomUrl = "http://127.0.0.1:8765/";

    UrlEnum environment = UrlEnum::CustomServer;
    std::string productionUrl = "https://api.zeltor.invalid/";
    std::string testUrl = "https://test-api.zeltor.invalid/";
    std::string stagingUrl = "https://staging-api.zeltor.invalid/";
    std::string customUrl = std::string(kDefaultCustomUrl);
    std::string clientID;
    std::string clientSecret;
    std::string guestUsername;
    std::string guestPassword;
    bool forceOffline = false;
    bool usingVPN = false;
    // The developer scenes' test account (as secret as the others) and the resource the
    // forced-login scene opens; empty and 0 when the file has no "dev_tools" section.
    std::string devUsername;
    std::string devPassword;
    int devResourceID = 0;

    // Reads a settings file: "client_id", "client_secret" and "guest" {"username",
    // "password"} are required; an optional "web" object may hold "environment",
    // "production_url", "test_url", "staging_url", "custom_url", "force_offline" and
    // "using_vpn". An optional "dev_tools" object may hold "account" (the name of an entry
    // of "seed_accounts", whose "username" and "password" it takes), "username" and
    // "password" (over the named account's) and "resource_id" (a whole number above 0).
    // nullopt with an error text (naming no secret) when it fails.
    [[nodiscard]] static std::optional<WebSettings> Load(const std::string& path, std::string* error);
    // config/zeltor.defaults.json of the source tree.
    static std::string DefaultPath();

    // Overrides from the environment: ZELTOR_WEB_ENV, ZELTOR_BASE_URL (the custom
    // address), ZELTOR_CLIENT_ID, ZELTOR_CLIENT_SECRET, ZELTOR_GUEST_USERNAME,
    // ZELTOR_GUEST_PASSWORD, ZELTOR_FORCE_OFFLINE and ZELTOR_USING_VPN ("1"/"true"),
    // ZELTOR_DEV_USERNAME, ZELTOR_DEV_PASSWORD and ZELTOR_DEV_RESOURCE_ID.
    // False with an error text when a value is unusable; the rest still applies.
    [[nodiscard]] bool ApplyEnvironment(std::string* error);
    // One player flag without its dashes: "web-env", "base-url", "force-offline",
    // "using-vpn", "dev-username", "dev-password", "dev-resource" (a whole number above 0).
    // False for an unknown name or a bad value.
    [[nodiscard]] bool ApplyFlag(std::string_view name, std::string_view value, std::string* error);
    // Points the custom environment at a loopback port and selects it.
    void UseLoopbackPort(int port);

    // The address that `environment` selects.
    const std::string& SelectedUrl() const;
};

}  // namespace ZeltorKorvo
