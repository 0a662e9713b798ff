#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "src/authoring/screens/resource_data.h"
#include "src/data/error_info.h"
#include "src/authoring/i_create_resource_service.h"
#include "src/web/game_data.h"
#include "src/web/question_data.h"
#include "src/web/web_api.h"

class ILocalization;
class INetworkService;

namespace Storage {
class LocalStorage;
}
namespace ZeltorKorvo {
class OfflineResourceCreation;
}

// The screen UI editor's save path. Online: the header, then every question and deletion
// at once, then, for a spark task, its completion. Offline, and for a resource that lives
// only on the device: the device's offline store. Every save ends in exactly one of its
// two callbacks, on a later frame (the device path within the call), also when a request
// ends without a reply. Saving a record again after a partly failed online save updates the
// resource and the questions that save made (ResourceData::saved) instead of making new
// ones. Pictures and sounds always go as real data, never as offline placeholder names.
class CreateResourceAdapter : public ICreateResourceService {
public:
    // The batch's error when any of its requests failed.
    static constexpr const char* kBatchError = "some error occurred.";
    // The service's app type of resources made in this app.
    static constexpr const char* kAppTypeID = "5";

    // `webAPI` sends the online saves, `localStorage` keeps the device's; `network` says
    // whether the service answers (online without one) and `localization` words the
    // no-reply error. Each may be empty (a registry made without the hub): an online save
    // then fails at once with the no-reply error, a device save with its own.
    CreateResourceAdapter(ZeltorKorvo::Web::WebAPI* webAPI, Storage::LocalStorage* localStorage,
                          std::shared_ptr<INetworkService> network, std::shared_ptr<ILocalization> localization);

    void CreateResource(const ResourceData& resourceData, std::function<void(int)> onComplete,
                        std::function<void(const ErrorInfo&)> onError) override;
    void EditResource(const ResourceData& resourceData, std::function<void()> onComplete,
                      std::function<void(const ErrorInfo&)> onError, const std::vector<int>& questiontoDelete) override;

    void CreateResourceOnline(const ResourceData& resourceData, std::function<void(int)> onComplete,
                              std::function<void(const ErrorInfo&)> onError);
    // onComplete gets the id under which the device keeps the resource.
    void CreateResourceLocalStorage(const ResourceData& resourceData, std::function<void(int)> onComplete,
                                    std::function<void(const ErrorInfo&)> onError);
    // Sends every question (created when never saved, else edited) and every deletion
    // without waiting; onComplete when all succeeded, onError with kBatchError once all
    // have answered and any failed. An empty batch completes at once.
    void SaveQuestions(int resourceId, const ResourceData& resourceData, std::function<void()> onComplete,
                       const std::vector<int>& questionsToDelete, std::function<void(const ErrorInfo&)> onError);

    // The header as sent: online with the encoded picture and sound, for the device with
    // no picture payload (the store writes the picture itself).
    static ZeltorKorvo::Web::GameData BuildHeader(const ResourceData& resourceData, bool online);
    // The question at `index` as sent to the service: its place as its order, the
    // service's game id, and its answers in their order with their pictures and sounds.
    static ZeltorKorvo::Web::QuestionData BuildQuestion(const ResourceData& resourceData, std::size_t index);
    // The same question for the device's store: the media as objects and payloads.
    static ZeltorKorvo::Web::QuestionData ConvertQuestionData(const ResourceData& resourceData, std::size_t index);

    // Creates one question as the web client does, and gives the service's id of it (0
    // when the reply does not name one).
    static void CreateQuestion(ZeltorKorvo::Web::WebAPI& api, int resourceId, const ZeltorKorvo::Web::QuestionData& question,
                               std::function<void(std::int32_t)> onCreated, ZeltorKorvo::Web::RequestCallback onError);

private:
    bool Online() const;
    std::string NoReplyText() const;
    // Writes the record through the device's offline store; the new id, or 0 on failure.
    // `keepId` above 0 rewrites that stored resource instead of making a new one.
    int StoreOnDevice(const ResourceData& resourceData, int keepId);

    // Both live on the hub object; empty once it is gone.
    engine::Ref<ZeltorKorvo::Web::WebAPI> webAPI_;
    engine::Ref<Storage::LocalStorage> localStorage_;
    std::shared_ptr<INetworkService> network_;
    std::shared_ptr<ILocalization> localization_;
};
