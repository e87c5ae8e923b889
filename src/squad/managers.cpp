/*
 * Holds the fixed table of manager cards and serves it as shared, immutable objects. The first use
 * of ManagersDao builds a list in table order and an id index over the same objects; later calls
 * reuse both. Lookups by id go through the index, while draws pick from the list with the caller's
 * random generator. A manager stores its league and nation as ids and resolves them only when
 * asked, against the catalogue passed in.
 */
#include "squad/managers.h"

#include "base/fatal.h"
#include "base/randomgenerator.h"
#include "cards/reference.h"

#include <unordered_map>

namespace zorv::squad {

using cards::CardType;

namespace {

// Plain types keep the table constexpr; names become QString when the list is built.
struct ManagerRow {
    std::int64_t id;
    const char* name;
    std::int64_t nationId;
    std::int64_t leagueId;
    CardType cardType;
};

// Spread over the ten first-tier men's leagues; most managers coach in their own country.
constexpr ManagerRow kManagers[] = {
    {1181465, "K. Arvel", 14, 1, CardType::RARE_GOLD},
    {1008885, "T. Morrant", 45, 2, CardType::RARE_GOLD},
    {1268352, "L. Vecchio", 27, 3, CardType::RARE_GOLD},
    {13, "D. Hallberg", 18, 5, CardType::RARE_GOLD},
    {1249422, "R. Duvalle", 38, 7, CardType::RARE_GOLD},
    {1104217, "M. Okonte", 34, 8, CardType::RARE_GOLD},
    {1120938, "J. Brannick", 60, 9, CardType::RARE_GOLD},
    {1133560, "P. Sandoval", 95, 11, CardType::RARE_GOLD},
    {1145872, "H. Tervaine", 7, 12, CardType::RARE_GOLD},
    {1159004, "A. Gorska", 54, 14, CardType::RARE_GOLD},
    {1162215, "E. Whitlow", 14, 1, CardType::RARE_GOLD},
    {1170346, "S. Lanzetti", 27, 1, CardType::RARE_GOLD},
    {1188771, "F. Ortegal", 45, 2, CardType::RARE_GOLD},
    {1193430, "G. Rossard", 18, 2, CardType::RARE_GOLD},
    {1201569, "N. Castelo", 27, 3, CardType::RARE_GOLD},
    {1215886, "B. Keller", 18, 5, CardType::RARE_GOLD},
    {1220143, "O. Lindqvist", 60, 5, CardType::RARE_GOLD},
    {1234478, "C. Marchetti", 38, 7, CardType::RARE_GOLD},
    {1240915, "V. Dekker", 34, 8, CardType::RARE_GOLD},
    {1253361, "I. Moravec", 60, 9, CardType::RARE_GOLD},
    {1261027, "U. Falconer", 95, 11, CardType::RARE_GOLD},
    {1275598, "Y. Carvalho", 7, 12, CardType::RARE_GOLD},
    {1282734, "W. Pellham", 54, 14, CardType::RARE_GOLD},
    {1290016, "Z. Abramov", 14, 3, CardType::RARE_GOLD},
    {1302588, "Q. Villaret", 45, 7, CardType::RARE_GOLD},
    {1316640, "X. Brodeur", 38, 1, CardType::RARE_GOLD},
    {1323805, "K. Lorimer", 34, 9, CardType::RARE_GOLD},
    {1331172, "T. Ashdown", 14, 1, CardType::NONRARE_GOLD},
    {1344509, "L. Perrault", 38, 7, CardType::NONRARE_GOLD},
    {1352267, "D. Santoro", 27, 3, CardType::NONRARE_GOLD},
    {1368914, "R. Halvorsen", 60, 5, CardType::NONRARE_GOLD},
    {1375430, "M. Quintero", 45, 2, CardType::NONRARE_GOLD},
    {1383096, "J. Ferrand", 95, 11, CardType::RARE_SILVER},
    {1397751, "P. Novell", 7, 12, CardType::RARE_SILVER},
    {1404318, "H. Stroud", 54, 14, CardType::RARE_SILVER},
    {1416682, "A. Markovic", 34, 8, CardType::RARE_SILVER},
    {1429047, "E. Bellamy", 14, 1, CardType::RARE_SILVER},
    {1437593, "S. Aguiar", 45, 2, CardType::RARE_SILVER},
    {1442160, "F. Weston", 18, 9, CardType::RARE_SILVER},
    {1456829, "G. Tamsin", 27, 3, CardType::NONRARE_SILVER},
    {1463374, "N. Eberle", 60, 5, CardType::RARE_BRONZE},
    {1478905, "B. Corrigan", 95, 11, CardType::RARE_BRONZE},
    {1481552, "O. Varga", 7, 12, CardType::NONRARE_BRONZE},
};

struct ManagerList {
    std::vector<SBManagerPtr> list;
    std::unordered_map<std::int64_t, SBManagerPtr> byId;
};

// The local static is initialised once, even if several threads make the first call together. The
// object is never deleted, so the reference returned by allManagers stays valid until the process
// ends.
const ManagerList& managers() {
    static const ManagerList* built = [] {
        auto* m = new ManagerList();
        for (const ManagerRow& row : kManagers) {
            auto manager = std::make_shared<const SBManager>(row.id, QString::fromUtf8(row.name),
                                                             row.nationId, row.leagueId, row.cardType);
            // The index gets its copy of the pointer first, since the move below empties
            // `manager`. emplace returns false for an id already present, so a repeated row stops
            // the application on first use of the list.
            if (!m->byId.emplace(row.id, manager).second)
                base::fatalStop("Duplicate manager id: " + std::to_string(row.id));
            m->list.push_back(std::move(manager));
        }
        return m;
    }();
    return *built;
}

} // namespace

const cards::League& SBManager::league(const cards::LeagueDao& leagues) const {
    auto league = leagues.findById(m_leagueId);
    // Table ids are not checked when the list is built, so a league missing from the catalogue
    // surfaces only at this lookup.
    if (!league) base::fatalStop("Unknown league of manager " + std::to_string(m_id));
    return *league;
}

const cards::Nation& SBManager::nation(const cards::NationDao& nations) const {
    auto nation = nations.findById(m_nationId);
    if (!nation) base::fatalStop("Unknown nation of manager " + std::to_string(m_id));
    return *nation;
}

const std::vector<SBManagerPtr>& ManagersDao::allManagers() {
    return managers().list;
}

SBManagerPtr ManagersDao::findManager(std::int64_t id) {
    const auto& byId = managers().byId;
    auto it = byId.find(id);
    return it == byId.end() ? nullptr : it->second;
}

std::vector<SBManagerPtr> ManagersDao::drawManagers(base::RandomGenerator& random) {
    const auto& list = managers().list;
    std::vector<SBManagerPtr> drawn;
    // Draws with replacement and drops repeats, so the number of generator calls varies: picks 4,
    // 9, 4, 0, 7, 2 take six calls for five managers. The loop ends only if the table holds at
    // least five managers.
    while (drawn.size() < 5) {
        // The result is used directly as an index, so nextInt has to stay within 0 to size - 1.
        const auto& pick = list[static_cast<size_t>(random.nextInt(static_cast<qint64>(list.size())))];
        bool present = false;
        for (const auto& m : drawn)
            present = present || m->id() == pick->id();
        if (!present) drawn.push_back(pick);
    }
    return drawn;
}

} // namespace zorv::squad
