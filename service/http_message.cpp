/*
 * Compares header names, looks headers up, and builds JSON replies. Error fills a fixed
 * three-field body and passes it to Json, so both share the same response set-up.
 */
#include "service/http_message.h"

#include <algorithm>
#include <cctype>

namespace zeltor::service {

bool CaseInsensitiveLess::operator()(const std::string& a, const std::string& b) const {
    // The casts keep bytes above 0x7F from reaching tolower as negative values, for which its
    // behaviour is undefined.
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
}

// An absent header and an empty one both give an empty string; HasHeader tells them apart. Of
// repeated headers only one value is returned.
std::string HttpRequest::Header(const std::string& name) const {
    auto it = headers.find(name);
    return it == headers.end() ? std::string() : it->second;
}

bool HttpRequest::HasHeader(const std::string& name) const { return headers.count(name) > 0; }

HttpResponse HttpResponse::Json(int status, const nlohmann::ordered_json& value) {
    HttpResponse res;
    res.status = status;
    // dump throws when a string in the value is not valid UTF-8, so text has to be checked before
    // it gets here.
    res.body = value.dump();
    return res;
}

HttpResponse HttpResponse::Error(int status, const std::string& code, const std::string& description) {
    // The ordered type writes the fields in the order they are set here.
    nlohmann::ordered_json body;
    body["error"] = code;
    body["error_description"] = description;
    body["message"] = description;
    return Json(status, body);
}

const char* ReasonPhrase(int status) {
    switch (status) {
        case 200: return "OK";
        case 201: return "Created";
        case 204: return "No Content";
        case 400: return "Bad Request";
        case 401: return "Unauthorized";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 405: return "Method Not Allowed";
        case 409: return "Conflict";
        case 413: return "Payload Too Large";
        case 415: return "Unsupported Media Type";
        case 418: return "I'm a teapot";
        case 422: return "Unprocessable Entity";
        case 429: return "Too Many Requests";
        case 500: return "Internal Server Error";
        case 501: return "Not Implemented";
        case 502: return "Bad Gateway";
        case 503: return "Service Unavailable";
        case 504: return "Gateway Timeout";
        default: return "Unknown";
    }
}

}  // namespace zeltor::service
