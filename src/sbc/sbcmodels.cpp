/*
 * Feeds the challenge screens: a menu with totals per sub type, a list of challenges, and a pitch
 * where a squad is checked against one challenge. The menu and list take their rows from the
 * challenge service in refresh(), so a change in the service alters the rows after the next
 * refresh. Taps and restarts on the list go to the service first and refresh afterwards. The pitch
 * model holds a challenge and a squad, evaluates the requirements when asked, and finishes the
 * challenge through the service once they are met.
 */
#include "sbc/sbcmodels.h"

#include "base/localization.h"
#include "base/screenservices.h"
#include "rewards/rewarditem.h"
#include "sbc/challengelist.h"
#include "sbc/presetfilters.h"
#include "sbc/sbcservice.h"

#include <QPointer>

namespace zorv::sbc {

namespace {
// The challenge service the screen object finds through its engine, or null.
SBCService* serviceOf(const QObject* screenObject) {
    return Challenges::of(screenObject).service;
}
} // namespace

const Challenges& Challenges::of(const QObject* screenObject) {
    return base::serviceOf<Challenges>(screenObject);
}

const SBCAdverts& SBCAdverts::of(const QObject* screenObject) {
    return base::serviceOf<SBCAdverts>(screenObject);
}

// The text doesn't tell the kind: card 500 and 500 coins both give "500", so a caller that needs
// the difference has to read kind.
QString rewardText(const RewardItem& reward) {
    switch (reward.kind) {
    case RewardItem::Kind::Pack:
        return reward.packCode;
    case RewardItem::Kind::Card:
        return QString::number(reward.cardId);
    case RewardItem::Kind::Coins:
        return QString::number(reward.coins);
    }
    return {};
}

QVariantMap rewardView(const rewards::RewardServices& services, const RewardItem& reward) {
    switch (reward.kind) {
    case RewardItem::Kind::Pack:
        return rewards::PackRewardItem::make(services, reward.packCode)->getView();
    case RewardItem::Kind::Card:
        return rewards::CardRewardItem::make(services, reward.cardId)->getView();
    case RewardItem::Kind::Coins:
        return rewards::CoinsRewardItem(reward.coins).getView();
    }
    return {};
}

// --- Menu ----------------------------------------------------------------------------------------

SBCMenuModel::SBCMenuModel(QObject* parent)
    : QAbstractListModel(parent) {}

// Recounts from zero. Without a service the four rows remain, with zero counts. The loop doesn't
// descend into childSBCs.
void SBCMenuModel::refresh() {
    beginResetModel();
    m_items = {};
    if (SBCService* service = serviceOf(this))
        for (const auto& c : service->getAllSBCs().list()) {
            if (!c->sbcSubType) continue;
            // The sub type's number is the row index, so a new sub type also needs the row count,
            // the titles and the item storage extended.
            Item& item = m_items[size_t(*c->sbcSubType)];
            ++item.count;
            // A challenge without a code counts in the total but can't count as done.
            if (c->code && service->isDone(*c->code)) ++item.done;
            if (!item.cardId && c->rewardItem && c->rewardItem->isCard()) item.cardId = c->rewardItem->cardId;
        }
    endResetModel();
}

int SBCMenuModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 4;
}

QVariant SBCMenuModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= 4) return {};
    const Item& item = m_items[size_t(index.row())];
    switch (role) {
    case SubTypeRole:
        return index.row();
    case TitleRole: {
        static const char* const keys[] = {"subtype_players", "subtype_event", "subtype_potm"};
        // The keys array has three entries, so row 3 must be kept away from it; it takes the
        // general "others" text.
        const QString text = index.row() < 3
                                 ? base::Localization::text(QString::fromLatin1(keys[index.row()]),
                                                            QStringLiteral("LocalizableSBC"))
                                 : base::Localization::text(QStringLiteral("others"));
        return text.toUpper();
    }
    case ProgressRole:
        // With 5 of 12 challenges done this reads "5/12".
        return QStringLiteral("%1/%2").arg(item.done).arg(item.count);
    case CardIdRole:
        return QVariant::fromValue(item.cardId);
    }
    return {};
}

QHash<int, QByteArray> SBCMenuModel::roleNames() const {
    return {
        {SubTypeRole, "subType"}, {TitleRole, "title"}, {ProgressRole, "progress"}, {CardIdRole, "cardId"}};
}

// --- List ----------------------------------------------------------------------------------------

SBCListModel::SBCListModel(QObject* parent)
    : QAbstractListModel(parent) {}

// A parent code takes priority over the sub type. An unknown code, or a challenge without
// children, gives an empty list and doesn't fall back to the sub type.
std::vector<ChallengePtr> SBCListModel::source() const {
    SBCService* service = serviceOf(this);
    if (!service) return {};
    if (!m_parentCode.isEmpty()) {
        RequirementsBag& all = service->getAllSBCs();
        if (!all.contains(m_parentCode) || !all.get(m_parentCode)->childSBCs) return {};
        return all.get(m_parentCode)->childSBCs->list();
    }
    // setSubType accepts any integer, so the range is checked before the cast; -1 gives an empty
    // list.
    if (m_subType < 0 || m_subType > 3) return {};
    return service->sbcsOfSubType(SBCSubType(m_subType));
}

void SBCListModel::refresh() {
    SBCService* service = serviceOf(this);
    beginResetModel();
    m_rows.clear();
    for (const auto& c : source()) {
        // service needs no null test here, because source() returns nothing without a service and
        // the loop body then doesn't run.
        if (m_hideFinished && c->code && service->isDone(*c->code)) continue;
        if (!matchesSearch(*c, m_searchText)) continue;
        m_rows.push_back(c);
    }
    endResetModel();
}

int SBCListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

// Status text, colour and badge are worked out on each read, while the set of rows changes just in
// refresh().
QVariant SBCListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || size_t(index.row()) >= m_rows.size()) return {};
    const auto& c = *m_rows[size_t(index.row())];
    SBCService* service = serviceOf(this);
    switch (role) {
    case CodeRole:
        return c.code.value_or(QString());
    case NameRole:
        return c.displayName();
    case StatusTextRole:
        return cellStatus(*service, c).text;
    case StatusColorRole:
        return cellStatus(*service, c).color;
    case AdBadgeRole:
        return cellStatus(*service, c).adBadge;
    case RewardRole:
        return c.rewardItem ? rewardText(*c.rewardItem) : QString();
    case RewardViewRole:
        return c.rewardItem ? rewardView(rewards::RewardServices::of(this), *c.rewardItem) : QVariantMap();
    }
    return {};
}

QHash<int, QByteArray> SBCListModel::roleNames() const {
    return {{CodeRole, "code"},
            {NameRole, "name"},
            {StatusTextRole, "statusText"},
            {StatusColorRole, "statusColor"},
            {AdBadgeRole, "adBadge"},
            {RewardRole, "reward"},
            {RewardViewRole, "rewardView"}};
}

// Rows are rebuilt before the signal, so a handler already sees the new list. An equal value
// returns early without a reset or a signal. The other setters work the same way.
void SBCListModel::setSubType(int v) {
    if (v == m_subType) return;
    m_subType = v;
    refresh();
    Q_EMIT subTypeChanged();
}
void SBCListModel::setParentCode(const QString& v) {
    if (v == m_parentCode) return;
    m_parentCode = v;
    refresh();
    Q_EMIT parentCodeChanged();
}
void SBCListModel::setSearchText(const QString& v) {
    if (v == m_searchText) return;
    m_searchText = v;
    refresh();
    Q_EMIT searchTextChanged();
}
void SBCListModel::setHideFinished(bool v) {
    if (v == m_hideFinished) return;
    m_hideFinished = v;
    refresh();
    Q_EMIT hideFinishedChanged();
}

// Returns a word for the screen to act on. An empty string covers a bad row, a missing service and
// a tap with no action alike.
QString SBCListModel::tap(int row) {
    SBCService* service = serviceOf(this);
    if (row < 0 || size_t(row) >= m_rows.size() || !service) return {};
    const auto action = tapChallenge(*service, *m_rows[size_t(row)]);
    // The action is taken first because refresh() replaces m_rows. With finished challenges
    // hidden, the same row number may mean another challenge afterwards.
    refresh();
    switch (action) {
    case TapAction::None:
        return {};
    case TapAction::ShowAdvert:
        return QStringLiteral("advert");
    case TapAction::OpenChildren:
        return QStringLiteral("children");
    case TapAction::OpenPitch:
        return QStringLiteral("play");
    case TapAction::ShowReward:
        return QStringLiteral("reward");
    }
    return {};
}

void SBCListModel::restartAfterAdvert(int row) {
    SBCService* service = serviceOf(this);
    if (row < 0 || size_t(row) >= m_rows.size() || !service) return;
    resetAfterAdvert(*service, *m_rows[size_t(row)]);
    refresh();
}

// True means the advert was requested, not that the challenge was restarted; the reset happens
// later, in the callback.
bool SBCListModel::watchAdvertToRestart(int row) {
    const SBCAdverts& ads = SBCAdverts::of(this);
    if (row < 0 || size_t(row) >= m_rows.size() || !ads.ready || !ads.show || !ads.ready()) return false;
    const base::ScreenServices* services = base::ScreenServices::of(this);
    // The callback keeps the challenge itself and not the row number, since the rows can be
    // rebuilt while the advert runs.
    const ChallengePtr challenge = m_rows[size_t(row)];
    // Becomes null if the list is destroyed first; the refresh is then skipped, but the reset can
    // still happen.
    QPointer<SBCListModel> self(this);
    // The service is looked up when the reward comes, through the set rather than this list, which
    // may have closed by then; a graph dropped meanwhile has taken the service out of the set.
    ads.show([self, challenge, services] {
        const Challenges* challenges = services ? services->find<Challenges>() : nullptr;
        if (challenges && challenges->service) resetAfterAdvert(*challenges->service, *challenge);
        if (self) self->refresh();
    });
    return true;
}

QString SBCListModel::nameAt(int row) const {
    if (row < 0 || size_t(row) >= m_rows.size()) return {};
    return m_rows[size_t(row)]->displayName();
}

} // namespace zorv::sbc

#include "base/fatal.h"
#include "cards/cardpresentation.h"
#include "packs/qml/packscreensqml.h"
#include "squad/formation.h"
#include "squad/qml/squadscreens.h"
#include "squad/squadbuilder.h"
#include "squad/squadcontext.h"

#include <QDebug>

#include <algorithm>
#include <exception>
#include <set>

namespace zorv::sbc {

SBCFieldModel::SBCFieldModel(QObject* parent)
    : QObject(parent) {}

// Switches to another challenge. An unknown code leaves none set: requirementItems() is then empty
// and finishChallenge() returns false.
void SBCFieldModel::setCode(const QString& code) {
    if (code == m_code) return;
    m_code = code;
    m_challenge.reset();
    m_filter = {};
    if (SBCService* service = serviceOf(this)) {
        RequirementsBag& all = service->getAllSBCs();
        if (all.contains(code)) {
            m_challenge = all.get(code);
        } else {
            // A code missing from the main bag is looked for among the groups' children, one level
            // deep. The loop doesn't stop at a hit, so if two groups hold the code, the later one
            // wins.
            for (const auto& root : all.list())
                if (root->childSBCs && root->childSBCs->contains(code))
                    m_challenge = root->childSBCs->get(code);
        }
    }
    // All requirements write to one filter, which was cleared above so that nothing of the
    // previous challenge remains.
    if (m_challenge)
        for (const auto& r : m_challenge->requirements)
            r->applyFilter(m_filter);
    Q_EMIT challengeChanged();
    // Gives the requirements a squad to be checked against when none was set. A squad set earlier
    // is kept.
    if (!m_squad) {
        const auto formations = squad::FormationDao::loadShipped();
        m_squad =
            std::make_shared<squad::SquadBuilder>(formations->formation(QStringLiteral("4-3-3")), false);
    }
    Q_EMIT changed();
}

// Connects to the current m_squad, so call it after assigning. The old connection goes first;
// otherwise a replaced squad that is still alive elsewhere would keep triggering changed().
void SBCFieldModel::watchSquad() {
    disconnect(m_squadConnection);
    if (m_squad)
        m_squadConnection =
            connect(m_squad.get(), &squad::SquadBuilder::cardsChanged, this, &SBCFieldModel::changed);
}

void SBCFieldModel::setSquad(std::shared_ptr<squad::SquadBuilder> squad) {
    m_squad = std::move(squad);
    watchSquad();
    Q_EMIT changed();
}

// Follows whatever squad the model holds, now and later. Passing null detaches the model but keeps
// its last squad.
void SBCFieldModel::setSquadModel(squad::SquadModel* model) {
    if (model == m_squadModel) return;
    // Drops every connection from the old model to this object, including the lambdas below, which
    // use this object as their context.
    if (m_squadModel) disconnect(m_squadModel, nullptr, this, nullptr);
    m_squadModel = model;
    if (m_squadModel) {
        m_squad = m_squadModel->squad();
        // A saved squad loaded later replaces the builder behind the model.
        connect(m_squadModel, &squad::SquadModel::changed, this, [this] {
            if (m_squadModel->squad() != m_squad) {
                m_squad = m_squadModel->squad();
                watchSquad();
            }
            Q_EMIT changed();
        });
        // Forgets a model that is destroyed. The squad stays usable, as m_squad shares its
        // ownership.
        connect(m_squadModel, &QObject::destroyed, this, [this] { m_squadModel = nullptr; });
    }
    watchSquad();
    Q_EMIT changed();
}

// An empty list can mean that no challenge is set, so don't read it as success;
// allRequirementsFulfilled() returns false in that case.
QVariantList SBCFieldModel::requirementItems() const {
    QVariantList items;
    if (!m_challenge || !m_squad) return items;
    for (const auto& s : m_challenge->requirementStatuses(*m_squad))
        items.append(QVariantMap{{QStringLiteral("description"), s.description},
                                 {QStringLiteral("finished"), s.finished}});
    return items;
}

bool SBCFieldModel::allRequirementsFulfilled() const {
    return m_challenge && m_squad && m_challenge->allRequirementsFulfilled(*m_squad);
}

QString SBCFieldModel::reward() const {
    return m_challenge && m_challenge->rewardItem ? rewardText(*m_challenge->rewardItem) : QString();
}

QVariantMap SBCFieldModel::rewardViewMap() const {
    return m_challenge && m_challenge->rewardItem
               ? rewardView(rewards::RewardServices::of(this), *m_challenge->rewardItem)
               : QVariantMap();
}

QString SBCFieldModel::rewardKind() const {
    if (!m_challenge || !m_challenge->rewardItem) return {};
    switch (m_challenge->rewardItem->kind) {
    case RewardItem::Kind::Card:
        // A card the catalogue lacks shows the plain reward screen instead of a walkout.
        return rewardCard().isEmpty() ? QStringLiteral("coins") : QStringLiteral("card");
    case RewardItem::Kind::Pack:
        return QStringLiteral("pack");
    case RewardItem::Kind::Coins:
        return QStringLiteral("coins");
    }
    return {};
}

// Empty for a card the catalogue doesn't know, which is what rewardKind() tests to choose the
// plain screen.
QVariantMap SBCFieldModel::rewardCard() const {
    if (!m_challenge || !m_challenge->rewardItem || !m_challenge->rewardItem->isCard()) return {};
    const auto* dao = squad::SquadContext::of(this).cardDao;
    const cards::CardPtr card = dao ? dao->cardLookup(m_challenge->rewardItem->cardId) : nullptr;
    return card ? packs::cardToMap(*card) : QVariantMap();
}

QVariantMap SBCFieldModel::rewardPack() const {
    if (!m_challenge || !m_challenge->rewardItem || !m_challenge->rewardItem->isPack()) return {};
    const packs::PackDao* dao = packs::PackScreenServices::of(this).packDao;
    if (!dao) {
        // Without the game's catalogue (a tool, a screen test) the shipped one stands in.
        static const std::unique_ptr<packs::PackDao> shipped = packs::PackDao::create();
        dao = shipped.get();
    }
    const packs::PackPtr pack = dao->getPack(m_challenge->rewardItem->packCode);
    // An unknown pack still yields a map, with its code standing as the name.
    if (!pack) return {{QStringLiteral("name"), m_challenge->rewardItem->packCode}};
    return packs::packToMap(*pack);
}

// allRequirementsFulfilled() also establishes that the challenge and squad are set, which the
// dereferences below rely on. Once m_finished is true, another call returns false without reaching
// finishSBC.
bool SBCFieldModel::finishChallenge() {
    SBCService* service = serviceOf(this);
    if (m_finished || !canFinish() || !allRequirementsFulfilled() || !service) return false;
    try {
        service->finishSBC(*m_challenge, *m_squad);
    } catch (const base::FatalStopError&) {
        // This handler has to stand before the general one, which would swallow a fatal stop
        // derived from std::exception.
        throw;
    } catch (const std::exception& e) {
        // The unit rolled back: nothing was paid or consumed, so the player stays on the pitch.
        qWarning().noquote() << "Challenge not finished:" << e.what();
        return false;
    }
    // Set after finishSBC returns, so a failed attempt can be repeated.
    m_finished = true;
    Q_EMIT changed();
    return true;
}

// Fills the caller's object and returns the same pointer. Without a service the catalogue pointers
// keep their defaults.
cardviews::CardFiltersInfo* SBCFieldModel::presetFilters(cardviews::CardFiltersInfo* filters) const {
    if (!filters) return nullptr;
    FilterCatalogues catalogues;
    if (SBCService* service = serviceOf(this)) {
        const SBCCatalogues c = service->catalogues();
        // c is a local copy, but its members are references, so these are the addresses of the
        // catalogues themselves and outlast the block.
        catalogues = {&c.nationDao, &c.leagueDao, &c.clubDao};
    }
    applyFilterPreset(*filters, m_filter, catalogues);
    return filters;
}

QString SBCFieldModel::leavingWarning() const {
    SBCService* service = serviceOf(this);
    return m_squad && service ? service->leavingWarning(*m_squad) : QString();
}

} // namespace zorv::sbc
