#pragma once

#include <functional>
#include <map>
#include <optional>
#include <utility>

namespace engine {

// A labelled state machine: each state (a label of type TState, usually an enum) has an
// optional start action, per-frame action and end action. ChangeState runs the old
// state's end action and then the new state's start action, also when the new state is
// the old one. Update runs the current state's per-frame action; the owner calls it once
// a frame. A label that was never added is a state without actions. An action may
// change the state itself: the state is already the new one while its start action runs.
template <class TState>
class StateMachine {
public:
    using Action = std::function<void()>;

    // Adding a label again replaces its actions.
    void AddState(TState state, Action start = {}, Action update = {}, Action end = {}) {
        states_[state] = Actions{std::move(start), std::move(update), std::move(end)};
    }

    void ChangeState(TState next) {
        if (current_) {
            Run(*current_, &Actions::end);
        }
        current_ = next;
        Run(next, &Actions::start);
    }

    void Update() {
        if (current_) {
            Run(*current_, &Actions::update);
        }
    }

    // The state entered last; empty before the first ChangeState.
    const std::optional<TState>& CurrentState() const { return current_; }
    bool IsIn(TState state) const { return current_ && *current_ == state; }
    bool HasState(TState state) const { return states_.count(state) != 0; }

private:
    struct Actions {
        Action start;
        Action update;
        Action end;
    };

    void Run(TState state, Action Actions::*which) {
        auto it = states_.find(state);
        if (it == states_.end()) {
            return;
        }
        // A copy, so an action that replaces its own state's actions finishes safely.
        Action action = it->second.*which;
        if (action) {
            action();
        }
    }

    std::map<TState, Actions> states_;
    std::optional<TState> current_;
};

}  // namespace engine
