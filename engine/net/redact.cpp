/*
 * Masks secrets in headers, forms, JSON texts and whole requests before they are logged. JSON is
 * parsed, masked in place by a recursive walk and dumped again, so the result has the dumper's
 * layout, not the sender's. RedactBody picks the path by content type, and DescribeRequestForLog
 * builds on it and on RedactHeaders. Where masking JSON fails, the whole text gives way to
 * kRedacted.
 */
#include "engine/net/redact.h"

#include <algorithm>
#include <cctype>

#include "engine/json/json_text.h"
#include "engine/json/text_tree.h"
#include "engine/net/download_limits.h"
#include "engine/json/record_io.h"

namespace engine::net {

namespace {

// Bounds the recursion of MaskSecrets. The root has depth 0, so a value at depth 128 is still
// walked and one at 129 is refused.
constexpr int kMaxDepth = 128;

std::string Lower(std::string_view text) {
    std::string out(text);
    // std::tolower is undefined for negative values, so bytes above 0x7F must pass through
    // unsigned char.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

bool ContainsIgnoreCase(std::string_view text, std::string_view part) {
    return Lower(text).find(Lower(part)) != std::string::npos;
}

// False when the value nests deeper than kMaxDepth.
bool MaskSecrets(json::Json& value, int depth) {
    if (depth > kMaxDepth) {
        return false;
    }
    if (value.is_object()) {
        for (auto& [key, member] : value.items()) {
            if (IsSecretName(key)) {
                // The member is replaced whatever its type, so an object under a secret name goes
                // as a whole and is not walked.
                member = std::string(kRedacted);
            } else if (!MaskSecrets(member, depth + 1)) {
                // Leaves the value partly masked; a caller that gets false must not show it.
                return false;
            }
        }
    } else if (value.is_array()) {
        for (json::Json& element : value) {
            if (!MaskSecrets(element, depth + 1)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

bool IsSecretName(std::string_view name) {
    const std::string lower = Lower(name);
    // The whole name has to match: "Access_Token" counts, "token_type" does not.
    return lower == "password" || lower == "client_secret" || lower == "access_token" || lower == "refresh_token" ||
           lower == "token";
}

std::string RedactHeaderValue(std::string_view name, std::string_view value) {
    return Lower(name) == "authorization" ? std::string(kRedacted) : std::string(value);
}

HeaderList RedactHeaders(const HeaderList& headers) {
    HeaderList out;
    out.reserve(headers.size());
    for (const auto& [name, value] : headers) {
        out.emplace_back(name, RedactHeaderValue(name, value));
    }
    return out;
}

FormFields RedactForm(const FormFields& fields) {
    FormFields out;
    out.reserve(fields.size());
    for (const auto& [name, value] : fields) {
        out.emplace_back(name, IsSecretName(name) ? std::string(kRedacted) : value);
    }
    return out;
}

std::string RedactJson(std::string_view text) {
    std::optional<json::Json> value = json::Parse(text);
    if (!value || !MaskSecrets(*value, 0)) {
        return std::string(kRedacted);
    }
    return json::Dump(*value);
}

std::string RedactBody(std::string_view body, std::string_view contentType) {
    // A substring test, so "application/problem+json; charset=utf-8" counts as JSON too.
    if (ContainsIgnoreCase(contentType, "json")) {
        return RedactJson(body);
    }
    if (ContainsIgnoreCase(contentType, "x-www-form-urlencoded")) {
        return EncodeForm(RedactForm(DecodeForm(body)));
    }
    if (json::Parse(body)) {
        return RedactJson(body);
    }
    return std::string(body);
}

std::string RedactReply(std::string_view text, std::string_view /*contentType*/, bool fromTokenEndpoint) {
    if (fromTokenEndpoint) {
        return std::string(kRedacted);
    }
    // Taken from the received text, so the notes below give its size and not that of the masked
    // form.
    const std::string length = std::to_string(text.size()) + " bytes";
    // The fast reader takes nearly every reply and gives what Parse gives; Parse has the
    // rest (and says what is wrong with a text that is not JSON).
    std::optional<json::Json> value;
    if (std::optional<json::TextTree> tree = json::TextTree::Read(text)) {
        value = tree->ToJson(0);
    } else {
        value = json::Parse(text);
    }
    if (!value) {
        // An error page may echo anything, binary bytes and secrets included.
        return "(a reply of " + length + " that is not JSON)";
    }
    std::string shown = MaskSecrets(*value, 0) ? json::Dump(*value) : std::string(kRedacted);
    // The cut comes after masking, since a shortened text would no longer parse. The note is added
    // past the cap.
    if (shown.size() > DownloadLimits::kLoggedBodyBytes) {
        shown.resize(DownloadLimits::kLoggedBodyBytes);
        shown += "... (" + length + ")";
    }
    return shown;
}

std::string DescribeRequestForLog(const WebRequest& request) {
    std::string contentType = request.ContentType();
    for (const auto& [name, value] : request.RequestHeaders()) {
        // A Content-Type header overrides the request's own type, as it does in
        // RequestPump::Start; of several, the last counts.
        if (Lower(name) == "content-type") {
            contentType = value;
        }
    }
    std::string out = request.Method() + " " + request.Url();
    for (const auto& [name, value] : RedactHeaders(request.RequestHeaders())) {
        out += "\n" + name + ": " + value;
    }
    if (!request.RequestBody().empty()) {
        out += "\n\n" + RedactBody(request.RequestBody(), contentType);
    }
    return out;
}

}  // namespace engine::net
