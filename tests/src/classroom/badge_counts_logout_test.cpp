// Signing out forgets the open-assignment counts, so that the next user to sign in on the
// device never sees the last one's badges.

#include <gtest/gtest.h>

#include "src/core/assignment_loader.h"
#include "src/core/assignment_request_manager.h"
#include "tests/src/classroom/served_app.h"

namespace {

TEST(BadgeCounts, SigningOutForgetsTheLastStudentsCounts) {
    zeltor_test::ClassroomApp app;
    ASSERT_TRUE(app.Boot());
    ASSERT_TRUE(app.SignIn("student"));
    auto& manager = AssignmentRequestManager::instance();
    ASSERT_TRUE(app.WaitFor([&] {
        for (const auto& entry : manager.loaderDict()) {
            if (!entry.second->IsDataAvailable) return false;
        }
        return true;
    }));
    ASSERT_TRUE(manager.HasAssignments());
    const auto before = manager.loaderDict().front().second;

    ASSERT_TRUE(ZeltorKorvo::ZeltorLib::IsUp());
    ZeltorKorvo::ZeltorLib::Instance().Logout();
    EXPECT_FALSE(manager.HasAssignments());
    for (const auto& entry : manager.loaderDict()) {
        SCOPED_TRACE(static_cast<int>(entry.first));
        EXPECT_FALSE(entry.second->IsDataAvailable);
        EXPECT_EQ(entry.second->count, 0);
        EXPECT_TRUE(entry.second->GameResourcesIDs.empty());
        EXPECT_TRUE(entry.second->needRefresh);
        EXPECT_EQ(entry.second->appId, entry.first);
    }
    // A reply still under way for the old user lands in the loader that was replaced.
    EXPECT_NE(manager.loaderDict().front().second, before);
    app.Settle(20);
    EXPECT_FALSE(manager.HasAssignments());
}

}  // namespace
