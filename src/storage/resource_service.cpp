#include "src/storage/resource_service.h"

#include "engine/core/log.h"
#include "engine/routine/wait.h"
#include "src/data/persistence.h"
#include "src/storage/local_storage.h"
#include "src/web/web_api.h"

namespace ZeltorKorvo::Web {

namespace {

engine::Routine CompleteOffline(engine::Ref<WebAPI> api, Models::Resource resource,
                                std::function<void(const Models::Resource&)> completion) {
    co_await engine::Wait::Seconds(1.0f);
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
    const bool offline = api->persistence != nullptr && api->persistence->GetLoadResourceAsOffline();
    if (!offline) {
        engine::Ref<WebAPI> ref = webAPI;
        api->GetResource(resourceId, [ref, completion = std::move(completion)](const Models::Resource& resource) {
            WebAPI* live = ref.Get();
            if (live != nullptr && live->persistence != nullptr) live->persistence->resource = resource;
            if (completion) completion(resource);
        });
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
    api->StartRoutine(CompleteOffline(webAPI, std::move(*stored), std::move(completion)));
}

void ResourceService::GetReflections(
    int resourceId, std::function<void(const std::optional<std::vector<Models::Reflection>>&)> completion) {
    WebAPI* api = webAPI.Get();
    if (api == nullptr) return;
    api->GetReflection(
        resourceId,
        [completion = std::move(completion)](const std::optional<std::vector<Models::Reflection>>& list) {
            engine::Log::Info(std::to_string(list ? list->size() : 0) + " comments found");
            if (completion) completion(list);
        },
        [](engine::net::WebRequest& request) { engine::Log::Info("Error " + request.Error()); });
}

}  // namespace ZeltorKorvo::Web
