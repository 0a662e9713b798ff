/*
 * Feeds CSV text straight to LocalizationTable::Read and checks the language codes and the text
 * stored for each language and key. The cases cover quoting, line endings, repeated keys and rows
 * that are too short.
 */
#include "src/core/localization_table.h"

#include <gtest/gtest.h>

namespace {

TEST(LocalizationTable, ReadsHeaderQuotedFieldsAndCrLf) {
    LocalizationTable t;
    // Inside quotes a comma and a line break are plain text and a doubled quote is one quote, so
    // the field reads a, "b". The blank last line adds no key, leaving two.
    t.Read("key,en,es\r\nhello,Hello,Hola\r\nquote,\"a, \"\"b\"\"\",\"c\nd\"\r\n\r\n");
    EXPECT_EQ(t.languageCodes, (std::vector<std::string>{"en", "es"}));
    EXPECT_EQ(t.possibleLanguages["en"]["hello"], "Hello");
    EXPECT_EQ(t.possibleLanguages["es"]["hello"], "Hola");
    EXPECT_EQ(t.possibleLanguages["en"]["quote"], "a, \"b\"");
    EXPECT_EQ(t.possibleLanguages["es"]["quote"], "c\nd");
    EXPECT_EQ(t.possibleLanguages["en"].size(), 2u);
}

TEST(LocalizationTable, FirstRowOfAKeyWinsPerLanguage) {
    LocalizationTable t;
    t.Read("k,en,es\nx,one,uno\nx,two,dos\n");
    EXPECT_EQ(t.possibleLanguages["en"]["x"], "one");
    EXPECT_EQ(t.possibleLanguages["es"]["x"], "uno");
}

TEST(LocalizationTable, ShortRowLeavesTheMissingTextAbsent) {
    LocalizationTable t;
    t.Read("k,en,es\nshort,only english\nlater,L,M\nshort,again,otra\n");
    EXPECT_EQ(t.possibleLanguages["en"]["short"], "only english");
    // Absent in the short row, so the later row supplies it.
    EXPECT_EQ(t.possibleLanguages["es"]["short"], "otra");
    EXPECT_EQ(t.possibleLanguages["es"]["later"], "M");
}

TEST(LocalizationTable, RowsWithFewerThanTwoFieldsAreSkipped) {
    LocalizationTable t;
    // The last row has no line break after it and must still be read.
    t.Read("k,en\n\nlonely\n\r\nok,fine");
    EXPECT_EQ(t.possibleLanguages["en"].size(), 1u);
    EXPECT_EQ(t.possibleLanguages["en"]["ok"], "fine");
}

}  // namespace
