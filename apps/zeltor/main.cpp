// The desktop player: parses the launch options, then runs the player in a window (or
// headless) on the demo scene until the app's own scenes take over.
#include <cstdio>
#include <string>
#include <vector>

#include "apps/zeltor/demo_scene.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/host/player.h"
#include "engine/host/sdl/sdl_desktop_host.h"
#include "engine/host/sdl/sdl_launch_options.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv, argv + argc);
    std::string error;
    auto options = engine::host::LaunchOptions::Parse(args, engine::Application::ResolveDataPath(""), error);
    if (!options) {
        std::fprintf(stderr, "zeltor: %s\n%s", error.c_str(), engine::host::LaunchOptions::Usage().c_str());
        return 64;
    }
    if (options->help) {
        std::fputs(engine::host::LaunchOptions::Usage().c_str(), stdout);
        return 0;
    }
    return engine::host::SdlDesktopHost::Run(*options, [&] {
        std::string started = "zeltor: environment " + options->env;
        if (!options->baseUrl.empty()) started += " at " + options->baseUrl;
        if (!options->settingsFile.empty()) started += ", settings from " + options->settingsFile;
        if (!options->link.empty()) started += ", link " + options->link;
        if (!options->ui.empty()) started += ", ui " + options->ui;
        engine::Log::Info(started);
        zeltor::demo::Register();
        auto* player = engine::Player::Current();
        return player && player->LoadSceneNow(zeltor::demo::kSceneName);
    });
}
