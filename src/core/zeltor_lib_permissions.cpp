// The hub's permission requests: asked at every hub's wake, each only while not granted.
#include "src/core/zeltor_lib.h"

#include "engine/platform/services.h"

namespace ZeltorKorvo {

void ZeltorLib::RequestPermissions() {
    auto& permissions = engine::platform::Services::permissions();
    for (const char* p : {engine::platform::Permission::kExternalStorageRead,
                          engine::platform::Permission::kExternalStorageWrite,
                          engine::platform::Permission::kMicrophone}) {
        if (!permissions.HasUserAuthorizedPermission(p)) permissions.RequestUserPermission(p);
    }
}

}  // namespace ZeltorKorvo
