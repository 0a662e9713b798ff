#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/component.h"

namespace ZeltorKorvo::DevTools {

// The test scenes' one-off request: any method with a JSON body to a full address, with
// an optional Authorization header, logged (the header's value masked) before it goes
// and with its reply after. No base address, token, time-out or offline handling. A reply
// with an error status is still an answer; only a transport failure is a failure.
class ZeltorWebRequest : public engine::Component {
public:
    std::string url;
    std::string method = "POST";
    std::string jsonString;
    std::map<std::string, std::string> header;
    std::function<void(const std::string&)> successCallback;
    std::function<void()> failureCallback;

    void Request();
    static void LogJSONRequest(const std::string& url, const std::string& json,
                               const std::map<std::string, std::string>& header);
};

}  // namespace ZeltorKorvo::DevTools
