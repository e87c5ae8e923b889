#include "menus/menusources.h"

#include "base/screenservices.h"

namespace zorv::menus {

const MenuSources& MenuSources::of(const QObject* screenObject) {
    static const MenuSources empty;
    const auto* sources = base::screenService<MenuSources>(screenObject);
    return sources ? *sources : empty;
}

QStringList todaysPackImages() {
    return {QStringLiteral("pack_argentinadoge"), QStringLiteral("pack_brazildoge"),
            QStringLiteral("pack_francedoge")};
}

} // namespace zorv::menus
