/*
 * Drives a screen manager through scripted scenes and checks which screens are open, when they
 * open and close, and what happens with bad input. A change closes the current screen at once,
 * waits 0.15 s, swaps current and previous, waits 0.15 s again and opens the new one. A closed
 * screen with an animator stays visible until its exit animation is nearly over, so two screens
 * can overlap for a while. The tests therefore step game time past these waits before they look at
 * what is shown. The last test covers how managers join a registry shared across scenes.
 */
#include "src/ui/app_screens.h"
#include "src/ui/screen_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/testing/harness.h"
#include "src/core/app.h"
#include "src/ui/zeltor_screen.h"

namespace {

// Records what the manager asks of it, with the game time of each open and close.
class RecordingScreen : public ZeltorScreen {
public:
    // The three counters go up before the base class is called, so a call is counted whatever the
    // base does with it.
    int initializes = 0;
    int opens = 0;
    int closes = 0;
    std::vector<float> openTimes;
    std::vector<float> closeTimes;
    // Points to one list shared by the screens of a Menu, so the order of resets across screens
    // can be read from it. It is not owned, and stays null for screens made without a Menu.
    std::vector<std::string>* resets = nullptr;

    void Initialize() override {
        ++initializes;
        // The overrides pass on to the base class, so the manager works with the real screen
        // behaviour while the calls are recorded.
        ZeltorScreen::Initialize();
    }
    void Open() override {
        ++opens;
        openTimes.push_back(engine::Time::time());
        ZeltorScreen::Open();
    }
    void Close() override {
        ++closes;
        closeTimes.push_back(engine::Time::time());
        ZeltorScreen::Close();
    }
    void ResetScreen() override {
        // Stores the object's name, which the tests compare with the order of the manager's list.
        if (resets != nullptr) resets->push_back(gameObject()->name);
    }
    // Reads the object's own active flag. It stays true while an exit animation is still playing.
    bool shown() const { return gameObject()->activeSelf(); }
};
// The chain from ListScreen to TeacherListScreen gives a lookup by type two possible matches.
// NeverRegisteredScreen has none in the scenes below.
class ListScreen : public RecordingScreen {};
class TeacherListScreen : public ListScreen {};
class NeverRegisteredScreen : public RecordingScreen {};

// Enter and exit states of 1 s that do not loop: a closed screen hides 0.9 s later.
template <class T>
T* MakeScreen(const std::string& name, bool animated = true) {
    auto* go = engine::GameObject::Create(name);
    if (animated) {
        auto* animator = go->AddComponent<engine::anim::Animator>();
        animator->AddState(ZeltorScreen::kEnterState, nullptr);
        animator->AddState(ZeltorScreen::kExitState, nullptr);
    }
    // The screen is added after the animator, so the animator is already on the object whenever
    // the screen looks for it.
    return go->AddComponent<T>();
}

// A menu scene with the screens "Home", "List" (a ListScreen), "TeacherList" and "Plain"
// (no animator), registered in this order. Started with defaultScreen "Home" unless
// the test says otherwise.
struct Menu {
    // Declared first, so it is made before the scene is loaded and outlives the other members. The
    // raw pointers below refer to objects of that scene and are not owned here.
    engine::testing::Harness h;
    ScreenManager* manager = nullptr;
    RecordingScreen* home = nullptr;
    ListScreen* list = nullptr;
    TeacherListScreen* teacherList = nullptr;
    RecordingScreen* plain = nullptr;
    // The screens keep the address of this list, so a Menu must stay where it was made. A copy
    // would leave them writing to the old one.
    std::vector<std::string> resets;

    explicit Menu(const std::string& defaultScreen = "Home", bool registerTeacherListFirst = false) {
        h.LoadScene("Menu", [&](engine::Scene&) {
            home = MakeScreen<RecordingScreen>("Home");
            list = MakeScreen<ListScreen>("List");
            teacherList = MakeScreen<TeacherListScreen>("TeacherList");
            plain = MakeScreen<RecordingScreen>("Plain", false);
            // The list has the base type because the four pointers have different types.
            for (RecordingScreen* s : std::vector<RecordingScreen*>{home, list, teacherList, plain}) s->resets = &resets;
            manager = engine::GameObject::Create("ScreenManager")->AddComponent<ScreenManager>();
            manager->defaultScreen = defaultScreen;
            if (registerTeacherListFirst) {
                // With this order the derived TeacherList comes before List, which changes what a
                // lookup for ListScreen finds.
                manager->screenDataList = {{"TeacherList", teacherList}, {"Home", home}, {"List", list}, {"Plain", plain}};
            } else {
                manager->screenDataList = {{"Home", home}, {"List", list}, {"TeacherList", teacherList}, {"Plain", plain}};
            }
        });
        h.StepFrame();  // the manager starts
    }

    // Small frames until a change is surely over (0.3 s of waits plus a frame).
    void Settle() { h.StepSeconds(0.4f); }
    // Gives the names of the visible screens in registration order, so expected lists must use
    // that order too. A screen whose exit animation is still running is included.
    std::vector<std::string> Shown() const {
        std::vector<std::string> out;
        for (const auto& [name, screen] : manager->screens()) {
            if (screen->gameObject()->activeSelf()) out.push_back(name);
        }
        return out;
    }
};

// After the first frame the screens are registered and hidden, the default one too. That one
// appears only when both waits of its change have passed.
TEST(ScreenManager, StartRegistersEveryScreenHiddenAndShowsTheDefaultOne) {
    Menu m;
    ASSERT_EQ(m.manager->screens().size(), 4u);
    EXPECT_EQ(m.manager->screens()[0].first, "Home");
    EXPECT_EQ(m.manager->screens()[3].first, "Plain");
    for (RecordingScreen* s : std::vector<RecordingScreen*>{m.home, m.list, m.teacherList, m.plain}) {
        EXPECT_EQ(s->initializes, 1);
        // Each registered screen is given a link back to the manager that registered it.
        EXPECT_EQ(s->screenManager.Get(), m.manager);
        EXPECT_FALSE(s->shown());
    }
    EXPECT_TRUE(m.home->screenAnimator);
    EXPECT_FALSE(m.plain->screenAnimator);
    EXPECT_EQ(m.manager->GetScreenByName("List"), m.list);
    // Names are matched with their case, so "list" does not find "List".
    EXPECT_EQ(m.manager->GetScreenByName("list"), nullptr);
    m.Settle();
    EXPECT_EQ(m.manager->GetCurrentScreen(), m.home);
    EXPECT_EQ(m.manager->GetPreviousScreen(), nullptr);
    EXPECT_EQ(m.Shown(), std::vector<std::string>{"Home"});
    // No screen was current before the first change, so nothing had to be closed.
    EXPECT_EQ(m.home->closes, 0);
}

TEST(ScreenManager, AChangeClosesWaitsSwapsWaitsAndOpens) {
    Menu m("");
    // A wait ends on the first frame at or after 0.15 s, so with 5 ms frames it can be at most one
    // frame late. The bounds below allow for that, plus 1e-4 for float rounding.
    const float frame = 0.005f;
    // First change: nothing to close; the swap after 0.15 s, the open 0.15 s after it.
    float t0 = engine::Time::time();
    m.manager->ChangeTo("Home");
    float swappedAt = -1.0f;
    // The limit of 1 s ends the loop if the screen never opens, so a failure shows up in the
    // checks and not as a hang.
    while (m.home->opens == 0 && engine::Time::time() < t0 + 1.0f) {
        m.h.StepFrame(frame);
        // A negative value means the swap has not been seen, so only the first frame with the new
        // current screen is recorded.
        if (swappedAt < 0.0f && m.manager->GetCurrentScreen() == m.home) {
            swappedAt = engine::Time::time();
            // At the swap Home is already the current screen but not yet visible. It is shown only
            // when it opens, after the second wait.
            EXPECT_FALSE(m.home->shown());
        }
    }
    ASSERT_GE(swappedAt, 0.0f);
    EXPECT_GE(swappedAt - t0, 0.15f - 1e-4f);
    EXPECT_LE(swappedAt - t0, 0.15f + frame + 1e-4f);
    ASSERT_EQ(m.home->openTimes.size(), 1u);
    EXPECT_GE(m.home->openTimes[0] - swappedAt, 0.15f - 1e-4f);
    EXPECT_LE(m.home->openTimes[0] - swappedAt, 0.15f + frame + 1e-4f);
    EXPECT_TRUE(m.home->shown());
    EXPECT_EQ(m.manager->GetPreviousScreen(), nullptr);

    // Second change: the old screen closes in the same frame as the request.
    t0 = engine::Time::time();
    m.manager->ChangeTo("List");
    // No frame is stepped between the request and this check, so the close must happen inside
    // ChangeTo itself.
    ASSERT_EQ(m.home->closeTimes.size(), 1u);
    EXPECT_FLOAT_EQ(m.home->closeTimes[0], t0);
    swappedAt = -1.0f;
    while (m.list->opens == 0 && engine::Time::time() < t0 + 1.0f) {
        m.h.StepFrame(frame);
        if (swappedAt < 0.0f && m.manager->GetCurrentScreen() == m.list) swappedAt = engine::Time::time();
    }
    EXPECT_LE(swappedAt - t0, 0.15f + frame + 1e-4f);
    EXPECT_GE(swappedAt - t0, 0.15f - 1e-4f);
    ASSERT_EQ(m.list->openTimes.size(), 1u);
    EXPECT_GE(m.list->openTimes[0] - swappedAt, 0.15f - 1e-4f);
    EXPECT_EQ(m.manager->GetPreviousScreen(), m.home);
    EXPECT_EQ(m.list->opens, 1);
}

// The waits run on scaled game time. With the scale at 0 a second of stepping does not move the
// change on, and it is not lost either: it finishes once the scale is back at 1.
TEST(ScreenManager, ScaledTimeAtZeroHoldsAChange) {
    Menu m("");
    m.manager->ChangeTo("Home");
    engine::Time::SetTimeScale(0.0f);
    m.h.StepSeconds(1.0f);
    EXPECT_EQ(m.manager->GetCurrentScreen(), nullptr);
    engine::Time::SetTimeScale(1.0f);
    m.Settle();
    EXPECT_EQ(m.manager->GetCurrentScreen(), m.home);
    EXPECT_TRUE(m.home->shown());
}

TEST(ScreenManager, AClosedScreenHidesWhenItsExitAnimationIsNearlyOver) {
    Menu m;
    m.Settle();
    m.manager->ChangeTo("Plain");
    // The exit state lasts 1 s: still shown at 0.85 s, hidden by 0.95 s.
    m.h.StepSeconds(0.85f);
    EXPECT_TRUE(m.home->shown());
    // Plain opened about 0.3 s after the request, so for a time both screens are visible.
    EXPECT_TRUE(m.plain->shown());
    m.h.StepSeconds(0.1f);
    EXPECT_FALSE(m.home->shown());
    // Without an animator a screen hides as soon as it is closed.
    m.manager->ChangeTo("List");
    // Checked without a frame in between: the hiding happens within the call.
    EXPECT_FALSE(m.plain->shown());
    m.Settle();
    EXPECT_EQ(m.Shown(), std::vector<std::string>{"List"});
}

// A change to the screen already shown is not ignored. It goes through the same close, waits and
// open as a change to another screen.
TEST(ScreenManager, ChangingToTheCurrentScreenReopensItAndKeepsItShown) {
    Menu m;
    m.Settle();
    m.manager->ChangeTo("Home");
    EXPECT_EQ(m.home->closes, 1);
    m.Settle();
    // One open came from the start of the scene and one from this change.
    EXPECT_EQ(m.home->opens, 2);
    EXPECT_EQ(m.manager->GetCurrentScreen(), m.home);
    // The swap stores the old current screen as the previous one even when both are the same.
    EXPECT_EQ(m.manager->GetPreviousScreen(), m.home);
    // The close that was under way when it reopened must not hide it afterwards.
    m.h.StepSeconds(2.0f);
    EXPECT_TRUE(m.home->shown());
}

// The second request comes at three moments of the first change, whose swap is due at 0.15 s and
// whose open is due at 0.3 s.
TEST(ScreenManager, AChangeRequestedDuringAChangeLeavesOnlyTheLatestScreenOpen) {
    struct Case {
        const char* what;
        float secondAfter;  // seconds between the request for List and the one for Plain
        // How often List has opened by the end: 0 when the second request comes before the open at
        // 0.3 s, as at 0.2 s, and 1 when it comes after, as at 0.4 s.
        int listOpens;
    };
    const Case cases[] = {
        {"in the same frame", 0.0f, 0},
        {"after the first swap, before its open", 0.2f, 0},
        {"after the first change has ended", 0.4f, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Menu m;
        m.Settle();
        m.manager->ChangeTo("List");
        // With 0 no frame runs between the two requests.
        if (c.secondAfter > 0.0f) m.h.StepSeconds(c.secondAfter);
        m.manager->ChangeTo("Plain");
        m.Settle();
        m.h.StepSeconds(1.0f);  // every exit animation is over
        EXPECT_EQ(m.manager->GetCurrentScreen(), m.plain);
        // List counts as the previous screen in all three cases, also when it never opened.
        EXPECT_EQ(m.manager->GetPreviousScreen(), m.list);
        EXPECT_EQ(m.plain->opens, 1);
        EXPECT_EQ(m.list->opens, c.listOpens);
        // Neither Home nor List may stay visible. The steps above add up to 1.4 s since the last
        // request, well past the 0.9 s a closing screen needs to hide.
        EXPECT_EQ(m.Shown(), std::vector<std::string>{"Plain"});
    }
}

TEST(ScreenManager, BackReturnsToThePreviousScreenOneLevelDeep) {
    Menu m;
    m.Settle();
    // Nothing before the first screen: Back keeps it.
    m.h.ExpectLog(engine::LogLevel::Warning, "ScreenManager.Back: there is no previous screen");
    // With no previous screen the call only logs a warning. The current screen is not closed and
    // opened again.
    m.manager->Back();
    m.Settle();
    EXPECT_EQ(m.home->closes, 0);
    EXPECT_EQ(m.Shown(), std::vector<std::string>{"Home"});

    m.manager->ChangeTo("List");
    m.Settle();
    m.manager->Back();
    m.Settle();
    EXPECT_EQ(m.manager->GetCurrentScreen(), m.home);
    EXPECT_EQ(m.manager->GetPreviousScreen(), m.list);
    // Back is itself a change, so it makes List the previous screen. A second Back therefore
    // returns to List and does not go further into the past.
    m.manager->Back();
    m.Settle();
    EXPECT_EQ(m.manager->GetCurrentScreen(), m.list);
    EXPECT_EQ(m.manager->GetPreviousScreen(), m.home);
}

TEST(ScreenManager, ChangeByTypeTakesTheFirstRegisteredScreenOfThatType) {
    {
        // Each Menu lives in its own block, so the first harness and scene are gone before the
        // second are made.
        Menu m;
        m.Settle();
        // Both List and TeacherList fit this type. The one registered earlier is returned.
        EXPECT_EQ(m.manager->GetScreen<ListScreen>(), m.list);
        EXPECT_EQ(m.manager->GetScreen<TeacherListScreen>(), m.teacherList);
        m.manager->ChangeTo<ListScreen>();
        m.Settle();
        EXPECT_EQ(m.manager->GetCurrentScreen(), m.list);
    }
    {
        // A screen of a derived type registered first is the first ListScreen.
        Menu m("Home", true);
        m.Settle();
        EXPECT_EQ(m.manager->GetScreen<ListScreen>(), m.teacherList);
        m.manager->ChangeTo<ListScreen>();
        m.Settle();
        EXPECT_EQ(m.manager->GetCurrentScreen(), m.teacherList);
        m.h.StepSeconds(1.0f);  // Home's exit animation is over
        EXPECT_EQ(m.Shown(), std::vector<std::string>{"TeacherList"});
    }
}

// Three requests that cannot be met: an unregistered type, an unregistered name and a null screen.
// Each is logged and returns before the current screen is closed.
TEST(ScreenManager, AnUnknownNameOrTypeChangesNothing) {
    Menu m;
    m.Settle();
    EXPECT_EQ(m.manager->GetScreen<NeverRegisteredScreen>(), nullptr);
    m.h.ExpectLog(engine::LogLevel::Warning, "Could not find Type");
    m.manager->ChangeTo<NeverRegisteredScreen>();
    m.h.ExpectLog(engine::LogLevel::Error, "ScreenManager.ChangeTo: no screen is registered as \"Nowhere\"");
    m.manager->ChangeTo("Nowhere");
    m.h.ExpectLog(engine::LogLevel::Error, "ScreenManager.ChangeTo: no screen given");
    // The cast makes it plain that the overload taking a screen is meant, not the one taking a
    // name.
    m.manager->ChangeTo(static_cast<ZeltorScreen*>(nullptr));
    m.Settle();
    // A close begun by mistake would hide Home only after about 0.9 s, so the test waits longer
    // than that.
    m.h.StepSeconds(1.0f);
    EXPECT_EQ(m.home->closes, 0);
    EXPECT_EQ(m.manager->GetCurrentScreen(), m.home);
    EXPECT_EQ(m.manager->GetPreviousScreen(), nullptr);
    EXPECT_EQ(m.Shown(), std::vector<std::string>{"Home"});
}

TEST(ScreenManager, ResetAllScreensReachesEveryListedScreenInListOrder) {
    Menu m;
    m.Settle();
    m.manager->ResetAllScreens();
    // Only Home is visible at this point, so hidden screens are reset as well.
    EXPECT_EQ(m.resets, (std::vector<std::string>{"Home", "List", "TeacherList", "Plain"}));
}

TEST(ScreenManager, BadSceneDataIsReportedAndTheRestRegisters) {
    engine::testing::Harness h;
    ScreenManager* manager = nullptr;
    RecordingScreen* first = nullptr;
    RecordingScreen* second = nullptr;
    h.LoadScene("Menu", [&](engine::Scene&) {
        first = MakeScreen<RecordingScreen>("First");
        second = MakeScreen<RecordingScreen>("Second");
        manager = engine::GameObject::Create("ScreenManager")->AddComponent<ScreenManager>();
        // One good entry, one that repeats its name and one without a screen. The first holder of
        // a name keeps it.
        manager->screenDataList = {{"Start", first}, {"Start", second}, {"Empty", nullptr}};
        manager->defaultScreen = "Start";
    });
    // The list is read when the manager starts, in the first stepped frame, so the expectations
    // can still be set after the scene has loaded.
    h.ExpectLog(engine::LogLevel::Error, "the name \"Start\" is already registered");
    h.ExpectLog(engine::LogLevel::Error, "the screen \"Empty\" is missing");
    h.StepSeconds(0.4f);
    ASSERT_EQ(manager->screens().size(), 1u);
    // The default name "Start" leads to the screen registered first, not to the rejected one.
    EXPECT_EQ(manager->GetCurrentScreen(), first);
    EXPECT_EQ(second->initializes, 0);
    EXPECT_TRUE(second->gameObject()->activeSelf());  // not the manager's: left as the scene made it
}

TEST(ScreenManager, AManagerWakingWithoutARegisteredOneJoinsTheRegistry) {
    engine::testing::Harness h;
    App app;
    ScreenManager* manager = nullptr;
    // Made as the menu scene makes it: given the registry before it wakes.
    auto make = [&app] {
        auto* object = engine::GameObject::Create("ScreenManager");
        // Adding a component to an active object wakes it at once. Keeping the object inactive
        // lets the registry be set before the manager wakes.
        object->SetActive(false);
        auto* made = object->AddComponent<ScreenManager>();
        made->registry = &app.Part<AppScreens>();
        object->SetActive(true);
        return made;
    };
    h.LoadScene("Menu", [&](engine::Scene&) { manager = make(); });
    // No frame has been stepped, so the manager joined while waking and not at its start.
    EXPECT_EQ(app.Part<AppScreens>().screenManager.Get(), manager);
    // A second manager of the same scene leaves the registered one in place.
    h.LoadScene("Menu1", [&](engine::Scene&) {
        manager = make();
        (void)make();
    });
    EXPECT_EQ(app.Part<AppScreens>().screenManager.Get(), manager);
    // The next scene's manager replaces the destroyed one.
    ScreenManager* next = nullptr;
    // Loading this scene destroys the managers of the one before, which empties the registered
    // reference. The new manager finds it empty and takes the place.
    h.LoadScene("Menu2", [&](engine::Scene&) { next = make(); });
    EXPECT_EQ(app.Part<AppScreens>().screenManager.Get(), next);
    // A manager made without the registry does not join it.
    ScreenManager* outside = nullptr;
    h.LoadScene("Menu3", [&](engine::Scene&) {
        outside = engine::GameObject::Create("ScreenManager")->AddComponent<ScreenManager>();
    });
    ASSERT_NE(outside, nullptr);
    // The registered manager went away with its scene and the new one has no registry to join, so
    // the reference is empty.
    EXPECT_FALSE(app.Part<AppScreens>().screenManager);
}

}  // namespace
