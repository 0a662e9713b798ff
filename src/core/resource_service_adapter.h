#pragma once

#include <functional>

#include "engine/core/ref.h"
#include <string>
#include <vector>

#include "src/data/i_resource_service.h"
#include "src/data/resource.h"

namespace ZeltorKorvo {
class Persistence;
class ZeltorLibLifeCycle;
}  // namespace ZeltorKorvo
namespace ZeltorKorvo::Web {
class AppSettings;
class DeepLinkManager;
class WebAPI;
class WebService;
}  // namespace ZeltorKorvo::Web
namespace Storage {
class LocalStorage;
}

// The screen UI's actions on one resource over the hub's services: high five, delete on
// the service or on the device, upload, download, play, share, reflections and details.
// Uploads and local deletes work on the record the device stored under the resource's
// id, so nothing the screen record does not carry (language, subject, cover sound) is
// lost. Every failure reaches the caller's failure callback.
class ResourceServiceAdapter : public IResourceService {
public:
    // The screen UI's loading popup, bound by the registry's builder (either may be empty).
    struct LoadingHooks {
        std::function<void(const std::string&)> show;
        std::function<void()> close;
    };

    // The hub's services it works with; each may be null (a registry built without the
    // hub), and what needs a missing one then does nothing.
    struct Services {
        ZeltorKorvo::Web::WebAPI* webAPI = nullptr;
        ZeltorKorvo::Web::WebService* webService = nullptr;
        Storage::LocalStorage* localStorage = nullptr;
        ZeltorKorvo::Web::DeepLinkManager* deepLink = nullptr;
        ZeltorKorvo::Web::AppSettings* appSettings = nullptr;
        ZeltorKorvo::Persistence* store = nullptr;
    };

    ResourceServiceAdapter(Services hub, engine::Ref<ZeltorKorvo::ZeltorLibLifeCycle> lifeCycle, LoadingHooks loading)
        : services(hub), gamesBundleLifeCycle(lifeCycle), loading_(std::move(loading)) {}

    void Hi5(int resourceId, std::function<void()> onComplete, std::function<void()> onFail) override;
    void Delete(int resourceId, std::function<void()> onComplete, std::function<void(const ErrorInfo&)> onFail) override;
    void DeleteLocal(const ZeltorKorvoGames::Core::Resource& resource, std::function<void()> onComplete,
                     std::function<void(const ErrorInfo&)> onFail) override;
    void UploadGame(const ZeltorKorvoGames::Core::Resource& resource, std::function<void()> onComplete,
                    std::function<void(const ErrorInfo&)> onFail) override;
    void DownloadGame(int resourceId, std::function<void()> onComplete,
                      std::function<void(const ErrorInfo&)> onFail) override;
    void OnPlay(const ZeltorKorvoGames::Core::Resource& resource) override;
    void Share(const ZeltorKorvoGames::Core::Resource& resource) override;
    void GetReflections(int resourceId,
                        std::function<void(const std::vector<ZeltorKorvoGames::Core::Models::Reflection>&)> onComplete,
                        std::function<void(const ErrorInfo&)> onFail) override;
    void PostReflection(const std::string& text, int resourceId, std::function<void()> onComplete) override;
    void GetResourceInfo(int resourceId, std::function<void(const ZeltorKorvoGames::Core::Resource&)> onComplete,
                         std::function<void(const ErrorInfo&)> onFail) override;

    // The record the device keeps under the screen record's id, else one rebuilt from
    // the screen record.
    ZeltorKorvo::Models::Resource StoredOrConverted(const ZeltorKorvoGames::Core::Resource& resource) const;

    Services services;
    engine::Ref<ZeltorKorvo::ZeltorLibLifeCycle> gamesBundleLifeCycle;

private:
    LoadingHooks loading_;
};
