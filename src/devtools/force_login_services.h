#pragma once

#include "engine/core/ref.h"

namespace ZeltorKorvo {
class Persistence;
class ZeltorLibLifeCycle;
}  // namespace ZeltorKorvo
namespace ZeltorKorvo::Web {
class AppSettings;
class ResourceService;
class WebService;
}  // namespace ZeltorKorvo::Web

namespace ZeltorKorvo::DevTools {

// The hub services of the forced-login scene's sign-in and game opener, read by the scene
// builder once its hub object is made. Empty members (a scene without the hub) make both
// log that the scene needs the hub object and do nothing.
struct ForceLoginServices {
    Web::WebService* webService = nullptr;
    // The run's store: the resource to open.
    Persistence* store = nullptr;
    // Selects the resource, which loads its game scene.
    Web::ResourceService* resourceService = nullptr;
    // Set to the resource's game before it is selected.
    Web::AppSettings* appSettings = nullptr;
    // Takes the selection where no menu scene has hooked it up yet.
    engine::Ref<ZeltorLibLifeCycle> lifeCycle;

    // The hub's services; an empty struct while the hub is not up.
    static ForceLoginServices FromHub();
};

}  // namespace ZeltorKorvo::DevTools
