/*
 * Opens the stored resource in two steps, since its game is known only after the service has
 * answered. Start collects the services, reads the stored id and asks for the resource. Open then
 * runs from the reply, sets the game and sends the selection through the resource service.
 */
#include "src/devtools/resource_game_opener.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/net/web_request.h"
#include "src/core/app_settings.h"
#include "src/core/zeltor_lib_life_cycle.h"
#include "src/data/persistence.h"
#include "src/data/resource.h"
#include "src/storage/resource_service.h"
#include "src/web/web_service.h"

namespace ZeltorKorvo::DevTools {

void ResourceGameOpener::Start() {
    if (findServices) services = findServices();
    if (services.webService == nullptr || services.store == nullptr || services.resourceService == nullptr) {
        engine::Log::Error("ResourceGameOpener: no hub services; the scene needs the hub object");
        return;
    }
    const int resourceId = services.store->GetResourceID();
    if (resourceId < 1) {
        engine::Log::Warning("ResourceGameOpener: no resource stored to open (resource id " +
                             std::to_string(resourceId) + ")");
        return;
    }
    // The answer may come after this component is destroyed, so the callback goes through a Ref;
    // the failure callback holds just the id and needs none.
    engine::Ref<ResourceGameOpener> self(this);
    services.webService->GetResource(
        resourceId,
        [self, resourceId](const Models::Resource& resource) {
            if (self) self->Open(resourceId, resource.game);
        },
        [resourceId](engine::net::WebRequest& request) {
            engine::Log::Warning("ResourceGameOpener: resource " + std::to_string(resourceId) + " could not be read (" +
                                 request.Error() + ")");
        });
}

void ResourceGameOpener::Open(int resourceId, std::uint32_t game) {
    Web::AppSettings* settings = services.appSettings;
    if (settings == nullptr || services.resourceService == nullptr) return;
    settings->Set(static_cast<int>(game));
    // Comparing appID after Set shows whether the game was taken; if it was not, nothing is
    // selected.
    if (settings->appID != game) {
        engine::Log::Warning("ResourceGameOpener: resource " + std::to_string(resourceId) + " is of game " +
                             std::to_string(game) + ", which the app does not play");
        return;
    }
    // A first scene without menus has not hooked the selection to the life cycle yet.
    auto& select = services.resourceService->OnSelectResource;
    // A handler already present is kept. The hook has to be in place before SelectResource below,
    // and it holds its own Ref to the life cycle so that it does not depend on this component
    // living on.
    if (!select && services.lifeCycle) {
        engine::Ref<ZeltorLibLifeCycle> lifeCycle = services.lifeCycle;
        select = [lifeCycle](int id) {
            if (lifeCycle) lifeCycle->SelectResource(id);
        };
    }
    services.resourceService->SelectResource(resourceId);
}

}  // namespace ZeltorKorvo::DevTools
