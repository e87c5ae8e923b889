/*
 * Builds the walkout's card map by laying an owned copy's evolved values over its catalogue card,
 * then adding the copy's face.
 */
#include "evolutions/qml/walkoutcard.h"

#include "cardviews/cardsource.h"
#include "cardviews/cellrules.h"
#include "packs/qml/packscreensqml.h"

namespace zorv::evolutions {

QVariantMap walkoutCardOf(const packs::InventoryCard& copy, const cardviews::CardSource& source) {
    if (!copy.card) return {};
    // Held by value, so the changes below stay out of the catalogue.
    cards::Card shown = copy.catalogueCard();
    shown.overall = copy.getOverall();
    shown.cardType = copy.getCardType();
    // A stat without an evolved value keeps the catalogue's.
    for (const cards::Stat stat : cards::kAllStats)
        if (const auto value = copy.evolvedStats[static_cast<std::size_t>(stat)])
            shown.vals.set(stat, *value);
    QVariantMap card = packs::cardToMap(shown);
    card[QStringLiteral("face")] = cardviews::inventoryFace(copy, source);
    return card;
}

} // namespace zorv::evolutions
