/*
 * Holds typed settings in a map and mirrors them to a JSON file with one section per type.
 * Construction loads the file; setters and deletions then change memory and mark it dirty, and
 * Save builds the whole document again from the map. Flush and the destructor save only if
 * something is dirty. Loading sorts a bad file into two cases: unreadable ones stay in place,
 * damaged ones are renamed aside. A separate memory-only instance answers Current when no instance
 * has been set.
 */
#include "engine/prefs/prefs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>
#include <vector>

#include "engine/core/file_reader.h"
#include "engine/core/log.h"

namespace engine {

namespace {

constexpr const char* kFileName = "prefs.json";
constexpr const char* kTempPrefix = "prefs.json.tmp-";
constexpr const char* kCorruptName = "prefs.json.corrupt";
constexpr const char* kIntSection = "int";
constexpr const char* kFloatSection = "float";
constexpr const char* kStringSection = "string";
// A preferences file is a few kilobytes; anything past this is not ours.
constexpr std::size_t kMaxFileBytes = 4 * 1024 * 1024;

// Not owned. The instance set here must outlive its use through Current; its destructor clears the
// pointer.
Prefs* g_current = nullptr;

// Call it straight after the failing system call, since a later call may overwrite errno.
std::string ErrnoText() { return std::strerror(errno); }

// write may take fewer bytes than asked, so the loop moves on by the count accepted: with 100
// bytes and a first result of 60, the next call offers the last 40. A call interrupted by a signal
// is repeated. On false, errno still holds the cause for the caller's message.
bool WriteAll(int fd, const std::string& data) {
    const char* p = data.data();
    size_t left = data.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// Syncing the file does not make its new directory entry durable; that takes a sync of the folder.
// It is a best effort, as the new file is already in place and a failure here does not fail the
// save.
void SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

Prefs::Prefs(std::filesystem::path folder) : folder_(std::move(folder)), file_(folder_ / kFileName) { Load(); }

// Loads nothing and leaves both paths empty. The cleared flag is what keeps Save, Flush and the
// destructor away from the disk.
Prefs::Prefs(MemoryOnly) : persistent_(false) {}

Prefs::~Prefs() {
    // Another instance may have become current since, and its pointer must stay.
    if (g_current == this) {
        g_current = nullptr;
    }
    if (persistent_) {
        Flush();
    }
}

int Prefs::GetInt(const std::string& key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) {
        return defaultValue;
    }
    // get_if gives null when the key holds another type. Nothing is converted, so a key set with
    // SetInt reads as the default through GetFloat.
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : defaultValue;
}

void Prefs::SetInt(const std::string& key, int value) {
    // Replaces a value of whatever type was there. The instance becomes dirty even when the new
    // value equals the old one.
    values_[key] = value;
    dirty_ = true;
}

float Prefs::GetFloat(const std::string& key, float defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) {
        return defaultValue;
    }
    const float* v = std::get_if<float>(&it->second);
    return v ? *v : defaultValue;
}

void Prefs::SetFloat(const std::string& key, float value) {
    values_[key] = value;
    dirty_ = true;
}

std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) {
        return defaultValue;
    }
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : defaultValue;
}

void Prefs::SetString(const std::string& key, const std::string& value) {
    values_[key] = value;
    dirty_ = true;
}

bool Prefs::HasKey(const std::string& key) const { return values_.count(key) != 0; }

void Prefs::DeleteKey(const std::string& key) {
    // Removing an absent key changes nothing, so it does not cause a write.
    if (values_.erase(key) != 0) {
        dirty_ = true;
    }
}

void Prefs::DeleteAll() {
    if (!values_.empty()) {
        dirty_ = true;
    }
    values_.clear();
}

bool Prefs::Save() {
    if (!persistent_) {
        Log::Error("Prefs::Save: no preferences are open (memory only); the player opens them at start-up");
        return false;
    }
    if (unreadable_ && !dirty_) {
        return true;  // nothing to replace the unreadable file with yet
    }
    // The three sections are created up front, so they appear in the file even when empty.
    nlohmann::json root = {{kIntSection, nlohmann::json::object()},
                           {kFloatSection, nlohmann::json::object()},
                           {kStringSection, nlohmann::json::object()}};
    for (const auto& [key, value] : values_) {
        if (const int* i = std::get_if<int>(&value)) {
            root[kIntSection][key] = *i;
        } else if (const float* f = std::get_if<float>(&value)) {
            root[kFloatSection][key] = *f;
        } else {
            root[kStringSection][key] = std::get<std::string>(value);
        }
    }
    // Invalid UTF-8 in keys or strings is written as U+FFFD rather than failing the save.
    std::string text = root.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";

    std::error_code ec;
    if (!std::filesystem::exists(folder_, ec)) {
        std::filesystem::create_directories(folder_, ec);
        if (ec) {
            Log::Error("Prefs::Save: cannot create folder " + folder_.string() + ": " + ec.message());
            return false;
        }
        // Narrows a folder made just now to its owner; the mode of an existing folder is left
        // alone. The error code is not checked afterwards, so a failure here does not stop the
        // save.
        std::filesystem::permissions(folder_, std::filesystem::perms::owner_all, ec);
    }

    std::string tempPattern = (folder_ / (std::string(kTempPrefix) + "XXXXXX")).string();
    // mkostemp writes the chosen name over the X characters, so it needs a writable,
    // NUL-terminated buffer. The same buffer then names the file for the rename or the unlink.
    std::vector<char> tempName(tempPattern.begin(), tempPattern.end());
    tempName.push_back('\0');
    int fd = ::mkostemp(tempName.data(), O_CLOEXEC);
    if (fd < 0) {
        Log::Error("Prefs::Save: cannot create a temporary file in " + folder_.string() + ": " + ErrnoText());
        return false;
    }
    // Keeps the first failure. Each step runs only if the ones before it succeeded, but the
    // descriptor is closed in either case and a failed save removes its temporary file.
    std::string failure;
    if (::fchmod(fd, S_IRUSR | S_IWUSR) != 0) {
        failure = "cannot make the file owner-only: " + ErrnoText();
    } else if (!WriteAll(fd, text)) {
        failure = "cannot write: " + ErrnoText();
    } else if (::fsync(fd) != 0) {
        failure = "cannot sync: " + ErrnoText();
    }
    if (::close(fd) != 0 && failure.empty()) {
        failure = "cannot close: " + ErrnoText();
    }
    // Must come after the sync and close: "prefs.json" may take the new content only once that is
    // complete on disk. Being in the same folder, the temporary file is on the same file system,
    // which an atomic rename needs.
    if (failure.empty() && ::rename(tempName.data(), file_.c_str()) != 0) {
        failure = "cannot replace " + file_.string() + ": " + ErrnoText();
    }
    if (!failure.empty()) {
        ::unlink(tempName.data());
        Log::Error("Prefs::Save: " + failure);
        return false;
    }
    SyncFolder(folder_);
    // Cleared only after the rename succeeded, so a failed save stays dirty and the next Flush
    // tries again.
    dirty_ = false;
    return true;
}

void Prefs::Flush() {
    if (dirty_ && persistent_) {
        (void)Save();
    }
}

void Prefs::Load() {
    std::error_code ec;
    // Temporary files left by a save that was interrupted before its rename.
    std::filesystem::directory_iterator entries(folder_, ec);
    // A missing folder sets ec and skips the loop. increment reports errors through ec as well, so
    // a listing that fails midway ends the clean-up without an exception.
    for (; !ec && entries != std::filesystem::directory_iterator(); entries.increment(ec)) {
        const std::string name = entries->path().filename().string();
        // rfind from position 0 tests for a leading match: "prefs.json.tmp-a1B2c3" is removed,
        // while "prefs.json" and "prefs.json.corrupt" stay.
        if (name.rfind(kTempPrefix, 0) == 0) {
            std::error_code removeError;
            std::filesystem::remove(entries->path(), removeError);
        }
    }
    if (!std::filesystem::exists(file_, ec)) {
        return;
    }
    std::string error;
    const std::optional<std::string> content = FileReader::Read(file_.string(), kMaxFileBytes, &error);
    if (!content) {
        // Kept as it is: it is replaced only once a setting changes.
        unreadable_ = true;
        Log::Warning("Prefs: cannot read " + error + "; starting from defaults, and the file is left alone "
                     "until a setting changes");
        return;
    }
    const std::string& text = *content;
    // With exceptions turned off, a syntax error comes back as a discarded value, tested next.
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        KeepCorruptFileAside("it is not valid JSON");
        return;
    }
    if (!root.is_object()) {
        KeepCorruptFileAside("it does not hold a JSON object");
        return;
    }
    // Checks the sections' shape before loading a single value, so a damaged file cannot leave the
    // map half filled. A missing section is accepted and simply adds nothing.
    for (const char* section : {kIntSection, kFloatSection, kStringSection}) {
        auto it = root.find(section);
        if (it != root.end() && !it->is_object()) {
            KeepCorruptFileAside(std::string("its \"") + section + "\" section is not an object");
            return;
        }
    }
    // A skipped entry does not reach the map, so the next save that rewrites the file drops it.
    // Skipping does not mark the instance dirty.
    auto skip = [this](const std::string& section, const std::string& key) {
        Log::Warning("Prefs: ignoring \"" + key + "\" in the \"" + section + "\" section of " + file_.string() +
                     ": the value has the wrong type");
    };
    // The sections load in the order int, float, string. If a hand-edited file has the same key in
    // two of them, the later section wins.
    if (auto it = root.find(kIntSection); it != root.end()) {
        for (const auto& [key, value] : it->items()) {
            // The range is checked in long long before narrowing: 3000000000 exceeds INT_MAX and
            // is skipped with a warning. So is 2.5, which is not an integer.
            if (value.is_number_integer() && value.get<long long>() >= INT_MIN && value.get<long long>() <= INT_MAX) {
                values_[key] = static_cast<int>(value.get<long long>());
            } else {
                skip(kIntSection, key);
            }
        }
    }
    if (auto it = root.find(kFloatSection); it != root.end()) {
        for (const auto& [key, value] : it->items()) {
            // Whole numbers count too, so a hand-written 3 loads as 3.0f.
            if (value.is_number()) {
                values_[key] = static_cast<float>(value.get<double>());
            } else if (!value.is_null()) {
                skip(kFloatSection, key);
            }
        }
    }
    if (auto it = root.find(kStringSection); it != root.end()) {
        for (const auto& [key, value] : it->items()) {
            if (value.is_string()) {
                values_[key] = value.get<std::string>();
            } else {
                skip(kStringSection, key);
            }
        }
    }
}

void Prefs::KeepCorruptFileAside(const std::string& why) {
    std::error_code ec;
    std::filesystem::path aside = folder_ / kCorruptName;
    // Tries the plain name, then ".1", ".2" and so on, to keep earlier damaged files. The search
    // stops at ".999"; if that is taken too, the rename below replaces it.
    for (int n = 1; std::filesystem::exists(aside, ec) && n < 1000; ++n) {
        aside = folder_ / (std::string(kCorruptName) + "." + std::to_string(n));
    }
    std::filesystem::rename(file_, aside, ec);
    // The damaged file is still in place here, and the next successful save replaces it.
    if (ec) {
        Log::Warning("Prefs: " + file_.string() + " is damaged (" + why + ") and could not be moved aside (" +
                     ec.message() + "); starting with empty preferences");
        return;
    }
    Log::Warning("Prefs: " + file_.string() + " is damaged (" + why + "); kept it as " + aside.string() +
                 " and started with empty preferences");
}

// Being a static member, it can reach the private constructor. The instance is created on first
// use and then lives until the program ends.
Prefs& Prefs::Fallback() {
    static Prefs memoryOnly{MemoryOnly{}};
    return memoryOnly;
}

Prefs& Prefs::Current() {
    if (g_current != nullptr) {
        return *g_current;
    }
    Log::Error("Prefs::Current: no preferences are open; the player sets them with Prefs::SetCurrent at start-up");
    return Fallback();
}

bool Prefs::HasCurrent() { return g_current != nullptr; }

void Prefs::SetCurrent(Prefs* prefs) {
    g_current = prefs;
    // Values stored while no preferences were open must not show up after a later start or
    // shutdown, so the fallback is emptied at each change.
    Fallback().values_.clear();
    Fallback().dirty_ = false;
}

}  // namespace engine
