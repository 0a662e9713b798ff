#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "src/data/resource.h"
#include "src/storage/assets_data.h"
#include "src/storage/web_utils.h"

namespace ZeltorKorvo::Web {
class WebAPI;
}

namespace ZeltorKorvo {

// The media loader of one scene, on the object "Resource Loader": loads a picture and
// then a sound into an AssetsData, from the web, or from the offline folders when the
// resource being played (the web client's Persistence::resource) is stored offline. Its
// routines stop without calling back when its object is destroyed with the scene.
class ResourceLoader : public engine::Component {
public:
    using Completion = std::function<void(const Web::AssetsData&)>;

    // Set by MultimediaService; read for the resource being played.
    engine::Ref<Web::WebAPI> webAPI;

    void DownloadResourceInstructionsAssets(const Models::Resource& resource, Completion completion);
    void DownloadQuestionAssets(const Models::Question& question, Completion completion);
    void DownloadAnswerAssets(const Models::Answer& answer, Completion completion);

    // The completion always comes once (unless the loader dies first), with null fields
    // for what could not be loaded.
    engine::Routine LoadAssets(std::string pictureAddress, std::string soundAddress, Completion completion);
    engine::Routine LoadSprite(std::string address, WebUtils::AssetCallback<engine::media::Sprite> action);
    engine::Routine LoadAudio(std::string address, WebUtils::AssetCallback<engine::media::AudioClip> action);

    // Reads the stored picture (ImagesPath + its file name) at once; a missing, refused
    // or unreadable file calls nothing.
    static void LoadSpriteFromDatabase(const std::string& address, const WebUtils::AssetCallback<engine::media::Sprite>& action);
    // Loads the stored sound (AudioPath + file name without extension + ".wav").
    static engine::Routine LoadSoundClipStorage(std::string address, WebUtils::AssetCallback<engine::media::AudioClip> action);
    // "file://" + the path, each segment percent-encoded.
    static std::string FileUrl(const std::string& path);

    // True when the resource being played is stored on the device.
    bool PlayingOffline() const;
};

}  // namespace ZeltorKorvo
