#pragma once

#include <cstdint>

#include "src/authoring/create_game_configuration.h"

namespace ZeltorKorvo::Web {
class AppSettings;
}

namespace ZeltorKorvo::Panels {

// One editor configuration per game, chosen by the server's game id. Standard() fills
// them with the limits the screen editor uses, so that both editors accept the same
// questions.
struct CreateQuestionGameConfiguration {
    CreateGameConfiguration basicConfiguration;
    CreateGameConfiguration gulpfinConfiguration;
    CreateGameConfiguration wobblerConfiguration;
    CreateGameConfiguration scribletConfiguration;
    CreateGameConfiguration letterhiveConfiguration;
    CreateGameConfiguration quizmoreConfiguration;
    CreateGameConfiguration burstlyConfiguration;
    CreateGameConfiguration kartlaneConfiguration;
    CreateGameConfiguration noosleConfiguration;
    CreateGameConfiguration dashloConfiguration;
    CreateGameConfiguration peekarooConfiguration;

    static CreateQuestionGameConfiguration Standard();

    // The record of the game `settings` are set to (the basic one without settings).
    const CreateGameConfiguration& GetWindowGameConfiguration(const Web::AppSettings* settings) const;
    CreateGameConfiguration& ForGame(std::uint32_t appID);
    const CreateGameConfiguration& ForGame(std::uint32_t appID) const;
};

}  // namespace ZeltorKorvo::Panels
