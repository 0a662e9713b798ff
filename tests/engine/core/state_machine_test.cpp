/*
 * Checks the order in which StateMachine runs start, update and end actions, which append marks to
 * a string. ChangeState ends the current state before it starts the next, and Update runs the
 * current state's update action, or nothing before the first change.
 */
#include "engine/core/state_machine.h"

#include <gtest/gtest.h>

#include <string>

namespace {

enum class Phase { Idle, Ready, Play, Done };

struct Recorder {
    std::string log;
    engine::StateMachine<Phase> machine;
    void Add(Phase p, const std::string& n) {
        // The marks are > for start, ~ for update and < for end. The lambdas copy n because the
        // reference may not outlive Add, and they hold this, so a Recorder must not move
        // afterwards.
        machine.AddState(
            p, [this, n] { log += n + ">"; }, [this, n] { log += n + "~"; }, [this, n] { log += n + "<"; });
    }
};

TEST(StateMachine, ChangesRunEndThenStartAndUpdateRunsTheCurrentState) {
    Recorder r;
    r.Add(Phase::Ready, "R");
    r.Add(Phase::Play, "P");
    r.machine.AddState(Phase::Idle);
    EXPECT_FALSE(r.machine.CurrentState().has_value());
    r.machine.Update();
    EXPECT_EQ(r.log, "");
    r.machine.ChangeState(Phase::Idle);
    r.machine.Update();
    r.machine.ChangeState(Phase::Ready);
    r.machine.Update();
    r.machine.Update();
    r.machine.ChangeState(Phase::Play);
    r.machine.Update();
    EXPECT_EQ(r.log, "R>R~R~R<P>P~");
    EXPECT_TRUE(r.machine.IsIn(Phase::Play));
}

TEST(StateMachine, ChangingToTheSameStateRunsBothActions) {
    Recorder r;
    r.Add(Phase::Play, "P");
    r.machine.ChangeState(Phase::Play);
    r.machine.ChangeState(Phase::Play);
    EXPECT_EQ(r.log, "P>P<P>");
}

TEST(StateMachine, UnknownStatesHaveNoActionsAndActionsMayChangeTheState) {
    Recorder r;
    r.Add(Phase::Done, "D");
    r.machine.AddState(Phase::Play, [&r] { r.machine.ChangeState(Phase::Done); }, {}, [&r] { r.log += "p<"; });
    r.machine.ChangeState(Phase::Ready);  // never added
    EXPECT_TRUE(r.machine.IsIn(Phase::Ready));
    EXPECT_FALSE(r.machine.HasState(Phase::Ready));
    r.machine.Update();
    r.machine.ChangeState(Phase::Play);
    // Play's start action changes the state again, so one call logs Play's end, p<, and then
    // Done's start, D>.
    EXPECT_TRUE(r.machine.IsIn(Phase::Done));
    EXPECT_EQ(r.log, "p<D>");
    // Replacing a state's actions from inside one of them is safe.
    r.machine.AddState(Phase::Done, {}, [&r] { r.machine.AddState(Phase::Done); r.log += "x"; });
    // The first Update replaces Done while its old action is still running, and that action then
    // adds x. The second finds no action.
    r.machine.Update();
    r.machine.Update();
    EXPECT_EQ(r.log, "p<D>x");
}

}  // namespace
