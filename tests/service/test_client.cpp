#include "tests/service/test_client.h"

#include <algorithm>

#include <httplib.h>

namespace zeltor::service::testing {

// The false turns parse exceptions off, so an empty or malformed body is not reported here;
// indexing the discarded value by key still throws.
nlohmann::json Reply::Json() const { return nlohmann::json::parse(body, nullptr, false); }

namespace {

// The bytes a form field carries as they are.
struct PlainBytes {
    bool of[256];
    // The table is filled at compile time. The counter is an int because an unsigned char could
    // never reach 256 and the loop would not end.
    constexpr PlainBytes() : of() {
        for (int c = 0; c < 256; ++c) {
            of[c] = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' ||
                    c == '_' || c == '.' || c == '*';
        }
    }
};
constexpr PlainBytes kPlain;

}  // namespace

std::string FormEncode(const Fields& fields) {
    static const char hex[] = "0123456789ABCDEF";
    size_t longest = 0;
    // Worst case: every byte becomes three characters, plus one '=' and one '&' per field. For the
    // field {"a", "b c"} that is 3 * (1 + 3) + 2 = 14, while "a=b+c" uses 5. The writes below are
    // not bounds-checked and rely on this figure.
    for (const auto& [name, value] : fields) longest += 3 * (name.size() + value.size()) + 2;
    // Written through a plain pointer: media fields run to megabytes.
    std::string out(longest, '\0');
    char* w = out.data();
    for (const auto& [name, value] : fields) {
        // Every field writes at least its '=', so the pointer is at the start only before the
        // first one, even when names and values are empty.
        if (w != out.data()) *w++ = '&';
        for (const std::string* part : {&name, &value}) {
            const unsigned char* in = reinterpret_cast<const unsigned char*>(part->data());
            const size_t size = part->size();
            for (size_t i = 0; i < size; ++i) {
                // Unsigned, because a byte above 127 held in a signed char would index the tables
                // with a negative number.
                unsigned char c = in[i];
                if (kPlain.of[c]) {
                    *w++ = static_cast<char>(c);
                } else if (c == ' ') {
                    *w++ = '+';
                } else {
                    // The high four bits come first: byte 0xC3 gives hex[12] and hex[3], so "%C3".
                    w[0] = '%';
                    w[1] = hex[c >> 4];
                    w[2] = hex[c & 15];
                    w += 3;
                }
            }
            if (part == &name) *w++ = '=';
        }
    }
    out.resize(static_cast<size_t>(w - out.data()));
    return out;
}

TestClient::TestClient(int port, bool tls, std::string caFile) : port_(port), tls_(tls), caFile_(std::move(caFile)) {}

namespace {

Reply Convert(const httplib::Result& result) {
    Reply reply;
    // Without a response there is nothing to dereference; the status stays 0, which is how tests
    // recognise a transport failure.
    if (!result) {
        reply.error = httplib::to_string(result.error());
        return reply;
    }
    reply.status = result->status;
    reply.body = result->body;
    reply.contentType = result->get_header_value("Content-Type");
    return reply;
}

// A template because httplib::Client and httplib::SSLClient have no common base class.
template <typename Client>
Reply SendWith(Client& client, const std::string& method, const std::string& path, const std::string& body,
               const std::string& contentType, const Headers& headers) {
    client.set_connection_timeout(5, 0);
    client.set_tcp_nodelay(true);
    client.set_read_timeout(60, 0);
    httplib::Headers h;
    // The target is a multimap, so a header name given twice is sent twice.
    for (const auto& [k, v] : headers) h.emplace(k, v);
    // Callers leave out the leading slash: "" asks for "/", and "o/token/" for "/o/token/".
    std::string target = "/" + path;
    // Bodies are written straight from the caller's string (some tests send tens of
    // megabytes); an empty one goes as it is.
    const char* type = contentType.c_str();
    const bool stream = !body.empty();
    auto provide = [&body](size_t offset, size_t length, httplib::DataSink& sink) {
        // httplib calls this again with a larger offset until the whole body is sent. Each call
        // writes at most 1 MiB, so a body of 2.5 MiB takes three.
        return sink.write(body.data() + offset, std::min<size_t>(length, 1u << 20));
    };
    if (method == "GET") return Convert(client.Get(target.c_str(), h));
    if (method == "POST") {
        return Convert(stream ? client.Post(target, h, body.size(), provide, type) : client.Post(target, h, body, type));
    }
    if (method == "PUT") {
        return Convert(stream ? client.Put(target, h, body.size(), provide, type) : client.Put(target, h, body, type));
    }
    if (method == "PATCH") {
        return Convert(stream ? client.Patch(target, h, body.size(), provide, type) : client.Patch(target, h, body, type));
    }
    if (method == "DELETE") return Convert(client.Delete(target.c_str(), h, body, contentType.c_str()));
    // Method names are matched exactly, so "get" or "HEAD" ends here with status 0, told apart
    // from a transport failure only by the error text.
    Reply reply;
    reply.error = "unsupported method";
    return reply;
}

}  // namespace

Reply TestClient::Send(const std::string& method, const std::string& path, const std::string& body,
                       const std::string& contentType, const Headers& headers) const {
    if (tls_) {
        httplib::SSLClient client("127.0.0.1", port_);
        // With no CA file neither call is made, and the library's default decides how the
        // certificate is checked.
        if (!caFile_.empty()) {
            client.set_ca_cert_path(caFile_.c_str());
            client.enable_server_certificate_verification(true);
        }
        return SendWith(client, method, path, body, contentType, headers);
    }
    httplib::Client client("127.0.0.1", port_);
    return SendWith(client, method, path, body, contentType, headers);
}

Reply TestClient::Get(const std::string& path, const Headers& headers) const {
    return Send("GET", path, "", "", headers);
}

Reply TestClient::PostForm(const std::string& path, const Fields& fields, const Headers& headers) const {
    return Send("POST", path, FormEncode(fields), "application/x-www-form-urlencoded", headers);
}

}  // namespace zeltor::service::testing
