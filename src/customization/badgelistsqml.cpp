/*
 * Supplies QML with the filtered list of club badges and the actions on a chosen one. A changed
 * input only marks the list stale and emits listChanged; the next call of faces(), count() or
 * itemAt() rebuilds it through ensureBuilt(). Several changes in a row therefore cost one rebuild
 * if nothing reads in between.
 */
#include "customization/badgelistsqml.h"

#include "cardviews/cellrules.h"
#include "club/clubqml.h"
#include "customization/clubbadges.h"
#include "packs/cardservice.h"
#include "packs/clubbadge.h"
#include "storage/gameenvironmentdata.h"

namespace zorv::customization {

ClubBadgeListModel::ClubBadgeListModel(QObject* parent)
    : QObject(parent) {
    connect(&m_filters, &cardviews::ClubFiltersInfo::changed, this, &ClubBadgeListModel::invalidate);
    // `owned` is a MEMBER property without a setter, so its notify signal is the only place to
    // catch a write to it.
    connect(this, &ClubBadgeListModel::inputsChanged, this, &ClubBadgeListModel::invalidate);
}

void ClubBadgeListModel::setDuplicatesChecked(bool value) {
    if (value == m_duplicates) return;
    m_duplicates = value;
    Q_EMIT inputsChanged();
}

void ClubBadgeListModel::invalidate() {
    m_built = false;
    Q_EMIT listChanged();
}

void ClubBadgeListModel::ensureBuilt() {
    if (m_built) return;
    // Set even when the needed service is absent: the list is then empty and stays so until the
    // next invalidate().
    m_built = true;
    ++m_builds;
    m_items.clear();
    m_clubs.clear();
    const club::ClubServices& services = club::ClubServices::of(this);
    if (m_owned) {
        if (services.cardService)
            m_items = BadgeListRules::ownedList(services.cardService->inventoryItemDao().loadAll(),
                                                m_filters.clubName(), m_duplicates);
    } else if (services.clubDao) {
        m_clubs = BadgeListRules::allList(*services.clubDao, m_filters.clubName());
    }
}

QVariantList ClubBadgeListModel::faces() {
    ensureBuilt();
    QVariantList out;
    if (m_owned) {
        // An item without a club still gets a face, which keeps the positions here in step with
        // the indices of itemAt().
        for (const auto& item : m_items)
            out << (item->club ? cardviews::badgeFace(*item->club) : cardviews::emptyFace());
    } else {
        for (const auto& club : m_clubs)
            out << cardviews::badgeFace(*club);
    }
    return out;
}

int ClubBadgeListModel::count() {
    ensureBuilt();
    return int(m_owned ? m_items.size() : m_clubs.size());
}

// Each call creates a new wrapper with this model as its parent. An index out of range gives null.
club::ObservableInventoryItem* ClubBadgeListModel::itemAt(int index) {
    ensureBuilt();
    if (index < 0 || index >= count()) return nullptr;
    if (m_owned) return new club::ObservableInventoryItem(m_items[std::size_t(index)], this);
    auto item = std::make_shared<cards::InventoryItem>();
    item->inventoryItemId = 0;
    item->club = m_clubs[std::size_t(index)];
    return new club::ObservableInventoryItem(item, this);
}

QString ClubBadgeListModel::setAsClubBadge(club::ObservableInventoryItem* item) {
    // A missing item or a negative club id does nothing and returns an empty string.
    if (!item || item->clubId() < 0) return {};
    return packs::setAsClubBadge(storage::GameEnvironmentData::of(this), item->clubId());
}

QString ClubBadgeListModel::quickSell(club::ObservableInventoryItem* item) {
    const club::ClubServices& services = club::ClubServices::of(this);
    if (!item || !services.cardService) return QStringLiteral("item_not_found");
    if (auto refused = quickSellBadge(services.cardService->inventoryItemDao(), *item->item(),
                                      storage::GameEnvironmentData::of(this)))
        return refused->what() == std::string("cant_sell_card_market")
                   ? QStringLiteral("cant_sell_card_market")
                   : refused->textKey();
    // Reached only after a sale, so a refusal keeps the built list.
    invalidate();
    return {};
}

} // namespace zorv::customization
