/*
 * Gathers the settings of a challenge through chained calls and turns them into a challenge object
 * in build(). The factory functions fill in type, code, reward and limits; the min and exactly
 * calls then append requirement objects and, when the child type matches, derive display texts.
 * build() copies this state into a new challenge, adds rules for rating, chemistry and squad size,
 * and passes the result to the shared collector before building any children. The child type must
 * be set before the requirement calls, because they read it at call time.
 */
#include "sbc/sbcbuilder.h"

#include "base/fatal.h"
#include "base/localization.h"
#include "cards/carddao.h"
#include "cards/cardpresentation.h"
#include "cards/reference.h"
#include "sbc/requirements.h"

namespace zorv::sbc {

using base::Localization;

SBCBuilder::SBCBuilder(SBCCatalogues catalogues, SBCCollector& collector)
    : m_catalogues(catalogues)
    , m_collector(&collector) {}

// Texts are written at call time and come from the name held by the new requirement. On a LEAGUE
// child a later name() or description() therefore replaces them, while an earlier one is lost.
SBCBuilder& SBCBuilder::minLeague(std::int64_t id, std::int64_t count) {
    auto req = std::make_shared<MinLeagueRequirement>(m_catalogues.leagueDao, count, id);
    requirements.push_back(req);
    // Each call overwrites these two fields: after minLeague(13, 3) and minLeague(31, 2) they hold
    // 2 and 31, while requirements keeps both objects.
    minPlayersLeague = count;
    firstLeagueId = id;
    if (childType == SBCChildType::LEAGUE) {
        leagueId = id;
        nameText = req->leagueName;
        descriptionText = Localization::format(QStringLiteral("sbc_generic_desc_league"), {req->leagueName},
                                               QStringLiteral("LocalizableSBC"));
    }
    return *this;
}

SBCBuilder& SBCBuilder::minNation(std::int64_t id, std::int64_t count) {
    auto req = std::make_shared<MinCountryRequirement>(m_catalogues.nationDao, id, count);
    requirements.push_back(req);
    minPlayersNation = count;
    firstNationId = id;
    if (childType == SBCChildType::NATION) {
        nationId = id;
        nameText = Localization::text(req->countryCode);
        // Uses the translated name stored just above, so the two assignments can't be swapped.
        descriptionText = Localization::format(QStringLiteral("sbc_generic_desc_nation"), {*nameText},
                                               QStringLiteral("LocalizableSBC"));
    }
    return *this;
}

// On a child of another type this adds just the rule: a NATION child with minClub(5, 2) keeps its
// nation name and leaves clubId unset.
SBCBuilder& SBCBuilder::minClub(std::int64_t id, std::int64_t count) {
    auto req = std::make_shared<MinClubRequirement>(m_catalogues.clubDao, id, count);
    requirements.push_back(req);
    minPlayersClub = count;
    firstClubId = id;
    if (childType == SBCChildType::CLUB) {
        clubId = id;
        nameText = req->clubName;
        descriptionText = Localization::format(QStringLiteral("sbc_generic_desc_club"), {req->clubName},
                                               QStringLiteral("LocalizableSBC"));
    }
    return *this;
}

SBCBuilder& SBCBuilder::minTotw(std::int64_t count) {
    requirements.push_back(std::make_shared<MinTotwRequirement>(count));
    minPlayersTotw = count;
    if (childType == SBCChildType::TOTW) {
        nameText = Localization::text(QStringLiteral("sbc_name_top_form"), QStringLiteral("LocalizableSBC"));
        descriptionText =
            Localization::text(QStringLiteral("sbc_desc_featuring_totw"), QStringLiteral("LocalizableSBC"));
    }
    return *this;
}

SBCBuilder& SBCBuilder::minChemistryPerPlayer(std::int64_t points) {
    requirements.push_back(std::make_shared<MinChemistryPerPlayerRequirement>(points));
    minChemistryPerPlayerValue = points;
    return *this;
}

SBCBuilder& SBCBuilder::exactlyRare(std::int64_t count) {
    return requirement(std::make_shared<ExactlyRareRequirement>(count));
}
SBCBuilder& SBCBuilder::exactlyBronze() {
    return requirement(std::make_shared<ExactlyBronzeRequirement>());
}
SBCBuilder& SBCBuilder::exactlySilver() {
    return requirement(std::make_shared<ExactlySilverRequirement>());
}
SBCBuilder& SBCBuilder::exactlyGold() {
    return requirement(std::make_shared<ExactlyGoldRequirement>());
}
SBCBuilder& SBCBuilder::minTotwAndFutChampions(std::int64_t count) {
    return requirement(std::make_shared<MinTotwAndFutChampionsRequirement>(count));
}
// An empty vector still sets the optional, so build() then creates an empty bag instead of leaving
// childSBCs null.
SBCBuilder& SBCBuilder::children(std::vector<SBCBuilder> builders) {
    childBuilders = std::move(builders);
    return *this;
}
SBCBuilder& SBCBuilder::description(const QString& text) {
    descriptionText = text;
    return *this;
}
SBCBuilder& SBCBuilder::nameResId(const QString& text) {
    nameText = text;
    return *this;
}
SBCBuilder& SBCBuilder::minRare(std::int64_t count) {
    return requirement(std::make_shared<MinRareRequirement>(count));
}
SBCBuilder& SBCBuilder::minDifferentClubs(std::int64_t count) {
    return requirement(std::make_shared<MinDifferentClubsRequirement>(count));
}
SBCBuilder& SBCBuilder::sameLeagueMax(std::int64_t count) {
    return requirement(std::make_shared<SameLeagueMaxRequirement>(count));
}
SBCBuilder& SBCBuilder::sameClubMax(std::int64_t count) {
    return requirement(std::make_shared<SameClubMaxRequirement>(count));
}
// Adds no requirement itself; build() turns the final value into one. Calling this twice thus
// leaves a single rule: 7 gives a seven-player requirement, 11 gives none.
SBCBuilder& SBCBuilder::exactlyPlayers(std::int64_t count) {
    exactlyPlayersCount = count;
    return *this;
}
SBCBuilder& SBCBuilder::name(const QString& text) {
    nameText = text;
    return *this;
}

// On a NUMBER child the count doubles as the shield number and goes into the description. The name
// stays unset unless name() or nameResId() supplies it.
SBCBuilder& SBCBuilder::exactlyCardType(cards::CardType type, std::int64_t count) {
    exactlyCardTypeOnly(type, count);
    if (childType == SBCChildType::NUMBER) {
        shieldNumber = count;
        descriptionText =
            Localization::format(QStringLiteral("req_exactly_card_type"),
                                 {cards::findPresentation(type).name, QVariant::fromValue(count)},
                                 QStringLiteral("LocalizableRequirements"));
    }
    return *this;
}

SBCBuilder& SBCBuilder::exactlyCardTypeOnly(cards::CardType type, std::int64_t count) {
    return requirement(std::make_shared<ExactlyCardTypeRequirement>(type, count));
}

// Appends in call order without looking for duplicates, so a rule added twice is kept twice.
SBCBuilder& SBCBuilder::requirement(SBCRequirementPtr r) {
    requirements.push_back(std::move(r));
    return *this;
}

// Leaves the builder unchanged. Building twice gives two challenges that share the same
// requirement objects, and both go to the collector.
ChallengePtr SBCBuilder::build(RequirementsBag* parentBag) const {
    auto challenge = std::make_shared<SquadBuilderChallange>();
    std::optional<QString> builtName = nameText;
    std::optional<QString> builtDescription = descriptionText;
    // These generated texts win over name() and description(). The challenge's own overall is set
    // just in this case; otherwise the rating reaches it as a requirement.
    if (childType == SBCChildType::OVERALL && overall) {
        builtName = Localization::format(QStringLiteral("sbc_generic_name_overall"),
                                         {QVariant::fromValue(*overall)}, QStringLiteral("LocalizableSBC"));
        builtDescription =
            Localization::format(QStringLiteral("sbc_generic_desc_overall"), {QVariant::fromValue(*overall)},
                                 QStringLiteral("LocalizableSBC"));
        challenge->overall = overall;
    }
    if (childType == SBCChildType::NUMBER) challenge->shieldNumber = shieldNumber;
    challenge->code = code;
    challenge->name = builtName;
    challenge->description = builtDescription;
    challenge->sbcSubType = subType;
    challenge->rewardItem = rewardItem;
    challenge->leagueId = leagueId;
    challenge->nationId = nationId;
    challenge->clubId = clubId;

    const bool rootKind =
        sbcBuilderType == SBCBuilderType::SINGLE || sbcBuilderType == SBCBuilderType::PARENT;
    // A root challenge without a name takes that of its reward card. The test is whether the
    // optional is set, so an empty string counts as a name. Children don't get this fallback.
    if (rootKind && !challenge->name && rewardItem && rewardItem->isCard()) {
        const auto card = m_catalogues.cardLookupProvider.cardLookup(rewardItem->cardId);
        if (!card) base::fatalStop("Unknown reward card " + std::to_string(rewardItem->cardId));
        challenge->name = card->name;
    }

    // A PARENT gets no rules, so any requirements, rating, chemistry or player count set on it
    // don't reach the challenge. A builder with no type enters this branch, because an empty
    // optional differs from PARENT.
    if (sbcBuilderType != SBCBuilderType::PARENT) {
        challenge->requirements = requirements;
        // Values outside 1 to 100 mean no limit. The typed child helpers take plain integers, so 0
        // is their way to leave it out: 84 adds a requirement, 0 and 101 add none.
        if (overall && *overall >= 1 && *overall <= 100)
            challenge->requirements.push_back(std::make_shared<MinTeamRatingRequirement>(*overall));
        if (chemistry && *chemistry >= 1 && *chemistry <= 100)
            challenge->requirements.push_back(std::make_shared<MinTeamChemistryRequirement>(*chemistry));
        if (exactlyPlayersCount != 11)
            challenge->requirements.push_back(
                std::make_shared<ExactlyPlayersRequirement>(exactlyPlayersCount));
    }

    // Runs before the children are built, so childSBCs is still null on the challenge the
    // collector receives.
    m_collector->collect(*this, parentBag, challenge, exactlyPlayersCount == 11);

    if (childBuilders) {
        challenge->childSBCs = std::make_shared<RequirementsBag>();
        // The returned child is dropped, so the bag is filled by the collector, which gets this
        // pointer, and not by build(). The challenge owns the bag, which keeps the raw pointer
        // valid throughout the loop.
        for (const auto& child : *childBuilders)
            child.build(challenge->childSBCs.get());
    }
    return challenge;
}

SBCBuilder SBCBuilderFactory::make(SBCBuilderType type, const QString& code, RewardItem reward) const {
    SBCBuilder b(m_catalogues, m_collector);
    b.sbcBuilderType = type;
    b.code = code;
    b.rewardItem = std::move(reward);
    return b;
}

SBCBuilder SBCBuilderFactory::makeSingle(const QString& code, std::optional<SBCSubType> subType,
                                         std::optional<std::int64_t> overall,
                                         std::optional<std::int64_t> chemistry, RewardItem reward) const {
    SBCBuilder b = make(SBCBuilderType::SINGLE, code, std::move(reward));
    b.subType = subType;
    b.overall = overall;
    b.chemistry = chemistry;
    return b;
}

SBCBuilder SBCBuilderFactory::makeParent(const QString& code, std::optional<SBCSubType> subType,
                                         RewardItem reward) const {
    SBCBuilder b = make(SBCBuilderType::PARENT, code, std::move(reward));
    b.subType = subType;
    return b;
}

SBCBuilder SBCBuilderFactory::makeChild(const QString& code, std::optional<std::int64_t> overall,
                                        std::optional<std::int64_t> chemistry, RewardItem reward,
                                        std::optional<SBCChildType> childType) const {
    SBCBuilder b = make(SBCBuilderType::CHILD, code, std::move(reward));
    b.childType = childType;
    b.overall = overall;
    b.chemistry = chemistry;
    return b;
}

// minNation must run after makeChild has set the type. In the reverse order the requirement would
// be added, but nationId, name and description would stay empty. The league, club and TOTW helpers
// depend on the same order.
SBCBuilder SBCBuilderFactory::makeNationChild(std::int64_t nationId, std::int64_t count, const QString& code,
                                              std::int64_t overall, std::int64_t chemistry,
                                              RewardItem reward) const {
    SBCBuilder b = makeChild(code, overall, chemistry, std::move(reward), SBCChildType::NATION);
    b.minNation(nationId, count);
    return b;
}
SBCBuilder SBCBuilderFactory::makeLeagueChild(std::int64_t leagueId, std::int64_t count, const QString& code,
                                              std::int64_t overall, std::int64_t chemistry,
                                              RewardItem reward) const {
    SBCBuilder b = makeChild(code, overall, chemistry, std::move(reward), SBCChildType::LEAGUE);
    b.minLeague(leagueId, count);
    return b;
}
SBCBuilder SBCBuilderFactory::makeClubChild(std::int64_t clubId, std::int64_t count, const QString& code,
                                            std::int64_t overall, std::int64_t chemistry,
                                            RewardItem reward) const {
    SBCBuilder b = makeChild(code, overall, chemistry, std::move(reward), SBCChildType::CLUB);
    b.minClub(clubId, count);
    return b;
}
SBCBuilder SBCBuilderFactory::makeTotwChild(std::int64_t count, const QString& code, std::int64_t overall,
                                            std::int64_t chemistry, RewardItem reward) const {
    SBCBuilder b = makeChild(code, overall, chemistry, std::move(reward), SBCChildType::TOTW);
    b.minTotw(count);
    return b;
}

} // namespace zorv::sbc
