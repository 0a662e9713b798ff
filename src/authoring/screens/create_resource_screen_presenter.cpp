/*
 * Runs one editing session of a resource, from opening the form to handing the record to the
 * service. OnOpen either starts a new record or loads the stored one, and the form's values stay
 * in separate members until OnSaveAndFinish copies them into the record, checks it and sends it.
 * The record is shared with the question panel, so its questions arrive in the same object that is
 * saved. A null record means nothing is ready, and both save methods then do nothing. Service
 * answers pass through Guard, which ties them to the opening that asked.
 */
#include "src/authoring/screens/create_resource_screen_presenter.h"

#include <string>
#include <utility>

#include "src/authoring/screens/configure_question_forms.h"
#include "src/core/zeltor_analytics.h"
#include "src/data/error_info.h"
#include "src/data/i_network_service.h"

using ZeltorKorvoGames::Core::ResourceCreationStatus;
using ZeltorKorvoGames::UI::Screens::GameID;

// Wraps a service callback so that it runs only while the presenter lives and the same opening is
// current. The caller names the callback's argument types and the function type is deduced. A
// request made in opening 3 that is answered after opening 4 has begun is dropped silently.
template <class... Args, class F>
auto CreateResourceScreenPresenter::Guard(F call) {
    std::weak_ptr<int> life = life_;
    const std::uint64_t opening = opening_;
    return [this, life, opening, call = std::move(call)](Args... args) {
        // The life check must stay first: opening_ is read through this, which is no longer valid
        // once the presenter is gone.
        if (life.expired() || opening != opening_) return;
        call(std::forward<Args>(args)...);
    };
}

void CreateResourceScreenPresenter::TakeServices(const CreateResourceServices& services) {
    localization = services.localization;
    persistance = services.persistance;
    resourceService = services.resourceService;
    createResourceService = services.createResourceService;
    gradesService = services.gradesService;
    // The function holds its own share of the network service. Having no such service counts as
    // being online.
    isOnline = [network = services.networkService] { return !network || network->IsOnline(); };
}

void CreateResourceScreenPresenter::OnOpen() {
    // Must come before any Guard is made, as Guard copies the current count. Raising it cuts off
    // answers still under way from the last opening.
    ++opening_;
    if (gradesService) {
        view_->ShowSpinner();
        gradesService->GetGradeSubjects(
            Guard<const ZeltorKorvo::Models::GradeSubjectsList&>([this](const ZeltorKorvo::Models::GradeSubjectsList& list) {
                view_->HideSpinner();
                gradeSubjects = list;
                view_->SetSubjects(list);
            }),
            Guard<const ErrorInfo&>([this](const ErrorInfo&) { view_->HideSpinner(); }));
    }
    std::shared_ptr<ZeltorKorvoGames::Core::Resource> resource = persistance ? persistance->GetEditResourceData() : nullptr;
    isEditMode = resource != nullptr;
    if (isEditMode) {
        view_->SetEditMode();
    } else {
        view_->SetCreateMode();
    }
    // A new record needs a real game, because Validate refuses noGame. The same choice also fills
    // in for an edited resource that has none.
    GameID game = persistance ? persistance->GetSavedGame() : GameID::noGame;
    if (game == GameID::noGame) game = GameID::Kartlane;
    if (isEditMode) {
        // Nothing of an earlier opening may be saved over this resource: the record
        // exists once the resource has loaded.
        resourceData.reset();
        // Saving stays off until LoadResourceDetails has a record and turns it on again. If the
        // load fails it remains off.
        view_->SetActionsEnabled(false);
        // Works on a copy, so filling in the game does not alter the resource held by the
        // persistence service.
        ZeltorKorvoGames::Core::Resource edited = *resource;
        if (edited.gameID == GameID::noGame) edited.gameID = game;
        LoadResourceDetails(edited);
        return;
    }
    resourceData = std::make_shared<ResourceData>();
    resourceData->gameId = game;
    resourceData->sparkId = sparkId;
    view_->SetActionsEnabled(true);
}

// A resource that is not on the server is turned into a record at once. One that is needs its full
// details fetched first, with picture and sound following on their own. If that request fails, the
// record stays null.
void CreateResourceScreenPresenter::LoadResourceDetails(const ZeltorKorvoGames::Core::Resource& resource) {
    if (resource.creationStatus != ResourceCreationStatus::Server) {
        resourceData = ResourceData::FromResource(resource, mediaLoader);
        if (!resource.imageURL.empty() && loadStoredPicture) resourceData->image = loadStoredPicture(resource.imageURL);
        view_->SetResourceData(*resourceData);
        view_->SetActionsEnabled(true);
        return;
    }
    if (!resourceService) return;
    view_->ShowSpinner();
    // These are copied because resource refers to a local of OnOpen that may be gone when the
    // answer comes. They stand in for whatever the full details leave empty.
    const GameID game = resource.gameID;
    const std::string imageURL = resource.imageURL;
    const std::string soundURL = resource.soundURL;
    resourceService->GetResourceInfo(
        resource.id,
        Guard<const ZeltorKorvoGames::Core::Resource&>([this, game, imageURL, soundURL](const ZeltorKorvoGames::Core::Resource& full) {
            view_->HideSpinner();
            resourceData = ResourceData::FromResource(full, mediaLoader);
            if (full.gameID != GameID::noGame) {
                resourceData->gameId = full.gameID;
            } else {
                resourceData->gameId = game;
            }
            // The media callbacks hold the record weakly and compare it with the current one, so a
            // late picture or sound neither keeps an old record alive nor lands in a newer one.
            std::weak_ptr<ResourceData> record = resourceData;
            const std::string picture = !full.imageURL.empty() ? full.imageURL : imageURL;
            const std::string sound = !full.soundURL.empty() ? full.soundURL : soundURL;
            // Each load shows the spinner once and hides it once in its callback, even if the
            // record has been replaced; keep the two calls paired.
            if (!picture.empty() && mediaLoader.picture) {
                view_->ShowSpinner();
                mediaLoader.picture(picture, Guard<std::shared_ptr<engine::media::Sprite>>([this, record](std::shared_ptr<engine::media::Sprite> sprite) {
                    if (auto live = record.lock(); live && live == resourceData) {
                        live->image = std::move(sprite);
                        view_->SetResourceData(*live);
                    }
                    view_->HideSpinner();
                }));
            }
            if (!sound.empty() && mediaLoader.sound) {
                view_->ShowSpinner();
                mediaLoader.sound(sound, Guard<std::shared_ptr<engine::media::AudioClip>>([this, record](std::shared_ptr<engine::media::AudioClip> clip) {
                    if (auto live = record.lock(); live && live == resourceData) {
                        live->audio = std::move(clip);
                        view_->SetResourceData(*live);
                    }
                    view_->HideSpinner();
                }));
            }
            // The form is filled and usable without waiting for the media, whose callbacks refresh
            // it when they arrive.
            view_->SetResourceData(*resourceData);
            view_->SetActionsEnabled(true);
        }),
        Guard<const ErrorInfo&>([this](const ErrorInfo&) { view_->HideSpinner(); }));
}

// The English words serve only when there is no localization service; they are not a fallback for
// a key it lacks.
std::string CreateResourceScreenPresenter::Text(const std::string& key, const std::string& english) const {
    return localization ? localization->GetText(key) : english;
}

// Replaces the first {0} only, and returns a text without one unchanged. With the value 3, "No.
// {0} can't be empty" becomes "No. 3 can't be empty".
std::string CreateResourceScreenPresenter::Filled(std::string text, const std::string& value) {
    if (const std::size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
    return text;
}

// Checks the form's own title and description, since the record does not receive them until
// OnSaveAndFinish. The panel gets the shared record and not a copy.
void CreateResourceScreenPresenter::OnSaveAndContinue() {
    if (!resourceData) return;
    if (title.empty()) {
        view_->ShowMessage("", Text("missing_title", "Missing title"));
        return;
    }
    if (description.empty()) {
        view_->ShowMessage("", Text("missing_description", "Missing description"));
        return;
    }
    view_->ShowCreateQuestions(resourceData);
}

// Returns the message for the first problem found, or an empty string when all questions pass. The
// limits depend on the record's game and are inclusive. An empty list passes here; Validate turns
// that away beforehand.
std::string CreateResourceScreenPresenter::ValidateQuestions(const std::vector<SaveQuestionData>& questions) const {
    const QuestionConfiguration configuration =
        ConfigureQuestionForms::GetConfigurationFromGameID(resourceData ? resourceData->gameId : GameID::noGame,
                                                           localization.get());
    int number = 0;
    for (const SaveQuestionData& question : questions) {
        ++number;
        int correct = 0;
        int wrong = 0;
        // The condition picks which counter to raise. One right and two wrong answers give correct
        // 1 and wrong 2, which fails a game whose minWrongAnswer is 3.
        for (const SaveAnswerData& answer : question.answers) (answer.isCorrect ? correct : wrong) += 1;
        if (question.text.empty()) {
            return Filled(Text("question_text_empty", "Question/Word No. {0} can't be empty"), std::to_string(number));
        }
        if (correct > configuration.maxCorrectAnswer) {
            return Text("question_too_many_correct", "Question has more correct answers than expected");
        }
        if (wrong > configuration.maxWrongAnswer) {
            return Text("question_too_many_wrong", "Question has more wrong answers than expected");
        }
        if (correct < configuration.minCorrectAnswer) {
            return Text("question_too_few_correct", "Question has less correct answers than expected");
        }
        if (wrong < configuration.minWrongAnswer) {
            return Text("question_too_few_wrong", "Question has less wrong answers than expected");
        }
    }
    return "";
}

// Reports only the first failure, so the order of the checks decides which message is seen. An
// empty string means the record may be saved. Grade and subject ids of 0 are accepted; only
// negative ones are refused.
std::string CreateResourceScreenPresenter::Validate(const ResourceData& record) const {
    if (record.description.empty()) return Text("resource_description_null", "description can't be null");
    if (record.title.empty()) return Text("resource_title_null", "title can't be null");
    if (record.gameId == GameID::noGame) {
        return Filled(Text("resource_game_invalid", "game should be valid {0}"),
                      ZeltorKorvoGames::UI::Screens::ToString(record.gameId));
    }
    if (record.grade < 0) {
        return Filled(Text("resource_grade_invalid", "grade must be valid {0}"), std::to_string(record.grade));
    }
    if (record.questions.empty()) return Text("resource_no_questions", "game must have questions");
    if (record.subjectId < 0) {
        return Filled(Text("resource_subject_invalid", "subject must be valid {0}"), std::to_string(record.subjectId));
    }
    return ValidateQuestions(record.questions);
}

// Copies the form into the record, validates it and only then closes the question panel, so a
// failed check leaves the user's questions open for correction.
void CreateResourceScreenPresenter::OnSaveAndFinish() {
    if (!resourceData) return;
    ResourceData& record = *resourceData;
    record.description = description;
    record.title = title;
    const auto& pairs = gradeSubjects.GradeSubjectList;
    // The index points into the grade and subject pairs. With five pairs, 0 to 4 are used, while
    // -1 or 5 goes to the other branch, whose -1 ids Validate then refuses.
    if (gradeSubjectIndex >= 0 && gradeSubjectIndex < static_cast<int>(pairs.size())) {
        record.grade = pairs[static_cast<std::size_t>(gradeSubjectIndex)].grade_id;
        record.subjectId = pairs[static_cast<std::size_t>(gradeSubjectIndex)].subject_id;
    } else {
        // No grade list has arrived: there is no grade to save the resource under.
        record.grade = -1;
        record.subjectId = -1;
    }
    // Any value other than 2 is stored as 1.
    record.language = language == 2 ? 2 : 1;
    record.image = image;
    record.sparkId = sparkId;
    record.audio = audio;
    const std::string failure = Validate(record);
    if (!failure.empty()) {
        view_->ShowError(failure);
        return;
    }
    if (!createResourceService) {
        view_->ShowError(Text("error_occured", "Sorry, an error occurred."));
        return;
    }
    view_->CloseQuestionsPopup();
    view_->ShowSpinner();
    auto failed = Guard<const ErrorInfo&>([this](const ErrorInfo& error) { OnCreateResourceError(error); });
    if (isEditMode) {
        // The ids to delete go along only with an edit. The list is cleared when saving completes,
        // not here, so a failed attempt can be repeated with it intact.
        createResourceService->EditResource(record, Guard<>([this] { OnEditResourceComplete(); }), failed,
                                            questionsToDelete);
        return;
    }
    // Taken before the request, because the connection may have changed by the time the answer
    // arrives.
    const bool online = !isOnline || isOnline();
    createResourceService->CreateResource(
        record, Guard<int>([this, online](int id) { OnCreateResourceComplete(id, online); }), failed);
}

// Game and spark are read before leaving the screen, so the analytics call does not depend on what
// going back does to the record. The submit offer comes last, after the return to the previous
// screen.
void CreateResourceScreenPresenter::OnCreateResourceComplete(int id, bool madeOnline) {
    const GameID game = resourceData ? resourceData->gameId : GameID::noGame;
    const int spark = resourceData ? resourceData->sparkId : 0;
    questionsToDelete.clear();
    view_->BackToPrevScreen();
    ZeltorAnalytics::Instance().CreateResource(ZeltorKorvoGames::UI::Screens::ToString(game), id, spark);
    // A resource kept on the device has no service id to submit yet.
    if (madeOnline) view_->OpenSubmitForAproval(id);
}

void CreateResourceScreenPresenter::OnEditResourceComplete() {
    questionsToDelete.clear();
    view_->BackToPrevScreen();
}

// Ends the spinner begun in OnSaveAndFinish. The record is left as it was, so saving can be tried
// again.
void CreateResourceScreenPresenter::OnCreateResourceError(const ErrorInfo& errorInfo) {
    view_->HideSpinner();
    view_->ShowError(errorInfo.error);
}
