/*
 * Gives the draft screens their card lines, a squad edit and the handling of one picked copy. The
 * club is reached through the pack screens' services, looked up again on each call, and a missing
 * service gives a fallback result instead of a failure. The picked copy is remembered by inventory
 * id alone: attach() sets it, the later actions search the inventory for it again, and a sale
 * resets it to 0.
 */
#include "draftviewobjects.h"

#include "base/localization.h"
#include "cards/contentswitch.h"
#include "cardviews/cardsource.h"
#include "packs/cardservice.h"
#include "packs/qml/packopening.h"
#include "squad/managers.h"
#include "squad/qml/squadmodel.h"

#include <QDebug>

namespace zorv::draft {

namespace {

QString art(const QString& name) {
    return QStringLiteral("image://art/") + name;
}

constexpr qint64 kManagerClub = 99;
constexpr qint64 kHiddenClub = 112658;

} // namespace

// A missing catalogue, row or name leaves that line's text empty, so the map has the same seven
// keys for every input.
QVariantMap DraftFaces::optionLines(qint64 clubId, qint64 leagueId, qint64 nationId) const {
    const auto& catalogue = cardviews::CardSource::of(this).catalogue();
    const bool real = cards::realContentEnabled();
    QVariantMap lines;
    const bool clubHidden = clubId == kManagerClub || clubId == kHiddenClub;
    lines[QStringLiteral("clubHidden")] = clubHidden;
    QString clubName;
    if (!clubHidden && catalogue.clubDao)
        if (auto club = catalogue.clubDao->findById(clubId)) clubName = club->shortName.value_or(QString());
    lines[QStringLiteral("clubName")] = clubName;
    // With real content off, club and league both fall back to the club_0 picture, while the flag
    // below keeps its own.
    lines[QStringLiteral("clubImage")] =
        art(real ? QStringLiteral("club_%1").arg(clubId) : QStringLiteral("club_0"));
    QString leagueName;
    if (catalogue.leagueDao)
        if (auto league = catalogue.leagueDao->findById(leagueId))
            leagueName = league->name.value_or(QString());
    lines[QStringLiteral("leagueName")] = leagueName;
    lines[QStringLiteral("leagueImage")] =
        art(real ? QStringLiteral("l_%1").arg(leagueId) : QStringLiteral("club_0"));
    QString nationName;
    // The nation's stored name goes through the localisation lookup; club and league names are
    // shown as stored.
    if (catalogue.nationDao)
        if (auto nation = catalogue.nationDao->findById(nationId))
            nationName = base::Localization::text(nation->name.value_or(QString()));
    lines[QStringLiteral("nationName")] = nationName;
    lines[QStringLiteral("flagImage")] = art(QStringLiteral("f_%1").arg(nationId));
    return lines;
}

bool DraftFaces::isNewToClub(qint64 cardId) const {
    packs::CardService* service = packs::PackScreenServices::of(this).cardService;
    if (!service) return true;
    return service->findInventoryCardByCardId(cardId) == nullptr;
}

// A missing squad or a slot outside 0..kTotalSlots - 1 is ignored, so a caller need not check
// first.
void DraftSquadEdit::removeCard(squad::SquadModel* squad, int slot) const {
    if (!squad || !squad->squad() || slot < 0 || slot >= squad::SquadBuilder::kTotalSlots) return;
    squad->squad()->removeCard(slot);
}

// The highest inventory id counts as the newest: of copies 12, 40 and 31 it takes 40. A missing id
// counts as 0. When nothing is found, the fields keep their earlier values and no signal is sent.
bool PickedCardModel::attach(qint64 cardId) {
    packs::CardService* service = packs::PackScreenServices::of(this).cardService;
    if (!service) return false;
    packs::InventoryCardPtr newest;
    for (const packs::InventoryCardPtr& copy : service->listInventoryCards())
        if (copy && copy->card && copy->getCardId() == cardId &&
            (!newest || copy->getInventoryId().value_or(0) > newest->getInventoryId().value_or(0)))
            newest = copy;
    if (!newest) return false;
    m_cardId = cardId;
    m_inventoryId = newest->getInventoryId().value_or(0);
    m_favorite = newest->favorite;
    Q_EMIT changed();
    return true;
}

namespace {

packs::InventoryCardPtr copyWithId(const packs::CardService* service, qint64 inventoryId) {
    // Id 0 means nothing is attached. It has to be refused here, because copies without an id also
    // read as 0 below and would match.
    if (!service || inventoryId <= 0) return nullptr;
    for (const packs::InventoryCardPtr& copy : service->listInventoryCards())
        if (copy && copy->getInventoryId().value_or(0) == inventoryId) return copy;
    return nullptr;
}

} // namespace

void PickedCardModel::toggleFavorite() {
    packs::CardService* service = packs::PackScreenServices::of(this).cardService;
    packs::InventoryCardPtr copy = copyWithId(service, m_inventoryId);
    if (!copy) return;
    // The service is handed a duplicate record, so the listed copy is not the object passed for
    // editing, and its old mark can still be read for the new state.
    auto changedCopy = std::make_shared<packs::InventoryCard>(*copy);
    service->setFavorite(changedCopy, !copy->favorite);
    m_favorite = !copy->favorite;
    Q_EMIT changed();
}

qint64 PickedCardModel::quickSellValue() const {
    const auto& s = packs::PackScreenServices::of(this);
    packs::InventoryCardPtr copy = copyWithId(s.cardService, m_inventoryId);
    if (!copy || !s.priceDao) return 0;
    return cards::CardInfo(copy).computeQuickSellValue(*s.priceDao);
}

bool PickedCardModel::quickSell() {
    const auto& s = packs::PackScreenServices::of(this);
    packs::InventoryCardPtr copy = copyWithId(s.cardService, m_inventoryId);
    if (!copy || !s.cardService || !s.wallet || !s.priceDao) return false;
    packs::ShowPackPresenterImpl presenter(*s.cardService, *s.wallet, *s.priceDao, s.packDao, QString());
    // A refused sale leaves m_inventoryId alone, so the copy stays attached and the sale can be
    // tried again.
    if (!presenter.quickSell(cards::CardInfo(copy))) {
        // The copy stays in the club and on this screen.
        m_refusal = base::Localization::text(presenter.refusalKey());
        Q_EMIT changed();
        return false;
    }
    m_refusal.clear();
    // From here owned() is false, quickSellValue() gives 0 and a second quickSell() finds no copy;
    // the card id stays.
    m_inventoryId = 0;
    Q_EMIT changed();
    return true;
}

} // namespace zorv::draft
