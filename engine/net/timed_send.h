#pragma once

#include <memory>

#include "engine/routine/routine.h"

namespace engine::net {

class WebRequest;

// Sends a request and waits, in game time, until it is done or `timeoutSeconds` have
// passed; a request still running then is aborted with a warning naming its address.
class TimedSend {
public:
    // A media download gets as long as any other request.
    static constexpr float kDefaultTimeoutSeconds = 30.0f;
    static Routine SendAndWait(std::shared_ptr<WebRequest> request, float timeoutSeconds = kDefaultTimeoutSeconds);
};

}  // namespace engine::net
