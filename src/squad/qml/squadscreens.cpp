/*
 * Backs the card picker, the list of squads saved by name and the club screens' actions. Each
 * model gathers its rows afresh in reload(), from the catalogues and callbacks of the SquadContext
 * found through the QObject or from the named squads, and swaps them in within a model reset.
 * Edits to a squad go through its SquadBuilder or NamedSquads, not through the rows, and the
 * picker and the saved list reload after an edit that changes what they show. Callbacks in the
 * context may be unset, and most uses here test them first.
 */
#include "squad/qml/squadscreens.h"

#include "base/logging.h"
#include "cards/carddao.h"
#include "cardviews/cardsource.h"
#include "cardviews/cellrules.h"
#include "platform/notificationcenter.h"
#include "squad/fieldrules.h"
#include "squad/qml/squadmodel.h"
#include "squad/squadcontext.h"

#include <QDateTime>
#include <QDebug>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>

namespace zorv::squad {

// ---- card picker ----

QVariantMap cardFaceOf(const cards::SBCard& card, const QObject* screen) {
    const cardviews::CardSource& source = cardviews::CardSource::of(screen);
    if (const auto* owned = dynamic_cast<const cards::InventoryCard*>(&card))
        return cardviews::inventoryFace(*owned, source);
    if (const auto* plain = dynamic_cast<const cards::Card*>(&card))
        return cardviews::cardFace(*plain, source);
    const cards::CardDao* catalogue = SquadContext::of(screen).cardDao;
    if (const auto found = catalogue ? catalogue->cardLookup(card.sbCardId()) : nullptr)
        return cardviews::cardFace(*found, source);
    return cardviews::emptyFace();
}

// std::function values can't be compared, so changed() goes out on each call, even for an equal
// predicate, and a picker connected to it rebuilds its whole list.
void CardPickerFilter::setPredicate(Predicate predicate) {
    m_predicate = std::move(predicate);
    Q_EMIT changed();
}

// The equality check spares a full rebuild when a binding writes the same value again.
// filterChanged() goes out before reload(), so its direct handlers still see the old rows;
// countChanged() marks the new ones.
void CardPickerModel::setOwnedCards(bool v) {
    if (m_ownedCards == v) return;
    m_ownedCards = v;
    Q_EMIT filterChanged();
    reload();
}

void CardPickerModel::setPosition(const QString& v) {
    if (m_position == v) return;
    m_position = v;
    Q_EMIT filterChanged();
    reload();
}

void CardPickerModel::setCardName(const QString& v) {
    if (m_cardName == v) return;
    m_cardName = v;
    Q_EMIT filterChanged();
    reload();
}

// Null is allowed: reload() then leaves out no player, and pickWhere() refuses every pick.
void CardPickerModel::setSquad(SquadModel* squad) {
    if (m_squad == squad) return;
    m_squad = squad;
    Q_EMIT filterChanged();
    reload();
}

void CardPickerModel::setRestricted(bool v) {
    if (m_restricted == v) return;
    m_restricted = v;
    Q_EMIT filterChanged();
    reload();
}

// The comparison goes element by element, so the same ids in another order count as a change.
// Order matters in a restricted picker, because cards of equal overall stay in the order of their
// ids.
void CardPickerModel::setChoosableCardIds(const QVariantList& ids) {
    if (m_choosableCardIds == ids) return;
    m_choosableCardIds = ids;
    Q_EMIT filterChanged();
    reload();
}

void CardPickerModel::setFilter(CardPickerFilter* filter) {
    if (m_filter == filter) return;
    // The old filter is cut off before the new one is stored; otherwise its changed() would go on
    // rebuilding a list it no longer narrows. Disconnecting an empty connection does nothing.
    disconnect(m_filterConnection);
    m_filter = filter;
    if (m_filter)
        m_filterConnection = connect(m_filter, &CardPickerFilter::changed, this, &CardPickerModel::reload);
    Q_EMIT filterChanged();
    reload();
}

void CardPickerModel::setWithProCard(bool v) {
    if (m_withProCard == v) return;
    m_withProCard = v;
    Q_EMIT filterChanged();
}

// Picks one source (the given ids before the owned cards, those before the catalogue), drops the
// cards that don't fit, sorts what is left and only then resets the model. Views therefore keep
// the old rows until the new ones are complete.
void CardPickerModel::reload() {
    const auto& context = SquadContext::of(this);
    std::set<std::int64_t> inSquad;
    if (m_squad) inSquad = m_squad->squad()->playerIds();
    std::vector<std::shared_ptr<const cards::SBCard>> all;
    if (m_restricted) {
        std::set<std::int64_t> seen;
        for (const QVariant& id : m_choosableCardIds) {
            // An id is looked up only the first time it comes up: ids 5, 5, 9 give two lookups and
            // at most two rows. Ids the catalogue doesn't know are skipped.
            const auto card = context.cardDao && seen.insert(id.toLongLong()).second
                                  ? context.cardDao->cardLookup(id.toLongLong())
                                  : nullptr;
            if (card) all.push_back(card);
        }
    } else if (m_ownedCards) {
        if (context.ownedCards) all = context.ownedCards();
        if (m_withProCard && context.proPlayerCard)
            if (auto pro = context.proPlayerCard()) all.push_back(std::move(pro));
    } else if (context.cardDao) {
        for (const auto& c : context.cardDao->cards())
            all.push_back(c);
    }
    m_squadPlayerIds.clear();
    for (const std::int64_t id : inSquad)
        m_squadPlayerIds.push_back(static_cast<qint64>(id));
    std::vector<std::shared_ptr<const cards::SBCard>> rows;
    for (const auto& card : all) {
        // The match is on the player, not the card, so another card of a player already in the
        // squad is left out as well.
        if (inSquad.count(card->sbPlayerId())) continue;
        // The sale check applies to owned cards alone; a restricted picker skips it even while
        // m_ownedCards is true.
        if (!m_restricted && m_ownedCards && context.isOnSale && context.isOnSale(*card)) continue;
        if (!m_position.isEmpty() && card->sbPosition() != m_position) continue;
        if (!m_cardName.isEmpty() && !card->sbPlayerName().contains(m_cardName, Qt::CaseInsensitive))
            continue;
        if (m_filter && !m_filter->admits(*card)) continue;
        rows.push_back(card);
    }
    // The stable sort keeps equal overalls in source order: 88, 91, 88 becomes 91, then the first
    // 88, then the second.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a->sbOverall() > b->sbOverall(); });
    beginResetModel();
    m_rows = std::move(rows);
    // m_faces must stay as long as m_rows, since data() uses one row number for both. Emptying it
    // here also makes each face be read again from the new cards.
    m_faces.assign(m_rows.size(), std::nullopt);
    endResetModel();
    // Emitted even when the number of rows stays the same, because inventoryIds, cardIds and
    // squadPlayerIds notify through this signal too.
    Q_EMIT countChanged();
}

bool CardPickerModel::pick(int row, int slot) {
    if (row < 0 || row >= count()) return false;
    // The row is matched by the card's address rather than by an id, so of two owned copies of one
    // catalogue card the tapped one is placed.
    const cards::SBCard* chosen = m_rows[static_cast<size_t>(row)].get();
    return pickWhere([chosen](const cards::SBCard& card) { return &card == chosen; }, slot);
}

bool CardPickerModel::pickInventoryId(qint64 inventoryId, int slot) {
    // A card without an inventory id never matches, as an empty optional equals no number.
    return pickWhere([inventoryId](const cards::SBCard& card) { return card.sbInventoryId() == inventoryId; },
                     slot);
}

bool CardPickerModel::pickCardId(qint64 cardId, int slot) {
    return pickWhere([cardId](const cards::SBCard& card) { return card.sbCardId() == cardId; }, slot);
}

bool CardPickerModel::pickWhere(const std::function<bool(const cards::SBCard&)>& chosen, int slot) {
    if (!m_squad || slot < 0 || slot >= SquadBuilder::kTotalSlots) return false;
    const auto found =
        std::find_if(m_rows.begin(), m_rows.end(), [&](const auto& card) { return chosen(*card); });
    if (found == m_rows.end()) return false;
    // The squad's own edit: it checks the player is not in already and saves the squad.
    const bool placed = m_squad->squad()->setCard(slot, **found);
    // reload() replaces m_rows, so `found` must not be used after this call. After a successful
    // placing, the player's cards drop out of the offer.
    reload();
    return placed;
}

QVariantList CardPickerModel::inventoryIds() const {
    QVariantList ids;
    // Rows without an inventory id are skipped, so this list can be shorter than cardIds() and its
    // positions need not be row numbers.
    for (const auto& card : m_rows)
        if (const auto id = card->sbInventoryId()) ids.push_back(static_cast<qint64>(*id));
    return ids;
}

QVariantList CardPickerModel::cardIds() const {
    QVariantList ids;
    for (const auto& card : m_rows)
        ids.push_back(static_cast<qint64>(card->sbCardId()));
    return ids;
}

int CardPickerModel::rowCount(const QModelIndex& parent) const {
    // The list is flat: a valid parent is one of its own rows, and rows have no children.
    return parent.isValid() ? 0 : count();
}

QVariant CardPickerModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= count()) return {};
    const auto& card = *m_rows[static_cast<size_t>(index.row())];
    switch (role) {
    case NameRole:
        return card.sbPlayerName();
    case OverallRole:
        return static_cast<int>(card.sbOverall());
    case PositionRole:
        return card.sbPosition();
    case KindRole:
        return cards::rawValueString(card.sbCardType());
    case FaceRole: {
        // The cache is mutable because data() is const. A face stays as first read until the next
        // reload().
        auto& face = m_faces[static_cast<size_t>(index.row())];
        if (!face) face = cardFaceOf(card, this);
        return *face;
    }
    case LookRole: {
        // Icon and hero are tested before the type, so an icon of type RARE_GOLD gives "icon", not
        // "gold".
        const auto type = card.sbCardType();
        if (card.sbIsIcon()) return QStringLiteral("icon");
        if (card.sbIsHero()) return QStringLiteral("hero");
        if (type == cards::CardType::RARE_GOLD || type == cards::CardType::NONRARE_GOLD)
            return QStringLiteral("gold");
        if (type == cards::CardType::RARE_SILVER || type == cards::CardType::NONRARE_SILVER)
            return QStringLiteral("silver");
        if (type == cards::CardType::RARE_BRONZE || type == cards::CardType::NONRARE_BRONZE)
            return QStringLiteral("bronze");
        return QStringLiteral("special");
    }
    }
    return {};
}

QHash<int, QByteArray> CardPickerModel::roleNames() const {
    return {{NameRole, "name"}, {OverallRole, "overall"}, {PositionRole, "position"},
            {KindRole, "kind"}, {LookRole, "look"},       {FaceRole, "face"}};
}

// ---- saved squads ----

void SavedSquadsModel::setForMySquad(bool v) {
    if (m_forMySquad == v) return;
    m_forMySquad = v;
    Q_EMIT forMySquadChanged();
    reload();
}

// Needs context.formations to be set. An unknown formation is scored as 3-4-3, so the row still
// gets a number.
int SavedSquadsModel::ratingOf(const InventorySquad& saved, bool forMySquad, const SquadContext& context) {
    auto formation = context.formations->find(saved.formation);
    if (!formation) formation = context.formations->formation(QStringLiteral("3-4-3"));
    // This temporary squad is given no persistor, so scoring a row has none to write through.
    SquadBuilder squad(formation, true);
    fillFromSaved(squad, saved, forMySquad, context.sources());
    return squad.overallWithChemistry();
}

void SavedSquadsModel::reload() {
    std::vector<std::pair<InventorySquadPtr, int>> rows;
    // The list's flag is the opposite of m_forMySquad: true here lists club squads, whose ids are
    // inventory ids, and false lists concept squads, whose ids are catalogue ids. Each row is
    // scored by filling a whole squad, so the cost grows with the list.
    for (const auto& saved : NamedSquads::list(!m_forMySquad))
        rows.emplace_back(saved, ratingOf(*saved, m_forMySquad, SquadContext::of(this)));
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
    Q_EMIT countChanged();
}

void SavedSquadsModel::save(SquadModel* squad, const QString& name) {
    if (!squad) return;
    NamedSquads::save(*squad->squad(), name, !m_forMySquad);
    reload();
}

void SavedSquadsModel::remove(int row) {
    if (row < 0 || row >= count()) return;
    NamedSquads::remove(*m_rows[static_cast<size_t>(row)].first);
    reload();
}

void SavedSquadsModel::load(int row, SquadModel* squad) {
    if (!squad || row < 0 || row >= count()) return;
    // The flag must be the one the rows were listed with, as it decides which kind of id the row
    // is read as. The saved rows don't change, so no reload follows.
    NamedSquads::load(*squad->squad(), *m_rows[static_cast<size_t>(row)].first, !m_forMySquad,
                      SquadContext::of(this).sources());
}

int SavedSquadsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant SavedSquadsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= count()) return {};
    const auto& [saved, rating] = m_rows[static_cast<size_t>(index.row())];
    switch (role) {
    case CodeRole:
        return saved->code;
    case NameRole:
        return saved->name;
    case RatingRole:
        return rating;
    }
    return {};
}

QHash<int, QByteArray> SavedSquadsModel::roleNames() const {
    return {{CodeRole, "code"}, {NameRole, "name"}, {RatingRole, "rating"}};
}

// ---- actions ----

bool SquadActions::isAuthenticated() const {
    const auto& context = SquadContext::of(this);
    // Without a callback the player counts as signed out.
    return context.isAuthenticated && context.isAuthenticated();
}

bool SquadActions::requireAuthentication() const {
    if (isAuthenticated()) return true;
    platform::NotificationCenter::shared().post(QStringLiteral("PresentAuthenticationViewController"));
    return false;
}

bool SquadActions::reportBestSquad(SquadModel* squad) const {
    qCInfo(lc::squad).noquote() << "leadearboar clicked";
    // Sign-in is checked first, so a signed-out player gets the request even when `squad` is null.
    if (!requireAuthentication() || !squad) return false;
    const auto& context = SquadContext::of(this);
    const QString board = QStringLiteral("BestSquad25");
    // The board opens once the score is in, so it shows the squad just reported.
    auto show = [board, showLeaderboard = context.showLeaderboard] {
        qCInfo(lc::squad).noquote() << "leadearboar clicked 1";
        if (showLeaderboard) return showLeaderboard(board);
        platform::NotificationCenter::shared().post(QStringLiteral("PresentLeaderboard"),
                                                    {{QStringLiteral("leaderboard"), board}});
    };
    if (context.reportScore)
        context.reportScore(board, squad->score(), std::move(show));
    else
        show();
    // True means the report was handed on, not that the score has arrived.
    return true;
}

QString SquadActions::nowName() const {
    const QLocale locale;
    const QDateTime now = QDateTime::currentDateTime();
    // A name to the minute: some locales' short time format still carries the seconds, which
    // make the proposed name longer than its field and say nothing a player needs.
    QString timeFormat = locale.timeFormat(QLocale::ShortFormat);
    // Removes the seconds together with the separator before them: "h:mm:ss AP" becomes "h:mm AP".
    // The letters in the bracket stop the match from eating hours, minutes or the AM/PM mark.
    timeFormat.remove(QRegularExpression(QStringLiteral("[^hHmaAp]*s+")));
    return locale.toString(now.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
           locale.toString(now.time(), timeFormat.trimmed());
}

QString SquadActions::formationImageName(const QString& formation) const {
    // The namespace is needed: the bare name would find this method and call itself without end.
    return squad::formationImageName(formation);
}

void FriendlyMatchModel::cancel() {
    // Directly connected listeners run while m_connecting is still true; changed() then tells the
    // screen it is false.
    Q_EMIT cancelRequested();
    m_connecting = false;
    Q_EMIT changed();
}

} // namespace zorv::squad
