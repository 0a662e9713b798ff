/*
 * Passes each media request to one loader component, which is created on first need and again
 * after the previous one has been destroyed.
 */
#include "src/storage/multimedia_service.h"

#include "engine/core/game_object.h"
#include "src/web/web_api.h"

namespace ZeltorKorvo::Web {

MultimediaService::MultimediaService(WebAPI& api) : webAPI(&api) {}

ResourceLoader& MultimediaService::GetLoader() {
    // The Ref yields null once the loader is gone, so a stale one is never used.
    if (ResourceLoader* live = loader_.Get()) return *live;
    engine::GameObject* object = engine::GameObject::Create("Resource Loader");
    ResourceLoader* created = object->AddComponent<ResourceLoader>();
    // Set before the loader is handed out. A live loader keeps this client even if webAPI is
    // changed later.
    created->webAPI = webAPI;
    loader_ = created;
    return *created;
}

void MultimediaService::DownloadResourceInstructionsAssets(const Models::Resource& resource, Completion completion) {
    GetLoader().DownloadResourceInstructionsAssets(resource, std::move(completion));
}

void MultimediaService::DownloadQuestionAssets(const Models::Question& question, Completion completion) {
    GetLoader().DownloadQuestionAssets(question, std::move(completion));
}

void MultimediaService::DownloadAnswerAssets(const Models::Answer& answer, Completion completion) {
    GetLoader().DownloadAnswerAssets(answer, std::move(completion));
}

}  // namespace ZeltorKorvo::Web
