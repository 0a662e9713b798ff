#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "service/form_body.h"
#include "service/http_message.h"

namespace zeltor::service {

class Database;
class MediaStore;
class StoreConnection;
class TokenStore;

// Thrown by handlers for a refused request; the store is rolled back and the body sent.
class RequestError : public std::runtime_error {
public:
    RequestError(int status, nlohmann::ordered_json body);
    int status;
    nlohmann::ordered_json body;
};

// {"error": ..., "error_description": message, "message": message} with the given status.
[[noreturn]] void Fail(int status, const std::string& message);

struct AuthUser {
    int64_t id = 0;
    std::string username;
    std::string group;
};

// What a handler gets: the request, the store, the caller and the address base of media.
class CallContext {
public:
    CallContext(const HttpRequest& request, StoreConnection& store, std::string baseUrl, int64_t now);

    const HttpRequest& request;
    Database& db;
    MediaStore& media;
    TokenStore& tokens;
    // Absolute base address ending in "/".
    std::string baseUrl;
    // Seconds since the epoch, from the service's clock.
    int64_t now;
    AuthUser user;
    // Values of the {placeholders} in the route, in order.
    std::vector<std::string> pathParams;

    // The body as a form; 400 when it is not one.
    const FormBody& Form();
    // The query string as a form; 400 when malformed.
    const FormBody& Query();
    // The body as JSON; 400 when it is not JSON.
    const nlohmann::json& Json();
    bool BodyIsJson() const;

    // The {placeholder} at index as a positive id; 404 otherwise.
    int64_t PathId(size_t index) const;

    // Field readers on the form. A missing required field or a malformed number is a 400.
    std::string Text(const std::string& name);
    std::string TextOr(const std::string& name, const std::string& fallback);
    int64_t Int(const std::string& name);
    int64_t IntOr(const std::string& name, int64_t fallback);

    // Turns a media field into the stored reference: "" stays "", "base64"+data is decoded and
    // stored (400 when the data is not Base64), any other text (an address) is kept as sent.
    std::string StoreMediaField(const std::string& value);
    // Absolute address of a stored reference ("" for none).
    std::string MediaUrl(const std::string& stored) const;
    // The same address relative to the base, without a leading "/".
    std::string MediaPath(const std::string& stored) const;
    // The creation time text for "now".
    std::string NowText() const;

private:
    std::optional<FormBody> form_;
    std::optional<FormBody> query_;
    std::optional<nlohmann::json> json_;
};

// "2026-12-18T12:00:00Z"
std::string FormatTime(int64_t unixSeconds);
// Whole number from a JSON string or number; 400 otherwise.
int64_t JsonInt(const nlohmann::json& object, const std::string& key);
std::string JsonText(const nlohmann::json& object, const std::string& key, const std::string& fallback);

}  // namespace zeltor::service
