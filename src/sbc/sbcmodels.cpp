#include "sbc/sbcmodels.h"

#include "base/localization.h"
#include "base/screenservices.h"
#include "rewards/rewarditem.h"
#include "sbc/challengelist.h"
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

void SBCMenuModel::refresh() {
    beginResetModel();
    m_items = {};
    if (SBCService* service = serviceOf(this))
        for (const auto& c : service->getAllSBCs().list()) {
            if (!c->sbcSubType) continue;
            Item& item = m_items[size_t(*c->sbcSubType)];
            ++item.count;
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
        const QString text = index.row() < 3
                                 ? base::Localization::text(QString::fromLatin1(keys[index.row()]),
                                                            QStringLiteral("LocalizableSBC"))
                                 : base::Localization::text(QStringLiteral("others"));
        return text.toUpper();
    }
    case ProgressRole:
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

std::vector<ChallengePtr> SBCListModel::source() const {
    SBCService* service = serviceOf(this);
    if (!service) return {};
    if (!m_parentCode.isEmpty()) {
        RequirementsBag& all = service->getAllSBCs();
        if (!all.contains(m_parentCode) || !all.get(m_parentCode)->childSBCs) return {};
        return all.get(m_parentCode)->childSBCs->list();
    }
    if (m_subType < 0 || m_subType > 3) return {};
    return service->sbcsOfSubType(SBCSubType(m_subType));
}

void SBCListModel::refresh() {
    SBCService* service = serviceOf(this);
    beginResetModel();
    m_rows.clear();
    for (const auto& c : source()) {
        if (m_hideFinished && c->code && service->isDone(*c->code)) continue;
        if (!matchesSearch(*c, m_searchText)) continue;
        m_rows.push_back(c);
    }
    endResetModel();
}

int SBCListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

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

QString SBCListModel::tap(int row) {
    SBCService* service = serviceOf(this);
    if (row < 0 || size_t(row) >= m_rows.size() || !service) return {};
    const auto action = tapChallenge(*service, *m_rows[size_t(row)]);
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

bool SBCListModel::watchAdvertToRestart(int row) {
    const SBCAdverts& ads = SBCAdverts::of(this);
    if (row < 0 || size_t(row) >= m_rows.size() || !ads.ready || !ads.show || !ads.ready()) return false;
    const base::ScreenServices* services = base::ScreenServices::of(this);
    const ChallengePtr challenge = m_rows[size_t(row)];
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
            for (const auto& root : all.list())
                if (root->childSBCs && root->childSBCs->contains(code))
                    m_challenge = root->childSBCs->get(code);
        }
    }
    if (m_challenge)
        for (const auto& r : m_challenge->requirements)
            r->applyFilter(m_filter);
    Q_EMIT challengeChanged();
    if (!m_squad) {
        const auto formations = squad::FormationDao::loadShipped();
        m_squad =
            std::make_shared<squad::SquadBuilder>(formations->formation(QStringLiteral("4-3-3")), false);
    }
    Q_EMIT changed();
}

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

void SBCFieldModel::setSquadModel(squad::SquadModel* model) {
    if (model == m_squadModel) return;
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
        connect(m_squadModel, &QObject::destroyed, this, [this] { m_squadModel = nullptr; });
    }
    watchSquad();
    Q_EMIT changed();
}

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
    if (!pack) return {{QStringLiteral("name"), m_challenge->rewardItem->packCode}};
    return packs::packToMap(*pack);
}

bool SBCFieldModel::finishChallenge() {
    SBCService* service = serviceOf(this);
    if (m_finished || !canFinish() || !allRequirementsFulfilled() || !service) return false;
    try {
        service->finishSBC(*m_challenge, *m_squad);
    } catch (const base::FatalStopError&) {
        throw;
    } catch (const std::exception& e) {
        // The unit rolled back: nothing was paid or consumed, so the player stays on the pitch.
        qWarning().noquote() << "Challenge not finished:" << e.what();
        return false;
    }
    m_finished = true;
    Q_EMIT changed();
    return true;
}

QString SBCFieldModel::leavingWarning() const {
    SBCService* service = serviceOf(this);
    return m_squad && service ? service->leavingWarning(*m_squad) : QString();
}

// --- Card picker ---------------------------------------------------------------------------------

SBCCardPickerModel::SBCCardPickerModel(QObject* parent)
    : QAbstractListModel(parent) {}

void SBCCardPickerModel::setField(SBCFieldModel* field) {
    if (field == m_field) return;
    if (m_field) disconnect(m_field, nullptr, this, nullptr);
    m_field = field;
    if (m_field) {
        connect(m_field, &QObject::destroyed, this, [this] { m_field = nullptr; });
        connect(m_field, &SBCFieldModel::challengeChanged, this, [this] {
            readPreset();
            Q_EMIT filterChanged();
            reload();
        });
    }
    readPreset();
    Q_EMIT filterChanged();
    reload();
}

void SBCCardPickerModel::readPreset() {
    m_chips.clear();
    if (!m_field) return;
    // Read when the challenge is set, not on every change of the squad: the player's own
    // switches stand for the rest of the visit.
    const CardFilterPreset& preset = m_field->filterPreset();
    if (SBCService* service = serviceOf(this)) {
        const SBCCatalogues c = service->catalogues();
        if (preset.nation)
            m_chips.push_back({QStringLiteral("nation"),
                               base::Localization::text(SBCHelper::nationName(c.nationDao, *preset.nation))});
        if (preset.league)
            m_chips.push_back(
                {QStringLiteral("league"), SBCHelper::leagueNameInDao(*preset.league, c.leagueDao)});
        if (preset.club)
            m_chips.push_back({QStringLiteral("club"), SBCHelper::clubShortName(c.clubDao, *preset.club)});
    }
    if (preset.cardType)
        m_chips.push_back({QStringLiteral("kind"), cards::findPresentation(*preset.cardType).name});
    if (preset.genderOption != CardFilterPreset::Gender::ANY)
        m_chips.push_back(
            {QStringLiteral("gender"), preset.genderOption == CardFilterPreset::Gender::ONLY_WOMEN
                                           ? base::Localization::text(QStringLiteral("women"))
                                           : base::Localization::text(QStringLiteral("men"))});
}

void SBCCardPickerModel::setSlot(int slot) {
    if (slot == m_slot) return;
    m_slot = slot;
    Q_EMIT filterChanged();
    reload();
}

void SBCCardPickerModel::setCardName(const QString& name) {
    if (name == m_cardName) return;
    m_cardName = name;
    Q_EMIT filterChanged();
    reload();
}

QVariantList SBCCardPickerModel::chips() const {
    QVariantList out;
    const auto squad = m_field ? m_field->squad() : nullptr;
    if (squad && m_slot >= 0 && m_slot < squad::SquadBuilder::kStartingSlots)
        out << QVariantMap{{QStringLiteral("key"), QStringLiteral("position")},
                           {QStringLiteral("label"), squad->formation()->positionName(m_slot)},
                           {QStringLiteral("on"), m_positionOn}};
    for (const Chip& chip : m_chips)
        out << QVariantMap{{QStringLiteral("key"), chip.key},
                           {QStringLiteral("label"), chip.label},
                           {QStringLiteral("on"), chip.on}};
    return out;
}

bool SBCCardPickerModel::chipOn(const QString& key) const {
    for (const Chip& chip : m_chips)
        if (chip.key == key) return chip.on;
    return false;
}

void SBCCardPickerModel::toggleChip(const QString& key) {
    if (key == QLatin1String("position")) m_positionOn = !m_positionOn;
    for (Chip& chip : m_chips)
        if (chip.key == key) chip.on = !chip.on;
    Q_EMIT filterChanged();
    reload();
}

bool SBCCardPickerModel::keeps(const cards::SBCard& card) const {
    const CardFilterPreset& preset = m_field->filterPreset();
    if (preset.nation && chipOn(QStringLiteral("nation")) && card.sbNationId() != *preset.nation)
        return false;
    if (preset.league && chipOn(QStringLiteral("league")) && card.sbLeagueId() != *preset.league)
        return false;
    if (preset.club && chipOn(QStringLiteral("club")) && card.sbClubId() != *preset.club) return false;
    if (preset.cardType && chipOn(QStringLiteral("kind")) && card.sbCardType() != *preset.cardType)
        return false;
    if (preset.genderOption != CardFilterPreset::Gender::ANY && chipOn(QStringLiteral("gender")) &&
        card.sbMale() != (preset.genderOption == CardFilterPreset::Gender::ONLY_MEN))
        return false;
    return true;
}

void SBCCardPickerModel::reload() {
    std::vector<std::shared_ptr<const cards::SBCard>> rows;
    const auto squad = m_field ? m_field->squad() : nullptr;
    const auto& context = squad::SquadContext::of(this);
    if (squad && context.ownedCards) {
        const std::set<std::int64_t> inSquad = squad->playerIds();
        const QString position = m_positionOn && m_slot >= 0 && m_slot < squad::SquadBuilder::kStartingSlots
                                     ? squad->formation()->positionName(m_slot)
                                     : QString();
        for (const auto& card : context.ownedCards()) {
            if (context.isOnSale && context.isOnSale(*card)) continue;
            if (inSquad.count(card->sbPlayerId())) continue;
            if (!position.isEmpty() && card->sbPosition() != position) continue;
            if (!m_cardName.isEmpty() && !card->sbPlayerName().contains(m_cardName, Qt::CaseInsensitive))
                continue;
            if (!keeps(*card)) continue;
            rows.push_back(card);
        }
        std::stable_sort(rows.begin(), rows.end(),
                         [](const auto& a, const auto& b) { return a->sbOverall() > b->sbOverall(); });
        if (rows.size() > size_t(kMaxRows)) rows.resize(kMaxRows);
    }
    beginResetModel();
    m_rows = std::move(rows);
    m_faces.assign(m_rows.size(), std::nullopt);
    endResetModel();
    Q_EMIT countChanged();
}

bool SBCCardPickerModel::pick(int row) {
    const auto squad = m_field ? m_field->squad() : nullptr;
    if (!squad || row < 0 || row >= count() || m_slot < 0 || m_slot >= squad::SquadBuilder::kTotalSlots)
        return false;
    const bool placed = squad->setCard(m_slot, *m_rows[size_t(row)]);
    reload();
    return placed;
}

int SBCCardPickerModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant SBCCardPickerModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= count()) return {};
    const auto& card = *m_rows[size_t(index.row())];
    switch (role) {
    case NameRole:
        return card.sbPlayerName();
    case OverallRole:
        return int(card.sbOverall());
    case PositionRole:
        return card.sbPosition();
    case LookRole: {
        using cards::CardType;
        const CardType type = card.sbCardType();
        if (card.sbIsIcon()) return QStringLiteral("icon");
        if (card.sbIsHero()) return QStringLiteral("hero");
        if (type == CardType::RARE_GOLD || type == CardType::NONRARE_GOLD) return QStringLiteral("gold");
        if (type == CardType::RARE_SILVER || type == CardType::NONRARE_SILVER)
            return QStringLiteral("silver");
        if (type == CardType::RARE_BRONZE || type == CardType::NONRARE_BRONZE)
            return QStringLiteral("bronze");
        return QStringLiteral("special");
    }
    case InventoryIdRole:
        return QVariant::fromValue(card.sbInventoryId().value_or(0));
    case FaceRole: {
        auto& face = m_faces[size_t(index.row())];
        if (!face) face = squad::cardFaceOf(card, this);
        return *face;
    }
    }
    return {};
}

QHash<int, QByteArray> SBCCardPickerModel::roleNames() const {
    return {{NameRole, "name"}, {OverallRole, "overall"},         {PositionRole, "position"},
            {LookRole, "look"}, {InventoryIdRole, "inventoryId"}, {FaceRole, "face"}};
}

} // namespace zorv::sbc
