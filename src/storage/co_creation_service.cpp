/*
 * Saves a resource in two stages: the header is created or edited first, and the questions follow
 * under its resource id. Each question request ends in QuestionAnswered, which counts down and, at
 * the last answer, either clears the lists and the header or puts the failed items back for
 * another try. FullSaveGame chains the stages, with the spark completion between them when one
 * applies. gameData carries the resource id from the first stage to the second, so it has to
 * survive until the questions are sent.
 */
#include "src/storage/co_creation_service.h"

#include "engine/core/log.h"

namespace ZeltorKorvo::Panels {

CoCreationService::CoCreationService(Web::WebAPI& webAPI) : webAPI_(&webAPI) {}

void CoCreationService::SaveGame(std::function<void(const Models::GameReturnData&)> onSuccess,
                                 Web::RequestCallback onFailure) {
    SaveGameToServer(gameData, std::move(onSuccess), std::move(onFailure));
}

void CoCreationService::SaveGameToServer(const std::optional<Web::GameData>& data,
                                         std::function<void(const Models::GameReturnData&)> onSuccess,
                                         Web::RequestCallback onFailure) {
    Web::WebAPI* api = webAPI_.Get();
    if (!data || api == nullptr) return;
    // SaveGame passes the member itself, which the address comparison spares from being copied
    // onto itself; from here on the header is read from the member.
    if (&data != &gameData) gameData = data;
    // A negative id stands for a resource still to be created: -1 goes to CreateGame, 12 to
    // EditGame with that id.
    const bool isNew = gameData->resourceID < 0;
    if (showLoading) showLoading(isNew ? "creating_game" : "saving_game_data");
    // The service lives as long as its owner (the hub or one upload); replies that come
    // after it are dropped with the web client's routines.
    auto succeeded = [this, onSuccess = std::move(onSuccess)](const Models::GameReturnData& reply) {
        // Keeping the new id makes the question requests name the right resource and a repeated
        // save edit it instead of creating a second one. The header may have been cleared since
        // the request went out, hence the test.
        if (gameData && gameData->resourceID <= 0) gameData->resourceID = static_cast<std::int32_t>(reply.resource_id);
        if (hideLoading) hideLoading();
        if (onSuccess) onSuccess(reply);
    };
    auto failed = [this, onFailure = std::move(onFailure)](engine::net::WebRequest& request) {
        if (hideLoading) hideLoading();
        if (onFailure) onFailure(request);
    };
    if (isNew) {
        api->CreateGame(*gameData, std::move(succeeded), std::move(failed));
    } else {
        api->EditGame(gameData->resourceID, *gameData, std::move(succeeded), std::move(failed));
    }
}

void CoCreationService::SaveQuestions(std::function<void()> onSuccess,
                                      std::function<void(const std::string&)> onFailure) {
    SaveQuestionsToServer(std::move(onSuccess), std::move(onFailure));
}

void CoCreationService::SaveQuestionsToServer(std::function<void()> onSuccess,
                                              std::function<void(const std::string&)> onFailure) {
    Web::WebAPI* api = webAPI_.Get();
    if (!gameData || api == nullptr) return;
    numberOfRequests += static_cast<std::int32_t>(questionsToDelete.size() + questionsToSave.size());
    onQuestionsSaveFinished_ = std::move(onSuccess);
    onQuestionsSaveFailed_ = std::move(onFailure);
    failedQuestions_.clear();
    failedDeletions_.clear();
    firstError_.clear();
    pendingQuestions_ = false;
    if (showLoading) showLoading("saving_question_changes");
    if (questionsToDelete.empty() && questionsToSave.empty()) {
        // An empty round counts one imaginary request and answers it at once, so the usual ending
        // hides the widget, drops the header and runs onSuccess.
        numberOfRequests += 1;
        QuestionAnswered();
        return;
    }
    const auto answered = [this] { QuestionAnswered(); };
    const std::int32_t resourceId = gameData->resourceID;
    // The loops walk copies because QuestionAnswered replaces or clears the member lists.
    const std::vector<Web::QuestionData> toSave = questionsToSave;
    const std::vector<std::int32_t> toDelete = questionsToDelete;
    auto noteError = [this](engine::net::WebRequest& request) {
        // An empty error text becomes "error", which also keeps a later failure from taking the
        // first one's place.
        if (firstError_.empty()) firstError_ = request.Error().empty() ? std::string("error") : request.Error();
    };
    for (const Web::QuestionData& question : toSave) {
        // The question is captured by value, so a failed one can be put back after this function's
        // copies are gone.
        auto failed = [this, question, noteError](engine::net::WebRequest& request) {
            noteError(request);
            failedQuestions_.push_back(question);
            QuestionAnswered();
        };
        if (question.IsNewQuestion()) {
            api->CreateQuestion(resourceId, question, answered, failed);
        } else {
            api->EditQuestion(question.questionID, question, answered, failed);
        }
    }
    for (std::int32_t id : toDelete) {
        api->DeleteQuestion(id, answered, [this, id, noteError](engine::net::WebRequest& request) {
            noteError(request);
            failedDeletions_.push_back(id);
            QuestionAnswered();
        });
    }
}

void CoCreationService::QuestionAnswered() {
    // Two questions and one deletion start the count at 3; the first two answers return here and
    // the third goes on, in whatever order they come.
    if (--numberOfRequests > 0) return;
    numberOfRequests = 0;
    engine::Log::Info("All requests are finished");
    if (hideLoading) hideLoading();
    if (!failedQuestions_.empty() || !failedDeletions_.empty()) {
        engine::Log::Warning("Some question changes were not saved: " +
                             std::to_string(failedQuestions_.size() + failedDeletions_.size()));
        questionsToSave = std::move(failedQuestions_);
        questionsToDelete = std::move(failedDeletions_);
        failedQuestions_.clear();
        failedDeletions_.clear();
        pendingQuestions_ = true;
        onQuestionsSaveFinished_ = nullptr;
        std::function<void(const std::string&)> failedCallback = std::move(onQuestionsSaveFailed_);
        onQuestionsSaveFailed_ = nullptr;
        if (failedCallback) failedCallback(firstError_);
        return;
    }
    pendingQuestions_ = false;
    questionsToSave.clear();
    questionsToDelete.clear();
    gameData.reset();
    onQuestionsSaveFailed_ = nullptr;
    // The callback moves to a local and the member is cleared before the call, so a save started
    // from inside it can set its own callbacks.
    std::function<void()> finished = std::move(onQuestionsSaveFinished_);
    onQuestionsSaveFinished_ = nullptr;
    if (finished) finished();
}

void CoCreationService::DropPendingQuestions() {
    // Lists that no failed round left behind are kept.
    if (!pendingQuestions_) return;
    pendingQuestions_ = false;
    questionsToSave.clear();
    questionsToDelete.clear();
}

void CoCreationService::GoOnWithQuestions(std::int32_t resourceId) {
    // The id travels in the capture because gameData is already reset when the success callback
    // runs.
    SaveQuestionsToServer(
        [this, resourceId] {
            if (OnComplete) OnComplete(resourceId);
        },
        [this](const std::string& error) {
            if (OnError) OnError(error);
        });
}

void CoCreationService::FullSaveGame() {
    SaveGame(
        [this](const Models::GameReturnData& reply) {
            const std::int32_t resourceId = static_cast<std::int32_t>(reply.resource_id);
            Web::WebAPI* api = webAPI_.Get();
            if (sparkID > 0 && api != nullptr && !api->isOffline) {
                const std::int32_t spark = sparkID;
                // A failed completion still goes on with the questions, so nothing waits forever.
                const auto goOn = [this, spark, resourceId] {
                    engine::Log::Info("Complete Assignment V2 - sparkID: " + std::to_string(spark));
                    GoOnWithQuestions(resourceId);
                };
                api->CompleteAssignemntV2(spark, resourceId, goOn, [goOn](engine::net::WebRequest&) { goOn(); });
                return;
            }
            engine::Log::Info("CREATE QUESTIONS");
            GoOnWithQuestions(resourceId);
        },
        [this](engine::net::WebRequest& request) {
            if (OnError) OnError(request.Error());
        });
}

}  // namespace ZeltorKorvo::Panels
