/*
 * Builds the challenge catalogue, tracks which codes are done and pays the rewards. The first
 * request for the catalogue fills m_allSBCs, and registerSBC checks each code on the way in
 * against one shared set. m_doneCodes is the in-memory copy of the progress table, and the done
 * checks read it instead of the database. finishSBC and claimGroupReward write reward and progress
 * in one transaction through m_ledger, and touch memory and listeners only after it went through.
 * Both need a ledger to be set beforehand.
 */
#include "sbc/sbcservice.h"

#include "base/fatal.h"
#include "base/localization.h"
#include "sbc/requirements.h"
#include "squad/squadbuilder.h"
#include "storage/ledger.h"

#include <QDebug>

#include <algorithm>

namespace zorv::sbc {

// A null parentBag puts the challenge at the root. Registration comes first because it insists on
// a code, which the builder map then dereferences as its key.
void SBCServiceCollector::collect(const SBCBuilder& builder, RequirementsBag* parentBag,
                                  const ChallengePtr& challenge, bool addElevenPlayers) {
    m_service.registerSBC(parentBag ? *parentBag : m_rootChallenges, challenge, addElevenPlayers);
    if (m_collectBuilders) {
        // Erasing first lets the new builder replace an entry already held under this code.
        m_buildersMap.erase(*challenge->code);
        m_buildersMap.emplace(*challenge->code, builder);
    }
}

SBCService::SBCService(const cards::NationDao& nationDao, const cards::LeagueDao& leagueDao,
                       const cards::ClubDao& clubDao, const cards::CardLookupProvider& cardLookupProvider,
                       bool collectBuilders)
    : m_nationDao(nationDao)
    , m_leagueDao(leagueDao)
    , m_clubDao(clubDao)
    , m_cardLookupProvider(cardLookupProvider)
    , m_collectBuilders(collectBuilders) {
    // The table is read once, here; from then on each change has to reach both the table and this
    // set, or the two drift apart.
    m_doneCodes = SBCProgressDao().loadDoneCodes();
}

RequirementsBag& SBCService::getAllSBCs() {
    if (m_sbcGenerated) return m_allSBCs;
    // Set before the build starts, so a call that arrives while the catalogue is being filled gets
    // the bag as it is instead of starting a second build, which would register the same codes
    // twice.
    m_sbcGenerated = true;
    SBCServiceCollector collector(*this, m_allSBCs, m_collectBuilders);
    SBCBuilderFactory factory(collector, catalogues());
    buildBuiltInCatalogue(factory);
    return m_allSBCs;
}

void SBCService::addSBCs(const RequirementsBag& bag) {
    m_allSBCs.addAll(bag);
}

void SBCService::buildBuiltInCatalogue(const SBCBuilderFactory& factory) {
    inReviewPackSBC(m_allSBCs);
    pack85PlusSBC(m_allSBCs);
    buildTable(factory);
    {
        // The four children get a bag of their own, so they stay out of the root list and are
        // reached through the group's childSBCs. The other two families below follow the same
        // pattern.
        auto children = std::make_shared<RequirementsBag>();
        nationHybrid1(*children);
        nationHybrid2(*children);
        nationHybrid3(*children);
        nationHybrid4(*children);
        nationHybridGroup(m_allSBCs, children);
    }
    {
        auto children = std::make_shared<RequirementsBag>();
        leagueHybrid1(*children);
        leagueHybrid2(*children);
        leagueHybrid3(*children);
        leagueHybrid4(*children);
        leagueHybridGroup(m_allSBCs, children);
    }
    {
        auto children = std::make_shared<RequirementsBag>();
        leagueNationHybrid1(*children);
        leagueNationHybrid2(*children);
        leagueNationHybrid3(*children);
        leagueNationHybrid4(*children);
        leagueNationHybridGroup(m_allSBCs, children);
    }
    goldenUpgrade(m_allSBCs);
}

// Adds a challenge to a root or child bag. The requirement is appended to the shared challenge
// object itself, so the caller's pointer sees it too: the golden upgrade arrives with two
// requirements and leaves with three.
void SBCService::registerSBC(RequirementsBag& bag, const ChallengePtr& challenge, bool addElevenPlayers) {
    base::require(challenge->code.has_value(), "A challenge needs a code");
    const QString& code = *challenge->code;
    // m_uniqueCodes spans the root and the child bags. Progress is stored by code alone, so two
    // challenges with one code would share a single done mark.
    if (m_uniqueCodes.contains(code))
        base::fatalStop("Challenge code registered twice: " + code.toStdString());
    if (addElevenPlayers) challenge->requirements.push_back(std::make_shared<ExactlyPlayersRequirement>(11));
    m_uniqueCodes.insert(code);
    bag.add(code, challenge);
}

// Collects card rewards from the root challenges and one level of children, which is as deep as
// the hand-built groups go; a reward nested further down would not be found. Pack and coin rewards
// are skipped, and a card paid by several challenges appears once.
std::set<std::int64_t> SBCService::rewardCardIds() {
    std::set<std::int64_t> ids;
    for (const auto& root : getAllSBCs().list()) {
        if (root->rewardItem && root->rewardItem->isCard()) ids.insert(root->rewardItem->cardId);
        if (root->childSBCs)
            for (const auto& child : root->childSBCs->list())
                if (child->rewardItem && child->rewardItem->isCard()) ids.insert(child->rewardItem->cardId);
    }
    return ids;
}

// Null asks for the root bag. Otherwise the code is looked up in the catalogue, so the reference
// points into the catalogue's own bag and not into the object passed in; a challenge without
// children fails the check.
RequirementsBag& SBCService::childrenOf(const SquadBuilderChallange* challenge) {
    RequirementsBag& all = getAllSBCs();
    if (!challenge) return all;
    base::require(challenge->code.has_value(), "A challenge needs a code");
    const auto& root = all.get(*challenge->code);
    base::require(root->childSBCs != nullptr, "The challenge has no children");
    return *root->childSBCs;
}

const ChallengePtr& SBCService::sbcByCode(const QString& code) {
    return getAllSBCs().get(code);
}

// An unknown code or a challenge without children counts as 0, so callers need not check first.
// With two of a group's four children done the result is 2, whether or not the group itself is
// marked.
int SBCService::doneChildrenCount(const QString& code) {
    RequirementsBag& all = getAllSBCs();
    if (!all.contains(code)) return 0;
    const auto& root = all.get(code);
    if (!root->childSBCs) return 0;
    int n = 0;
    for (const auto& child : root->childSBCs->list())
        if (child->code && m_doneCodes.contains(*child->code)) ++n;
    return n;
}

// The row is written before the set changes: if the insert throws, the code is still missing from
// both. A code already in the set costs no database access.
void SBCService::markDone(const QString& code) {
    if (m_doneCodes.contains(code)) return;
    SBCProgressDao().insertCode(code);
    m_doneCodes.insert(code);
}

void SBCService::unmarkDone(const QString& code) {
    SBCProgressDao().deleteCode(code);
    m_doneCodes.remove(code);
}

// Clears a group together with its children. For a group of four that is five codes, so neither
// the group's own mark nor an old child mark survives the restart.
void SBCService::resetSBC(const SquadBuilderChallange& challenge) {
    base::require(challenge.code.has_value(), "A challenge needs a code");
    unmarkDone(*challenge.code);
    if (challenge.childSBCs)
        for (const auto& child : challenge.childSBCs->list()) {
            base::require(child->code.has_value(), "A challenge needs a code");
            unmarkDone(*child->code);
        }
}

// Turns the starters into the distinct owned copies a finish will take. It uses m_ledger without a
// check, so callers test it first, as leavingWarning and finishSBC do.
std::vector<std::int64_t> SBCService::consumedCopies(const squad::SquadBuilder& squad) const {
    std::vector<std::int64_t> consumed;
    for (std::int64_t inventoryId : squad.startingInventoryIds()) {
        // Starters with id 0 are passed over without asking the ledger, and ids it finds no owned
        // copy for drop out below. Ids 0, 7, 7 and 9, with 9 not owned and 7 its own copy, give
        // just 7.
        if (inventoryId == 0) continue;
        const auto owned = m_ledger->ownedCopy(inventoryId);
        // One copy is consumed once, whatever the squad holds.
        if (owned && std::find(consumed.begin(), consumed.end(), *owned) == consumed.end())
            consumed.push_back(*owned);
    }
    return consumed;
}

// Uses the same list that finishSBC consumes, so the warning speaks of exactly the cards that
// would go. Without a ledger it is empty.
QString SBCService::leavingWarning(const squad::SquadBuilder& squad) const {
    return m_ledger ? m_ledger->leavingWarning(consumedCopies(squad)) : QString();
}

// Takes the squad as given: its requirements are not tested here, so the caller must have done
// that. False means nothing was paid, either because the challenge is already done or because the
// ledger refused the unit.
bool SBCService::finishSBC(const SquadBuilderChallange& challenge, const squad::SquadBuilder& squad) {
    base::require(challenge.code.has_value(), "A challenge needs a code");
    const QString& code = *challenge.code;
    if (m_doneCodes.contains(code)) return false;
    base::require(m_ledger != nullptr, "No reward ledger for challenges");
    base::require(challenge.rewardItem.has_value(), "A challenge needs a reward");

    // Settled before anything is written, since the same list drives the deletions and is later
    // reported to the ledger's committed step.
    const std::vector<std::int64_t> consumed = consumedCopies(squad);

    SBCProgressDao progress;
    auto db = progress.open();
    // Runs ahead of the transaction so that the ledger's inventory table exists before reward rows
    // are written.
    m_ledger->prepare(db);
    // One unit of work: the reward, the consumed starters and the done mark, or nothing.
    const auto refused = storage::Ledger::run([&](storage::Connection&) {
        db.transaction([&] {
            m_ledger->claimReward(db, *challenge.rewardItem);
            for (std::int64_t id : consumed)
                m_ledger->deleteOwnedCard(db, id);
            // The overload taking db is essential: the one without it would open a second
            // connection and write the mark outside this transaction. A reusable challenge gets no
            // mark, which is what lets it pass the done check next time.
            if (!challenge.reusable) progress.insertCode(db, code);
        });
    });
    // A starter that has left the club makes deleteOwnedCard throw, for instance. Returning here
    // skips the done set, the committed step and the listeners, so memory still matches the
    // unchanged table.
    if (refused) {
        qWarning().noquote() << "Challenge finish refused:" << refused->what();
        return false;
    }
    if (!challenge.reusable) m_doneCodes.insert(code);
    m_ledger->committed(*challenge.rewardItem, consumed);
    afterPayment(challenge);
    return true;
}

// Pays a group once its children are done. No squad takes part, so no cards are consumed.
bool SBCService::claimGroupReward(const QString& code) {
    const ChallengePtr group = getAllSBCs().get(code);
    base::require(group->rewardItem.has_value(), "A challenge needs a reward");
    base::require(m_ledger != nullptr, "No reward ledger for challenges");
    // A second tap, or a claim before every child is done, pays nothing.
    if (m_doneCodes.contains(code)) return false;
    // One child without a done mark is enough to refuse. The check on each code also covers the
    // dereferences in the transaction and in the cleanup after it.
    if (group->childSBCs)
        for (const auto& child : group->childSBCs->list()) {
            base::require(child->code.has_value(), "A challenge needs a code");
            if (!m_doneCodes.contains(*child->code)) return false;
        }

    SBCProgressDao progress;
    auto db = progress.open();
    m_ledger->prepare(db);
    const auto refused = storage::Ledger::run([&](storage::Connection&) {
        db.transaction([&] {
            m_ledger->claimReward(db, *group->rewardItem);
            // A reusable group is never marked itself; its children's marks are deleted instead,
            // so a group of four falls from 4 done back to 0 and can be played again. Any other
            // group gets its own mark and its children stay done.
            if (group->reusable) {
                if (group->childSBCs)
                    for (const auto& child : group->childSBCs->list())
                        progress.deleteCode(db, *child->code);
            } else {
                progress.insertCode(db, code);
            }
        });
    });
    if (refused) {
        qWarning().noquote() << "Group reward refused:" << refused->what();
        return false;
    }
    // Repeats in m_doneCodes what the transaction did to the table, branch for branch; a change to
    // one side needs the same change on the other.
    if (group->reusable) {
        if (group->childSBCs)
            for (const auto& child : group->childSBCs->list())
                m_doneCodes.remove(*child->code);
    } else {
        m_doneCodes.insert(code);
    }
    m_ledger->committed(*group->rewardItem, {});
    afterPayment(*group);
    return true;
}

// Called last by both payment paths, so a listener that asks for progress already sees the new
// done marks. Having no listener is allowed.
void SBCService::afterPayment(const SquadBuilderChallange& challenge) {
    if (m_events) m_events->sbcFinished(challenge);
}

// Searches the root list only. Hand-built children carry the subtype OTHERS as well, but they are
// left out here and come from childList. The result is a new vector, so callers can filter it
// without touching the catalogue.
std::vector<ChallengePtr> SBCService::sbcsOfSubType(SBCSubType type) {
    std::vector<ChallengePtr> out;
    for (const auto& c : getAllSBCs().list())
        if (c->sbcSubType == type) out.push_back(c);
    return out;
}

// Reads the children of the object passed in, without the catalogue lookup that childrenOf makes.
// The reference lasts only as long as that child bag.
const std::vector<ChallengePtr>& SBCService::childList(const SquadBuilderChallange& challenge) const {
    base::require(challenge.childSBCs != nullptr, "The challenge has no children");
    return challenge.childSBCs->list();
}

// --- Hand-built families -------------------------------------------------------------------------

namespace {
using Reqs = std::vector<SBCRequirementPtr>;
// Returns the base pointer type so that different requirement classes fit into one braced list.
template <typename R, typename... A> SBCRequirementPtr req(A... a) {
    return std::make_shared<R>(a...);
}

// Fills in what the hand-built challenges share: subtype OTHERS and a pack as reward. Restart
// flags are left for the caller to set. The char arguments are read as Latin-1, so they should
// stay plain ASCII.
ChallengePtr handBuilt(const char* code, std::optional<QString> name, const char* nameResId,
                       Reqs requirements, const char* pack) {
    auto c = std::make_shared<SquadBuilderChallange>();
    c->code = QString::fromLatin1(code);
    c->name = std::move(name);
    c->nameResId = QString::fromLatin1(nameResId);
    c->sbcSubType = SBCSubType::OTHERS;
    c->requirements = std::move(requirements);
    c->rewardItem = RewardItem::pack(QString::fromLatin1(pack));
    return c;
}
} // namespace

// Eleven players from exactly two nations, with at most six from one, leave only a split of six
// and five.
void SBCService::leagueNationHybrid1(RequirementsBag& bag) {
    registerSBC(bag,
                handBuilt("the_challenger", QStringLiteral("The Challenger"),
                          "sbc_name_league_nation_hybrid1",
                          {req<ExactlyCountryNumberRequirement>(2), req<ExactlyLeagueNumberRequirement>(3),
                           req<SameNationMaxRequirement>(6), req<SameLeagueMaxRequirement>(6),
                           req<ExactlyGoldRequirement>(), req<MinTeamChemistryRequirement>(32)},
                          "gold"),
                true);
}
void SBCService::leagueNationHybrid2(RequirementsBag& bag) {
    registerSBC(bag,
                handBuilt("advanced", std::nullopt, "sbc_name_league_nation_hybrid2",
                          {req<ExactlyCountryNumberRequirement>(3), req<ExactlyLeagueNumberRequirement>(5),
                           req<SameNationMaxRequirement>(5), req<SameLeagueMaxRequirement>(5),
                           req<MinTeamRatingRequirement>(79), req<MinTeamChemistryRequirement>(29)},
                          "pick"),
                true);
}
void SBCService::leagueNationHybrid3(RequirementsBag& bag) {
    registerSBC(bag,
                handBuilt("fiendish", std::nullopt, "sbc_name_league_nation_hybrid3",
                          {req<ExactlyCountryNumberRequirement>(6), req<ExactlyLeagueNumberRequirement>(6),
                           req<SameNationMaxRequirement>(3), req<SameLeagueMaxRequirement>(3),
                           req<MinTeamRatingRequirement>(81), req<MinTeamChemistryRequirement>(25)},
                          "82+"),
                true);
}
// The code is stored in the progress table exactly as written, with its space and capitals.
// Rewriting it would cut players off from the done mark they already have.
void SBCService::leagueNationHybrid4(RequirementsBag& bag) {
    registerSBC(bag,
                handBuilt("Puzzle Master", std::nullopt, "sbc_name_league_nation_hybrid4",
                          {req<ExactlyCountryNumberRequirement>(9), req<ExactlyLeagueNumberRequirement>(7),
                           req<SameClubMaxRequirement>(3), req<MinTeamRatingRequirement>(82),
                           req<MinTeamChemistryRequirement>(20)},
                          "82+"),
                true);
}
void SBCService::leagueHybrid1(RequirementsBag& bag) {
    registerSBC(bag,
                handBuilt("give_me_five", std::nullopt, "sbc_name_leagueHybrid1",
                          {req<ExactlyLeagueNumberRequirement>(5), req<SameLeagueMaxRequirement>(4),
                           req<SameClubMaxRequirement>(4), req<MinRareRequirement>(6),
                           req<MinTeamRatingRequirement>(69), req<MinTeamChemistryRequirement>(15)},
                          "gold"),
                true);
}
void SBCService::leagueHybrid2(RequirementsBag& bag) {
    registerSBC(bag,
                handBuilt("seven_league_boots", std::nullopt, "sbc_name_leagueHybrid2",
                          {req<ExactlyLeagueNumberRequirement>(7), req<SameLeagueMaxRequirement>(3),
                           req<SameClubMaxRequirement>(3), req<MinTeamRatingRequirement>(78),
                           req<MinTeamChemistryRequirement>(18)},
                          "gold"),
                true);
}
// Nine leagues for eleven players leave two players over; the cap of two per league forces them
// into different leagues, giving two pairs and seven singles.
void SBCService::leagueHybrid3(RequirementsBag& bag) {
    registerSBC(bag,
                handBuilt("the_whole_nine_yards", std::nullopt, "sbc_name_leagueHybrid3",
                          {req<ExactlyLeagueNumberRequirement>(9), req<SameLeagueMaxRequirement>(2),
                           req<SameClubMaxRequirement>(2), req<MinRareRequirement>(6),
                           req<MinTeamRatingRequirement>(80), req<MinTeamChemistryRequirement>(21)},
                          "81+"),
                true);
}
void SBCService::leagueHybrid4(RequirementsBag& bag) {
    registerSBC(bag,
                handBuilt("first_XI", std::nullopt, "sbc_name_leagueHybrid4",
                          {req<ExactlyLeagueNumberRequirement>(11), req<SameLeagueMaxRequirement>(2),
                           req<SameClubMaxRequirement>(2), req<MinRareRequirement>(8),
                           req<ExactlyGoldRequirement>(), req<MinTeamChemistryRequirement>(27)},
                          "81+"),
                true);
}
void SBCService::nationHybrid1(RequirementsBag& bag) {
    registerSBC(bag,
                handBuilt("the_final_four", std::nullopt, "sbc_name_nationHybrid1",
                          {req<ExactlyCountryNumberRequirement>(4), req<SameNationMaxRequirement>(4),
                           req<SameClubMaxRequirement>(4), req<MinRareRequirement>(4),
                           req<MinTeamRatingRequirement>(70), req<MinTeamChemistryRequirement>(15)},
                          "gold"),
                true);
}
void SBCService::nationHybrid2(RequirementsBag& bag) {
    registerSBC(bag,
                handBuilt("six_of_the_best", std::nullopt, "sbc_name_nationHybrid2",
                          {req<ExactlyCountryNumberRequirement>(6), req<SameNationMaxRequirement>(3),
                           req<SameClubMaxRequirement>(3), req<MinTeamRatingRequirement>(75),
                           req<MinTeamChemistryRequirement>(18)},
                          "gold"),
                true);
}
// Eight nations capped at two players each can only mean three pairs and five singles, since 6 + 5
// = 11.
void SBCService::nationHybrid3(RequirementsBag& bag) {
    registerSBC(bag,
                handBuilt("elite_eight", std::nullopt, "sbc_name_nationHybrid3",
                          {req<ExactlyCountryNumberRequirement>(8), req<SameNationMaxRequirement>(2),
                           req<SameClubMaxRequirement>(3), req<MinRareRequirement>(5),
                           req<ExactlyGoldRequirement>(), req<MinTeamChemistryRequirement>(21)},
                          "81+"),
                true);
}
void SBCService::nationHybrid4(RequirementsBag& bag) {
    registerSBC(bag,
                handBuilt("around_the_world", std::nullopt, "sbc_name_nationHybrid4",
                          {req<MinRareRequirement>(8), req<MinTeamRatingRequirement>(81),
                           req<MinTeamChemistryRequirement>(24)},
                          "82+"),
                true);
}

namespace {
// The children bag is shared, not copied, so the group sees whatever the bag holds later. Neither
// restart flag is set, so claiming such a group marks it done for good unless it is reset.
ChallengePtr hybridGroup(const char* code, std::optional<QString> name, const char* nameResId,
                         const char* pack, const RequirementsBagPtr& children) {
    auto group = handBuilt(code, std::move(name), nameResId,
                           {req<ComplexSBCRequirement>(QStringLiteral("group_sbc_player"))}, pack);
    group->childSBCs = children;
    return group;
}
} // namespace

ChallengePtr SBCService::leagueNationHybridGroup(RequirementsBag& bag, const RequirementsBagPtr& children) {
    auto g = hybridGroup("league_and_nation_hybrid_ok", std::nullopt, "sbc_name_league_nation_hybrid_group",
                         "84+", children);
    registerSBC(bag, g, true);
    return g;
}
ChallengePtr SBCService::leagueHybridGroup(RequirementsBag& bag, const RequirementsBagPtr& children) {
    auto g = hybridGroup("hybrid_leagues_ok", QStringLiteral("Hybrid Leagues"), "sbc_name_leagueHybridGroup",
                         "83+", children);
    registerSBC(bag, g, true);
    return g;
}
ChallengePtr SBCService::nationHybridGroup(RequirementsBag& bag, const RequirementsBagPtr& children) {
    auto g = hybridGroup("hybrid_nations_ok", std::nullopt, "sbc_name_nationHybridGroup", "83+", children);
    registerSBC(bag, g, true);
    return g;
}

void SBCService::goldenUpgrade(RequirementsBag& bag) {
    auto c = handBuilt("gold", std::nullopt, "sbc_name_golden_upgrade",
                       {req<ExactlyGoldRequirement>(), req<MinTeamChemistryRequirement>(11)}, "allgold");
    // Makes finishSBC skip the done mark, so the upgrade can be finished again and again.
    c->reusable = true;
    registerSBC(bag, c, true);
}

void SBCService::inReviewPackSBC(RequirementsBag& bag) {
    auto c = handBuilt("pack_inreview", std::nullopt, "",
                       {req<SameNationMaxRequirement>(3), req<MinTeamChemistryRequirement>(15),
                        req<MinTeamRatingRequirement>(84)},
                       "sbc_pack");
    // Here nameResId receives the looked-up text itself, not a key as in the hybrid challenges.
    // The lookup happens once, while the catalogue is built.
    c->nameResId = base::Localization::text(QStringLiteral("sbc_name_sbc"));
    // finishSBC looks at reusable alone, so this challenge does get a done mark, and that mark
    // must be removed before it can be finished again.
    c->adReusable = true;
    registerSBC(bag, c, true);
}

void SBCService::pack85PlusSBC(RequirementsBag& bag) {
    auto c = handBuilt("pack_85_plus", std::nullopt, "",
                       {req<MinTeamChemistryRequirement>(15), req<MinTeamRatingRequirement>(83)}, "85+");
    c->nameResId = base::Localization::text(QStringLiteral("sbc_name_85_plus_pack"));
    // Unlike the challenge above, this one is repeatable without any reset, because no done mark
    // is ever stored by finishing it.
    c->reusable = true;
    registerSBC(bag, c, true);
}

} // namespace zorv::sbc
