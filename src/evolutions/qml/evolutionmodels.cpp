#include "evolutions/qml/evolutionmodels.h"

#include "base/localization.h"
#include "evolutions/evolutionrequirements.h"
#include "evolutions/evolutionsruntime.h"

#include <algorithm>

namespace zorv::evolutions {

namespace {
OwnedCardLookup runtimeLookup() {
    return [](std::int64_t id) { return EvolutionsRuntime::ownedCard(id); };
}
void reloadProgress() {
    EvolutionsProgressDao progress;
    EvolutionsSpeedUpDao speedUps;
    loadGroupProgress(EvolutionsRuntime::manager(), progress, speedUps, runtimeLookup());
}
} // namespace

EvolutionGroupsModel::EvolutionGroupsModel(QObject* parent)
    : QAbstractListModel(parent) {
    refresh();
}

int EvolutionGroupsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant EvolutionGroupsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= static_cast<int>(m_rows.size())) return {};
    const auto& g = *m_rows[static_cast<size_t>(index.row())];
    switch (role) {
    case GroupIdRole:
        return QVariant::fromValue(g.id);
    case TitleRole:
        return g.localizedName();
    case LevelCountRole:
        return static_cast<int>(g.levelCount());
    case CurrentLevelRole:
        return g.evolutionProgress ? static_cast<int>(g.evolutionProgress->evolutionLevel) : 0;
    case StateRole:
        return static_cast<int>(groupState(g));
    case RequirementsRole: {
        QStringList lines;
        for (const auto& r : *g.requirements)
            lines << r->description();
        return lines.join(QStringLiteral(" · "));
    }
    default:
        return {};
    }
}

QHash<int, QByteArray> EvolutionGroupsModel::roleNames() const {
    return {{GroupIdRole, "groupId"},           {TitleRole, "title"}, {LevelCountRole, "levelCount"},
            {CurrentLevelRole, "currentLevel"}, {StateRole, "state"}, {RequirementsRole, "requirements"}};
}

void EvolutionGroupsModel::setSearchText(const QString& text) {
    if (text == m_search) return;
    m_search = text;
    rebuild();
    Q_EMIT searchTextChanged();
}

void EvolutionGroupsModel::setTrainingCamp(bool camp) {
    if (camp == m_camp) return;
    m_camp = camp;
    rebuild();
    Q_EMIT searchTextChanged();
}

void EvolutionGroupsModel::refresh() {
    reloadProgress();
    rebuild();
}

void EvolutionGroupsModel::rebuild() {
    beginResetModel();
    m_rows.clear();
    const QString needle = m_search.trimmed();
    for (const auto& [id, g] : EvolutionsRuntime::manager().items) {
        if (g->trainingCamp != m_camp || !g->evolutionLevels) continue;
        if (!needle.isEmpty() && !g->localizedName().contains(needle, Qt::CaseInsensitive)) continue;
        m_rows.push_back(g);
    }
    std::sort(m_rows.begin(), m_rows.end(), [](const auto& a, const auto& b) { return a->id > b->id; });
    endResetModel();
    Q_EMIT countChanged();
}

EvolutionLevelsModel::EvolutionLevelsModel(QObject* parent)
    : QObject(parent) {}

EvolutionGroupPtr EvolutionLevelsModel::group() const {
    return EvolutionsRuntime::manager().group(m_groupId);
}

void EvolutionLevelsModel::setGroupId(int id) {
    if (id == m_groupId) return;
    m_groupId = id;
    refresh();
}

void EvolutionLevelsModel::refresh() {
    reloadProgress();
    Q_EMIT changed();
}

QString EvolutionLevelsModel::title() const {
    const auto g = group();
    return g ? g->localizedName() : QString();
}

QStringList EvolutionLevelsModel::requirements() const {
    QStringList lines;
    if (const auto g = group())
        for (const auto& r : *g->requirements)
            lines << r->description();
    return lines;
}

QVariantList EvolutionLevelsModel::levels() const {
    QVariantList out;
    const auto g = group();
    if (!g) return out;
    const auto current = g->evolutionProgress ? g->evolutionProgress->evolutionLevel : -1;
    int number = 0;
    for (const auto& level : g->levels()) {
        QStringList bonuses;
        for (const auto& b : level.bonuses.value_or(std::vector<EvolutionBonus>{}))
            bonuses << b.description(false);
        QVariantList objectives;
        if (level.evolutionObjectives) {
            std::size_t i = 0;
            for (const auto& o : *level.evolutionObjectives) {
                std::int64_t count = 0;
                if (current == number)
                    count = g->evolutionProgress->taskProgress(i);
                else if (current > number)
                    count = o.total;
                objectives << QVariantMap{
                    {"name", o.localizedName()},
                    {"progress", QStringLiteral("%1/%2").arg(std::min(count, o.total)).arg(o.total)},
                    {"count", QVariant::fromValue(count)},
                    {"total", QVariant::fromValue(o.total)},
                    {"done", count >= o.total}};
                ++i;
            }
        }
        out << QVariantMap{
            {"number", number + 1},     {"bonuses", bonuses.join(QStringLiteral(", "))},
            {"objectives", objectives}, {"minutes", QVariant::fromValue(level.minutes.value_or(0))},
            {"done", current > number}, {"current", current == number}};
        ++number;
    }
    return out;
}

int EvolutionLevelsModel::currentLevel() const {
    const auto g = group();
    return g && g->evolutionProgress ? static_cast<int>(g->evolutionProgress->evolutionLevel) : 0;
}

int EvolutionLevelsModel::state() const {
    const auto g = group();
    return g ? static_cast<int>(groupState(*g)) : 0;
}

QVariantList EvolutionLevelsModel::candidates() const {
    QVariantList out;
    const auto g = group();
    if (!g || g->evolutionProgress) return out;
    EvolutionsProgressDao dao;
    for (const auto& card :
         candidateCards(EvolutionsRuntime::manager(), *g, EvolutionsRuntime::ownedCards(), dao.loadAll()))
        out << QVariantMap{{"inventoryId", QVariant::fromValue(*card->inventoryId)},
                           {"name", card->getPlayerName()},
                           {"overall", QVariant::fromValue(card->getOverall())}};
    return out;
}

QString EvolutionLevelsModel::cardName() const {
    const auto g = group();
    if (!g || !g->evolutionProgress) return {};
    const auto card = EvolutionsRuntime::ownedCard(g->evolutionProgress->inventoryCardId);
    return card ? card->getPlayerName() : QString();
}

bool EvolutionLevelsModel::start(qint64 inventoryId) {
    const auto g = group();
    const auto card = EvolutionsRuntime::ownedCard(inventoryId);
    if (!g || !card) return false;
    EvolutionsProgressDao dao;
    const bool started = startEvolution(EvolutionsRuntime::manager(), *g, *card, dao, runtimeLookup());
    refresh();
    return started;
}

bool EvolutionLevelsModel::claim() {
    const auto g = group();
    if (!g) return false;
    EvolutionsProgressDao dao;
    const bool claimed = claimLevel(EvolutionsRuntime::manager(), *g, dao, runtimeLookup());
    const auto inventoryId = g->evolutionProgress ? g->evolutionProgress->inventoryCardId : 0;
    refresh();
    if (claimed)
        if (const auto card = EvolutionsRuntime::ownedCard(inventoryId))
            Q_EMIT levelClaimed(inventoryId, static_cast<int>(card->getOverall()));
    return claimed;
}

} // namespace zorv::evolutions
