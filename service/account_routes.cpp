/*
 * Answers the account side of the web API: signing in, registering, editing the profile, finding
 * schools, tying a class to a school, the virtual dollar balance and stored media.
 * RegisterAccountRoutes binds the handlers to methods and paths; a handler takes its input from
 * the CallContext and returns an HttpResponse, or leaves early through Fail. Sign-in works with
 * the service's TokenIssueQueue and opens a transaction only to refresh a token. Handlers without
 * a transaction of their own run inside the one the service opens around the call, so their writes
 * last only when the reply is not an error.
 */
#include <algorithm>

#include "service/call_context.h"
#include "service/crypto.h"
#include "service/database.h"
#include "service/like_pattern.h"
#include "service/media_store.h"
#include "service/route_tables.h"
#include "service/token_issue_queue.h"
#include "service/token_store.h"
#include "service/user_records.h"

namespace zeltor::service {

namespace {

// Shared by an empty username, an unknown one, a wrong password and a refused refresh token, so
// the reply does not tell which of them it was.
HttpResponse InvalidGrant() {
    Json body;
    body["error"] = "invalid_grant";
    body["error_description"] = "Invalid credentials given.";
    return HttpResponse::Json(400, body);
}

// Checks the client application by HTTP Basic, not the user: the part after the scheme must decode
// to the client id, a colon and the client secret.
bool ClientCredentialsMatch(const HttpRequest& request, const ServiceConfig& config) {
    std::string header = request.Header("Authorization");
    // The scheme with its space is six characters long; a shorter header would make substr(6)
    // below throw.
    if (header.size() < 6) return false;
    std::string scheme = header.substr(0, 6);
    // The scheme is compared without regard to case. The unsigned char parameter keeps tolower
    // defined for bytes above 127.
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    if (scheme != "basic ") return false;
    auto decoded = Base64Decode(header.substr(6));
    if (!decoded) return false;
    // A constant-time compare keeps the duration from showing how much of the value matched.
    return ConstantTimeEquals(*decoded, config.clientId + ":" + config.clientSecret);
}

Json LoginDataJson(const TokenPair& pair) {
    Json j;
    j["access_token"] = pair.accessToken;
    j["expires_in"] = pair.expiresIn;
    j["refresh_token"] = pair.refreshToken;
    j["scope"] = "read write";
    j["token_type"] = "Bearer";
    return j;
}

// Runs outside the request transaction: the password is checked with no transaction open, so
// that sign-ins hash on every core at once; the new pairs are written in shared transactions.
HttpResponse Token(CallContext& ctx, const ServiceConfig& config, TokenIssueQueue& signIns) {
    if (!ClientCredentialsMatch(ctx.request, config)) {
        Json body;
        body["error"] = "invalid_client";
        body["error_description"] = "Client authentication failed.";
        return HttpResponse::Json(401, body);
    }
    std::string grant = ctx.TextOr("grant_type", "");
    if (grant == "password") {
        std::string username = ctx.TextOr("username", "");
        std::string password = ctx.TextOr("password", "");
        if (username.empty()) return InvalidGrant();
        int64_t userId = 0;
        std::string stored;
        {
            // The statement lives only in this block, so its read has ended before the slow
            // password check starts; the id and the hash are copied out first.
            Statement st = ctx.db.Prepare("SELECT id, password_hash FROM users WHERE username = ?");
            st.BindAll(username);
            if (!st.Step()) return InvalidGrant();
            userId = st.Int(0);
            stored = st.Text(1);
        }
        if (!VerifyPassword(password, stored)) return InvalidGrant();
        // The pair is written through the queue and not on this request's connection, which is why
        // the password branch opens no transaction.
        return HttpResponse::Json(200, LoginDataJson(signIns.Issue(userId, ctx.now)));
    }
    if (grant == "refresh_token") {
        // Needed here because the service opens no transaction for this route. A refused token
        // returns before Commit, so nothing of the attempt is kept.
        Transaction transaction(ctx.db);
        auto pair = ctx.tokens.Refresh(ctx.TextOr("refresh_token", ""), ctx.now);
        if (!pair) return InvalidGrant();
        transaction.Commit();
        return HttpResponse::Json(200, LoginDataJson(*pair));
    }
    Json body;
    body["error"] = "unsupported_grant_type";
    body["error_description"] = "The grant type is not supported.";
    return HttpResponse::Json(400, body);
}

HttpResponse Register(CallContext& ctx) {
    std::string username = ctx.TextOr("username", "");
    std::string password = ctx.TextOr("password", "");
    // size() counts bytes, so a name with accented letters reaches the limit before it has 150
    // characters.
    if (username.empty() || username.size() > 150) Fail(400, "The field username is required");
    if (password.empty()) Fail(400, "The field password is required");
    // Hashed before the first read, so that no snapshot of the store is held while it runs.
    std::string passwordHash = HashPassword(password);
    auto groupId = ParseInteger(ctx.TextOr("group_id", ""));
    // Stays empty for a number outside the list below, such as 2, and for a group_id that is
    // missing or not a number; all of these end in the 400 reply. A group_id of 3 gives "teacher".
    std::string group;
    if (groupId) {
        if (*groupId == 1) group = "principal";
        if (*groupId == 3) group = "teacher";
        if (*groupId == 4) group = "parent";
        if (*groupId == 5) group = "student";
    }
    if (group.empty()) {
        Json body;
        body["message"] = "This field is not in the object: group_id. UsersGroup matching query does not exist.";
        body["group_id"] = Json::array({"This field is not in the object", "UsersGroup matching query does not exist"});
        return HttpResponse::Json(400, body);
    }
    // Both sides are lowered, so "ana" is refused while "Ana" exists.
    if (ctx.db.QueryInt("SELECT id FROM users WHERE lower(username) = lower(?)", username)) {
        Json body;
        body["message"] = "The field username already exists";
        body["username"] = Json::array({"This field already exist"});
        return HttpResponse::Json(400, body);
    }
    // Stored only once the checks have passed. The service keeps pending media after a good reply
    // and discards it when the insert below fails.
    std::string avatar = ctx.StoreMediaField(ctx.TextOr("base64_icon", ""));
    std::string lang = ctx.TextOr("lang", "en");
    // Two languages are kept; another value such as "fr" is stored as "en".
    if (lang != "es") lang = "en";
    ctx.db.Run(
        "INSERT INTO users(username, password_hash, grp, first_name, last_name, email, avatar, language, created_at, "
        "updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        username, passwordHash, group, ctx.TextOr("firstname", ""), ctx.TextOr("lastname", ""),
        ctx.TextOr("email", ""), avatar, lang, ctx.NowText(), ctx.NowText());
    Json body;
    body["message"] = "User created";
    // Must be read before another insert on this connection, or it would name a different row.
    body["id"] = ctx.db.LastInsertId();
    body["username"] = username;
    return HttpResponse::Json(200, body);
}

// Mixes two kinds of update: names, avatar and language change only when the request gives them,
// while salutation, gender and message mode are written on each call.
HttpResponse EditProfile(CallContext& ctx) {
    const FormBody& form = ctx.Form();
    int64_t salutation = ctx.IntOr("salutation_id", 0);
    int64_t gender = ctx.IntOr("gender_id", 0);
    int64_t mode = ctx.IntOr("mode_message_id", 0);
    int64_t languageId = ctx.IntOr("language_id", 0);
    if (languageId < 0 || languageId > 2) Fail(400, "The field language_id must be 0, 1 or 2");
    std::string avatar = ctx.StoreMediaField(ctx.TextOr("base64_icon", ""));
    // Has tells a missing field from an empty one: a missing first name keeps the old value, an
    // empty one clears it.
    if (form.Has("firstname")) {
        ctx.db.Run("UPDATE users SET first_name = ? WHERE id = ?", ctx.TextOr("firstname", ""), ctx.user.id);
    }
    if (form.Has("lastname")) {
        ctx.db.Run("UPDATE users SET last_name = ? WHERE id = ?", ctx.TextOr("lastname", ""), ctx.user.id);
    }
    // A number left out of the request was read as 0 above, so it is stored as 0 here; a client
    // has to send all three to keep them.
    ctx.db.Run("UPDATE users SET salutation = ?, gender = ?, mode_message = ?, updated_at = ? WHERE id = ?",
               salutation, gender, mode, ctx.NowText(), ctx.user.id);
    // An empty name means no new picture came with the request, and the old one stays.
    if (!avatar.empty()) ctx.db.Run("UPDATE users SET avatar = ? WHERE id = ?", avatar, ctx.user.id);
    // A language_id of 0, also the default, matches neither line and leaves the language as it
    // was.
    if (languageId == 1) ctx.db.Run("UPDATE users SET language = 'en' WHERE id = ?", ctx.user.id);
    if (languageId == 2) ctx.db.Run("UPDATE users SET language = 'es' WHERE id = ?", ctx.user.id);
    Json body;
    body["message"] = "Profile updated";
    return HttpResponse::Json(200, body);
}

HttpResponse ForgotPassword(CallContext& ctx) {
    std::string username = ctx.TextOr("username", "");
    std::string email = ctx.TextOr("email", "");
    auto id = ctx.db.QueryInt("SELECT id FROM users WHERE lower(username) = lower(?) AND lower(email) = lower(?)",
                              username, email);
    // Empty fields are refused even when the query found a row: Register stores an empty e-mail
    // when none is given, and that would match an empty field here.
    if (username.empty() || email.empty() || !id) {
        Json body;
        body["message"] = "Username with Email does not exist";
        body["detail"] = "The username and contact information combination do not exist";
        return HttpResponse::Json(400, body);
    }
    Json body;
    body["message"] = "A link to reset the password was sent to the e-mail address";
    return HttpResponse::Json(200, body);
}

HttpResponse SearchSchools(CallContext& ctx) {
    std::string keyword = ctx.TextOr("keyword", "");
    int64_t page = ctx.IntOr("page_number", 1);
    int64_t perPage = ctx.IntOr("number_per_page", 10);
    if (page < 1 || perPage < 1 || perPage > 100) Fail(400, "Paging out of range");
    // One pattern serves both queries, so the count and the listed rows follow the same filter.
    std::string pattern = ContainsPattern(keyword);
    // Counts the matches on all pages, not only those returned, so that a client can work out how
    // many pages there are.
    int64_t count = ctx.db
                        .QueryInt("SELECT count(*) FROM schools WHERE name LIKE ?1 ESCAPE '\\' OR city LIKE ?1 "
                                  "ESCAPE '\\'",
                                  pattern)
                        .value_or(0);
    // The id breaks ties between schools of the same name; without it a row could move between
    // pages from one call to the next.
    Statement st = ctx.db.Prepare(
        "SELECT id, name, country, city, state FROM schools WHERE name LIKE ?1 ESCAPE '\\' OR city LIKE ?1 ESCAPE "
        "'\\' ORDER BY name, id LIMIT ?2 OFFSET ?3");
    // Pages count from 1: page 3 with 10 per page skips (3 - 1) * 10 = 20 rows.
    st.BindAll(pattern, perPage, (page - 1) * perPage);
    Json schools = Json::array();
    while (st.Step()) {
        Json s;
        s["id"] = st.Int(0);
        s["name"] = st.Text(1);
        s["country"] = st.Text(2);
        s["city"] = st.Text(3);
        s["state"] = st.Text(4);
        schools.push_back(s);
    }
    Json body;
    body["count"] = count;
    body["schools"] = schools;
    body["error"] = "";
    return HttpResponse::Json(200, body);
}

HttpResponse RelateClassWithSchool(CallContext& ctx) {
    int64_t userId = ctx.Int("user_id");
    int64_t schoolId = ctx.Int("school_id");
    int64_t classId = ctx.Int("class_id");
    if (userId != ctx.user.id) Fail(400, "The user_id must be the signed-in user");
    if (!ctx.db.QueryInt("SELECT id FROM schools WHERE id = ?", schoolId)) Fail(404, "Unknown school");
    // A class of another owner gives the same 404 as one that does not exist.
    if (!ctx.db.QueryInt("SELECT id FROM classes WHERE id = ? AND owner_id = ?", classId, ctx.user.id)) {
        Fail(404, "Unknown class");
    }
    // Filtering by id alone is enough because ownership was checked just above in the same
    // transaction.
    ctx.db.Run("UPDATE classes SET school_id = ?, updated_at = ? WHERE id = ?", schoolId, ctx.NowText(), classId);
    // Only a user without a school, stored as 0, takes this one; relating a second class elsewhere
    // leaves the user's first school in place.
    ctx.db.Run("UPDATE users SET school_id = ? WHERE id = ? AND school_id = 0", schoolId, ctx.user.id);
    Json body;
    body["message"] = "Class related with school";
    return HttpResponse::Json(200, body);
}

// Success and refusal share this shape, so a client finds both balances and the "Error" key in
// either; the key is empty on success.
Json DollarsJson(const std::string& message, int64_t balance, int64_t newBalance, const std::string& error) {
    Json j;
    j["message"] = message;
    j["balance"] = balance;
    j["new_balance"] = newBalance;
    j["Error"] = error;
    return j;
}

// The amount is signed, so the same call earns and spends. With a balance of 50, an amount of -20
// stores 30, while -80 would give -30 and is refused.
HttpResponse AddDollars(CallContext& ctx) {
    int64_t amount = ctx.Int("amount");
    // The read and the update share one transaction. If another request changes the store in
    // between, the write fails as busy and ApiService::Handle runs the call again, so no change is
    // lost.
    int64_t balance = ctx.db.QueryInt("SELECT virtual_dollars FROM users WHERE id = ?", ctx.user.id).value_or(0);
    int64_t updated = balance + amount;
    // Answered with a reply instead of Fail so that the body can carry the unchanged balance.
    if (updated < 0) return HttpResponse::Json(400, DollarsJson("", balance, balance, "Insufficient balance"));
    // The sum is held in 64 bits, so going past the 32-bit limit is seen here before it is stored.
    if (updated > INT32_MAX) Fail(400, "The balance would overflow");
    ctx.db.Run("UPDATE users SET virtual_dollars = ? WHERE id = ?", updated, ctx.user.id);
    return HttpResponse::Json(200, DollarsJson("Balance updated", balance, updated, ""));
}

HttpResponse GetDollars(CallContext& ctx) {
    int64_t balance = ctx.db.QueryInt("SELECT virtual_dollars FROM users WHERE id = ?", ctx.user.id).value_or(0);
    return HttpResponse::Json(200, DollarsJson("", balance, balance, ""));
}

HttpResponse ServeMedia(CallContext& ctx) {
    auto item = ctx.media.Load(ctx.pathParams.at(0));
    if (!item) Fail(404, "No such media");
    HttpResponse res;
    res.status = 200;
    res.contentType = item->contentType;
    // Moved, since the item is dropped on return and a media file may be large to copy.
    res.body = std::move(item->bytes);
    return res;
}

}  // namespace

// The token route captures config and signIns by reference, so both must outlive the router's last
// call.
void RegisterAccountRoutes(Router& router, const ServiceConfig& config, TokenIssueQueue& signIns) {
    router.Add("GET", "", Access::Open, [](CallContext&) {
        Json body;
        body["status"] = "ok";
        return HttpResponse::Json(200, body);
    });
    router.Add("GET", "media/{name}", Access::Open, ServeMedia);
    // The flag in the options makes ApiService::Run skip its own transaction, so none is open
    // while Token checks a password.
    router.Add(
        "POST", "o/token/", Access::Open,
        [&config, &signIns](CallContext& ctx) { return Token(ctx, config, signIns); },
        RouteOptions{kDefaultBodyLimit, true});
    router.Add("POST", "api/users_register/", Access::Open, Register, kMediaRoute);
    router.Add("GET", "api/users_info/", Access::Bearer,
               [](CallContext& ctx) { return HttpResponse::Json(200, UserDataJson(ctx, ctx.user.id, false)); });
    router.Add("POST", "api/edit_user_profile/", Access::Bearer, EditProfile, kMediaRoute);
    router.Add("POST", "api/forgot_password/", Access::Open, ForgotPassword);
    router.Add("POST", "api/schools/", Access::Bearer, SearchSchools);
    router.Add("POST", "api/relate_class_with_school/", Access::Bearer, RelateClassWithSchool);
    router.Add("GET", "api/pages_read/", Access::Bearer, [](CallContext& ctx) {
        Json body;
        body["pages_read"] = ctx.db.QueryInt("SELECT pages_read FROM users WHERE id = ?", ctx.user.id).value_or(0);
        return HttpResponse::Json(200, body);
    });
    router.Add("POST", "api/virtual_dollars/", Access::Bearer, AddDollars);
    router.Add("GET", "api/virtual_dollars/", Access::Bearer, GetDollars);
}

}  // namespace zeltor::service
