/*
 * Gathers the hub's services for a game scene and answers its guest, offline and window questions,
 * taking a missing service as "no" or null.
 */
#include "src/games/shell/game_services.h"

#include "src/core/zeltor_lib.h"
#include "src/data/user.h"
#include "src/web/web_api.h"

namespace ZeltorKorvo::Games {

bool GameServices::IsGuest() const { return user != nullptr && user->isGuest(); }

bool GameServices::IsOffline() const { return webAPI != nullptr && webAPI->isOffline; }

std::shared_ptr<UI::UIDatabase> GameServices::SceneDatabase() const {
    return sceneDatabase ? sceneDatabase() : nullptr;
}

GameServices GameServices::FromHub() {
    GameServices services;
    // Set before the check, so the store is there even when the hub is down; GameSession's
    // Stored() dereferences it without a test.
    services.store = &ZeltorLib::Store();
    if (!ZeltorLib::IsUp()) return services;
    services.service = &ZeltorLib::Service();
    services.resourceService = &ZeltorLib::ResourceService();
    services.multimediaService = &ZeltorLib::MultimediaService();
    services.completions = &ZeltorLib::Completions();
    services.user = &ZeltorLib::User();
    services.webAPI = &ZeltorLib::WebAPI();
    services.deepLink = &ZeltorLib::DeepLink();
    services.sceneDatabase = [] {
        // Asked at each call, so the scene on show at that moment decides the result.
        return ZeltorLib::IsUp() ? ZeltorLib::Instance().uiDatabase : nullptr;
    };
    return services;
}

}  // namespace ZeltorKorvo::Games
