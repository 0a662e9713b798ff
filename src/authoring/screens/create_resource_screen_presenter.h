#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "src/authoring/screens/create_resource_services.h"
#include "src/authoring/screens/i_create_resource_screen_view.h"
#include "src/authoring/screens/resource_data.h"
#include "src/core/i_localization.h"
#include "src/data/catalogue_records.h"
#include "src/authoring/i_create_resource_service.h"
#include "src/data/i_grades_subjects_service.h"
#include "src/data/i_persistance.h"
#include "src/data/i_resource_service.h"

struct ErrorInfo;

// The logic of the create resource screen: the opening step (create or edit mode, the
// grade list, the record), continue, and the save with its checks in order.
class CreateResourceScreenPresenter {
public:
    std::string title;
    std::string description;
    std::shared_ptr<engine::media::Sprite> image;
    std::shared_ptr<engine::media::AudioClip> audio;
    // Null while an edited resource has not loaded yet.
    std::shared_ptr<ResourceData> resourceData;
    std::shared_ptr<ICreateResourceService> createResourceService;
    std::shared_ptr<IPersistance> persistance;
    std::shared_ptr<IResourceService> resourceService;
    std::shared_ptr<IGradesSubjectsService> gradesService;
    int gradeSubjectIndex = 0;
    ZeltorKorvo::Models::GradeSubjectsList gradeSubjects;
    bool isEditMode = false;
    std::int32_t sparkId = 0;
    std::shared_ptr<ILocalization> localization;
    // 1 English, 2 Spanish: the language dropdown's choice, copied in at save.
    std::int32_t language = 1;
    std::vector<int> questionsToDelete;
    // How an edited resource's media are fetched; set by the screen.
    ResourceData::MediaLoader mediaLoader;
    // Reads a device picture by its address; set by the screen (empty: none is read).
    std::function<std::shared_ptr<engine::media::Sprite>(const std::string&)> loadStoredPicture;
    // Whether the device reaches the service now; online when unset.
    std::function<bool()> isOnline;

    explicit CreateResourceScreenPresenter(ICreateResourceScreenView* view) : view_(view) {}

    // Fills the service members from `services`; isOnline asks its network service.
    void TakeServices(const CreateResourceServices& services);
    void OnOpen();
    void LoadResourceDetails(const ZeltorKorvoGames::Core::Resource& resource);
    void OnSaveAndContinue();
    void OnSaveAndFinish();
    // "" when every question fits the game's limits; else the first failure's message.
    std::string ValidateQuestions(const std::vector<SaveQuestionData>& questions) const;
    // The header checks and the question check in their order; "" when all pass.
    std::string Validate(const ResourceData& record) const;

    void OnCreateResourceComplete(int id, bool madeOnline);
    void OnEditResourceComplete();
    void OnCreateResourceError(const ErrorInfo& errorInfo);

private:
    // The text of `key` in the user's language; `english` without a localization service.
    std::string Text(const std::string& key, const std::string& english) const;
    // `text` with its "{0}" blank filled by `value`.
    static std::string Filled(std::string text, const std::string& value);
    // Runs `call` on this presenter if it and the opening still live when a reply comes.
    template <class... Args, class F>
    auto Guard(F call);

    ICreateResourceScreenView* view_;
    // Expires with the presenter, so replies after it are dropped.
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
    // Counts openings: replies meant for an earlier opening are dropped.
    std::uint64_t opening_ = 0;
};
