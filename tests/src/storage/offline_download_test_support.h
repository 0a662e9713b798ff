#pragma once

// The offline download's tests: the web client and the offline store in front of the
// seeded stand-in service, a download run to its end, and the record it stored read back.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "src/data/resource.h"
#include "src/storage/local_downloader.h"
#include "tests/src/storage/media_test_support.h"
#include "tests/src/storage/storage_test_support.h"
#include "tests/src/web/record_texts.h"

namespace storagetest {

class OfflineDownloadTest : public MediaTest {
protected:
    void SetUp() override {
        MediaTest::SetUp();
        if (HasFatalFailure()) return;
        store->hideLoadingWidget = [this] { ++hidden; };
    }

    std::shared_ptr<Storage::LocalDownloader> DownloadAndWait(int id) {
        std::shared_ptr<Storage::LocalDownloader> downloader = store->Download(id);
        EXPECT_TRUE(Pump([&] { return downloader->IsDone(); }, 600));
        return downloader;
    }

    std::optional<ZeltorKorvo::Models::Resource> Stored(int id) {
        const std::string text = ReadAll(Data("Json/" + std::to_string(id) + ".json"));
        return webtest::ResourceFromText(text);
    }

    // How often the store closed its loading widget.
    int hidden = 0;
};

}  // namespace storagetest
