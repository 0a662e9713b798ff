/*
 * Start gathers the services, then either switches the controller on at once or signs in first and
 * does so from the success callback.
 */
#include "src/devtools/force_login.h"

#include "engine/core/log.h"
#include "engine/net/web_request.h"
#include "src/data/persistence.h"
#include "src/web/web_service.h"

namespace ZeltorKorvo::DevTools {

void ForceLogin::Start() {
    // When set, the lookup replaces whatever services were assigned by hand.
    if (findServices) services = findServices();
    Web::WebService* service = services.webService;
    if (service == nullptr || services.store == nullptr) {
        engine::Log::Error("ForceLogin: no hub services; the scene needs the hub object");
        return;
    }
    if (service->IsLoggedIn()) {
        engine::Log::Info("already logged in");
        SwitchControllerOn();
        return;
    }
    // Must precede the sign-in, whose success switches on the object that depends on the stored
    // resource.
    services.store->SetResourceID(resourceID);
    engine::Ref<ForceLogin> self(this);
    service->Login(
        username, password,
        [self] {
            engine::Log::Info("logged in");
            // The component may be destroyed while the request runs; the success is logged either
            // way.
            if (self) self->SwitchControllerOn();
        },
        // Without this a refused account would leave the scene silent.
        [](engine::net::WebRequest& request) {
            engine::Log::Warning("ForceLogin: sign-in failed (" + request.Error() + "); check the dev_tools account");
        });
}

bool ForceLogin::HasResources() const {
    return services.store != nullptr && services.store->resource.id != 0;
}

void ForceLogin::SwitchControllerOn() {
    if (controller) controller->SetActive(true);
}

}  // namespace ZeltorKorvo::DevTools
