/*
 * Runs one offline download as a chain of awaited steps, where the stored record supplies the
 * address lists for the pictures and then the sounds. Only a missing record stops the chain; the
 * results of the later steps are not examined, so completion does not mean that every file was
 * stored. A run that reaches its end calls one of the two callbacks, if it is set.
 */
#include "src/storage/local_downloader.h"

#include "engine/core/log.h"

namespace Storage {

LocalDownloader::LocalDownloader(int id, engine::Ref<ZeltorKorvo::Web::WebAPI> webAPI)
    : resourceID(id), webAPI_(std::move(webAPI)) {}

std::vector<std::string> LocalDownloader::PictureList(const ZeltorKorvo::Models::Resource& resource) {
    std::vector<std::string> list;
    const auto add = [&list](const std::string& url) {
        if (!url.empty()) list.push_back(url);
    };
    add(resource.creator_avatar);
    add(resource.resource_image);
    for (const auto& question : resource.questions) {
        add(question.question_image);
        for (const auto& answer : question.answer) add(answer.icon);
    }
    return list;
}

std::vector<std::string> LocalDownloader::SoundList(const ZeltorKorvo::Models::Resource& resource) {
    std::vector<std::string> list;
    const auto add = [&list](const std::string& url) {
        if (!url.empty()) list.push_back(url);
    };
    // With an empty resource_audio and "a.wav" as sound the list starts with "a.wav"; with "a.wav"
    // in both, the cover adds it once.
    add(resource.resource_audio);
    // The cover sound that games play is `sound`; the service may leave resource_audio
    // empty, and the resource must still play its cover sound offline.
    if (resource.sound != resource.resource_audio) add(resource.sound);
    for (const auto& question : resource.questions) {
        add(question.question_sound);
        for (const auto& answer : question.answer) add(answer.sound);
    }
    return list;
}

engine::Routine LocalDownloader::StartSequence() {
    // The steps are members, so each outlives the routine it runs and its results stay readable
    // afterwards.
    jsonDownloader = std::make_unique<JsonDownloader>(resourceID, webAPI_);
    co_await jsonDownloader->StartDownload();
    if (!jsonDownloader->resource) {
        error_ = jsonDownloader->Error();
        // Set before the callback, so code in it already sees the download as finished.
        done_ = true;
        engine::Log::Error("Resource " + std::to_string(resourceID) + " was not downloaded: " + error_);
        if (OnFailure) OnFailure(error_);
        co_return;
    }
    imageDownloader = std::make_unique<ImageDownloader>();
    imageDownloader->imageList = PictureList(*jsonDownloader->resource);
    co_await imageDownloader->StartDownload();
    soundDownloader = std::make_unique<SoundDownloader>();
    soundDownloader->audioList = SoundList(*jsonDownloader->resource);
    co_await soundDownloader->StartDownload();
    engine::Log::Info("Resource Downloading Completed!");
    done_ = true;
    if (OnComplete) OnComplete();
}

}  // namespace Storage
