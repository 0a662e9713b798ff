#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace ZeltorKorvo::DevTools {

// Lets a scene that needs a signed-in user and a resource to play start on its own: at its
// start it signs in with the scene's account (unless someone is signed in already), stores
// the resource to play and then switches `controller` on. A failed sign-in leaves
// `controller` off. Needs the hub's services (the scene holds the hub object).
class ForceLogin : public engine::Component {
public:
    // Set in the scene; the password is a secret and is never logged.
    std::string username;
    std::string password;
    // Stored under "resourceID" before the sign-in; left alone when someone is signed in.
    int resourceID = 0;
    // Switched on once a user is signed in, in the frame the sign-in completes.
    engine::Ref<engine::GameObject> controller;

    void Start() override;
    // Whether the hub's Persistence holds a resource record (one with an id).
    bool HasResources() const;

private:
    void SwitchControllerOn();
};

}  // namespace ZeltorKorvo::DevTools
