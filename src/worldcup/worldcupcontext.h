#pragma once

#include "worldcup/cuprun.h"

#include <QString>

#include <functional>
#include <memory>

namespace zorv::worldcup {

// What the cup screens borrow from the composition root. The game's wiring (install) sets one at
// start-up; a process without one (tests, the screenshot tool) gets a stand-alone one over the
// shipped catalogues, its store in the documents folder.
class WorldCupContext {
public:
    CupCatalogue catalogue;
    // The folder of the cups' stores ("wc_" + code); empty keeps them in memory.
    QString folder;
    // Makes the engine of a new or restored cup; none plays the match engine.
    std::function<std::unique_ptr<CupEngine>()> engine;
    // A fixed seed for new cups (tests); none draws one.
    std::optional<qint64> seed;

    // Kept: the QML engine makes the cup manager with no arguments.
    static WorldCupContext& shared();
    // The caller keeps ownership; null returns to the stand-alone context.
    static void install(WorldCupContext* context);
};

} // namespace zorv::worldcup
