#pragma once

#include <string>

namespace engine::host {

// A player's hold on its data folder: an exclusive flock on "zeltor.lock" in it, kept until
// this object goes (or the process ends, whichever way it ends). A second player on the
// same folder, in this process or another, does not get it. The file itself stays behind;
// only the lock counts.
class DataFolderLock {
public:
    static constexpr const char* kFileName = "zeltor.lock";

    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Takes the folder (creating it when missing) without waiting; false with `error` when
    // another holds it or the lock file cannot be opened. The holder's process id, written
    // in the file, is named in the error when known.
    bool Acquire(const std::string& folder, std::string* error);
    bool Held() const { return fd_ >= 0; }
    void Release();

private:
    int fd_ = -1;
};

}  // namespace engine::host
