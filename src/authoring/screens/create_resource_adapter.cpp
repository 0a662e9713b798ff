/*
 * Saves a composed resource to the service or to the device. Creating one online is a chain: the
 * header goes first because the questions need the id it returns, then questions and deletions go
 * out together, and a spark task is completed last. One SaveEnd is shared by the callbacks of that
 * chain and lets only the first outcome reach the caller. What an online save has already made is
 * noted in the record's `saved` progress, so a repeated save edits it. A device save hands all
 * parts to the offline store and is done within the call.
 */
#include "src/authoring/screens/create_resource_adapter.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/media/texture2d.h"
#include "engine/media/wav.h"
#include "engine/text/base64.h"
#include "engine/net/web_request.h"
#include "engine/media/sprite.h"
#include "src/authoring/media_payload.h"
#include "src/core/i_localization.h"
#include "src/data/i_network_service.h"
#include "src/data/game_type_converter.h"
#include "src/storage/base64_encoder.h"
#include "src/storage/local_storage.h"
#include "src/storage/offline_resource_creation.h"
#include "src/web/web_api.h"
#include "src/web/web_reply.h"
#include "engine/json/record.h"

namespace {

using ZeltorKorvo::Base64Encoder;
using ZeltorKorvo::Web::GameData;
using ZeltorKorvo::Web::QuestionData;
using ZeltorKorvo::Web::WebAPI;
using ZeltorKorvoGames::Core::ResourceCreationStatus;

// The pointer is borrowed: the caller has to keep the sprite alive while using it.
const engine::media::Texture2D* TextureOf(const std::shared_ptr<engine::media::Sprite>& sprite) {
    return sprite ? sprite->texture().get() : nullptr;
}

// A texture the offline store may rename and write: a copy of the sprite's pixels.
std::shared_ptr<engine::media::Texture2D> OwnCopy(const std::shared_ptr<engine::media::Sprite>& sprite) {
    const engine::media::Texture2D* texture = TextureOf(sprite);
    // A texture whose pixels cannot be read gives null, the same as a missing sprite.
    if (texture == nullptr || !texture->IsReadable()) return nullptr;
    // Scaling to the same size serves as a plain copy: a 64 by 64 picture gives another 64 by 64
    // one, and point filtering does not blend neighbouring pixels.
    auto copy = texture->Scaled(texture->Width(), texture->Height(), engine::media::FilterMode::Point);
    if (copy) copy->name = texture->name;
    return copy;
}

// Only real picture and sound data go to the service, which stores what arrives.
std::string PicturePayload(const std::shared_ptr<engine::media::Sprite>& sprite) {
    return ZeltorKorvo::Panels::MediaPayload::Picture(sprite);
}

std::string SoundPayload(const std::shared_ptr<engine::media::AudioClip>& clip) {
    return ZeltorKorvo::Panels::MediaPayload::Sound(clip);
}

// The "question_id" of the service's reply to a created question.
struct CreatedQuestion {
    std::int32_t question_id = 0;
};
ZK_RECORD(CreatedQuestion, question_id)

std::uint32_t ServerGameId(ZeltorKorvoGames::UI::Screens::GameID id) {
    // The screens number the games differently from the service, so an id is converted here before
    // it is sent.
    return static_cast<std::uint32_t>(ZeltorKorvoGames::UI::Screens::GameTypeConverter::GetGameIDs(id));
}

// Takes the localization instead of an adapter, so the handler of unanswered requests can word the
// error without holding one. Without a localization the key itself is the text.
std::string NoReplyTextOf(const std::shared_ptr<ILocalization>& localization) {
    return localization ? localization->GetText("no_connection") : "no_connection";
}

// The paths a save sends to; an unanswered request to one of them ends the save.
bool IsSaveRequest(const std::string& url) {
    // Matched anywhere in the address, so the host in front and the id behind, as in
    // "api/create_question/12/", do not matter. A new kind of save request needs its path here, or
    // a save would not end when that request gets no reply.
    for (const char* path : {"api/create_resource/", "api/edit_resource/", "api/create_question/",
                             "api/edit_question/", "api/delete_question/", "api/v2/complete_assignment/"}) {
        if (url.find(path) != std::string::npos) return true;
    }
    return false;
}

// One save's end: whichever comes first of its success, its failure, or a request of the
// save ending without a reply (for which the web client calls no failure handler) ends it,
// and nothing after that reaches the caller.
class SaveEnd {
public:
    explicit SaveEnd(std::function<void(const ErrorInfo&)> onError) : onError_(std::move(onError)) {}
    // A save dropped before its end must not leave its handler in the client's event.
    ~SaveEnd() { Unwatch(); }

    // Watches `api` for save requests that end without a reply.
    static std::shared_ptr<SaveEnd> Make(WebAPI* api, std::shared_ptr<ILocalization> localization,
                                         std::function<void(const ErrorInfo&)> onError) {
        auto end = std::make_shared<SaveEnd>(std::move(onError));
        // Without a client there is nothing to watch; Fail and End work all the same.
        if (api == nullptr) return end;
        end->api_ = engine::Ref<WebAPI>(api);
        // The event keeps the handler, so the handler holds the end weakly. A strong pointer would
        // keep this object alive through the event, and its destructor would not get to remove the
        // handler.
        std::weak_ptr<SaveEnd> weak = end;
        end->token_ = api->OnUnanswered.Add([weak, localization](const engine::net::WebRequest& request) {
            auto live = weak.lock();
            if (live && IsSaveRequest(request.Url())) live->Fail(ErrorInfo{NoReplyTextOf(localization), ""});
        });
        // Set only after the token is stored, because Unwatch removes the handler by that token.
        end->watching_ = true;
        return end;
    }

    bool Ended() const { return ended_; }
    // True for the first end only.
    bool End() {
        if (ended_) return false;
        ended_ = true;
        // Stops watching right away and does not wait for the destructor, since callbacks still
        // under way may keep this object alive well past its end.
        Unwatch();
        return true;
    }
    void Fail(const ErrorInfo& error) {
        // The end is claimed before the caller's handler runs, so another failure reported from
        // inside that handler is ignored.
        if (!End()) return;
        if (onError_) onError_(error);
    }

private:
    void Unwatch() {
        // Called by End and again by the destructor; the flag makes the second call do nothing.
        if (!watching_) return;
        watching_ = false;
        // The client may be gone by now, and its event with it.
        if (WebAPI* api = api_.Get()) api->OnUnanswered.Remove(token_);
    }

    std::function<void(const ErrorInfo&)> onError_;
    engine::Ref<WebAPI> api_;
    engine::Event<const engine::net::WebRequest&>::Token token_ = 0;
    bool watching_ = false;
    // Turns true once and is not set back; a new save makes its own SaveEnd.
    bool ended_ = false;
};

}  // namespace

CreateResourceAdapter::CreateResourceAdapter(WebAPI* webAPI, Storage::LocalStorage* localStorage,
                                             std::shared_ptr<INetworkService> network,
                                             std::shared_ptr<ILocalization> localization)
    : webAPI_(webAPI), localStorage_(localStorage), network_(std::move(network)), localization_(std::move(localization)) {}

bool CreateResourceAdapter::Online() const { return !network_ || network_->IsOnline(); }

std::string CreateResourceAdapter::NoReplyText() const { return NoReplyTextOf(localization_); }

GameData CreateResourceAdapter::BuildHeader(const ResourceData& resourceData, bool online) {
    GameData header;
    header.appTypeID = kAppTypeID;
    header.title = resourceData.title;
    header.description = resourceData.description;
    header.gameID = ServerGameId(resourceData.gameId);
    header.gradeID = resourceData.grade;
    header.subjectID = resourceData.subjectId;
    header.languageID = resourceData.language;
    header.sparkID = resourceData.sparkId;
    // Copied as it stands, since the callers decide what it means: a creation replaces it with 0
    // or the id of an earlier attempt, and the device path with `keepId`.
    header.resourceID = resourceData.resourceId;
    if (online && resourceData.image) header.base64Icon = PicturePayload(resourceData.image);
    // Encoded for both targets; StoreOnDevice clears it again before the header reaches the store.
    if (resourceData.audio) header.base64Audio = SoundPayload(resourceData.audio);
    return header;
}

namespace {

// What both forms of a question share: its id, its text, its place and the game.
QuestionData QuestionBase(const ResourceData& resourceData, std::size_t index) {
    // at() throws for an index past the end, so a wrong index stops here and no stray question is
    // built.
    const SaveQuestionData& question = resourceData.questions.at(index);
    QuestionData data;
    data.questionID = question.id;
    data.title = question.text;
    data.description = question.text;
    // The place in the list counts from 0, so the third question is sent with order 2.
    data.order = static_cast<std::int32_t>(index);
    data.gameID = static_cast<std::int32_t>(ServerGameId(resourceData.gameId));
    return data;
}

}  // namespace

QuestionData CreateResourceAdapter::BuildQuestion(const ResourceData& resourceData, std::size_t index) {
    const SaveQuestionData& question = resourceData.questions.at(index);
    QuestionData data = QuestionBase(resourceData, index);
    if (question.sprite) data.base64Icon = PicturePayload(question.sprite);
    if (question.audio) data.base64Audio = SoundPayload(question.audio);
    // Answers are split into a right and a wrong list, each in the question's order: A right, B
    // wrong, C right gives A, C and B.
    for (const SaveAnswerData& answer : question.answers) {
        // The media keys are added only when the answer has that media, so a plain answer carries
        // nothing but its text.
        ZeltorKorvo::Utils::JsonUtil::TextMap map{{"text", answer.text}};
        if (answer.sprite) map.emplace_back("base64_icon", PicturePayload(answer.sprite));
        if (answer.audio) map.emplace_back("base64_audio", SoundPayload(answer.audio));
        (answer.isCorrect ? data.correctAnswers : data.incorrectAnswers).push_back(std::move(map));
    }
    return data;
}

QuestionData CreateResourceAdapter::ConvertQuestionData(const ResourceData& resourceData, std::size_t index) {
    const SaveQuestionData& question = resourceData.questions.at(index);
    QuestionData data = QuestionBase(resourceData, index);
    // The question's own media go over as objects, unlike those of the answers below, which go as
    // encoded text.
    data._iconSprite = OwnCopy(question.sprite);
    // The clip itself is handed over, not a copy as with the picture.
    data._soundAudio = question.audio;
    for (const SaveAnswerData& answer : question.answers) {
        // The store writes "base64" payloads as files of its own naming.
        ZeltorKorvo::Utils::JsonUtil::TextMap map{{"text", answer.text}};
        if (answer.sprite) map.emplace_back("base64_icon", PicturePayload(answer.sprite));
        if (answer.audio) map.emplace_back("base64_audio", SoundPayload(answer.audio));
        (answer.isCorrect ? data.correctAnswers : data.incorrectAnswers).push_back(std::move(map));
    }
    return data;
}

void CreateResourceAdapter::CreateResource(const ResourceData& resourceData, std::function<void(int)> onComplete,
                                           std::function<void(const ErrorInfo&)> onError) {
    // Decided once at the start. A connection lost later ends the online save in its error
    // callback; it does not fall back to the device.
    if (Online()) {
        CreateResourceOnline(resourceData, std::move(onComplete), std::move(onError));
    } else {
        CreateResourceLocalStorage(resourceData, std::move(onComplete), std::move(onError));
    }
}

void CreateResourceAdapter::CreateResourceOnline(const ResourceData& resourceData, std::function<void(int)> onComplete,
                                                 std::function<void(const ErrorInfo&)> onError) {
    WebAPI* api = webAPI_.Get();
    // The error goes straight to the caller here, as `onError` is moved into the SaveEnd only
    // below.
    if (api == nullptr) {
        if (onError) onError(ErrorInfo{NoReplyText(), ""});
        return;
    }
    auto end = SaveEnd::Make(api, localization_, std::move(onError));
    GameData header = BuildHeader(resourceData, true);
    const int sparkId = header.sparkID;
    // The callbacks run after this call has returned, so they work on their own copy of the
    // record. `saved` is a shared pointer, so progress noted through the copy is also seen in the
    // caller's record.
    auto record = std::make_shared<ResourceData>(resourceData);
    // The second step, run when the service has taken the header, whether by creating or by
    // editing. It captures `this` directly, so the adapter has to outlive the requests it sends.
    const auto headerSaved = [this, end, record, sparkId, onComplete = std::move(onComplete)](int id) {
        // An unanswered request may have ended the save already; its questions are not sent then.
        if (end->Ended()) return;
        // Noted before the questions go out, so that after a failed question the next save finds
        // the id and edits this resource.
        if (record->saved) record->saved->resourceId = id;
        SaveQuestions(
            id, *record,
            [this, end, id, sparkId, onComplete] {
                if (end->Ended()) return;
                WebAPI* web = webAPI_.Get();
                // Without a spark task, or when the service cannot be asked any more, the save
                // ends here as a success, since the header and the questions have already been
                // accepted.
                if (sparkId <= 0 || !Online() || web == nullptr) {
                    // End() is tested first so that the end is claimed even when there is no
                    // callback to call.
                    if (end->End() && onComplete) onComplete(id);
                    return;
                }
                web->CompleteAssignemntV2(
                    sparkId, id,
                    [end, id, onComplete] {
                        if (end->End() && onComplete) onComplete(id);
                    },
                    [end](engine::net::WebRequest& www) { end->Fail(ErrorInfo::FromWWW(www)); });
            },
            {}, [end](const ErrorInfo& error) { end->Fail(error); });
    };
    const auto headerFailed = [end](engine::net::WebRequest& www) { end->Fail(ErrorInfo::FromWWW(www)); };
    // No progress object and a stored id of 0 mean the same: no earlier save has made the
    // resource.
    const int made = record->saved ? record->saved->resourceId : 0;
    if (made > 0) {
        // An earlier save made the resource and then failed on a question: this one
        // updates that resource.
        header.resourceID = made;
        // The known id is passed on and the reply is not read for it.
        api->EditGame(
            made, header, [headerSaved, made](const ZeltorKorvo::Models::GameReturnData&) { headerSaved(made); },
            headerFailed);
        return;
    }
    // A new resource is sent without an id.
    header.resourceID = 0;
    api->CreateGame(
        header,
        [headerSaved](const ZeltorKorvo::Models::GameReturnData& reply) {
            headerSaved(static_cast<int>(reply.resource_id));
        },
        headerFailed);
}

int CreateResourceAdapter::StoreOnDevice(const ResourceData& resourceData, int keepId) {
    Storage::LocalStorage* storage = localStorage_.Get();
    // Storage without an offline store counts as a failed write, which 0 stands for.
    if (storage == nullptr || !storage->offlineResourceCreation) return 0;
    ZeltorKorvo::OfflineResourceCreation& offline = *storage->offlineResourceCreation;
    std::vector<QuestionData> questions;
    for (std::size_t i = 0; i < resourceData.questions.size(); ++i) questions.push_back(ConvertQuestionData(resourceData, i));
    GameData header = BuildHeader(resourceData, false);
    // The store writes the sound itself and names its file in the record.
    header.base64Audio.clear();
    header.resourceID = keepId;
    // The store object is kept between saves, so its picture, header, sound and questions are all
    // set each time, even to null or an empty list. Otherwise parts of the last record could end
    // up in this one.
    offline.SetImageTexture(OwnCopy(resourceData.image));
    offline.SetGamedata(header);
    offline.audioClip = resourceData.audio;
    offline.SetQuestions(questions);
    // A new record gets its id from the store; a save that gives no id becomes 0, the failure
    // value.
    if (keepId <= 0) return offline.Save().value_or(0);
    // An edit of a resource made on the device: the record is written again under its id.
    std::optional<ZeltorKorvo::Models::Resource> before = storage->GetLocalResource(keepId);
    ZeltorKorvo::Models::Resource resource = offline.CombineData();
    resource.id = keepId;
    // A picture or sound missing from the edited data means that it was not changed, so the stored
    // names are taken over. Without this, an edit of the title alone would drop them from the
    // record.
    if (!resourceData.image && before) resource.resource_image = before->resource_image;
    if (!resourceData.audio && before) {
        resource.sound = before->sound;
        resource.resource_audio = before->resource_audio;
    }
    // Rewriting resource 7 gives 7 on success and 0 on failure.
    return storage->SaveResource(resource) ? keepId : 0;
}

void CreateResourceAdapter::CreateResourceLocalStorage(const ResourceData& resourceData,
                                                       std::function<void(int)> onComplete,
                                                       std::function<void(const ErrorInfo&)> onError) {
    // A `keepId` of 0 asks for a new record, whose id is above 0; anything else that comes back is
    // a failure.
    const int id = StoreOnDevice(resourceData, 0);
    if (id <= 0) {
        engine::Log::Error("The resource could not be written to the device");
        if (onError) onError(ErrorInfo{"The resource could not be saved on this device.", ""});
        return;
    }
    if (onComplete) onComplete(id);
}

void CreateResourceAdapter::EditResource(const ResourceData& resourceData, std::function<void()> onComplete,
                                         std::function<void(const ErrorInfo&)> onError,
                                         const std::vector<int>& questiontoDelete) {
    // Where the resource lives decides, not whether the service can be reached, so a device
    // resource is rewritten on the device even when online. The list of deletions is not needed
    // there, because the record is written with just the questions it has now.
    if (resourceData.creationStatus == ResourceCreationStatus::LocalCreated) {
        // The service does not know this resource: its questions live in the stored record.
        if (StoreOnDevice(resourceData, resourceData.resourceId) > 0) {
            if (onComplete) onComplete();
        } else if (onError) {
            onError(ErrorInfo{"The resource could not be saved on this device.", ""});
        }
        return;
    }
    WebAPI* api = webAPI_.Get();
    if (api == nullptr) {
        if (onError) onError(ErrorInfo{NoReplyText(), ""});
        return;
    }
    auto end = SaveEnd::Make(api, localization_, std::move(onError));
    const GameData header = BuildHeader(resourceData, true);
    auto record = std::make_shared<ResourceData>(resourceData);
    const int id = resourceData.resourceId;
    // The questions wait for the header's reply; if the service refuses the header, none of them
    // is sent or deleted.
    api->EditGame(
        id, header,
        [this, end, record, id, toDelete = questiontoDelete, onComplete = std::move(onComplete)](
            const ZeltorKorvo::Models::GameReturnData&) {
            if (end->Ended()) return;
            SaveQuestions(
                id, *record,
                [end, onComplete] {
                    // An edit ends with its questions; unlike a creation it does not complete a
                    // spark task.
                    if (end->End() && onComplete) onComplete();
                },
                toDelete, [end](const ErrorInfo& error) { end->Fail(error); });
        },
        [end](engine::net::WebRequest& www) { end->Fail(ErrorInfo::FromWWW(www)); });
}

void CreateResourceAdapter::SaveQuestions(int resourceId, const ResourceData& resourceData,
                                          std::function<void()> onComplete, const std::vector<int>& questionsToDelete,
                                          std::function<void(const ErrorInfo&)> onError) {
    WebAPI* api = webAPI_.Get();
    // Shared by the reply handlers below, so it lives until the last of them is gone.
    struct Batch {
        int pending = 0;
        bool failed = false;
        std::function<void()> onComplete;
        std::function<void(const ErrorInfo&)> onError;
    };
    // The handlers run after this call and must not reach into `resourceData`, which is only a
    // reference; they hold the progress by this pointer.
    std::shared_ptr<ResourceData::SaveProgress> saved = resourceData.saved;
    // A question deleted by an earlier save of this record is not asked for again.
    std::vector<int> toDelete;
    for (int id : questionsToDelete) {
        if (!saved || saved->deleted.count(id) == 0) toDelete.push_back(id);
    }
    auto batch = std::make_shared<Batch>();
    // Counted in full before the first request goes out. Counting up while sending could reach 0
    // too early if a reply came at once. Three questions and two deletions make 5.
    batch->pending = static_cast<int>(resourceData.questions.size() + toDelete.size());
    batch->onComplete = std::move(onComplete);
    batch->onError = std::move(onError);
    // With nothing to send, the batch succeeds even without a client; with work to do and no
    // client it fails.
    if (batch->pending == 0 || api == nullptr) {
        if (api == nullptr && batch->pending > 0) {
            if (batch->onError) batch->onError(ErrorInfo{kBatchError, kBatchError});
        } else if (batch->onComplete) {
            batch->onComplete();
        }
        return;
    }
    // Every reply counts; the last one ends the batch, failed when any reply failed.
    const auto answered = [batch](bool ok) {
        if (!ok) batch->failed = true;
        // With 5 pending, the first four replies only count down to 1, and the fifth reports the
        // result, so an early failure does not stop the others.
        if (--batch->pending > 0) return;
        if (batch->failed) {
            if (batch->onError) batch->onError(ErrorInfo{kBatchError, kBatchError});
        } else if (batch->onComplete) {
            batch->onComplete();
        }
    };
    const auto succeeded = [answered] { answered(true); };
    const auto failed = [answered](engine::net::WebRequest&) { answered(false); };
    for (std::size_t i = 0; i < resourceData.questions.size(); ++i) {
        QuestionData question = BuildQuestion(resourceData, i);
        // The key tells the questions of a record apart before they have a service id, which is
        // how a later save finds what this one made.
        const std::uint64_t key = resourceData.questions[i].key;
        if (question.IsNewQuestion() && saved) {
            // Made by an earlier save of this record: updated, not made again.
            auto known = saved->questionIds.find(key);
            if (known != saved->questionIds.end()) question.questionID = known->second;
        }
        // Tested again because the lookup above may just have given the question an id: one made
        // as 42 by a save that then failed is now edited as 42.
        if (!question.IsNewQuestion()) {
            api->EditQuestion(question.questionID, question, succeeded, failed);
            continue;
        }
        CreateQuestion(*api, resourceId, question,
                       [answered, saved, key](std::int32_t questionId) {
                           // An id of 0 means that the reply named none. There is nothing to note
                           // then, but the request still counts as answered.
                           if (saved && questionId > 0) saved->questionIds[key] = questionId;
                           answered(true);
                       },
                       failed);
    }
    for (int id : toDelete) {
        api->DeleteQuestion(
            id,
            [answered, saved, id] {
                // Noted on success and not on sending, so a deletion that failed is asked for
                // again by the next save.
                if (saved) saved->deleted.insert(id);
                answered(true);
            },
            failed);
    }
}

void CreateResourceAdapter::CreateQuestion(WebAPI& api, int resourceId, const QuestionData& question,
                                           std::function<void(std::int32_t)> onCreated,
                                           ZeltorKorvo::Web::RequestCallback onError) {
    const std::string path = "api/create_question/" + std::to_string(resourceId) + "/";
    // Unpacks the reply for the caller. A reply that cannot be parsed gives id 0 and is not passed
    // to `onError`, since the request itself went through.
    ZeltorKorvo::Web::RequestCallback step = [onCreated = std::move(onCreated)](engine::net::WebRequest& request) {
        const std::optional<CreatedQuestion> reply = ZeltorKorvo::Web::ParseReply<CreatedQuestion>(request.Text());
        if (onCreated) onCreated(reply ? reply->question_id : 0);
    };
    // The service takes a question with a right answer as JSON and one without as a form.
    if (question.correctAnswers.empty()) {
        api.Request(path, question.GetData(), api.CreateRequestHeader(), std::move(step), std::move(onError));
    } else {
        api.RequestJson(path, question.GetJSONData(), api.CreateRequestHeader(), std::move(step), std::move(onError));
    }
}
