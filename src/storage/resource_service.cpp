/*
 * Loads the resource to be played and places it in the web client's persistence before the
 * caller's completion runs. Online, the success and failure callbacks of one request share a
 * LoadWait, whose waiting flag tells whether the load is still open and whose listening flag pairs
 * each subscription with one removal. A failure either ends the load or leaves it open while the
 * user may try again. Offline, the local store is read at once and a routine delivers the result
 * after a delay.
 */
#include "src/storage/resource_service.h"

#include "engine/core/log.h"

#include <memory>
#include <utility>
#include "engine/routine/wait.h"
#include "src/data/persistence.h"
#include "src/storage/local_storage.h"
#include "src/web/web_api.h"

namespace ZeltorKorvo::Web {

namespace {

engine::Routine CompleteOffline(engine::Ref<WebAPI> api, Models::Resource resource,
                                std::function<void(const Models::Resource&)> completion) {
    co_await engine::Wait::Seconds(1.0f);
    // Looked up again after the wait, because the client may have been destroyed in the meantime.
    // The completion does not depend on it and still gets the resource.
    WebAPI* live = api.Get();
    if (live != nullptr && live->persistence != nullptr) live->persistence->resource = resource;
    if (completion) completion(resource);
}

}  // namespace

ResourceService::ResourceService(WebAPI& api, Storage::LocalStorage& localStorage)
    : webAPI(&api), localStorage_(&localStorage) {}

void ResourceService::SelectResource(int resourceId) {
    if (OnSelectResource) OnSelectResource(resourceId);
}

void ResourceService::LoadResourceData(int resourceId, std::function<void(const Models::Resource&)> completion) {
    WebAPI* api = webAPI.Get();
    if (api == nullptr) {
        engine::Log::Error("ResourceService::LoadResourceData: the web client is gone");
        return;
    }
    // Without a persistence object the offline choice cannot be read, and the load goes to the
    // web.
    const bool offline = api->persistence != nullptr && api->persistence->GetLoadResourceAsOffline();
    if (!offline) {
        engine::Ref<WebAPI> ref = webAPI;
        // Shared by both callbacks, so that a success after a retry can remove the listener which
        // an earlier failure added.
        auto wait = std::make_shared<LoadWait>();
        api->GetResource(
            resourceId,
            [this, wait, ref, completion = std::move(completion)](const Models::Resource& resource) {
                // The load is closed before the completion runs, so a completion that starts
                // another load does not leave this one listening.
                StopListening(*wait);
                wait->waiting = false;
                WebAPI* live = ref.Get();
                if (live != nullptr && live->persistence != nullptr) live->persistence->resource = resource;
                if (completion) completion(resource);
            },
            [this, wait](engine::net::WebRequest& request) { OnLoadFailed(wait, request); });
        return;
    }
    engine::Log::Info("RESOURCEID: " + std::to_string(resourceId));
    std::optional<Models::Resource> stored;
    if (Storage::LocalStorage* store = localStorage_.Get()) stored = store->GetLocalResource(resourceId);
    if (!stored) {
        engine::Log::Error("The offline resource " + std::to_string(resourceId) +
                           " is missing; it is played as an empty resource");
        stored.emplace();
        stored->id = resourceId;
    }
    // The optional holds a value on both paths by now, since a missing resource was replaced by an
    // empty one with the requested id.
    api->StartRoutine(CompleteOffline(webAPI, std::move(*stored), std::move(completion)));
}

void ResourceService::OnLoadFailed(const std::shared_ptr<LoadWait>& wait, engine::net::WebRequest& request) {
    WebAPI* api = webAPI.Get();
    if (api == nullptr) return;
    // When the user has not been told, this load is closed and the generic error callback does the
    // reporting; OnLoadGivenUp is not called on this path.
    if (!WebAPI::UserWasTold(request)) {
        wait->waiting = false;
        if (api->genericErrorCallback) api->genericErrorCallback(request);
        return;
    }
    if (api->UnansweredCount() == 0) {
        // Nothing is kept to try again (no notice could be shown): the game cannot go on.
        wait->waiting = false;
        if (OnLoadGivenUp) OnLoadGivenUp();
        return;
    }
    // Closing the notice gives the load up; trying again keeps waiting (the request is sent
    // again with these same callbacks).
    if (wait->listening) return;
    // A load has at most one listener. If the request fails, is tried again and fails again, the
    // second failure returns above, and the token still names the one listener.
    wait->listening = true;
    // The handler holds the shared pointer, which keeps the LoadWait alive while the notice is
    // open.
    wait->token = api->OnUnansweredDropped.Add([this, wait] { GiveUp(*wait); });
}

void ResourceService::GiveUp(LoadWait& wait) {
    StopListening(wait);
    // The exchange returns the old value, so only the call that turns waiting from true to false
    // goes on to report. A load that has already ended is not reported as given up.
    if (!std::exchange(wait.waiting, false)) return;
    if (OnLoadGivenUp) OnLoadGivenUp();
}

void ResourceService::StopListening(LoadWait& wait) {
    // Repeated calls do nothing, so callers need not know whether a listener was added. The flag
    // is cleared even when the client is gone and there is nothing to remove it from.
    if (!std::exchange(wait.listening, false)) return;
    if (WebAPI* api = webAPI.Get()) api->OnUnansweredDropped.Remove(wait.token);
}

void ResourceService::GetReflections(
    int resourceId, std::function<void(const std::optional<std::vector<Models::Reflection>>&)> completion) {
    WebAPI* api = webAPI.Get();
    if (api == nullptr) return;
    api->GetReflection(
        resourceId,
        [completion = std::move(completion)](const std::optional<std::vector<Models::Reflection>>& list) {
            // An absent list is logged as 0 like an empty one, but it is passed on as it came, so
            // the completion can tell the two apart. After a failed request the completion is not
            // called.
            engine::Log::Info(std::to_string(list ? list->size() : 0) + " comments found");
            if (completion) completion(list);
        },
        [](engine::net::WebRequest& request) { engine::Log::Info("Error " + request.Error()); });
}

}  // namespace ZeltorKorvo::Web
