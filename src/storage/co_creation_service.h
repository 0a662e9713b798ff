#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "src/data/resource.h"
#include "src/web/game_data.h"
#include "src/web/question_data.h"
#include "src/web/web_api.h"

namespace ZeltorKorvo::Panels {

// Sends a created or edited resource to the service: the header first, then every
// question to create, edit or delete, all at once, counting the answers. Replies arrive
// on later frames.
class CoCreationService {
public:
    explicit CoCreationService(Web::WebAPI& webAPI);

    // Set by the hub: show the loading widget with the localized text of a key; hide it.
    std::function<void(const std::string& key)> showLoading;
    std::function<void()> hideLoading;

    std::optional<Web::GameData> gameData;
    std::vector<Web::QuestionData> questionsToSave;
    std::vector<std::int32_t> questionsToDelete;
    std::function<void(std::int32_t)> OnComplete;
    std::function<void(const std::string&)> OnError;
    std::int32_t sparkID = 0;
    std::int32_t numberOfRequests = 0;

    void SaveGame(std::function<void(const Models::GameReturnData&)> onSuccess, Web::RequestCallback onFailure);
    void SaveGameToServer(const std::optional<Web::GameData>& data,
                          std::function<void(const Models::GameReturnData&)> onSuccess, Web::RequestCallback onFailure);
    // One request per question to save and per id to delete. When all have answered:
    // onSuccess when every one succeeded, and the lists and the header are dropped; else
    // onFailure with the first error, and the lists keep only what did not arrive (the
    // header stays), so that saving again sends just those.
    void SaveQuestions(std::function<void()> onSuccess, std::function<void(const std::string&)> onFailure = {});
    // Whether the last round of questions left requests that did not arrive.
    bool HasPendingQuestions() const { return pendingQuestions_; }
    // Forgets the requests kept from the last round (the editor starts its rows afresh).
    void DropPendingQuestions();
    // Header, spark completion when sparkID is above 0 and online, then the questions;
    // OnComplete with the resource id, or OnError with the error of the header request or
    // of the first question request that failed, never both.
    void FullSaveGame();
    void ClearGameData() { gameData.reset(); }

private:
    void SaveQuestionsToServer(std::function<void()> onSuccess, std::function<void(const std::string&)> onFailure);
    void QuestionAnswered();
    void GoOnWithQuestions(std::int32_t resourceId);

    engine::Ref<Web::WebAPI> webAPI_;
    std::function<void()> onQuestionsSaveFinished_;
    std::function<void(const std::string&)> onQuestionsSaveFailed_;
    std::vector<Web::QuestionData> failedQuestions_;
    std::vector<std::int32_t> failedDeletions_;
    std::string firstError_;
    bool pendingQuestions_ = false;
};

}  // namespace ZeltorKorvo::Panels
