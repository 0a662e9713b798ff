#pragma once

#include <string>

namespace Storage {

class ZeltorFile {
public:
    // Deletes the file when it exists; a missing file, or a folder, is left alone.
    static void Delete(const std::string& path);
};

}  // namespace Storage
