// The registry's graphics bank against the stand-in service: categories fill the dropdown
// and give their ids in its order; a search gives the service's pictures as records.
#include "src/core/graphics_bank_service.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/rect_transform.h"
#include "service/database.h"
#include "src/core/app.h"
#include "tests/src/core/menu_road.h"

namespace {

// Signs in as a teacher over the menu road's server before each test. Expected values are read
// from that server's own store, so the tests hold for whatever pictures and categories it
// contains.
class GraphicsBankServiceRoad : public ::testing::Test, public zeltor_test::MenuRoad {
protected:
    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        Boot("");
        // A failed assertion inside SignIn only leaves SignIn. The macro passes the failure on, so
        // SetUp stops and the test body is not run.
        ASSERT_NO_FATAL_FAILURE(SignIn("teacher"));
    }

    // Runs a query directly on the service's store and returns its single number. With no value
    // the result is -1, which cannot be mistaken for a count of 0.
    int StoredInt(const std::string& sql) {
        int value = -1;
        zeltor_test::WithServiceStore(server, [&](zeltor::service::Database& store, zeltor::service::MediaStore&) {
            value = static_cast<int>(store.QueryInt(sql).value_or(-1));
        });
        return value;
    }
};

TEST_F(GraphicsBankServiceRoad, TheRegistryHoldsTheImporterAndTheBank) {
    ASSERT_NE(App::reference, nullptr);
    EXPECT_NE(App::reference->imageImporter, nullptr);
    // The cast checks the concrete type behind the registry's pointer: it gives null for any other
    // implementation as well as for an empty pointer.
    EXPECT_NE(dynamic_cast<GraphicsBankService*>(App::reference->graphicsBankService.get()), nullptr);
}

TEST_F(GraphicsBankServiceRoad, CategoriesFillTheDropdownInTheOrderOfTheirIds) {
    auto* holder = engine::GameObject::Create<engine::ui::RectTransform>("DropdownHolder");
    engine::Ref<engine::ui::Dropdown> dropdown = holder->AddComponent<engine::ui::Dropdown>();
    std::shared_ptr<std::vector<int>> ids;
    int calls = 0;
    auto* bank = App::reference->graphicsBankService.get();
    bank->GetGraphicsBankCategories(dropdown, [&](std::shared_ptr<std::vector<int>> got) {
        ids = std::move(got);
        ++calls;
    });
    ASSERT_TRUE(WaitFor([&] { return calls == 1; }));
    ASSERT_TRUE(ids);
    const int stored = StoredInt("SELECT COUNT(*) FROM graphics_categories");
    // With fewer than two categories the order check below would prove nothing.
    ASSERT_GT(stored, 1);
    EXPECT_EQ(static_cast<int>(ids->size()), stored);
    EXPECT_EQ(dropdown->options.size(), ids->size());
    for (std::size_t i = 0; i < ids->size(); ++i) {
        SCOPED_TRACE(i);
        const int id = (*ids)[i];
        int matches = 0;
        // Position is the only link between an option and its id, so each pair is looked up
        // together. A count of 0 means the name at this index belongs to a different id. The
        // values are bound as parameters, so quotes in a name cannot break the query.
        zeltor_test::WithServiceStore(server, [&](zeltor::service::Database& store, zeltor::service::MediaStore&) {
            matches = static_cast<int>(store.QueryInt("SELECT COUNT(*) FROM graphics_categories WHERE id = ? AND name = ?",
                                                      static_cast<int64_t>(id), dropdown->options[i]->text)
                                           .value_or(0));
        });
        EXPECT_EQ(matches, 1) << "option " << dropdown->options[i]->text << " has the id of another category";
    }

    // A second reply refills the same list the caller holds.
    std::shared_ptr<std::vector<int>> first = ids;
    bank->GetGraphicsBankCategories(dropdown, [&](std::shared_ptr<std::vector<int>> got) {
        ids = std::move(got);
        ++calls;
    });
    ASSERT_TRUE(WaitFor([&] { return calls == 2; }));
    // Compares addresses, not contents: the bank reuses one list, so a caller that kept the
    // pointer from the first reply sees the refilled ids too.
    EXPECT_EQ(ids.get(), first.get());
    EXPECT_EQ(dropdown->options.size(), ids->size()) << "the options are replaced, not added to";
}

TEST_F(GraphicsBankServiceRoad, ASearchGivesThePicturesOfItsCategoryAndKeyword) {
    // Pairs the search arguments with a condition that counts the same pictures directly in the
    // store.
    struct Case {
        const char* name;
        std::string keyword;
        std::string category;
        std::string where;
    };
    // Category "0" asks for all categories, hence the condition that is true for every row. An
    // empty keyword puts no limit on the name.
    const std::vector<Case> cases = {
        {"a whole category", "", "1", "category_id = 1"},
        {"every category", "", "0", "1 = 1"},
        {"a keyword", "a", "2", "category_id = 2 AND name LIKE '%a%'"},
        {"a keyword that matches nothing", "zzzqqq", "1", "category_id = 1 AND name LIKE '%zzzqqq%'"},
    };
    auto* bank = App::reference->graphicsBankService.get();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both are made anew for each case. The flag tells a reply with no pictures from no reply
        // at all, and a search without matches must still deliver a list, not null.
        std::shared_ptr<std::vector<PictureImporterData>> got;
        bool replied = false;
        bank->SearchGraphicsBank(c.keyword, c.category, [&](std::shared_ptr<std::vector<PictureImporterData>> list) {
            got = std::move(list);
            replied = true;
        });
        ASSERT_TRUE(WaitFor([&] { return replied; }));
        ASSERT_TRUE(got);
        const int expected = StoredInt("SELECT COUNT(*) FROM graphics WHERE " + c.where);
        // A reply holds at most 200 pictures: 350 stored matches would give 200, while 12 would
        // give 12.
        EXPECT_EQ(static_cast<int>(got->size()), std::min(expected, 200));
        for (const PictureImporterData& p : *got) {
            EXPECT_GT(p.id, 0);
            EXPECT_FALSE(p.image.empty());
            EXPECT_FALSE(p.name.empty());
            // A search over all categories may return pictures of any of them, so there is no
            // single value to compare with.
            if (c.category != "0") {
                EXPECT_EQ(p.category, c.category);
            }
        }
    }
}

}  // namespace
