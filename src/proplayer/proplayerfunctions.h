#pragma once

#include "backend/callresult.h"
#include "proplayer/careerrules.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace zorv::backend {
class Backend;
}

namespace zorv::proplayer::server {

// What a host chooses: the pro points a new pro player starts with, the gates of the fetch (a
// client older than `minVersion` is told to update, `maintenance` refuses every fetch), the clock
// that decides the task day and the daily shop refresh, and the clan bonuses of a player's claims
// (none until clans fill them in).
struct FunctionOptions {
    std::int64_t startingPoints = 500;
    std::int64_t minVersion = 0;
    bool maintenance = false;
    std::function<std::int64_t()> clock; // seconds since the epoch; empty: the system's
    std::function<ClanTaskBonus(const std::string& uid)> clanBonus; // empty: no bonus
    // The player's clan summary the fetch carries beside the record ("clanName1", "clanName2",
    // "clanBadge1".."clanBadge3", "clanUpg2Lvl", "clanUpg3Lvl"); empty or an empty object: no clan.
    std::function<backend::Json(const std::string& uid)> clanFields;
    // The seed a player's shop offers are rolled from, drawn once per player; empty: random.
    std::function<std::uint32_t()> shopSeed;
};

// The stored record "proPlayers/<uid>" and back; a damaged record throws backend::DamagedRecord.
backend::Json storedProPlayerJson(const StoredProPlayer& stored);
StoredProPlayer storedProPlayerFrom(const backend::Json& doc, const std::string& where);

// The record "proPlayerCareer/<uid>" (task day and count, settled offers, skill words as decimal texts).
backend::Json storedCareerJson(const StoredCareer& career);
StoredCareer storedCareerFrom(const backend::Json& doc, const std::string& where);
// The stored skill words of a player, for answers that carry the pro player's whole record.
std::array<std::int64_t, 6> storedSkillWords(backend::Backend& backend, const std::string& uid);

// The pro player a squad holding the player's own card (id -1) plays with in the online modes, rated
// here from the stored avatar, worn parts and bought skill nodes, never from what a client sends:
// {"ovr", "sho", "colorsLong", "partsLong1", "partsLong2", "infosLong"}, the words as decimal texts.
// Nothing when the player has no pro player or the record is damaged.
std::optional<backend::Json> onlineProEntry(backend::Backend& backend, const std::string& uid);
// The player's whole pro-player record as clients read it (the stored record and its six skill
// words), for the answers that hand it back to a device whose pro player differs. Nothing without
// a record or when it is damaged.
std::optional<backend::Json> proPlayerRecord(backend::Backend& backend, const std::string& uid);

// "canRefreshTasks", "claimTaskNew" and "buyProPlayerSkillNode".
void registerCareerFunctions(backend::Backend& backend, FunctionOptions options);

// "getProPlayerWithClan", "buyProPlayerItem", "sellProPlayerItem", "saveProPlayer",
// "canRefreshShop" and "claimRefreshShop" over the record "proPlayers/<uid>" (points and
// experience as integers, the six words as decimal texts, as on the wire). Refusals carry the
// stored record so the client can replace its out-of-date state. The fetch answers res 0 with the
// record's keys beside "res", 1 when the caller has none, -1 in maintenance, -2 to an old client.
// One free shop refresh a day: "canRefreshShop" answers res 0 when it is due, else 1 with the
// seconds left; "claimRefreshShop" takes it (res 0, with the new offer) or refuses (res 1).
// The server holds each player's six offered parts ("shopParts1", "shopParts2", packed as an
// inventory): "getProPlayerShop" answers them (rolling the first), "rollProPlayerShop" rolls new
// ones (the advert's refresh), and "buyProPlayerItem" sells only an offered part, emptying its
// entry; both answers carry the offer as it stands after the call.
void registerFunctions(backend::Backend& backend, FunctionOptions options = {});

} // namespace zorv::proplayer::server
