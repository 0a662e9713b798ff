/*
 * Creates, stores, checks and trades access and refresh tokens. Clear texts come from NewPair and
 * leave in the returned pair, while lookups hash the given text and compare digests. Times are
 * seconds supplied by the caller, and both kinds share one table, told apart by kind.
 */
#include "service/token_store.h"

#include "service/crypto.h"
#include "service/database.h"

namespace zeltor::service {

TokenStore::TokenStore(Database& db, int64_t accessLifetimeSeconds, int64_t refreshLifetimeSeconds)
    : db_(db), accessLifetime_(accessLifetimeSeconds), refreshLifetime_(refreshLifetimeSeconds) {}

TokenPair TokenStore::Issue(int64_t userId, int64_t now) {
    DeleteExpired(now);
    TokenPair pair = NewPair();
    Store(userId, pair, now);
    return pair;
}

TokenPair TokenStore::NewPair() const {
    TokenPair pair;
    pair.accessToken = RandomToken(40);
    pair.refreshToken = RandomToken(40);
    // A duration in seconds, not the moment of expiry that Store computes.
    pair.expiresIn = accessLifetime_;
    return pair;
}

// The bound matches the lookups, which need expires_at > now: a token expiring at 1000 works at
// 999 and is dead at 1000.
void TokenStore::DeleteExpired(int64_t now) { db_.Run("DELETE FROM tokens WHERE expires_at <= ?", now); }

void TokenStore::Store(int64_t userId, const TokenPair& pair, int64_t now) {
    db_.Run("INSERT INTO tokens(token_hash, kind, user_id, expires_at) VALUES (?, 'access', ?, ?)",
            Sha256Hex(pair.accessToken), userId, now + accessLifetime_);
    db_.Run("INSERT INTO tokens(token_hash, kind, user_id, expires_at) VALUES (?, 'refresh', ?, ?)",
            Sha256Hex(pair.refreshToken), userId, now + refreshLifetime_);
}

std::optional<int64_t> TokenStore::UserOfAccessToken(const std::string& token, int64_t now) {
    if (token.empty()) return std::nullopt;
    return db_.QueryInt("SELECT user_id FROM tokens WHERE token_hash = ? AND kind = 'access' AND expires_at > ?",
                        Sha256Hex(token), now);
}

std::optional<TokenPair> TokenStore::Refresh(const std::string& refreshToken, int64_t now) {
    if (refreshToken.empty()) return std::nullopt;
    std::string digest = Sha256Hex(refreshToken);
    // The kind test keeps an access token from being traded here.
    auto user = db_.QueryInt("SELECT user_id FROM tokens WHERE token_hash = ? AND kind = 'refresh' AND expires_at > ?",
                             digest, now);
    if (!user) return std::nullopt;
    // Removed before the new pair is made, so a later trade of the same text finds no row.
    db_.Run("DELETE FROM tokens WHERE token_hash = ?", digest);
    return Issue(*user, now);
}

}  // namespace zeltor::service
