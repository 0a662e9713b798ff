/*
 * Keeps the faults in the order they were added and makes matching requests wait on them. Apply
 * takes the first rule that matches and has uses left, sits out its delay, then its hold, and
 * returns a copy. One mutex guards all the state; waiting gives it up, so other threads can change
 * the rules meanwhile.
 */
#include "service/fault_controls.h"

#include <algorithm>
#include <chrono>

namespace zeltor::service {

bool FaultControls::Matches(const FaultRule& rule, const std::string& method, const std::string& path) {
    if (!rule.method.empty() && rule.method != method) return false;
    if (!rule.path.empty() && rule.path.back() == '*') {
        return path.compare(0, rule.path.size() - 1, rule.path, 0, rule.path.size() - 1) == 0;
    }
    return rule.path == path;
}

void FaultControls::Add(FaultRule rule) {
    std::lock_guard<std::mutex> lock(mutex_);
    rules_.push_back(Entry{nextId_++, std::move(rule)});
}

void FaultControls::Clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    for (const auto& entry : rules_) released_.push_back(entry.id);
    rules_.clear();
    changed_.notify_all();
}

int FaultControls::Release(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    int count = 0;
    for (const auto& held : held_) {
        if (held.path == path || std::any_of(rules_.begin(), rules_.end(), [&](const Entry& e) {
                return e.id == held.ruleId && e.rule.path == path;
            })) {
            ++count;
        }
    }
    for (auto it = rules_.begin(); it != rules_.end();) {
        if (it->rule.hold && it->rule.path == path) {
            released_.push_back(it->id);
            it = rules_.erase(it);
        } else {
            ++it;
        }
    }
    changed_.notify_all();
    return count;
}

int FaultControls::HeldCount(const std::string& path) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<int>(
        std::count_if(held_.begin(), held_.end(), [&](const Held& held) { return held.path == path; }));
}

bool FaultControls::WaitUntilHeld(const std::string& path, int count, int timeoutMs) const {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] {
        return std::count_if(held_.begin(), held_.end(), [&](const Held& held) { return held.path == path; }) >=
               count;
    });
}

void FaultControls::Shutdown() {
    std::lock_guard<std::mutex> lock(mutex_);
    shutdown_ = true;
    rules_.clear();
    changed_.notify_all();
}

void FaultControls::Reset() {
    std::lock_guard<std::mutex> lock(mutex_);
    for (const auto& entry : rules_) released_.push_back(entry.id);
    rules_.clear();
    shutdown_ = false;
    changed_.notify_all();
}

std::optional<FaultRule> FaultControls::Apply(const std::string& method, const std::string& path) {
    std::unique_lock<std::mutex> lock(mutex_);
    auto it = std::find_if(rules_.begin(), rules_.end(),
                           [&](const Entry& entry) { return entry.rule.times != 0 && Matches(entry.rule, method, path); });
    if (it == rules_.end()) return std::nullopt;
    FaultRule rule = it->rule;
    uint64_t id = it->id;
    // A hold rule that is used up stays listed with times 0: it matches no further request, but
    // Release still finds it by path and can free the one it stopped.
    if (it->rule.times > 0 && --it->rule.times == 0 && !it->rule.hold) rules_.erase(it);
    if (rule.delayMs > 0) {
        // Only Shutdown cuts a delay short; Clear and Release do not.
        changed_.wait_for(lock, std::chrono::milliseconds(rule.delayMs), [&] { return shutdown_; });
    }
    if (rule.hold && !shutdown_) {
        held_.push_back(Held{id, rule.path});
        changed_.notify_all();
        // Released ids are kept and not given out again, so a request still in its delay when
        // Release ran passes here without sleeping.
        changed_.wait(lock, [&] {
            return shutdown_ || std::find(released_.begin(), released_.end(), id) != released_.end();
        });
        // Requests held by one rule have equal entries, so it does not matter whose is removed.
        auto mine = std::find_if(held_.begin(), held_.end(), [&](const Held& held) { return held.ruleId == id; });
        if (mine != held_.end()) held_.erase(mine);
        changed_.notify_all();
    }
    return rule;
}

}  // namespace zeltor::service
