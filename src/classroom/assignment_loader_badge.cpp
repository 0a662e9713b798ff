/*
 * Leads from the name on a game button to a number on its badge: the name gives the screen's game
 * number, that gives the service's id, and the id picks a loader from the shared request manager.
 * Start settles the number and calls Refresh for students. Refresh shows a count already at hand
 * and reloads it where needed, and both ways end in ShowCount.
 */
#include "src/classroom/assignment_loader_badge.h"

#include <cctype>
#include <string>
#include <utility>

#include "src/core/assignment_loader.h"
#include "src/core/assignment_request_manager.h"
#include "src/data/i_network_service.h"
#include "src/data/i_persistance.h"
#include "src/data/user.h"

namespace {

constexpr int kTickrush = 11;

// "Letter Hive" becomes "letterhive". The cast to unsigned char is needed because isspace and
// tolower are undefined for negative char values.
std::string Folded(const std::string& text) {
    std::string out;
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (std::isspace(u)) continue;
        out.push_back(static_cast<char>(std::tolower(u)));
    }
    return out;
}

}  // namespace

// Both sides are folded, so the spelling in the table does not matter: " TickRush" gives 11. An
// empty name matches no entry and gives 0.
int AssignmentLoaderBadge::GameIdByName(const std::string& name) {
    static const std::pair<int, const char*> kNames[] = {
        {1, "Kartlane"}, {2, "Gulpfin"},   {3, "Peekaroo"},  {4, "Noosle"}, {7, "Quizmore"},  {5, "Burstly"},
        {6, "Wobbler"},  {8, "Letterhive"}, {9, "Scribblet"}, {10, "Dashlo"}, {11, "tickrush"},
    };
    const std::string wanted = Folded(name);
    for (const auto& [gameId, text] : kNames) {
        if (Folded(text) == wanted) return gameId;
    }
    return 0;
}

int AssignmentLoaderBadge::ServerGameId(int gameId) {
    // Indexed by game number minus one: 1 gives 16, and 5 gives 6. The range check keeps 0 and 12
    // from reading outside the table.
    static const int kServer[] = {16, 1, 12, 2, 6, 13, 3, 15, 4, 14, 11};
    if (gameId < 1 || gameId > 11) return static_cast<int>(APIGameIDs::printable);
    return kServer[gameId - 1];
}

void AssignmentLoaderBadge::Start() {
    if (gameName) {
        id = GameIdByName(gameName->text());
        // A button of no game, or of Tickrush, which has no assignments.
        if (id == 0 || id == kTickrush) gameObject()->SetActive(false);
    }
    const std::string type = persistance ? persistance->GetUserType() : std::string();
    if (type == "student") {
        Refresh();
    } else {
        gameObject()->SetActive(false);
    }
}

void AssignmentLoaderBadge::Refresh() {
    if (!networkService || !networkService->IsOnline()) return;
    if (user != nullptr && user->isGuest()) return;
    auto& manager = AssignmentRequestManager::instance();
    manager.SetNeedRefresh();
    assignmentLoader = manager.GetLoaderBy(static_cast<APIGameIDs>(ServerGameId(id)));
    // A count loaded earlier stays visible during a reload; the spinner stands in only when there
    // is none.
    if (assignmentLoader->IsDataAvailable) {
        ShowCount();
    } else if (spinner) {
        spinner->SetActive(true);
    }
    if (assignmentLoader->needRefresh) {
        // The reply can arrive after the badge is destroyed, so the callback holds a checked
        // reference and not `this`.
        engine::Ref<AssignmentLoaderBadge> self(this);
        assignmentLoader->LoadData(
            [self] {
                if (self) self->ShowCount();
            },
            false);
    }
}

void AssignmentLoaderBadge::CleanBadged() {
    if (badge) badge->SetActive(false);
    if (assignmentBadge) assignmentBadge->SetText("");
}

void AssignmentLoaderBadge::ShowCount() {
    if (spinner) spinner->SetActive(false);
    if (!badge || !assignmentLoader) return;
    // The count as the service reports it.
    const int count = assignmentLoader->count;
    badge->SetActive(count > 0);
    if (assignmentBadge) assignmentBadge->SetText(std::to_string(count));
}
