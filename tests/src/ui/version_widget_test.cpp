/*
 * Checks the version label and the server label that a VersionWidget fills in. The scene wires two
 * texts to a widget while its object is inactive. One frame then runs, and the texts are compared
 * for each server setting and for a widget with no web client.
 */
#include "src/ui/version_widget.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/testing/harness.h"
#include "src/core/zeltor_lib.h"
#include "src/web/web_api.h"

namespace {

using ZeltorKorvo::UrlEnum;

struct VersionScene {
    engine::ui::Text* version = nullptr;
    engine::ui::Text* server = nullptr;
    VersionWidget* widget = nullptr;

    VersionScene() {
        auto* go = engine::GameObject::Create("Version");
        go->SetActive(false);
        version = engine::GameObject::Create("VersionText", go->transform())->AddComponent<engine::ui::Text>();
        server = engine::GameObject::Create("ServerText", go->transform())->AddComponent<engine::ui::Text>();
        // Starts with a text of its own, so a label the widget left alone can be told from one it
        // cleared.
        server->SetText("placeholder");
        widget = go->AddComponent<VersionWidget>();
        widget->versionText = version;
        widget->serverText = server;
        go->SetActive(true);
    }
};

TEST(VersionWidget, ShowsTheVersionAndAnyServerButProductionInRed) {
    struct Case {
        UrlEnum env;
        const char* text;
        engine::Color colour;
    };
    const Case cases[] = {
        {UrlEnum::Production, "", engine::Color::White()},
        {UrlEnum::TestServer, "Test", engine::Color::Red()},
        {UrlEnum::StagingServer, "Staging", engine::Color::Red()},
        {UrlEnum::CustomServer, "Custom", engine::Color::Red()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ZeltorKorvo::ToString(c.env));
        engine::testing::HarnessOptions options;
        options.version = "2.7.1";
        // A fresh harness for each case: the version comes in through its options, and no object
        // is carried over from the case before.
        engine::testing::Harness h(options);
        auto* api = engine::GameObject::Create("Hub")->AddComponent<ZeltorKorvo::Web::WebAPI>();
        api->_url = c.env;
        VersionScene s;
        // Set when the object is already active but before its first frame, so the widget may not
        // settle the server text on waking.
        s.widget->webAPI = api;
        h.StepFrame();
        EXPECT_EQ(s.version->text(), "Ver: 2.7.1");
        EXPECT_EQ(s.server->text(), c.text);
        EXPECT_EQ(s.server->color(), c.colour);
    }
}

TEST(VersionWidget, WithoutAWebClientShowsOnlyTheVersion) {
    engine::testing::Harness h;
    VersionScene s;
    h.StepFrame();
    // The harness was given no version here, so 1.0.0 is its default.
    EXPECT_EQ(s.version->text(), "Ver: 1.0.0");
    EXPECT_EQ(s.server->text(), "placeholder");
}

}  // namespace
