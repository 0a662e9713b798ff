#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "src/data/resource.h"
#include "src/storage/assets_data.h"
#include "src/storage/resource_loader.h"

namespace ZeltorKorvo::Web {

class WebAPI;

// Fetches the picture and sound of a resource, question or answer through the media
// loader of the current scene. Each completion runs once, on a later frame, unless the
// scene ends first. Whether the media come from the web or the offline folders follows
// the local status of Persistence::resource, so the resource must be loaded first.
class MultimediaService {
public:
    using Completion = std::function<void(const AssetsData&)>;

    explicit MultimediaService(WebAPI& webAPI);

    void DownloadResourceInstructionsAssets(const Models::Resource& resource, Completion completion);
    void DownloadQuestionAssets(const Models::Question& question, Completion completion);
    void DownloadAnswerAssets(const Models::Answer& answer, Completion completion);

    engine::Ref<WebAPI> webAPI;

private:
    // The live loader, or a new object "Resource Loader" in the active scene.
    ResourceLoader& GetLoader();

    engine::Ref<ResourceLoader> loader_;
};

}  // namespace ZeltorKorvo::Web
