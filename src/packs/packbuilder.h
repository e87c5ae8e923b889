/*
 * Assembles one pack through a chain of calls that starts at init, runs through any number of
 * setters and ends at build. The builder holds nothing but m_pack, so what the setters record has
 * to end up in that one pack. Setters return the builder by reference, which is what lets a
 * catalogue entry be a single expression. Slot counts are only compared with the pack's size in
 * build, so setters may come in any order that leaves the right sum by then.
 */
#pragma once

#include "packs/pack.h"

#include <cstdint>

namespace zorv::packs {

// The fluent builder of catalogue packs: init fills identity, price, group, badge and odds rows;
// setters add slots, restrictions, guarantees and options; build checks that the slots add up.
// Broken catalogue data stops the application while the catalogue is built.
class PackBuilder {
public:
    // The size of an ordinary pack.
    static constexpr int defaultCardCount = 9;

    // Code, name and fileName are all QString, so swapping two of them still compiles; keep the
    // order identical to init.
    PackBuilder(PackType packType, const QString& code, const QString& name, const QString& fileName,
                qint64 price, std::optional<PackSubType> packSubType, bool hidden, ShieldPtr shield,
                int rares, std::vector<ChanceOddsPtr> chancesList);
    // Returns the builder by value, so a chain runs on a temporary that lives until the end of the
    // full statement. Finish with build in that same statement; a reference kept from a setter
    // would dangle afterwards.
    static PackBuilder init(PackType packType, const QString& code, const QString& name,
                            const QString& fileName, qint64 price, std::optional<PackSubType> packSubType,
                            bool hidden, ShieldPtr shield, int rares,
                            std::vector<ChanceOddsPtr> chancesList) {
        return PackBuilder(packType, code, name, fileName, price, packSubType, hidden, std::move(shield),
                           rares, std::move(chancesList));
    }

    // Usable only until build has handed the pack over, because it dereferences m_pack directly.
    Pack& pack() { return *m_pack; }

    // Content setters: n slots drawn through one shared filter (a later call replaces the count).
    PackBuilder& gold(int n);
    PackBuilder& silver(int n);
    PackBuilder& bronze(int n);
    PackBuilder& shapeshifters(int n);
    PackBuilder& gotg(int n);
    PackBuilder& copaTott(int n);
    PackBuilder& euroTott(int n);
    PackBuilder& copaPtg(int n);
    PackBuilder& euroPtg(int n);
    PackBuilder& totsChampionsRest(int n);
    PackBuilder& totsChampionsLeague1(int n);
    PackBuilder& totsLeague1(int n);
    PackBuilder& totsChampionsLeague2(int n);
    PackBuilder& totsChampionsLeague3(int n);
    PackBuilder& totsChampionsLeague5(int n);
    PackBuilder& totsChampionsLeague11(int n);
    PackBuilder& icons(int n);
    PackBuilder& otw(int n);
    PackBuilder& oldInforms(int n);
    PackBuilder& ancientBasic(int n);
    PackBuilder& rttf(int n);
    PackBuilder& futureStars(int n);
    PackBuilder& birthday(int n);
    PackBuilder& dreamchasers(int n);
    PackBuilder& immortals(int n);
    PackBuilder& grassroot(int n);
    PackBuilder& fantasy(int n);
    PackBuilder& futureStarsEvo(int n);
    PackBuilder& rttk(int n);
    PackBuilder& toty(int n);
    PackBuilder& totsLeague29(int n);
    PackBuilder& totsChampionsLeague29(int n);
    PackBuilder& totsLeague31(int n);
    PackBuilder& totsChampionsLeague31(int n);
    PackBuilder& totsLeague2(int n);
    PackBuilder& totsLeague8(int n);
    PackBuilder& totsChampionsLeague8(int n);
    PackBuilder& totsLeague7(int n);
    PackBuilder& totsLeague3(int n);
    PackBuilder& tots(int n);
    PackBuilder& redKinds(int n);
    PackBuilder& heroClub(int n);
    PackBuilder& motm(int n);
    PackBuilder& promo(int n);
    PackBuilder& libSuda(int n);
    PackBuilder& lib(int n);
    PackBuilder& totsLeague5(int n);
    PackBuilder& totsLeague11(int n);
    PackBuilder& totsSelected(int n);
    PackBuilder& totsChampionsSelected(int n);
    PackBuilder& totsChampionsLeague7(int n);
    PackBuilder& totsRest(int n);
    PackBuilder& attackingIcons(int n);
    PackBuilder& futties(int n);
    PackBuilder& euroMym(int n);
    PackBuilder& copaMym(int n);
    PackBuilder& trailblazers(int n);
    PackBuilder& trackStar(int n);
    PackBuilder& fcPro(int n);
    PackBuilder& balon(int n);
    PackBuilder& heroes(int n);
    PackBuilder& centurions(int n);
    PackBuilder& dynasties(int n);
    PackBuilder& radioactive(int n);
    PackBuilder& winterWildcard(int n);
    PackBuilder& tripleThreat(int n);
    PackBuilder& versus(int n);
    PackBuilder& totyWithHonourable(int n);
    PackBuilder& thunderstruck(int n);
    PackBuilder& totgs(int n);
    PackBuilder& fcPro2(int n);
    PackBuilder& golazo(int n);
    PackBuilder& usedInSbc(int n);
    // The min setters down to min80 add n slots of their own, whereas minOverall adds none and
    // narrows the slots that other setters supply.
    PackBuilder& min86(int n);
    PackBuilder& min84(int n);
    PackBuilder& min85(int n);
    PackBuilder& min83(int n);
    PackBuilder& min82(int n);
    PackBuilder& min81(int n);
    PackBuilder& min80(int n);
    PackBuilder& heroOrigin(int n);
    PackBuilder& rush(int n);
    PackBuilder& redMastery(int n);
    PackBuilder& blueMastery(int n);
    PackBuilder& yellowMastery(int n);
    PackBuilder& succession(int n);
    PackBuilder& numerofut(int n);
    PackBuilder& globetrotters(int n);
    PackBuilder& totsChampions(int n);

    // Badge setters: n club badges drawn through one shared badge filter.
    PackBuilder& badges(int n);
    // Badge slots count towards the pack's size just as cards do: a pack of 2 gold cards and 100
    // badges needs cardCount(102).
    PackBuilder& badgesRarity2to3(int n);
    PackBuilder& badgesRarityAbove3(int n);
    PackBuilder& badgesRarityBelow2(int n);

    // Restrictions: a card must pass every one of them.
    PackBuilder& nation(std::int64_t nationId);
    PackBuilder& league(std::int64_t leagueId);
    PackBuilder& onlyGoalkeepers();
    PackBuilder& onlyMidfielders();
    PackBuilder& onlyStrikers();
    PackBuilder& onlyDefenders();
    PackBuilder& physical70();
    PackBuilder& dribbling70();
    PackBuilder& shooting70();
    PackBuilder& pace70();
    PackBuilder& overallRange(int low, int high);
    PackBuilder& minOverall(int low);

    // Options.
    PackBuilder& cardCount(int n);
    // The rating comes first and the number of cards second, both plain ints, so guaranteed(84,
    // 30) means thirty cards. It adds no slots: a nine-card pack with guaranteed(94, 1) still
    // needs gold(9).
    PackBuilder& guaranteed(int overall, int count);
    // The probability is a fraction, so 5% is written 0.05f. The extra card is not part of the
    // slot sum, which must be complete without it.
    PackBuilder& additionalChance(float probability, const cards::CardFilter& filter);
    PackBuilder& additionalBadgeChance(float probability, const BadgeFilter& filter);
    PackBuilder& posChanges(int n);
    // Accounts for one slot without taking a count, so a nine-card pack pairs it with gold(8).
    PackBuilder& withUndroppable(const cards::CardFilter& filter);
    PackBuilder& withUndroppableEqualChance(const cards::CardFilter& filter);
    // Adds no slot, so the content setters must still fill the whole pack.
    PackBuilder& dontHaveGuaranteed();
    PackBuilder& onlyWomen();
    PackBuilder& onlyMen();
    PackBuilder& bothGenders();
    PackBuilder& adPack(); // the price must be set and 0
    PackBuilder& instaPack();

    // Checks that the slots add up to the pack's size and hands the pack over; the builder is
    // spent afterwards.
    PackPtr build();

private:
    PackBuilder& content(const cards::CardFilter& filter, int n);
    PackBuilder& badgeContent(const BadgeFilter& filter, int n);
    // Takes a filter but no count: a restriction narrows the pack's cards and leaves the slot sum
    // alone.
    PackBuilder& restrict(CardFilterPtr filter);
    Pack& live();

    // The pack under construction; build gives it to the caller, after which this builder must not
    // be used.
    PackPtr m_pack;
};

} // namespace zorv::packs
