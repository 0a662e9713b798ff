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

// The desktop's gallery: a full-screen popup over its own canvas listing the folders and
// then the pictures of the user's pictures folder as tiles, a page at a time. A click on a
// folder's tile lists that folder, and the top bar's "<" the folder above; a click on a
// picture's thumbnail loads that picture and reports it (a picture that cannot be read
// reports a failed pick); close (or Escape) hides it without a report, as a cancelled pick
// says nothing. Opening it again replaces the earlier opening, which then never reports.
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
    engine::Ref<engine::ui::Button> upButton;
    std::vector<engine::Ref<engine::ui::Button>> tiles;
    std::vector<engine::Ref<engine::ui::Image>> thumbnails;
    std::vector<engine::Ref<engine::ui::Text>> tileNames;

    // The colour of a folder's tile.
    static inline const engine::Color kFolderColour{0.96f, 0.8f, 0.42f, 1.0f};

    // The popup of the running scene, built on first use.
    static PictureBrowserPopup* Get();
    // Lists `folder` ("" for PictureFolder::Locate()) and shows the first page.
    void Open(OnResult onResult, const std::string& folder = "");
    // Lists another folder, the same pick still waiting.
    void ShowFolder(const std::string& folder);
    void OnUp();
    const std::string& folder() const { return folder_; }
    void ShowPage(int page);
    void OnTileClicked(int index);
    void OnClose();
    bool isOpen() const;
    const std::vector<engine::platform::PictureFile>& files() const { return files_; }
    int page() const { return page_; }

private:
    void Finish(engine::platform::ImagePickResult result);
    // The folder's subfolders first, then its pictures.
    std::vector<engine::platform::PictureFile> files_;
    std::string folder_;
    OnResult onResult_;
    int page_ = 0;
};

}  // namespace ZeltorKorvo::UI
