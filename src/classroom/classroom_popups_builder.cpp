/*
 * Makes the class-room windows for one canvas and records them in the UIDatabase, where other code
 * can find them. Build collects the services once and passes them to a builder for each window;
 * three of these are separate classes, while the spark card is laid out here. The card is a hidden
 * template, not a window of its own. Last, Build links the class-room popup to the assign wizard,
 * so both must exist by then.
 */
#include "src/classroom/classroom_popups_builder.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/classroom/assign_popup.h"
#include "src/classroom/assign_popup_builder.h"
#include "src/classroom/assing_spark_card.h"
#include "src/classroom/class_room_list.h"
#include "src/classroom/class_room_list_builder.h"
#include "src/classroom/classroom_popup_layout.h"
#include "src/classroom/teacher_spark_list_builder.h"
#include "src/ui/ui_layout.h"

using engine::Color;
using engine::ui::TextAnchor;

using ZeltorKorvo::UI::UiLayout;

namespace {

using P = ClassroomPopupLayout;

}  // namespace

AssignPopup* ClassroomPopupsBuilder::BuildAssignPopup(engine::Transform* canvas, const ClassroomWindowServices& services) {
    return AssignPopupBuilder::Build(canvas, services);
}

ClassRoomList* ClassroomPopupsBuilder::BuildClassRoomList(engine::Transform* canvas,
                                                          const ClassroomWindowServices& services) {
    return ClassRoomListBuilder::Build(canvas, services);
}

// Lays out one spark card, 440 by 668, and returns its object for use as a template. The
// AssingSparkCard component gets its services, its widgets and its button handlers here, so the
// card is complete before it is used. The rows are at fixed heights: a new row means moving those
// below it and raising kHeight.
engine::GameObject* ClassroomPopupsBuilder::BuildSparkCardTemplate(engine::Transform* canvas,
                                                                   const ClassroomWindowServices& services) {
    constexpr float kWidth = 440.0f;
    constexpr float kHeight = 668.0f;
    constexpr float kPad = 16.0f;
    // The holder has no size and is inactive, which keeps everything under it off the screen.
    auto* holder = UiLayout::Place("ClassroomTemplates", canvas, 0.0f, 0.0f, 0.0f, 0.0f);
    holder->gameObject()->SetActive(false);
    auto* rt = UiLayout::Place("SparkCard", holder, 0.0f, 0.0f, kWidth, kHeight);
    engine::GameObject* go = rt->gameObject();
    // The card is inactive in its own right too, so taking it out of the holder does not make it
    // appear; whoever uses it has to activate it.
    go->SetActive(false);
    go->AddComponent<engine::ui::Image>()->SetColor(Color::White());
    auto* card = go->AddComponent<ZeltorKorvo::AssingSparkCard>();
    card->webService = services.service;
    card->webAPI = services.webAPI;
    card->eventManager = services.events;
    card->audioManager = services.audioManager;
    card->coCreation = services.coCreation;
    card->uiDatabase = services.uiDatabase;
    engine::Ref<ZeltorKorvo::AssingSparkCard> self(card);
    auto* cover =
        UiLayout::Place("Cover", rt, 0.0f, 0.0f, kWidth, 220.0f)->gameObject()->AddComponent<engine::ui::Image>();
    cover->SetColor(Color::White());
    // A plain sprite stands in as the cover until another is set. The image colour is white so
    // that it does not tint whatever sprite is shown.
    cover->SetSprite(UiLayout::SolidSprite(UiLayout::kNeutral, "spark_cover_default"));
    card->coverImage = cover;
    // Centred on the cover: 90 above, 40 for the words and 90 below make up its height of 220.
    auto* spinner = P::Text("Spinner", rt, 0.0f, 90.0f, kWidth, 40.0f, "loading", 22, TextAnchor::MiddleCenter);
    card->spinner = spinner->gameObject();
    // Placed in the cover's lower right corner: x runs from 384 to 424, in line with the right
    // padding, and y ends at 216, 4 above the cover's edge.
    auto* play = UiLayout::Place("PlayImage", rt, kWidth - 56.0f, 176.0f, 40.0f, 40.0f);
    play->gameObject()->AddComponent<engine::ui::Image>()->SetColor(UiLayout::kPrimary);
    card->playImage = play->gameObject();
    card->title = P::Text("Title", rt, kPad, 232.0f, kWidth - 2 * kPad, 44.0f, "", 26);
    auto* avatar =
        UiLayout::Place("Avatar", rt, kPad, 284.0f, 48.0f, 48.0f)->gameObject()->AddComponent<engine::ui::Image>();
    avatar->SetColor(Color::White());
    avatar->SetSprite(UiLayout::SolidSprite(UiLayout::kNeutral, "spark_avatar_default"));
    card->avatarImage = avatar;
    card->user = P::Text("User", rt, kPad + 60.0f, 284.0f, kWidth - 2 * kPad - 60.0f, 48.0f, "", 22);
    constexpr float kLabel = 196.0f;
    // The values start at 16 + 196 + 16 = 228 and are 440 - 16 - 228 = 196 wide, so they line up
    // with the right-hand column of buttons.
    constexpr float kValueX = kPad + kLabel + 16.0f;
    P::Text("FromLabel", rt, kPad, 340.0f, kLabel, 32.0f, "spark_from", 20);
    card->fromAssignerText = P::Text("FromAssigner", rt, kValueX, 340.0f, kWidth - kPad - kValueX, 32.0f, "", 20);
    P::Text("DueLabel", rt, kPad, 374.0f, kLabel, 32.0f, "assign_due_date", 20);
    card->dueDateText = P::Text("DueDate", rt, kValueX, 374.0f, kWidth - kPad - kValueX, 32.0f, "", 20);
    card->content = P::Text("Message", rt, kPad, 410.0f, kWidth - 2 * kPad, 60.0f, "", 20, TextAnchor::UpperLeft);
    // Two columns with padding at both sides and between them: (440 - 48) / 2 = 196. The right one
    // starts at 2 * 16 + 196 = 228 and ends at 424.
    const float half = (kWidth - 3 * kPad) / 2;
    // P::Button would make these a full row of 56 high. At 52, the rows at 480, 540 and 600 are 8
    // apart, and the last ends at 652, which leaves the usual 16 below it.
    auto button = [&](const char* name, float x, float y, float w, const char* key, const Color& fill,
                      const Color& ink) {
        auto* b = UiLayout::MakeButton(name, rt, y, key, fill, ink);
        P::Fit(b, x, y, w, 52.0f);
        return b;
    };
    card->createSparkButton = button("CreateSparkButton", kPad, 480.0f, kWidth - 2 * kPad, "spark_create",
                                     UiLayout::kPrimary, Color::White());
    card->playButton = button("PlayButton", kPad, 540.0f, half, "spark_play", UiLayout::kSecondary, Color::White());
    card->reviewButton =
        button("ReviewButton", 2 * kPad + half, 540.0f, half, "spark_review", UiLayout::kSecondary, Color::White());
    card->assignButton = button("AssignButton", kPad, 600.0f, half, "assign", UiLayout::kNeutral, UiLayout::kDark);
    card->deleteButton =
        button("DeleteButton", 2 * kPad + half, 600.0f, half, "spark_delete", UiLayout::kBadge, Color::White());
    // The handlers are bound to this card's own component through self, so a click acts on the
    // card that holds the button.
    card->createSparkButton->onClick.AddPersistentListener(self, &ZeltorKorvo::AssingSparkCard::OnCreateSpark);
    card->playButton->onClick.AddPersistentListener(self, &ZeltorKorvo::AssingSparkCard::OnPlay);
    card->reviewButton->onClick.AddPersistentListener(self, &ZeltorKorvo::AssingSparkCard::OnReviewButtonSelected);
    card->assignButton->onClick.AddPersistentListener(self, &ZeltorKorvo::AssingSparkCard::OnAssign);
    card->deleteButton->onClick.AddPersistentListener(self, &ZeltorKorvo::AssingSparkCard::OnDelete);
    return go;
}

engine::GameObject* ClassroomPopupsBuilder::BuildTeacherSparkList(engine::Transform* canvas,
                                                                  const ClassroomWindowServices& services) {
    return TeacherSparkListBuilder::Build(canvas, services);
}

// Fills four entries of db: the spark list, the card template, the class-room popup and the assign
// wizard. Each call builds a new set under the canvas and overwrites these entries, so it is meant
// to run once for a canvas.
void ClassroomPopupsBuilder::Build(engine::Transform* canvas, ZeltorKorvo::UI::UIDatabase& db) {
    const ClassroomWindowServices services = ClassroomWindowServices::FromHub(db);
    db.teacherSparkList = BuildTeacherSparkList(canvas, services);
    db.SparkCard = BuildSparkCardTemplate(canvas, services);
    ClassRoomList* rooms = BuildClassRoomList(canvas, services);
    AssignPopup* wizard = BuildAssignPopup(canvas, services);
    // A class room or student made from the wizard's "create new" shows in its picker.
    rooms->OnStudentCreated.AddPersistentListener(engine::Ref<AssignPopup>(wizard), &AssignPopup::RefreshList);
    // Both components are stored as their objects, since opening a window means activating its
    // object. For the class rooms that is the popup's root, with the dimmer and the card under it.
    db.CreationWindows = rooms->gameObject();
    db.AssignPopup = wizard->gameObject();
}
