/*
 * Finds the menus' data sources for a screen object through the base services lookup, and names
 * the fixed pack pictures.
 */
#include "menus/menusources.h"

#include "base/screenservices.h"

namespace zorv::menus {

const MenuSources& MenuSources::of(const QObject* screenObject) {
    return base::serviceOf<MenuSources>(screenObject);
}

QStringList todaysPackImages() {
    return {QStringLiteral("pack_argentinadoge"), QStringLiteral("pack_brazildoge"),
            QStringLiteral("pack_francedoge")};
}

} // namespace zorv::menus
