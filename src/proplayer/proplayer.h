#pragma once

#include "cards/card.h"
#include "cards/reference.h"
#include "proplayer/parttype.h"

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zorv::proplayer {

// The four words of a pro player, as stored, sent to the server and carried in match documents.
// Other devices decode them, so the layout never changes: colours, worn kinds 0..5, worn kinds
// 6..12, infos (byte 0 woman, byte 1 nation, byte 3 position).
struct ProPlayerSerialized {
    std::int64_t colorsLong = 0;
    std::int64_t partsLong1 = 0;
    std::int64_t partsLong2 = 0;
    std::int64_t infosLong = 0;
    bool operator==(const ProPlayerSerialized&) const = default;
};

// A worn part: the catalogue name and its colours (one for hair to hand, none otherwise).
struct ProPlayerPartOnMyPlayer {
    std::vector<std::uint64_t> colors;
    QString proPlayerPartName;
};

using WornPart = std::shared_ptr<ProPlayerPartOnMyPlayer>;

// A word as documents and payloads carry it: the decimal text of a signed 64-bit integer, nothing
// else (no sign but "-", no spaces, no empty text).
std::optional<std::int64_t> wordFromText(const std::string& text);

// The twelve position codes the position index points into.
inline const std::array<QString, 12> kProPositions = {"GK",  "RB", "CB", "LB", "CDM", "CM",
                                                      "CAM", "RM", "LM", "RW", "LW",  "ST"};
// The nation a received pro player gets when its own is not in this device's catalogue.
inline constexpr std::int64_t kFallbackNationId = 14;
inline constexpr std::int64_t kProPlayerClubId = 112658;

// The reference catalogues a pro card is filed under.
struct CardReferences {
    const cards::NationDao* nations = nullptr;
    const cards::ClubDao* clubs = nullptr;
    const cards::LeagueDao* leagues = nullptr;
};

class ProPlayer {
public:
    int proPlayerVersion = 0; // change counter for observers; never copied or packed
    bool isMale = true;
    std::optional<std::int64_t> nationId;
    int positionIndex = 0;
    QString name;
    std::map<ProPlayerPartType, WornPart> proPlayerPartsOnMyPlayer;

    static std::shared_ptr<ProPlayer> makeDefault(bool isMale);
    // A deep copy: the copy's worn parts are its own.
    static std::shared_ptr<ProPlayer> clone(const ProPlayer& other);
    // Takes the other's values in place (observers keep this object); worn records are shared.
    void assign(const ProPlayer& other);

    ProPlayerSerialized serialize() const;
    std::int64_t packInfos() const;
    std::array<std::uint8_t, 8> packColors() const;
    std::int64_t packParts(int firstPosition, int endPosition) const;
    // Any four words decode to a drawable player: unknown parts stay unworn, an unknown nation
    // becomes 14, a position past the list becomes GK. `nations` null accepts every nation byte.
    static std::shared_ptr<ProPlayer> fromSerialized(const ProPlayerSerialized& words,
                                                     const cards::NationDao* nations);

    bool isGoalkeeper() const;
    QString positionCode() const;

    // The card standing for `player`: kind PRO, id -1, the pro club, undroppable.
    static cards::Card makeCard(const std::shared_ptr<const ProPlayer>& player, const CardReferences& refs);
    static cards::Card makeOpponentCard(std::int64_t overall, std::int64_t shooting,
                                        const ProPlayerSerialized& words, const CardReferences& refs);
    // The card of an opponent's pro player as the server sent it ({"ovr", "sho", "colorsLong",
    // "partsLong1", "partsLong2", "infosLong"}, words as decimal texts). An entry that does not
    // decode, or ratings outside 1..99, give the default man at 45: the match still plays.
    static cards::Card opponentCardFromEntry(const nlohmann::json& entry, const CardReferences& refs);
};

} // namespace zorv::proplayer
