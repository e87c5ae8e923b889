#pragma once

#include "worldcup/cuprun.h"

#include <QString>

#include <functional>
#include <memory>

class QObject;

namespace zorv::worldcup {

// What the cup screens borrow from the composition root. The game's wiring (install) puts one into
// the game's screen services at start-up; a process without one (tests, the screenshot tool) gets a
// stand-alone one over the shipped catalogues, its store in the documents folder.
class WorldCupContext {
public:
    CupCatalogue catalogue;
    // The folder of the cups' stores ("wc_" + code); empty keeps them in memory.
    QString folder;
    // Makes the engine of a new or restored cup; none plays the match engine.
    std::function<std::unique_ptr<CupEngine>()> engine;
    // A fixed seed for new cups (tests); none draws one.
    std::optional<qint64> seed;

    // The context a cup screen object finds through its engine (base::ScreenServices), or the
    // stand-alone one.
    static const WorldCupContext& of(const QObject* screenObject);
    // The stand-alone context: the shipped catalogue, the store in the documents folder of the
    // moment. What a screen gets without the game's wiring.
    static const WorldCupContext& unwired();
};

} // namespace zorv::worldcup
