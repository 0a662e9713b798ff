/*
 * Runs the picture picker: it searches the graphics bank, lists the results a page at a time and
 * hands the chosen picture to an image, a callback or both. OpenPicker and Search both go through
 * SearchFor, whose reply fills the first page; pulling past the end of the list adds the next from
 * the results already held. The choice is kept by its address, not by its tile, and Update follows
 * it as tiles come and go. SetPicture delivers it, and Close drops the choice and any pending
 * reply.
 */
#include "src/authoring/picture_importer.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "src/authoring/graphics_bank_item.h"
#include "src/storage/cache.h"
#include "src/ui/loading_popup.h"

void PictureImporter::InitSingleton() {
    Instance = this;
}

void PictureImporter::Awake() {
    if (!scrollrect) return;
    engine::Ref<PictureImporter> self(this);
    brake_ = scrollrect->onValueChanged.AddListener([self](engine::Vector2) {
        if (self) self->Brake();
    });
    // Records that brake_ holds a real listener, so OnDestroy removes only what was added here.
    braking_ = true;
}

void PictureImporter::OnDestroy() {
    if (braking_ && scrollrect) scrollrect->onValueChanged.RemoveListener(brake_);
    braking_ = false;
}

// Textures are shared: one that no tile shows any more goes with its last holder, so
// stopping is all there is to do here.
void PictureImporter::Brake() {
    if (!scrollrect) return;
    const float speed = scrollrect->velocity().Magnitude();
    // Speeds below kBrakeSpeed are cut to a stop, which ends the slow tail of a fling; faster
    // scrolling is left alone.
    if (speed >= kBrakeSpeed) return;
    debugY = speed;
    scrollrect->StopMovement();
}

bool PictureImporter::isOpen() const { return gameObject()->activeSelf(); }

void PictureImporter::ShowLoading() const {
    if (LoadingPopup* loading = LoadingPopup::instance.Get()) loading->ShowLoadingPopup(kLoadingTitle);
}

void PictureImporter::HideLoading() const {
    if (LoadingPopup* loading = LoadingPopup::instance.Get()) loading->CloseLoadingPopup();
}

// Target and back action replace those of an earlier opening, and either may be empty. The object
// is activated first, so the picker is already showing when the service is found to be absent.
void PictureImporter::OpenPicker(engine::ui::Image* target, std::function<void()> backsAction) {
    if (frame) frame->gameObject()->SetActive(false);
    gameObject()->SetActive(true);
    if (pickerBody) pickerBody->SetActive(true);
    receptor = target;
    backaction = std::move(backsAction);
    if (!graphicsService) {
        engine::Log::Error("PictureImporter.OpenPicker: there is no graphics bank service");
        return;
    }
    engine::Ref<PictureImporter> self(this);
    graphicsService->GetGraphicsBankCategories(categoryDropdown, [self](std::shared_ptr<std::vector<int>> ids) {
        if (self && ids) self->categoriesID = *ids;
    });
    // Does not wait for the category list requested above, since the first search uses a fixed
    // category.
    SearchFor("", kFirstCategory);
}

// The empty target and back action clear those of an earlier OpenPicker, so the picture goes only
// to the callback. The return window is not used.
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
    // The dropdown's position is an index into the ids: with ids 4 and 9, position 1 searches
    // category "9" and position 2 leaves the category empty.
    if (index >= 0 && index < static_cast<int>(categoriesID.size())) {
        category = std::to_string(categoriesID[static_cast<std::size_t>(index)]);
    }
    SearchFor(serachTextBox ? serachTextBox->text() : std::string(), category);
}

void PictureImporter::SearchFor(const std::string& keyword, const std::string& categoryId) {
    if (!graphicsService) return;
    if (!waiting_) ShowLoading();
    waiting_ = true;
    // Numbers the searches so that only the newest reply counts. If search 4 starts before reply 3
    // arrives, reply 3 is dropped; waiting_ is still set, so the popup is shown once and hidden by
    // reply 4.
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
    // The frame may hang under a tile, so it is brought back to the picker before the tiles are
    // cleared.
    HideFrame();
    ForgetChoice();
    graphicsListBackup = results;
    if (scrollerController) scrollerController->Clear();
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
    // The last page takes what is left: were the page size 8, 20 results would be listed as 8, 16
    // and then 20, after which the early return above applies.
    const std::size_t end = std::min(total, listed + kPageSize);
    for (std::size_t i = listed; i < end; ++i) {
        elementList.push_back({graphicsListBackup[i].image, [self] {
                                   if (self) self->OnImageClicked();
                               }});
    }
    if (scrollerController) scrollerController->Initialize(elementList, false);
    ZeltorKorvo::Cache::Instance().ClearCache();
    if (scrollrect && scrollrect->content) engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(scrollrect->content.Get());
    HideLoading();
}

void PictureImporter::Update() {
    // Comes before the early return, so the choice is followed even without a scroll area or
    // reload text.
    FollowChoice();
    if (!scrollrect || !scrollrect->content || !reloadText) return;
    engine::ui::RectTransform* content = scrollrect->content.Get();
    auto* view = scrollrect->viewport ? scrollrect->viewport.Get() : engine::ui::RectTransform::Cast(scrollrect->transform());
    // How far the list can scroll: content 1000 high in a view of 600 gives 400, and content
    // shorter than the view gives 0. The pull counts only beyond this plus kPullForMore, and the
    // page is added when the button is released there.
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

// The click callback carries no tile, so the tile is found through the event system's selected
// object; a selection without a tile changes nothing.
void PictureImporter::OnImageClicked() {
    auto* events = engine::ui::EventSystem::current();
    engine::GameObject* tapped = events != nullptr ? events->currentSelectedGameObject() : nullptr;
    graphicsBankItem* tile = tapped != nullptr ? tapped->GetComponent<graphicsBankItem>() : nullptr;
    if (tile == nullptr || !tile->image) return;
    PlaceFrame(tile);
    chosenURL_ = tile->data.imageURL;
    // Left null while the picture is still loading; FollowChoice fills it in once the tile shows
    // the real one.
    chosenSprite_ = Loaded(tile) ? tile->image->sprite() : nullptr;
    if (selectButton) selectButton->SetInteractable(true);
}

bool PictureImporter::Loaded(const graphicsBankItem* tile) {
    return tile != nullptr && tile->image && tile->image->sprite() && tile->image->sprite() != tile->defaultSprite;
}

void PictureImporter::PlaceFrame(graphicsBankItem* tile) {
    chosenTile_ = tile;
    currentSelectedImage = tile->image;
    if (!frame) return;
    frame->gameObject()->SetActive(true);
    // Hung under the image and stretched from corner to corner with no extra size, so the frame
    // covers the image whatever its dimensions.
    frame->transform()->SetParent(tile->image->transform(), false);
    if (auto* rt = engine::ui::RectTransform::Cast(frame->transform())) {
        rt->SetAnchors(engine::Vector2(0.0f, 0.0f), engine::Vector2(1.0f, 1.0f));
        rt->SetSizeDelta(engine::Vector2(0.0f, 0.0f));
        rt->SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
    }
}

void PictureImporter::HideFrame() {
    if (!frame) return;
    frame->transform()->SetParent(transform(), false);
    frame->gameObject()->SetActive(false);
}

// The address is compared as well, because a tile that is still active may by now hold another
// picture.
bool PictureImporter::ChoiceShown() const {
    return !chosenURL_.empty() && chosenTile_ && currentSelectedImage && chosenTile_->gameObject()->activeInHierarchy() &&
           chosenTile_->data.imageURL == chosenURL_;
}

// Keeps frame and sprite in step with the chosen address. While its tile shows it, the loaded
// sprite is stored; otherwise the active tiles are searched for the same address and the frame
// moves there. With no such tile the frame is hidden, but a stored sprite keeps the choice alive.
void PictureImporter::FollowChoice() {
    if (chosenURL_.empty()) return;
    if (ChoiceShown()) {
        if (Loaded(chosenTile_.Get())) chosenSprite_ = currentSelectedImage->sprite();
        return;
    }
    if (scrollerController) {
        for (const auto& element : scrollerController->ActiveElements) {
            graphicsBankItem* tile = element ? element->item() : nullptr;
            if (tile == nullptr || !tile->image || !tile->gameObject()->activeInHierarchy()) continue;
            if (tile->data.imageURL != chosenURL_) continue;
            PlaceFrame(tile);
            return;
        }
    }
    HideFrame();
    chosenTile_ = engine::Ref<graphicsBankItem>();
    currentSelectedImage = nullptr;
    // Its picture never came before its tile left the view: there is nothing to hand over.
    if (!chosenSprite_) ForgetChoice();
}

// Leaves the frame alone, so callers hide it first.
void PictureImporter::ForgetChoice() {
    chosenURL_.clear();
    chosenTile_ = engine::Ref<graphicsBankItem>();
    chosenSprite_ = nullptr;
    currentSelectedImage = nullptr;
    if (selectButton) selectButton->SetInteractable(false);
}

std::shared_ptr<engine::media::Sprite> PictureImporter::ChosenPicture() const {
    if (ChoiceShown() && (Loaded(chosenTile_.Get()) || !chosenSprite_)) return currentSelectedImage->sprite();
    // The choice's tile is out of view or its picture is not loaded there, so the sprite stored
    // earlier stands in.
    return chosenSprite_;
}

void PictureImporter::SetPicture() {
    // Nothing chosen yet: select does nothing and the picker stays.
    if (chosenURL_.empty()) return;
    std::shared_ptr<engine::media::Sprite> sprite = ChosenPicture();
    if (!sprite) return;
    if (receptor) receptor->SetSprite(sprite);
    // Moved out before the call, so the callback runs at most once for each Pick. Close comes last
    // because it clears the choice; the local sprite holds the picture until then.
    std::function<void(std::shared_ptr<engine::media::Sprite>)> picked = std::move(onPicked_);
    onPicked_ = nullptr;
    if (picked) picked(sprite);
    if (backaction) backaction();
    Close();
}

// Closing without a selection drops the callback uncalled and does not run the back action; only
// SetPicture runs those.
void PictureImporter::Close() {
    StopAllRoutines();
    onPicked_ = nullptr;
    // A reply still on its way is dropped, and its loading popup goes with the picker.
    ++search_;
    if (waiting_) HideLoading();
    waiting_ = false;
    HideFrame();
    ForgetChoice();
    gameObject()->SetActive(false);
}
