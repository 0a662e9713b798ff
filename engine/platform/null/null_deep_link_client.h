#pragma once

#include "engine/platform/deep_link_client.h"

namespace engine::platform::null {

// Inert: what Services gives while no service is installed (neutral answers, no
// logging, nothing ever reported).
class NullDeepLinkClient final : public DeepLinkClient {
public:
    void InitSession(SessionCallback) override {}
    LinkParameters GetLatestReferringParams() const override { return {}; }
    void ShowShareSheet(const ShareContent&, const LinkParameters&, const std::string&, ShareCallback) override {}
};

}  // namespace engine::platform::null
