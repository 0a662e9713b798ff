#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zeltor::service {

class Database;

struct TokenPair {
    std::string accessToken;
    std::string refreshToken;
    int64_t expiresIn = 0;
};

// Bearer and refresh tokens. Only their SHA-256 digests are stored; the clear texts exist in the
// reply alone.
class TokenStore {
public:
    TokenStore(Database& db, int64_t accessLifetimeSeconds, int64_t refreshLifetimeSeconds);

    TokenPair Issue(int64_t userId, int64_t now);
    // The steps of Issue, for writers that store several pairs in one transaction: new random
    // texts, the removal of dead tokens, and the two rows of a pair.
    TokenPair NewPair() const;
    void DeleteExpired(int64_t now);
    void Store(int64_t userId, const TokenPair& pair, int64_t now);
    // The user of a live access token.
    std::optional<int64_t> UserOfAccessToken(const std::string& token, int64_t now);
    // Trades a live refresh token for a new pair; the old refresh token stops working.
    std::optional<TokenPair> Refresh(const std::string& refreshToken, int64_t now);

private:
    Database& db_;
    int64_t accessLifetime_;
    int64_t refreshLifetime_;
};

}  // namespace zeltor::service
