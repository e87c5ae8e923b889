#include "menus/menusources.h"

namespace zorv::menus {

MenuSources& MenuSources::shared() {
    static MenuSources sources;
    return sources;
}

QStringList todaysPackImages() {
    return {QStringLiteral("pack_argentinadoge"), QStringLiteral("pack_brazildoge"),
            QStringLiteral("pack_francedoge")};
}

} // namespace zorv::menus
