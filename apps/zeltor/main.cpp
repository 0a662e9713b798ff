// The desktop player: parses the launch options, reads the app's web settings, and runs
// the app from its "Boot" scene in a window (or headless).
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/host/player.h"
#include "engine/host/sdl/sdl_desktop_host.h"
#include "engine/host/sdl/sdl_launch_options.h"
#include "src/core/boot_scene.h"
#include "src/data/web_settings.h"

namespace {

// The app's defaults file, then the environment, then the flags.
std::optional<ZeltorKorvo::WebSettings> LoadWebSettings(const engine::host::LaunchOptions& options) {
    std::string error;
    auto settings = ZeltorKorvo::WebSettings::Load(ZeltorKorvo::WebSettings::DefaultPath(), &error);
    if (!settings) {
        std::fprintf(stderr, "zeltor: %s\n", error.c_str());
        return std::nullopt;
    }
    if (!settings->ApplyEnvironment(&error)) std::fprintf(stderr, "zeltor: %s\n", error.c_str());
    if (!options.env.empty() && !settings->ApplyFlag("web-env", options.env, &error)) {
        std::fprintf(stderr, "zeltor: %s\n", error.c_str());
        return std::nullopt;
    }
    if (!options.baseUrl.empty() && !settings->ApplyFlag("base-url", options.baseUrl, &error)) {
        std::fprintf(stderr, "zeltor: %s\n", error.c_str());
        return std::nullopt;
    }
    return settings;
}

}  // namespace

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
    auto settings = LoadWebSettings(*options);
    if (!settings) return 64;
    return engine::host::SdlDesktopHost::Run(*options, [&] {
        std::string started = "zeltor: web service at " + settings->SelectedUrl();
        if (!options->settingsFile.empty()) started += ", settings from " + options->settingsFile;
        if (!options->link.empty()) started += ", link " + options->link;
        engine::Log::Info(started);
        ZeltorKorvo::BootScene::RegisterScenes(*settings);
        auto* player = engine::Player::Current();
        return player && player->LoadSceneNow(ZeltorKorvo::BootScene::kName);
    });
}
