#pragma once

#include "cards/cardtype.h"
#include "cards/reference.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace zorv::proplayer {
class ProPlayer; // the user's own avatar; here only its presence matters
}

namespace zorv::cards {

// The six face statistics, in the order the rest of the game lists them.
enum class Stat : std::uint8_t { Pace, Dribbling, Shooting, Defending, Passing, Physical };
inline constexpr std::array<Stat, 6> kAllStats = {Stat::Pace,      Stat::Dribbling, Stat::Shooting,
                                                  Stat::Defending, Stat::Passing,   Stat::Physical};
// "pace", "dribbling", "shooting", "defending", "passing", "physical".
std::string_view statKey(Stat stat);
std::optional<Stat> statFromKey(std::string_view key);

// The face statistics of a card, keyed like a map by the six texts.
class CardStats {
public:
    bool contains(Stat stat) const { return m_values[index(stat)].has_value(); }
    std::optional<std::int64_t> get(Stat stat) const { return m_values[index(stat)]; }
    std::optional<std::int64_t> get(std::string_view key) const;
    void set(Stat stat, std::int64_t value) { m_values[index(stat)] = value; }
    void erase(Stat stat) { m_values[index(stat)].reset(); }
    int size() const;
    bool empty() const { return size() == 0; }
    bool operator==(const CardStats&) const = default;

private:
    static size_t index(Stat stat) { return static_cast<size_t>(stat); }
    std::array<std::optional<std::int64_t>, 6> m_values;
};

// A card placed in a squad or named in a match event: what the squad builder, chemistry and the
// orders read of a catalogue card, an owned copy or a squad copy.
class SBCard {
public:
    virtual ~SBCard() = default;
    virtual std::int64_t sbCardId() const = 0;
    virtual std::optional<std::int64_t> sbInventoryId() const = 0;
    virtual std::int64_t sbPlayerId() const = 0;
    virtual std::int64_t sbNationId() const = 0;
    virtual std::int64_t sbLeagueId() const = 0;
    virtual std::int64_t sbOverall() const = 0;
    virtual QString sbPosition() const = 0;
    virtual std::int64_t sbClubId() const = 0;
    virtual QString sbPlayerName() const = 0;
    virtual bool sbIsIcon() const = 0;
    virtual CardType sbCardType() const = 0;
    virtual std::optional<QString> sbClubCode() const = 0;
    virtual std::optional<QString> sbLeagueCode() const = 0;
    virtual bool sbInActionPhotoOnServer() const = 0;
    virtual std::int64_t sbStat(Stat stat) const = 0;
    virtual QStringList sbAllPositions() const = 0;
    virtual bool sbMale() const = 0;
    virtual std::shared_ptr<const proplayer::ProPlayer> sbProPlayer() const = 0;
    virtual bool sbIsHero() const = 0;
    virtual bool sbIsHeroIconOrPro() const = 0;
};

// One card of the read-only catalogue. Shared by reference (std::shared_ptr) for the whole run;
// downloaded updates change it in place. Equal and hashed by id.
class Card : public SBCard {
public:
    std::optional<QString> position;
    std::int64_t overall = 0;
    std::int64_t id = 0;
    std::int64_t playerId = 0;
    QString name;
    std::int64_t nationId = 0;
    std::shared_ptr<const Nation> nation;
    CardType cardType = CardType::RARE_GOLD;
    CardStats vals;
    std::int64_t leagueId = 0;
    std::int64_t clubId = 0;
    std::int64_t price = 0;
    QString cleanName;
    std::shared_ptr<const Club> club;
    std::shared_ptr<const League> league;
    std::optional<QStringList> additionalPositions;
    bool undroppable = false;
    bool usedInSBC = false;
    bool ancient = false;
    bool inActionPhotoOnServer = false;
    std::shared_ptr<const proplayer::ProPlayer> proPlayer;
    bool male = true;

    bool operator==(const Card& other) const { return id == other.id; }

    bool hasOverallAbove82() const { return overall > 82; }
    // Empty while real content is off; "Pro Card" for the pro-player card in any letter case.
    QString makeDisplayName() const;
    QString shownName() const { return makeDisplayName(); }
    bool isIcon() const { return cards::isIcon(cardType); }
    bool isHero() const { return cards::isHero(cardType); }
    bool isHeroIconOrPro() const { return isHero() || isIcon() || cardType == CardType::PRO; }
    bool isTradeable() const { return cards::isTradeable(cardType); }
    bool isBasic() const { return cards::isBasic(cardType); }
    std::optional<QString> clubCode() const;
    std::optional<QString> leagueCode() const;
    // The main position; every catalogue card has one (throws RuntimeError naming the card otherwise).
    QString mainPosition() const;
    QStringList listPositions() const; // additional positions, then the main one
    bool isGoalkeeper() const { return position && *position == QLatin1String("GK"); }
    static bool isGoalkeeperPosition(const QString& position) { return position == QLatin1String("GK"); }

    QString flagImageName() const { return QStringLiteral("f_%1").arg(nationId); }
    QString bigFlagImageName() const { return QStringLiteral("ff_%1").arg(nationId); }
    QString clubImageName() const;
    QString leagueImageName() const;
    QString photoImageName() const { return QStringLiteral("p_%1").arg(id); }
    static QString chemistryCircleImageName(int points, bool active);

    bool isTotw() const { return cards::isTotw(cardType); }
    bool isTotwKind() const;
    bool isProKind() const { return cardType == CardType::PRO; }
    bool isBronzeKind() const;
    bool isSilverKind() const;
    bool isBasicBronze() const;
    bool isBasicSilver() const;
    bool isBasicGold() const;
    bool isGoldRating() const { return overall >= 75; }
    bool isSilverRating() const { return overall >= 65 && overall <= 74; }
    bool isBronzeRating() const { return overall <= 64; }

    // The face statistics; every catalogue card has all six (throws RuntimeError naming the card
    // otherwise).
    std::int64_t stat(Stat stat) const;
    std::int64_t pace() const { return stat(Stat::Pace); }
    std::int64_t dribbling() const { return stat(Stat::Dribbling); }
    std::int64_t shooting() const { return stat(Stat::Shooting); }
    std::int64_t defending() const { return stat(Stat::Defending); }
    std::int64_t passing() const { return stat(Stat::Passing); }
    std::int64_t physical() const { return stat(Stat::Physical); }

    // SBCard
    std::int64_t sbCardId() const override { return id; }
    std::optional<std::int64_t> sbInventoryId() const override { return std::nullopt; }
    std::int64_t sbPlayerId() const override { return playerId; }
    std::int64_t sbNationId() const override { return nationId; }
    std::int64_t sbLeagueId() const override { return leagueId; }
    std::int64_t sbOverall() const override { return overall; }
    QString sbPosition() const override { return mainPosition(); }
    std::int64_t sbClubId() const override { return clubId; }
    QString sbPlayerName() const override { return makeDisplayName(); }
    bool sbIsIcon() const override { return isIcon(); }
    CardType sbCardType() const override { return cardType; }
    std::optional<QString> sbClubCode() const override { return clubCode(); }
    std::optional<QString> sbLeagueCode() const override { return leagueCode(); }
    bool sbInActionPhotoOnServer() const override { return inActionPhotoOnServer; }
    std::int64_t sbStat(Stat s) const override { return stat(s); }
    QStringList sbAllPositions() const override { return listPositions(); }
    bool sbMale() const override { return male; }
    std::shared_ptr<const proplayer::ProPlayer> sbProPlayer() const override { return proPlayer; }
    bool sbIsHero() const override { return isHero(); }
    bool sbIsHeroIconOrPro() const override { return isHeroIconOrPro(); }
};

using CardPtr = std::shared_ptr<Card>;

struct CardIdHash {
    size_t operator()(const Card& card) const { return std::hash<std::int64_t>()(card.id); }
};

} // namespace zorv::cards
