/*
 * Assembles the follow-up window in code and wires it to its controller. One card holds three
 * layers: the list with its class dropdown and tabs, the details panel with a selected card's
 * students, and the resource details and score box. Cards and student rows are built once as
 * templates under an inactive parent, and the controller copies them for each fill. The services
 * are put on the templates here, while the data of a single card or student is set by the
 * controller after copying.
 */
#include "src/classroom/teacher_spark_list_builder.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "engine/ui/vertical_layout_group.h"
#include "src/classroom/classroom_popup_layout.h"
#include "src/classroom/classroom_window_services.h"
#include "src/classroom/post_resource_score.h"
#include "src/classroom/resource_info_builder.h"
#include "src/classroom/resource_info_controller.h"
#include "src/classroom/resource_list_user_object.h"
#include "src/classroom/teacher_manager_card.h"
#include "src/classroom/teacher_spark_list_controller.h"
#include "src/games/shell/enlarged_image_popup.h"
#include "src/ui/avatar_sprite.h"
#include "src/ui/ui_layout.h"

using engine::Color;
using engine::ui::TextAnchor;

using ZeltorKorvo::UI::UiLayout;

namespace {

using P = ClassroomPopupLayout;

// The status badge colours, one per status 1..6 (draft ... admin review), light enough
// for dark text.
const Color kStatusColours[] = {
    {0.88f, 0.88f, 0.9f, 1.0f}, {1.0f, 0.9f, 0.6f, 1.0f},   {0.7f, 0.92f, 0.72f, 1.0f},
    {0.72f, 0.84f, 1.0f, 1.0f}, {1.0f, 0.76f, 0.74f, 1.0f}, {0.86f, 0.78f, 0.98f, 1.0f},
};
// Has to hold everything placed in the row: the buttons start at 106 and are 44 high, so they end
// at 150 and leave 6 units below.
constexpr float kReviewRow = 156.0f;
constexpr float kRowButton = 44.0f;

// Builds the row that ShowDetails copies for each student. Its listeners name the component on the
// row itself, not the popup, because opening, scoring, approving and rejecting concern that one
// student's record.
ResourceListUserObject* ReviewRowTemplate(engine::Transform* templates, const ClassroomWindowServices& services) {
    auto* row = UiLayout::Place("StudentRow", templates, 0.0f, 0.0f, P::kInner, kReviewRow);
    // The column that holds the rows does not stretch its children, so this preferred height is
    // what gives a row its size.
    row->gameObject()->AddComponent<engine::ui::LayoutElement>()->SetPreferredHeight(kReviewRow);
    row->gameObject()->AddComponent<engine::ui::Image>()->SetColor(Color::White());
    auto* student = row->gameObject()->AddComponent<ResourceListUserObject>();
    student->webService = services.service;
    student->webAPI = services.webAPI;
    student->uiDatabase = services.uiDatabase;
    engine::Ref<ResourceListUserObject> self(student);
    auto* avatar =
        UiLayout::Place("Avatar", row, 8.0f, 10.0f, 64.0f, 64.0f)->gameObject()->AddComponent<engine::ui::Image>();
    avatar->SetColor(Color::White());
    // The frame is square, so a picture with other proportions is fitted into it instead of being
    // stretched.
    avatar->preserveAspect = true;
    avatar->raycastTarget = false;
    // Until the student's own picture arrives (or when there is none): the default one.
    avatar->SetSprite(ZeltorKorvo::AvatarSprite::Make("defaultStudentPicture", engine::Color32(46, 160, 90, 255)));
    student->Avatar = avatar;
    // The texts start at 88 and end 124 units before the right edge. The score starts 104 before
    // that edge, which leaves a gap of 20.
    const float textWidth = P::kInner - 88.0f - 124.0f;
    student->userName = P::Text("Name", row, 88.0f, 4.0f, textWidth, 32.0f, "", 22);
    student->Description = P::Text("Note", row, 88.0f, 38.0f, textWidth, 28.0f, "", 18);
    auto* badge =
        UiLayout::Place("Status", row, 88.0f, 72.0f, 220.0f, 30.0f)->gameObject()->AddComponent<engine::ui::Image>();
    badge->raycastTarget = false;
    student->resourceStatusUI = badge;
    student->resourceStatusColor.assign(std::begin(kStatusColours), std::end(kStatusColours));
    UiLayout::AddText(UiLayout::Fill("Text", badge->transform()), "", 16, TextAnchor::MiddleCenter, UiLayout::kDark);
    // The score opens the score box; its face is the score itself.
    auto* score = P::Text("Score", row, P::kInner - 104.0f, 10.0f, 96.0f, 92.0f, "", 24, TextAnchor::MiddleCenter);
    score->backdrop = UiLayout::kNeutral;
    // A game's points are named as such ("Points: 12"), on two lines when they need them.
    score->resizeTextForBestFit = true;
    score->resizeTextMinSize = 16;
    score->resizeTextMaxSize = 24;
    // The text is the score button's own target graphic, so it must receive taps. The loop at the
    // end of this function leaves it out for the same reason.
    score->raycastTarget = true;
    auto* scoreButton = score->gameObject()->AddComponent<engine::ui::Button>();
    scoreButton->targetGraphic = score;
    scoreButton->onClick.AddPersistentListener(self, &ResourceListUserObject::OpenScore);
    student->ScoreText = score;
    student->scoreButton = scoreButton;
    // An object without size or graphic, so hamburgerButton refers to something although nothing
    // of it is visible in this layout.
    auto* menu = UiLayout::Place("HamburgerButton", row, 0.0f, 0.0f, 0.0f, 0.0f);
    student->hamburgerButton = menu->gameObject();
    // Three equal buttons with 8 units between them and at both sides. With width w they start at
    // 8, 16 + w and 24 + 2w, and the last one ends at kInner - 8.
    const float buttonWidth = (P::kInner - 16.0f - 2 * 8.0f) / 3;
    auto rowButton = [&](const std::string& name, int i, const std::string& key, const Color& fill) {
        const float x = 8.0f + static_cast<float>(i) * (buttonWidth + 8.0f);
        return P::SmallButton(name, row, x, 106.0f, buttonWidth, kRowButton, key, fill);
    };
    student->openButton = rowButton("OpenButton", 0, "review_open", UiLayout::kSecondary);
    student->approveButton = rowButton("ApproveButton", 1, "approve", UiLayout::kPrimary);
    student->rejectButton = rowButton("RejectButton", 2, "reject", UiLayout::kBadge);
    student->openButton->onClick.AddPersistentListener(self, &ResourceListUserObject::OpenResourceContent);
    student->approveButton->onClick.AddPersistentListener(self, &ResourceListUserObject::AproveResource);
    student->rejectButton->onClick.AddPersistentListener(self, &ResourceListUserObject::ReviewResource);
    // Has to run after the last text is made, since it also takes in the button labels. With their
    // raycasts off, a tap on a label lands on the button's face. Inactive objects are included.
    for (auto* text : row->gameObject()->GetComponentsInChildren<engine::ui::Text>(true)) {
        if (text != score) text->raycastTarget = false;
    }
    // Shown by the list once filled.
    row->gameObject()->SetActive(false);
    return student;
}

// The score box: a number from 0 to 100 for the student's game.
PostResourceScore* BuildScoreBox(engine::Transform* card, const ClassroomWindowServices& services) {
    // The shade has the card's full width and its height of 900, the same value as kCardHeight in
    // Build, so the two must change together. The white box inside it spans 300 to 560.
    auto* rt = UiLayout::Place("ScoreBox", card, 0.0f, 0.0f, P::kCardWidth, 900.0f);
    rt->gameObject()->AddComponent<engine::ui::Image>()->SetColor(Color(0.0f, 0.0f, 0.0f, 0.5f));
    auto* box = UiLayout::Place("Box", rt, P::kInset, 300.0f, P::kInner, 260.0f);
    box->gameObject()->AddComponent<engine::ui::Image>()->SetColor(Color::White());
    auto* score = rt->gameObject()->AddComponent<PostResourceScore>();
    score->webAPI = services.webAPI;
    engine::Ref<PostResourceScore> self(score);
    P::Text("Title", box, P::kInset, 16.0f, P::kInner - 2 * P::kInset, 60.0f, "review_score_title", 22);
    score->scoreInput = P::Input("ScoreInput", box, P::kInset, 84.0f, P::kInner - 2 * P::kInset, "review_score_hint");
    // Limits typing to whole numbers.
    score->scoreInput->SetContentType(engine::ui::InputField::ContentType::IntegerNumber);
    // Submit and close share the row: each takes half of what remains after the insets and the gap
    // of 8, so the second button ends at the right inset.
    const float half = (P::kInner - 2 * P::kInset - 8.0f) / 2;
    auto* submit = P::Button("SubmitButton", box, P::kInset, 176.0f, half, "submit", UiLayout::kPrimary);
    // One click both posts the score and closes the box. PostScore is added ahead of Close, and
    // closing is tied to the click rather than to the service's reply.
    submit->onClick.AddPersistentListener(self, &PostResourceScore::PostScore);
    submit->onClick.AddPersistentListener(self, &PostResourceScore::Close);
    auto* close =
        P::Button("CloseButton", box, P::kInset + half + 8.0f, 176.0f, half, "close", UiLayout::kNeutral, UiLayout::kDark);
    close->onClick.AddPersistentListener(self, &PostResourceScore::Close);
    rt->gameObject()->SetActive(false);
    return score;
}

}  // namespace

engine::GameObject* TeacherSparkListBuilder::Build(engine::Transform* canvas, const ClassroomWindowServices& services) {
    // Placed at 30 on the 960 high canvas, the card ends at 930 and leaves the same margin of 30
    // below.
    constexpr float kCardHeight = 900.0f;
    constexpr float kCardRow = 112.0f;
    auto* card = P::Card("TeacherSparkList", canvas, 30.0f, kCardHeight);
    // P::Card gives back the inner card. The popup itself is the card's parent, which carries the
    // controller and is what the caller receives, so closing the popup takes the whole window with
    // it.
    engine::GameObject* go = card->parent()->gameObject();
    auto* popup = go->AddComponent<TeacherSparkListController>();
    popup->webService = services.service;
    popup->webAPI = services.webAPI;
    popup->user = services.user;
    popup->appSettings = services.appSettings;
    engine::Ref<TeacherSparkListController> self(popup);

    // Everything that belongs to the list view hangs below this one object, so the controller can
    // swap the list and the details with two SetActive calls.
    auto* lists = UiLayout::Place("SparkListWindows", card, 0.0f, 0.0f, P::kCardWidth, kCardHeight);
    popup->sparkListWindows = lists->gameObject();
    P::Text("Title", lists, P::kInset, 16.0f, P::kInner, P::kRow, "teacher_sparks_title", 28);
    popup->classesDropdown = P::Dropdown("ClassesDropdown", lists, P::kInset, 80.0f, P::kInner);
    popup->classesDropdown->onValueChanged.AddPersistentListener(self,
                                                                 &TeacherSparkListController::OnClassDropdownChanges);
    auto* tabs = UiLayout::Place("Tabs", lists, P::kInset, 148.0f, P::kInner, P::kRow);
    auto* group = tabs->gameObject()->AddComponent<engine::ui::ToggleGroup>();
    // Two tabs with a gap of 8: the second starts at tabWidth + 8 and ends exactly at kInner.
    const float tabWidth = (P::kInner - 8.0f) / 2;
    auto* sparks = P::Tab("SparksTab", tabs, 0.0f, tabWidth, "teacher_sparks_tab", nullptr);
    auto* resources = P::Tab("ResourcesTab", tabs, tabWidth + 8.0f, tabWidth, "teacher_resources_tab", nullptr);
    // Switched on without notifying, and before the listeners are added, so building the window
    // starts no fill. The first one comes from the controller once the classes have arrived.
    sparks->SetIsOnWithoutNotify(true);
    sparks->SetGroup(group);
    resources->SetGroup(group);
    // The tab that is switched off reports a change too, with false. Without the test it would
    // call FillWithSparks(false), which clears the cards and sets isSpark again just as the other
    // tab is being opened.
    sparks->onValueChanged.AddPersistentListener(self, [](TeacherSparkListController* p, bool on) {
        if (on) p->FillWithSparks(true);
    });
    resources->onValueChanged.AddPersistentListener(self, [](TeacherSparkListController* p, bool on) {
        if (on) p->FillWithResources(true);
    });
    constexpr float kListTop = 216.0f;
    // The list ends 20 units above the close button: it spans 216 to 860 - kRow, and the button
    // starts at 880 - kRow.
    const float listHeight = kCardHeight - kListTop - P::kRow - 40.0f;
    auto* list = UiLayout::Place("ResourceList", lists, P::kInset, kListTop, P::kInner, listHeight);
    auto* column = list->gameObject()->AddComponent<engine::ui::VerticalLayoutGroup>();
    column->spacing = 8.0f;
    // Cards keep their preferred height of 112 instead of being stretched to fill the column when
    // there are only a few.
    column->childForceExpandHeight = false;
    column->childAlignment = TextAnchor::UpperLeft;
    popup->resourceList = list;
    // Lies over the top of the list area, so it is shown only when there are no cards: no class,
    // or an empty report.
    popup->emptyText = P::Text("EmptyText", lists, P::kInset, kListTop, P::kInner, P::kRow, "", 22, TextAnchor::MiddleCenter);
    popup->emptyText->gameObject()->SetActive(false);
    auto* close = P::Button("CloseButton", lists, P::kInset, kCardHeight - P::kRow - 20.0f, P::kInner, "close",
                            UiLayout::kNeutral, UiLayout::kDark);
    close->onClick.AddPersistentListener(self, &TeacherSparkListController::Close);

    // The card template, kept inactive.
    auto* templates = UiLayout::Place("Templates", card, 0.0f, 0.0f, 0.0f, 0.0f);
    // With the parent inactive, the templates below it are neither drawn nor tapped. A copy leaves
    // this state by being instantiated under the list and activated there.
    templates->gameObject()->SetActive(false);
    auto* cardRt = UiLayout::Place("TeacherCard", templates, 0.0f, 0.0f, P::kInner, kCardRow);
    cardRt->gameObject()->AddComponent<engine::ui::LayoutElement>()->SetPreferredHeight(kCardRow);
    auto* face = cardRt->gameObject()->AddComponent<engine::ui::Image>();
    face->SetColor(UiLayout::kNeutral);
    auto* tap = cardRt->gameObject()->AddComponent<engine::ui::Button>();
    tap->targetGraphic = face;
    // The service and the window database are set once on the template. The owner and the content
    // are left open, because the controller sets them on each copy.
    auto* manager = cardRt->gameObject()->AddComponent<TeacherManagerCard>();
    manager->webAPI = services.webAPI;
    manager->uiDatabase = services.uiDatabase;
    tap->onClick.AddPersistentListener(engine::Ref<TeacherManagerCard>(manager), &TeacherManagerCard::OnClick);
    // The spark and resource bodies cover the same area of the card. Filling the card switches one
    // on and the other off, so they are not seen together.
    auto* sparkBody = UiLayout::Place("SparkBody", cardRt, 0.0f, 0.0f, P::kInner, kCardRow);
    manager->sparkBody = sparkBody->gameObject();
    auto* sparkImage = UiLayout::Place("SparkImage", sparkBody, 8.0f, 16.0f, 80.0f, 80.0f)
                           ->gameObject()
                           ->AddComponent<engine::ui::Image>();
    sparkImage->SetColor(Color::White());
    sparkImage->raycastTarget = false;
    manager->SparkImage = sparkImage;
    // Title and date end at kInner - 96, 8 units before the completion count, which starts at
    // kInner - 88.
    manager->sparkTitle = P::Text("SparkTitle", sparkBody, 100.0f, 8.0f, P::kInner - 196.0f, 60.0f, "", 22);
    manager->descSpark = P::Text("DescSpark", sparkBody, 100.0f, 68.0f, P::kInner - 196.0f, 36.0f, "", 20);
    auto* resourceBody = UiLayout::Place("ResourceBody", cardRt, 0.0f, 0.0f, P::kInner, kCardRow);
    manager->resourceBody = resourceBody->gameObject();
    auto* resourceImage = UiLayout::Place("ResourceImage", resourceBody, 8.0f, 16.0f, 80.0f, 80.0f)
                              ->gameObject()
                              ->AddComponent<engine::ui::Image>();
    resourceImage->SetColor(Color::White());
    resourceImage->raycastTarget = false;
    manager->ResourceImage = resourceImage;
    manager->resourceTitle = P::Text("ResourceTitle", resourceBody, 100.0f, 12.0f, P::kInner - 196.0f, 88.0f, "", 22);
    // Placed on the card and not in one of the bodies, because both kinds of card write their
    // count here.
    manager->completeText =
        P::Text("CompleteText", cardRt, P::kInner - 88.0f, 0.0f, 80.0f, kCardRow, "", 24, TextAnchor::MiddleRight);
    // Together with the raycasts switched off on both pictures, this leaves the face as the
    // graphic that takes the card's tap. It must come after all texts of the card are made.
    for (auto* text : cardRt->gameObject()->GetComponentsInChildren<engine::ui::Text>(true))
        text->raycastTarget = false;
    popup->teacherResourcePrefab = manager;

    // A card's students.
    auto* details = UiLayout::Place("Details", card, 0.0f, 0.0f, P::kCardWidth, kCardHeight);
    // The details have the same size as the list view, and their white ground fills the whole
    // card.
    details->gameObject()->AddComponent<engine::ui::Image>()->SetColor(Color::White());
    popup->detailsPanel = details->gameObject();
    auto* header = UiLayout::Place("HeaderImage", details, P::kInset, 16.0f, 80.0f, 80.0f)
                       ->gameObject()
                       ->AddComponent<engine::ui::Image>();
    header->SetColor(Color::White());
    popup->detailsImage = header;
    popup->detailsTitle = P::Text("Title", details, P::kInset + 92.0f, 16.0f, P::kInner - 92.0f, 44.0f, "", 26);
    popup->detailsDescription = P::Text("Description", details, P::kInset + 92.0f, 60.0f, P::kInner - 92.0f, 40.0f, "", 20);
    // Uses the same spacing at the bottom as the list: the rows' area ends at 860 - kRow, 20 units
    // above the back button.
    auto* rows = UiLayout::Place("ListContainer", details, P::kInset, 116.0f, P::kInner, kCardHeight - 116.0f - P::kRow - 40.0f);
    auto* rowColumn = rows->gameObject()->AddComponent<engine::ui::VerticalLayoutGroup>();
    // Rows touch each other; the controller tells them apart by shading every second one.
    rowColumn->spacing = 0.0f;
    rowColumn->childForceExpandHeight = false;
    rowColumn->childAlignment = TextAnchor::UpperLeft;
    popup->detailsContainer = rows;
    // The row template goes under the same inactive parent as the card template. This field keeps
    // the row's object, while teacherResourcePrefab keeps the card's component.
    popup->detailsRowTemplate = ReviewRowTemplate(templates, services)->gameObject();
    auto* back = P::Button("BackButton", details, P::kInset, kCardHeight - P::kRow - 20.0f, P::kInner, "back",
                           UiLayout::kNeutral, UiLayout::kDark);
    back->onClick.AddPersistentListener(self, &TeacherSparkListController::CloseDetails);
    details->gameObject()->SetActive(false);

    // The resource details and the score box are both opened from a student row, so they are added
    // to the card after the details panel and come later among its children.
    popup->resourceInfoController = ResourceInfoBuilder::Build(card, templates, services);
    // The picture viewer hangs from the popup's root instead of the card, so its layout is not
    // tied to the card's area.
    popup->resourceInfoController->pictureViewerReference = ResourceInfoBuilder::BuildPictureViewer(go->transform());
    popup->postScorePopup = BuildScoreBox(card, services);
    return go;
}
