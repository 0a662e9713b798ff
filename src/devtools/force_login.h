#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "src/devtools/force_login_services.h"

namespace ZeltorKorvo::DevTools {

// Lets a scene that needs a signed-in user and a resource to play start on its own: at its
// start it signs in with the scene's account (unless someone is signed in already), stores
// the resource to play and then switches `controller` on. A failed sign-in leaves
// `controller` off. Needs the hub's services (the scene holds the hub object); without
// them it logs so and does nothing.
class ForceLogin : public engine::Component {
public:
    // Set in the scene; the password is a secret and is never logged.
    std::string username;
    std::string password;
    // Stored under "resourceID" before the sign-in; left alone when someone is signed in.
    int resourceID = 0;
    // Switched on once a user is signed in, in the frame the sign-in completes.
    engine::Ref<engine::GameObject> controller;
    // The web service and the store it uses. The scene's own hub object wakes only once
    // the scene is built, so the builder hands in `findServices`, which Start asks for
    // them; a component made by hand may set `services` instead.
    ForceLoginServices services;
    std::function<ForceLoginServices()> findServices;

    void Start() override;
    // Whether the store holds a resource record (one with an id).
    bool HasResources() const;

private:
    void SwitchControllerOn();
};

}  // namespace ZeltorKorvo::DevTools
