/*
 * Lets other screens steer the class details without knowing the concrete class: they can move it
 * on to managing the class or adding a student, hand it a fresh student list, or bring up
 * resources.
 */
#pragma once

#include <functional>
#include <vector>

#include "src/data/classroom_records.h"

// The class details screen as the other class-room screens see it.
class IClassDetailScreenView {
public:
    virtual ~IClassDetailScreenView() = default;
    virtual void ShowManageClassroomScreen() = 0;
    virtual void ShowAddStudentScreen(int classID) = 0;
    virtual void RefreshStudentslList(const std::vector<ZeltorKorvo::Models::KidData>& list) = 0;
    virtual void ShowResourceListPopup(std::function<void()> onRefreshResource) = 0;
    virtual void ShowAssignedResources() = 0;
    virtual void ShowParentResourceList() = 0;
};
