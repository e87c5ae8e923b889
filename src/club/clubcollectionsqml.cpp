/*
 * Gives QML the card collection, the badge collection and the latest-cards lines as read-ready
 * lists and maps. An object made by the engine starts with empty services and fetches them in
 * classBegin, while one made with services uses those it was given. Both collection models compute
 * an all list and a missing list in rebuild; shown() picks one of them, and the calls that take an
 * index refer to that list. An index is therefore valid only until the next changed signal. The
 * reward of a card kind depends on state that rebuild stores, so claim ends with another rebuild.
 */
#include "club/clubcollectionsqml.h"

#include "base/fatal.h"
#include "base/localization.h"
#include "base/logging.h"
#include "cards/cardpresentation.h"
#include "cards/cardtype.h"
#include "cards/collectionrewards.h"
#include "cards/contentswitch.h"
#include "cardviews/cardsource.h"
#include "cardviews/cellrules.h"
#include "club/collectionprogress.h"
#include "club/collectionrewards.h"
#include "packs/packdao.h"

#include <QDebug>

namespace zorv::club {

// The club:: prefix is needed: without it the name would find this method again and recurse
// without end.
QString ClubRules::formatPerMille(int perMille) const {
    return club::formatPerMille(perMille);
}

// ---------------------------------------------------------------------------------------------

ObservableInventoryItem::ObservableInventoryItem(QObject* parent)
    : ObservableInventoryItem(std::make_shared<cards::InventoryItem>(), parent) {}

// A null item is replaced by an empty one, so m_item is never null and the accessors can read it
// unchecked.
ObservableInventoryItem::ObservableInventoryItem(cards::InventoryItemPtr item, QObject* parent)
    : QObject(parent)
    , m_item(item ? std::move(item) : std::make_shared<cards::InventoryItem>()) {}

QVariantMap ObservableInventoryItem::face() const {
    return m_item->club ? cardviews::badgeFace(*m_item->club) : cardviews::emptyFace();
}

// The flag is written into the shared item, so other holders of the same pointer see it too, but
// the signal comes from this wrapper alone.
void ObservableInventoryItem::setOnSale(bool value) {
    if (m_item->onSale == value) return;
    m_item->onSale = value;
    Q_EMIT onSaleChanged();
}

// Two badges that both lack a row id count as equal here. inventoryItemHash uses the same field,
// and the two must stay in step for hashed containers to work.
bool sameInventoryItem(const cards::InventoryItem& a, const cards::InventoryItem& b) {
    return a.inventoryItemId == b.inventoryItemId;
}

size_t inventoryItemHash(const cards::InventoryItem& item) {
    return std::hash<std::optional<std::int64_t>>{}(item.inventoryItemId);
}

// ---------------------------------------------------------------------------------------------

namespace {
// Three entries give 0, 1, 2, which a view can pass back to faceAt and countAt.
QVariantList indexList(size_t n) {
    QVariantList out;
    out.reserve(static_cast<qsizetype>(n));
    for (size_t i = 0; i < n; ++i)
        out.append(static_cast<int>(i));
    return out;
}
std::vector<cards::InventoryCardPtr> ownedCopies(const ClubServices& s) {
    std::vector<cards::InventoryCardPtr> out;
    if (s.cardService)
        for (const auto& copy : s.cardService->listInventoryCards())
            out.push_back(copy);
    return out;
}
} // namespace

// The flag is set in the body because a delegating constructor cannot initialize members itself.
CardCollectionModel::CardCollectionModel(QObject* parent)
    : CardCollectionModel(ClubServices{}, parent) {
    m_findsServices = true;
}

CardCollectionModel::CardCollectionModel(const ClubServices& services, QObject* parent)
    : QObject(parent)
    , m_services(services)
    , m_filter(std::make_unique<cardviews::CardFiltersInfo>()) {
    // QML assigns the properties one at a time before componentComplete. Rebuilding in between
    // could pair a card type collection with a key that is still empty, which applyGroup answers
    // with a fatal stop. Once complete, each changed input rebuilds at once, so refreshCount works
    // as a trigger though its value is not read here.
    connect(this, &CardCollectionModel::inputsChanged, this, [this] {
        if (m_complete) rebuild();
    });
}

CardCollectionModel::~CardCollectionModel() = default;

void CardCollectionModel::classBegin() {
    if (m_findsServices) m_services = ClubServices::of(this);
}

void CardCollectionModel::componentComplete() {
    m_complete = true;
    rebuild();
}

// Sets the filter, the title and m_cardType together for the current group. m_cardType is cleared
// first so that leaving a card kind also drops its reward. A raw value that yields no type leaves
// the filter as it came and takes the title for all cards.
void CardCollectionModel::applyGroup(cardviews::CardFiltersInfo& filter) {
    const auto type = collectionTypeFromRawValue(m_collectionType);
    m_cardType.reset();
    if (!type) {
        m_title = base::Localization::text(QStringLiteral("all_cards"));
        return;
    }
    switch (*type) {
    case CollectionType::CARDTYPES: {
        const auto kind = cards::cardTypeFromRawValue(m_groupKey.toString());
        // Unlike a missing league or nation, which just leaves the title empty, an unknown card
        // kind stops the game.
        if (!kind) base::fatalStop("Presentation not found: " + m_groupKey.toString().toStdString());
        filter.setCardType(kind);
        m_cardType = kind;
        m_title = cards::findPresentation(*kind).name;
        break;
    }
    case CollectionType::LEAGUES: {
        auto league =
            m_services.leagueDao ? m_services.leagueDao->findById(m_groupKey.toLongLong()) : nullptr;
        filter.setLeague(league);
        m_title = league && league->name ? *league->name : QString();
        break;
    }
    case CollectionType::NATIONS: {
        auto nation =
            m_services.nationDao ? m_services.nationDao->findById(m_groupKey.toLongLong()) : nullptr;
        filter.setNation(nation);
        // The nation's name is a localization key, whereas the league's name above is shown as
        // stored.
        m_title = nation && nation->name ? base::Localization::text(*nation->name) : QString();
        break;
    }
    case CollectionType::OVERALLS:
        filter.setOverall(m_groupKey.toLongLong());
        // Key 87 gives the title "OVERALL 87".
        m_title = QStringLiteral("OVERALL ") + QString::number(m_groupKey.toLongLong());
        break;
    case CollectionType::POSITIONS:
        filter.setPosition(m_groupKey.toString());
        // The text key is lower case while the filter gets the key unchanged: "ST" looks up
        // "pos_desc_st".
        m_title = base::Localization::text(QStringLiteral("pos_desc_") + m_groupKey.toString().toLower());
        break;
    }
}

// The order matters. The filter must be set up before counting and listing, the owned count needs
// m_sorted, and canClaimReward reads the card type, the claimed flag, the count and the list. A
// fresh filter keeps criteria of the previous group from lingering.
void CardCollectionModel::rebuild() {
    qCDebug(lc::club).noquote() << "refresh CardCollectionView";
    m_filter = std::make_unique<cardviews::CardFiltersInfo>();
    applyGroup(*m_filter);
    const std::vector<cards::CardPtr> catalogue =
        m_services.cardDao ? m_services.cardDao->cards() : std::vector<cards::CardPtr>{};
    m_counts = countOwnedCopies(ownedCopies(m_services), *m_filter);
    m_sorted = makeCardList(false, *m_filter, m_counts, catalogue);
    m_missing = makeCardList(true, *m_filter, m_counts, catalogue);
    m_ownedCount = countOwnedOf(m_sorted, m_counts);
    m_promils = perMille(m_ownedCount, static_cast<std::int64_t>(m_sorted.size()));
    m_claimed = m_cardType && CollectionCardTypeRewardDao().hasCardType(cards::rawValueString(*m_cardType));
    // Kept as a snapshot of this rebuild, while the canClaimReward property is worked out on each
    // read.
    m_showOnStart = canClaimReward();
    Q_EMIT changed();
}

// Both lists are already built, so switching needs no rebuild, just the signal that makes views
// read the other one.
void CardCollectionModel::setNotOwnedChecked(bool value) {
    if (m_notOwned == value) return;
    m_notOwned = value;
    Q_EMIT changed();
}

QVariantList CardCollectionModel::indices() const {
    return indexList(shown().size());
}

bool CardCollectionModel::hasRewards() const {
    return m_cardType && !cards::makeCollectionRewards(*m_cardType).empty();
}

// Compares whole counts, so 39 of 40 cards does not qualify, and spare copies do not help because
// m_ownedCount counts distinct cards. It uses m_sorted, so the missing-only switch has no
// influence.
bool CardCollectionModel::canClaimReward() const {
    return m_cardType && !m_claimed && m_ownedCount == static_cast<std::int64_t>(m_sorted.size()) &&
           hasRewards();
}

QVariantList CardCollectionModel::rewards() const {
    QVariantList out;
    if (!m_cardType) return out;
    for (const auto& item : cards::makeCollectionRewards(*m_cardType)) {
        if (item.kind == cards::CollectionRewardItem::Kind::Pack) {
            // A pack reward shows as the pack itself: its picture and its name.
            const packs::PackPtr pack =
                m_services.packDao ? m_services.packDao->getPack(item.packCode) : nullptr;
            // A pack that cannot be found, or has no picture name, falls back to the gold pack's
            // picture. A missing name stays empty.
            const QString file = pack && pack->fileName ? *pack->fileName : QStringLiteral("pack_gold");
            out.append(QVariantMap{{"kind", "pack"},
                                   {"packCode", item.packCode},
                                   {"name", pack && pack->name ? *pack->name : QString()},
                                   {"image", QStringLiteral("image://art/") + file}});
        } else
            out.append(QVariantMap{{"kind", "coins"}, {"coins", QVariant::fromValue<qint64>(item.coins)}});
    }
    return out;
}

// A view may still ask with an index from the longer list after a switch, so an index out of range
// gets an empty face.
QVariantMap CardCollectionModel::faceAt(int index) const {
    const auto& list = shown();
    if (index < 0 || index >= static_cast<int>(list.size())) return cardviews::emptyFace();
    return cardviews::cardFace(*list[static_cast<size_t>(index)], cardviews::CardSource::of(this));
}

int CardCollectionModel::countAt(int index) const {
    // The missing-only list shows no counts.
    if (m_notOwned) return 0;
    const auto& list = shown();
    if (index < 0 || index >= static_cast<int>(list.size())) return 0;
    const auto it = m_counts.find(list[static_cast<size_t>(index)]->id);
    // A card of the full list without a passing copy has no entry and shows 0.
    return it == m_counts.end() ? 0 : it->second;
}

QVariantMap CardCollectionModel::detailFace(int index) const {
    const auto& list = shown();
    if (index < 0 || index >= static_cast<int>(list.size())) return cardviews::emptyFace();
    cards::InventoryCard copy;
    copy.inventoryId = 0;
    copy.card = list[static_cast<size_t>(index)];
    copy.firstOwner = false;
    return cardviews::inventoryFace(copy, cardviews::CardSource::of(this));
}

// canClaimReward guarantees that m_cardType is set, so it can be dereferenced below.
bool CardCollectionModel::claim() {
    if (!canClaimReward() || !m_services.myPacksDao) return false;
    // The callback captures its own copy of the services and so does not depend on this model.
    const ClubServices services = m_services;
    const bool paid =
        claimCollectionReward(*m_cardType, CollectionCardTypeRewardDao(), *m_services.myPacksDao,
                              [services](std::int64_t coins) { services.addCoins(coins); });
    // Runs whether or not the reward was paid, so the claimed flag is read again and the views
    // follow.
    rebuild();
    return paid;
}

// ---------------------------------------------------------------------------------------------

BadgeCollectionModel::BadgeCollectionModel(QObject* parent)
    : BadgeCollectionModel(ClubServices{}, parent) {
    m_findsServices = true;
}

// A model made with services was already filled by its constructor. One made by the engine was
// built from empty services there and needs this second pass.
void BadgeCollectionModel::classBegin() {
    if (!m_findsServices) return;
    m_services = ClubServices::of(this);
    rebuild();
}

BadgeCollectionModel::BadgeCollectionModel(const ClubServices& services, QObject* parent)
    : QObject(parent)
    , m_services(services) {
    // No wait for componentComplete is needed, since no property selects a group here and a
    // rebuild is valid at any moment.
    connect(this, &BadgeCollectionModel::refreshCountChanged, this, &BadgeCollectionModel::rebuild);
    rebuild();
}

void BadgeCollectionModel::rebuild() {
    m_counts.clear();
    m_sorted.clear();
    m_missing.clear();
    if (m_services.cardService)
        m_counts = countOwnedBadges(m_services.cardService->inventoryItemDao().loadAll());
    if (m_services.clubDao) {
        m_sorted = sortedClubs(*m_services.clubDao);
        m_missing = sortedClubs(*m_services.clubDao, m_counts, true);
    }
    // The missing clubs are a subset of all clubs, so the difference cannot go below zero. It
    // counts clubs, not badges: 50 clubs with 12 missing give 38, however many badges each has.
    const auto owned = static_cast<std::int64_t>(m_sorted.size() - m_missing.size());
    m_promils = perMille(owned, static_cast<std::int64_t>(m_sorted.size()));
    Q_EMIT changed();
}

void BadgeCollectionModel::setNotOwnedChecked(bool value) {
    if (m_notOwned == value) return;
    m_notOwned = value;
    Q_EMIT changed();
}

QVariantList BadgeCollectionModel::indices() const {
    return indexList(shown().size());
}

QVariantMap BadgeCollectionModel::faceAt(int index) const {
    const auto& list = shown();
    if (index < 0 || index >= static_cast<int>(list.size())) return cardviews::emptyFace();
    return cardviews::badgeFace(*list[static_cast<size_t>(index)]);
}

// An index out of range becomes club id -1, which is then looked up like any other id.
int BadgeCollectionModel::countAt(int index) const {
    if (m_notOwned) return 0;
    const qint64 id = clubIdAt(index);
    const auto it = m_counts.find(id);
    return it == m_counts.end() ? 0 : it->second;
}

qint64 BadgeCollectionModel::clubIdAt(int index) const {
    const auto& list = shown();
    if (index < 0 || index >= static_cast<int>(list.size())) return -1;
    // The id can be read unchecked because sortedClubs stops the game on a club without one.
    return *list[static_cast<size_t>(index)]->id;
}

// Each call makes a new object. Having the model as its parent, it is deleted with the model and
// not collected by the QML engine. The caller must expect null for an index out of range.
ObservableInventoryItem* BadgeCollectionModel::detailItem(int index) {
    const auto& list = shown();
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    auto item = std::make_shared<cards::InventoryItem>();
    item->inventoryItemId = 0;
    item->club = list[static_cast<size_t>(index)];
    return new ObservableInventoryItem(item, this);
}

// ---------------------------------------------------------------------------------------------

LatestCardsListModel::LatestCardsListModel(QObject* parent)
    : QObject(parent)
    , m_findsServices(true) {}

LatestCardsListModel::LatestCardsListModel(const ClubServices& services, QObject* parent)
    : QObject(parent) {
    list(services);
}

// The engine calls this before it evaluates bindings, so rows can be declared constant although it
// is filled after construction.
void LatestCardsListModel::classBegin() {
    if (m_findsServices) list(ClubServices::of(this));
}

// Appends to m_rows without clearing it, so it must run once per object. m_findsServices sees to
// that: either the constructor or classBegin calls it. Without a card DAO the list stays empty.
void LatestCardsListModel::list(const ClubServices& services) {
    if (!services.cardDao) return;
    // Put into a set because every listed card is looked up in it.
    std::unordered_set<std::int64_t> season(services.seasonCardIds.begin(), services.seasonCardIds.end());
    const cardviews::CardSource& source = cardviews::CardSource::of(this);
    for (const cards::LatestGroupRow& row : makeAllLatestRows(*services.cardDao)) {
        QVariantList cells;
        for (const auto& card : row.cards)
            cells.append(QVariantMap{{"face", cardviews::cardFace(*card, source)},
                                     {"sbc", card->usedInSBC},
                                     {"season", season.count(card->id) > 0}});
        // A row without cards is taken as a title line.
        m_rows.append(QVariantMap{
            {"id", row.id}, {"name", row.name}, {"isTitle", row.cards.empty()}, {"cards", cells}});
    }
}

} // namespace zorv::club
