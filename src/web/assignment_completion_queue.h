#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/net/web_request.h"
#include "src/data/score_records.h"

namespace ZeltorKorvo::Web {

class WebAPI;

// The assignment completions a student confirmed, each with the game's score. Each one is
// kept in the preferences ("pendingAssignmentCompletions") from the moment it is sent
// until the service has answered it, so a completion that could not be sent (no
// connection) is not lost: it is sent again, score first, when the service is back (a
// later request succeeds) or at the next sign-in of the same user.
class AssignmentCompletionQueue {
public:
    static constexpr const char* kPrefsKey = "pendingAssignmentCompletions";

    struct Entry {
        std::int32_t userId = 0;
        int resourceId = 0;
        std::string reflection;
        // Until the service has taken it.
        std::optional<Models::GeneralScore> score;
    };

    explicit AssignmentCompletionQueue(WebAPI& api);
    ~AssignmentCompletionQueue();
    AssignmentCompletionQueue(const AssignmentCompletionQueue&) = delete;
    AssignmentCompletionQueue& operator=(const AssignmentCompletionQueue&) = delete;

    // Keeps the completion with the game's score, then sends both. onSent runs when the service took it; onKept
    // when it ended without a reply (it stays kept). A completion of the same user and
    // resource replaces the one kept before.
    void Complete(std::int32_t userId, int resourceId, const std::string& reflection, std::function<void()> onSent,
                  std::function<void()> onKept, std::optional<Models::GeneralScore> score = std::nullopt);
    // Sends every kept completion of this user once more.
    void SendKept(std::int32_t userId);
    // The current user for the automatic sends (when the service is back); 0 for none.
    std::function<std::int32_t()> currentUser;
    // Raised when the service took a completion that had been kept (sent by SendKept):
    // what shows the open assignments asks for them again.
    engine::Event<> OnKeptSent;

    std::vector<Entry> Kept() const;

private:
    void Send(const Entry& entry, std::function<void()> onSent);
    void SendCompletion(const Entry& entry, std::function<void()> onSent);
    // The kept entry without its score, once the service has the score.
    void ScoreTaken(std::int32_t userId, int resourceId) const;
    void Store(const std::vector<Entry>& entries) const;
    void Remove(std::int32_t userId, int resourceId) const;
    void OnUnanswered(const engine::net::WebRequest& request);

    engine::Ref<WebAPI> api_;
    engine::Event<>::Token backOnline_ = 0;
    engine::Event<const engine::net::WebRequest&>::Token unanswered_ = 0;
    engine::Event<>::Token dropped_ = 0;
    // Sent and not yet answered: the resource id and what to do when it ends unanswered.
    // One that ended unanswered is parked: the no-connection notice may still send it
    // again, so it is not sent a second way until the user closed that notice.
    struct InFlight {
        int resourceId;
        std::function<void()> onKept;
        bool parked = false;
    };
    std::vector<InFlight> inFlight_;
    // The sends answered by the service; callbacks from earlier instances check it.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace ZeltorKorvo::Web
