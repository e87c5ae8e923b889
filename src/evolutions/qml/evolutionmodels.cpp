/*
 * Offers QML a filtered and sorted list of evolution groups, and a second model with the levels,
 * objectives and candidate cards of one group. Neither keeps progress of its own: reloadProgress
 * puts the stored rows on the manager's shared groups, and the getters read it there. A refresh is
 * therefore needed after the stored rows change. The list is a snapshot that is rebuilt as a
 * whole, while the levels model looks its group up by id on each call and builds its maps on
 * demand. Its start and claim change the store, refresh, and then report the result.
 */
#include "evolutions/qml/evolutionmodels.h"

#include "base/localization.h"
#include "cards/carddao.h"
#include "cards/cardpresentation.h"
#include "cards/lookimages.h"
#include "cardviews/cardsource.h"
#include "cardviews/cellrules.h"
#include "evolutions/evolutionrequirements.h"
#include "evolutions/evolutionsruntime.h"
#include "evolutions/qml/walkoutcard.h"
#include "packs/qml/packscreensqml.h"

#include <algorithm>

namespace zorv::evolutions {

namespace {
// The face of `card` as the catalogue of `screen`'s engine draws it.
QVariantMap faceOf(const QObject* screen, const packs::InventoryCardPtr& card) {
    // A null card becomes the empty face, so delegates get a face map in either case.
    return card ? cardviews::inventoryFace(*card, cardviews::CardSource::of(screen)) : cardviews::emptyFace();
}

// The card under way in the group and its chain, or nothing when the group has none.
packs::InventoryCardPtr evolvingCard(const EvolutionsRuntime& runtime, const EvolutionGroup& g) {
    // Null has two causes: the group has no progress, or the progress names a card that the lookup
    // does not find. Callers need not tell them apart.
    return g.evolutionProgress ? runtime.ownedCard(g.evolutionProgress->inventoryCardId) : nullptr;
}

// The group must have progress, since it is read without a test. The callers make sure by finding
// the evolving card first. Each call loads all progress rows, so fetch the chain once when drawing
// several levels.
std::vector<std::int64_t> chainOf(const EvolutionGroup& g) {
    EvolutionsProgressDao dao;
    return EvolutionUtils::evolutionChain(g.id, *g.evolutionProgress, dao.loadAll());
}

// The progress lands on groups shared through the manager, so other models read the new values
// too, but their views redraw only on their own signals.
void reloadProgress(const EvolutionsRuntime& runtime) {
    EvolutionsProgressDao progress;
    EvolutionsSpeedUpDao speedUps;
    loadGroupProgress(runtime.manager(), progress, speedUps, runtime.ownedCardLookup());
}
} // namespace

EvolutionGroupsModel::EvolutionGroupsModel(QObject* parent)
    : QAbstractListModel(parent) {}

// QML calls this after construction and before it sets the properties. The first rows therefore
// use the default filter, and a search or camp value set later rebuilds them.
void EvolutionGroupsModel::classBegin() {
    refresh();
}

int EvolutionGroupsModel::rowCount(const QModelIndex& parent) const {
    // The list is flat, so a valid parent, which would be a row, has no children.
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
        // 0 stands both for a group without progress and for one whose first level is still in
        // training.
        return g.evolutionProgress ? static_cast<int>(g.evolutionProgress->evolutionLevel) : 0;
    case StateRole:
        return static_cast<int>(groupState(g));
    case RequirementsRole: {
        QStringList lines;
        for (const auto& r : *g.requirements)
            lines << r->description(RequirementCatalogues::of(this));
        return lines.join(QStringLiteral(" · "));
    }
    case ExampleFacesRole:
        // Examples are for groups not yet started. Skipping them for the others also saves the
        // catalogue search.
        return g.evolutionProgress ? QVariantList{} : exampleFaces(g);
    case CurrentFaceRole:
    case EvolvedFaceRole:
    case FinishedFaceRole: {
        const auto card = evolvingCard(EvolutionsRuntime::of(this), g);
        const bool completed = g.isCompleted();
        // A finished group fills only the finished face, an unfinished one only the current and
        // evolved faces. For a completed group EvolvedFaceRole compares true with false and gives
        // the empty face, while FinishedFaceRole compares true with true and goes on.
        if (!card || completed != (role == FinishedFaceRole)) return cardviews::emptyFace();
        if (role == CurrentFaceRole) return faceOf(this, card);
        // Reached for the evolved and the finished face. Both show the card with its chain
        // applied, as a preview or as the result.
        return faceOf(
            this, EvolutionUtils::makeEvolvedCard(EvolutionsRuntime::of(this).manager(), *card, chainOf(g)));
    }
    default:
        return {};
    }
}

// Gives up to three of the best eligible catalogue cards, drawn as they look after the group's
// last level. The faces are cached per group, an empty list included, because views ask for this
// role again whenever a row is redrawn.
QVariantList EvolutionGroupsModel::exampleFaces(const EvolutionGroup& group) const {
    if (const auto it = m_examples.find(group.id); it != m_examples.end()) return it->second;
    QVariantList faces;
    const cardviews::CardSource& source = cardviews::CardSource::of(this);
    const auto* dao = source.catalogue().cardDao;
    // The sorted catalogue is built on first use and shared by all groups, so the sort is not
    // repeated per row. Without a catalogue the list stays empty and no faces come out.
    if (dao && m_bestFirst.empty()) {
        m_bestFirst = dao->cards();
        std::stable_sort(m_bestFirst.begin(), m_bestFirst.end(),
                         [](const auto& a, const auto& b) { return a->overall > b->overall; });
    }
    for (const auto& card : m_bestFirst) {
        if (!group.isEligible(packs::InventoryCard(card))) continue;
        faces << cardviews::cardFace(
            levelPreviewCard(*card, group, static_cast<std::int64_t>(group.levelCount())), source);
        // The cards run from the highest overall down, so the first three that fit are the best
        // three and the rest need no test.
        if (faces.size() == 3) break;
    }
    m_examples[group.id] = faces;
    return faces;
}

QHash<int, QByteArray> EvolutionGroupsModel::roleNames() const {
    // Delegates bind to these names, so a name changed here must change in the QML as well.
    return {{GroupIdRole, "groupId"},
            {TitleRole, "title"},
            {LevelCountRole, "levelCount"},
            {CurrentLevelRole, "currentLevel"},
            {StateRole, "state"},
            {RequirementsRole, "requirements"},
            {ExampleFacesRole, "exampleFaces"},
            {CurrentFaceRole, "currentFace"},
            {EvolvedFaceRole, "evolvedFace"},
            {FinishedFaceRole, "finishedFace"}};
}

// The rows are rebuilt before the signal, so a binding that reacts to it already finds the new
// ones. The text is kept as typed and trimmed in rebuild(), so a trailing space does not spoil the
// match.
void EvolutionGroupsModel::setSearchText(const QString& text) {
    if (text == m_search) return;
    m_search = text;
    rebuild();
    Q_EMIT searchTextChanged();
}

namespace {
// Shared by all instances in the process, and separate from the text that the camp model
// remembers.
QString& lastGroupsSearch() {
    static QString text;
    return text;
}
} // namespace

QString EvolutionGroupsModel::lastSearchText() {
    return lastGroupsSearch();
}

// Only remembers the text. The rows follow setSearchText(), so restoring a search takes both.
void EvolutionGroupsModel::setLastSearchText(const QString& text) {
    if (lastGroupsSearch() == text) return;
    lastGroupsSearch() = text;
    Q_EMIT lastSearchTextChanged();
}

void EvolutionGroupsModel::setTrainingCamp(bool camp) {
    // Stops a needless reset, which would make the views build their delegates anew.
    if (camp == m_camp) return;
    m_camp = camp;
    rebuild();
    Q_EMIT searchTextChanged();
}

// The progress must be loaded before the rebuild, because the sort ranks the groups by it.
void EvolutionGroupsModel::refresh() {
    reloadProgress(EvolutionsRuntime::of(this));
    rebuild();
}

void EvolutionGroupsModel::rebuild() {
    // m_rows may change only between the begin and end calls. Views drop their indexes at the
    // reset and read the rows again after it.
    beginResetModel();
    m_rows.clear();
    const QString needle = m_search.trimmed();
    for (const auto& [id, g] : EvolutionsRuntime::of(this).manager().items) {
        // A group must match the camp setting and have levels to be listed.
        if (g->trainingCamp != m_camp || !g->evolutionLevels) continue;
        if (!needle.isEmpty() && !g->localizedName().contains(needle, Qt::CaseInsensitive)) continue;
        m_rows.push_back(g);
    }
    // Groups of equal rank are ordered by id, so the order does not depend on std::sort, which is
    // not stable.
    std::sort(m_rows.begin(), m_rows.end(), [](const auto& a, const auto& b) {
        return comesFirstInList(listRank(*a), a->id, listRank(*b), b->id);
    });
    endResetModel();
    Q_EMIT countChanged();
}

EvolutionLevelsModel::EvolutionLevelsModel(QObject* parent)
    : QObject(parent) {}

EvolutionGroupPtr EvolutionLevelsModel::group() const {
    // Looked up on each call, so the model holds an id and no pointer. The result is null for an
    // id the manager does not know, and callers have to test it.
    return EvolutionsRuntime::of(this).manager().group(m_groupId);
}

// Setting the id again does nothing. To pick up changed progress for the same group, call
// refresh().
void EvolutionLevelsModel::setGroupId(int id) {
    if (id == m_groupId) return;
    m_groupId = id;
    refresh();
}

void EvolutionLevelsModel::refresh() {
    reloadProgress(EvolutionsRuntime::of(this));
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
            lines << r->description(RequirementCatalogues::of(this));
    return lines;
}

QVariantList EvolutionLevelsModel::levels() const {
    QVariantList out;
    const auto g = group();
    if (!g) return out;
    // Levels are numbered from 0 in this loop, so -1 makes none of them done or current. With 3
    // levels and evolutionLevel 1, level 0 is done and the last finished, level 1 is current and
    // level 2 is still to come.
    const auto current = g->evolutionProgress ? g->evolutionProgress->evolutionLevel : -1;
    const auto card = evolvingCard(EvolutionsRuntime::of(this), *g);
    // Fetched once for all the level faces below, since it reads the stored rows.
    const std::vector<std::int64_t> chain = card ? chainOf(*g) : std::vector<std::int64_t>{};
    int number = 0;
    for (const auto& level : g->levels()) {
        QStringList bonuses;
        for (const auto& b : level.bonuses.value_or(std::vector<EvolutionBonus>{}))
            bonuses << b.description(false);
        QVariantList objectives;
        if (level.evolutionObjectives) {
            std::size_t i = 0;
            for (const auto& o : *level.evolutionObjectives) {
                // The level in training takes its count from the stored tasks, by the objective's
                // position. A level already passed shows its full total, and a later one stays at
                // 0.
                std::int64_t count = 0;
                if (current == number)
                    count = g->evolutionProgress->taskProgress(i);
                else if (current > number)
                    count = o.total;
                // The text is capped at the total while "count" is not: 7 of 5 reads "5/5", with a
                // count of 7 and done true.
                objectives << QVariantMap{
                    {"name", o.localizedName()},
                    {"progress", QStringLiteral("%1/%2").arg(std::min(count, o.total)).arg(o.total)},
                    {"count", QVariant::fromValue(count)},
                    {"total", QVariant::fromValue(o.total)},
                    {"done", count >= o.total}};
                ++i;
            }
        }
        // The grid shows nine places, three by three; a tenth bonus has none. Each reads as the
        // bonus describes itself, its limit inside ("+3| 86 SHO").
        QVariantList grid;
        // value_or returns a temporary, which the const reference keeps alive for the loop below.
        const auto& levelBonuses = level.bonuses.value_or(std::vector<EvolutionBonus>{});
        for (std::size_t k = 0; k < 9; ++k)
            grid << QVariantMap{
                {"text", k < levelBonuses.size() ? levelBonuses[k].description(false).toUpper() : QString()}};
        // The shown number is one higher than the loop's. For "lastFinished", a current of 0
        // matches no level, and with all 3 levels finished, a current of 3 marks level 2.
        QVariantMap row{{"number", number + 1},
                        {"bonuses", bonuses.join(QStringLiteral(", "))},
                        {"bonusGrid", grid},
                        {"objectives", objectives},
                        {"minutes", QVariant::fromValue(level.minutes.value_or(0))},
                        {"done", current > number},
                        {"current", current == number},
                        {"lastFinished", g->evolutionProgress && current - 1 == number}};
        // The card after this level: the one under way, or else the level's card kind.
        if (card)
            row["face"] = faceOf(this, EvolutionUtils::makeEvolvedCardToLevel(
                                           EvolutionsRuntime::of(this).manager(), *card, chain, number + 1));
        else if (level.cardType)
            row["mini"] = cards::miniCardImageSource(*level.cardType);
        out << row;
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
    // An unknown group reads as state 0.
    return g ? static_cast<int>(groupState(*g)) : 0;
}

QVariantList EvolutionLevelsModel::candidates() const {
    QVariantList out;
    const auto g = group();
    // A group with progress takes no other card, so it offers no candidates.
    if (!g || g->evolutionProgress) return out;
    EvolutionsProgressDao dao;
    const auto& runtime = EvolutionsRuntime::of(this);
    for (const auto& card : candidateCards(runtime.manager(), *g, runtime.ownedCards(), dao.loadAll()))
        out << QVariantMap{{"inventoryId", QVariant::fromValue(*card->inventoryId)},
                           {"name", card->getPlayerName()},
                           {"overall", QVariant::fromValue(card->getOverall())}};
    return out;
}

QString EvolutionLevelsModel::cardName() const {
    const auto g = group();
    if (!g || !g->evolutionProgress) return {};
    // The progress may name a card that the lookup does not find. The name is then empty, as it is
    // without progress.
    const auto card = EvolutionsRuntime::of(this).ownedCard(g->evolutionProgress->inventoryCardId);
    return card ? card->getPlayerName() : QString();
}

bool EvolutionLevelsModel::hasCard() const {
    const auto g = group();
    // Progress alone is not enough: the card it names must be found as well.
    return g && evolvingCard(EvolutionsRuntime::of(this), *g);
}

QVariantMap EvolutionLevelsModel::cardFace() const {
    const auto g = group();
    const auto card = g ? evolvingCard(EvolutionsRuntime::of(this), *g) : nullptr;
    if (!card) return cardviews::emptyFace();
    // During training the card is shown as it is owned. Once the group is completed, the face has
    // the chain's evolutions applied.
    if (!g->isCompleted()) return faceOf(this, card);
    return faceOf(this,
                  EvolutionUtils::makeEvolvedCard(EvolutionsRuntime::of(this).manager(), *card, chainOf(*g)));
}

QVariantList EvolutionLevelsModel::candidateIds() const {
    QVariantList out;
    // Taken from candidates(), so the ids have the same filter and order as the full entries.
    for (const QVariant& c : candidates())
        out << c.toMap().value(QStringLiteral("inventoryId"));
    return out;
}

QVariantList EvolutionLevelsModel::currentObjectives() const {
    QVariantList out;
    const auto g = group();
    // A group with no levels must stop here, or the index below would become -1.
    if (!g || !g->evolutionProgress || g->levelCount() == 0) return out;
    const auto& progress = *g->evolutionProgress;
    // In a finished group evolutionLevel equals the level count, so the index is held at the last
    // level: with 3 levels, a value of 3 gives index 2, and the last objectives stay on show.
    const auto index =
        std::min<std::int64_t>(static_cast<std::int64_t>(g->levelCount()) - 1, progress.evolutionLevel);
    const auto& level = g->levels()[static_cast<std::size_t>(index)];
    std::size_t i = 0;
    for (const auto& o : level.evolutionObjectives.value_or(std::vector<EvolutionObjective>{})) {
        // Stored tasks are matched to objectives by position. The count is passed on without a
        // cap, so it can exceed the total.
        const auto count = progress.taskProgress(i++);
        out << QVariantMap{{"name", o.localizedName()},
                           {"description", o.localizedDescription()},
                           {"count", QVariant::fromValue(count)},
                           {"total", QVariant::fromValue(o.total)},
                           {"done", count >= o.total}};
    }
    return out;
}

bool EvolutionLevelsModel::start(qint64 inventoryId) {
    const auto& runtime = EvolutionsRuntime::of(this);
    const auto g = group();
    const auto card = runtime.ownedCard(inventoryId);
    if (!g || !card) return false;
    EvolutionsProgressDao dao;
    const bool started = startEvolution(runtime.manager(), *g, *card, dao, runtime.ownedCardLookup());
    // Runs after a refused start too, so the views match the stored rows whatever the outcome.
    refresh();
    return started;
}

bool EvolutionLevelsModel::claim() {
    const auto& runtime = EvolutionsRuntime::of(this);
    const auto g = group();
    if (!g) return false;
    EvolutionsProgressDao dao;
    const bool claimed = claimLevel(runtime.manager(), *g, dao, runtime.ownedCardLookup());
    // Read before refresh(), which loads the group's progress anew. The 0 for a group without
    // progress is used only if the claim succeeded.
    const auto inventoryId = g->evolutionProgress ? g->evolutionProgress->inventoryCardId : 0;
    refresh();
    // The signal comes after the refresh, so a listener already sees the new level. The card is
    // looked up again for its overall and walkout data, and if it is not found no signal goes out,
    // though the result is still true.
    if (claimed)
        if (const auto card = runtime.ownedCard(inventoryId))
            Q_EMIT levelClaimed(inventoryId, static_cast<int>(card->getOverall()),
                                walkoutCardOf(*card, cardviews::CardSource::of(this)));
    return claimed;
}

} // namespace zorv::evolutions
