#pragma once

#include "base/ordereddictionary.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace zorv::squad {

// One record of the shipped formations file "sb": every key may be absent in the file; the
// catalogue requires "name", "links" and eleven "positions".
struct Formation {
    std::optional<QString> name;
    std::optional<QStringList> positions;
    // Position number "1".."11" -> numbers (1..11) of the linked positions, as written.
    std::optional<std::map<QString, std::vector<int>>> links;
};

// Decodes the file's JSON array. Throws RuntimeError "error: <decoder message>".
std::vector<Formation> decodeFormations(const QByteArray& json);

// One position of a formation.
class SBPosition {
public:
    std::optional<int> positionNum;
    std::optional<QString> positionName;
    std::optional<std::vector<int>> links; // zero-based, file order; nothing reads them yet
};

// A formation of the catalogue: eleven positions in slot order, shared by every squad on it.
class SBFormation {
public:
    QUuid id = QUuid::createUuid();
    std::optional<QString> name;
    std::optional<std::vector<SBPosition>> positions;
    std::optional<QStringList> positionsNames;

    // The name; a formation of the catalogue always has one.
    const QString& formationName() const;
    // The position name of starter slot i; a slot beyond the list stops the application.
    const QString& positionName(int slot) const;
};

using SBFormationPtr = std::shared_ptr<const SBFormation>;

// The formation catalogue, read once at start-up and never changed.
class FormationDao {
public:
    // Broken records (no name, no links, fewer than eleven positions) stop the application.
    explicit FormationDao(const std::vector<Formation>& records);

    // Start-up: resource "sb.json" of the bundle; a missing file or a file that does not decode
    // stops the application with "error: ..." (source Zorv_Games_25/AppManager).
    static std::unique_ptr<FormationDao> loadShipped();

    // By name; every caller treats a missing name as a broken invariant.
    SBFormationPtr formation(const QString& name) const;
    // By name, or null when the catalogue lacks it (stored squads of an older catalogue).
    SBFormationPtr find(const QString& name) const;

    // Name -> formation, walked in the order the names first appear in the file (a later record
    // of the same name replaces the earlier one in place), so searches over "every formation" are
    // reproducible.
    const base::OrderedDictionary<QString, SBFormationPtr>& formationMap() const { return m_formationMap; }
    const std::vector<SBFormationPtr>& formationList() const { return m_formationList; }
    const QStringList& formationCodes() const { return m_formationCodes; }

private:
    base::OrderedDictionary<QString, SBFormationPtr> m_formationMap;
    std::vector<SBFormationPtr> m_formationList;
    QStringList m_formationCodes;
};

// A formation position placed on a pitch drawing: fractions of its width (x, from the left
// touchline) and height (y, from the attacking end).
struct FieldCard {
    int id = 0;
    double x = 0;
    double y = 0;
    QString position;
    int index = 0;
    bool operator==(const FieldCard&) const = default;
};

// Where the eleven starters of each formation stand on a pitch drawing; slot 10 is the keeper.
class FieldSquadGenerator {
public:
    // Eleven entries in slot order; none for a formation without a row in the table or without
    // eleven named positions.
    static std::vector<FieldCard> makeFieldCards(const SBFormation& formation);
    // The names the coordinate table knows, in table order.
    static QStringList layoutNames();
};

} // namespace zorv::squad
