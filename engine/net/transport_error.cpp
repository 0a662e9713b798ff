/*
 * Maps the code of a failed libcurl transfer to an English text in one switch, with codes that a
 * caller need not tell apart sharing a text. The host and unreadable-reply texts come from the
 * shared constants in web_request.h, because callers compare against them.
 */
#include "engine/net/transport_error.h"

#include <curl/curl.h>

#include "engine/net/web_request.h"

namespace engine::net {

std::string TransportErrorText(int curlCode) {
    const auto code = static_cast<CURLcode>(curlCode);
    switch (code) {
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
            // Copied into a new string because the constant is a string_view and the function
            // returns an owning std::string.
            return std::string(kCannotResolveHost);
        case CURLE_COULDNT_CONNECT:
            return std::string(kCannotConnectHost);
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
        case CURLE_SSL_CRL_BADFILE:
        case CURLE_SSL_ENGINE_INITFAILED:
            return "Unable to complete SSL connection";
        case CURLE_UNSUPPORTED_PROTOCOL:
            return "Unsupported protocol";
        case CURLE_URL_MALFORMAT:
            return "Malformed URL";
        case CURLE_GOT_NOTHING:
            return "Received no data in response";
        case CURLE_RECV_ERROR:
        // A body that ended before its announced length counts as a receive failure, not as a
        // short success.
        case CURLE_PARTIAL_FILE:
            return "Failed to receive data";
        case CURLE_SEND_ERROR:
            return "Failed to send data";
        case CURLE_TOO_MANY_REDIRECTS:
            return "Redirect limit exceeded";
        case CURLE_WEIRD_SERVER_REPLY:
            return std::string(kUnreadableReply);
        case CURLE_OUT_OF_MEMORY:
            return "Out of memory";
        default:
            // Codes without a case keep libcurl's own wording after the prefix.
            return std::string("Transport failure: ") + curl_easy_strerror(code);
    }
}

}  // namespace engine::net
