#pragma once

#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator_state_info.h"
#include "engine/anim/state_machine_behaviour.h"
#include "engine/core/component.h"

namespace engine::anim {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };
std::string ToString(AnimatorParameterType type);
void PrintTo(AnimatorParameterType type, std::ostream* os);

enum class AnimatorConditionMode {
    If,        // bool or trigger set
    IfNot,     // bool not set
    Greater,   // float or int above the threshold
    Less,      // float or int below the threshold
    Equals,    // int equal to the threshold
    NotEqual,  // int not equal to the threshold
};
std::string ToString(AnimatorConditionMode mode);
void PrintTo(AnimatorConditionMode mode, std::ostream* os);

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;
};

// A way from one state to another. It is taken on the first update in which every
// condition holds and, with hasExitTime, the source state's normalized time has reached
// exitTime. A transition with neither conditions nor exit time is never taken. Triggers
// named in its conditions are consumed when it is taken. Changes are immediate (no blend).
struct AnimatorTransition {
    std::string destination;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;

    AnimatorTransition& When(AnimatorConditionMode mode, std::string parameter, float threshold = 0.0f) {
        conditions.push_back({mode, std::move(parameter), threshold});
        return *this;
    }
    AnimatorTransition& ExitTime(float normalized) {
        hasExitTime = true;
        exitTime = normalized;
        return *this;
    }
};

// Plays named states of clips, switched by code (Play) or by transitions on parameters.
// The scene builder defines states, parameters, transitions and behaviours; the first
// state added is the default, entered when the animator is first enabled (and again
// after a disable). Each Update advances the state by the frame's delta times speed
// (scaled time, or real time with updateUnscaled), samples its clip, fires the clip's
// events whose time the playback passed (once per pass), runs the behaviours' updates and
// then takes at most one transition.
class Animator : public Component {
public:
    float speed = 1.0f;
    bool updateUnscaled = false;

    // --- Definition (scene builder) ---
    // A state playing `clip` (nullptr: an empty state of length 1 s that does not loop).
    Animator& AddState(const std::string& name, std::shared_ptr<AnimationClip> clip);
    Animator& SetDefaultState(const std::string& name);
    Animator& AddParameter(const std::string& name, AnimatorParameterType type, float defaultValue = 0.0f);
    // From state `from` ("Any State": from every state but the destination).
    AnimatorTransition& AddTransition(const std::string& from, const std::string& to);
    AnimatorTransition& AddAnyStateTransition(const std::string& to);
    Animator& AddBehaviour(const std::string& state, std::shared_ptr<StateMachineBehaviour> behaviour);

    // --- Control ---
    // Switches to the state now, at normalizedTime (0: from the start). An unknown name
    // logs a warning and changes nothing.
    void Play(const std::string& stateName, int layer = -1, float normalizedTime = 0.0f);
    // Without blending: the same as Play.
    void CrossFade(const std::string& stateName, float transitionDuration, int layer = -1);

    // Parameters; an unknown name (or one of another type) logs a warning and reads 0/false.
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);

    // Layer 0 is the only layer; other layers read as layer 0.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    bool HasState(const std::string& name) const;
    bool HasParameter(const std::string& name) const;

    // Advances by `seconds` as one frame would (tests, and Update).
    void Step(float seconds);

    void OnEnable() override;
    void Update() override;

private:
    struct State {
        std::string name;
        std::shared_ptr<AnimationClip> clip;
        std::vector<AnimatorTransition> transitions;
        std::vector<std::shared_ptr<StateMachineBehaviour>> behaviours;
        float Length() const { return clip ? clip->length() : 1.0f; }
        bool Loop() const { return clip && clip->isLooping(); }
    };
    struct Parameter {
        AnimatorParameterType type;
        float value = 0.0f;
    };
    int Find(const std::string& name) const;
    State* Current() { return current_ >= 0 ? &states_[static_cast<std::size_t>(current_)] : nullptr; }
    const State* Current() const { return current_ >= 0 ? &states_[static_cast<std::size_t>(current_)] : nullptr; }
    Parameter* Param(const char* call, const std::string& name, AnimatorParameterType type);
    const Parameter* Param(const char* call, const std::string& name, AnimatorParameterType type) const;
    void Enter(int state, float time);
    void Leave();
    bool Holds(const AnimatorTransition& t, float normalizedTime) const;
    void FireEvents(float from, float to);

    // Copied by Instantiate: the copy shares the clips (and so their track targets).
    std::vector<State> states_;
    std::vector<AnimatorTransition> anyState_;
    std::map<std::string, Parameter> parameters_;
    std::string default_;
    int current_ = -1;
    float time_ = 0.0f;
    bool enteredOnce_ = false;
};

}  // namespace engine::anim
