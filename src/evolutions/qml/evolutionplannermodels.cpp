/*
 * Feeds the planner screen and the saved-plans screen from EvolutionPlanner and the cards of the
 * engine that made each model. On the planner screen an accepted change goes to the one planner
 * the model holds, then update() redraws the cached faces and emits changed(), so the getters
 * agree with the planner when QML reads them again. The plans screen instead builds a throwaway
 * planner for each stored plan to draw its card. Both models find their catalogue through
 * themselves as QObjects, so they need the QML engine before they can do anything useful.
 */
#include "evolutions/qml/evolutionplannermodels.h"

#include "cards/carddao.h"
#include "cardviews/cardsource.h"
#include "cardviews/cellrules.h"
#include "evolutions/evolutionsruntime.h"

namespace zorv::evolutions {

namespace {
const cards::CardDao* catalogueCards(const QObject* screen) {
    return cardviews::CardSource::of(screen).catalogue().cardDao;
}

// The ids are cast to qint64 because std::int64_t can be a different C++ type of the same width on
// some platforms, and a QVariant records the exact type.
QVariantList idList(const std::vector<std::int64_t>& ids) {
    QVariantList out;
    for (const auto id : ids)
        out << QVariant::fromValue(static_cast<qint64>(id));
    return out;
}

// The face of `card` as the catalogue of `screen`'s engine draws it.
QVariantMap faceOf(const QObject* screen, const packs::InventoryCardPtr& card) {
    return card ? cardviews::inventoryFace(*card, cardviews::CardSource::of(screen)) : cardviews::emptyFace();
}
} // namespace

// The number also stands in for a group that exists but has an empty title: id 42 then shows as
// "#42".
QString plannerEvolutionName(const EvolutionsManager& manager, std::int64_t evoId) {
    const auto group = manager.group(evoId);
    const QString name = group ? group->localizedName() : QString();
    return name.isEmpty() ? QStringLiteral("#%1").arg(evoId) : name;
}

EvoPlannerModel::EvoPlannerModel(QObject* parent)
    : QObject(parent) {}

EvoPlannerModel::~EvoPlannerModel() = default;

// The first drawing waits for this call because the constructor runs before the engine is tied to
// the object, and both the runtime and the card source are looked up through it.
void EvoPlannerModel::classBegin() {
    update();
}

// Const getters reach the planner through here, so the member is mutable and whichever call comes
// first creates it. Later calls get the same planner, which holds the chosen card and the chain.
EvolutionPlanner& EvoPlannerModel::activePlanner() const {
    if (!m_planner) m_planner = std::make_unique<EvolutionPlanner>(EvolutionsRuntime::of(this).manager());
    return *m_planner;
}

QVariantList EvoPlannerModel::usedEvoIds() const {
    return idList(activePlanner().usedEvoIds());
}

QVariantList EvoPlannerModel::planned() const {
    QVariantList out;
    for (const auto id : activePlanner().usedEvoIds())
        out << QVariantMap{{"evoId", QVariant::fromValue(static_cast<qint64>(id))},
                           {"name", plannerEvolutionName(EvolutionsRuntime::of(this).manager(), id)}};
    return out;
}

QVariantList EvoPlannerModel::excludedCardIds() const {
    QVariantList out;
    if (const auto* dao = catalogueCards(this))
        for (const auto& card : dao->cards())
            if (card && card->isGoalkeeper()) out << QVariant::fromValue(static_cast<qint64>(card->id));
    return out;
}

// Must follow each change to the planner: evolvedFace and eligible are served from what is stored
// here, while the other getters ask the planner directly.
void EvoPlannerModel::update() {
    m_evolvedFace = faceOf(this, activePlanner().evolvedCard());
    m_eligible.clear();
    auto chain = activePlanner().usedEvoIds();
    for (const auto& group : activePlanner().eligibleEvolutions()) {
        // One chain vector serves all the previews: each id is added, simulated and taken off
        // again. With 3 and 7 planned and 9 and 12 eligible, the faces show 3, 7, 9 and then 3, 7,
        // 12. Without the pop, 12 would be drawn on top of 9.
        chain.push_back(group->id);
        m_eligible << QVariantMap{
            {"groupId", QVariant::fromValue(static_cast<qint64>(group->id))},
            {"name", plannerEvolutionName(EvolutionsRuntime::of(this).manager(), group->id)},
            {"face", faceOf(this, activePlanner().simulate(chain))}};
        chain.pop_back();
    }
    Q_EMIT changed();
}

bool EvoPlannerModel::chooseCard(qint64 cardId) {
    const auto* dao = catalogueCards(this);
    if (!dao) return false;
    const auto it = dao->cardIds().find(cardId);
    // Goalkeepers are refused here as well as being listed in excludedCardIds, so the rule does
    // not depend on the selector. A refusal leaves the planner and the faces untouched.
    if (it == dao->cardIds().end() || !it->second || it->second->isGoalkeeper()) return false;
    activePlanner().chooseCard(it->second);
    update();
    return true;
}

bool EvoPlannerModel::addEvolution(qint64 groupId) {
    const auto group = EvolutionsRuntime::of(this).manager().group(groupId);
    // The planner has the last word on whether the group fits the chain. When it declines, nothing
    // is redrawn and no signal goes out.
    if (!group || !activePlanner().addEvolution(*group)) return false;
    update();
    return true;
}

void EvoPlannerModel::removeEvolution(qint64 evoId) {
    activePlanner().removeEvolution(evoId);
    update();
}

void EvoPlannerModel::resetCard() {
    activePlanner().resetCard();
    update();
}

bool EvoPlannerModel::savePlan() {
    PlanedEvolutionsDao dao;
    return activePlanner().savePlan(dao);
}

bool EvoPlannerModel::loadPlan(const QVariantMap& plan) {
    const auto* dao = catalogueCards(this);
    if (!dao) return false;
    // A key missing from the map reads as 0 or as an empty list, so it is left to the planner to
    // accept or refuse the record.
    PlannedEvolution record;
    record.id = plan.value(QStringLiteral("id")).toLongLong();
    record.cardId = plan.value(QStringLiteral("cardId")).toLongLong();
    for (const auto& id : plan.value(QStringLiteral("evolutionIds")).toList())
        record.evolutionIds.push_back(id.toLongLong());
    if (!activePlanner().loadPlan(record, *dao)) return false;
    update();
    return true;
}

EvoPlansModel::EvoPlansModel(QObject* parent)
    : QObject(parent) {}

void EvoPlansModel::reloadPlans() {
    m_plans.clear();
    const auto* dao = catalogueCards(this);
    if (dao) {
        // The predicate tells the DAO which card ids the catalogue still holds.
        PlanedEvolutionsDao plans([dao](std::int64_t cardId) { return dao->cardIds().count(cardId) > 0; });
        for (const auto& plan : plans.loadAll()) {
            EvolutionPlanner preview(EvolutionsRuntime::of(this).manager());
            preview.loadPlan(plan, *dao);
            m_plans << QVariantMap{{"id", QVariant::fromValue(static_cast<qint64>(plan.id))},
                                   {"cardId", QVariant::fromValue(static_cast<qint64>(plan.cardId))},
                                   {"evolutionIds", idList(plan.evolutionIds)},
                                   {"face", faceOf(this, preview.evolvedCard())}};
        }
    }
    // Emitted even without a catalogue, so the screen then shows an empty list instead of the
    // previous rows.
    Q_EMIT changed();
}

void EvoPlansModel::deletePlan(qint64 planId) {
    PlanedEvolutionsDao().deletePlan(planId);
    reloadPlans();
}

} // namespace zorv::evolutions
