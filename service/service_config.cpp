/*
 * Turns a JSON settings file into a ServiceConfig, or into nullopt plus an error text. Load reads
 * the text under a size cap, parses it, then checks it key by key and stops at the first failure,
 * so a caller gets a complete config or none. ReadAccount does the checking for the guest and for
 * each seed account.
 */
#include "service/service_config.h"

#include <nlohmann/json.hpp>

#include "service/file_text.h"

namespace zeltor::service {

namespace {

// A settings file is a few kilobytes; anything far larger is not one.
constexpr std::size_t kMaxConfigBytes = 4 * 1024 * 1024;

// Empty strings fail too, but only after out has been overwritten, so a caller must not use out on
// false.
bool ReadAccount(const nlohmann::json& node, Account& out) {
    if (!node.is_object() || !node.contains("username") || !node.contains("password")) return false;
    if (!node["username"].is_string() || !node["password"].is_string()) return false;
    out.username = node["username"].get<std::string>();
    out.password = node["password"].get<std::string>();
    return !out.username.empty() && !out.password.empty();
}

}  // namespace

std::string ServiceConfig::DefaultPath() { return std::string(ZK_SOURCE_DIR) + "/config/zeltor.defaults.json"; }

std::optional<ServiceConfig> ServiceConfig::Load(const std::string& path, std::string* error) {
    auto fail = [&](const std::string& message) -> std::optional<ServiceConfig> {
        if (error != nullptr) *error = path + ": " + message;
        return std::nullopt;
    };
    std::string why;
    const std::optional<std::string> text = FileText::Read(path, kMaxConfigBytes, &why);
    if (!text) return fail("cannot be read (" + why + ")");
    // The false argument turns exceptions off: malformed JSON comes back as a discarded value,
    // which the next line tests.
    nlohmann::json root = nlohmann::json::parse(*text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return fail("is not a JSON object");
    ServiceConfig config;
    if (!root.contains("client_id") || !root["client_id"].is_string()) return fail("lacks client_id");
    if (!root.contains("client_secret") || !root["client_secret"].is_string()) return fail("lacks client_secret");
    config.clientId = root["client_id"].get<std::string>();
    config.clientSecret = root["client_secret"].get<std::string>();
    if (!root.contains("guest") || !ReadAccount(root["guest"], config.guest)) return fail("lacks the guest account");
    if (!root.contains("seed_accounts") || !root["seed_accounts"].is_object()) return fail("lacks seed_accounts");
    // A second teacher and a principal are optional.
    for (const char* role : {"teacher2", "principal"}) {
        if (!root["seed_accounts"].contains(role)) continue;
        Account account;
        // A malformed optional account is skipped like an absent one, so the role is then simply
        // not in the map.
        if (ReadAccount(root["seed_accounts"][role], account)) config.seedAccounts[role] = account;
    }
    // These roles are mandatory: with "parent" absent or without a password, the error ends in
    // "lacks the seed account parent".
    for (const char* role : {"teacher", "parent", "student", "student2"}) {
        Account account;
        if (!root["seed_accounts"].contains(role) || !ReadAccount(root["seed_accounts"][role], account)) {
            return fail(std::string("lacks the seed account ") + role);
        }
        config.seedAccounts[role] = account;
    }
    return config;
}

}  // namespace zeltor::service
