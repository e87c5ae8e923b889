#pragma once

#include "sbc/challenge.h"
#include "sbc/sbcbuilder.h"
#include "sbc/sbcprogressdao.h"

#include <QSet>

#include <functional>
#include <map>
#include <set>

namespace zorv::storage {
class Connection;
}

namespace zorv::sbc {

// Pays rewards and consumes cards for the challenge service. The packs and club features
// implement it; the application wires it in. Writes go through the connection handed in, so the
// reward, the consumed cards and the done mark commit together or not at all.
class SBCRewardLedger {
public:
    virtual ~SBCRewardLedger() = default;
    // Runs before the transaction opens: makes sure the ledger's tables exist, so nothing
    // creates a table while the write lock is held.
    virtual void prepare(storage::Connection&) {}
    virtual void claimReward(storage::Connection& db, const RewardItem& reward) = 0;
    // The inventory id of the owned copy the club holds under this id; none when it holds none.
    virtual std::optional<std::int64_t> ownedCopy(std::int64_t inventoryId) const = 0;
    virtual void deleteOwnedCard(storage::Connection& db, std::int64_t inventoryId) = 0;
    // Runs after the commit: the in-memory club follows the stored one.
    virtual void committed(const RewardItem& reward,
                           const std::vector<std::int64_t>& consumedInventoryIds) = 0;
    // The player's words for what the consumed copies take with them (an evolution under way);
    // empty when nothing.
    virtual QString leavingWarning(const std::vector<std::int64_t>&) const { return {}; }
};

// Told once a challenge or a group reward has been paid: season objectives, the pro-player task
// "TASK13" and the achievement "FINISH_SBC" hang off it.
class SBCEventSink {
public:
    virtual ~SBCEventSink() = default;
    virtual void sbcFinished(const SquadBuilderChallange& challenge) = 0;
};

class SBCService;

class SBCServiceCollector : public SBCCollector {
public:
    SBCServiceCollector(SBCService& service, RequirementsBag& rootChallenges, bool collectBuilders)
        : m_service(service)
        , m_rootChallenges(rootChallenges)
        , m_collectBuilders(collectBuilders) {}
    void collect(const SBCBuilder& builder, RequirementsBag* parentBag, const ChallengePtr& challenge,
                 bool addElevenPlayers) override;
    const std::map<QString, SBCBuilder>& buildersMap() const { return m_buildersMap; }

private:
    SBCService& m_service;
    RequirementsBag& m_rootChallenges;
    bool m_collectBuilders;
    std::map<QString, SBCBuilder> m_buildersMap;
};

// Every squad-building challenge of the running game: built on first use, each code registered
// once, completion marks kept equal to table "SBCProgress".
class SBCService {
public:
    SBCService(const cards::NationDao& nationDao, const cards::LeagueDao& leagueDao,
               const cards::ClubDao& clubDao, const cards::CardLookupProvider& cardLookupProvider,
               bool collectBuilders);

    void setRewardLedger(SBCRewardLedger* ledger) { m_ledger = ledger; }
    void setEventSink(SBCEventSink* sink) { m_events = sink; }

    RequirementsBag& getAllSBCs();
    void addSBCs(const RequirementsBag& bag);
    void buildBuiltInCatalogue(const SBCBuilderFactory& factory);
    void registerSBC(RequirementsBag& bag, const ChallengePtr& challenge, bool addElevenPlayers);

    std::set<std::int64_t> rewardCardIds();
    RequirementsBag& childrenOf(const SquadBuilderChallange* challenge);
    const ChallengePtr& sbcByCode(const QString& code);
    int doneChildrenCount(const QString& code);
    bool isDone(const QString& code) const { return m_doneCodes.contains(code); }
    void markDone(const QString& code);
    void unmarkDone(const QString& code);
    void resetSBC(const SquadBuilderChallange& challenge);
    // Pays the reward, consumes the owned starters and marks a non-reusable challenge done, as one
    // unit. False (nothing paid) when the challenge is already done.
    bool finishSBC(const SquadBuilderChallange& challenge, const squad::SquadBuilder& squad);
    // What the starters a finish would consume take with them out of the club; empty when nothing.
    QString leavingWarning(const squad::SquadBuilder& squad) const;
    // False (nothing paid) when the group is done already or a child is not done yet.
    bool claimGroupReward(const QString& code);
    std::vector<ChallengePtr> sbcsOfSubType(SBCSubType type);
    const std::vector<ChallengePtr>& childList(const SquadBuilderChallange& challenge) const;

    const QSet<QString>& doneCodes() const { return m_doneCodes; }
    const QSet<QString>& uniqueCodes() const { return m_uniqueCodes; }
    bool sbcGenerated() const { return m_sbcGenerated; }
    SBCCatalogues catalogues() const { return {m_nationDao, m_leagueDao, m_clubDao, m_cardLookupProvider}; }
    bool collectBuilders() const { return m_collectBuilders; }
    // The root bag without building the catalogue (downloaded challenges may arrive first).
    RequirementsBag& allSBCs() { return m_allSBCs; }

    // Hand-built families.
    void leagueNationHybrid1(RequirementsBag& bag);
    void leagueNationHybrid2(RequirementsBag& bag);
    void leagueNationHybrid3(RequirementsBag& bag);
    void leagueNationHybrid4(RequirementsBag& bag);
    ChallengePtr leagueNationHybridGroup(RequirementsBag& bag, const RequirementsBagPtr& children);
    void leagueHybrid1(RequirementsBag& bag);
    void leagueHybrid2(RequirementsBag& bag);
    void leagueHybrid3(RequirementsBag& bag);
    void leagueHybrid4(RequirementsBag& bag);
    ChallengePtr leagueHybridGroup(RequirementsBag& bag, const RequirementsBagPtr& children);
    void nationHybrid1(RequirementsBag& bag);
    void nationHybrid2(RequirementsBag& bag);
    void nationHybrid3(RequirementsBag& bag);
    void nationHybrid4(RequirementsBag& bag);
    ChallengePtr nationHybridGroup(RequirementsBag& bag, const RequirementsBagPtr& children);
    void goldenUpgrade(RequirementsBag& bag);
    void inReviewPackSBC(RequirementsBag& bag);
    void pack85PlusSBC(RequirementsBag& bag);

private:
    // The generated table of card groups and singles, then the foundations groups.
    void buildTable(const SBCBuilderFactory& factory);
    void afterPayment(const SquadBuilderChallange& challenge);
    // The owned copies a finish consumes: the starters' copies, each once.
    std::vector<std::int64_t> consumedCopies(const squad::SquadBuilder& squad) const;

    RequirementsBag m_allSBCs;
    QSet<QString> m_uniqueCodes;
    QSet<QString> m_doneCodes;
    bool m_sbcGenerated = false;
    const cards::NationDao& m_nationDao;
    const cards::LeagueDao& m_leagueDao;
    const cards::ClubDao& m_clubDao;
    const cards::CardLookupProvider& m_cardLookupProvider;
    bool m_collectBuilders;
    SBCRewardLedger* m_ledger = nullptr;
    SBCEventSink* m_events = nullptr;
};

} // namespace zorv::sbc
