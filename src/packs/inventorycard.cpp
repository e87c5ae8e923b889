/*
 * Answers questions about an owned copy by putting its evolved values, where set, over those of
 * the catalogue card it points to.
 */
#include "packs/inventorycard.h"

#include "base/fatal.h"
#include "base/localization.h"

namespace zorv::packs {

// Stops the program instead of following a null pointer; the other methods reach the card through
// here.
const cards::Card& InventoryCard::catalogueCard() const {
    if (!card) base::fatalStop("InventoryCard without its catalogue card");
    return *card;
}

QString InventoryCard::getClubCode() const {
    return catalogueCard().clubCode().value_or(QString());
}

QString InventoryCard::getLeagueCode() const {
    return catalogueCard().leagueCode().value_or(QString());
}

std::int64_t InventoryCard::getOverall() const {
    // An evolved rating wins even when it is lower.
    return evolvedOverall ? *evolvedOverall : catalogueCard().overall;
}

cards::CardType InventoryCard::getCardType() const {
    return evolvedCardType ? *evolvedCardType : catalogueCard().cardType;
}

std::int64_t InventoryCard::getStat(cards::Stat stat) const {
    // The enum value is the array index, so the order of Stat and the size of evolvedStats must
    // match.
    if (const auto& value = evolvedStats[static_cast<size_t>(stat)]) return *value;
    const auto value = catalogueCard().vals.get(stat);
    if (!value) {
        // Reading the id directly is fine, since catalogueCard() has already checked the pointer.
        base::fatalStop("InventoryCard: card " + std::to_string(card->id) + " has no " +
                        std::string(cards::statKey(stat)));
    }
    return *value;
}

// Additional positions come first and the main one last.
QStringList InventoryCard::listAllPositions() const {
    QStringList list = catalogueCard().additionalPositions.value_or(QStringList());
    list.append(catalogueCard().mainPosition());
    return list;
}

QString InventoryCard::localizedPositions() const {
    const QStringList extra = catalogueCard().additionalPositions.value_or(QStringList());
    if (extra.isEmpty()) return QStringLiteral("-");
    QStringList texts;
    for (const QString& position : extra) {
        // "CM" becomes the key "pos_cm".
        const QString key = QStringLiteral("pos_") + position.toLower();
        texts.append(base::Localization::text(key));
    }
    return texts.join(QLatin1Char(','));
}

// With all overrides empty, the getters fall back to the catalogue values.
void InventoryCard::clearEvolution() {
    evolvedOverall.reset();
    for (auto& value : evolvedStats)
        value.reset();
    evolvedCardType.reset();
}

} // namespace zorv::packs
