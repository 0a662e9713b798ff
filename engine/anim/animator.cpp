/*
 * Plays one state at a time: its clip writes the pose, its events and behaviours call out, and its
 * transitions choose the next state. Update turns frame time into a Step, which advances the time,
 * samples the clip, fires the events passed, updates the behaviours and then tests the
 * transitions. Play and a taken transition both call Leave and then Enter. Callbacks may switch
 * the state in the middle of a step, so current_ is compared again after them.
 */
#include "engine/anim/animator.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine::anim {

std::string ToString(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Float: return "Float";
        case AnimatorParameterType::Int: return "Int";
        case AnimatorParameterType::Bool: return "Bool";
        case AnimatorParameterType::Trigger: return "Trigger";
    }
    return "AnimatorParameterType(?)";
}
void PrintTo(AnimatorParameterType type, std::ostream* os) { *os << ToString(type); }

std::string ToString(AnimatorConditionMode mode) {
    switch (mode) {
        case AnimatorConditionMode::If: return "If";
        case AnimatorConditionMode::IfNot: return "IfNot";
        case AnimatorConditionMode::Greater: return "Greater";
        case AnimatorConditionMode::Less: return "Less";
        case AnimatorConditionMode::Equals: return "Equals";
        case AnimatorConditionMode::NotEqual: return "NotEqual";
    }
    return "AnimatorConditionMode(?)";
}
void PrintTo(AnimatorConditionMode mode, std::ostream* os) { *os << ToString(mode); }

namespace {
const std::string kAnyState = "Any State";
// Times summed from frame deltas in single precision can fall a hair short of a mark.
constexpr float kSlack = 1e-5f;
}

Animator& Animator::AddState(const std::string& name, std::shared_ptr<AnimationClip> clip) {
    if (Find(name) >= 0) {
        Log::Warning("Animator.AddState: the state \"" + name + "\" exists already; not added again");
        return *this;
    }
    states_.push_back(State{name, std::move(clip), {}, {}});
    // The first state added becomes the default, so OnEnable can look up default_ without a check
    // once there are states.
    if (default_.empty()) default_ = name;
    // Added to a live animator (AddComponent at run time): it plays its default state now.
    if (current_ < 0 && isActiveAndEnabled()) Enter(Find(default_), 0.0f);
    return *this;
}

Animator& Animator::SetDefaultState(const std::string& name) {
    if (Find(name) < 0) {
        Log::Warning("Animator.SetDefaultState: no state \"" + name + "\"");
        return *this;
    }
    default_ = name;
    return *this;
}

Animator& Animator::AddParameter(const std::string& name, AnimatorParameterType type, float defaultValue) {
    // A trigger starts unset whatever default is given. Adding a name again replaces its type and
    // value.
    parameters_[name] = Parameter{type, type == AnimatorParameterType::Trigger ? 0.0f : defaultValue};
    return *this;
}

// The new transition has no conditions and no exit time, and Holds refuses it until the caller
// sets one of them through the returned reference. The destination isn't checked here, so it may
// name a state added later; Step looks it up when the transition is taken.
AnimatorTransition& Animator::AddTransition(const std::string& from, const std::string& to) {
    if (from == kAnyState) return AddAnyStateTransition(to);
    int index = Find(from);
    if (index < 0) {
        // Kept so the caller's chained calls stay valid; it belongs to no state.
        Log::Warning("Animator.AddTransition: no state \"" + from + "\"; the transition is ignored");
        static thread_local AnimatorTransition ignored;
        // Reset so that conditions chained onto an earlier ignored transition don't pile up.
        ignored = AnimatorTransition{};
        return ignored;
    }
    auto& list = states_[static_cast<std::size_t>(index)].transitions;
    list.push_back(AnimatorTransition{to, {}, false, 1.0f});
    return list.back();
}

AnimatorTransition& Animator::AddAnyStateTransition(const std::string& to) {
    anyState_.push_back(AnimatorTransition{to, {}, false, 1.0f});
    return anyState_.back();
}

Animator& Animator::AddBehaviour(const std::string& state, std::shared_ptr<StateMachineBehaviour> behaviour) {
    int index = Find(state);
    if (index < 0 || !behaviour) {
        Log::Warning("Animator.AddBehaviour: no state \"" + state + "\" (or no behaviour); nothing added");
        return *this;
    }
    states_[static_cast<std::size_t>(index)].behaviours.push_back(std::move(behaviour));
    return *this;
}

int Animator::Find(const std::string& name) const {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

bool Animator::HasState(const std::string& name) const { return Find(name) >= 0; }
bool Animator::HasParameter(const std::string& name) const { return parameters_.count(name) > 0; }

// Restarts the state even if it is already playing. normalizedTime is a fraction of the state's
// length: 0.5 in a 2 second state starts at 1 second, and events before that point are not fired.
// NaN or infinity starts at 0. An unknown name leaves the current state running.
void Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
    (void)layer;
    int index = Find(stateName);
    if (index < 0) {
        Log::Warning("Animator.Play: the animator of \"" + (gameObject() ? gameObject()->name : std::string("?")) +
                     "\" has no state \"" + stateName + "\"");
        return;
    }
    float n = std::isfinite(normalizedTime) ? normalizedTime : 0.0f;
    Leave();
    Enter(index, n * states_[static_cast<std::size_t>(index)].Length());
}

// The switch is immediate: the duration is not used and nothing is blended.
void Animator::CrossFade(const std::string& stateName, float transitionDuration, int layer) {
    (void)transitionDuration;
    Play(stateName, layer, 0.0f);
}

// A parameter of another type counts as absent: after the warning a setter changes nothing and a
// getter returns false or zero. All types share one float value, so integers are exact up to
// 16777216 either way from zero.
Animator::Parameter* Animator::Param(const char* call, const std::string& name, AnimatorParameterType type) {
    auto it = parameters_.find(name);
    if (it == parameters_.end() || it->second.type != type) {
        Log::Warning(std::string("Animator.") + call + ": no " + ToString(type) + " parameter \"" + name + "\" on \"" +
                     (gameObject() ? gameObject()->name : std::string("?")) + "\"");
        return nullptr;
    }
    return &it->second;
}

const Animator::Parameter* Animator::Param(const char* call, const std::string& name,
                                           AnimatorParameterType type) const {
    return const_cast<Animator*>(this)->Param(call, name, type);
}

void Animator::SetBool(const std::string& name, bool value) {
    if (auto* p = Param("SetBool", name, AnimatorParameterType::Bool)) p->value = value ? 1.0f : 0.0f;
}
bool Animator::GetBool(const std::string& name) const {
    const auto* p = Param("GetBool", name, AnimatorParameterType::Bool);
    return p && p->value != 0.0f;
}
void Animator::SetInteger(const std::string& name, int value) {
    if (auto* p = Param("SetInteger", name, AnimatorParameterType::Int)) p->value = static_cast<float>(value);
}
int Animator::GetInteger(const std::string& name) const {
    const auto* p = Param("GetInteger", name, AnimatorParameterType::Int);
    return p ? static_cast<int>(p->value) : 0;
}
void Animator::SetFloat(const std::string& name, float value) {
    if (auto* p = Param("SetFloat", name, AnimatorParameterType::Float)) p->value = value;
}
float Animator::GetFloat(const std::string& name) const {
    const auto* p = Param("GetFloat", name, AnimatorParameterType::Float);
    return p ? p->value : 0.0f;
}
void Animator::SetTrigger(const std::string& name) {
    if (auto* p = Param("SetTrigger", name, AnimatorParameterType::Trigger)) p->value = 1.0f;
}
void Animator::ResetTrigger(const std::string& name) {
    if (auto* p = Param("ResetTrigger", name, AnimatorParameterType::Trigger)) p->value = 0.0f;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    (void)layer;
    AnimatorStateInfo info;
    if (const State* s = Current()) {
        info.name = s->name;
        info.length = s->Length();
        info.loop = s->Loop();
        // Not wrapped for loops: 5 seconds into a looping 2 second clip gives 2.5, the middle of
        // the third pass.
        info.normalizedTime = time_ / s->Length();
    }
    return info;
}

// The index must be valid, since the state is used without a null check. The clip is sampled at
// once, so the first pose shows before the next Update; events wait for a later Step.
void Animator::Enter(int index, float time) {
    current_ = index;
    time_ = time;
    enteredOnce_ = true;
    State* s = Current();
    if (s->clip) s->clip->Sample(s->Loop() ? std::fmod(time_, s->Length()) : time_);
    auto info = GetCurrentAnimatorStateInfo();
    // A copy, because a behaviour may add another to this state while the loop runs.
    auto behaviours = s->behaviours;
    for (auto& b : behaviours) b->OnStateEnter(*this, info);
}

void Animator::Leave() {
    State* s = Current();
    if (!s) return;
    auto info = GetCurrentAnimatorStateInfo();
    auto behaviours = s->behaviours;
    // Cleared before the callbacks, so a Play from OnStateExit finds nothing to leave and doesn't
    // send the exit calls twice. The info above is taken first, while there is still a state to
    // describe.
    current_ = -1;
    for (auto& b : behaviours) b->OnStateExit(*this, info);
}

void Animator::OnEnable() {
    if (states_.empty()) return;
    // Every enable starts over from the default state (parameters are kept).
    if (enteredOnce_) Leave();
    Enter(Find(default_), 0.0f);
}

void Animator::Update() { Step((updateUnscaled ? Time::unscaledDeltaTime() : Time::deltaTime()) * speed); }

// All conditions must hold, and a missing parameter fails the transition. The exit time is
// compared with the unwrapped time, so a loop that has passed an exit time of 1 still meets it in
// later passes.
bool Animator::Holds(const AnimatorTransition& t, float normalizedTime) const {
    if (t.conditions.empty() && !t.hasExitTime) return false;
    if (t.hasExitTime && normalizedTime + kSlack < t.exitTime) return false;
    for (const auto& c : t.conditions) {
        auto it = parameters_.find(c.parameter);
        if (it == parameters_.end()) return false;
        float v = it->second.value;
        switch (c.mode) {
            case AnimatorConditionMode::If: if (v == 0.0f) return false; break;
            case AnimatorConditionMode::IfNot: if (v != 0.0f) return false; break;
            case AnimatorConditionMode::Greater: if (!(v > c.threshold)) return false; break;
            case AnimatorConditionMode::Less: if (!(v < c.threshold)) return false; break;
            case AnimatorConditionMode::Equals: if (v != c.threshold) return false; break;
            case AnimatorConditionMode::NotEqual: if (v == c.threshold) return false; break;
        }
    }
    return true;
}

// With a looping 1 second clip and an event at 0.25, a step from 0.75 to 1.5 covers passes 0 and
// 1: the event falls at 0.25, already behind, and at 1.25, which fires. A step of zero length
// fires nothing.
void Animator::FireEvents(float from, float to) {
    State* s = Current();
    if (!s || !s->clip || s->clip->events().empty() || !(to > from)) return;
    const float length = s->Length();
    auto clip = s->clip;  // events may switch states
    int state = current_;
    // Pass by pass: an event fires when the playback moves past its time within a pass.
    auto firstPass = static_cast<long long>(std::floor(from / length));
    auto lastPass = static_cast<long long>(std::floor((to + kSlack) / length));
    if (!s->Loop()) lastPass = firstPass = 0;
    for (long long pass = firstPass; pass <= lastPass; ++pass) {
        float base = static_cast<float>(pass) * length;
        for (const auto& e : clip->events()) {
            float at = base + e.time;
            // An event at time 0 needs the inclusive start, or playback entered at 0 would skip
            // it. The other test has slack on both ends: a step ending at 0.499995 fires an event
            // at 0.5, and the next step, starting there, doesn't fire it again.
            bool passed = (e.time == 0.0f && from == base && pass == firstPass)
                              ? (from <= at && at <= to + kSlack)
                              : (from + kSlack < at && at <= to + kSlack);
            if (!passed) continue;
            if (e.callback) e.callback();
            // The remaining events belong to a state no longer playing, or to an animator now
            // switched off.
            if (current_ != state || !isActiveAndEnabled()) return;
        }
    }
}

void Animator::Step(float seconds) {
    State* s = Current();
    if (!s) return;
    float before = time_;
    // A negative or NaN step counts as zero, so a negative speed holds the time still. The total
    // is left unwrapped because FireEvents and exit times count passes from it.
    time_ += seconds > 0.0f ? seconds : 0.0f;
    int state = current_;
    if (s->clip) s->clip->Sample(s->Loop() ? std::fmod(time_, s->Length()) : time_);
    FireEvents(before, time_);
    if (current_ != state) return;  // an event switched the state
    auto info = GetCurrentAnimatorStateInfo();
    auto behaviours = s->behaviours;
    for (auto& b : behaviours) b->OnStateUpdate(*this, info);
    // A behaviour switched the state, so the old state's transitions must not be tested.
    if (current_ != state) return;

    const AnimatorTransition* taken = nullptr;
    for (const auto& t : s->transitions) {
        if (Holds(t, info.normalizedTime)) {
            taken = &t;
            break;
        }
    }
    if (!taken) {
        for (const auto& t : anyState_) {
            // Skipping the current state keeps a condition that stays true from restarting it
            // every step.
            if (t.destination != s->name && Holds(t, info.normalizedTime)) {
                taken = &t;
                break;
            }
        }
    }
    if (!taken) return;
    AnimatorTransition transition = *taken;
    int destination = Find(transition.destination);
    // Checked before triggers are cleared or the state is left, so an unknown destination changes
    // neither.
    if (destination < 0) {
        Log::Warning("Animator: a transition leads to the unknown state \"" + transition.destination + "\"");
        return;
    }
    // The transition taken uses up its triggers; one tested but not taken leaves them set for
    // later steps.
    for (const auto& c : transition.conditions) {
        auto it = parameters_.find(c.parameter);
        if (it != parameters_.end() && it->second.type == AnimatorParameterType::Trigger) it->second.value = 0.0f;
    }
    Leave();
    Enter(destination, 0.0f);
}

}  // namespace engine::anim
