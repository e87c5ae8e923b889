#pragma once

#include <QString>

namespace zorv::base {

// Where the game finds its shipped files and keeps the player's own ones.
//  - the bundle: shipped content (data/), from ZORV_DATA_DIR or the folder chosen at build time;
//  - the documents folder: database and defaults, from ZORV_HOME or the platform's app data folder.
class Paths {
public:
    static QString bundleDir();
    static QString documentsDir();

    // "players", "json" -> <bundle>/players.json; an empty string when the file is not there.
    static QString bundleResource(const QString& name, const QString& extension);

    // Overrides for tests and tools; an empty string restores the default. Kept for the process:
    // where the bundle and the save live is the process's, read before any graph or set exists.
    static void setBundleDir(const QString& dir);
    static void setDocumentsDir(const QString& dir);
};

} // namespace zorv::base
