/*
 * Registers a scene under a name and builds it on demand: the hub first, then the canvas, captions
 * and a dark panel, and last the component that reads the sample text. The panel serves both as
 * the visible box and as the Output under which the component creates its texts, so the layout
 * group must sit on that same object.
 */
#include "src/devtools/json_parsing_sample_scene.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/vertical_layout_group.h"
#include "src/devtools/json_parsing_sample.h"
#include "src/ui/ui_layout.h"

namespace ZeltorKorvo::DevTools {

// Adjacent raw literals join into one JSON text. The sample takes the first member of total_count
// and of data, so entry 1207 with its total of 3 and its two rows is what gets reported.
const char* const JsonParsingSampleScene::kSparkReport =
    R"({"total_count":{"1207":3,"1208":1},"complete_count":{"1207":2,"1208":0},)"
    R"("data":{"1207":[{"myclass":7225,"assignment_title":"Shapes and colours","date":"3/2/2026",)"
    R"("assignment_type":"resource","assignment_type_id":5,"user":85322},)"
    R"({"myclass":7225,"assignment_title":"Shapes and colours","date":"3/2/2026",)"
    R"("assignment_type":"resource","assignment_type_id":5,"user":85323}],)"
    R"("1208":[{"myclass":7225,"assignment_title":"Make a quiz","date":"3/9/2026",)"
    R"("assignment_type":"spark","assignment_type_id":5,"user":85322}]},)"
    R"("assignment_type":{"1207":"resource","1208":"spark"}})";

void JsonParsingSampleScene::Register(const WebSettings& settings, HubBuilder buildHub) {
    // The scene is built after Register has returned, so the lambda owns its copies of both
    // arguments.
    engine::SceneManager::RegisterScene(kName, [settings, buildHub = std::move(buildHub)](engine::Scene& scene) {
        Build(scene, settings, buildHub);
    });
}

void JsonParsingSampleScene::Build(engine::Scene&, const WebSettings& settings, const HubBuilder& buildHub) {
    using UI::UiLayout;
    if (buildHub) buildHub(settings);
    engine::Transform* root = UiLayout::SceneCanvas(UiLayout::kWidth, UiLayout::kHeight);
    UiLayout::Panel("Background", root, engine::Color(0.16f, 0.36f, 0.66f, 1.0f))->raycastTarget = false;
    UiLayout::Label("Title", root, 40.0f, 80.0f, "devtools_json_sample_title", 32, engine::ui::TextAnchor::MiddleCenter,
                    engine::Color::White());
    UiLayout::Label("Caption", root, 130.0f, 80.0f, "devtools_json_sample_caption", 22,
                    engine::ui::TextAnchor::MiddleCenter, engine::Color::White());

    auto* panel = UiLayout::Place("Output", root, UiLayout::kMargin / 2, 230.0f, UiLayout::kWidth - UiLayout::kMargin,
                                  700.0f);
    panel->gameObject()->AddComponent<engine::ui::Image>()->SetColor(UiLayout::kDark);
    auto* lines = panel->gameObject()->AddComponent<engine::ui::VerticalLayoutGroup>();
    lines->padding = engine::ui::RectOffset{16, 16, 16, 16};
    lines->spacing = 16.0f;
    // Log gives its texts no height, so the group sizes them; without forced expansion they stay
    // stacked instead of spreading over the 700 units.
    lines->childControlHeight = true;
    lines->childForceExpandHeight = false;

    auto* sample = engine::GameObject::Create("JsonParsingSample")->AddComponent<JsonParsingSample>();
    // Awake reads STRING once and logs into Output, so both must be set before it runs.
    sample->STRING = kSparkReport;
    sample->Output = panel;
}

}  // namespace ZeltorKorvo::DevTools
