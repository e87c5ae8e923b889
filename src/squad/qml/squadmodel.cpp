/*
 * Presents one SquadBuilder to QML: SquadSlotsModel gives a row per slot, SquadModel the chemistry
 * rows, previews and edits. setSquad replaces the builder, hands it to the slots model and
 * connects to its signals. Edits then go to the builder, and its signals bring the slots model up
 * to date before `changed` goes out. The slots model caches starter chemistry and pitch places, so
 * both are as fresh as the last setSquad or refresh. Methods that need the catalogues reach them
 * through SquadContext.
 */
#include "squad/qml/squadmodel.h"

#include "base/localization.h"
#include "cards/carddao.h"
#include "cardviews/cellrules.h"
#include "squad/bestsquad.h"
#include "squad/fieldrules.h"
#include "squad/squadcontext.h"

#include <QDebug>

namespace zorv::squad {

QString cardLook(const SBCardImpl& card) {
    using cards::CardType;
    // Icon and hero are tested before the card type, so a hero card of type RARE_GOLD looks
    // "hero", not "gold".
    if (card.isIconOrPro()) return QStringLiteral("icon");
    if (card.isHero()) return QStringLiteral("hero");
    switch (card.cardType()) {
    case CardType::RARE_GOLD:
    case CardType::NONRARE_GOLD:
        return QStringLiteral("gold");
    case CardType::RARE_SILVER:
    case CardType::NONRARE_SILVER:
        return QStringLiteral("silver");
    case CardType::RARE_BRONZE:
    case CardType::NONRARE_BRONZE:
        return QStringLiteral("bronze");
    default:
        return QStringLiteral("special");
    }
}

// ---- slots ----

void SquadSlotsModel::setSquad(std::shared_ptr<SquadBuilder> squad) {
    // The reset encloses the squad and both caches, so no view reads the new squad against old
    // chemistry. It also covers the row count, which is 0 for a null squad.
    beginResetModel();
    m_squad = std::move(squad);
    m_chemistry = m_squad ? m_squad->startersChemistry() : std::array<int, 11>{};
    m_field = m_squad ? FieldSquadGenerator::makeFieldCards(*m_squad->formation()) : std::vector<FieldCard>{};
    endResetModel();
}

void SquadSlotsModel::refresh() {
    if (!m_squad) return;
    m_chemistry = m_squad->startersChemistry();
    m_field = FieldSquadGenerator::makeFieldCards(*m_squad->formation());
    // The row count is fixed while a squad is set, so a data change is enough and views keep their
    // delegates. It spans all rows because one card can alter the chemistry of others.
    Q_EMIT dataChanged(index(0), index(rowCount() - 1));
}

int SquadSlotsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || !m_squad ? 0 : SquadBuilder::kTotalSlots;
}

QVariant SquadSlotsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !m_squad || index.row() >= SquadBuilder::kTotalSlots) return {};
    const int slot = index.row();
    const bool starter = slot < SquadBuilder::kStartingSlots;
    const auto& card = m_squad->cardAt(slot);
    switch (role) {
    case SlotRole:
        return slot;
    case FilledRole:
        return card != nullptr;
    case StarterRole:
        return starter;
    case CardIdRole:
        return card ? QVariant::fromValue(card->cardId()) : QVariant(0);
    case NameRole:
        return card ? card->displayName() : QString();
    case OverallRole:
        return card ? static_cast<int>(card->overall()) : 0;
    case PositionRole:
        return card ? card->position() : QString();
    case SlotPositionRole:
        return starter ? m_squad->formation()->positionName(slot) : QString();
    case FieldXRole:
        // m_field is empty when the formation has no row in the layout table; the middle of the
        // pitch then stands in, as it does for slots off the pitch.
        return starter && static_cast<size_t>(slot) < m_field.size() ? m_field[slot].x : 0.5;
    case FieldYRole:
        return starter && static_cast<size_t>(slot) < m_field.size() ? m_field[slot].y : 0.5;
    case ChemistryRole:
        // -1 tells a slot that has no chemistry from a starter whose chemistry is 0.
        return starter ? m_chemistry[static_cast<size_t>(slot)] : -1;
    case InPositionRole:
        return starter ? m_squad->isInPosition(slot) : true;
    // Marks the starter slots the chosen card could fill: with slot 13 chosen, slot 2 asks whether
    // that card can play slot 2's position. It is false for slots off the pitch, without a choice,
    // and when the chosen slot is empty.
    case AlternativeRole: {
        const int chosen = m_squad->chosenIndex();
        if (!starter || chosen < 0 || !m_squad->hasCardAt(chosen)) return false;
        return m_squad->cardAt(chosen)->canPlay(m_squad->formation()->positionName(slot));
    }
    case MaskRole:
        return m_squad->maskOfCard(slot).value_or(-1);
    case StaminaRole:
        return m_squad->staminaOfCard(slot);
    case KindRole:
        return card ? cards::rawValueString(card->cardType()) : QString();
    case LookRole:
        return card ? cardLook(*card) : QString();
    case StatsFaceRole: {
        if (!card) return QVariantMap{};
        QVariantList stats;
        // Numbers and labels travel as two separate lists without keys, so only their order can
        // pair them. The labels are looked up by the card's own position, not the slot's.
        for (const cards::Stat stat : cardviews::kFaceStats)
            stats.append(qint64(card->sbStat(stat)));
        QStringList labels;
        for (const QString& key : cardviews::statLabelKeys(card->position()))
            labels.append(base::Localization::text(key));
        return QVariantMap{{QStringLiteral("stats"), stats}, {QStringLiteral("statLabels"), labels}};
    }
    }
    return {};
}

QHash<int, QByteArray> SquadSlotsModel::roleNames() const {
    // Delegates bind to these strings by name, so renaming one breaks QML at run time, not at
    // compile time.
    return {{SlotRole, "slot"},
            {FilledRole, "filled"},
            {CardIdRole, "cardId"},
            {NameRole, "name"},
            {OverallRole, "overall"},
            {PositionRole, "position"},
            {SlotPositionRole, "slotPosition"},
            {FieldXRole, "fieldX"},
            {FieldYRole, "fieldY"},
            {ChemistryRole, "chemistry"},
            {InPositionRole, "inPosition"},
            {AlternativeRole, "alternative"},
            {MaskRole, "mask"},
            {StaminaRole, "stamina"},
            {KindRole, "kind"},
            {LookRole, "look"},
            {StarterRole, "starter"},
            {StatsFaceRole, "statsFace"}};
}

// ---- squad ----

namespace {
// The empty 3-4-3 a squad model shows until it is handed a squad. It is made before the engine (or
// the screen that owns the model) has given it a context, so it is drawn from the shipped
// formations, the same ones the game reads.
SBFormationPtr placeholderFormation() {
    // The local static reads the resource once, however many models are made, and keeps the
    // catalogue for the rest of the run.
    static const auto formations = FormationDao::loadShipped();
    return formations->formation(QStringLiteral("3-4-3"));
}
} // namespace

SquadModel::SquadModel(QObject* parent)
    : QObject(parent) {
    // An empty squad is used instead of null because chemistryRows, tap and other methods
    // dereference m_squad unchecked.
    setSquad(std::make_shared<SquadBuilder>(placeholderFormation(), false));
}

void SquadModel::setSquad(std::shared_ptr<SquadBuilder> squad) {
    // Someone else may still hold the old builder; without this its signals would go on refreshing
    // a model that shows another squad.
    for (const auto& c : m_connections)
        disconnect(c);
    m_connections.clear();
    m_squad = std::move(squad);
    m_slots.setSquad(m_squad);
    connectSquad();
    Q_EMIT changed();
}

void SquadModel::connectSquad() {
    auto update = [this] {
        // The caches are renewed before `changed`, so a handler that reads the slots sees current
        // values.
        m_slots.refresh();
        Q_EMIT changed();
    };
    SquadBuilder* s = m_squad.get();
    m_connections << connect(s, &SquadBuilder::cardsChanged, this, update)
                  << connect(s, &SquadBuilder::formationChanged, this, update)
                  << connect(s, &SquadBuilder::managerChanged, this, update)
                  << connect(s, &SquadBuilder::managerShownChanged, this, update)
                  << connect(s, &SquadBuilder::masksChanged, this, update)
                  << connect(s, &SquadBuilder::staminaChanged, this, update)
                  << connect(s, &SquadBuilder::chosenIndexChanged, this, update);
}

QString SquadModel::formationName() const {
    return m_squad->formation()->formationName();
}

QVariantList SquadModel::chemistryRows() const {
    QVariantList out;
    for (const ChemistryRow& row : m_squad->chemistryRows()) {
        QVariantMap map;
        const auto type = row.chemistryRowType;
        map["kind"] = type == ChemistryRow::Type::CHEMISTRY_CLUB     ? "club"
                      : type == ChemistryRow::Type::CHEMISTRY_LEAGUE ? "league"
                                                                     : "nation";
        map["teamId"] = QVariant::fromValue(row.teamId);
        // The group's own picture: the nation's flag, the club's badge, the league's logo.
        const QString prefix = type == ChemistryRow::Type::CHEMISTRY_CLUB     ? QStringLiteral("club_")
                               : type == ChemistryRow::Type::CHEMISTRY_LEAGUE ? QStringLiteral("l_")
                                                                              : QStringLiteral("f_");
        // Club 73 gives the picture name "club_73", league 1 gives "l_1".
        map["image"] = QStringLiteral("image://art/%1%2").arg(prefix).arg(row.teamId);
        map["count"] = row.count;
        map["points"] = row.points();
        QVariantList steps;
        for (int s : row.steps())
            steps << s;
        map["steps"] = steps;
        QVariantList marks;
        // Hidden marks are sent too, so a mark's place in the list is always its index.
        for (int i = 0; i < 9; ++i)
            marks << QVariantMap{{"shown", row.isMarkShown(i)}, {"filled", row.isMarkFilled(i)}};
        map["marks"] = marks;
        map["dots"] = QVariantList{row.isDotLit(0), row.isDotLit(1)};
        out << map;
    }
    return out;
}

QVariantList SquadModel::starterPlaces() const {
    QVariantList out;
    if (!m_squad || !m_squad->formation()) return out;
    for (const FieldCard& f : FieldSquadGenerator::makeFieldCards(*m_squad->formation()))
        out << QVariantMap{{"x", f.x}, {"y", f.y}};
    return out;
}

QStringList SquadModel::formations() const {
    return SquadContext::of(this).formations->formationCodes();
}

QVariantList SquadModel::firstCards() const {
    QVariantList out;
    for (const auto& card : m_squad->filledCards()) {
        // filledCards decides the order; a squad with fewer than three cards gives a shorter list.
        if (out.size() == 3) break;
        out << QVariantMap{{"name", card->displayName()},
                           {"overall", static_cast<int>(card->overall())},
                           {"position", card->position()},
                           {"look", cardLook(*card)}};
    }
    return out;
}

void SquadModel::loadSaved(const QString& code, bool useBench, bool forDraft, bool useInventoryId) {
    const auto& context = SquadContext::of(this);
    setSquad(SquadPersistorImpl::loadSavedSquad(code, useBench, forDraft, useInventoryId, context.sources()));
}

void SquadModel::loadClubPreview(int clubId, bool useBench) {
    const auto& context = SquadContext::of(this);
    ClubSquadFinder finder(*context.cardDao);
    auto squads =
        finder.bestClubSquads(context.cardDao->cards(), context.formations->formationMap(), clubId, useBench);
    // Without a squad for the club, the one already shown stays.
    if (squads.empty()) {
        qWarning().noquote() << "No squad for club" << clubId;
        return;
    }
    // Several squads can share the best score; the front one comes from the earliest formation.
    auto squad = squads.front();
    squad->setForDraft(false);
    setSquad(squad);
}

QString SquadModel::tap(int slot, bool useSwap, bool useTrash) {
    if (slot < 0 || slot >= SquadBuilder::kTotalSlots) return QStringLiteral("nothing");
    const int chosen = m_squad->chosenIndex();
    // The returned word tells QML what happened. With slot 4 chosen and only useSwap on, a tap on
    // an empty slot gives "cardClicked": the choice is cleared and the rest is left to the caller.
    const FieldTap t = fieldTap(useSwap, useTrash, chosen, slot, m_squad->hasCardAt(slot));
    switch (t.action) {
    case FieldTap::Action::Nothing:
        return QStringLiteral("nothing");
    case FieldTap::Action::Select:
        m_squad->setChosenIndex(slot);
        return QStringLiteral("select");
    case FieldTap::Action::Deselect:
        m_squad->setChosenIndex(-1);
        return QStringLiteral("deselect");
    case FieldTap::Action::Swap:
        m_squad->swapCards(slot, t.other);
        // The choice is a slot index, not a card, so after the swap it would point at whatever now
        // sits there.
        m_squad->setChosenIndex(-1);
        return QStringLiteral("swap");
    case FieldTap::Action::CardClicked:
        m_squad->setChosenIndex(-1);
        return QStringLiteral("cardClicked");
    }
    return QStringLiteral("nothing");
}

void SquadModel::removeChosen() {
    const int chosen = m_squad->chosenIndex();
    if (chosen < 0) return;
    // Clearing first means that updates caused by the removal no longer see a choice on an emptied
    // slot; the local copy still names the slot to empty.
    m_squad->setChosenIndex(-1);
    m_squad->removeCard(chosen);
}

void SquadModel::changeFormation(const QString& name) {
    // find returns null for an unknown name, which makes the call do nothing, where formation()
    // would stop the application.
    if (auto formation = SquadContext::of(this).formations->find(name)) m_squad->changeFormation(formation);
}

void SquadModel::clear() {
    m_squad->clear();
}

QString SquadModel::slotPosition(int slot) const {
    // positionName stops the application for a slot beyond its list, so slots off the pitch are
    // answered here with an empty string.
    if (slot < 0 || slot >= SquadBuilder::kStartingSlots) return QString();
    return m_squad->formation()->positionName(slot);
}

} // namespace zorv::squad
