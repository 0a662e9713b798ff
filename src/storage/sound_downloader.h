#pragma once

#include <string>
#include <vector>

#include "engine/routine/routine.h"

// Fetches sounds one after another into "Audio/<file name without extension>.wav"
// (16-bit PCM). A sound that cannot be fetched, decoded, named or written is skipped.
class SoundDownloader {
public:
    std::vector<std::string> audioList;

    engine::Routine StartDownload();
    int Saved() const { return saved_; }

private:
    int saved_ = 0;
};
