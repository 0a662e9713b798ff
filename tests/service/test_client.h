#pragma once

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace zeltor::service::testing {

using Fields = std::vector<std::pair<std::string, std::string>>;
using Headers = std::vector<std::pair<std::string, std::string>>;

struct Reply {
    int status = 0;              // 0 when no reply arrived
    std::string error;           // transport failure text
    std::string body;
    std::string contentType;
    nlohmann::json Json() const;  // discarded value when the body is not JSON
};

std::string FormEncode(const Fields& fields);

// A loopback client for the service under test, so that test files do not include httplib.
class TestClient {
public:
    TestClient(int port, bool tls = false, std::string caFile = "");

    Reply Get(const std::string& path, const Headers& headers = {}) const;
    Reply PostForm(const std::string& path, const Fields& fields, const Headers& headers = {}) const;
    Reply Send(const std::string& method, const std::string& path, const std::string& body,
               const std::string& contentType, const Headers& headers = {}) const;

private:
    int port_;
    bool tls_;
    std::string caFile_;
};

}  // namespace zeltor::service::testing
