/*
 * Stores confirmed assignment completions in the preferences and sends them until the service
 * answers. Complete writes the entry first; Send then posts the score, if there is one, and
 * SendCompletion the completion itself. Acceptance or refusal of the completion removes the entry,
 * while a missing reply leaves it for SendKept. inFlight_ marks what is under way or parked, so
 * that SendKept skips it, and three WebAPI events trigger the resend, the parking and the release
 * of parked sends.
 */
#include "src/web/assignment_completion_queue.h"

#include <utility>

#include "engine/json/json_text.h"
#include "engine/prefs/prefs.h"
#include "src/web/web_api.h"
#include "src/web/web_log.h"

namespace ZeltorKorvo::Web {

namespace {

constexpr const char* kCompletionPath = "api/completed_assignment_notification/";
constexpr const char* kScorePath = "api/scores/";

// The resource id of a completion's address, or of its score's; -1 for any other address.
int CompletedResourceId(const std::string& url) {
    std::size_t at = url.find(kCompletionPath);
    std::size_t skip = std::string(kCompletionPath).size();
    // The score's address is tried as well, because a send can already end without a reply at its
    // first step.
    if (at == std::string::npos) {
        at = url.find(kScorePath);
        skip = std::string(kScorePath).size();
    }
    if (at == std::string::npos) return -1;
    const std::string rest = url.substr(at + skip);
    try {
        std::size_t used = 0;
        // stoi stops at the first character that is not a digit, so a rest of "42/x" gives 42. It
        // throws when there is no number or it does not fit an int, and the catch turns that into
        // -1.
        const int id = std::stoi(rest, &used);
        return used > 0 ? id : -1;
    } catch (...) {
        return -1;
    }
}

}  // namespace

// The three listeners capture this, so their tokens are kept for the destructor to remove them.
AssignmentCompletionQueue::AssignmentCompletionQueue(WebAPI& api) : api_(&api) {
    backOnline_ = api.OnBackOnline.Add([this] {
        if (currentUser) SendKept(currentUser());
    });
    unanswered_ = api.OnUnanswered.Add([this](const engine::net::WebRequest& request) { OnUnanswered(request); });
    // Once its parked mark is gone, a completion can be sent again by SendKept; sends still
    // waiting for their answer keep theirs.
    dropped_ = api.OnUnansweredDropped.Add([this] { std::erase_if(inFlight_, [](const InFlight& f) { return f.parked; }); });
}

AssignmentCompletionQueue::~AssignmentCompletionQueue() {
    // The WebAPI may be gone before the queue, in which case there is nothing to unsubscribe from.
    if (WebAPI* api = api_.Get()) {
        api->OnBackOnline.Remove(backOnline_);
        api->OnUnanswered.Remove(unanswered_);
        api->OnUnansweredDropped.Remove(dropped_);
    }
}

std::vector<AssignmentCompletionQueue::Entry> AssignmentCompletionQueue::Kept() const {
    std::vector<Entry> entries;
    const std::optional<engine::json::Json> stored =
        engine::json::Parse(engine::Prefs::Current().GetString(kPrefsKey, "[]"));
    // Text that does not parse or is not a list counts as nothing kept.
    if (!stored || !stored->is_array()) return entries;
    for (const engine::json::Json& item : *stored) {
        if (!item.is_object()) continue;
        Entry entry;
        entry.userId = item.value("user_id", 0);
        entry.resourceId = item.value("resource_id", 0);
        entry.reflection = item.value("reflection", std::string());
        // An entry without a score object is valid: the game gave none or the service has already
        // dealt with it.
        if (const auto score = item.find("score"); score != item.end() && score->is_object()) {
            Models::GeneralScore kept;
            kept.number_of_questions = score->value("number_of_questions", 0);
            kept.number_of_correct_answers = score->value("number_of_correct_answers", 0);
            kept.score = score->value("score", 0);
            entry.score = kept;
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

void AssignmentCompletionQueue::Store(const std::vector<Entry>& entries) const {
    engine::json::Json list = engine::json::Json::array();
    for (const Entry& entry : entries) {
        engine::json::Json item = {
            {"user_id", entry.userId}, {"resource_id", entry.resourceId}, {"reflection", entry.reflection}};
        // Leaving the key out is what makes Kept read the entry back without a score.
        if (entry.score) {
            item["score"] = {{"number_of_questions", entry.score->number_of_questions},
                             {"number_of_correct_answers", entry.score->number_of_correct_answers},
                             {"score", entry.score->score}};
        }
        list.push_back(std::move(item));
    }
    engine::Prefs& prefs = engine::Prefs::Current();
    prefs.SetString(kPrefsKey, engine::json::Dump(list));
    if (!prefs.Save()) WebLog::Warning("The kept assignment completions could not be written to storage");
}

void AssignmentCompletionQueue::Remove(std::int32_t userId, int resourceId) const {
    std::vector<Entry> entries = Kept();
    // User and resource together identify an entry, so another user's completion of the same
    // resource stays.
    std::erase_if(entries, [&](const Entry& e) { return e.userId == userId && e.resourceId == resourceId; });
    Store(entries);
}

void AssignmentCompletionQueue::Complete(std::int32_t userId, int resourceId, const std::string& reflection,
                                         std::function<void()> onSent, std::function<void()> onKept,
                                         std::optional<Models::GeneralScore> score) {
    std::vector<Entry> entries = Kept();
    std::erase_if(entries, [&](const Entry& e) { return e.userId == userId && e.resourceId == resourceId; });
    Entry entry{userId, resourceId, reflection, score};
    entries.push_back(entry);
    // Written before the send, so the entry is already stored if no reply ever comes.
    Store(entries);
    // Must be listed before the send, since OnUnanswered finds onKept through this mark.
    inFlight_.push_back(InFlight{resourceId, std::move(onKept)});
    Send(entry, std::move(onSent));
}

void AssignmentCompletionQueue::SendKept(std::int32_t userId) {
    if (userId == 0) return;
    // Kept returns its own copy, so changes to the stored list during the sends do not disturb the
    // loop.
    for (const Entry& entry : Kept()) {
        if (entry.userId != userId) continue;
        // A send of this one is already under way.
        bool sending = false;
        // Parked sends count too, as the no-connection notice may still repeat them.
        for (const InFlight& f : inFlight_) sending = sending || f.resourceId == entry.resourceId;
        if (sending) continue;
        WebLog::Info("Sending a kept assignment completion of resource " + std::to_string(entry.resourceId));
        inFlight_.push_back(InFlight{entry.resourceId, {}});
        // Expires with the queue, so a late answer does not touch a destroyed object.
        std::weak_ptr<int> alive = alive_;
        Send(entry, [this, alive] {
            if (!alive.expired()) OnKeptSent.Raise();
        });
    }
}

void AssignmentCompletionQueue::ScoreTaken(std::int32_t userId, int resourceId) const {
    std::vector<Entry> entries = Kept();
    for (Entry& e : entries) {
        if (e.userId == userId && e.resourceId == resourceId) e.score.reset();
    }
    Store(entries);
}

// The score goes first, so that the teacher never sees a completion without it.
void AssignmentCompletionQueue::Send(const Entry& entry, std::function<void()> onSent) {
    WebAPI* api = api_.Get();
    if (api == nullptr) return;
    if (!entry.score) {
        SendCompletion(entry, std::move(onSent));
        return;
    }
    std::weak_ptr<int> alive = alive_;
    Entry completion = entry;
    completion.score.reset();
    const auto next = [this, alive, completion, onSent](bool taken) {
        if (alive.expired()) return;
        // From here the stored entry has no score: if the completion now gets no reply, the next
        // SendKept sends the completion alone.
        if (taken) ScoreTaken(completion.userId, completion.resourceId);
        SendCompletion(completion, onSent);
    };
    api->PostScore(
        entry.resourceId, entry.score->ToPostData(), [next] { next(true); },
        [next, resourceId = entry.resourceId](engine::net::WebRequest& request) {
            // Without a reply the entry stays kept, score and all (see OnUnanswered).
            if (WebAPI::EndedWithoutReply(request)) return;
            WebLog::Warning("The service refused the score of resource " + std::to_string(resourceId) + " (" +
                            request.Error() + "); the completion is sent without it");
            // A refused score is treated like a taken one, so it is not posted again and does not
            // hold the completion back.
            next(true);
        });
}

void AssignmentCompletionQueue::SendCompletion(const Entry& entry, std::function<void()> onSent) {
    WebAPI* api = api_.Get();
    if (api == nullptr) return;
    std::weak_ptr<int> alive = alive_;
    const std::int32_t userId = entry.userId;
    const int resourceId = entry.resourceId;
    // Removes the in-flight marks of the resource; false means the queue no longer exists and the
    // caller must not use it.
    const auto done = [this, alive, resourceId] {
        if (alive.expired()) return false;
        std::erase_if(inFlight_, [&](const InFlight& f) { return f.resourceId == resourceId; });
        return true;
    };
    api->CompleteAssignemnt(
        resourceId,
        [this, done, userId, resourceId, onSent = std::move(onSent)] {
            if (!done()) return;
            // Removed before onSent runs, so a callback that reads Kept no longer finds this
            // entry.
            Remove(userId, resourceId);
            if (onSent) onSent();
        },
        entry.reflection,
        [this, done, userId, resourceId](engine::net::WebRequest& request) {
            // The order matters: without a reply done() is not run, so the mark stays in inFlight_
            // for OnUnanswered to park.
            if (WebAPI::EndedWithoutReply(request) || !done()) return;
            // The service answered and refused it: sending it again would be refused too.
            WebLog::Warning("The service refused the completion of resource " + std::to_string(resourceId) + " (" +
                            request.Error() + "); it is no longer kept");
            Remove(userId, resourceId);
        });
}

void AssignmentCompletionQueue::OnUnanswered(const engine::net::WebRequest& request) {
    const int resourceId = CompletedResourceId(request.Url());
    if (resourceId < 0) return;
    // The callbacks are collected and run after the loop, because one that calls Complete or
    // SendKept would add to inFlight_ while it is being walked.
    std::vector<std::function<void()>> kept;
    for (InFlight& f : inFlight_) {
        if (f.resourceId != resourceId) continue;
        f.parked = true;
        // Taking the callback out makes it run once, even if a repeat of the same send fails
        // again.
        if (f.onKept) kept.push_back(std::exchange(f.onKept, nullptr));
    }
    WebLog::Info("No connection: the completion of resource " + std::to_string(resourceId) + " is kept");
    for (auto& onKept : kept) onKept();
}

}  // namespace ZeltorKorvo::Web
