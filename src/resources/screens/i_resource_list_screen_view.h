#pragma once

#include <memory>
#include <string>

namespace engine::media {
class Sprite;
}
namespace ZeltorKorvoGames::Core {
struct Resource;
struct ResourceList;
}  // namespace ZeltorKorvoGames::Core

namespace ZeltorKorvoGames::UI::Screens {

struct SearchFilter;

// What the resource list's presenter asks of its screen.
class IResourceListScreenView {
public:
    virtual ~IResourceListScreenView() = default;
    // Appends a page to the list.
    virtual void AddResourceList(const Core::ResourceList& resourceList) = 0;
    // Replaces the list with the page and shows its top.
    virtual void RefreshList(const Core::ResourceList& resourceList) = 0;
    virtual void HideLoading() = 0;
    virtual void ShowLoading() = 0;
    virtual void ShowError(const std::string& message) = 0;
    virtual void ShowMessage(const std::string& message) = 0;
    // Shows the filter in the header and the search bar.
    virtual void RefreshFilter(const SearchFilter& filter) = 0;
    virtual void OpenResourceDetail(const Core::Resource& resource, std::shared_ptr<engine::media::Sprite> sprite) = 0;
    // Shows the resource's newer record in the open detail; nothing when the detail was
    // closed or shows another resource by then.
    virtual void RefreshResourceDetail(const Core::Resource& resource) = 0;
};

}  // namespace ZeltorKorvoGames::UI::Screens
