#pragma once

#include <string>

#include "engine/core/component.h"

namespace ZeltorKorvo::Gulpfin {

// Scene settings of the game's start that nothing reads; it does nothing.
class GameInit : public engine::Component {
public:
    std::string username;
    std::string password;
    bool resourceHasSound = true;
    bool questionsHaveSound = true;
    bool answersHaveSound = true;
    bool autologin = false;
};

}  // namespace ZeltorKorvo::Gulpfin
