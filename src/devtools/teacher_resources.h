#pragma once

#include "engine/core/ref.h"
#include "engine/ui/input_field.h"
#include "src/devtools/api_tester_base.h"

namespace ZeltorKorvo::DevTools::APITester {

// The tester panel that asks a class room's exercise report for the class id and report
// type typed into its two fields.
class TeacherResources : public APITesterBase {
public:
    engine::Ref<engine::ui::InputField> classID;
    engine::Ref<engine::ui::InputField> sparkType;

    void GetTeacherResourcesAssigned();
};

}  // namespace ZeltorKorvo::DevTools::APITester
