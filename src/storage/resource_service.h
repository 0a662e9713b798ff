#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/net/web_request.h"
#include "src/data/resource.h"
#include "src/data/score_records.h"

namespace Storage {
class LocalStorage;
}

namespace ZeltorKorvo::Web {

class WebAPI;

// Carries a resource from its selection into a game: raises the selection, loads the
// resource to play (from the service, or from the offline store when the resource is to
// be played offline) and fetches its reflections.
class ResourceService {
public:
    // Both live on the hub's object for the whole run; the offline wait runs as a routine
    // on the web client's component.
    ResourceService(WebAPI& webAPI, Storage::LocalStorage& localStorage);

    // The selection hook; set by the scene-flow life cycle.
    std::function<void(int)> OnSelectResource;
    // Runs when the user closes the notice of a resource load that got no usable reply
    // (none, or one that could not be read) instead of trying again: the game that waits
    // for it has nothing to show. Set by the hub to leave the game.
    std::function<void()> OnLoadGivenUp;

    engine::Ref<WebAPI> webAPI;

    // Calls OnSelectResource with the id; nothing while no hook is set.
    void SelectResource(int resourceId);
    // Online: the completion runs after the web reply. A failed request completes nothing:
    // a refusal goes to the web client's general error handling; for no reply, or one that
    // could not be read, the user has been told and may try again (the completion follows
    // the second try) or give up (OnLoadGivenUp). Offline: one second
    // of game time after the call, with the stored record, or with an empty resource
    // (no questions) when the store has none, so the game shows its empty-resource
    // message. Persistence::resource holds the record when the completion runs.
    void LoadResourceData(int resourceId, std::function<void(const Models::Resource&)> completion);
    // The completion gets the list as received (possibly none); a failed request only logs.
    void GetReflections(int resourceId,
                        std::function<void(const std::optional<std::vector<Models::Reflection>>&)> completion);

private:
    // One online load, shared by its callbacks (and by their second try).
    struct LoadWait {
        bool waiting = true;
        bool listening = false;
        engine::Event<>::Token token = 0;
    };
    void OnLoadFailed(const std::shared_ptr<LoadWait>& wait, engine::net::WebRequest& request);
    void GiveUp(LoadWait& wait);
    void StopListening(LoadWait& wait);

    engine::Ref<Storage::LocalStorage> localStorage_;
};

}  // namespace ZeltorKorvo::Web
