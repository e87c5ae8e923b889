/*
 * Answers the pro player's server calls from one document per player, which holds the avatar
 * record and the shop state side by side. A handler identifies the caller, loads the record,
 * applies the rule to a copy and writes the copy back only if the rule accepts it. The rules for
 * buying, selling, saving and rolling are called from here, while this code moves data between
 * payload, document and answer. Since avatar and shop share a document, writes start from its
 * present content and replace single keys. Loading throws DamagedRecord on an unreadable word, so
 * the handlers run inside readingRecords and the two free look-ups at the end catch it themselves.
 */
#include "proplayer/proplayerfunctions.h"

#include "backend/backend.h"
#include "backend/payloadreader.h"
#include "backend/storedrecords.h"
#include "evolutions/campfunctions.h"
#include "proplayer/careerflow.h"
#include "proplayer/proplayer.h"
#include "proplayer/proplayercache.h"
#include "proplayer/serverrules.h"
#include "proplayer/skillprogress.h"

#include <memory>
#include <optional>
#include <random>
#include <string>

namespace zorv::proplayer::server {

namespace {

using backend::Json;

std::string path(const std::string& uid) {
    return "proPlayers/" + uid;
}

// A stored word: the decimal text of a signed 64-bit integer; a record without it is damaged, and
// says which field.
std::int64_t storedWord(const Json& doc, const char* key, const std::string& where) {
    backend::PayloadReader in(doc);
    const auto value = in.word(key);
    // The path goes in front of the fault, so the message names both the document and the field.
    if (!in.ok()) throw backend::DamagedRecord(where + ": " + in.fault());
    return value;
}

} // namespace

// The keys must match those read by storedProPlayerFrom. Points and exp are plain numbers; the
// packed words are text and are read back with storedWord.
Json storedProPlayerJson(const StoredProPlayer& s) {
    return Json{{"points", s.points},
                {"exp", s.exp},
                {"colors", std::to_string(s.avatar.colorsLong)},
                {"parts1", std::to_string(s.avatar.partsLong1)},
                {"parts2", std::to_string(s.avatar.partsLong2)},
                {"infos", std::to_string(s.avatar.infosLong)},
                {"inventoryParts1", std::to_string(s.inventory.partsLong1)},
                {"inventoryParts2", std::to_string(s.inventory.partsLong2)}};
}

StoredProPlayer storedProPlayerFrom(const Json& doc, const std::string& where) {
    StoredProPlayer s;
    // Points and exp fall back to 0 when absent, whereas a missing packed word makes the whole
    // record damaged.
    s.points = backend::integerField(doc, "points", 0, where);
    s.exp = backend::integerField(doc, "exp", 0, where);
    // The values fill the struct by position: colors, parts1, parts2, infos. All four have the
    // same type, so a swapped pair would compile and mix up the avatar.
    s.avatar = {storedWord(doc, "colors", where), storedWord(doc, "parts1", where),
                storedWord(doc, "parts2", where), storedWord(doc, "infos", where)};
    s.inventory = {storedWord(doc, "inventoryParts1", where), storedWord(doc, "inventoryParts2", where)};
    return s;
}

namespace {

// In seconds, 86400, the unit of the clock and of lastShopRefresh.
constexpr std::int64_t kDay = 24 * 60 * 60;

Json toJson(const StoredProPlayer& s) {
    return storedProPlayerJson(s);
}

StoredProPlayer fromJson(const Json& doc, const std::string& where) {
    return storedProPlayerFrom(doc, where);
}

// One instance serves all the handlers registered below. It keeps no player state between calls,
// so each call reads the documents afresh. The backend is held by reference and must outlive the
// handlers.
struct Functions {
    backend::Backend& backend;
    FunctionOptions options;

    // Nothing means the player has no document yet; a document that cannot be read throws instead,
    // so damage is not mistaken for a new player.
    std::optional<StoredProPlayer> load(const std::string& uid) {
        const auto doc = backend.documents().get(path(uid));
        if (!doc) return std::nullopt;
        return fromJson(*doc, path(uid));
    }
    // The record as clients read it: the avatar, the counters and the six skill-tree words the
    // career keeps in its own record (0 for a tree nothing was bought in).
    Json record(const std::string& uid, const StoredProPlayer& s) {
        Json out = toJson(s);
        const auto words = storedSkillWords(backend, uid);
        // Trees are numbered from 1 and the words from 0, so skillTree1 comes from words[0] and
        // skillTree6 from words[5].
        for (int t = 1; t <= 6; ++t)
            out["skillTree" + std::to_string(t)] = words[static_cast<std::size_t>(t - 1)];
        return out;
    }
    // Pass the record as it was before the attempted change: its points and fields let the client
    // return to the server's state. Without a stored player the points are 0 and no record is
    // sent.
    Json refusal(std::int64_t res, const std::optional<StoredProPlayer>& stored, const std::string& uid) {
        Json out{{"res", res}, {"points", stored ? stored->points : 0}};
        if (stored) out["record"] = record(uid, *stored);
        return out;
    }
    // Writes the record, keeping what else the document holds (the shop's refresh day, seed and
    // offer, the offer replaced when one is given).
    void store(const std::string& uid, const StoredProPlayer& s,
               const ProPlayerInventorySerialized* offer = nullptr) {
        // Read again rather than taken from the caller, because a StoredProPlayer does not hold
        // the shop's keys. An absent document starts as an empty object, which is how a first save
        // creates the player.
        Json doc = backend.documents().get(path(uid)).value_or(Json::object());
        const Json fields = toJson(s);
        for (const auto& [key, value] : fields.items())
            doc[key] = value;
        // Set before the single write below, so a purchase and the offer it leaves are stored
        // together.
        if (offer) setOffer(doc, *offer);
        backend.documents().set(path(uid), doc);
    }
    std::int64_t now() const {
        // A clock given in the options replaces the system's; it must count seconds too.
        return options.clock ? options.clock() : evolutions::campserver::systemClock();
    }

    Json getWithClan(const Json& payload, const backend::CallerContext& caller) {
        backend::PayloadReader in(payload);
        // An app that sends no version (or no number) is as old as any.
        const auto version = in.integerOr("version", 0);
        // The order of the checks decides the code: during maintenance an outdated app hears -1,
        // not -2, and an outdated app hears -2 even without a uid.
        if (options.maintenance) return Json{{"res", -1}};
        if (version < options.minVersion) return Json{{"res", -2}};
        if (caller.uid.empty()) return Json{{"res", 1}};
        const auto stored = load(caller.uid);
        if (!stored) return Json{{"res", 1}};
        Json out = record(caller.uid, *stored);
        if (options.clanFields) {
            const Json clan = options.clanFields(caller.uid);
            // Anything but an object adds nothing. Clan keys are copied over the record's, so a
            // clan key of the same name wins.
            if (clan.is_object())
                for (const auto& [key, value] : clan.items())
                    out[key] = value;
        }
        // Written last, so a "res" among the clan fields cannot replace the success code.
        out["res"] = 0;
        return out;
    }

    // The first second at which the caller's next free refresh is due (0: due now).
    std::int64_t nextRefreshAt(const std::string& uid) {
        const auto doc = backend.documents().get(path(uid));
        if (!doc) return 0;
        const auto it = doc->find("lastShopRefresh");
        // A missing or non-integer time counts as no refresh so far, which makes one due at once.
        if (it == doc->end() || !it->is_number_integer()) return 0;
        return it->get<std::int64_t>() + kDay;
    }
    Json canRefresh(const backend::CallerContext& caller) {
        // Without a player the answer is a full day's wait instead of an error code of its own.
        if (caller.uid.empty() || !load(caller.uid)) return Json{{"res", 1}, {"remainingSeconds", kDay}};
        // For a refresh at 1000000 the next is due at 1086400; asked at 1003600, the answer is
        // 82800 seconds. At 1086400 or later it is 0.
        const auto remaining = nextRefreshAt(caller.uid) - now();
        if (remaining <= 0) return Json{{"res", 0}, {"remainingSeconds", 0}};
        return Json{{"res", 1}, {"remainingSeconds", remaining}};
    }
    Json claimRefresh(const backend::CallerContext& caller) {
        const auto stored = caller.uid.empty() ? std::nullopt : load(caller.uid);
        if (!stored) return Json{{"res", 1}};
        // Checked again here because canRefresh reserves nothing, and a client may claim without
        // asking first.
        if (nextRefreshAt(caller.uid) - now() > 0) return Json{{"res", 1}};
        // The raw document is needed beside the loaded record, since the seed, the roll count and
        // the refresh time are kept only there. The new time and the new offer then go out in one
        // write.
        Json doc = backend.documents().get(path(caller.uid)).value_or(Json::object());
        doc["lastShopRefresh"] = now();
        const auto offer = roll(caller.uid, doc, *stored);
        backend.documents().set(path(caller.uid), doc);
        return withOffer(Json{{"res", 0}}, offer);
    }

    // The player's offer: six slots packed as an inventory, rolled from the seed the record keeps
    // ("shopSeed", drawn at the first roll) and the number of rolls so far ("shopRolls").
    static std::optional<ProPlayerInventorySerialized> storedOffer(const Json& doc,
                                                                   const std::string& where) {
        // Only when both words are absent is there no offer. With just one present, reading the
        // other throws DamagedRecord.
        if (!doc.contains("shopParts1") && !doc.contains("shopParts2")) return std::nullopt;
        return ProPlayerInventorySerialized{storedWord(doc, "shopParts1", where),
                                            storedWord(doc, "shopParts2", where)};
    }
    // Changes the document in memory and leaves the write to the caller. Without that write the
    // roll count would not advance, and the next roll would start from the same seed and number.
    ProPlayerInventorySerialized roll(const std::string& uid, Json& doc, const StoredProPlayer& stored) {
        const auto where = path(uid);
        std::int64_t seed = backend::integerField(doc, "shopSeed", -1, where);
        // A stored seed must fit 32 unsigned bits so that the cast below keeps its value. An
        // absent one reads as -1 and is drawn here, as is one out of range.
        if (seed < 0 || seed > 0xFFFFFFFFLL) {
            seed = options.shopSeed ? options.shopSeed() : std::random_device{}();
            doc["shopSeed"] = seed;
        }
        // The count includes the roll being made: the first is number 1, and a stored 4 makes this
        // one number 5, which is stored in turn.
        const auto rolls = backend::integerField(doc, "shopRolls", 0, where) + 1;
        const auto offer = rollOffer(static_cast<std::uint32_t>(seed), rolls, stored.exp);
        doc["shopRolls"] = rolls;
        setOffer(doc, offer);
        return offer;
    }
    static void setOffer(Json& doc, const ProPlayerInventorySerialized& offer) {
        doc["shopParts1"] = std::to_string(offer.partsLong1);
        doc["shopParts2"] = std::to_string(offer.partsLong2);
    }
    static Json withOffer(Json out, const ProPlayerInventorySerialized& offer) {
        setOffer(out, offer);
        return out;
    }
    // The offer on the record, rolled first when the player has none yet.
    ProPlayerInventorySerialized currentOffer(const std::string& uid, const StoredProPlayer& stored) {
        // The first look at the shop writes to the document. Later looks return the stored words
        // unchanged until a refresh, an advert's roll or a purchase replaces them.
        Json doc = backend.documents().get(path(uid)).value_or(Json::object());
        if (const auto offer = storedOffer(doc, path(uid))) return *offer;
        const auto offer = roll(uid, doc, stored);
        backend.documents().set(path(uid), doc);
        return offer;
    }
    Json getShop(const backend::CallerContext& caller) {
        const auto stored = caller.uid.empty() ? std::nullopt : load(caller.uid);
        if (!stored) return Json{{"res", 1}};
        return withOffer(Json{{"res", 0}}, currentOffer(caller.uid, *stored));
    }
    // The refresh a watched advert pays: a new roll, the daily refresh's clock untouched.
    Json rollShop(const backend::CallerContext& caller) {
        const auto stored = caller.uid.empty() ? std::nullopt : load(caller.uid);
        if (!stored) return Json{{"res", 1}};
        Json doc = backend.documents().get(path(caller.uid)).value_or(Json::object());
        // Uses the same seed and counter as the free refresh, so each kind of roll moves the other
        // on to a new number.
        const auto offer = roll(caller.uid, doc, *stored);
        backend.documents().set(path(caller.uid), doc);
        return withOffer(Json{{"res", 0}}, offer);
    }

    Json buyItem(const Json& payload, const backend::CallerContext& caller) {
        backend::PayloadReader in(payload);
        const auto kind = in.integer("partTypeId");
        const auto index = in.integer("itemIndex");
        const auto parts1 = in.word("parts1");
        const auto inv1 = in.word("inventoryParts1");
        const auto inv2 = in.word("inventoryParts2");
        auto stored = caller.uid.empty() ? std::nullopt : load(caller.uid);
        // The payload is judged after the load, so even a malformed request gets the player's
        // stored state back. This returns before currentOffer, which might otherwise roll and
        // write an offer.
        if (!stored || !in.ok()) return refusal(kBuyRefused, stored, caller.uid);
        // The rule works on this copy, and the untouched original is what a refusal reports.
        auto after = *stored;
        auto offer = currentOffer(caller.uid, *stored);
        const auto res = buy(after, offer, kind, index, parts1, {inv1, inv2});
        // The offer held by the server goes along with this refusal, so the client can replace the
        // one it was showing.
        if (res == kNotOffered) return withOffer(refusal(res, stored, caller.uid), offer);
        if (res != kBought) return refusal(res, stored, caller.uid);
        // currentOffer may have just written a new seed and roll count. They survive because store
        // reads the document again before setting its own keys.
        store(caller.uid, after, &offer);
        return withOffer(Json{{"res", res}, {"points", after.points}}, offer);
    }

    Json sellItem(const Json& payload, const backend::CallerContext& caller) {
        backend::PayloadReader in(payload);
        const auto kind = in.integer("partTypeId");
        const auto index = in.integer("itemIndex");
        auto stored = caller.uid.empty() ? std::nullopt : load(caller.uid);
        if (!stored || !in.ok()) return refusal(kSellRefused, stored, caller.uid);
        auto after = *stored;
        // Whatever the rule's reason, the client gets the one refusal code together with its
        // stored record.
        if (sell(after, kind, index) != kSold) return refusal(kSellRefused, stored, caller.uid);
        // No offer is passed, so the shop's words stay as they are in the document.
        store(caller.uid, after);
        return Json{{"res", kSold}, {"points", after.points}};
    }

    Json saveAvatar(const Json& payload, const backend::CallerContext& caller) {
        backend::PayloadReader in(payload);
        const auto colors = in.word("colors");
        const auto infos = in.word("infos");
        const auto parts1 = in.word("parts1");
        const auto parts2 = in.word("parts2");
        const auto inv1 = in.word("inventoryParts1");
        const auto inv2 = in.word("inventoryParts2");
        // A save is refused with a bare false, without the stored record that buying and selling
        // send back.
        if (caller.uid.empty()) return Json{{"res", false}};
        auto stored = load(caller.uid);
        // A player's first save starts from the configured points, no exp, and an empty avatar and
        // inventory.
        auto after = stored.value_or(StoredProPlayer{options.startingPoints, 0, {}, {}});
        if (!stored) // nothing owned yet: the default kit only
            after.avatar.partsLong1 = ProPlayer::makeDefault(true)->serialize().partsLong1;
        // The reader is checked first, so save is not called with words that failed to read.
        // Colors, parts1, parts2 and infos stand in the struct's order, not the order they were
        // read in.
        if (!in.ok() || !save(after, {colors, parts1, parts2, infos}, {inv1, inv2}))
            return Json{{"res", false}};
        // Reached only after the rule accepts, so a refused first save creates no document.
        store(caller.uid, after);
        return Json{{"res", true}, {"record", record(caller.uid, after)}};
    }
};

} // namespace

void registerFunctions(backend::Backend& backend, FunctionOptions options) {
    // Each handler below holds a share of this object, which keeps it alive as long as one of them
    // stays registered.
    auto f = std::make_shared<Functions>(Functions{backend, options});
    backend.functions().add("buyProPlayerItem",
                            [f](const Json& payload, const backend::CallerContext& caller) {
                                return backend::readingRecords([&] { return f->buyItem(payload, caller); });
                            });
    backend.functions().add("sellProPlayerItem",
                            [f](const Json& payload, const backend::CallerContext& caller) {
                                return backend::readingRecords([&] { return f->sellItem(payload, caller); });
                            });
    backend.functions().add(
        "getProPlayerWithClan", [f](const Json& payload, const backend::CallerContext& caller) {
            return backend::readingRecords([&] { return f->getWithClan(payload, caller); });
        });
    // The four shop calls from here on ignore the payload: the caller's uid and the stored
    // document decide the answer.
    backend.functions().add("canRefreshShop", [f](const Json&, const backend::CallerContext& caller) {
        return backend::readingRecords([&] { return f->canRefresh(caller); });
    });
    backend.functions().add("claimRefreshShop", [f](const Json&, const backend::CallerContext& caller) {
        return backend::readingRecords([&] { return f->claimRefresh(caller); });
    });
    backend.functions().add("getProPlayerShop", [f](const Json&, const backend::CallerContext& caller) {
        return backend::readingRecords([&] { return f->getShop(caller); });
    });
    backend.functions().add("rollProPlayerShop", [f](const Json&, const backend::CallerContext& caller) {
        return backend::readingRecords([&] { return f->rollShop(caller); });
    });
    backend.functions().add("saveProPlayer", [f](const Json& payload, const backend::CallerContext& caller) {
        return backend::readingRecords([&] { return f->saveAvatar(payload, caller); });
    });
    // The options were copied into the shared object, not moved, because they are still needed
    // whole here.
    registerCareerFunctions(backend, options);
}

// Builds a player's public entry with freshly computed ratings. A missing player and a damaged
// record both give nothing, so a caller cannot tell them apart.
std::optional<Json> onlineProEntry(backend::Backend& backend, const std::string& uid) {
    const auto doc = backend.documents().get(path(uid));
    if (!doc) return std::nullopt;
    try {
        const StoredProPlayer stored = fromJson(*doc, path(uid));
        const auto player = ProPlayer::fromSerialized(stored.avatar, nullptr);
        std::vector<SkillNode> nodes;
        const auto words = storedSkillWords(backend, uid);
        // The nodes of all six trees go into one list, because the attributes are computed from
        // the whole set in one call.
        for (std::int64_t tree = 1; tree <= 6; ++tree)
            for (const auto& node : skillNodesFromTreeWord(tree, words[static_cast<std::size_t>(tree - 1)]))
                nodes.push_back(node);
        // Both ratings in the entry come from these values, so the parts worn and the skill nodes
        // bought count in the overall and in the shooting figure alike.
        const auto values = proPlayerAttributes(*player, nodes, skillTreeNodeBonuses);
        return Json{{"ovr", overallFromAttributes(values)},
                    {"sho", values.at(cards::Stat::Shooting)},
                    {"colorsLong", std::to_string(stored.avatar.colorsLong)},
                    {"partsLong1", std::to_string(stored.avatar.partsLong1)},
                    {"partsLong2", std::to_string(stored.avatar.partsLong2)},
                    {"infosLong", std::to_string(stored.avatar.infosLong)}};
    } catch (const backend::DamagedRecord&) {
        return std::nullopt;
    }
}

// Gives the same fields as the handlers' record answer, but turns a damaged record into nothing
// instead of throwing.
std::optional<Json> proPlayerRecord(backend::Backend& backend, const std::string& uid) {
    const std::string path = "proPlayers/" + uid;
    const auto doc = backend.documents().get(path);
    if (!doc) return std::nullopt;
    try {
        auto record = storedProPlayerJson(storedProPlayerFrom(*doc, path));
        const auto words = storedSkillWords(backend, uid);
        // Index 0 becomes skillTree1, matching the keys the handlers send.
        for (std::size_t t = 0; t < words.size(); ++t)
            record["skillTree" + std::to_string(t + 1)] = words[t];
        return record;
    } catch (const backend::DamagedRecord&) {
        return std::nullopt;
    }
}

} // namespace zorv::proplayer::server
