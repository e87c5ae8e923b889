/*
 * Reads and writes downloaded challenges as JSON, and turns an accepted list into challenges of
 * the service. An import runs in a fixed order: the whole list is checked, then the reward cards
 * are marked, then the builders run and their bag goes to the service in one call. Checking,
 * marking and converting each walk a challenge first and its children after it. The conversion
 * reads codes and rewards without testing them, so it depends on the check having passed.
 */
#include "sbc/additionalsbc.h"

#include "base/logging.h"
#include "base/runtimeerror.h"
#include "cards/carddao.h"
#include "cards/reference.h"
#include "sbc/requirements.h"
#include "sbc/sbcservice.h"

#include <QDebug>

#include <set>

namespace zorv::sbc {

namespace {

// An absent key leaves the field as it was. A key that is present with a JSON null is not treated
// as absent: the conversion throws.
template <typename T> void read(const nlohmann::json& j, const char* key, std::optional<T>& out) {
    const auto it = j.find(key);
    if (it != j.end()) out = it->get<T>();
}
// An unset field leaves its key out instead of writing null, which `read` would reject.
template <typename T> void write(nlohmann::json& j, const char* key, const std::optional<T>& v) {
    if (v) j[key] = *v;
}

QString q(const std::string& s) {
    return QString::fromStdString(s);
}

// Holds references to the caller's arguments, so it must not outlive them. `codes` gathers each
// code met during one run, children included.
struct Checker {
    SBCService& service;
    const cards::CardLookupProvider& cards;
    const std::function<bool(const QString&)>& packExists;
    std::set<std::string> codes;

    // The throw unwinds the recursion at the first fault, and checkAdditionalSBCs turns it into a
    // returned message.
    void fail(const std::string& message) { throw base::RuntimeError(message); }

    void check(const AdditionalSBC& r, bool child) {
        if (!r.code || r.code->empty()) fail("SBC without code");
        // The insertion reports false for a code already met in this list. If two siblings both
        // carry "A", the first passes and the second is refused, although the service knows
        // neither yet.
        if (service.uniqueCodes().contains(q(*r.code)) || !codes.insert(*r.code).second)
            fail("SBC code already registered: " + *r.code);
        if (r.sbcSubType && !subTypeFromString(q(*r.sbcSubType)))
            fail("unknown sbcSubType: " + *r.sbcSubType);
        if (r.sbcChildType && !childTypeFromString(q(*r.sbcChildType)))
            fail("unknown sbcChildType: " + *r.sbcChildType);
        // A card takes precedence over a pack. With both set, the pack code is not looked up, and
        // `convert` makes the same choice.
        if (r.cardId) {
            if (!cards.cardLookup(*r.cardId)) fail("unknown card reward: " + std::to_string(*r.cardId));
        } else if (r.pack) {
            if (!packExists(q(*r.pack))) fail("unknown pack reward: " + *r.pack);
        } else {
            fail("Pack and cardId are both nil");
        }
        // An empty children list counts as no group, so such an entry is handled as a plain
        // challenge and may itself be a child.
        const bool group = r.childrenSBCs && !r.childrenSBCs->empty();
        if (group && child) fail("Grandparent SBC");
        // 33 passes and 34 is refused. A group is exempt because `convert` does not hand its
        // chemistry to the parent builder.
        if (!group && r.minChemistry && *r.minChemistry > 33) fail("minChemistry > 33 in " + *r.code);
        // A count outside 1 to 11 switches the requirement off instead of refusing the list. With
        // a count of 0 or 12 the id beside it is not even looked up.
        const auto counted = [](const std::optional<std::int64_t>& n) { return n && *n >= 1 && *n <= 11; };
        const auto cat = service.catalogues();
        if (r.leaguedId && counted(r.minPlayersLeague)) {
            const auto l = cat.leagueDao.findById(*r.leaguedId);
            if (!l || !l->name || l->name->isEmpty()) fail("unknown league: " + std::to_string(*r.leaguedId));
        }
        // A club needs a non-empty short name, where leagues and nations need a name.
        if (r.clubId && counted(r.minPlayersClub)) {
            const auto c = cat.clubDao.findById(*r.clubId);
            if (!c || !c->shortName || c->shortName->isEmpty())
                fail("unknown club: " + std::to_string(*r.clubId));
        }
        if (r.nationId && counted(r.minPlayersNation)) {
            const auto n = cat.nationDao.findById(*r.nationId);
            if (!n || !n->name || n->name->isEmpty()) fail("unknown nation: " + std::to_string(*r.nationId));
        }
        // The parent's code is already in `codes` here, so a child repeating it is refused.
        if (group)
            for (const auto& c : *r.childrenSBCs)
                check(c, true);
    }
};

// Requires an entry that passed Checker: the code is dereferenced untested, and so is the pack
// when there is no card.
SBCBuilder convert(const SBCBuilderFactory& factory, const AdditionalSBC& r, bool child) {
    qCInfo(lc::sbc).noquote() << "importAdditionalSBC " + q(*r.code);
    const RewardItem reward = r.cardId ? RewardItem::card(*r.cardId) : RewardItem::pack(q(*r.pack));
    // A missing subtype becomes OTHERS, while a missing child type stays empty.
    const auto subType = r.sbcSubType ? subTypeFromString(q(*r.sbcSubType)) : SBCSubType::OTHERS;
    const auto childType = r.sbcChildType ? childTypeFromString(q(*r.sbcChildType)) : std::nullopt;
    const bool group = r.childrenSBCs && !r.childrenSBCs->empty();
    // The group test comes first. Checker has refused groups inside groups, so the parent branch
    // is reached for top-level entries only.
    SBCBuilder b = group   ? factory.makeParent(q(*r.code), subType, reward)
                   : child ? factory.makeChild(q(*r.code), r.minRating, r.minChemistry, reward, childType)
                           : factory.makeSingle(q(*r.code), subType, r.minRating, r.minChemistry, reward);
    // Must stay the same range as in Checker::check. A wider one here would pass on ids that were
    // not looked up there.
    const auto counted = [](const std::optional<std::int64_t>& n) { return n && *n >= 1 && *n <= 11; };
    if (r.minPlayersTotw) b.minTotw(*r.minPlayersTotw);
    if (r.minChemistryPerPlayer) b.minChemistryPerPlayer(*r.minChemistryPerPlayer);
    if (r.leaguedId && counted(r.minPlayersLeague)) b.minLeague(*r.leaguedId, *r.minPlayersLeague);
    if (r.clubId && counted(r.minPlayersClub)) b.minClub(*r.clubId, *r.minPlayersClub);
    if (r.nationId && counted(r.minPlayersNation)) b.minNation(*r.nationId, *r.minPlayersNation);
    // Each child becomes a builder of its own, and the parent receives them together in list
    // order.
    if (group) {
        std::vector<SBCBuilder> kids;
        for (const auto& c : *r.childrenSBCs)
            kids.push_back(convert(factory, c, true));
        b.children(std::move(kids));
    }
    return b;
}

// Sets the flags through the pointer the lookup returns. Cards rewarded by children are marked
// too, although the import result lists those of top-level challenges only.
void markRewardCards(const cards::CardLookupProvider& cards, const AdditionalSBC& r) {
    if (r.cardId)
        if (const auto card = cards.cardLookup(*r.cardId)) {
            card->undroppable = true;
            card->usedInSBC = true;
        }
    if (r.childrenSBCs)
        for (const auto& c : *r.childrenSBCs)
            markRewardCards(cards, c);
}

} // namespace

// Keys not listed here are ignored. The spellings must match those in to_json, or a written
// challenge loses fields when read back.
void from_json(const nlohmann::json& j, AdditionalSBC& r) {
    read(j, "code", r.code);
    read(j, "sbcSubType", r.sbcSubType);
    read(j, "minRating", r.minRating);
    read(j, "minChemistry", r.minChemistry);
    read(j, "pack", r.pack);
    read(j, "cardId", r.cardId);
    read(j, "sbcChildType", r.sbcChildType);
    read(j, "nationId", r.nationId);
    read(j, "minPlayersNation", r.minPlayersNation);
    read(j, "clubId", r.clubId);
    read(j, "minPlayersClub", r.minPlayersClub);
    read(j, "leaguedId", r.leaguedId);
    read(j, "minPlayersLeague", r.minPlayersLeague);
    read(j, "minPlayersTotw", r.minPlayersTotw);
    read(j, "minChemistryPerPlayer", r.minChemistryPerPlayer);
    read(j, "name", r.name);
    // Reading the vector calls this function again for each element, so nesting of any depth is
    // parsed and left for Checker to refuse.
    read(j, "childrenSBCs", r.childrenSBCs);
}

void to_json(nlohmann::json& j, const AdditionalSBC& r) {
    // Starting from an object makes a challenge with no fields set come out as {} and not as null.
    j = nlohmann::json::object();
    write(j, "code", r.code);
    write(j, "sbcSubType", r.sbcSubType);
    write(j, "minRating", r.minRating);
    write(j, "minChemistry", r.minChemistry);
    write(j, "pack", r.pack);
    write(j, "cardId", r.cardId);
    write(j, "sbcChildType", r.sbcChildType);
    write(j, "nationId", r.nationId);
    write(j, "minPlayersNation", r.minPlayersNation);
    write(j, "clubId", r.clubId);
    write(j, "minPlayersClub", r.minPlayersClub);
    write(j, "leaguedId", r.leaguedId);
    write(j, "minPlayersLeague", r.minPlayersLeague);
    write(j, "minPlayersTotw", r.minPlayersTotw);
    write(j, "minChemistryPerPlayer", r.minChemistryPerPlayer);
    write(j, "name", r.name);
    write(j, "childrenSBCs", r.childrenSBCs);
}

std::optional<std::string> checkAdditionalSBCs(SBCService& service, const std::vector<AdditionalSBC>& sbcs,
                                               const cards::CardLookupProvider& cards,
                                               const std::function<bool(const QString&)>& packExists) {
    // Codes must be new against the built-in table too, so build it first.
    service.getAllSBCs();
    // Only RuntimeError becomes a refusal message; other exceptions pass through to the caller.
    try {
        // One Checker serves the whole list, so duplicates are found across different top-level
        // challenges and their children.
        Checker checker{service, cards, packExists, {}};
        for (const auto& r : sbcs)
            checker.check(r, false);
    } catch (const base::RuntimeError& e) {
        return std::string(e.what());
    }
    return std::nullopt;
}

AdditionalSBCImport importAdditionalSBCs(SBCService& service,
                                         const std::optional<std::vector<AdditionalSBC>>& sbcs,
                                         const cards::CardLookupProvider& cards,
                                         const std::function<bool(const QString&)>& packExists) {
    qCInfo(lc::sbc) << "additionalSBCs check";
    AdditionalSBCImport result;
    // No list at all is not an error: the result has neither cards nor a message, and the service
    // is left alone.
    if (!sbcs) return result;
    qCInfo(lc::sbc) << "additionalSBCs not nil";
    if (auto error = checkAdditionalSBCs(service, *sbcs, cards, packExists)) {
        qWarning().noquote() << "Downloaded challenges refused:" << QString::fromStdString(*error);
        result.error = std::move(error);
        return result;
    }
    // Marking waits until the check has accepted the list, so a refused package leaves the cards'
    // flags untouched.
    for (const auto& r : *sbcs)
        markRewardCards(cards, r);
    RequirementsBag bag;
    SBCServiceCollector collector(service, service.allSBCs(), false);
    const auto cat = service.catalogues();
    SBCBuilderFactory factory(collector, {cat.nationDao, cat.leagueDao, cat.clubDao, cards});
    for (const auto& r : *sbcs) {
        const ChallengePtr built = convert(factory, r, false).build(&bag);
        // The reward can be read without a test because `convert` gives each builder one, and
        // Checker has already found the card.
        if (built->rewardItem->isCard())
            result.rewardCards.push_back(cards.cardLookup(built->rewardItem->cardId));
    }
    // Comes after the loop, so the service receives the list only once each challenge has been
    // built.
    service.addSBCs(bag);
    return result;
}

} // namespace zorv::sbc
