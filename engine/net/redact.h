#pragma once

#include <string>
#include <string_view>

#include "engine/net/form_encoding.h"
#include "engine/net/web_request.h"

namespace engine::net {

// Masks secrets in what the web layer writes to the log. Every secret value becomes
// kRedacted; names and everything else stay readable.
inline constexpr std::string_view kRedacted = "***";

// True for the names of secret form fields and JSON members: "password",
// "client_secret", "access_token", "refresh_token" and "token" (case ignored).
bool IsSecretName(std::string_view name);

// The value itself, or kRedacted for "Authorization" (case ignored).
std::string RedactHeaderValue(std::string_view name, std::string_view value);
HeaderList RedactHeaders(const HeaderList& headers);
FormFields RedactForm(const FormFields& fields);

// JSON text with the value of every secret member, at any depth, masked. Text that does
// not parse (or nests too deep to walk) could hold anything and is masked whole.
std::string RedactJson(std::string_view text);

// A request or reply body by its content type: JSON types by RedactJson, forms by
// RedactForm; another type is masked as JSON when it parses as JSON, else kept.
std::string RedactBody(std::string_view body, std::string_view contentType);

// A reply text for the log. The token endpoint's replies are masked whole. A JSON reply is
// masked as RedactJson and cut to DownloadLimits::kLoggedBodyBytes; any other reply shows
// only its length, whatever its content type claims.
std::string RedactReply(std::string_view text, std::string_view contentType, bool fromTokenEndpoint);

// A multi-line description of a request (method, address, headers, body) with every
// secret masked.
std::string DescribeRequestForLog(const WebRequest& request);

}  // namespace engine::net
