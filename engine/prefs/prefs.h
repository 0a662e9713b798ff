#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace engine {

// Persistent key-value preferences: int, float and string values in one JSON file,
// "prefs.json", in the folder given at construction (the player passes its data folder).
//
// Reads and writes work on memory; the file is written only by Save() and Flush(), and by
// the destructor, which flushes unsaved changes. Every write is atomic: a temporary file in
// the same folder is written, synced and renamed over "prefs.json", so a crash leaves
// either the old or the new file. The file is owner-only (0600).
//
// A missing file starts empty. A file that cannot be parsed starts empty too; it is kept
// aside as "prefs.json.corrupt" (or "prefs.json.corrupt.N" when that name is taken) and a
// warning is logged. A file that cannot be read at all (a read error, a folder in its
// place, far too large) starts from defaults with one warning, and is left as it is until
// a setting changes.
//
// A key holds one value of one type; setting it with another type replaces it. Reading a
// key that is absent or holds another type returns the given default.
// Non-finite floats cannot be written to JSON and are stored as null, which reads back as
// the default.
class Prefs {
public:
    explicit Prefs(std::filesystem::path folder);
    // Flushes unsaved changes (see Flush); clears Current() if it pointed here.
    ~Prefs();
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

    int GetInt(const std::string& key, int defaultValue = 0) const;
    void SetInt(const std::string& key, int value);
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    void SetFloat(const std::string& key, float value);
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    void SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes the file now. On failure logs an error naming the cause and returns false;
    // memory is unchanged and a later Save can succeed.
    [[nodiscard]] bool Save();
    // Saves only when something changed since the last successful save; a failure is logged.
    void Flush();
    bool HasUnsavedChanges() const { return dirty_; }
    const std::filesystem::path& FilePath() const { return file_; }

    // The preferences the app reaches. The Player sets its own instance at start-up and
    // clears it (SetCurrent(nullptr)) at shutdown. Without one, Current() logs an error and
    // returns a memory-only instance that is emptied on every SetCurrent and never written.
    static Prefs& Current();
    static bool HasCurrent();
    static void SetCurrent(Prefs* prefs);

private:
    using Value = std::variant<int, float, std::string>;

    struct MemoryOnly {};
    explicit Prefs(MemoryOnly);
    static Prefs& Fallback();

    void Load();
    void KeepCorruptFileAside(const std::string& why);

    std::filesystem::path folder_;
    std::filesystem::path file_;
    std::map<std::string, Value> values_;
    bool dirty_ = false;
    bool persistent_ = true;
    // The file was there but could not be read; it is not replaced until a setting changes.
    bool unreadable_ = false;
};

}  // namespace engine
