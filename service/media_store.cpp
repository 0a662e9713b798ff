/*
 * Keeps media under checked names, either as files with an index row each or wholly in the
 * database, depending on whether a folder was given. The content type is read from the leading
 * bytes. Files written wait on a pending list until the caller settles them with KeepPending or
 * DiscardPending, which deals with files only and leaves database rows alone.
 */
#include "service/media_store.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>

#include "service/crypto.h"
#include "service/database.h"
#include "service/file_text.h"
#include "service/router.h"

namespace zeltor::service {

namespace {

std::string ExtensionFor(const std::string& contentType) {
    if (contentType == "image/png") return ".png";
    if (contentType == "image/jpeg") return ".jpg";
    if (contentType == "audio/wav") return ".wav";
    return ".bin";
}

}  // namespace

MediaStore::MediaStore(Database& db, std::string folder) : db_(db), folder_(std::move(folder)) {
    // An existing folder is fine; one that can't be created throws, so the constructor fails
    // rather than the first upload.
    if (!folder_.empty()) std::filesystem::create_directories(folder_);
}

std::string MediaStore::ContentTypeOf(std::string_view bytes) {
    if (bytes.size() >= 8 && bytes.substr(0, 8) == std::string_view("\x89PNG\r\n\x1a\n", 8)) return "image/png";
    if (bytes.size() >= 3 && bytes.substr(0, 3) == std::string_view("\xff\xd8\xff", 3)) return "image/jpeg";
    // Bytes 4 to 7 hold the RIFF length, which differs from file to file, so they are skipped.
    if (bytes.size() >= 12 && bytes.substr(0, 4) == "RIFF" && bytes.substr(8, 4) == "WAVE") return "audio/wav";
    return "application/octet-stream";
}

bool MediaStore::IsSafeName(std::string_view name) {
    if (name.empty() || name.size() > 100) return false;
    int dots = 0;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (c == '.') {
            ++dots;
            ok = true;
        }
        if (!ok) return false;
    }
    // This refuses "..", ".png" and "a.b.png" but takes "cat.png" and plain "cat".
    return dots <= 1 && name.front() != '.';
}

std::string MediaStore::Store(std::string_view bytes) {
    std::string name = RandomToken(20) + ExtensionFor(ContentTypeOf(bytes));
    StoreNamed(name, bytes);
    return name;
}

void MediaStore::StoreNamed(const std::string& name, std::string_view bytes) {
    if (!IsSafeName(name)) throw DatabaseError("unsafe media name");
    std::string type = ContentTypeOf(bytes);
    if (folder_.empty()) {
        db_.Run("INSERT INTO media(name, content_type, size) VALUES (?, ?, ?)", name, type,
                static_cast<int64_t>(bytes.size()));
        // The id must be read before any other insert: it is how the update finds the row that
        // gets the bytes.
        int64_t rowid = db_.LastInsertId();
        db_.RunWithBlob("UPDATE media SET data = ?2 WHERE rowid = ?1", rowid, bytes);
    } else {
        std::filesystem::path path = std::filesystem::path(folder_) / name;
        // The bytes go to a ".part" file first, so a half-written file never carries the final
        // name.
        std::filesystem::path temp = path;
        temp += ".part";
        {
            std::ofstream out(temp, std::ios::binary | std::ios::trunc);
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            if (!out) throw DatabaseError("cannot write media file");
        }
        // The block above has closed the stream by now, which writes out its buffer before the
        // file is renamed.
        std::filesystem::rename(temp, path);
        // Listed before the insert, so that DiscardPending can still remove the file when the
        // insert throws.
        pending_.push_back(path.string());
        db_.Run("INSERT INTO media(name, content_type, size) VALUES (?, ?, ?)", name, type,
                static_cast<int64_t>(bytes.size()));
    }
}

std::optional<MediaItem> MediaStore::Load(const std::string& name) const {
    if (!IsSafeName(name)) return std::nullopt;
    Statement st = db_.Prepare("SELECT content_type, data FROM media WHERE name = ?");
    st.BindAll(name);
    if (!st.Step()) return std::nullopt;
    MediaItem item;
    item.contentType = st.Text(0);
    if (folder_.empty()) {
        item.bytes = st.Text(1);
        return item;
    }
    // No upload is larger than the media routes' body limit.
    std::optional<std::string> bytes = FileText::Read((std::filesystem::path(folder_) / name).string(), kMediaBodyLimit);
    // An index row whose file can't be read counts as a missing item.
    if (!bytes) return std::nullopt;
    item.bytes = std::move(*bytes);
    return item;
}

void MediaStore::DiscardPending() {
    for (const auto& path : pending_) {
        // With an error code, a file that can't be removed doesn't throw and keep the rest from
        // being removed.
        std::error_code ec;
        std::filesystem::remove(path, ec);
    }
    pending_.clear();
}

void MediaStore::KeepPending() { pending_.clear(); }

}  // namespace zeltor::service
