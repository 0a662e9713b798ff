#pragma once

#include <ostream>
#include <string>

namespace ZeltorKorvo::Burstly {

// What failed, for PopupHandler::DisplayError.
enum class ErrorType {
    Authentication = 0,  // signing in
    GameList = 1,        // the list of games
    Resource = 2,        // one resource
    ResourceList = 3,    // a list of resources
};

std::string ToString(ErrorType type);
void PrintTo(ErrorType type, std::ostream* os);

}  // namespace ZeltorKorvo::Burstly
