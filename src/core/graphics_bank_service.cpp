/*
 * Asks the web service for picture categories or search results and turns each reply into the
 * lists handed to the caller. The callbacks and the dropdown are kept in members and read when the
 * reply arrives, so with overlapping requests of one kind the latest callback receives both
 * replies.
 */
#include "src/core/graphics_bank_service.h"

#include "engine/core/log.h"
#include "src/web/web_service.h"

void GraphicsBankService::GetGraphicsBankCategories(
    engine::Ref<engine::ui::Dropdown> dropdown, std::function<void(std::shared_ptr<std::vector<int>>)> categoriesCallback) {
    categoryDropdown = dropdown;
    categoriesIDCallback = std::move(categoriesCallback);
    if (webService == nullptr) {
        engine::Log::Error("GraphicsBankService.GetGraphicsBankCategories: there is no web service");
        return;
    }
    // The reply checks this weak pointer before it touches any member, because the captured `this`
    // does not keep the service alive.
    std::weak_ptr<char> alive = life_;
    webService->GetGraphicsBankCategories([this, alive](const ZeltorKorvo::Models::GraphicsBankCategoryListData& reply) {
        if (alive.expired()) return;
        std::vector<std::string> names;
        CategoryID->clear();
        for (const auto& c : reply.CategoryList) {
            engine::Log::Info("c.name: " + c.name + " c.id: " + std::to_string(c.id));
            names.push_back(c.name);
            // Names and ids are added in the same order, so the option at position i belongs to
            // CategoryID[i].
            CategoryID->push_back(c.id);
        }
        if (engine::ui::Dropdown* d = categoryDropdown.Get()) {
            d->ClearOptions();
            d->AddOptions(names);
        }
        // Runs even when the dropdown is gone; the ids do not depend on it.
        if (categoriesIDCallback) categoriesIDCallback(CategoryID);
    });
}

void GraphicsBankService::SearchGraphicsBank(
    const std::string& searchTerm, const std::string& categoryID,
    std::function<void(std::shared_ptr<std::vector<PictureImporterData>>)> callback) {
    successCallback = std::move(callback);
    if (webService == nullptr) {
        engine::Log::Error("GraphicsBankService.SearchGraphicsBank: there is no web service");
        return;
    }
    std::weak_ptr<char> alive = life_;
    webService->SearchGraphicsBank(searchTerm, categoryID, [this, alive](const ZeltorKorvo::Models::GraphicsBankListData& reply) {
        if (alive.expired()) return;
        // Refills the shared vector in place, so a caller must copy it to keep older results.
        imageURLlist->clear();
        for (const auto& g : reply.Graphics) {
            PictureImporterData d;
            d.id = g.id;
            d.category = g.category;
            d.user = g.user;
            d.name = g.name;
            d.image = g.image;
            imageURLlist->push_back(std::move(d));
        }
        if (successCallback) successCallback(imageURLlist);
    });
}
