#pragma once

// Everything the player owns, as one canonical text: every table of the game database with its
// rows in order. Two databases hold the same state exactly when their dumps are equal. An empty
// table reads as an absent one (tables are made on first use, some before their unit of work).

#include <SQLiteCpp/SQLiteCpp.h>

#include <algorithm>
#include <string>
#include <vector>

namespace zorv::test {

inline std::string dumpState(const std::string& path) {
    SQLite::Database db(path, SQLite::OPEN_READONLY);
    std::string out;
    SQLite::Statement tables(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE "
                                 "'sqlite_%' ORDER BY name");
    while (tables.executeStep()) {
        const std::string name = tables.getColumn(0).getString();
        SQLite::Statement rows(db, "SELECT * FROM \"" + name + "\"");
        std::vector<std::string> lines;
        while (rows.executeStep()) {
            std::string line;
            for (int i = 0; i < rows.getColumnCount(); ++i) {
                line += rows.getColumn(i).isNull() ? std::string("NULL") : rows.getColumn(i).getString();
                line += i + 1 < rows.getColumnCount() ? "|" : "\n";
            }
            lines.push_back(std::move(line));
        }
        std::sort(lines.begin(), lines.end());
        if (lines.empty()) continue;
        out += "[" + name + "]\n";
        for (const auto& line : lines)
            out += line;
    }
    return out;
}

inline std::string integrityCheck(const std::string& path) {
    SQLite::Database db(path, SQLite::OPEN_READONLY);
    return db.execAndGet("PRAGMA integrity_check").getString();
}

} // namespace zorv::test
