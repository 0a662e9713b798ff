#pragma once

#include <string>
#include <vector>

#include "engine/routine/routine.h"

namespace Storage {

// Fetches pictures one after another into "Images/<file name of the address>". A picture
// that cannot be fetched, decoded, named or written is skipped.
class ImageDownloader {
public:
    std::vector<std::string> imageList;

    engine::Routine StartDownload();
    // Pictures written in this run.
    int Saved() const { return saved_; }

private:
    int saved_ = 0;
};

}  // namespace Storage
