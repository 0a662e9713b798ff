/*
 * Sorts requested addresses by IsAllowedUrl into an opened and a refused list; a refusal also logs
 * an error, which a Harness test must declare with ExpectLog.
 */
#include "engine/testing/fake_platform_browser.h"

#include "engine/core/log.h"

namespace engine::testing {

bool FakeSystemBrowser::OpenURL(const std::string& url) {
    if (!IsAllowedUrl(url)) {
        refused_.push_back(url);
        Log::Error("OpenURL: refused \"" + url + "\": only http and https addresses are opened");
        return false;
    }
    opened_.push_back(url);
    return true;
}

}  // namespace engine::testing
