#pragma once

#include <map>
#include <optional>
#include <string>

namespace zeltor::service {

struct Account {
    std::string username;
    std::string password;
};

// The settings shared with the app: OAuth2 client credentials, the guest account and the
// accounts the seeder creates ("teacher", "parent", "student", "student2").
struct ServiceConfig {
    std::string clientId;
    std::string clientSecret;
    Account guest;
    std::map<std::string, Account> seedAccounts;

    // Reads config/zeltor.defaults.json or another file of the same shape; nullopt and an
    // error text when the file is missing or lacks a key.
    [[nodiscard]] static std::optional<ServiceConfig> Load(const std::string& path, std::string* error);
    // The defaults file of the source tree.
    static std::string DefaultPath();
};

}  // namespace zeltor::service
