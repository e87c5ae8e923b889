#pragma once

#include "packs/inventorycard.h"

#include <QVariantMap>

namespace zorv::cardviews {
class CardSource;
}

namespace zorv::evolutions {

// The walkout's card of an owned copy an evolution has raised: the catalogue card with the copy's
// evolved rating, kind and values (the banners and the confetti read them) and the copy's own face
// for the big card. Empty for a copy without its catalogue card.
QVariantMap walkoutCardOf(const packs::InventoryCard& copy, const cardviews::CardSource& source);

} // namespace zorv::evolutions
