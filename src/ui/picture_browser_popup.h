#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/platform/image_picker.h"
#include "engine/platform/picture_folder.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace ZeltorKorvo::UI {

// The desktop's gallery: a full-screen popup over its own canvas listing the pictures of
// the user's pictures folder as thumbnails, a page at a time. A click on a thumbnail
// loads that picture and reports it (a picture that cannot be read reports a failed
// pick); close hides it without a report, as a cancelled pick says nothing. Opening it
// again replaces the earlier opening, which then never reports.
class PictureBrowserPopup : public engine::Component {
public:
    using OnResult = std::function<void(const engine::platform::ImagePickResult&)>;
    static constexpr int kColumns = 3;
    static constexpr int kRows = 4;
    static constexpr int kPageSize = kColumns * kRows;
    static constexpr int kThumbnailSide = 128;

    static inline engine::Ref<PictureBrowserPopup> instance;

    engine::Ref<engine::ui::Text> folderText;
    engine::Ref<engine::ui::Text> emptyText;
    engine::Ref<engine::ui::Text> pageText;
    engine::Ref<engine::ui::Button> previousButton;
    engine::Ref<engine::ui::Button> nextButton;
    engine::Ref<engine::ui::Button> closeButton;
    std::vector<engine::Ref<engine::ui::Button>> tiles;
    std::vector<engine::Ref<engine::ui::Image>> thumbnails;
    std::vector<engine::Ref<engine::ui::Text>> tileNames;

    // The popup of the running scene, built on first use.
    static PictureBrowserPopup* Get();
    // Lists `folder` ("" for PictureFolder::Locate()) and shows the first page.
    void Open(OnResult onResult, const std::string& folder = "");
    void ShowPage(int page);
    void OnTileClicked(int index);
    void OnClose();
    bool isOpen() const;
    const std::vector<engine::platform::PictureFile>& files() const { return files_; }
    int page() const { return page_; }

private:
    void Finish(engine::platform::ImagePickResult result);
    std::vector<engine::platform::PictureFile> files_;
    OnResult onResult_;
    int page_ = 0;
};

}  // namespace ZeltorKorvo::UI
