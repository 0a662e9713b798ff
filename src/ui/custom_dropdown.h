#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/media/sprite.h"
#include "engine/ui/text.h"

// The header of a dropdown whose own caption is not used: shows, for the selected value,
// an entry of `grades` in `text` or a picture of `sprites` in `image`. It follows every
// change of the dropdown's value; callers that refill `grades` call UpdateHeader.
class CustomDropdown : public engine::Component {
public:
    enum class Mode { AlternativeText = 0, Image = 1 };

    engine::Ref<engine::ui::Dropdown> dropDown;
    engine::Ref<engine::ui::Text> text;
    engine::Ref<engine::ui::Image> image;
    Mode mode = Mode::AlternativeText;
    std::vector<std::string> grades;
    std::vector<std::shared_ptr<engine::media::Sprite>> sprites;

    void Start() override;
    // A value without an entry (past the list, or negative) leaves the header as it is.
    void UpdateHeader();

private:
    void OnValueChanged(int value);
    bool listening_ = false;
};

std::string ToString(CustomDropdown::Mode mode);
void PrintTo(CustomDropdown::Mode mode, std::ostream* os);
