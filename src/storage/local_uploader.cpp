/*
 * Runs an upload as one coroutine: convert the stored resource, save it through the service,
 * download the result, then clean up the local copy. Each stage leaves its result in a member or
 * local that the next one checks, and a failed stage ends the run through Fail, so the old files
 * are touched only after the new copy has arrived. The object must stay alive throughout, because
 * the callbacks capture it and the frame's locals.
 */
#include "src/storage/local_uploader.h"

#include "engine/core/log.h"
#include "engine/routine/wait.h"
#include "src/storage/co_creation_service.h"
#include "src/storage/local_downloader.h"
#include "src/storage/local_storage.h"
#include "src/storage/resource_converter.h"
#include "src/storage/zeltor_file.h"

#include <algorithm>

namespace Storage {

LocalUploader::LocalUploader(ZeltorKorvo::Models::Resource r, engine::Ref<ZeltorKorvo::Web::WebAPI> webAPI,
                             engine::Ref<LocalStorage> store)
    : resource(std::move(r)), webAPI_(std::move(webAPI)), store_(std::move(store)) {}

LocalUploader::~LocalUploader() = default;

// done_ is set before the callback so that a listener who asks IsDone from inside it gets true.
// OnFailure receives null here, so the reason is found only in the log.
void LocalUploader::Fail(const std::string& why) {
    engine::Log::Error("Resource uploading error " + why);
    done_ = true;
    if (OnFailure) OnFailure(nullptr);
}

engine::Routine LocalUploader::StartSequence() {
    engine::Log::Info("Entering StartSequence");
    co_await ResourceConverter::ConvertToGamedata(resource, [this](const ZeltorKorvo::Web::GameData& data) {
        gameData = data;
        // The local id is not passed on; the game data carries -1 in its place.
        gameData->resourceID = -1;
    });
    engine::Log::Info("Finished convert to game data");
    co_await ResourceConverter::ExtractQuestions(
        resource, [this](const std::vector<ZeltorKorvo::Web::QuestionData>& list) { questions = list; });
    engine::Log::Info("Finished extract questions");
    co_await engine::Wait::EndOfFrame();
    // The client is looked up after the waits above, since it may have been destroyed during them.
    ZeltorKorvo::Web::WebAPI* api = webAPI_.Get();
    if (!gameData || !questions || api == nullptr) {
        Fail("the stored resource could not be converted");
        co_return;
    }
    service_ = std::make_unique<ZeltorKorvo::Panels::CoCreationService>(*api);
    service_->gameData = gameData;
    if (gameData->sparkID > 0) service_->sparkID = gameData->sparkID;
    service_->questionsToSave = *questions;
    service_->questionsToDelete.clear();
    bool saved = false;
    std::optional<std::string> saveError;
    // The callbacks only record the outcome. The coroutine waits on these flags, and its frame
    // keeps the referenced locals alive while it is suspended.
    service_->OnComplete = [&saved, this](std::int32_t id) {
        newId_ = id;
        saved = true;
    };
    service_->OnError = [&saveError](const std::string& error) { saveError = error; };
    engine::Log::Info("Entering FullSaveGame");
    service_->FullSaveGame();
    co_await engine::Wait::Until([&] { return saved || saveError.has_value(); });
    if (saveError) {
        Fail(*saveError);
        co_return;
    }
    // The old copy stays until the service's copy is stored.
    auto downloader = std::make_shared<LocalDownloader>(newId_, webAPI_);
    co_await downloader->StartSequence();
    if (downloader->Failed()) {
        Fail("the new copy " + std::to_string(newId_) + " was not downloaded: " + downloader->Error());
        co_return;
    }
    engine::Log::Info("delete old resource");
    // If the store was destroyed meanwhile, the cleanup is skipped and the upload still counts as
    // complete.
    if (LocalStorage* store = store_.Get()) {
        // With different ids the old record and its media can go as a whole. With equal ids
        // DeleteResource would remove the record file that was just downloaded.
        if (newId_ != resource.id) {
            store->DeleteResource(resource);
        } else {
            // The service gave the id of the local copy: its record file is now the new
            // copy; only the old media that the new copy does not name go.
            std::vector<std::string> keep;
            if (auto fresh = store->GetLocalResource(newId_)) keep = LocalStorage::MediaFiles(*fresh);
            for (const std::string& file : LocalStorage::MediaFiles(resource)) {
                if (std::find(keep.begin(), keep.end(), file) == keep.end()) ZeltorFile::Delete(file);
            }
        }
    }
    engine::Log::Info("Resource Download Completed!");
    done_ = true;
    if (OnComplete) OnComplete();
}

}  // namespace Storage
