/*
 * Checks loading a picture from a file URL into an Image while a spinner shows, asking an object
 * for a component, and emptying a container. The load tests build their widgets with ImageItem,
 * and those that need a real file get its URL from WriteFile. A load runs over several frames, so
 * they start it and step the harness until the sprite changes or the spinner hides. Tests with a
 * real download call AttachToRun after making the harness and before the load.
 */
#include "src/ui/object_extensions.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/game_object.h"
#include "engine/media/texture2d.h"
#include "engine/net/player_hooks.h"
#include "engine/testing/harness.h"
#include "engine/ui/image.h"
#include "engine/media/sprite.h"
#include "engine/ui/text.h"
#include "src/ui/transform_utils.h"

namespace {

using ZeltorKorvo::ObjectExtensions;

// The component that runs the download, as a list item would.
class ItemOwner : public engine::Component {};

// A reflection item: an owner, its picture with a default sprite and a hidden spinner.
struct ImageItem {
    // Must stay the first member: members are initialised in order of declaration, and the picture
    // and the spinner are created under its transform.
    engine::GameObject* owner = engine::GameObject::Create("Item");
    engine::ui::Image* image = engine::GameObject::Create("Picture", owner->transform())->AddComponent<engine::ui::Image>();
    engine::GameObject* spinner = engine::GameObject::Create("Spinner", owner->transform());
    // Tests compare this pointer with the image's current sprite, so a changed pointer means that
    // a picture was put in.
    std::shared_ptr<engine::media::Sprite> placeholder =
        engine::media::Sprite::FromTexture(engine::media::Texture2D::Create(1, 1));

    ImageItem() {
        owner->AddComponent<ItemOwner>();
        image->SetSprite(placeholder);
        spinner->SetActive(false);
    }
    engine::Component* component() const { return owner->GetComponent<ItemOwner>(); }
};

std::string WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    return "file://" + path;
}

TEST(ObjectExtensions, LoadImageShowsTheSpinnerThenTheWholePicture) {
    engine::testing::Harness h;
    engine::net::AttachToRun();
    ImageItem item;
    // Width and height differ from each other and from the 1x1 default, so swapped sides or a
    // leftover default would show.
    const std::string url = WriteFile(h.dataPath() + "/reflection.png", engine::media::Texture2D::Create(8, 6)->EncodeToPNG());
    ObjectExtensions::LoadImage(item.component(), url, item.image, item.spinner);
    // Checked before any frame is stepped: the call itself turns the spinner on.
    EXPECT_TRUE(item.spinner->activeSelf());
    ASSERT_TRUE(h.RunUntil([&] { return item.image->sprite() != item.placeholder; }, 200));
    EXPECT_FALSE(item.spinner->activeSelf());
    const auto& sprite = item.image->sprite();
    EXPECT_EQ(sprite->rect().width, 8.0f);
    EXPECT_EQ(sprite->rect().height, 6.0f);
    EXPECT_EQ(sprite->pivot(), engine::Vector2(0.5f, 0.5f));
}

TEST(ObjectExtensions, FailedLoadHidesTheSpinnerAndKeepsTheDefault) {
    // The two rows fail at different points, one at finding the file and one at decoding its
    // bytes, and must end the same way.
    struct Case {
        const char* name;
        bool garbage;  // a file that is not a picture, else a missing file
    };
    for (const Case& c : {Case{"missing", false}, Case{"not a picture", true}}) {
        SCOPED_TRACE(c.name);
        engine::testing::Harness h;
        engine::net::AttachToRun();
        ImageItem item;
        std::string url = "file://" + h.dataPath() + "/missing.png";
        if (c.garbage) url = WriteFile(h.dataPath() + "/broken.png", {'n', 'o', 't', ' ', 'p', 'n', 'g'});
        ObjectExtensions::LoadImage(item.component(), url, item.image, item.spinner);
        EXPECT_TRUE(item.spinner->activeSelf());
        // Waits for the spinner, because the sprite is expected not to change and could not signal
        // the end.
        ASSERT_TRUE(h.RunUntil([&] { return !item.spinner->activeSelf(); }, 200));
        EXPECT_EQ(item.image->sprite(), item.placeholder);
    }
}

TEST(ObjectExtensions, LoadImageWithAnEmptyAddressDoesNothing) {
    engine::testing::Harness h;
    ImageItem item;
    ObjectExtensions::LoadImage(item.component(), "", item.image, item.spinner);
    // A few frames give a load that was started by mistake the time to show.
    h.StepFrames(3);
    EXPECT_FALSE(item.spinner->activeSelf());
    EXPECT_EQ(item.image->sprite(), item.placeholder);
}

TEST(ObjectExtensions, LoadImageWithoutASpinnerOrAfterThePictureDied) {
    engine::testing::Harness h;
    engine::net::AttachToRun();
    const std::string url = WriteFile(h.dataPath() + "/a.png", engine::media::Texture2D::Create(4, 4)->EncodeToPNG());
    ImageItem item;
    // A null spinner is allowed, and the picture must still arrive.
    ObjectExtensions::LoadImage(item.component(), url, item.image, nullptr);
    ASSERT_TRUE(h.RunUntil([&] { return item.image->sprite() != item.placeholder; }, 200));

    // The picture goes away while its download runs: nothing is written to it.
    ImageItem other;
    // Made outside the item, so that destroying it leaves the owner and the spinner alive. The
    // spinner hiding then tells that the load has ended without its picture.
    auto* otherPicture = engine::GameObject::Create("Detached")->AddComponent<engine::ui::Image>();
    ObjectExtensions::LoadImage(other.component(), url, otherPicture, other.spinner);
    engine::Object::Destroy(otherPicture->gameObject());
    ASSERT_TRUE(h.RunUntil([&] { return !other.spinner->activeSelf(); }, 200));
}

TEST(ObjectExtensions, LoadImageWithoutAnOwnerIsRefused) {
    engine::testing::Harness h;
    ImageItem item;
    // Without an owner the call logs an error and leaves the spinner off.
    h.ExpectLog(engine::LogLevel::Error, "ObjectExtensions::LoadImage");
    ObjectExtensions::LoadImage(nullptr, "file:///x.png", item.image, item.spinner);
    EXPECT_FALSE(item.spinner->activeSelf());
}

TEST(ObjectExtensions, HasComponentAsksTheObject) {
    engine::testing::Harness h;
    auto* go = engine::GameObject::Create("Label");
    go->AddComponent<engine::ui::Text>();
    EXPECT_TRUE(ObjectExtensions::hasComponent<engine::ui::Text>(go));
    EXPECT_FALSE(ObjectExtensions::hasComponent<engine::ui::Image>(go));
    // A null object is answered with false.
    EXPECT_FALSE(ObjectExtensions::hasComponent<engine::ui::Text>(nullptr));
}

TEST(TransformUtils, ClearEmptiesAContainerAndToleratesNull) {
    engine::testing::Harness h;
    auto* list = engine::GameObject::Create("List");
    for (int i = 0; i < 4; ++i) engine::GameObject::Create("Row", list->transform());
    TransformUtils::Clear(list->transform());
    TransformUtils::Clear(nullptr);
    // The count is read after a frame, so the rows need not be gone the moment Clear returns.
    h.StepFrame();
    EXPECT_EQ(list->transform()->childCount(), 0);
}

}  // namespace
