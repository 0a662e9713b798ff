/*
 * Answers sessions and share sheets with values the test has set, counting or recording each call
 * first and leaving the callback to RunOnLaterFrame. Calls without a callback are still counted or
 * recorded.
 */
#include "engine/testing/fake_platform_deep_links.h"

#include "engine/platform/later_frame.h"

namespace engine::testing {

void FakeDeepLinkClient::InitSession(SessionCallback callback) {
    ++sessions_;
    if (!callback) return;
    // Parameters and error are copied now, so a SetSession made before the answer arrives affects
    // only later sessions. The lambda does not capture this, so it needs nothing from the fake
    // when it runs.
    platform::RunOnLaterFrame("FakeDeepLinkClient",
                              [parameters = parameters_, error = sessionError_, callback = std::move(callback)] {
                                  callback(parameters, error);
                              });
}

void FakeDeepLinkClient::ShowShareSheet(const platform::ShareContent& content,
                                        const platform::LinkParameters& controlParameters, const std::string& message,
                                        ShareCallback callback) {
    shares_.push_back({content, controlParameters, message});
    if (!callback) return;
    // Stays empty when a share error is scripted; the callback then gets the error alone.
    platform::LinkParameters result;
    if (shareError_.empty()) {
        result = {{kSharedLink, BuildLink(content, controlParameters)}, {kSharedChannel, shareChannel_}};
    }
    platform::RunOnLaterFrame("FakeDeepLinkClient",
                              [result = std::move(result), error = shareError_, callback = std::move(callback)] {
                                  callback(result, error);
                              });
}

void FakeDeepLinkClient::SetSession(platform::LinkParameters parameters, std::string error) {
    parameters_ = std::move(parameters);
    sessionError_ = std::move(error);
}

}  // namespace engine::testing
