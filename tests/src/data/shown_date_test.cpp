// Dates from the service as the app shows them.
#include <gtest/gtest.h>

#include "src/data/shown_date.h"

namespace {

TEST(ShownDate, EveryServiceFormIsTheAppsShortDate) {
    struct Case {
        const char* from;
        const char* shown;
    };
    const Case cases[] = {
        {"2030/06/30", "6/30/2030"},        // a due date as the service keeps it
        {"2031-02-01", "2/1/2031"},         // written with dashes
        {"2026-12-20T04:21:11Z", "12/20/2026"},  // a time stamp
        {"12/20/2026", "12/20/2026"},       // already the app's own
        {"", ""},
        {"soon", "soon"},                   // no date: as it came
        {"2030/13/01", "2030/13/01"},       // no such month
    };
    for (const Case& c : cases) EXPECT_EQ(ShownDate::Of(c.from), c.shown) << c.from;
}

}  // namespace
