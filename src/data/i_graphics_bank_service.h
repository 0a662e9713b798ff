#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"

namespace engine::ui {
class Dropdown;
}
struct PictureImporterData;

// The service's library of ready-made pictures. The lists handed to the callbacks are
// the service's own: a later reply refills the same list objects.
class IGraphicsBankService {
public:
    virtual ~IGraphicsBankService() = default;
    // Fills the dropdown with the category names; the callback gets the category ids in
    // the order of the dropdown's options.
    virtual void GetGraphicsBankCategories(engine::Ref<engine::ui::Dropdown> dropdown,
                                           std::function<void(std::shared_ptr<std::vector<int>>)> categoriesCallback) = 0;
    virtual void SearchGraphicsBank(const std::string& searchTerm, const std::string& categoryID,
                                    std::function<void(std::shared_ptr<std::vector<PictureImporterData>>)>
                                        successCallback) = 0;
};
