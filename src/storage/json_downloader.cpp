/*
 * Fetches one resource record, parses it, marks it and writes it to disk, setting the public
 * record only after the write succeeded. The web client answers through callbacks, so the routine
 * shares a small reply object with them and polls it frame by frame. A failing step sets error_
 * and ends the routine without setting the record.
 */
#include "src/storage/json_downloader.h"

#include <memory>

#include "engine/core/log.h"
#include "engine/json/record.h"
#include "engine/routine/wait.h"
#include "src/storage/file_saver.h"
#include "src/storage/local_storage.h"
#include "src/web/web_api.h"
#include "engine/json/record_io.h"

namespace Storage {

namespace {

// Frames a finished request is given for its callback before the step stops waiting:
// the web client reports nothing when it marks the app offline or gives up.
constexpr int kFramesAfterDone = 3;

// Filled by the request callbacks and read by the waiting routine; arrived is set by both
// callbacks, failed only by the error one.
struct Reply {
    bool arrived = false;
    bool failed = false;
    std::string text;
    std::string error;
};

}  // namespace

JsonDownloader::JsonDownloader(int id, engine::Ref<ZeltorKorvo::Web::WebAPI> webAPI)
    : resourceID(id), webAPI_(std::move(webAPI)) {}

engine::Routine JsonDownloader::StartDownload() {
    ZeltorKorvo::Web::WebAPI* api = webAPI_.Get();
    if (api == nullptr) {
        error_ = "the web client is gone";
        co_return;
    }
    // Shared ownership keeps the reply alive for a callback that comes after the routine has given
    // up.
    auto reply = std::make_shared<Reply>();
    engine::Ref<ZeltorKorvo::Web::WebAPI> ref = webAPI_;
    ZeltorKorvo::Web::RequestHandle request = api->Request(
        "api/resources_info/" + std::to_string(resourceID) + "/", std::nullopt, api->CreateRequestHeader(),
        [reply](engine::net::WebRequest& done) {
            reply->arrived = true;
            reply->text = done.Text();
        },
        [reply, ref](engine::net::WebRequest& done) {
            reply->arrived = true;
            reply->failed = true;
            reply->error = done.Error();
            ZeltorKorvo::Web::WebAPI* live = ref.Get();
            if (live != nullptr && live->genericErrorCallback) live->genericErrorCallback(done);
        });
    int framesAfterDone = 0;
    while (!reply->arrived) {
        // The counter moves only once the request is done: checks 1 to 3 wait another frame, the
        // fourth leaves the loop.
        if (request->IsDone() && ++framesAfterDone > kFramesAfterDone) break;
        co_await engine::Wait::Frame();
    }
    if (!reply->arrived) {
        error_ = request->Error().empty() ? std::string("no reply") : request->Error();
        co_return;
    }
    if (reply->failed) {
        error_ = reply->error;
        co_return;
    }
    std::string parseError;
    std::optional<ZeltorKorvo::Models::Resource> parsed =
        engine::json::FromJson<ZeltorKorvo::Models::Resource>(reply->text, &parseError);
    if (!parsed) {
        error_ = "the resource record does not parse: " + parseError;
        co_return;
    }
    // Set before the record is turned into text, so the file carries the status too.
    parsed->resourceStatus = ZeltorKorvo::Models::ResourceLocalStatus::downloaded;
    if (!FileSaver().SaveString(engine::json::ToJsonText(*parsed), LocalStorage::ResourceFile(resourceID))) {
        error_ = "the resource record cannot be stored";
        co_return;
    }
    resource = std::move(parsed);
}

}  // namespace Storage
