/*
 * Gives route handlers checked access to one request: form, query and JSON fields, path ids, media
 * references and the current time. Each body or query is parsed on first use and then kept, so
 * repeated field reads cost no new parse. Input that breaks a rule goes to Fail, which throws a
 * RequestError with the status and reply body, so the accessors return only usable values. JsonInt
 * and JsonText apply similar rules to single values inside a JSON object.
 */
#include "service/call_context.h"

#include <ctime>

#include "service/crypto.h"
#include "service/json_builder.h"
#include "service/media_store.h"
#include "service/store_connection.h"

namespace zeltor::service {

// The exception text is fixed; the details for the client are in body.
RequestError::RequestError(int statusCode, nlohmann::ordered_json replyBody)
    : std::runtime_error("request refused"), status(statusCode), body(std::move(replyBody)) {}

// Never returns. Callers rely on that when they read an optional right after a failed check would
// have thrown.
void Fail(int status, const std::string& message) {
    nlohmann::ordered_json body;
    body["error"] = status == 404 ? "not_found" : "invalid_request";
    body["error_description"] = message;
    body["message"] = message;
    throw RequestError(status, body);
}

CallContext::CallContext(const HttpRequest& req, StoreConnection& store, std::string base, int64_t nowSeconds)
    : request(req),
      db(store.db),
      media(store.media),
      tokens(store.tokens),
      baseUrl(std::move(base)),
      now(nowSeconds) {}

// Refuses a JSON content type before parsing, so handlers that accept both formats must test
// BodyIsJson first.
const FormBody& CallContext::Form() {
    if (!form_) {
        if (BodyIsJson()) Fail(400, "A form body was expected");
        bool tooMany = false;
        auto parsed = FormBody::Parse(request.body, &tooMany);
        if (!parsed) Fail(400, tooMany ? "The form body has too many fields" : "The form body is malformed");
        form_ = std::move(*parsed);
    }
    return *form_;
}

const FormBody& CallContext::Query() {
    if (!query_) {
        bool tooMany = false;
        auto parsed = FormBody::Parse(request.query, &tooMany);
        if (!parsed) Fail(400, tooMany ? "The query string has too many fields" : "The query string is malformed");
        query_ = std::move(*parsed);
    }
    return *query_;
}

// Does not look at the content type itself; the caller decides that.
const nlohmann::json& CallContext::Json() {
    if (!json_) {
        std::optional<nlohmann::json> parsed = JsonBuilder::Parse(request.body);
        if (!parsed) Fail(400, "The JSON body is malformed or nested too deep");
        json_ = std::move(*parsed);
    }
    return *json_;
}

bool CallContext::BodyIsJson() const {
    std::string type = request.Header("Content-Type");
    // A substring search, so "application/json; charset=utf-8" also counts.
    return type.find("application/json") != std::string::npos;
}

// Accepts 1 to 2147483647. Anything else is a 404 rather than a 400, because a bad id means the
// address names nothing.
int64_t CallContext::PathId(size_t index) const {
    if (index >= pathParams.size()) Fail(404, "Not found");
    auto value = ParseInteger(pathParams[index]);
    if (!value || *value <= 0 || *value > INT32_MAX) Fail(404, "Not found");
    return *value;
}

std::string CallContext::Text(const std::string& name) {
    auto value = Form().Get(name);
    if (!value) Fail(400, "The field " + name + " is required");
    return *value;
}

std::string CallContext::TextOr(const std::string& name, const std::string& fallback) {
    return Form().GetOr(name, fallback);
}

int64_t CallContext::Int(const std::string& name) {
    std::string text = Text(name);
    auto value = ParseInteger(text);
    if (!value || *value < INT32_MIN || *value > INT32_MAX) Fail(400, "The field " + name + " must be a whole number");
    return *value;
}

// The fallback covers only an absent field; "order=abc" is still refused.
int64_t CallContext::IntOr(const std::string& name, int64_t fallback) {
    if (!Form().Has(name)) return fallback;
    return Int(name);
}

// Returns the text to keep in a media column. Blank input or an empty payload gives "", which edit
// handlers take as no change.
std::string CallContext::StoreMediaField(const std::string& value) {
    if (value.empty()) return "";
    if (value.rfind("base64", 0) == 0) {
        // Skips the six characters of the prefix: "base64TWFu" decodes "TWFu" into three bytes.
        auto bytes = Base64Decode(std::string_view(value).substr(6));
        if (!bytes) Fail(400, "The media payload is not valid Base64");
        if (bytes->empty()) return "";
        return media.Store(*bytes);
    }
    // Without the prefix the value is taken as an existing reference and kept as it is.
    return value;
}

std::string CallContext::MediaUrl(const std::string& stored) const {
    if (stored.empty()) return "";
    if (stored.rfind("http://", 0) == 0 || stored.rfind("https://", 0) == 0) return stored;
    // Nothing is put between the two parts, so baseUrl must end with a slash.
    return baseUrl + "media/" + stored;
}

// Like MediaUrl but without the base, so stored names give a relative path.
std::string CallContext::MediaPath(const std::string& stored) const {
    if (stored.empty()) return "";
    if (stored.rfind("http://", 0) == 0 || stored.rfind("https://", 0) == 0) return stored;
    return "media/" + stored;
}

// Uses the time given at construction, so created_at and updated_at match on a new row.
std::string CallContext::NowText() const { return FormatTime(now); }

// Formats in UTC; 0 gives "1970-01-01T00:00:00Z".
std::string FormatTime(int64_t unixSeconds) {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buffer[32];
    std::strftime(buffer, sizeof(buffer), "%Y-%m-%dT%H:%M:%SZ", &tm);
    return buffer;
}

// Accepts a whole number or text holding one, so 12 and "12" both give 12, while 12.0 and true are
// refused.
int64_t JsonInt(const nlohmann::json& object, const std::string& key) {
    if (!object.is_object() || !object.contains(key)) Fail(400, "The field " + key + " is required");
    const auto& value = object.at(key);
    if (value.is_number_integer()) {
        int64_t v = value.get<int64_t>();
        if (v < INT32_MIN || v > INT32_MAX) Fail(400, "The field " + key + " is out of range");
        return v;
    }
    if (value.is_string()) {
        auto parsed = ParseInteger(value.get<std::string>());
        if (parsed && *parsed >= INT32_MIN && *parsed <= INT32_MAX) return *parsed;
    }
    Fail(400, "The field " + key + " must be a whole number");
}

std::string JsonText(const nlohmann::json& object, const std::string& key, const std::string& fallback) {
    if (!object.is_object() || !object.contains(key)) return fallback;
    const auto& value = object.at(key);
    if (value.is_string()) return value.get<std::string>();
    // Numbers and booleans become their JSON text, such as "5" or "true". Null is refused and does
    // not fall back.
    if (value.is_number_integer() || value.is_boolean()) return value.dump();
    Fail(400, "The field " + key + " must be a text");
}

}  // namespace zeltor::service
