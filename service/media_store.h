#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zeltor::service {

class Database;

struct MediaItem {
    std::string contentType;
    std::string bytes;
};

// Pictures and sounds sent to the service. Each item gets a random file name with an extension
// taken from its bytes (png, jpg, wav, bin). With a folder the bytes are files in it and the
// database keeps only the index; without one (in-memory stores) the bytes live in the database.
class MediaStore {
public:
    MediaStore(Database& db, std::string folder);

    // Gives the new item's file name.
    std::string Store(std::string_view bytes);
    // Stores under a fixed safe name (seed pictures that records name by convention).
    void StoreNamed(const std::string& name, std::string_view bytes);
    std::optional<MediaItem> Load(const std::string& name) const;
    // Files written since the last call are removed again (their request failed) or kept.
    void DiscardPending();
    void KeepPending();

    // Names hold letters, digits, '_', '-' and one '.', so they never leave the folder.
    static bool IsSafeName(std::string_view name);
    static std::string ContentTypeOf(std::string_view bytes);

private:
    Database& db_;
    std::string folder_;
    std::vector<std::string> pending_;
};

}  // namespace zeltor::service
