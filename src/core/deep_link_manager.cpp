/*
 * Follows links that open the app and shares links to resources. An incoming link passes from the
 * client's session callback through OnSession to Route, which opens a game's list or one resource,
 * or follows nothing. Outgoing links go from GenerateLink to ShareLink and use the same key names
 * that Route reads, so a shared link leads back to its resource. Screen work is done through hooks
 * that are tested before use, and client callbacks check alive_ before they touch the manager.
 */
#include "src/core/deep_link_manager.h"

#include <charconv>

#include "engine/core/log.h"
#include "engine/platform/services.h"
#include "src/core/app_settings.h"
#include "src/data/api_game_ids.h"
#include "src/storage/resource_service.h"

namespace ZeltorKorvo::Web {

using engine::platform::LinkParameters;

// With startSession set, the request goes out before a hook can be assigned, so hooks meant for
// the first link must be set before the client's callback arrives.
DeepLinkManager::DeepLinkManager(AppSettings& appSettings, ResourceService& resourceService, bool startSession)
    : appSettings_(appSettings), resourceService_(resourceService) {
    if (startSession) StartSession();
}

// Callbacks hold only a weak pointer to this flag, so they see either false or an expired pointer
// once the manager is gone.
DeepLinkManager::~DeepLinkManager() { *alive_ = false; }

void DeepLinkManager::StartSession() {
    engine::Log::Info("######### SESSION STARTED");
    std::weak_ptr<bool> alive = alive_;
    engine::platform::Services::deepLinks().InitSession(
        [this, alive](const LinkParameters& link, const std::string& error) {
            const std::shared_ptr<bool> live = alive.lock();
            if (live && *live) OnSession(link, error);
        });
}

LinkParameters DeepLinkManager::GetLatestReferringLinkProperties() const {
    return engine::platform::Services::deepLinks().GetLatestReferringParams();
}

void DeepLinkManager::OnSession(const LinkParameters& link, const std::string&) {
    // An empty link means there is nothing to follow, so the loading overlay is not shown at all.
    if (link.empty()) return;
    if (showLoadingWidget) showLoadingWidget();
    Route(link);
}

bool DeepLinkManager::LinkHasGameID(const LinkParameters& link) const { return link.count(game_id_keyName) > 0; }
bool DeepLinkManager::LinkHasResourceID(const LinkParameters& link) const {
    return link.count(resource_id_keyName) > 0;
}

// The whole value must be a number that fits an int. "42" gives 42 and "-5" gives -5, while "42a",
// " 42", "+42" and "99999999999" give nullopt.
std::optional<int> DeepLinkManager::ReadNumber(const LinkParameters& link, const std::string& key) {
    const auto it = link.find(key);
    if (it == link.end() || it->second.empty()) return std::nullopt;
    int value = 0;
    const char* begin = it->second.data();
    const char* end = begin + it->second.size();
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    // from_chars stops quietly at the first character it cannot use, so the end pointer has to be
    // compared as well; overflow shows up in ec.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::optional<int> DeepLinkManager::GetGameID(const LinkParameters& link) const { return ReadNumber(link, game_id_keyName); }
std::optional<int> DeepLinkManager::GetResourceID(const LinkParameters& link) const {
    return ReadNumber(link, resource_id_keyName);
}

// A game is required and a resource is optional. Game "7" alone opens the list for game 7, and
// with resource "42" it opens that resource. A resource without a game is not followed.
void DeepLinkManager::Route(const LinkParameters& link) {
    if (link.empty()) return;
    // An absent key passes, but a present one must parse. Game "7" with resource "x" is therefore
    // refused as a whole instead of falling back to the game list.
    const bool numbersOk = (!LinkHasGameID(link) || GetGameID(link)) && (!LinkHasResourceID(link) || GetResourceID(link));
    if (!LinkHasGameID(link) || !numbersOk) {
        if (!numbersOk) engine::Log::Info("A link with a game or resource that is not a number is not followed");
        // The overlay from OnSession is taken down here because nothing will open; the two opening
        // paths leave it up.
        if (hideLoadingWidget) hideLoadingWidget();
        return;
    }
    if (!LinkHasResourceID(link)) {
        OpenGameList(link);
    } else {
        OpenGameWithResourceID(link);
    }
}

void DeepLinkManager::OpenGameWithResourceID(const LinkParameters& link) {
    const std::optional<int> game = GetGameID(link);
    const std::optional<int> resource = GetResourceID(link);
    // Tested again because this method is public and can be called without Route's checks. Nothing
    // is changed unless both numbers are present.
    if (!game || !resource) return;
    appSettings_.Set(*game);
    resourceService_.SelectResource(*resource);
}

void DeepLinkManager::OpenGameList(const LinkParameters& link) {
    const std::optional<int> game = GetGameID(link);
    if (!game) return;
    appSettings_.Set(*game);
    if (openGameListWindow) openGameListWindow();
}

// Only ASCII letters change case, whatever the locale: a member name "WORD_HUNT" would become
// "Word_hunt". An empty name leaves just the prefix.
std::string DeepLinkManager::ShareTitle(std::uint32_t game) {
    std::string name = ToString(static_cast<APIGameIDs>(game));
    for (char& c : name) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (!name.empty() && name[0] >= 'a' && name[0] <= 'z') name[0] = static_cast<char>(name[0] - 'a' + 'A');
    return "Zeltor Korvo Games - " + name;
}

// For game 7 and id 42 the identifier is "gameID/7/id/42" and the desktop address ends in
// "gameID=7&id=42". Both base addresses are joined as they stand, so desktop_url must end ready
// for a parameter and static_images_url with a slash.
void DeepLinkManager::GenerateLink(const Models::Resource& resource) {
    const std::string game = std::to_string(resource.game);
    const std::string id = std::to_string(resource.id);
    engine::platform::ShareContent content;
    content.contentIndexMode = 1;
    content.canonicalIdentifier = "gameID/" + game + "/id/" + id;
    content.title = ShareTitle(resource.game);
    content.description = resource.title;
    content.imageUrl = static_images_url + appSettings_.appName + ".512.png";
    LinkParameters link{{game_id_keyName, game},
                        {resource_id_keyName, id},
                        {"$desktop_url", desktop_url + "gameID=" + game + "&id=" + id}};
    ShareLink(content, link);
}

void DeepLinkManager::ShareLink(const engine::platform::ShareContent& content, const LinkParameters& link) {
    const std::string message = localize ? localize("default_deeplink_sharing_message") : std::string();
    std::weak_ptr<bool> alive = alive_;
    engine::platform::Services::deepLinks().ShowShareSheet(
        content, link, message, [this, alive](const LinkParameters& result, const std::string& error) {
            const std::shared_ptr<bool> live = alive.lock();
            // This test must come first, as everything after it may use members of the manager.
            if (!live || !*live) return;
            if (!error.empty()) {
                engine::Log::Error(error);
                return;
            }
            // An empty result without an error counts as no share: nothing is logged or shown, and
            // onShareComplete is not called.
            if (result.empty()) return;
            // Reads a key that may be missing as an empty string.
            const auto value = [&result](const char* key) {
                const auto it = result.find(key);
                return it == result.end() ? std::string() : it->second;
            };
            const std::string sharedLink = value(engine::platform::DeepLinkClient::kSharedLink);
            const std::string channel = value(engine::platform::DeepLinkClient::kSharedChannel);
            engine::Log::Info("Shared link: " + sharedLink + " on channel " + channel);
            // Where no share sheet is shown, the user is told where the link went.
            if (showNotification && localize) {
                if (channel == "clipboard") showNotification(localize("share_link_copied"));
                if (channel == "log") showNotification(localize("share_link_not_copied") + "\n" + sharedLink);
            }
            if (onShareComplete) onShareComplete();
        });
}

}  // namespace ZeltorKorvo::Web
