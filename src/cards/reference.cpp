/*
 * Decodes the shipped nation, league, club and price records and serves them by key. The decode
 * functions turn JSON text into plain records whose fields may be absent; the DAO constructors
 * then check the fields that lookups rely on, such as ids, and throw RuntimeError when one is
 * missing. Nations, leagues and clubs are handed out as shared pointers to const records, with
 * null for an unknown id. PriceDao keeps bare numbers and derives a card's price from its overall
 * and kind. The DAOs do not change after construction.
 */
#include "cards/reference.h"

#include "backend/payloadreader.h"
#include "base/optionaltext.h"
#include "base/runtimeerror.h"
#include "cards/card.h"
#include "cards/cardpresentation.h"
#include "cards/textclean.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace zorv::cards {

using base::RuntimeError;
using nlohmann::json;

QString Nation::flagImageName() const {
    return QStringLiteral("f_%1").arg(id.value_or(0));
}

// Without a code, the short name "A.C. Town" becomes "ACTown" and then "ACT". A club with neither
// code nor short name throws.
QString Club::displayCode() const {
    if (code && !code->isEmpty()) return *code;
    if (!shortName)
        throw RuntimeError("Club without code and short name: [" + std::to_string(id.value_or(0)) + "]");
    QString s = *shortName;
    s.remove(u'.');
    s.remove(u' ');
    return s.left(3).toUpper();
}

int Club::rarityLevel() const {
    if (rarity && *rarity >= 0 && *rarity <= 4) return static_cast<int>(*rarity);
    return 5;
}

CardType Club::rarityCardType() const {
    // Relies on allCardTypes() beginning with the six basic kinds in the order of the levels;
    // reordering that list would change the badges.
    return allCardTypes()[static_cast<size_t>(rarityLevel())];
}

QString Club::loadBadgeCardImage() const {
    return loadCardImage(rarityCardType()).name;
}

std::int64_t Club::computeQuickSellValue() const {
    // An absent rarity is read as -1 and so gives 100, like a value outside 0 to 4.
    switch (rarity.value_or(-1)) {
    case 0:
        return 5000;
    case 1:
        return 2000;
    case 2:
        return 500;
    case 3:
        return 300;
    case 4:
        return 200;
    default:
        return 100;
    }
}

std::shared_ptr<Club> Club::makeWomenClub() const {
    if (!womenLeagueId)
        throw RuntimeError("player.club.womanLeagueId == nil for club: [" + std::to_string(id.value_or(0)) +
                           "]");
    // The copy keeps the id, so it still matches the original when clubs are compared by id. Its
    // cleanName and womenLeagueId stay absent, so calling this method on the copy throws.
    auto women = std::make_shared<Club>();
    women->id = id;
    women->code = code;
    women->rarity = rarity;
    women->shortName = shortName;
    women->leagueId = womenLeagueId;
    return women;
}

bool clubSortsBefore(const Club& a, const Club& b) {
    // An absent rarity becomes the largest number, which puts such clubs last.
    const auto ra = a.rarity.value_or(std::numeric_limits<std::int64_t>::max());
    const auto rb = b.rarity.value_or(std::numeric_limits<std::int64_t>::max());
    if (ra != rb) return ra < rb;
    const QString& sa = a.shortName ? *a.shortName : QString();
    const QString& sb = b.shortName ? *b.shortName : QString();
    // Compares character codes and not by locale, so capital letters come before small ones on
    // every device.
    const int c = QString::compare(sa, sb, Qt::CaseSensitive);
    if (c != 0) return c < 0;
    return a.id.value_or(0) < b.id.value_or(0);
}

namespace {

// The shared frame of the four decoders: fill reads the fields of one object into a fresh record.
// Either every element decodes or the call throws, and an empty array gives an empty vector.
template <typename Record, typename Fill> std::vector<Record> decodeArray(const QByteArray& text, Fill fill) {
    json root;
    try {
        root = json::parse(text.constBegin(), text.constEnd());
    } catch (const json::exception& e) {
        // Turns the JSON library's exception into RuntimeError, so that callers have one type to
        // catch.
        throw RuntimeError(std::string("error: ") + e.what());
    }
    if (!root.is_array())
        throw RuntimeError(std::string("error: expected an array, found ") + root.type_name());
    std::vector<Record> records;
    records.reserve(root.size());
    for (const json& item : root) {
        if (!item.is_object())
            throw RuntimeError(std::string("error: expected an object, found ") + item.type_name());
        // Every key is optional; a present value of another type fails the whole file.
        backend::PayloadReader in(item);
        Record record;
        fill(in, record);
        // Asked once after fill, so the decoders need no checks of their own.
        if (!in.ok()) throw RuntimeError("error: " + in.fault());
        records.push_back(std::move(record));
    }
    return records;
}

} // namespace

std::vector<Nation> decodeNations(const QByteArray& json) {
    return decodeArray<Nation>(json, [](backend::PayloadReader& o, Nation& n) {
        n.id = o.maybeInteger("id");
        n.name = base::optionalText(o.maybeText("name"));
        n.cup = base::optionalText(o.maybeText("cup"));
    });
}

std::vector<League> decodeLeagues(const QByteArray& json) {
    return decodeArray<League>(json, [](backend::PayloadReader& o, League& l) {
        l.id = o.maybeInteger("id");
        l.code = base::optionalText(o.maybeText("code"));
        l.flagId = o.maybeInteger("flagId");
        l.hidden = o.maybeInteger("hidden");
        l.png = o.maybeFlag("png");
        l.name = base::optionalText(o.maybeText("name"));
        l.women = o.maybeFlag("women");
    });
}

std::vector<Club> decodeClubs(const QByteArray& json) {
    return decodeArray<Club>(json, [](backend::PayloadReader& o, Club& c) {
        c.id = o.maybeInteger("id");
        c.leagueId = o.maybeInteger("leagueId");
        c.code = base::optionalText(o.maybeText("code"));
        c.rarity = o.maybeInteger("rarity");
        c.shortName = base::optionalText(o.maybeText("shortName"));
        c.cleanName = base::optionalText(o.maybeText("cleanName"));
        c.womenLeagueId = o.maybeInteger("womenLeagueId");
    });
}

std::vector<Price> decodePrices(const QByteArray& json) {
    return decodeArray<Price>(json, [](backend::PayloadReader& o, Price& p) {
        p.rank = o.maybeInteger("rank");
        p.price = o.maybeInteger("price");
    });
}

NationDao::NationDao(const std::vector<Nation>& nations) {
    for (const Nation& nation : nations) {
        if (!nation.id) throw RuntimeError("Nation without id");
        // A repeated id replaces the earlier nation, whereas repeated leagues and clubs throw.
        m_map[*nation.id] = std::make_shared<const Nation>(nation);
    }
}

std::shared_ptr<const Nation> NationDao::findById(std::int64_t id) const {
    const auto it = m_map.find(id);
    return it == m_map.end() ? nullptr : it->second;
}

// m_byId and m_leagues share the same objects: the map serves lookups, the vector keeps the order
// of the input.
LeagueDao::LeagueDao(const std::vector<League>& leagues) {
    std::unordered_map<std::string, bool> seenCodes;
    for (const League& league : leagues) {
        if (!league.id) throw RuntimeError("League without id");
        if (m_byId.count(*league.id)) throw RuntimeError("Duplicate: " + std::to_string(*league.id));
        if (!league.code) throw RuntimeError("League without code: [" + std::to_string(*league.id) + "]");
        const std::string code = league.code->toStdString();
        // Codes must be unique because League compares by code alone, so two leagues with one code
        // would count as equal.
        if (!seenCodes.emplace(code, true).second) throw RuntimeError("Duplicate: " + code);
        auto shared = std::make_shared<const League>(league);
        // Has to copy the pointer into the map before the next line moves it away.
        m_byId.emplace(*league.id, shared);
        m_leagues.push_back(std::move(shared));
    }
}

std::shared_ptr<const League> LeagueDao::findById(std::int64_t id) const {
    const auto it = m_byId.find(id);
    return it == m_byId.end() ? nullptr : it->second;
}

std::vector<std::shared_ptr<const League>> LeagueDao::listPngLeagues() const {
    std::vector<std::shared_ptr<const League>> result;
    // An absent png flag counts as false, and the result keeps the input order.
    for (const auto& league : m_leagues)
        if (league->png.value_or(false)) result.push_back(league);
    return result;
}

ClubDao::ClubDao(const std::vector<Club>& clubs) {
    for (const Club& source : clubs) {
        if (!source.id) throw RuntimeError("Club without id");
        if (m_byId.count(*source.id)) throw RuntimeError("Duplicate:" + std::to_string(*source.id));
        if (!source.shortName)
            throw RuntimeError("Club without shortName: [" + std::to_string(*source.id) + "]");
        // A copy that can still be changed, so that cleanName can be derived from the short name;
        // a cleanName from the file is overwritten. Once stored, the club is reachable only as
        // const.
        auto club = std::make_shared<Club>(source);
        club->cleanName = cleanSearchName(*club->shortName);
        m_byId.emplace(*club->id, club);
        m_clubs.push_back(std::move(club));
    }
}

std::shared_ptr<const Club> ClubDao::findById(std::int64_t id) const {
    const auto it = m_byId.find(id);
    return it == m_byId.end() ? nullptr : it->second;
}

std::shared_ptr<const Club> ClubDao::fallbackClub() const {
    auto club = findById(99);
    // Throws instead of returning null, so callers can use the result without a check.
    if (!club) throw RuntimeError("Unknown club: [99]");
    return club;
}

PriceDao::PriceDao(const std::vector<Price>& prices) {
    for (const Price& price : prices) {
        if (!price.rank) throw RuntimeError("Price without rank");
        // Entries apply in order: a later one replaces the price of its rank, and one without a
        // price removes it, after which priceFor throws for that overall.
        if (price.price)
            m_prices[*price.rank] = *price.price;
        else
            m_prices.erase(*price.rank);
    }
}

std::optional<std::int64_t> PriceDao::basePrice(std::int64_t overall) const {
    const auto it = m_prices.find(overall);
    if (it == m_prices.end()) return std::nullopt;
    return it->second;
}

int PriceDao::percentageForCardType(CardType type) {
    if (isIcon(type) || type == CardType::PRO) return 130;
    if (isHero(type)) return 120;
    if (type == CardType::NONRARE_BRONZE || type == CardType::NONRARE_SILVER ||
        type == CardType::NONRARE_GOLD)
        return 100;
    // Every kind not named above lands here, so a newly added kind costs 110 percent until it gets
    // a rule.
    return 110;
}

std::int64_t PriceDao::priceFor(CardType type, std::int64_t overall) const {
    const auto base = basePrice(overall);
    if (!base) throw RuntimeError("No price for overall: [" + std::to_string(overall) + "]");
    std::int64_t product = 0;
    // Multiplying before dividing keeps the fraction until the end: a base of 55 at 110 percent
    // gives 6050 and then 60. Signed overflow is undefined in C++, hence the checked builtin.
    if (__builtin_mul_overflow(*base, static_cast<std::int64_t>(percentageForCardType(type)), &product))
        throw RuntimeError("Price overflow for overall: [" + std::to_string(overall) + "]");
    return product / 100;
}

// Works the price out from the card's present kind and overall and does not read the price that
// parseLine stored in it.
std::int64_t PriceDao::priceOfCard(const Card& card) const {
    return priceFor(card.cardType, card.overall);
}

std::int64_t PriceDao::priceOfSBCard(const SBCard& card) const {
    return priceFor(card.sbCardType(), card.sbOverall());
}

} // namespace zorv::cards
