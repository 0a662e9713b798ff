#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine::platform {

// A link's control parameters by name ("$game" -> "3").
using LinkParameters = std::map<std::string, std::string>;

// What a shared link points at.
struct ShareContent {
    std::string canonicalIdentifier;
    std::string title;
    std::string description;
    std::string imageUrl;
    // Whether the content may be indexed publicly (1) or not (0).
    int contentIndexMode = 0;
};

// The deep-link client: reports the link that opened the app and shares links.
// Callbacks arrive on a later frame on the main thread, never inside the call.
class DeepLinkClient {
public:
    // Keys of the share result.
    static constexpr const char* kSharedLink = "sharedLink";
    static constexpr const char* kSharedChannel = "sharedChannel";

    // parameters: the control parameters of the opening link (empty when the app was
    // not opened by a link); error: empty, or what went wrong.
    using SessionCallback = std::function<void(const LinkParameters& parameters, const std::string& error)>;
    // result: kSharedLink and kSharedChannel on success; error: empty, or what went wrong.
    using ShareCallback = std::function<void(const LinkParameters& result, const std::string& error)>;

    virtual ~DeepLinkClient() = default;
    // Starts a link session; `callback` runs once on a later frame.
    virtual void InitSession(SessionCallback callback) = 0;
    // The parameters of the link that opened the app (empty when none).
    virtual LinkParameters GetLatestReferringParams() const = 0;
    // Shows the share sheet for a link to `content` carrying `controlParameters`.
    virtual void ShowShareSheet(const ShareContent& content, const LinkParameters& controlParameters,
                                const std::string& message, ShareCallback callback) = 0;

    // The query of a link as parameters: "scheme://host/path?$game=3&$resourceID=1200#x"
    // gives {"$game": "3", "$resourceID": "1200"}. Names and values are percent-decoded
    // ("+" is a blank); a pair that does not decode, or has no name, is left out; a name
    // without "=" has an empty value; the last of repeated names wins.
    static LinkParameters ParseLink(std::string_view link);
    // A link to `content` on the scheme "zeltor" whose query holds the parameters:
    // "zeltor://<canonical identifier>?<name>=<value>&..." (percent-encoded, in name order).
    static std::string BuildLink(const ShareContent& content, const LinkParameters& parameters);
};

}  // namespace engine::platform
