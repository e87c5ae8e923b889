#pragma once

#include "cards/cardtype.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace zorv::cards {

class Card;
class SBCard;

// Records of the shipped files "nations", "leagues", "clubs" and "prices". Every field is optional,
// as in the files.
struct Nation {
    std::optional<std::int64_t> id;
    std::optional<QString> name; // a localisation key of the default table
    std::optional<QString> cup;

    QString flagImageName() const; // "f_<id>", "f_0" without an id
};

struct League {
    std::optional<std::int64_t> id;
    std::optional<QString> code;
    std::optional<std::int64_t> flagId;
    std::optional<std::int64_t> hidden;
    std::optional<bool> png;
    std::optional<QString> name;
    std::optional<bool> women;

    // Leagues are the same league when their codes agree (both absent counts as equal).
    bool operator==(const League& other) const { return code == other.code; }
};

struct Club {
    std::optional<std::int64_t> id;
    std::optional<std::int64_t> leagueId;
    std::optional<QString> code;
    std::optional<std::int64_t> rarity;
    std::optional<QString> shortName;
    std::optional<QString> cleanName;
    std::optional<std::int64_t> womenLeagueId;

    // The code when present and not empty, else the short name without dots and blanks, cut to
    // three characters, upper case.
    QString displayCode() const;
    // The rarity 0..4, else 5; read as a basic card kind (0 rare gold ... 5 non-rare bronze).
    int rarityLevel() const;
    CardType rarityCardType() const;
    QString loadBadgeCardImage() const;
    std::int64_t computeQuickSellValue() const;
    // A copy filed under the club's women's league (which must be set).
    std::shared_ptr<Club> makeWomenClub() const;
};

struct Price {
    std::optional<std::int64_t> rank;
    std::optional<std::int64_t> price;
};

// One entry of a combined list of nations and clubs; equal, and hashed, by id alone.
struct NationClub {
    std::int64_t id = 0;
    bool isCountry = false;
    QString name;
    QString cleanName;
    bool operator==(const NationClub& other) const { return id == other.id; }
};

struct NationClubHash {
    size_t operator()(const NationClub& entry) const { return std::hash<std::int64_t>()(entry.id); }
};

// Club order: rarity ascending, then short name; clubs equal in both fall back to their id so the
// order is the same in every run.
bool clubSortsBefore(const Club& a, const Club& b);

// Decoders of the shipped JSON arrays; a value of the wrong type fails the whole file with
// RuntimeError "error: <description>".
std::vector<Nation> decodeNations(const QByteArray& json);
std::vector<League> decodeLeagues(const QByteArray& json);
std::vector<Club> decodeClubs(const QByteArray& json);
std::vector<Price> decodePrices(const QByteArray& json);

class NationDao {
public:
    explicit NationDao(const std::vector<Nation>& nations);
    std::shared_ptr<const Nation> findById(std::int64_t id) const;
    const std::unordered_map<std::int64_t, std::shared_ptr<const Nation>>& nationMapByName() const {
        return m_map;
    }

private:
    std::unordered_map<std::int64_t, std::shared_ptr<const Nation>> m_map;
};

class LeagueDao {
public:
    explicit LeagueDao(const std::vector<League>& leagues); // RuntimeError "Duplicate: <id|code>"
    std::shared_ptr<const League> findById(std::int64_t id) const;
    const std::vector<std::shared_ptr<const League>>& leagues() const { return m_leagues; }
    std::vector<std::shared_ptr<const League>> listPngLeagues() const;

private:
    std::unordered_map<std::int64_t, std::shared_ptr<const League>> m_byId;
    std::vector<std::shared_ptr<const League>> m_leagues;
};

class ClubDao {
public:
    explicit ClubDao(const std::vector<Club>& clubs); // RuntimeError "Duplicate:<id>"
    std::shared_ptr<const Club> findById(std::int64_t id) const;
    const std::vector<std::shared_ptr<const Club>>& clubs() const { return m_clubs; }
    // Club 99, which every shipped catalogue has.
    std::shared_ptr<const Club> fallbackClub() const;

private:
    std::unordered_map<std::int64_t, std::shared_ptr<const Club>> m_byId;
    std::vector<std::shared_ptr<const Club>> m_clubs;
};

class PriceDao {
public:
    explicit PriceDao(const std::vector<Price>& prices);
    std::optional<std::int64_t> basePrice(std::int64_t overall) const;
    // Base price of the overall times the kind's percentage / 100 (truncated). An overall without a
    // base price, or an overflow, throws RuntimeError.
    std::int64_t priceFor(CardType type, std::int64_t overall) const;
    std::int64_t priceOfCard(const Card& card) const;
    std::int64_t priceOfSBCard(const SBCard& card) const;
    static int percentageForCardType(CardType type);
    const std::unordered_map<std::int64_t, std::int64_t>& prices() const { return m_prices; }

private:
    std::unordered_map<std::int64_t, std::int64_t> m_prices;
};

} // namespace zorv::cards
