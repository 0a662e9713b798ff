#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/component.h"
#include "src/devtools/force_login_services.h"

namespace ZeltorKorvo::DevTools {

// The forced-login scene's controller: when its object is first switched on it reads the
// stored resource ("resourceID") from the service to learn its game, selects that game and
// selects the resource as the resource list does, so the hub's life cycle loads the game
// scene. Failures are logged and open nothing.
class ResourceGameOpener : public engine::Component {
public:
    // What it uses, as ForceLogin gets them: `findServices` (from the scene builder) is
    // asked at Start, else `services` as set; without them it logs so and opens nothing.
    ForceLoginServices services;
    std::function<ForceLoginServices()> findServices;

    void Start() override;

private:
    void Open(int resourceId, std::uint32_t game);
};

}  // namespace ZeltorKorvo::DevTools
