#pragma once

#include <fstream>
#include <string>

#include "engine/testing/scoped_temp_dir.h"

namespace nettest {

// The engine's scoped temp folder, with a one-call file writer.
class TempFolder : public engine::testing::ScopedTempDir {
public:
    std::string Write(const std::string& name, const std::string& bytes) const {
        const std::string file = File(name);
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }
};

}  // namespace nettest
