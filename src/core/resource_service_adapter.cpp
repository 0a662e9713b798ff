/*
 * Carries out the screen's actions on a single resource by passing each to the web layer, the
 * device's store or the link manager, and by translating records and errors on the way. Callbacks
 * are wrapped so that the caller may pass empty ones. Actions on the device's copy first go
 * through StoredOrConverted to get a service record. Playing and sharing also report to analytics.
 */
#include "src/core/resource_service_adapter.h"

#include <utility>

#include "engine/core/log.h"
#include "src/core/app_settings.h"
#include "src/core/error_report.h"
#include "src/core/deep_link_manager.h"
#include "src/core/resource_converter.h"
#include "src/core/zeltor_analytics.h"
#include "src/core/zeltor_lib_life_cycle.h"
#include "src/data/error_info.h"
#include "src/data/game_type_converter.h"
#include "src/data/persistence.h"
#include "src/data/screen_reflection.h"
#include "src/data/screen_resource.h"
#include "src/storage/local_downloader.h"
#include "src/storage/local_storage.h"
#include "src/web/web_api.h"
#include "src/web/web_service.h"

using ZeltorKorvoGames::ResourceConverter;
using ZeltorKorvoGames::UI::Screens::GameTypeConverter;

// Tries three sources in order of completeness: the stored record, a conversion with the running
// app's resource type, then a conversion with the default type. The stored one comes first because
// a converted record has no subject or grade.
ZeltorKorvo::Models::Resource ResourceServiceAdapter::StoredOrConverted(
    const ZeltorKorvoGames::Core::Resource& resource) const {
    if (services.localStorage != nullptr) {
        if (auto stored = services.localStorage->GetLocalResource(resource.id)) return *stored;
    }
    if (services.appSettings != nullptr) {
        return ResourceConverter::ConvertToOldResource(resource, services.appSettings->appTypeID);
    }
    return ResourceConverter::ConvertToOldResource(resource);
}

void ResourceServiceAdapter::Hi5(int resourceId, std::function<void()> onComplete, std::function<void()> onFail) {
    auto* api = services.webAPI;
    if (api == nullptr) return;
    // The failed request is dropped on purpose of the signature: onFail takes no arguments, so the
    // caller learns that it failed but not why.
    api->PostHighFive(
        resourceId,
        [onComplete = std::move(onComplete)] {
            if (onComplete) onComplete();
        },
        [onFail = std::move(onFail)](engine::net::WebRequest&) {
            if (onFail) onFail();
        });
}

void ResourceServiceAdapter::Delete(int resourceId, std::function<void()> onComplete,
                                    std::function<void(const ErrorInfo&)> onFail) {
    if (services.webService == nullptr) return;
    services.webService->DeleteResource(
        resourceId,
        [onComplete = std::move(onComplete)] {
            // Only the service's copy is addressed here; a copy on the device is removed through
            // DeleteLocal.
            if (onComplete) onComplete();
        },
        ZeltorLibAdapter::ReportTo(std::move(onFail)));
}

void ResourceServiceAdapter::DeleteLocal(const ZeltorKorvoGames::Core::Resource& resource,
                                         std::function<void()> onComplete, std::function<void(const ErrorInfo&)> onFail) {
    if (services.localStorage == nullptr) {
        if (onFail) onFail(ErrorInfo{"no offline store", ""});
        return;
    }
    // Runs synchronously, so onComplete is called before this method returns.
    services.localStorage->DeleteResource(StoredOrConverted(resource));
    if (onComplete) onComplete();
}

void ResourceServiceAdapter::UploadGame(const ZeltorKorvoGames::Core::Resource& resource,
                                        std::function<void()> onComplete, std::function<void(const ErrorInfo&)> onFail) {
    if (services.localStorage == nullptr) return;
    // The popup opens before the upload starts, and both outcomes below close it again.
    if (loading_.show) loading_.show("Uploading...");
    // The hook is copied so that the callbacks can close the popup without reaching back into this
    // adapter.
    auto close = loading_.close;
    (void)services.localStorage->Upload(
        StoredOrConverted(resource),
        [onComplete, close] {
            // The caller's callback runs while the popup is still showing; the popup closes only
            // once it has returned.
            if (onComplete) onComplete();
            if (close) close();
        },
        [onFail, close](engine::net::WebRequest* www) {
            // A null request means that there is no web answer to describe, so the error is given
            // the fixed text "offline". Otherwise the details are taken from the request.
            if (onFail) onFail(www != nullptr ? ErrorInfo::FromWWW(*www) : ErrorInfo{"offline", ""});
            if (close) close();
        });
}

void ResourceServiceAdapter::DownloadGame(int resourceId, std::function<void()> onComplete,
                                          std::function<void(const ErrorInfo&)> onFail) {
    if (services.localStorage == nullptr) return;
    std::shared_ptr<Storage::LocalDownloader> download = services.localStorage->Download(resourceId);
    if (!download) return;
    // The hooks are attached to the object that Download returns, so they serve outcomes reported
    // from here on.
    download->OnComplete = [onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
    };
    download->OnFailure = [onFail = std::move(onFail)](const std::string& reason) {
        // The downloader gives only a reason text, so the second part of ErrorInfo stays empty.
        if (onFail) onFail(ErrorInfo{reason, ""});
    };
}

void ResourceServiceAdapter::OnPlay(const ZeltorKorvoGames::Core::Resource& resource) {
    // The screen's game id is mapped to the service's id, and that one value feeds both the app
    // settings and the analytics event.
    const APIGameIDs game = GameTypeConverter::GetGameIDs(resource.gameID);
    if (auto* settings = services.appSettings) settings->appID = static_cast<std::uint32_t>(game);
    ZeltorAnalytics::Instance().PlayResource(ToString(game), resource.id);
    if (auto* store = services.store) {
        // A resource with status Server is loaded online; LocalCopy and LocalCreated both set the
        // flag to true, so the game reads them as offline resources.
        store->SetLoadResourceAsOffline(resource.creationStatus != ZeltorKorvoGames::Core::ResourceCreationStatus::Server);
    }
    // Selected last, when the app id and the offline flag for this resource are already in place.
    if (gamesBundleLifeCycle) gamesBundleLifeCycle->SelectResource(resource.id);
}

void ResourceServiceAdapter::Share(const ZeltorKorvoGames::Core::Resource& resource) {
    auto* links = services.deepLink;
    if (links == nullptr) return;
    // Only game, id and title are filled in for the link; the other fields keep their defaults.
    ZeltorKorvo::Models::Resource shared;
    shared.game = static_cast<std::uint32_t>(GameTypeConverter::GetGameIDs(resource.gameID));
    shared.id = resource.id;
    shared.title = resource.title;
    const std::string game = ToString(resource.gameID);
    const int id = resource.id;
    // Set before GenerateLink so that the hook is in place when the link is completed. It captures
    // copies of the name and id because the resource reference may be gone by then. The assignment
    // replaces the hook of an earlier share.
    links->onShareComplete = [game, id] { ZeltorAnalytics::Instance().ShareResource(game, id); };
    links->GenerateLink(shared);
}

void ResourceServiceAdapter::GetReflections(
    int resourceId, std::function<void(const std::vector<ZeltorKorvoGames::Core::Models::Reflection>&)> onComplete,
    std::function<void(const ErrorInfo&)> onFail) {
    auto* api = services.webAPI;
    if (api == nullptr) return;
    api->GetReflection(
        resourceId,
        [onComplete = std::move(onComplete)](const std::optional<std::vector<ZeltorKorvo::Models::Reflection>>& list) {
            // A missing list is passed on as an empty one, so onComplete sees no difference
            // between no list and no reflections.
            std::vector<ZeltorKorvoGames::Core::Models::Reflection> shown;
            if (list) {
                for (const auto& reflection : *list) shown.push_back({reflection});
            }
            if (onComplete) onComplete(shown);
        },
        ZeltorLibAdapter::ReportTo(std::move(onFail)));
}

void ResourceServiceAdapter::PostReflection(const std::string& text, int resourceId, std::function<void()> onComplete) {
    if (services.webService == nullptr) return;
    // The signature has no failure callback, so the caller hears only of a completed post.
    services.webService->PostReflection(text, resourceId, [onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
    });
}

void ResourceServiceAdapter::GetResourceInfo(int resourceId,
                                             std::function<void(const ZeltorKorvoGames::Core::Resource&)> onComplete,
                                             std::function<void(const ErrorInfo&)> onFail) {
    if (services.webService == nullptr) return;
    engine::Log::Info("Get resource of : " + std::to_string(resourceId));
    services.webService->GetResource(
        resourceId,
        [onComplete = std::move(onComplete)](const ZeltorKorvo::Models::Resource& resource) {
            // The converted record is a temporary, so a callback that needs it later must copy it.
            if (onComplete) onComplete(ResourceConverter::ConvertToNewResource(resource));
        },
        [onFail = std::move(onFail)](engine::net::WebRequest& www) {
            // Passes on both the request's error and the response text, so the caller can show
            // what the service answered.
            if (onFail) onFail(ErrorInfo{www.Error(), www.Text()});
        });
}
