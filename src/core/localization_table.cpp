/*
 * Parses separated text into rows of fields, then spreads the rows into one key-to-text map per
 * language. SplitRows walks the characters once with two flags, for being inside quotes and for
 * having met real content in the field. Read takes the codes from the first row, and column n + 1
 * of later rows belongs to languageCodes[n].
 */
#include "src/core/localization_table.h"

#include <algorithm>

namespace {

// Needed for CRLF text: splitting at the line feed leaves the carriage return on the last field of
// an unquoted row.
std::string WithoutCarriageReturns(std::string s) {
    s.erase(std::remove(s.begin(), s.end(), '\r'), s.end());
    return s;
}

}  // namespace

std::vector<std::vector<std::string>> LocalizationTable::SplitRows(std::string_view text, char lineSeparator,
                                                                   char fieldSeparator) {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string field;
    bool quoted = false;
    bool fieldStarted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"') {
                // A doubled quote adds one quote and skips the second, so "a ""b""" in the text
                // gives a "b".
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    field += '"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
            continue;
        }
        // A quote opens a quoted field only before any real content; in 5" wide it stays an
        // ordinary character. Clearing the field drops spaces that stood before the quote.
        if (c == '"' && !fieldStarted) {
            field.clear();
            quoted = true;
            fieldStarted = true;
        } else if (c == fieldSeparator) {
            row.push_back(std::move(field));
            field.clear();
            fieldStarted = false;
        } else if (c == lineSeparator) {
            row.push_back(std::move(field));
            rows.push_back(std::move(row));
            row.clear();
            field.clear();
            fieldStarted = false;
        } else {
            field += c;
            if (c != '\r' && c != ' ') fieldStarted = true;
        }
    }
    // Keeps a last row that has no line separator after it, while text ending in a separator gains
    // no extra empty row.
    if (fieldStarted || !field.empty() || !row.empty()) {
        row.push_back(std::move(field));
        rows.push_back(std::move(row));
    }
    return rows;
}

void LocalizationTable::Read(std::string_view text, char lineSeparator, char fieldSeparator) {
    auto rows = SplitRows(text, lineSeparator, fieldSeparator);
    if (rows.empty()) return;
    for (std::size_t f = 1; f < rows[0].size(); ++f) {
        std::string code = WithoutCarriageReturns(rows[0][f]);
        languageCodes.push_back(code);
        possibleLanguages.emplace(code, std::map<std::string, std::string>{});
    }
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const auto& fields = rows[r];
        // Drops blank lines, which arrive as a single empty field, and keys without any text.
        if (fields.size() < 2) continue;
        const std::string key = WithoutCarriageReturns(fields[0]);
        for (std::size_t n = 0; n < languageCodes.size(); ++n) {
            if (n + 1 >= fields.size()) break;
            auto& texts = possibleLanguages[languageCodes[n]];
            // With the header key,en,fr the row hi,Hello,Salut stores Hello under en and Salut
            // under fr.
            if (texts.count(key) == 0) texts.emplace(key, WithoutCarriageReturns(fields[n + 1]));
        }
    }
}
