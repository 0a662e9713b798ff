#pragma once

#include <memory>
#include <string>
#include <vector>

#include "src/data/class_info.h"

// The teacher dashboard as its presenter sees it.
class IManageClassesScreenView {
public:
    virtual ~IManageClassesScreenView() = default;
    virtual void ShowCreateNewClassesScreen() = 0;
    virtual void ShowResourceListScreen() = 0;
    // Draws the rows; the spinner is left to whoever showed it.
    virtual void RefreshList(const std::vector<std::shared_ptr<ClassInfo>>& list) = 0;
    virtual void ShowClassDetail(std::shared_ptr<ClassInfo> record) = 0;
    virtual void ShowError(const std::string& message) = 0;
    virtual void ShowSpinner() = 0;
    virtual void HideSpinner() = 0;
    virtual void ForceReload(bool willReload) = 0;
    // Redraws the rows of a record whose counts of sparks and assignments arrived (or
    // failed to: then they stay empty and `failed` is true).
    virtual void RefreshCounts(const std::shared_ptr<ClassInfo>& record, bool failed) = 0;
};
