#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/text/date_time.h"

namespace engine::media {
class Sprite;
}

namespace ZeltorKorvo {

// What the openers of the assignment wizard (the resource cards, the spark cards, the
// side menu) need of it, so that they reach it through the window database without
// knowing the class-room feature. The opener adds the popup, then sets the mode, the
// title, the game and what is to be assigned.
class IAssignPopup {
public:
    virtual ~IAssignPopup() = default;

    // Spark mode (a make-a-game task for a whole class) or resource mode.
    virtual void SetSparkMode(bool spark) = 0;
    // The service's game id whose picture the wizard shows.
    virtual void SetGameID(int gameId) = 0;
    virtual void SetGameIcon(std::shared_ptr<engine::media::Sprite> sprite) = 0;
    // The heading: "Assigning: " followed by the text.
    virtual void SetTitleText(const std::string& text) = 0;
    virtual void SetResourceID(int resourceId) = 0;
    // Raised with the message and due date after a resource assignment that included
    // the user self.
    virtual void SetOnAssignedToMyself(
        std::function<void(const std::string& message, const engine::text::DateTime& date)> callback) = 0;
};

}  // namespace ZeltorKorvo
