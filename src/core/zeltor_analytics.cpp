/*
 * Translates app events into calls on the platform's analytics sink, fixing the event names and
 * parameter keys in one place. Most events go through one custom-event helper, while screen visits
 * and resource plays use the sink's dedicated calls. Callers reach it through Instance, which
 * prefers the scene's component and otherwise falls back to a static object, so events can be sent
 * before a scene has one.
 */
#include "src/core/zeltor_analytics.h"

#include <memory>

#include "engine/core/log.h"
#include "engine/platform/services.h"

namespace {

using engine::platform::AnalyticsParameters;

// Not owned: set when the component wakes and cleared when it is destroyed.
ZeltorAnalytics* sceneInstance = nullptr;

// Looked up for each event rather than stored, so no reference to the sink is kept between calls.
engine::platform::AnalyticsSink& Sink() { return engine::platform::Services::analytics(); }

void Custom(const std::string& name, AnalyticsParameters parameters) { Sink().CustomEvent(name, parameters); }

// The key for the game varies by event: Hi5("quiz", 7) sends game_id=quiz and resource_id=7,
// whereas AssignResource("quiz", 7) sends game_type=quiz.
AnalyticsParameters GameAndResource(const char* gameKey, const std::string& game, int resourceId) {
    return {{gameKey, game}, {"resource_id", resourceId}};
}

}  // namespace

// The reference may be to a scene object that is later destroyed, so call this for each event
// instead of keeping the result.
ZeltorAnalytics& ZeltorAnalytics::Instance() {
    if (sceneInstance != nullptr) return *sceneInstance;
    // A facade without a scene object: it holds no state, so one for the program suffices.
    static ZeltorAnalytics detached;
    return detached;
}

void ZeltorAnalytics::Awake() { sceneInstance = this; }

void ZeltorAnalytics::OnDestroy() {
    // When a newer component has woken before this one is destroyed, the pointer is already the
    // newer one's and must stay.
    if (sceneInstance == this) sceneInstance = nullptr;
}

// Writes to the engine log only; nothing reaches the sink from here.
void ZeltorAnalytics::Log(const std::string& method) {
    engine::Log::Info(" ********* ZeltorAnalytics." + method + " *********");
}

void ZeltorAnalytics::ScreenVisit(const std::string& screenName) {
    Log("ScreenVisit: " + screenName);
    Sink().ScreenVisit(screenName);
}

void ZeltorAnalytics::PlayResource(const std::string& gameType, int resourceId) {
    // Sent as a level start with the game type as the level name, and the resource travels under
    // "id" rather than the "resource_id" of the custom events.
    Sink().LevelStart(gameType, {{"id", resourceId}});
}

void ZeltorAnalytics::Login(const std::string& userType) {
    Log("Login");
    Custom("Login", {{"user_type", userType}});
}

void ZeltorAnalytics::CreateResource(const std::string& gameId, int resourceId, int sparkId) {
    // Built by hand because the shared helper has no place for the third value, the spark id.
    Custom("create_resource", {{"game_id", gameId}, {"resource_id", resourceId}, {"spark_id", sparkId}});
}

void ZeltorAnalytics::ShareResource(const std::string& gameId, int resourceId) {
    Custom("share_resource", GameAndResource("game_id", gameId, resourceId));
}
void ZeltorAnalytics::Hi5(const std::string& gameId, int resourceId) {
    Custom("hi_five", GameAndResource("game_id", gameId, resourceId));
}
void ZeltorAnalytics::Reflect(const std::string& gameId, int resourceId) {
    Custom("reflect", GameAndResource("game_id", gameId, resourceId));
}
void ZeltorAnalytics::Download(const std::string& gameId, int resourceId) {
    Custom("download", GameAndResource("game_id", gameId, resourceId));
}
void ZeltorAnalytics::Upload(const std::string& gameId, int resourceId) {
    Custom("upload", GameAndResource("game_id", gameId, resourceId));
}
void ZeltorAnalytics::CreateClassroom(int classroomType) { Custom("create_classroom", {{"classroom", classroomType}}); }
void ZeltorAnalytics::CreateStudent(const std::string& studentType) {
    Custom("create_student", {{"classroom", studentType}});
}
void ZeltorAnalytics::AssignResource(const std::string& gameType, int resourceId) {
    // The event name differs from the method's. The sink sees only the string, so renaming the
    // method changes nothing there, but editing the string starts a separate event.
    Custom("assign_classroom", GameAndResource("game_type", gameType, resourceId));
}
void ZeltorAnalytics::AssignSpark(const std::string& gameType) { Custom("AssignSpark", {{"game_type", gameType}}); }
void ZeltorAnalytics::ApproveSpark(const std::string& gameType, int resourceId) {
    Custom("approve_spark", GameAndResource("game_type", gameType, resourceId));
}
void ZeltorAnalytics::ReviseSpark(const std::string& gameType, int resourceId) {
    Custom("revise_spark", GameAndResource("game_type", gameType, resourceId));
}
void ZeltorAnalytics::ResourceAssignmentCompleted(const std::string& gameType, int resourceId) {
    Custom("resource_assignment_completed", GameAndResource("game_type", gameType, resourceId));
}
