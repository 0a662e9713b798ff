// The desktop player: parses the launch options, reads the app's web settings, and runs
// the app from its first scene ("Boot", or a developer scene chosen by --scene) in a window
// (or headless).
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/log_setup.h"
#include "engine/host/player.h"
#include "engine/host/sdl/sdl_desktop_host.h"
#include "engine/host/sdl/sdl_launch_options.h"
#include "src/core/boot_scene.h"
#include "src/data/web_settings.h"
#include "src/devtools/create_words_test_scene.h"
#include "src/devtools/force_login_scene.h"
#include "src/ui/start_scene.h"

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

// The app's own flags, taken out of argv before the player's options are parsed.
struct AppFlags {
    std::string scene = ZeltorKorvo::BootScene::kName;
    // Web settings by ApplyFlag name ("dev-username", ...), in the order given.
    std::vector<std::pair<std::string, std::string>> settings;
    // --verbose: the whole log on the terminal.
    bool verbose = false;
};

constexpr const char* kAppUsage =
    "App options:\n"
    "  --scene NAME          first scene: Boot (default), ForceLogin, CreateWordsTest\n"
    "  --username NAME       account of the developer scenes (default: dev_tools of the settings file)\n"
    "  --password TEXT       its password (or ZELTOR_DEV_PASSWORD; flags show in the process list)\n"
    "  --resource ID         resource that ForceLogin opens (default: dev_tools resource_id)\n"
    "  --verbose             the whole log on the terminal (or ZELTOR_LOG=debug); by default\n"
    "                        only warnings and errors, and the whole log goes to zeltor.log\n"
    "                        in the data folder\n";

bool IsFirstScene(const std::string& name) {
    return name == ZeltorKorvo::BootScene::kName || name == ZeltorKorvo::DevTools::ForceLoginScene::kName ||
           name == ZeltorKorvo::DevTools::CreateWordsTestScene::kName;
}

// Removes the app's flags from `args`; false with `error` on a flag without its value or
// an unknown scene.
bool TakeAppFlags(std::vector<std::string>& args, AppFlags& flags, std::string& error) {
    const std::pair<const char*, const char*> settingFlags[] = {
        {"--username", "dev-username"}, {"--password", "dev-password"}, {"--resource", "dev-resource"}};
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (i > 0 && a == "--verbose") {
            flags.verbose = true;
            continue;
        }
        const char* setting = nullptr;
        for (const auto& [flag, name] : settingFlags) {
            if (a == flag) setting = name;
        }
        if (i == 0 || (a != "--scene" && setting == nullptr)) {
            rest.push_back(a);
            continue;
        }
        if (i + 1 >= args.size()) {
            error = a + " needs a value";
            return false;
        }
        const std::string& value = args[++i];
        if (setting != nullptr) {
            flags.settings.emplace_back(setting, value);
        } else if (!IsFirstScene(value)) {
            error = "--scene must be Boot, ForceLogin or CreateWordsTest, not \"" + value + "\"";
            return false;
        } else {
            flags.scene = value;
        }
    }
    args = std::move(rest);
    return true;
}

// Warnings and errors on the terminal, everything in the data folder's log file; the
// whole log on the terminal too when asked.
void SetUpLog(bool verbose, const std::string& dataDir) {
    const char* level = std::getenv("ZELTOR_LOG");
    const std::string folder = dataDir.empty() ? engine::Application::ResolveDataPath("") : dataDir;
    if (engine::LogSetup::Apply(verbose, level != nullptr ? level : "", folder, "zeltor.log").empty()) {
        std::fprintf(stderr, "zeltor: cannot write the log file in %s\n", folder.c_str());
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv, argv + argc);
    std::string error;
    AppFlags appFlags;
    if (!TakeAppFlags(args, appFlags, error)) {
        std::fprintf(stderr, "zeltor: %s\n%s", error.c_str(), kAppUsage);
        return 64;
    }
    auto options = engine::host::LaunchOptions::Parse(args, engine::Application::ResolveDataPath(""), error);
    if (!options) {
        std::fprintf(stderr, "zeltor: %s\n%s%s", error.c_str(), engine::host::LaunchOptions::Usage().c_str(),
                     kAppUsage);
        return 64;
    }
    if (options->help) {
        std::fputs(engine::host::LaunchOptions::Usage().c_str(), stdout);
        std::fputs(kAppUsage, stdout);
        return 0;
    }
    SetUpLog(appFlags.verbose, options->dataDir);
    auto settings = LoadWebSettings(*options);
    if (!settings) return 64;
    for (const auto& [name, value] : appFlags.settings) {
        if (!settings->ApplyFlag(name, value, &error)) {
            std::fprintf(stderr, "zeltor: %s\n", error.c_str());
            return 64;
        }
    }
    return engine::host::SdlDesktopHost::Run(*options, [&] {
        std::string started = "zeltor: web service at " + settings->SelectedUrl();
        if (!options->settingsFile.empty()) started += ", settings from " + options->settingsFile;
        if (!options->link.empty()) started += ", link " + options->link;
        // The window UI unless --ui screens (or "ui" in zeltor.json) asks for the screen UI.
        const std::string menuScene =
            options->ui == "screens" ? ZeltorKorvo::UI::NewStartScene::kName : ZeltorKorvo::UI::StartScene::kName;
        if (options->ui == "screens") started += ", screen UI";
        if (appFlags.scene != ZeltorKorvo::BootScene::kName) {
            // The account stays out of the log; the resource id is no secret.
            started += ", scene " + appFlags.scene;
            if (appFlags.scene == ZeltorKorvo::DevTools::ForceLoginScene::kName) {
                started += " (resource " + std::to_string(settings->devResourceID) + ")";
            }
        }
        engine::Log::Info(started);
        if (options->ui == "screens") engine::Log::Warning("zeltor: the screen UI has no screens yet; its menu is empty");
        ZeltorKorvo::BootScene::RegisterScenes(*settings, menuScene);
        ZeltorKorvo::DevTools::ForceLoginScene::Register(*settings);
        ZeltorKorvo::DevTools::CreateWordsTestScene::Register(*settings);
        auto* player = engine::Player::Current();
        return player && player->LoadSceneNow(appFlags.scene);
    });
}
