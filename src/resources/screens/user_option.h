#pragma once

#include <string>

#include "engine/ui/dropdown.h"
#include "src/data/classroom_records.h"

namespace ZeltorKorvoGames::UI::Popups {

// A dropdown option that carries the user it names.
class UserOption : public engine::ui::Dropdown::OptionData {
public:
    explicit UserOption(std::string optionText) : OptionData(std::move(optionText)) {}
    ZeltorKorvo::Models::UserData userData;
    int userId = 0;
};

}  // namespace ZeltorKorvoGames::UI::Popups
