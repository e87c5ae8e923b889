/*
 * Stores squads as rows of one table and builds them back into a SquadBuilder. A row holds one id
 * per slot, and whether those are inventory or catalogue ids is not written in it, so a squad must
 * be loaded with the same choice it was saved with. SquadPersistorImpl keeps one row per mode
 * code, while NamedSquads adds a row under a fresh code for each save; dbNum keeps the kinds apart
 * in lists. Both load through fillFromSaved(), and the persistor is attached only after filling,
 * so that loading does not write the row slot by slot.
 */
#include "squad/savedsquads.h"

#include "base/fatal.h"
#include "base/logging.h"
#include "cards/carddao.h"
#include "storage/connection.h"
#include "storage/databaseutils.h"
#include "storage/table.h"

#include <QDebug>
#include <QUuid>

namespace zorv::squad {

using storage::Column;
using storage::Connection;
using storage::DatabaseUtils;
using storage::Table;

namespace {

const QString kDefaultFormation = QStringLiteral("3-4-3");

// One set of column objects serves the table definition, the writes and the reads, so a column's
// name is given in one place.
struct SquadsTable {
    Column<qint64> id{"id"};
    Column<QString> code{"code"};
    Column<qint64> dbNum{"dbNum"};
    Column<QString> name{"name"};
    Column<QString> formation{"formation"};
    Column<qint64> managerId{"managerId"};
    std::vector<Column<qint64>> cards;

    SquadsTable() {
        // Column names count from 1 and slots from 0: slot 0 is stored in cardId1 and slot 22 in
        // cardId23.
        for (int i = 1; i <= SquadBuilder::kTotalSlots; ++i)
            cards.emplace_back(QStringLiteral("cardId%1").arg(i));
    }
    static Table table() { return Table("Squads"); }
    Connection open() const {
        std::vector<storage::ColumnDef> defs = {id.primaryKey(), code.unique(),   dbNum.def(),
                                                name.def(),      formation.def(), managerId.def()};
        for (const auto& c : cards)
            defs.push_back(c.def());
        return DatabaseUtils::openConnection(table(), defs);
    }
    // Ids are pushed in column order, so an index in squad->cards is the slot number. dbNum is not
    // read back; it serves only to select rows.
    InventorySquadPtr read(const storage::Row& row) const {
        auto squad = std::make_shared<InventorySquad>();
        squad->id = row[id];
        squad->code = row[code];
        squad->name = row[name];
        squad->formation = row[formation];
        for (const auto& c : cards)
            squad->cards.push_back(row[c]);
        squad->managerId = row[managerId];
        return squad;
    }
};

const SquadsTable& squads() {
    // Made on first use and never destroyed, so it stays usable by code that runs while the
    // program shuts down.
    static const SquadsTable* t = new SquadsTable();
    return *t;
}

} // namespace

std::int64_t SquadInventoryDao::insertSquad(const QString& code, const QString& formation,
                                            const std::vector<std::int64_t>& cards, std::int64_t managerId,
                                            int dbNum, const QString& name) {
    const SquadsTable& t = squads();
    std::vector<storage::Setter> values = {t.code.set(code), t.formation.set(formation),
                                           t.managerId.set(managerId), t.dbNum.set(dbNum), t.name.set(name)};
    for (int i = 0; i < SquadBuilder::kTotalSlots; ++i) {
        // A list of 23 or more ids fills every slot; a shorter one fills the first 11 at most, and
        // the rest are stored as 0. So 11 starter ids leave the bench empty, and of 15 ids the
        // last four are not stored.
        const std::int64_t id = static_cast<size_t>(i) < cards.size() && (cards.size() >= 23 || i < 11)
                                    ? cards[static_cast<size_t>(i)]
                                    : 0;
        values.push_back(t.cards[static_cast<size_t>(i)].set(id));
    }
    auto db = t.open();
    // The row is chosen by its code alone, so saving under a code again takes the place of what it
    // held.
    return t.table().replace(db, t.code == code, values);
}

InventorySquadPtr SquadInventoryDao::findSquad(const QString& code) {
    const SquadsTable& t = squads();
    auto db = t.open();
    auto found =
        db.first(t.table().where(t.code == code), [&](const storage::Row& row) { return t.read(row); });
    // No row for the code gives null, which loadSavedSquad() takes as a squad not saved yet.
    return found ? *found : nullptr;
}

std::vector<InventorySquadPtr> SquadInventoryDao::listSquads(int dbNum) {
    const SquadsTable& t = squads();
    auto db = t.open();
    return db.map(t.table().where(t.dbNum == dbNum).orderBy(t.id.desc()), [&](const storage::Row& row) {
        auto squad = t.read(row);
        qCInfo(lc::squad).noquote() << "squad" << squad->id.value_or(0) << squad->name;
        return squad;
    });
}

void SquadInventoryDao::deleteSquad(const QString& code) {
    const SquadsTable& t = squads();
    auto db = t.open();
    // Matches the code alone, whatever the dbNum, so codes must be unique across modes and named
    // squads.
    t.table().remove(db, t.code == code);
}

// ---- persistor ----

void SquadPersistorImpl::save(const SquadBuilder& squad) {
    qCInfo(lc::squad).noquote() << "saving squad! [" + m_code + "]";
    // Only the "friendly" squad is announced, and the callback runs before the row is written: a
    // reader of the table would still find the former squad there.
    if (m_code == QLatin1String("friendly") && m_mainSquadSaved) m_mainSquadSaved(squad);
    std::vector<std::int64_t> ids;
    // Empty slots push 0 rather than being skipped, because an id's place in the list is its slot.
    for (const auto& card : squad.cards()) {
        if (!card)
            ids.push_back(0);
        else
            // An inventory squad is filled from the club only; a stray catalogue card is kept out
            // of the row rather than stored under an id of the other kind.
            ids.push_back(m_useInventoryId ? card->inventoryId().value_or(0) : card->cardId());
    }
    // kModeSquads keeps this row out of the named lists, which ask for their own dbNum. A manager
    // id of 0 stands for no manager.
    SquadInventoryDao::insertSquad(m_code, squad.formation()->formationName(), ids,
                                   squad.manager() ? squad.manager()->id() : 0, kModeSquads, QString());
}

// Reads each id as 0 for an empty slot, -1 for the pro card, and otherwise as an inventory or
// catalogue id by `useInventoryId`. A missing source or a card that is no longer found leaves its
// slot as it was, so a caller wanting an exact copy must start with an empty squad.
void fillFromSaved(SquadBuilder& squad, const InventorySquad& saved, bool useInventoryId,
                   const SquadCardSources& sources) {
    // Takes the smaller of the two lengths: 11 saved ids touch slots 0 to 10 only, and ids past
    // the last slot are ignored.
    const int n = std::min<int>(static_cast<int>(saved.cards.size()), SquadBuilder::kTotalSlots);
    for (int i = 0; i < n; ++i) {
        const std::int64_t id = saved.cards[static_cast<size_t>(i)];
        if (id == 0) continue;
        if (id == -1) {
            // The pro card belongs to inventory squads only; in a catalogue squad its -1 is passed
            // over, not looked up.
            if (!useInventoryId || !sources.proPlayerCard) continue;
            if (auto pro = sources.proPlayerCard()) squad.setCard(i, *pro);
            continue;
        }
        if (useInventoryId) {
            if (!sources.ownedCard) continue;
            if (auto owned = sources.ownedCard(id)) squad.setCard(i, *owned);
        } else {
            if (!sources.catalogue) continue;
            if (auto card = sources.catalogue->cardLookup(id)) squad.setCard(i, *card);
        }
    }
}

std::shared_ptr<SquadBuilder> SquadPersistorImpl::loadSavedSquad(const QString& code, bool useBench,
                                                                 bool forDraft, bool useInventoryId,
                                                                 const SquadCardSources& sources) {
    if (!sources.formations) base::fatalStop("Saved squads need the formation catalogue");
    std::shared_ptr<SquadBuilder> squad;
    // Without a saved row the result is an empty squad in the default formation, still bound to
    // `code` below, so its first save creates the row.
    if (auto saved = SquadInventoryDao::findSquad(code)) {
        SBFormationPtr formation = sources.formations->find(saved->formation);
        if (!formation) {
            qWarning().noquote() << "Unknown formation" << saved->formation << "of squad" << code << "- using"
                                 << kDefaultFormation;
            formation = sources.formations->formation(kDefaultFormation);
        }
        squad = std::make_shared<SquadBuilder>(formation, useBench);
        fillFromSaved(*squad, *saved, useInventoryId, sources);
        // The id may be absent or 0, both meaning no manager; an id that is not found leaves the
        // squad without one too.
        if (saved->managerId && *saved->managerId != 0)
            if (auto manager = ManagersDao::findManager(*saved->managerId)) squad->setManager(manager);
    } else {
        squad = std::make_shared<SquadBuilder>(sources.formations->formation(kDefaultFormation), useBench);
    }
    if (forDraft) squad->setForDraft(true);
    // Attached after the fill on purpose: with it in place earlier, edits made while loading could
    // overwrite the row with a half-filled squad.
    squad->setSquadPersistor(
        std::make_shared<SquadPersistorImpl>(code, useInventoryId, sources.mainSquadSaved));
    return squad;
}

std::shared_ptr<SquadBuilder> SquadBuilder::makeSavedDraftSquad(SBFormationPtr formation,
                                                                const QString& code) {
    auto squad = makeDraftSquad(std::move(formation));
    // The false stores catalogue ids. No mainSquadSaved callback is passed, and an earlier row
    // under `code` is not read.
    squad->setSquadPersistor(std::make_shared<SquadPersistorImpl>(code, false));
    return squad;
}

// ---- squads saved by name ----

QString NamedSquads::save(const SquadBuilder& squad, const QString& name, bool conceptSquad) {
    // The random code is the row's identity, so saving twice under one name gives two rows instead
    // of replacing the first.
    const QString code = QUuid::createUuid().toString(QUuid::WithoutBraces);
    std::vector<std::int64_t> ids;
    // Only the eleven starters are kept; insertSquad() stores 0 for the bench, and the manager is
    // written as 0.
    for (int i = 0; i < SquadBuilder::kStartingSlots; ++i) {
        const auto& card = squad.cards()[static_cast<size_t>(i)];
        if (!card)
            ids.push_back(0);
        else
            ids.push_back(conceptSquad ? card->cardId() : card->inventoryId().value_or(0));
    }
    SquadInventoryDao::insertSquad(code, squad.formation()->formationName(), ids, 0,
                                   conceptSquad ? kConceptNamedSquads : kClubNamedSquads, name);
    return code;
}

std::vector<InventorySquadPtr> NamedSquads::list(bool conceptSquad) {
    return SquadInventoryDao::listSquads(conceptSquad ? kConceptNamedSquads : kClubNamedSquads);
}

void NamedSquads::remove(const InventorySquad& saved) {
    SquadInventoryDao::deleteSquad(saved.code);
}

void NamedSquads::load(SquadBuilder& squad, const InventorySquad& saved, bool conceptSquad,
                       const SquadCardSources& sources) {
    // The formation is looked up before anything changes, so a row of an older catalogue never
    // leaves the squad half cleared. The edits go through an empty persistor and the squad's row
    // is written once, with the result.
    SBFormationPtr formation = sources.formations ? sources.formations->find(saved.formation) : nullptr;
    if (!formation)
        qWarning().noquote() << "Unknown formation" << saved.formation << "of saved squad" << saved.name
                             << "- keeping" << squad.formation()->formationName();
    auto persistor = squad.squadPersistor();
    squad.setSquadPersistor(nullptr);
    // All slots are emptied, the bench included, because fillFromSaved() leaves alone the slots it
    // has no card for.
    for (int i = 0; i < SquadBuilder::kTotalSlots; ++i)
        squad.removeCardUnsaved(i);
    squad.setManager(nullptr);
    if (formation) squad.changeFormation(formation);
    InventorySquad starters = saved;
    // Rows are read back with all 23 ids; cutting the copy to 11 makes sure only starters are
    // placed. `saved` itself stays unchanged.
    starters.cards.resize(SquadBuilder::kStartingSlots);
    // fillFromSaved() asks whether ids are inventory ids, the opposite of conceptSquad, hence the
    // negation.
    fillFromSaved(squad, starters, !conceptSquad, sources);
    squad.setSquadPersistor(persistor);
    persistor->save(squad);
}

} // namespace zorv::squad
