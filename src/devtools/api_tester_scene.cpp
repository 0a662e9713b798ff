/*
 * Builds the request test screen in code: an optional hub, a canvas, one controller, input fields,
 * a grid of buttons bound to the controller's methods, a class report row and a console
 * underneath. Build runs from the callback given to the scene manager and stacks the controls from
 * top to bottom, using the gap and row constants for the grid. Clicks go straight to member
 * functions through engine refs, so no request logic lives here. The controller has to exist
 * before the keyword field and the buttons, which are wired to it; it receives its report panel
 * and console last.
 */
#include "src/devtools/api_tester_scene.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/devtools/api_tester_controller.h"
#include "src/devtools/teacher_resources.h"
#include "src/devtools/test_console_controller.h"
#include "src/ui/ui_layout.h"

namespace ZeltorKorvo::DevTools {

namespace {

using engine::Color;
using engine::Transform;
using engine::ui::TextAnchor;
using UI::UiLayout;

// Three gaps frame the two columns: left edge, middle and right edge. With a width of 540, a cell
// would be (540 - 24) / 2 = 258.
constexpr float kGap = 8.0f;
constexpr float kCell = (UiLayout::kWidth - 3 * kGap) / 2;
constexpr float kRow = 50.0f;

// MakeInput is given only a y, so size and position are set again here to fit a column. The y
// argument counts downwards, hence the minus sign: a row at 66 gets an anchored y of -66.
engine::ui::InputField* Field(const std::string& name, Transform* parent, float x, float y, float w,
                              const std::string& hint, bool password = false) {
    auto* field = UiLayout::MakeInput(name, parent, y, hint, password);
    auto* rt = engine::ui::RectTransform::Cast(field->transform());
    rt->SetSizeDelta(engine::Vector2(w, kRow));
    rt->SetAnchoredPosition(engine::Vector2(x, -y));
    return field;
}

// A button of the two-column grid, labelled with its operation's name.
engine::ui::Button* Cell(const std::string& name, Transform* parent, int index, float top) {
    // Even indexes go left and odd ones right, while integer division picks the row: index 3 with
    // top 124 lands in the right column at 124 + 1 * 58 = 182.
    const float x = kGap + static_cast<float>(index % 2) * (kCell + kGap);
    const float y = top + static_cast<float>(index / 2) * (kRow + kGap);
    auto* rt = UiLayout::Place(name, parent, x, y, kCell, kRow);
    auto* face = rt->gameObject()->AddComponent<engine::ui::Image>();
    face->SetColor(UiLayout::kSecondary);
    auto* button = rt->gameObject()->AddComponent<engine::ui::Button>();
    button->targetGraphic = face;
    UiLayout::AddText(UiLayout::Fill("Text", rt), name, 20, TextAnchor::MiddleCenter, Color::White());
    return button;
}

// Returns the console already hidden. Inside its 368 of height the text takes 10 to 300 and the
// close button 308 to 358, so changing one of these numbers means checking the others.
TestConsoleController* BuildConsole(Transform* root) {
    // Below every control, so that the buttons stay usable while it shows.
    auto* rt = UiLayout::Place("Console", root, kGap, 584.0f, UiLayout::kWidth - 2 * kGap, 368.0f);
    rt->gameObject()->AddComponent<engine::ui::Image>()->SetColor(Color(0.05f, 0.06f, 0.09f, 0.96f));
    auto* console = rt->gameObject()->AddComponent<TestConsoleController>();
    console->shown = UiLayout::AddText(UiLayout::Place("Text", rt, 10.0f, 10.0f, UiLayout::kWidth - 2 * kGap - 20.0f, 290.0f),
                                       "", 16, TextAnchor::LowerLeft, Color::White());
    auto* close = UiLayout::MakeButton("CloseButton", rt, 308.0f, "close", UiLayout::kNeutral, UiLayout::kDark);
    // MakeButton is given no width, so the button is resized to the console's inner width, 10 in
    // from either side.
    auto* closeRect = engine::ui::RectTransform::Cast(close->transform());
    closeRect->SetSizeDelta(engine::Vector2(UiLayout::kWidth - 2 * kGap - 20.0f, kRow));
    closeRect->SetAnchoredPosition(engine::Vector2(10.0f, -308.0f));
    engine::Ref<TestConsoleController> self(console);
    close->onClick.AddPersistentListener(self, &TestConsoleController::OnClose);
    rt->gameObject()->SetActive(false);
    return console;
}

}  // namespace

// The callback owns copies of the settings and the hub builder, because it can run after Register
// has returned.
void ApiTesterScene::Register(const WebSettings& settings, HubBuilder buildHub) {
    engine::SceneManager::RegisterScene(kName, [settings, buildHub = std::move(buildHub)](engine::Scene& scene) {
        Build(scene, settings, buildHub);
    });
}

void ApiTesterScene::Build(engine::Scene&, const WebSettings& settings, const HubBuilder& buildHub) {
    // Calling an empty std::function throws, so without a builder the scene is simply built with
    // no hub.
    if (buildHub) buildHub(settings);
    engine::Transform* root = UiLayout::SceneCanvas(UiLayout::kWidth, UiLayout::kHeight);
    UiLayout::Panel("Background", root, Color(0.16f, 0.36f, 0.66f, 1.0f))->raycastTarget = false;

    auto* controller = engine::GameObject::Create("ApiTester")->AddComponent<ApiTesterController>();
    engine::Ref<ApiTesterController> self(controller);
    // Top-level names, so that GetParam("username") finds them.
    Field("username", root, kGap, kGap, kCell, "login_username");
    Field("password", root, kGap + kCell + kGap, kGap, kCell, "login_password", true);
    // Kept as a ref, unlike the two sign-in fields, which are found by name. It sits one row
    // lower, at 8 + 58 = 66.
    controller->keywords = Field("keywords", root, kGap, kGap + kRow + kGap, kCell, "devtools_school_keyword");

    using Op = void (ApiTesterController::*)();
    // The order sets the place in the grid, and the string is both object name and caption.
    // Fourteen entries fill seven rows; a fifteenth would land on the report row unless the 7 in
    // panelTop grows too.
    const std::pair<const char*, Op> ops[] = {
        {"Login", &ApiTesterController::OnLogin},
        {"Refresh", &ApiTesterController::OnRefresh},
        {"PagesRead", &ApiTesterController::PagesRead},
        {"AddVirtualDollars", &ApiTesterController::AddVirtualDollars},
        {"GetVirtualDollars", &ApiTesterController::GetVirtualDollars},
        {"GetSparks", &ApiTesterController::GetSparks},
        {"SearchSchools", &ApiTesterController::SearchSchools},
        {"GetUserInfo", &ApiTesterController::GetUserInfo},
        {"TeacherSparks", &ApiTesterController::GetTeacherSparksAssigned},
        {"TeacherResources", &ApiTesterController::GetTeacherResourcesAssigned},
        {"GetClasses", &ApiTesterController::GetClasses},
        {"GetReflections", &ApiTesterController::GetReflections},
        {"SparksScore", &ApiTesterController::SparksScore},
        {"PostScore", &ApiTesterController::PostScore},
    };
    // Leaves room for the two input rows: 8 + 2 * 58 = 124.
    const float gridTop = kGap + 2 * (kRow + kGap);
    int index = 0;
    for (const auto& [name, op] : ops) {
        Cell(name, root, index++, gridTop)->onClick.AddPersistentListener(self, op);
    }

    // The exercise-report panel: class id, report type and its own button.
    const float panelTop = gridTop + 7 * (kRow + kGap);
    // This object only carries the component. The fields and the button are children of root, so
    // deactivating it would not hide them.
    auto* panelObject = engine::GameObject::Create<engine::ui::RectTransform>("TeacherResourcesPanel");
    panelObject->transform()->SetParent(root, false);
    auto* panel = panelObject->AddComponent<APITester::TeacherResources>();
    // Both fields share the left column with one gap between them: the first ends 4 before the
    // column's middle and the second starts 4 after it.
    panel->classID = Field("ClassID", root, kGap, panelTop, kCell / 2 - kGap / 2, "devtools_class_id");
    panel->sparkType = Field("SparkType", root, kGap + kCell / 2 + kGap / 2, panelTop, kCell / 2 - kGap / 2,
                             "devtools_report_type");
    panel->sparkType->SetText("5");
    // Index 1 selects the right column of the panel's own row, which spans 530 to 580 and so ends
    // just above the console at 584.
    Cell("ClassReport", root, 1, panelTop)
        ->onClick.AddPersistentListener(engine::Ref<APITester::TeacherResources>(panel),
                                        &APITester::TeacherResources::GetTeacherResourcesAssigned);
    controller->apis.push_back(engine::Ref<APITesterBase>(panel));
    controller->console = BuildConsole(root);
}

}  // namespace ZeltorKorvo::DevTools
