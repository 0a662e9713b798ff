#include "tests/service/test_client.h"

#include <httplib.h>

namespace zeltor::service::testing {

nlohmann::json Reply::Json() const { return nlohmann::json::parse(body, nullptr, false); }

std::string FormEncode(const Fields& fields) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    for (const auto& [name, value] : fields) {
        if (!out.empty()) out += '&';
        for (const std::string* part : {&name, &value}) {
            for (unsigned char c : *part) {
                if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '*') {
                    out.push_back(static_cast<char>(c));
                } else if (c == ' ') {
                    out.push_back('+');
                } else {
                    out.push_back('%');
                    out.push_back(hex[c >> 4]);
                    out.push_back(hex[c & 15]);
                }
            }
            if (part == &name) out += '=';
        }
    }
    return out;
}

TestClient::TestClient(int port, bool tls, std::string caFile) : port_(port), tls_(tls), caFile_(std::move(caFile)) {}

namespace {

Reply Convert(const httplib::Result& result) {
    Reply reply;
    if (!result) {
        reply.error = httplib::to_string(result.error());
        return reply;
    }
    reply.status = result->status;
    reply.body = result->body;
    reply.contentType = result->get_header_value("Content-Type");
    return reply;
}

template <typename Client>
Reply SendWith(Client& client, const std::string& method, const std::string& path, const std::string& body,
               const std::string& contentType, const Headers& headers) {
    client.set_connection_timeout(5, 0);
    client.set_tcp_nodelay(true);
    client.set_read_timeout(60, 0);
    httplib::Headers h;
    for (const auto& [k, v] : headers) h.emplace(k, v);
    std::string target = "/" + path;
    if (method == "GET") return Convert(client.Get(target.c_str(), h));
    if (method == "POST") return Convert(client.Post(target.c_str(), h, body, contentType.c_str()));
    if (method == "PUT") return Convert(client.Put(target.c_str(), h, body, contentType.c_str()));
    if (method == "PATCH") return Convert(client.Patch(target.c_str(), h, body, contentType.c_str()));
    if (method == "DELETE") return Convert(client.Delete(target.c_str(), h, body, contentType.c_str()));
    Reply reply;
    reply.error = "unsupported method";
    return reply;
}

}  // namespace

Reply TestClient::Send(const std::string& method, const std::string& path, const std::string& body,
                       const std::string& contentType, const Headers& headers) const {
    if (tls_) {
        httplib::SSLClient client("127.0.0.1", port_);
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
