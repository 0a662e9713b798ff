/*
 * Fetches a picture and then a sound for a resource, a question or an answer, and hands both back
 * together. The Download methods only choose the two addresses and start LoadAssets, which awaits
 * LoadSprite and LoadAudio in turn. Both ask PlayingOffline when their turn comes and then take
 * either the web or the offline folders, so the resource being played must be set before a
 * download starts. Offline, a file that cannot be loaded skips the inner callback, which leaves
 * its field null without stopping the other load.
 */
#include "src/storage/resource_loader.h"

#include "engine/core/log.h"
#include "engine/media/texture2d.h"
#include "engine/net/audio_download_handler.h"
#include "engine/net/web_request.h"
#include "engine/routine/wait.h"
#include "engine/text/percent_encoding.h"
#include "engine/media/sprite.h"
#include "src/data/owner_only_file.h"
#include "src/data/persistence.h"
#include "src/storage/local_storage.h"
#include "src/storage/web_utils.h"
#include "src/web/web_api.h"

namespace ZeltorKorvo {

bool ResourceLoader::PlayingOffline() const {
    const Web::WebAPI* api = webAPI.Get();
    // Without a web client or its persistence there is no record to ask, and the loader takes the
    // web path.
    if (api == nullptr || api->persistence == nullptr) return false;
    // Any status other than online counts, including that of a resource created on the device.
    return api->persistence->resource.resourceStatus != Models::ResourceLocalStatus::online;
}

void ResourceLoader::DownloadResourceInstructionsAssets(const Models::Resource& resource, Completion completion) {
    StartRoutine(LoadAssets(resource.resource_image, resource.sound, std::move(completion)));
}

void ResourceLoader::DownloadQuestionAssets(const Models::Question& question, Completion completion) {
    StartRoutine(LoadAssets(question.question_image, question.question_sound, std::move(completion)));
}

void ResourceLoader::DownloadAnswerAssets(const Models::Answer& answer, Completion completion) {
    StartRoutine(LoadAssets(answer.icon, answer.sound, std::move(completion)));
}

engine::Routine ResourceLoader::LoadAssets(std::string pictureAddress, std::string soundAddress, Completion completion) {
    // Both callbacks write into this local by reference. That holds because each load is awaited
    // to its end before the routine goes on.
    Web::AssetsData assets;
    co_await LoadSprite(std::move(pictureAddress),
                        [&assets](std::shared_ptr<engine::media::Sprite> sprite) { assets.image = std::move(sprite); });
    co_await LoadAudio(std::move(soundAddress),
                       [&assets](std::shared_ptr<engine::media::AudioClip> clip) { assets.sound = std::move(clip); });
    if (completion) completion(assets);
}

engine::Routine ResourceLoader::LoadSprite(std::string address, WebUtils::AssetCallback<engine::media::Sprite> action) {
    if (address.empty()) {
        // Even with nothing to load the routine waits a frame. With both addresses empty, the
        // completion comes after two such waits, with both fields null.
        co_await engine::Wait::Frame();
        co_return;
    }
    if (PlayingOffline()) {
        // This call does its work at once: the action has already run, or been skipped, when the
        // frame wait begins.
        LoadSpriteFromDatabase(address, action);
        co_await engine::Wait::Frame();
        co_return;
    }
    co_await WebUtils::LoadSpriteFromURL(std::move(address), std::move(action));
}

engine::Routine ResourceLoader::LoadAudio(std::string address, WebUtils::AssetCallback<engine::media::AudioClip> action) {
    if (address.empty()) {
        co_await engine::Wait::Frame();
        co_return;
    }
    engine::Log::Info(address);
    if (PlayingOffline()) {
        co_await LoadSoundClipStorage(std::move(address), std::move(action));
    } else {
        co_await WebUtils::DownloadSoundClip(std::move(address), std::move(action));
    }
}

void ResourceLoader::LoadSpriteFromDatabase(const std::string& address,
                                            const WebUtils::AssetCallback<engine::media::Sprite>& action) {
    if (address.empty()) return;
    engine::Log::Info("Loading " + address + " from local database");
    const std::optional<std::string> path = Storage::LocalStorage::ImageFile(address);
    if (!path) {
        engine::Log::Info("No stored picture for " + address);
        return;
    }
    engine::Log::Info("Actually loading: " + *path);
    const std::optional<std::string> bytes = OwnerOnlyFile::Read(*path);
    if (!bytes) return;
    // The span only borrows the bytes of the string, which therefore has to stay alive through the
    // decoding.
    std::shared_ptr<engine::media::Texture2D> texture = engine::media::Texture2D::FromEncoded(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()));
    if (!texture) {
        engine::Log::Info("The stored picture " + *path + " cannot be decoded");
        return;
    }
    if (action) action(engine::media::Sprite::FromTexture(std::move(texture)));
}

std::string ResourceLoader::FileUrl(const std::string& path) {
    std::string url = "file://";
    std::size_t start = 0;
    while (start < path.size()) {
        std::size_t slash = path.find('/', start);
        // The last segment has no slash after it. The end of the path stands in for one, so
        // nothing is appended, and start moves past the end, which stops the loop.
        if (slash == std::string::npos) slash = path.size();
        url += engine::text::PercentEncoding::EncodeComponent(path.substr(start, slash - start));
        if (slash < path.size()) url += "/";
        start = slash + 1;
    }
    return url;
}

engine::Routine ResourceLoader::LoadSoundClipStorage(std::string address,
                                                     WebUtils::AssetCallback<engine::media::AudioClip> action) {
    engine::Log::Info(address);
    const std::optional<std::string> path = Storage::LocalStorage::AudioFile(address);
    if (!path) {
        engine::Log::Info("No stored sound for " + address);
        co_return;
    }
    const std::string url = FileUrl(*path);
    engine::Log::Info(url);
    // Stored sounds are requested as WAV whatever extension the address had, matching the ".wav"
    // files of the offline folder.
    std::shared_ptr<engine::net::WebRequest> request =
        engine::net::AudioDownloadHandler::Request(url, engine::net::AudioType::Wav);
    co_await ZeltorKorvo::WebUtils::SendAndWait(request);
    // Logged whatever the outcome; success is judged below by whether there is a clip.
    engine::Log::Info(request->Error());
    std::shared_ptr<engine::media::AudioClip> clip = engine::net::AudioDownloadHandler::Content(*request);
    // The request is let go before the action runs, so this routine does not hold it while the
    // caller uses the clip.
    request.reset();
    if (clip && action) action(std::move(clip));
}

}  // namespace ZeltorKorvo
