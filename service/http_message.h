#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace zeltor::service {

// Header names are compared without regard to case, as HTTP does.
struct CaseInsensitiveLess {
    bool operator()(const std::string& a, const std::string& b) const;
};

using HeaderMap = std::multimap<std::string, std::string, CaseInsensitiveLess>;

// One request as the service sees it, independent of the HTTP library.
struct HttpRequest {
    std::string method;
    // Percent-decoded path without the leading "/" and without the query: "api/users_info/".
    std::string path;
    // The query string as sent, without "?".
    std::string query;
    HeaderMap headers;
    std::string body;
    // "http" or "https", and the address and port the request came in on: absolute media
    // addresses are built from them when no base address is configured.
    std::string scheme = "http";
    std::string localAddress;
    int localPort = 0;

    std::string Header(const std::string& name) const;
    bool HasHeader(const std::string& name) const;
};

struct HttpResponse {
    int status = 200;
    std::string contentType = "application/json";
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    // Set by the fault controls: close the connection without a reply.
    bool dropConnection = false;

    static HttpResponse Json(int status, const nlohmann::ordered_json& value);
    // {"error": code, "error_description": description, "message": description}
    static HttpResponse Error(int status, const std::string& code, const std::string& description);
};

// The standard reason phrase of a status code ("Not Found"); "Unknown" for codes without one.
const char* ReasonPhrase(int status);

}  // namespace zeltor::service
