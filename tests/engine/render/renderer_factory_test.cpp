/*
 * Checks that renderers are made by name and that failures are explained. CreateRenderer gives
 * back a result that tests true when a renderer was made and otherwise carries an error text. The
 * tests that ask for an SDL backend call RegisterSdlRenderers first.
 */
#include "engine/render/renderer_factory.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/sdl/sdl_renderers.h"

namespace engine::render {
namespace {

TEST(RendererFactory, MakesTheBackendByName) {
    RegisterSdlRenderers();
    for (const char* name : {"null", "sdl-offscreen"}) {
        SCOPED_TRACE(name);
        auto made = CreateRenderer(name);
        ASSERT_TRUE(made) << made.error;
        EXPECT_EQ(made.renderer->Name(), name);
        EXPECT_TRUE(made.error.empty());
    }
    auto names = RendererBackendNames();
    // The whole list is compared, so a new backend or another order fails here.
    EXPECT_EQ(names, (std::vector<std::string>{"null", "sdl-offscreen", "sdl-window"}));
}

TEST(RendererFactory, AnUnknownNameIsAnErrorNamingIt) {
    for (const char* name : {"", "vulkan", "NULL", "sdl"}) {
        SCOPED_TRACE(name);
        auto made = CreateRenderer(name);
        EXPECT_FALSE(made);
        // Position 0 means the message begins with this text, quoting even the empty name.
        EXPECT_EQ(made.error.find(std::string("unknown renderer backend \"") + name + "\""), 0u) << made.error;
        // Only the start of the known list is checked, because this test registers nothing itself.
        EXPECT_NE(made.error.find("known: null"), std::string::npos) << made.error;
    }
}

TEST(RendererFactory, ABackendThatFailsToStartSaysWhy) {
    RegisterSdlRenderers();
    RendererOptions options;
    options.fontPath = "/nonexistent/font.ttf";
    auto made = CreateRenderer("sdl-offscreen", options);
    EXPECT_FALSE(made);
    EXPECT_NE(made.error.find("renderer backend \"sdl-offscreen\" failed to start"), std::string::npos) << made.error;
    EXPECT_NE(made.error.find("/nonexistent/font.ttf"), std::string::npos) << made.error;
}

}  // namespace
}  // namespace engine::render
