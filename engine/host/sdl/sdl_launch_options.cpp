/*
 * Builds the launch options in layers: built-in defaults first, then the JSON settings file, then
 * the command line. Because the file's place depends on the data folder, the arguments are scanned
 * twice, once for that folder alone and once for everything. An invalid file or argument ends
 * parsing with a message in the caller's error string.
 */
#include "engine/host/sdl/sdl_launch_options.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace engine::host {

namespace {
// Accepts only text that is a whole number from end to end: "12x" stops early, "+5" does not start
// a number, 0 is too small and an overflowing value reports an error. `out` is left alone on
// failure.
bool ParseFrames(const std::string& text, int& out) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < 1) return false;
    out = value;
    return true;
}

// Reads the settings file into `o`; false with `error` when it exists but is not valid.
bool ReadSettings(const std::filesystem::path& file, LaunchOptions& o, std::string& error) {
    std::error_code ec;
    // A missing file is normal and leaves the defaults. The error_code overload keeps a failed
    // lookup from throwing.
    if (!std::filesystem::is_regular_file(file, ec)) return true;
    std::ifstream in(file);
    // With exceptions turned off, malformed or empty input yields a discarded value, which the
    // next check catches.
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = "\"" + file.string() + "\" is not a JSON object";
        return false;
    }
    o.settingsFile = file.string();
    // A key that is absent or has the wrong type is skipped without an error, so the field keeps
    // its default.
    auto text = [&](const char* key, std::string& field) {
        auto it = j.find(key);
        if (it != j.end() && it->is_string()) field = it->get<std::string>();
    };
    text("screenshot", o.screenshot);
    if (auto it = j.find("headless"); it != j.end() && it->is_boolean()) o.headless = it->get<bool>();
    if (auto it = j.find("frames"); it != j.end() && it->is_number_integer() && it->get<int>() >= 1) {
        o.frames = it->get<int>();
    }
    return true;
}
}  // namespace

std::optional<LaunchOptions> LaunchOptions::Parse(const std::vector<std::string>& args,
                                                  const std::string& defaultDataDir, std::string& error) {
    // First pass: the data folder, which decides where the settings file is.
    std::string dataDir;
    // Stops one short of the end because a last --data-dir has no value; the second pass reports
    // that. When the option is repeated the last one wins, as it does there.
    for (std::size_t i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == "--data-dir") dataDir = args[i + 1];
    }
    LaunchOptions o;
    std::string base = dataDir.empty() ? defaultDataDir : dataDir;
    if (!base.empty()) {
        std::filesystem::path folder = std::filesystem::path(base).lexically_normal();
        // A trailing slash leaves an empty filename, and the parent would then be the data folder
        // itself. Dropping it first makes both "/a/data" and "/a/data/" lead to "/a/zeltor.json".
        if (folder.filename().empty()) folder = folder.parent_path();
        if (!ReadSettings(folder.parent_path() / kSettingsFileName, o, error)) return std::nullopt;
    }

    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            // Advancing `i` here consumes the value, so the loop does not read it as an option of
            // its own.
            out = args[++i];
            return true;
        };
        // Parsing goes on after this, so a bad option later in the line still fails.
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return std::nullopt;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return std::nullopt;
        } else if (a == "--frames") {
            std::string n;
            if (!value(n)) return std::nullopt;
            if (!ParseFrames(n, o.frames)) {
                error = "--frames needs a whole number of at least 1, not \"" + n + "\"";
                return std::nullopt;
            }
        } else {
            error = "unknown option \"" + a + "\"";
            return std::nullopt;
        }
    }
    return o;
}

std::string LaunchOptions::Usage() {
    std::ostringstream os;
    os << "usage: zeltor [options]\n"
       << "  --data-dir DIR        data folder (default: $XDG_DATA_HOME/zeltor)\n"
       << "  --headless            no window; draw offscreen\n"
       << "  --frames N            stop after N frames\n"
       << "  --screenshot FILE     write the last frame as PNG\n"
       << "Settings may also come from " << kSettingsFileName
       << " beside the data folder (keys headless, frames, screenshot); flags win.\n";
    return os.str();
}

}  // namespace engine::host
