/*
 * Turns the formations resource into a catalogue that squads share, and places a formation's
 * eleven slots on a pitch drawing. Data runs one way: decodeFormations accepts records with absent
 * keys, the FormationDao constructor refuses incomplete ones and shifts link numbers to
 * zero-based, and the lookups hand out shared pointers to const formations. Coordinates come from
 * a separate table in the art module, matched by formation name, so a formation can be in the
 * catalogue and still have no drawing.
 */
#include "squad/formation.h"

#include "art/formationplaces.h"
#include "base/fatal.h"
#include "base/paths.h"
#include "base/runtimeerror.h"

#include <QFile>

#include <nlohmann/json.hpp>

#include <array>
#include <unordered_map>

namespace zorv::squad {

namespace {

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

std::vector<Formation> decodeFormations(const QByteArray& json) {
    std::vector<Formation> out;
    try {
        const auto doc = nlohmann::json::parse(json.constData(), json.constData() + json.size());
        if (!doc.is_array()) throw base::RuntimeError("error: the formations file is not an array");
        for (const auto& item : doc) {
            if (!item.is_object()) throw base::RuntimeError("error: a formation is not an object");
            Formation f;
            // An absent key and an explicit null both leave the optional empty; a value of the
            // wrong type throws from get and ends the whole decode.
            if (auto it = item.find("name"); it != item.end() && !it->is_null())
                f.name = qs(it->get<std::string>());
            if (auto it = item.find("positions"); it != item.end() && !it->is_null()) {
                QStringList list;
                for (const auto& p : *it)
                    list.append(qs(p.get<std::string>()));
                f.positions = list;
            }
            if (auto it = item.find("links"); it != item.end() && !it->is_null()) {
                std::map<QString, std::vector<int>> links;
                for (auto l = it->begin(); l != it->end(); ++l)
                    links[qs(l.key())] = l.value().get<std::vector<int>>();
                f.links = std::move(links);
            }
            out.push_back(std::move(f));
        }
    } catch (const nlohmann::json::exception& e) {
        // Library errors become RuntimeError here, the one type loadShipped catches; the
        // RuntimeErrors thrown above pass through unchanged.
        throw base::RuntimeError(std::string("error: ") + e.what());
    }
    return out;
}

const QString& SBFormation::formationName() const {
    if (!name) base::fatalStop("Formation without a name");
    return *name;
}

const QString& SBFormation::positionName(int slot) const {
    // The dereference below relies on fatalStop not returning.
    if (!positions || slot < 0 || slot >= static_cast<int>(positions->size()))
        base::fatalStop("No position " + std::to_string(slot) + " in formation " +
                        name.value_or(QString()).toStdString());
    const auto& p = (*positions)[static_cast<size_t>(slot)];
    if (!p.positionName) base::fatalStop("Formation position without a name");
    return *p.positionName;
}

FormationDao::FormationDao(const std::vector<Formation>& records) {
    for (const Formation& record : records) {
        if (!record.name) base::fatalStop("Formation without a name");
        const std::string label = record.name->toStdString();
        if (!record.links) base::fatalStop("Formation without links: " + label);
        // The loop further down reads names 0 to 10 without a check of its own, so shorter lists
        // must stop here. Names past the eleventh survive only in positionsNames.
        if (!record.positions || record.positions->size() < 11)
            base::fatalStop("Formation with fewer than eleven positions: " + label);
        auto formation = std::make_shared<SBFormation>();
        formation->name = record.name;
        formation->positionsNames = record.positions;
        std::array<std::vector<int>, 11> links;
        for (int n = 1; n <= 11; ++n) {
            auto it = record.links->find(QString::number(n));
            if (it == record.links->end()) continue;
            // The file counts positions from 1, slots count from 0: the entry "10": [7, 11] ends
            // up as links[9] = {6, 10}. A number without an entry keeps an empty list.
            for (int v : it->second)
                links[static_cast<size_t>(n - 1)].push_back(v - 1);
        }
        std::vector<SBPosition> positions;
        for (int j = 0; j < 11; ++j) {
            SBPosition p;
            p.positionNum = j;
            p.positionName = (*record.positions)[j];
            p.links = links[static_cast<size_t>(j)];
            positions.push_back(std::move(p));
        }
        formation->positions = std::move(positions);
        // Records of equal name share one map entry, while the list and the codes gain an entry
        // for each record.
        m_formationMap.set(*record.name, formation);
        m_formationList.push_back(formation);
        m_formationCodes.append(*record.name);
    }
}

std::unique_ptr<FormationDao> FormationDao::loadShipped() {
    const QString path = base::Paths::bundleResource(QStringLiteral("sb"), QStringLiteral("json"));
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        base::fatalStop("error: the formations file sb.json is missing (Zorv_Games_25/AppManager)");
    try {
        // The catch covers decoding only; the constructor reports a broken record through
        // fatalStop on its own.
        return std::make_unique<FormationDao>(decodeFormations(file.readAll()));
    } catch (const base::RuntimeError& e) {
        base::fatalStop(std::string(e.what()) + " (Zorv_Games_25/AppManager)");
    }
}

SBFormationPtr FormationDao::formation(const QString& name) const {
    const auto* found = m_formationMap.find(name);
    if (!found) base::fatalStop("Unknown formation: " + name.toStdString());
    return *found;
}

SBFormationPtr FormationDao::find(const QString& name) const {
    const auto* found = m_formationMap.find(name);
    return found ? *found : nullptr;
}

namespace {

// Index over the art module's rows, built on first use and never deleted. It holds pointers to the
// rows, so they have to stay in place for the rest of the run.
const std::unordered_map<QString, const art::FormationPlaces*>& layoutTable() {
    static const auto* table = [] {
        auto* t = new std::unordered_map<QString, const art::FormationPlaces*>();
        for (const art::FormationPlaces& row : art::formationPlaces())
            (*t)[QString::fromLatin1(row.name)] = &row;
        return t;
    }();
    return *table;
}

} // namespace

std::vector<FieldCard> FieldSquadGenerator::makeFieldCards(const SBFormation& formation) {
    if (!formation.name || !formation.positions || formation.positions->size() < 11) return {};
    const auto& table = layoutTable();
    auto it = table.find(*formation.name);
    if (it == table.end()) return {};
    std::vector<FieldCard> out;
    out.reserve(11);
    for (int i = 0; i < 11; ++i) {
        const auto& p = (*formation.positions)[static_cast<size_t>(i)];
        // One unnamed position drops the whole result, so callers get eleven entries or none,
        // never a partial pitch.
        if (!p.positionName) return {};
        const auto& place = it->second->places[static_cast<size_t>(i)];
        // The table holds hundredths: a place of 50 and 92 becomes x 0.5 and y 0.92. Both id and
        // index carry the slot.
        out.push_back({i, place[0] / 100.0, place[1] / 100.0, *p.positionName, i});
    }
    return out;
}

QStringList FieldSquadGenerator::layoutNames() {
    QStringList names;
    for (const art::FormationPlaces& row : art::formationPlaces())
        names.append(QString::fromLatin1(row.name));
    return names;
}

} // namespace zorv::squad
