#include "sbc/sbcmodels.h"

#include "base/localization.h"
#include "sbc/challengelist.h"
#include "sbc/sbcservice.h"

namespace zorv::sbc {

namespace {
SBCService* g_service = nullptr;
}

void SBCScreens::install(SBCService* service) {
    g_service = service;
}
SBCService* SBCScreens::service() {
    return g_service;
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

// --- Menu ----------------------------------------------------------------------------------------

SBCMenuModel::SBCMenuModel(QObject* parent)
    : QAbstractListModel(parent) {
    refresh();
}

void SBCMenuModel::refresh() {
    beginResetModel();
    m_items = {};
    if (SBCService* service = SBCScreens::service())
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
    SBCService* service = SBCScreens::service();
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
    SBCService* service = SBCScreens::service();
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
    SBCService* service = SBCScreens::service();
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
    }
    return {};
}

QHash<int, QByteArray> SBCListModel::roleNames() const {
    return {{CodeRole, "code"},
            {NameRole, "name"},
            {StatusTextRole, "statusText"},
            {StatusColorRole, "statusColor"},
            {AdBadgeRole, "adBadge"},
            {RewardRole, "reward"}};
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
    if (row < 0 || size_t(row) >= m_rows.size() || !SBCScreens::service()) return {};
    const auto action = tapChallenge(*SBCScreens::service(), *m_rows[size_t(row)]);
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
    if (row < 0 || size_t(row) >= m_rows.size() || !SBCScreens::service()) return;
    resetAfterAdvert(*SBCScreens::service(), *m_rows[size_t(row)]);
    refresh();
}

QString SBCListModel::nameAt(int row) const {
    if (row < 0 || size_t(row) >= m_rows.size()) return {};
    return m_rows[size_t(row)]->displayName();
}

} // namespace zorv::sbc

#include "squad/formation.h"
#include "squad/squadbuilder.h"

namespace zorv::sbc {

SBCFieldModel::SBCFieldModel(QObject* parent)
    : QObject(parent) {}

void SBCFieldModel::setCode(const QString& code) {
    if (code == m_code) return;
    m_code = code;
    m_challenge.reset();
    m_filter = {};
    if (SBCService* service = SBCScreens::service()) {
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
    if (!m_squad) {
        const auto formations = squad::FormationDao::loadShipped();
        m_squad =
            std::make_shared<squad::SquadBuilder>(formations->formation(QStringLiteral("4-3-3")), false);
    }
    Q_EMIT changed();
}

void SBCFieldModel::setSquad(std::shared_ptr<squad::SquadBuilder> squad) {
    if (m_squad) disconnect(m_squad.get(), nullptr, this, nullptr);
    m_squad = std::move(squad);
    if (m_squad) connect(m_squad.get(), &squad::SquadBuilder::cardsChanged, this, &SBCFieldModel::changed);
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

bool SBCFieldModel::finishChallenge() {
    if (!allRequirementsFulfilled() || !SBCScreens::service()) return false;
    SBCScreens::service()->finishSBC(*m_challenge, *m_squad);
    m_finished = true;
    Q_EMIT changed();
    return true;
}

} // namespace zorv::sbc
