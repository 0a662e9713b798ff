#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/deep_link_client.h"
#include "src/data/resource.h"

namespace ZeltorKorvo::Web {

class AppSettings;
class ResourceService;

// Opens the app on a game or a resource from the link that opened it, and shares links
// to resources. The client's callbacks arrive on later frames; those that come after
// the manager is gone are dropped.
class DeepLinkManager {
public:
    // Starts a session at once when startSession is set (the hub passes false).
    DeepLinkManager(AppSettings& appSettings, ResourceService& resourceService, bool startSession = false);
    ~DeepLinkManager();

    std::string game_id_keyName = "$game";
    std::string resource_id_keyName = "$resourceID";
    // The web games page for desktop browsers and the web site's static images folder.
    std::string desktop_url = "https://games.zeltor.invalid/en/games?action=play&";
    std::string static_images_url = "https://games.zeltor.invalid/static/images/";
    // Called after each successful share; the last one set stays.
    std::function<void()> onShareComplete;

    // Set by the hub: the current scene's loading overlay (shown with its default text
    // and half-dark background), the window manager's change to the game list window,
    // and the localized text of a key.
    std::function<void()> showLoadingWidget;
    std::function<void()> hideLoadingWidget;
    std::function<void()> openGameListWindow;
    std::function<std::string(const std::string&)> localize;
    // Set by the hub: shows a short message on screen (where the shared link went).
    std::function<void(const std::string&)> showNotification;

    void StartSession();
    engine::platform::LinkParameters GetLatestReferringLinkProperties() const;
    void OnSession(const engine::platform::LinkParameters& link, const std::string& error);
    void Route(const engine::platform::LinkParameters& link);
    bool LinkHasGameID(const engine::platform::LinkParameters& link) const;
    bool LinkHasResourceID(const engine::platform::LinkParameters& link) const;
    // nullopt when the value is missing or not a decimal number.
    std::optional<int> GetGameID(const engine::platform::LinkParameters& link) const;
    std::optional<int> GetResourceID(const engine::platform::LinkParameters& link) const;
    void OpenGameWithResourceID(const engine::platform::LinkParameters& link);
    void OpenGameList(const engine::platform::LinkParameters& link);
    // Reads only the resource's game, id and title.
    void GenerateLink(const Models::Resource& resource);
    void ShareLink(const engine::platform::ShareContent& content, const engine::platform::LinkParameters& link);

    // "Zeltor Korvo Games - " and the game's member name, capitalised.
    static std::string ShareTitle(std::uint32_t game);

private:
    static std::optional<int> ReadNumber(const engine::platform::LinkParameters& link, const std::string& key);

    AppSettings& appSettings_;
    ResourceService& resourceService_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace ZeltorKorvo::Web
