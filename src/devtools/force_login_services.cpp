/*
 * Collects pointers to the hub's services in one struct, so that callers need not reach into the
 * hub themselves.
 */
#include "src/devtools/force_login_services.h"

#include "src/core/zeltor_lib.h"
#include "src/core/zeltor_lib_life_cycle.h"

namespace ZeltorKorvo::DevTools {

ForceLoginServices ForceLoginServices::FromHub() {
    ForceLoginServices services;
    // Checked before the accessors below; callers recognise the empty result by its null pointers.
    if (!ZeltorLib::IsUp()) return services;
    services.webService = &ZeltorLib::Service();
    services.store = &ZeltorLib::Store();
    services.resourceService = &ZeltorLib::ResourceService();
    services.appSettings = ZeltorLib::AppSettings();
    services.lifeCycle = ZeltorLib::Instance().zeltorLibLifeCycle;
    return services;
}

}  // namespace ZeltorKorvo::DevTools
