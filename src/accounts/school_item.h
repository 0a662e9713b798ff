#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "src/data/score_records.h"

namespace ZeltorKorvo {

// One row of a school search: the school's name, city and country on a toggle.
class SchoolItem : public engine::Component {
public:
    int schoolID = 0;
    engine::Ref<engine::ui::Text> schoolNameText;
    engine::Ref<engine::ui::Text> schoolCityText;
    engine::Ref<engine::ui::Text> schoolCountryText;
    // Run when the row is toggled on; may be unset.
    std::function<void()> OnClick;

    void SetData(const Models::SchoolData& school, engine::ui::ToggleGroup* group);
    void Start() override;
    void OnDestroy() override;
    void OnToggle(bool isSelected);

    // The id of the last active toggle's row in the group; 0 when none is on.
    static int SelectedSchool(const engine::ui::ToggleGroup* group);

private:
    engine::Ref<engine::ui::Toggle> toggle_;
};

}  // namespace ZeltorKorvo
