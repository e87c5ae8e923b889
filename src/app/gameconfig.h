#pragma once

#include <QString>

namespace zorv::app {

// Fixed configuration texts of the game.
struct GameConfig {
    // The store page opened by the update dialogs; a setting, overridable with ZORV_STORE_LINK.
    static QString storeLink();
    static inline const QString contentUpdateFunction = QStringLiteral("checkForCards");
    static inline const QString contentUpdateTestFunction = QStringLiteral("checkForCardsTest");
};

} // namespace zorv::app
