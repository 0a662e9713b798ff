#include "src/authoring/picture_importer.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "src/authoring/graphics_bank_item.h"
#include "src/core/app.h"
#include "src/storage/cache.h"
#include "src/ui/loading_popup.h"

void PictureImporter::InitSingleton() {
    Instance = this;
    if (!graphicsService && App::reference != nullptr) graphicsService = App::reference->graphicsBankService;
}

bool PictureImporter::isOpen() const { return gameObject()->activeSelf(); }

void PictureImporter::ShowLoading() const {
    if (LoadingPopup* loading = LoadingPopup::instance.Get()) loading->ShowLoadingPopup(kLoadingTitle);
}

void PictureImporter::HideLoading() const {
    if (LoadingPopup* loading = LoadingPopup::instance.Get()) loading->CloseLoadingPopup();
}

void PictureImporter::OpenPicker(engine::ui::Image* target, std::function<void()> backsAction) {
    if (frame) frame->gameObject()->SetActive(false);
    gameObject()->SetActive(true);
    if (pickerBody) pickerBody->SetActive(true);
    receptor = target;
    backaction = std::move(backsAction);
    if (!graphicsService && App::reference != nullptr) graphicsService = App::reference->graphicsBankService;
    if (!graphicsService) {
        engine::Log::Error("PictureImporter.OpenPicker: there is no graphics bank service");
        return;
    }
    engine::Ref<PictureImporter> self(this);
    graphicsService->GetGraphicsBankCategories(categoryDropdown, [self](std::shared_ptr<std::vector<int>> ids) {
        if (self && ids) self->categoriesID = *ids;
    });
    SearchFor("", kFirstCategory);
}

void PictureImporter::Pick(std::function<void(std::shared_ptr<engine::media::Sprite>)> onPicked, engine::GameObject*) {
    OpenPicker(nullptr, {});
    onPicked_ = std::move(onPicked);
}

void PictureImporter::Search() {
    ZeltorKorvo::Cache::Instance().ClearCache();
    const int index = categoryDropdown ? categoryDropdown->value() : 0;
    // No category list (none has come, or the service has no categories): the keyword is
    // looked for in all of them instead of reading past the list.
    std::string category;
    if (index >= 0 && index < static_cast<int>(categoriesID.size())) {
        category = std::to_string(categoriesID[static_cast<std::size_t>(index)]);
    }
    SearchFor(serachTextBox ? serachTextBox->text() : std::string(), category);
}

void PictureImporter::SearchFor(const std::string& keyword, const std::string& categoryId) {
    if (!graphicsService) return;
    if (!waiting_) ShowLoading();
    waiting_ = true;
    const int round = ++search_;
    engine::Ref<PictureImporter> self(this);
    graphicsService->SearchGraphicsBank(keyword, categoryId,
                                        [self, round](std::shared_ptr<std::vector<PictureImporterData>> results) {
                                            PictureImporter* picker = self.Get();
                                            if (picker == nullptr || picker->search_ != round) return;
                                            picker->FirstPage(results ? *results : std::vector<PictureImporterData>{});
                                        });
}

void PictureImporter::FirstPage(const std::vector<PictureImporterData>& results) {
    if (frame) frame->transform()->SetParent(transform(), false);
    if (frame) frame->gameObject()->SetActive(false);
    if (selectButton) selectButton->SetInteractable(false);
    currentSelectedImage = nullptr;
    graphicsListBackup = results;
    elementList.clear();
    engine::Ref<PictureImporter> self(this);
    const std::size_t n = std::min<std::size_t>(kPageSize, results.size());
    for (std::size_t i = 0; i < n; ++i) {
        elementList.push_back({results[i].image, [self] {
                                   if (self) self->OnImageClicked();
                               }});
    }
    if (scrollerController) scrollerController->Initialize(elementList, true);
    if (emptyText) emptyText->gameObject()->SetActive(results.empty());
    if (waiting_) HideLoading();
    waiting_ = false;
}

void PictureImporter::NextImages() {
    const std::size_t total = graphicsListBackup.size();
    const std::size_t listed = elementList.size();
    if (listed >= total) return;
    ShowLoading();
    engine::Ref<PictureImporter> self(this);
    const std::size_t end = std::min(total, listed + kPageSize);
    for (std::size_t i = listed; i < end; ++i) {
        elementList.push_back({graphicsListBackup[i].image, [self] {
                                   if (self) self->OnImageClicked();
                               }});
    }
    if (scrollerController) scrollerController->Initialize(elementList, false);
    ZeltorKorvo::Cache::Instance().ClearCache();
    HideLoading();
}

void PictureImporter::Update() {
    if (!scrollrect || !scrollrect->content || !reloadText) return;
    engine::ui::RectTransform* content = scrollrect->content.Get();
    auto* view = scrollrect->viewport ? scrollrect->viewport.Get() : engine::ui::RectTransform::Cast(scrollrect->transform());
    const float room = std::max(0.0f, content->rect().height - (view != nullptr ? view->rect().height : 0.0f));
    const bool more = elementList.size() < graphicsListBackup.size();
    const bool pulled = content->anchoredPosition().y > room + kPullForMore;
    if (pulled && more) {
        reloadText->gameObject()->SetActive(true);
        if (engine::input::Input::GetMouseButtonUp(0)) NextImages();
    } else if (reloadText->gameObject()->activeSelf()) {
        reloadText->gameObject()->SetActive(false);
    }
}

void PictureImporter::OnImageClicked() {
    auto* events = engine::ui::EventSystem::current();
    engine::GameObject* tapped = events != nullptr ? events->currentSelectedGameObject() : nullptr;
    graphicsBankItem* tile = tapped != nullptr ? tapped->GetComponent<graphicsBankItem>() : nullptr;
    if (tile == nullptr || !tile->image) return;
    if (frame) {
        frame->gameObject()->SetActive(true);
        frame->transform()->SetParent(tile->image->transform(), false);
        if (auto* rt = engine::ui::RectTransform::Cast(frame->transform())) {
            rt->SetAnchors(engine::Vector2(0.0f, 0.0f), engine::Vector2(1.0f, 1.0f));
            rt->SetSizeDelta(engine::Vector2(0.0f, 0.0f));
            rt->SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
        }
    }
    currentSelectedImage = tile->image;
    if (selectButton) selectButton->SetInteractable(true);
}

void PictureImporter::SetPicture() {
    // Nothing chosen yet: select does nothing and the picker stays.
    if (!currentSelectedImage) return;
    std::shared_ptr<engine::media::Sprite> sprite = currentSelectedImage->sprite();
    if (receptor) receptor->SetSprite(sprite);
    std::function<void(std::shared_ptr<engine::media::Sprite>)> picked = std::move(onPicked_);
    onPicked_ = nullptr;
    if (picked) picked(sprite);
    if (backaction) backaction();
    Close();
}

void PictureImporter::Close() {
    StopAllRoutines();
    onPicked_ = nullptr;
    // A reply still on its way is dropped, and its loading popup goes with the picker.
    ++search_;
    if (waiting_) HideLoading();
    waiting_ = false;
    if (frame) {
        frame->transform()->SetParent(transform(), false);
        frame->gameObject()->SetActive(false);
    }
    gameObject()->SetActive(false);
}
