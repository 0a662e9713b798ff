#pragma once

#include <string>

#include "engine/platform/deep_link_client.h"

namespace engine::platform::desktop {

// The desktop's deep links: the opening link is the one the player was given (its
// --link flag); a session reports its query as the parameters. Sharing builds the link
// (DeepLinkClient::BuildLink), writes "<message> <link>" to the log and, when SDL's
// video is up, to the clipboard, and answers with the link and the channel
// ("clipboard" or "log").
class DesktopDeepLinkClient final : public DeepLinkClient {
public:
    explicit DesktopDeepLinkClient(std::string launchLink = {});

    void InitSession(SessionCallback callback) override;
    LinkParameters GetLatestReferringParams() const override;
    void ShowShareSheet(const ShareContent& content, const LinkParameters& controlParameters,
                        const std::string& message, ShareCallback callback) override;

private:
    std::string launchLink_;
};

}  // namespace engine::platform::desktop
