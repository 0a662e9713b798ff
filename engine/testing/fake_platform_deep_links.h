#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/deep_link_client.h"

namespace engine::testing {

// A deep-link client a test scripts. Sessions answer on a later frame with the
// scripted parameters and error; shares are recorded and answer on a later frame with
// the scripted result (by default the built link and the channel "test").
class FakeDeepLinkClient final : public platform::DeepLinkClient {
public:
    struct Share {
        platform::ShareContent content;
        platform::LinkParameters controlParameters;
        std::string message;
    };

    void InitSession(SessionCallback callback) override;
    platform::LinkParameters GetLatestReferringParams() const override { return parameters_; }
    void ShowShareSheet(const platform::ShareContent& content, const platform::LinkParameters& controlParameters,
                        const std::string& message, ShareCallback callback) override;

    // The opening link's parameters (also what GetLatestReferringParams gives) and the
    // error a session reports.
    void SetSession(platform::LinkParameters parameters, std::string error = {});
    // What later shares answer: an error, or (empty error) the default result.
    void SetShareError(std::string error) { shareError_ = std::move(error); }
    // The channel later successful shares report ("test" by default).
    void SetShareChannel(std::string channel) { shareChannel_ = std::move(channel); }

    int sessionsStarted() const { return sessions_; }
    const std::vector<Share>& shares() const { return shares_; }

private:
    platform::LinkParameters parameters_;
    std::string sessionError_;
    std::string shareError_;
    std::string shareChannel_ = "test";
    int sessions_ = 0;
    std::vector<Share> shares_;
};

}  // namespace engine::testing
