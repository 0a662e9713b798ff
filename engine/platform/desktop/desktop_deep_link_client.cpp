/*
 * Serves deep-link requests from one stored link, which is parsed afresh at each request. Answers
 * go out through RunOnLaterFrame, so no callback runs inside the call that asked for it. The
 * lambdas own their data and do not capture this, so a waiting answer does not depend on the
 * client still existing.
 */
#include "engine/platform/desktop/desktop_deep_link_client.h"

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/platform/later_frame.h"

namespace engine::platform::desktop {

DesktopDeepLinkClient::DesktopDeepLinkClient(std::string launchLink) : launchLink_(std::move(launchLink)) {}

void DesktopDeepLinkClient::InitSession(SessionCallback callback) {
    if (!callback) return;
    LinkParameters parameters = ParseLink(launchLink_);
    RunOnLaterFrame("DeepLinkClient", [parameters = std::move(parameters), callback = std::move(callback)] {
        callback(parameters, "");
    });
}

LinkParameters DesktopDeepLinkClient::GetLatestReferringParams() const { return ParseLink(launchLink_); }

void DesktopDeepLinkClient::ShowShareSheet(const ShareContent& content, const LinkParameters& controlParameters,
                                           const std::string& message, ShareCallback callback) {
    std::string link = BuildLink(content, controlParameters);
    std::string text = message.empty() ? link : message + " " + link;
    Log::Info("Share: " + text);
    std::string channel = "log";
    // The video check comes first, so SDL's clipboard is left alone without it;
    // SDL_SetClipboardText gives 0 on success.
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_SetClipboardText(text.c_str()) == 0) channel = "clipboard";
    if (!callback) return;
    LinkParameters result{{kSharedLink, link}, {kSharedChannel, channel}};
    RunOnLaterFrame("DeepLinkClient", [result = std::move(result), callback = std::move(callback)] {
        callback(result, "");
    });
}

}  // namespace engine::platform::desktop
