#pragma once

#include <memory>
#include <string>

#include "src/data/catalogue_records.h"

class ResourceData;

// What the create resource screen's presenter asks of its screen.
class ICreateResourceScreenView {
public:
    virtual ~ICreateResourceScreenView() = default;
    // The message box titled "Error:".
    virtual void ShowError(const std::string& error) = 0;
    // Opens the question panel on the record; its finish button saves.
    virtual void ShowCreateQuestions(std::shared_ptr<ResourceData> data) = 0;
    virtual void ShowMessage(const std::string& title, const std::string& message) = 0;
    // Title, description, picture, sound and language of the record into the header.
    virtual void SetResourceData(const ResourceData& resourceData) = 0;
    // The counted loading popup.
    virtual void ShowSpinner() = 0;
    virtual void HideSpinner() = 0;
    // One grade option per pair, in list order.
    virtual void SetSubjects(const ZeltorKorvo::Models::GradeSubjectsList& gradeSubjects) = 0;
    virtual void CloseQuestionsPopup() = 0;
    // Back to the resource list, online or offline.
    virtual void BackToPrevScreen() = 0;
    // The game cannot be changed while editing.
    virtual void SetEditMode() = 0;
    virtual void SetCreateMode() = 0;
    // Asks, a moment later, whether to submit the new resource for approval.
    virtual void OpenSubmitForAproval(int resourceID) = 0;
    // Continue and save act only on the record being edited: they stay off until it has
    // loaded.
    virtual void SetActionsEnabled(bool enabled) = 0;
};
