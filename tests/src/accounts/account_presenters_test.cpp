// The accounts screens' presenters against fake views and services: the routing table,
// the login's failures, the grade ids, the password reset's checks.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "src/accounts/screens/autologin.h"
#include "src/accounts/screens/forgot_password_screen_presenter.h"
#include "src/accounts/screens/grade_selection_screen_presenter.h"
#include "src/accounts/screens/i_forgot_password_screen_view.h"
#include "src/accounts/screens/i_grade_selection_screen_view.h"
#include "src/accounts/screens/i_login_screen_view.h"
#include "src/accounts/screens/i_start_screen_view.h"
#include "src/accounts/screens/i_registration_screen_view.h"
#include "src/accounts/screens/login_screen_presenter.h"
#include "src/accounts/screens/registration_presenter.h"
#include "src/accounts/screens/start_routing.h"
#include "src/accounts/screens/start_screen_presenter.h"
#include "src/core/i_localization.h"
#include "src/data/error_info.h"
#include "src/data/i_authentication_service.h"
#include "src/data/i_network_service.h"
#include "src/data/registration_data.h"
#include "tests/src/fake_persistance.h"

namespace {

using namespace ZeltorKorvoGames::UI::Screens;
using D = StartRouting::Destination;

// Each row is one call of ForUser with no view or service behind it. The rows isolate one input at
// a time: the two online teachers differ in grade and saved game yet both expect the dashboard,
// while the offline teacher is expected in the Kartlane list although no game is saved. A parent
// lands on the class screen online and offline alike.
TEST(StartRouting, RoutesByRoleNetworkGradeAndSavedGame) {
    struct Case {
        const char* type;
        bool online;
        int grade;
        GameID saved;
        // Compared as a whole, destination and game together. A row whose destination takes no
        // game has to say GameID::noGame, even where the user has one saved.
        StartRouting::Route expected;
    };
    // For students the grade is decided before the saved game: with -10 the rows expect
    // GradeSelection whether dashlo, tickrush or no game is saved. With grade 9 a dashlo save
    // leads to its list, but a tickrush save leads to the picker. The last two rows hold that a
    // role is matched in its exact case, so "student" routes nowhere.
    const std::vector<Case> cases = {
        {"Teacher", true, -10, GameID::noGame, {D::TeacherDashboard, GameID::noGame}},
        {"Teacher", true, 9, GameID::dashlo, {D::TeacherDashboard, GameID::noGame}},
        {"Teacher", false, -10, GameID::noGame, {D::ResourceList, GameID::Kartlane}},
        {"Parent", true, -10, GameID::quizmore, {D::ParentClass, GameID::noGame}},
        {"Parent", false, 9, GameID::quizmore, {D::ParentClass, GameID::noGame}},
        {"Student", true, 9, GameID::dashlo, {D::ResourceList, GameID::dashlo}},
        {"Student", false, 5, GameID::Kartlane, {D::ResourceList, GameID::Kartlane}},
        {"Student", true, 9, GameID::tickrush, {D::GameSelection, GameID::noGame}},
        {"Student", true, 19, GameID::noGame, {D::GameSelection, GameID::noGame}},
        // Any stored grade from -9 on counts as chosen; only the "none" marker does not.
        {"Student", true, -9, GameID::noGame, {D::GameSelection, GameID::noGame}},
        {"Student", true, -10, GameID::dashlo, {D::GradeSelection, GameID::noGame}},
        {"Student", true, -10, GameID::noGame, {D::GradeSelection, GameID::noGame}},
        {"Student", true, -10, GameID::tickrush, {D::GradeSelection, GameID::noGame}},
        {"", true, 9, GameID::dashlo, {D::None, GameID::noGame}},
        {"student", true, 9, GameID::dashlo, {D::None, GameID::noGame}},
    };
    for (const Case& c : cases) {
        // The comparison below sits in one loop for all rows, so the inputs are put into the
        // trace; without it a failure would not tell which row broke.
        SCOPED_TRACE(std::string(c.type) + (c.online ? " online" : " offline") + " grade " + std::to_string(c.grade) +
                     " game " + ToString(c.saved));
        EXPECT_EQ(StartRouting::ForUser(c.type, c.online, c.grade, c.saved), c.expected);
    }
}

// This service never answers by itself. It keeps the callbacks of the latest call, and the test
// fires them to decide when and how the reply comes. Login, GuestLogin, Registration and
// ResetPassword share one complete/fail pair, so a later call of one replaces the callbacks of
// another. Firing a callback before any request throws std::bad_function_call, which is why tests
// assert the request count first where it is in doubt.
class FakeAuth : public IAuthenticationService {
public:
    // Read afresh on each GetUserType call, so a test may change it up to the moment the presenter
    // asks for the role.
    std::string type = "Student";
    int logins = 0, autologins = 0, resets = 0;
    std::string lastUser, lastPassword, lastEmail;
    std::function<void()> complete;
    std::function<void(const ErrorInfo&)> fail;
    // Apart from the pair above because a refused resume carries no ErrorInfo. Firing one clears
    // neither, so a test can call both in a row or one of them late.
    std::function<void()> autoComplete, autoFail;

    std::string GetUserType() override { return type; }
    void ResetPassword(const std::string& u, const std::string& e, std::function<void()> ok,
                       std::function<void(const ErrorInfo&)> bad) override {
        ++resets;
        lastUser = u;
        lastEmail = e;
        complete = std::move(ok);
        fail = std::move(bad);
    }
    void Login(const std::string& u, const std::string& p, std::function<void()> ok,
               std::function<void(const ErrorInfo&)> bad) override {
        ++logins;
        lastUser = u;
        lastPassword = p;
        complete = std::move(ok);
        fail = std::move(bad);
    }
    // Counted apart from logins, so that a guest sign-in cannot pass for one with a name and
    // password.
    int guestLogins = 0;
    void GuestLogin(std::function<void()> ok, std::function<void(const ErrorInfo&)> bad) override {
        ++guestLogins;
        complete = std::move(ok);
        fail = std::move(bad);
    }
    int registrations = 0;
    RegistrationData lastRegistration;
    void Registration(const RegistrationData& data, std::function<void()> ok,
                      std::function<void(const ErrorInfo&)> bad) override {
        ++registrations;
        // Copied, because the reference is good only during the call while the test reads the
        // fields afterwards.
        lastRegistration = data;
        complete = std::move(ok);
        fail = std::move(bad);
    }
    void Logout() override {}
    void Autologin(std::function<void()> ok, std::function<void()> bad) override {
        ++autologins;
        autoComplete = std::move(ok);
        autoFail = std::move(bad);
    }
};

// The flag is read on each IsOnline call, so a test can cut the connection between two steps of
// the same presenter. CheckInternet calls neither of its callbacks: code that waited for it would
// not get any further in these tests.
class FakeNetwork : public INetworkService {
public:
    bool online = true;
    bool IsOnline() override { return online; }
    void CheckInternet(std::function<void()>, std::function<void()>) override {}
};

// Texts are their keys in brackets, so that a test sees which key was shown.
class FakeLocalization : public ILocalization {
public:
    // "missing_username" comes out as "[missing_username]", which the login view then records as
    // "error [missing_username]".
    std::string GetText(const std::string& key) override { return "[" + key + "]"; }
    std::string GetLanguage() override { return "en"; }
    void SetLanguage(const std::string&) override {}
    void OnAddChangeListener(const void*, std::function<void()>) override {}
};

// Each navigation is appended as a short word, so comparing the whole vector checks the order, the
// number and the absence of calls at once. The list entry also carries its game: GameID::Kartlane
// is recorded as "list Kartlane".
class FakeStartView : public IStartScreenView {
public:
    std::vector<std::string> calls;
    void ShowLoginScreen() override { calls.push_back("login"); }
    void ShowRegistrationScreen() override { calls.push_back("registration"); }
    void ShowLoginAsGuestScreen() override { calls.push_back("guest"); }
    void ShowClassroomScreen() override { calls.push_back("dashboard"); }
    void ShowGameSelection() override { calls.push_back("games"); }
    void ShowGradeSelection() override { calls.push_back("grades"); }
    void ShowResourceListScreen(GameID id) override { calls.push_back("list " + ToString(id)); }
    void ShowParentScreen() override { calls.push_back("parent"); }
    void Close() override { calls.push_back("close"); }
};

// Initialize runs twice on one presenter, as when the screen is shown again. After the refusal
// failedAutologin is set, and the second run has to leave the count at 1 and the view untouched,
// so that the user stays on the start screen.
TEST(StartScreenPresenter, AFailedResumeIsNotAskedForAgain) {
    FakeStartView view;
    auto auth = std::make_shared<FakeAuth>();
    StartScreenPresenter presenter(&view);
    presenter.service = auth;
    presenter.Initialize();
    // An assertion that ends the test, since autoFail is still empty if no resume was asked for
    // and calling it would throw.
    ASSERT_EQ(auth->autologins, 1);
    auth->autoFail();
    EXPECT_TRUE(presenter.failedAutologin);
    presenter.Initialize();
    EXPECT_EQ(auth->autologins, 1);
    EXPECT_TRUE(view.calls.empty());
}

// "Try as guest" signs in the guest account and only then shows the picker; a second tap
// meanwhile asks nothing more, a refusal still leads on, and offline it leads on at once.
TEST(StartScreenPresenter, TheGuestIsSignedInBeforeThePicker) {
    struct Case {
        const char* name;
        bool online;
        bool refused;
        // Requests expected after two taps: 1 online, because the second tap falls into the wait
        // for the first, and 0 offline.
        int guestLogins;
    };
    for (const Case& c : {Case{"accepted", true, false, 1}, Case{"refused", true, true, 1}, Case{"offline", false, false, 0}}) {
        SCOPED_TRACE(c.name);
        FakeStartView view;
        auto auth = std::make_shared<FakeAuth>();
        auto network = std::make_shared<FakeNetwork>();
        network->online = c.online;
        StartScreenPresenter presenter(&view);
        presenter.service = auth;
        presenter.network = network;
        presenter.OnLoginAsGuest();
        // The second tap comes while the first sign-in is unanswered; it must not start another
        // request or show the picker early.
        presenter.OnLoginAsGuest();
        EXPECT_EQ(auth->guestLogins, c.guestLogins);
        if (c.guestLogins > 0) {
            EXPECT_TRUE(view.calls.empty()) << "the picker waits for the sign-in";
            // A refusal and an acceptance are expected to end alike, with the picker shown once.
            // The error text is left blank because the guest is not told of it.
            if (c.refused) auth->fail(ErrorInfo{"400", ""});
            else auth->complete();
        }
        // The round brackets choose the vector's count constructor: n copies of "guest". Online
        // that is one, as the second tap was swallowed by the pending sign-in; offline it is two,
        // as each tap leads on at once.
        EXPECT_EQ(view.calls, (std::vector<std::string>(c.online ? 1 : 2, "guest")));
    }
}

// The same presenter is resumed twice, with the connection lost in between. The first success must
// not set failedAutologin, or the second Initialize would not ask again. The two expected calls
// match the online and offline teacher rows of the routing table.
TEST(StartScreenPresenter, AResumedTeacherOfflineGetsTheKartlaneList) {
    FakeStartView view;
    auto auth = std::make_shared<FakeAuth>();
    auto network = std::make_shared<FakeNetwork>();
    StartScreenPresenter presenter(&view);
    presenter.service = auth;
    presenter.network = network;
    auth->type = "Teacher";
    presenter.Initialize();
    auth->autoComplete();
    network->online = false;
    presenter.Initialize();
    auth->autoComplete();
    EXPECT_EQ(view.calls, (std::vector<std::string>{"dashboard", "list Kartlane"}));
    EXPECT_FALSE(presenter.failedAutologin);
}

// The session router's view as the start screen is: each role routes by the presenter.
class RouterView : public IAutologinView {
public:
    // Not owned. It has to be set before a resume completes, because Route uses it without a
    // check.
    StartScreenPresenter* presenter = nullptr;
    std::vector<std::string> calls;
    void ShowStartScreen() override { calls.push_back("start"); }
    void ShowTeacherScreen() override { Route("teacher", "Teacher"); }
    void ShowParentScreen() override { Route("parent", "Parent"); }
    void ShowStudentScreen() override { Route("student", "Student"); }

private:
    // Records the role's word first and then lets the presenter route, so one resume leaves a
    // trace in both fakes: for a teacher "teacher" here and "dashboard" in the start view.
    void Route(const char* call, const char* type) {
        calls.push_back(call);
        presenter->RouteAs(type);
    }
};

// Follows one resume through three places: the session that is stored, the call on the router's
// view and the screen the start view is asked for. The student is expected on the grade choice
// because the fresh store holds no chosen grade, which the routing puts before any game.
TEST(StartScreenPresenter, AResumeIsStoredWithItsRoleAndRoutedByTheSessionRouter) {
    struct Case {
        const char* type;
        const char* role;
        const char* screen;
    };
    // The service names roles with a capital while the session and the router use lower case. The
    // second column serves both of those, so a change of the stored word shows up here.
    const Case cases[] = {{"Teacher", "teacher", "dashboard"}, {"Parent", "parent", "parent"},
                          {"Student", "student", "grades"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        FakeStartView view;
        RouterView router;
        auto auth = std::make_shared<FakeAuth>();
        auto persistance = std::make_shared<FakePersistance>();
        StartScreenPresenter presenter(&view);
        presenter.service = auth;
        presenter.persistance = persistance;
        presenter.autologin = std::make_shared<Autologin>();
        presenter.routerView = &router;
        // The two refer to each other, so this link is made once both exist. The view and the
        // router are declared before the presenter and are therefore destroyed after it, so its
        // pointers stay good for its whole life.
        router.presenter = &presenter;
        auth->type = c.type;
        presenter.Initialize();
        auth->autoComplete();
        // Has to stop the test when nothing was stored, as the next line reads through the
        // pointer.
        ASSERT_NE(persistance->LoadSessionData(), nullptr);
        EXPECT_EQ(persistance->LoadSessionData()->userType, c.role);
        EXPECT_EQ(router.calls, std::vector<std::string>{c.role});
        EXPECT_EQ(view.calls, std::vector<std::string>{c.screen});
        // The Autologin object is shared and may outlive the screen, so it must let go of the
        // router view once the routing is done; a pointer left behind would dangle.
        EXPECT_EQ(presenter.autologin->view, nullptr);
    }
}

// Here the callback for the user's notice is set as well. The second Initialize must neither
// repeat the notice nor ask the service again: both counts stay at 1.
TEST(StartScreenPresenter, ARefusedResumeIsToldOnce) {
    FakeStartView view;
    auto auth = std::make_shared<FakeAuth>();
    StartScreenPresenter presenter(&view);
    presenter.service = auth;
    int told = 0;
    presenter.onResumeRefused = [&told] { ++told; };
    presenter.Initialize();
    auth->autoFail();
    presenter.Initialize();
    EXPECT_EQ(told, 1);
    EXPECT_EQ(auth->autologins, 1);
}

// The inner block ends the presenter while the view and the service live on, so the callbacks kept
// in FakeAuth outlast the object that made them. Firing them has to do nothing; a callback that
// still used the presenter would touch destroyed memory.
TEST(StartScreenPresenter, AReplyAfterThePresenterIsGoneIsDropped) {
    FakeStartView view;
    auto auth = std::make_shared<FakeAuth>();
    {
        StartScreenPresenter presenter(&view);
        presenter.service = auth;
        presenter.Initialize();
    }
    // Both outcomes are fired, since the success and the failure are separate callbacks and each
    // needs its own guard.
    auth->autoComplete();
    auth->autoFail();
    EXPECT_TRUE(view.calls.empty());
}

// The button's state is kept as its latest value and not added to calls, so tests can compare the
// messages and screens without counting how often the button was switched.
class FakeLoginView : public ILoginScreenView {
public:
    std::vector<std::string> calls;
    bool buttonEnabled = true;
    void ShowTeachersDashboard() override { calls.push_back("dashboard"); }
    void ShowGradeSelection() override { calls.push_back("grades"); }
    void ShowParentsDashboard() override { calls.push_back("parent"); }
    void ShowError(const std::string& e) override { calls.push_back("error " + e); }
    void ShowResourceListScreen(GameID id) override { calls.push_back("list " + ToString(id)); }
    void ShowGameSelection() override { calls.push_back("games"); }
    void EnableLoginButton(bool v) override { buttonEnabled = v; }
};

// A presenter wired to fakes, with the user online. The view is declared before the presenter,
// which is built with its address; for the same reason a rig must not be copied, or the copy's
// presenter would still write to the first rig's view.
struct LoginRig {
    FakeLoginView view;
    std::shared_ptr<FakeAuth> auth = std::make_shared<FakeAuth>();
    std::shared_ptr<FakeNetwork> network = std::make_shared<FakeNetwork>();
    LoginScreenPresenter presenter{&view};
    LoginRig() {
        presenter.authService = auth;
        presenter.network = network;
        presenter.localization = std::make_shared<FakeLocalization>();
    }
    // Fills the fields and presses the button, no more. The attempt stays open until the test
    // calls complete or fail on auth, or OnNoReply on the presenter.
    void Try(const std::string& user, const std::string& password) {
        presenter.username = user;
        presenter.password = password;
        presenter.Login();
    }
};

// With both fields empty the user name is the one reported. Nothing is sent, so no reply would
// come to enable the button again: it has to be still enabled when Login returns.
TEST(LoginScreenPresenter, MissingFieldsSendNothing) {
    struct Case {
        const char* user;
        const char* password;
        const char* shown;
    };
    for (const Case& c : {Case{"", "", "error [missing_username]"}, Case{"", "secret", "error [missing_username]"},
                          Case{"mika", "", "error [missing_password]"}}) {
        SCOPED_TRACE(std::string(c.user) + "/" + c.password);
        LoginRig rig;
        rig.Try(c.user, c.password);
        EXPECT_EQ(rig.view.calls, std::vector<std::string>{c.shown});
        EXPECT_EQ(rig.auth->logins, 0);
        EXPECT_TRUE(rig.view.buttonEnabled);
    }
}

// The rows share the first error field, so it is the second that picks the text. The match is
// exact: "Invalid credentials given." has its own message, while the same words with a small "i",
// or no words at all, fall back to the unknown error.
TEST(LoginScreenPresenter, FailuresEnableTheButtonAgainWithTheirMessage) {
    struct Case {
        const char* message;
        const char* shown;
    };
    for (const Case& c : {Case{"Invalid credentials given.", "error [invalid_credentials]"},
                          Case{"invalid credentials given.", "error [unknown_error]"},
                          Case{"", "error [unknown_error]"}}) {
        SCOPED_TRACE(c.message);
        LoginRig rig;
        rig.Try("Mika", "secret");
        ASSERT_EQ(rig.auth->logins, 1);
        EXPECT_EQ(rig.auth->lastUser, "Mika");
        // The button is off while the reply is awaited, which keeps a second tap from sending the
        // login twice.
        EXPECT_FALSE(rig.view.buttonEnabled);
        rig.auth->fail(ErrorInfo{"400 Bad Request", c.message});
        EXPECT_TRUE(rig.view.buttonEnabled);
        EXPECT_EQ(rig.view.calls, std::vector<std::string>{c.shown});
    }
}

// Three attempts that differ in when they end: offline before anything is sent, at the deadline
// with no reply, and by a reply that comes before the deadline. The test calls OnNoReply itself,
// so it does not wait for real time to pass.
TEST(LoginScreenPresenter, OfflineOrWithoutReplyTheAttemptFails) {
    LoginRig offline;
    offline.network->online = false;
    offline.Try("mika", "secret");
    EXPECT_EQ(offline.auth->logins, 0);
    EXPECT_TRUE(offline.view.buttonEnabled);
    EXPECT_EQ(offline.view.calls, std::vector<std::string>{"error [no_connection]"});

    LoginRig silent;
    silent.Try("mika", "secret");
    EXPECT_TRUE(silent.presenter.awaitingReply());
    EXPECT_FALSE(silent.view.buttonEnabled);
    silent.presenter.OnNoReply();
    EXPECT_TRUE(silent.view.buttonEnabled);
    EXPECT_EQ(silent.view.calls, std::vector<std::string>{"error [no_connection]"});
    // Given up once; a second deadline says nothing more.
    silent.presenter.OnNoReply();
    EXPECT_EQ(silent.view.calls.size(), 1u);

    LoginRig answered;
    answered.Try("mika", "secret");
    answered.auth->fail(ErrorInfo{"", "Invalid credentials given."});
    // The reply has already closed the attempt, so a deadline that still fires must not add
    // "no_connection" after the real reason.
    answered.presenter.OnNoReply();
    EXPECT_EQ(answered.view.calls, std::vector<std::string>{"error [invalid_credentials]"});
}

TEST(LoginScreenPresenter, AFailureTheWebLayerToldOfOnlyEnablesTheButton) {
    // No reply, or one that could not be read: the web layer's notice says so and offers
    // to try again; the screen adds no second message, now or at its deadline.
    LoginRig rig;
    rig.Try("mika", "secret");
    ErrorInfo told{"The reply could not be read", ""};
    told.told = true;
    rig.auth->fail(told);
    EXPECT_TRUE(rig.view.buttonEnabled);
    // The wait has ended although nothing was shown; that is what makes the deadline on the next
    // line find nothing to give up.
    EXPECT_FALSE(rig.presenter.awaitingReply());
    rig.presenter.OnNoReply();
    EXPECT_TRUE(rig.view.calls.empty());
}

// The login itself succeeds here, but the role leads to no screen. The user is told so instead of
// being left with no reaction, and the wait is closed so that the deadline does not report a
// second error.
TEST(LoginScreenPresenter, AnUnknownUserTypeIsAnError) {
    LoginRig rig;
    rig.auth->type = "Principal";
    rig.Try("boss", "secret");
    rig.auth->complete();
    EXPECT_EQ(rig.view.calls, std::vector<std::string>{"error [unknown_error]"});
    EXPECT_FALSE(rig.presenter.awaitingReply());
}

class FakeGradeView : public IGradeSelectionScreenView {
public:
    std::vector<int> shown;
    int nexts = 0;
    void ShowSelectedGrade(int grade) override { shown.push_back(grade); }
    void GoToNextScreen() override { ++nexts; }
};

// From -1 to 5 the id is the grade plus 6, so -1 gives 5 and 5 gives 11. From 6 on it is the grade
// plus 7, so 6 gives 13 and 12 gives 19. Grades outside -1 to 12 give -1, and so does -10, the
// marker for no grade.
TEST(GradeSelectionScreenPresenter, ScreenGradesBecomeServiceGradeIds) {
    const std::vector<std::pair<int, int>> cases = {{-1, 5}, {0, 6},   {1, 7},   {5, 11},  {6, 13},
                                                    {12, 19}, {-2, -1}, {13, -1}, {-10, -1}};
    for (const auto& [grade, id] : cases) {
        EXPECT_EQ(GradeSelectionScreenPresenter::ConvertToOldID(grade), id) << grade;
    }
    // The table samples the range; this loop goes through all of it to hold that no grade is given
    // id 12, the gap between grade 5 (11) and grade 6 (13).
    for (int grade = -1; grade <= 12; ++grade) {
        EXPECT_NE(GradeSelectionScreenPresenter::ConvertToOldID(grade), 12) << grade;
    }
}

// -1 is a real grade here, so it cannot also mean "nothing chosen"; hasSelection tells the two
// apart. The refused 42 must leave no trace either, which is why the view is expected to have been
// shown -1 alone.
TEST(GradeSelectionScreenPresenter, ContinueNeedsATappedGrade) {
    FakeGradeView view;
    GradeSelectionScreenPresenter presenter(&view);
    presenter.GoToNextScreen();
    EXPECT_EQ(view.nexts, 0);
    presenter.SelectGrade(42);  // no such button
    EXPECT_FALSE(presenter.hasSelection());
    presenter.SelectGrade(-1);
    EXPECT_TRUE(presenter.hasSelection());
    EXPECT_EQ(view.shown, std::vector<int>{-1});
    presenter.GoToNextScreen();
    EXPECT_EQ(view.nexts, 1);
}

class FakeForgotView : public IForgotPasswordScreenView {
public:
    std::vector<std::string> errors;
    int successes = 0;
    void ShowErrorMessage(const std::string& v) override { errors.push_back(v); }
    void ShowResetPasswordSuccessPopup() override { ++successes; }
};

// With both fields empty the user name alone is reported, so one press gives one message. The last
// row mixes capitals in both fields and expects them to arrive unchanged, as the refusal text in
// the next test tells the user to mind the caps.
TEST(ForgotPasswordScreenPresenter, ChecksInOrderAndSendsAsTyped) {
    struct Case {
        const char* user;
        const char* email;
        const char* shown;  // "" when sent
    };
    const std::vector<Case> cases = {
        {"", "", "Empty Username"},
        {"", "a@b.org", "Empty Username"},
        {"mika", "", "Empty Email"},
        {"mi ka", "a@b.org", "Invalid Username"},
        {"mika", "not-an-address", "Invalid Email"},
        {"Mika", "Mika@Example.org", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.user) + " / " + c.email);
        FakeForgotView view;
        auto auth = std::make_shared<FakeAuth>();
        ForgotPasswordScreenPresenter presenter(&view);
        presenter.service = auth;
        presenter.username = c.user;
        presenter.email = c.email;
        presenter.OnResetPassword();
        if (std::string(c.shown).empty()) {
            EXPECT_TRUE(view.errors.empty());
            ASSERT_EQ(auth->resets, 1);
            EXPECT_EQ(auth->lastUser, c.user);
            EXPECT_EQ(auth->lastEmail, c.email);
        } else {
            EXPECT_EQ(view.errors, std::vector<std::string>{c.shown});
            EXPECT_EQ(auth->resets, 0);
        }
    }
}

// The service's wording is recognised in either field: the first row has it in the second one, the
// next row in the first. Other failures get the general text, so the "boom" of the last row is not
// put before the user.
TEST(ForgotPasswordScreenPresenter, TheServicesRefusalIsExplained) {
    struct Case {
        ErrorInfo error;
        const char* shown;
    };
    const std::vector<Case> cases = {
        {{"400", "The username and contact information combination do not exist"},
         "Username or email does not exist. (Mind the caps)"},
        {{"Username with Email does not exist", ""}, "Username or email does not exist. (Mind the caps)"},
        {{"500 Internal Server Error", "boom"}, "An error occurred"},
    };
    for (const Case& c : cases) {
        FakeForgotView view;
        auto auth = std::make_shared<FakeAuth>();
        ForgotPasswordScreenPresenter presenter(&view);
        presenter.service = auth;
        presenter.username = "mika";
        presenter.email = "mika@example.org";
        presenter.OnResetPassword();
        auth->fail(c.error);
        EXPECT_EQ(view.errors, std::vector<std::string>{c.shown}) << c.error.message;
        EXPECT_EQ(view.successes, 0);
    }
}

class FakeRegistrationView : public IRegistrationScreenView {
public:
    std::vector<std::string> calls;
    void ShowError(const std::string& e) override { calls.push_back("error " + e); }
    void ShowMessage(const std::string& v) override { calls.push_back("message " + v); }
    // Recorded as "login", the place the sign-up leads to, and not by the method's name; tests
    // have to compare with that word.
    void GoToDashboard() override { calls.push_back("login"); }
};

// Starts with each field valid, so a test spoils just what it is about and the error can come from
// nothing else. The accented last name also lets a test see that text beyond ASCII is passed on
// unchanged. As in LoginRig, the view comes before the presenter that points at it.
struct RegistrationRig {
    FakeRegistrationView view;
    std::shared_ptr<FakeAuth> auth = std::make_shared<FakeAuth>();
    RegistrationPresenter presenter{&view};
    RegistrationRig() {
        presenter.service = auth;
        presenter.localization = std::make_shared<FakeLocalization>();
        presenter.firstname = "Rosa";
        presenter.lastname = "Núñez";
        presenter.username = "rosa.n";
        presenter.password = "abcde";
        presenter.email = "rosa@example.org";
    }
};

TEST(RegistrationPresenter, TheFirstMissingFieldOrABadAddressStopsTheSignUp) {
    struct Case {
        // A pointer to a member, so that a row can name the field it spoils and one loop serves
        // them all.
        std::string RegistrationPresenter::*field;
        const char* value;
        const char* shown;
    };
    // The email appears three times because being empty and being malformed have different
    // messages: "rosa@" lacks a domain, and the last address has a space in it.
    const std::vector<Case> cases = {
        {&RegistrationPresenter::firstname, "", "error [first_name_empty]"},
        {&RegistrationPresenter::lastname, "", "error [last_name_empty]"},
        {&RegistrationPresenter::username, "", "error [username_empty]"},
        {&RegistrationPresenter::password, "", "error [password_empty]"},
        {&RegistrationPresenter::email, "", "error [email_empty]"},
        {&RegistrationPresenter::email, "rosa@", "error [email_format_incorrect]"},
        {&RegistrationPresenter::email, "rosa@exa mple.org", "error [email_format_incorrect]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        RegistrationRig rig;
        // The member access binds first, so this reads as the presenter's field named by c.field.
        rig.presenter.*c.field = c.value;
        rig.presenter.OnRegister();
        EXPECT_EQ(rig.view.calls, std::vector<std::string>{c.shown});
        EXPECT_EQ(rig.auth->registrations, 0);
    }
    // Two fields missing: the first in screen order is named.
    RegistrationRig both;
    // With the last name and the address both empty, a single error for the last name is expected,
    // not one for each field.
    both.presenter.lastname.clear();
    both.presenter.email.clear();
    both.presenter.OnRegister();
    EXPECT_EQ(both.view.calls, std::vector<std::string>{"error [last_name_empty]"});
}

// Follows the fields from the presenter into the RegistrationData the service gets. No picture was
// picked, so the image has to be empty. After the reply the message comes before the change of
// screen, and the comparison holds that order.
TEST(RegistrationPresenter, SendsTheFieldsAsTypedAndGoesToLogin) {
    RegistrationRig rig;
    rig.presenter.username = "   ";  // only "not empty" is asked of a user name here
    rig.presenter.userRole = RegistrationRole::Parent;
    rig.presenter.OnRegister();
    ASSERT_EQ(rig.auth->registrations, 1);
    EXPECT_EQ(rig.auth->lastRegistration.username, "   ");
    EXPECT_EQ(rig.auth->lastRegistration.lastname, "Núñez");
    EXPECT_EQ(rig.auth->lastRegistration.userRole, RegistrationRole::Parent);
    EXPECT_TRUE(rig.auth->lastRegistration.base64Image.empty());
    rig.auth->complete();
    EXPECT_EQ(rig.view.calls, (std::vector<std::string>{"message [user_was_created]", "login"}));
}

// The known refusal is matched as a whole: one added "!" already gives the general error. The text
// stands in the first field of ErrorInfo here, whereas the login test puts its message in the
// second.
TEST(RegistrationPresenter, ATakenUserNameIsToldApart) {
    for (const auto& [error, shown] :
         {std::pair<std::string, std::string>{"The field username already exists", "error [username_already_exist]"},
          {"The field username already exists!", "error [an_error_occurred]"},
          {"", "error [an_error_occurred]"}}) {
        RegistrationRig rig;
        rig.presenter.OnRegister();
        rig.auth->fail(ErrorInfo{error, ""});
        EXPECT_EQ(rig.view.calls, std::vector<std::string>{shown}) << error;
    }
}

}  // namespace
