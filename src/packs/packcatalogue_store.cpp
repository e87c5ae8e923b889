// The written-out catalogue packs in catalogue order, one statement per pack.
// Odds rating sets: the odds table fills in their values, so a change here needs the packodds tool.
#include "packs/packbuilder.h"
#include "packs/packcatalogue_sets.h"
#include "packs/packdao.h"

namespace zorv::packs {

using namespace Qt::StringLiterals;
using cards::CardFilter;

using namespace catalogue_sets;

namespace catalogue {

// Store packs: plus, classic, special, attribute, pick and nation packs, from black_friday on.
void appendStorePacks(std::vector<PackPtr>& packs) {
    // Appends to the caller's vector without clearing it or checking for an existing id, so a
    // second call on the same vector adds the packs twice. Push order is the resulting order, so
    // moving a statement moves its pack. Shared sets such as kTop are namespace-scope vectors
    // filled during static initialisation, and a static initialiser in another source file that
    // calls this could still find them empty. Here promo(2) and gold(7) add up to nine, and the 2
    // in the shield repeats the promo count, so change those together.
    packs.push_back(PackBuilder::init(PackType::PACK, u"black_friday"_s, u"Black Friday Pack"_s,
                                      u"pack_black_friday"_s, 200000, PackSubType::SPECIAL_PACK, true,
                                      Shield::make(ShieldType::BLACK_FRIDAY, 2), 3, odds(kTop))
                        .promo(2)
                        .gold(7)
                        .build());
    // Borrows the BLACK_FRIDAY shield type. The shield's 2 covers two different calls here,
    // heroes(1) plus icons(1), and gold(7) brings the counts to nine. Moving a slot from gold to
    // heroes would therefore mean raising the shield number to 3 as well.
    packs.push_back(PackBuilder::init(PackType::PACK, u"cyber_monday"_s, u"Cyber Monday Pack"_s,
                                      u"pack_cyber_monday"_s, 200000, PackSubType::SPECIAL_PACK, true,
                                      Shield::make(ShieldType::BLACK_FRIDAY, 2), 3, odds(kTop))
                        .heroes(1)
                        .icons(1)
                        .gold(7)
                        .build());
    // Top of the plus ladder. The threshold is written out in six places: id, title, fourth
    // argument, shield number, first odds rating and guaranteed(). For 90 the odds list runs 90,
    // 91, 92, 93, 94, one step per rating. A new rung needs the six kept in agreement, since
    // nothing here derives one from another.
    packs.push_back(PackBuilder::init(PackType::PACK, u"90+"_s, u"90+ Pack"_s, u"pack_plus90"_s, 200000,
                                      PackSubType::PLUS_PACK, true, Shield::make(ShieldType::GOLD, 90), 3,
                                      odds({90, 91, 92, 93, 94}))
                        .bothGenders()
                        .guaranteed(90, 1)
                        .gold(9)
                        .build());
    // gold(9) already accounts for nine on its own, and guaranteed(89, 1) is stated beside it.
    // That differs from the event packs further down, where the special card takes one of the nine
    // and gold drops to 8. Keep gold at 9 when copying a rung.
    packs.push_back(PackBuilder::init(PackType::PACK, u"89+"_s, u"89+ Pack"_s, u"pack_plus89"_s, 150000,
                                      PackSubType::PLUS_PACK, true, Shield::make(ShieldType::GOLD, 89), 3,
                                      odds({89, 90, 91, 92, 93}))
                        .bothGenders()
                        .guaranteed(89, 1)
                        .gold(9)
                        .build());
    // Last rung before the ladder breaks off; it resumes at 87+ much further down, after the badge
    // packs. The position is part of the catalogue order, so bringing the rungs together would
    // shift the packs in between.
    packs.push_back(PackBuilder::init(PackType::PACK, u"88+"_s, u"88+ Pack"_s, u"pack_plus88"_s, 120000,
                                      PackSubType::PLUS_PACK, true, Shield::make(ShieldType::GOLD, 88), 3,
                                      odds({88, 89, 90, 91, 92}))
                        .bothGenders()
                        .guaranteed(88, 1)
                        .gold(9)
                        .build());
    // Pattern for a full event pack: one special card, eight golds, kTop as the odds ratings and a
    // shield number equal to the special count, giving 1 + 8 = 9. The id and the type are spelled
    // balon while the title says Ballon; the id is a separate string and does not follow the
    // title.
    packs.push_back(PackBuilder::init(PackType::PACK, u"balon"_s, u"Ballon Pack"_s, u"pack_balon"_s, 150000,
                                      PackSubType::EVENT_PACK, true, Shield::make(ShieldType::BALON, 1), 3,
                                      odds(kTop))
                        .balon(1)
                        .gold(8)
                        .build());
    // Pattern for a chance pack: the counts already reach nine with gold(3) and silver(6), and the
    // special card comes only through additionalChance. The same chance is written in two units, a
    // percentage of 2 for makeForChance and a fraction of 0.02f for additionalChance, and again as
    // text in the title. Going to 5% would mean 5, 0.05f and a new title. The fourth argument is
    // shared with the full balon pack.
    packs.push_back(PackBuilder::init(PackType::PACK, u"balon_2"_s, u"Ballon 2%"_s, u"pack_balon"_s, 20000,
                                      PackSubType::EVENT_PACK, true,
                                      Shield::makeForChance(ShieldType::BALON, 2), 3, odds(kPromo))
                        .additionalChance(0.02f, CardFilter::balon())
                        .gold(3)
                        .silver(6)
                        .build());
    // Pattern for a special player pick: PLAYER_PICK is passed twice, once as PackType and once as
    // PackSubType, and these are separate enums that must both be set. There is no gold or silver
    // filler, so the 3 in balon(3) is the whole content and the shield repeats it. These picks use
    // kHigh, 85 to 89, one rating below kTop at both ends.
    packs.push_back(PackBuilder::init(PackType::PLAYER_PICK, u"pick_balon_3"_s, u"Pick Ballon"_s,
                                      u"pack_player_pick"_s, 200000, PackSubType::PLAYER_PICK, true,
                                      Shield::make(ShieldType::BALON, 3), 3, odds(kHigh))
                        .balon(3)
                        .build());
    // Full pack of the thunderstruck trio; the chance pack and the pick follow. The builder call
    // thunderstruck(1) sets a fixed count, while the chance pack names the same kind of card
    // through CardFilter, so a change to what counts as this card has to reach both routes.
    packs.push_back(PackBuilder::init(PackType::PACK, u"thunderstruck"_s, u"Thunderstruck Pack"_s,
                                      u"pack_thunderstruck"_s, 150000, PackSubType::EVENT_PACK, true,
                                      Shield::make(ShieldType::THUNDERSTRUCK, 1), 3, odds(kTop))
                        .thunderstruck(1)
                        .gold(8)
                        .build());
    // The seventh argument is false here and true in balon_2, although the two entries otherwise
    // follow one pattern. Check that flag when copying a chance pack, because it is a bare bool
    // and the compiler accepts either value.
    packs.push_back(PackBuilder::init(PackType::PACK, u"thunderstruck_2"_s, u"Thunderstruck 2%"_s,
                                      u"pack_thunderstruck"_s, 20000, PackSubType::EVENT_PACK, false,
                                      Shield::makeForChance(ShieldType::THUNDERSTRUCK, 2), 3, odds(kPromo))
                        .additionalChance(0.02f, CardFilter::thunderstruck())
                        .gold(3)
                        .silver(6)
                        .build());
    // The digit in the id matches the count of 3 but is plain text. A change to the count would
    // leave the id unchanged, so decide on purpose whether the id should stay stable.
    packs.push_back(PackBuilder::init(PackType::PLAYER_PICK, u"pick_thunderstruck_3"_s,
                                      u"Pick Thunderstruck"_s, u"pack_player_pick"_s, 200000,
                                      PackSubType::PLAYER_PICK, true,
                                      Shield::make(ShieldType::THUNDERSTRUCK, 3), 3, odds(kHigh))
                        .thunderstruck(3)
                        .build());
    // The id and the builder call say fcPro, while the title says Pro Live and the shield type is
    // PRO_LIVE. Search for both spellings when changing this family.
    packs.push_back(PackBuilder::init(PackType::PACK, u"fc_pro"_s, u"Pro Live Pack"_s, u"pack_fc_pro"_s,
                                      150000, PackSubType::EVENT_PACK, true,
                                      Shield::make(ShieldType::PRO_LIVE, 1), 3, odds(kTop))
                        .fcPro(1)
                        .gold(8)
                        .build());
    // odds(kPromo) passes the ratings 75, 80, 82, 84 and 87, an uneven spread that starts well
    // below the kTop set of the full pack. That fits contents of three golds and six silvers, with
    // the special card as an extra chance.
    packs.push_back(PackBuilder::init(PackType::PACK, u"fc_pro_2"_s, u"Pro Live 2%"_s, u"pack_fc_pro"_s,
                                      20000, PackSubType::EVENT_PACK, false,
                                      Shield::makeForChance(ShieldType::PRO_LIVE, 2), 3, odds(kPromo))
                        .additionalChance(0.02f, CardFilter::fcPro())
                        .gold(3)
                        .silver(6)
                        .build());
    // The odds() helper passes CardType::TOTW_GOLD whatever the pack holds. The ratings listed for
    // this pick are therefore the only part of the odds call that varies with the pack; the card
    // kind set by fcPro(3) does not reach it.
    packs.push_back(PackBuilder::init(PackType::PLAYER_PICK, u"pick_fc_pro_3"_s, u"Pick Pro Live"_s,
                                      u"pack_player_pick"_s, 200000, PackSubType::PLAYER_PICK, true,
                                      Shield::make(ShieldType::PRO_LIVE, 3), 3, odds(kHigh))
                        .fcPro(3)
                        .build());
    // The builder method and the filter are singular, trackStar, while the id, title and shield
    // type are plural. Shield number and trackStar count are both 1.
    packs.push_back(PackBuilder::init(PackType::PACK, u"track_stars"_s, u"Track Stars Pack"_s,
                                      u"pack_track_stars"_s, 150000, PackSubType::EVENT_PACK, true,
                                      Shield::make(ShieldType::TRACK_STARS, 1), 3, odds(kTop))
                        .trackStar(1)
                        .gold(8)
                        .build());
    // The 20000 here stands against 150000 for the full pack, the same pair of values as in the
    // thunderstruck, fc_pro and centurion families. Each entry holds its own literal, so a change
    // across the families has to be made entry by entry.
    packs.push_back(PackBuilder::init(PackType::PACK, u"track_stars_2"_s, u"Track Stars 2%"_s,
                                      u"pack_track_stars"_s, 20000, PackSubType::EVENT_PACK, false,
                                      Shield::makeForChance(ShieldType::TRACK_STARS, 2), 3, odds(kPromo))
                        .additionalChance(0.02f, CardFilter::trackStar())
                        .gold(3)
                        .silver(6)
                        .build());
    // Shares the fourth argument pack_player_pick with most of the other picks, so that string
    // does not identify the pack. The id is what sets this entry apart from them.
    packs.push_back(PackBuilder::init(PackType::PLAYER_PICK, u"pick_track_stars_3"_s, u"Pick Track Stars"_s,
                                      u"pack_player_pick"_s, 200000, PackSubType::PLAYER_PICK, true,
                                      Shield::make(ShieldType::TRACK_STARS, 3), 3, odds(kHigh))
                        .trackStar(3)
                        .build());
    // The id is singular, centurion, but the fourth argument is pack_centurions and the builder
    // method is centurions(). These strings are not built from one another, so a typing slip in
    // one gives no compile error.
    packs.push_back(PackBuilder::init(PackType::PACK, u"centurion"_s, u"Centurions Pack"_s,
                                      u"pack_centurions"_s, 150000, PackSubType::EVENT_PACK, true,
                                      Shield::make(ShieldType::CENTURION, 1), 3, odds(kTop))
                        .centurions(1)
                        .gold(8)
                        .build());
    // The _s suffix on these strings is Qt's literal operator, which makes a QString from the
    // UTF-16 literal without a heap allocation at run time. It needs the using directive for
    // Qt::StringLiterals above, and the u prefix has to stay because the operator is defined for
    // char16_t literals.
    packs.push_back(PackBuilder::init(PackType::PACK, u"centurion_2"_s, u"Centurions 2%"_s,
                                      u"pack_centurions"_s, 20000, PackSubType::EVENT_PACK, false,
                                      Shield::makeForChance(ShieldType::CENTURION, 2), 3, odds(kPromo))
                        .additionalChance(0.02f, CardFilter::centurions())
                        .gold(3)
                        .silver(6)
                        .build());
    // Shield number and count agree at 3. Reducing the pick to two cards would need
    // Shield::make(ShieldType::CENTURION, 2) together with centurions(2).
    packs.push_back(PackBuilder::init(PackType::PLAYER_PICK, u"pick_centurion_3"_s, u"Pick Centurions"_s,
                                      u"pack_player_pick"_s, 200000, PackSubType::PLAYER_PICK, true,
                                      Shield::make(ShieldType::CENTURION, 3), 3, odds(kHigh))
                        .centurions(3)
                        .build());
    // Uses the promo() call rather than a call for one named event, and pairs it with the EVENT
    // shield type. black_friday uses the same call with a count of 2 and its own shield type.
    packs.push_back(PackBuilder::init(PackType::PACK, u"event"_s, u"Event Pack"_s, u"pack_event"_s, 150000,
                                      PackSubType::EVENT_PACK, true, Shield::make(ShieldType::EVENT, 1), 3,
                                      odds(kTop))
                        .promo(1)
                        .gold(8)
                        .build());
    // Runs at half the chance of its neighbours: makeForChance gets 1, additionalChance gets 0.01f
    // and the title says 1%. The id has no underscore before the digit, unlike thunderstruck_2, so
    // a search by id pattern can miss it. The fifth argument is 15000, against 20000 in the
    // neighbouring chance packs.
    packs.push_back(PackBuilder::init(PackType::PACK, u"event1"_s, u"Event 1%"_s, u"pack_event"_s, 15000,
                                      PackSubType::EVENT_PACK, true,
                                      Shield::makeForChance(ShieldType::EVENT, 1), 3, odds(kPromo))
                        .additionalChance(0.01f, CardFilter::promo())
                        .gold(3)
                        .silver(6)
                        .build());
    // The id carries no count suffix, unlike pick_centurion_3, yet the content is the same size:
    // promo(3) with a shield number of 3.
    packs.push_back(PackBuilder::init(PackType::PLAYER_PICK, u"pick_event"_s, u"Pick Event"_s,
                                      u"pack_player_pick"_s, 200000, PackSubType::PLAYER_PICK, true,
                                      Shield::make(ShieldType::EVENT, 3), 3, odds(kHigh))
                        .promo(3)
                        .build());
    // From this family on the chance pack may come before the full pack, as it also does for rush
    // and rttk, while heroes_origin and heroes put the full pack first. The order is simply the
    // statement order, so nothing else needs changing when two entries are swapped on purpose.
    packs.push_back(PackBuilder::init(PackType::PACK, u"trailblazers_2"_s, u"Trailblazers 2%"_s,
                                      u"pack_trailblazers"_s, 20000, PackSubType::EVENT_PACK, false,
                                      Shield::makeForChance(ShieldType::TRAILBLAZERS, 2), 3, odds(kPromo))
                        .additionalChance(0.02f, CardFilter::trailblazers())
                        .gold(3)
                        .silver(6)
                        .build());
    // Counts are 1 + 8 = 9 as in the other full event packs. Both trailblazers packs pass
    // pack_trailblazers as the fourth argument, so changing that string for one leaves the two out
    // of step.
    packs.push_back(PackBuilder::init(PackType::PACK, u"trailblazers"_s, u"Trailblazers Pack"_s,
                                      u"pack_trailblazers"_s, 150000, PackSubType::EVENT_PACK, true,
                                      Shield::make(ShieldType::TRAILBLAZERS, 1), 3, odds(kTop))
                        .trailblazers(1)
                        .gold(8)
                        .build());
    // No overall range is set on this pick, unlike the gold picks further down, which narrow their
    // content with overallRange(). Here trailblazers(3) is the only content call.
    packs.push_back(PackBuilder::init(PackType::PLAYER_PICK, u"pick_trailblazers"_s, u"Pick Trailblazers"_s,
                                      u"pack_player_pick"_s, 200000, PackSubType::PLAYER_PICK, true,
                                      Shield::make(ShieldType::TRAILBLAZERS, 3), 3, odds(kHigh))
                        .trailblazers(3)
                        .build());
    // The chance is independent of the counts: dropping additionalChance would still leave a
    // complete pack of three golds and six silvers. The reverse does not hold, so keep gold and
    // silver at a total of nine.
    packs.push_back(PackBuilder::init(PackType::PACK, u"rush_2"_s, u"Rush 2%"_s, u"pack_rush"_s, 20000,
                                      PackSubType::EVENT_PACK, false,
                                      Shield::makeForChance(ShieldType::RUSH, 2), 3, odds(kPromo))
                        .additionalChance(0.02f, CardFilter::rush())
                        .gold(3)
                        .silver(6)
                        .build());
    // With odds(kTop) the ratings are 86 to 90. kTop is shared by many packs in this function,
    // including 86+, so to change the ratings for this pack alone pass a list of its own instead
    // of editing the set.
    packs.push_back(PackBuilder::init(PackType::PACK, u"rush"_s, u"Rush Pack"_s, u"pack_rush"_s, 150000,
                                      PackSubType::EVENT_PACK, true, Shield::make(ShieldType::RUSH, 1), 3,
                                      odds(kTop))
                        .rush(1)
                        .gold(8)
                        .build());
    // Same shape as the pick_trailblazers entry: a count of 3, a shield number of 3, and kHigh for
    // the ratings.
    packs.push_back(PackBuilder::init(PackType::PLAYER_PICK, u"pick_rush"_s, u"Pick Rush"_s,
                                      u"pack_player_pick"_s, 200000, PackSubType::PLAYER_PICK, true,
                                      Shield::make(ShieldType::RUSH, 3), 3, odds(kHigh))
                        .rush(3)
                        .build());
    // The oldInforms cards have a floor of 75 from minOverall, and kPromo also starts at 75. That
    // makes this the pick with special cards that uses kPromo rather than kHigh, and its fifth
    // argument is 100000 where the event picks pass 200000. If the floor is raised, look at the
    // odds ratings too.
    packs.push_back(PackBuilder::init(PackType::PLAYER_PICK, u"pick_totw"_s, u"Pick Old TOTW"_s,
                                      u"pack_player_pick"_s, 100000, PackSubType::PLAYER_PICK, true,
                                      Shield::make(ShieldType::TOTW, 3), 3, odds(kPromo))
                        .minOverall(75)
                        .oldInforms(3)
                        .build());
    // Only the id, fourth argument, shield type and filter use the short form rttk; the title
    // spells the words out. The 2% in the title has to follow makeForChance(…, 2) and 0.02f.
    packs.push_back(PackBuilder::init(PackType::PACK, u"rttk_2"_s, u"Road to the Knockouts 2%"_s,
                                      u"pack_rttk"_s, 20000, PackSubType::EVENT_PACK, false,
                                      Shield::makeForChance(ShieldType::RTTK, 2), 3, odds(kPromo))
                        .additionalChance(0.02f, CardFilter::rttk())
                        .gold(3)
                        .silver(6)
                        .build());
    // Same numbers as the other full event packs, 1 + 8 = 9 and a shield number of 1, so a change
    // to that shared shape has to be repeated here.
    packs.push_back(PackBuilder::init(PackType::PACK, u"rttk"_s, u"Road to the Knockouts Pack"_s,
                                      u"pack_rttk"_s, 150000, PackSubType::EVENT_PACK, true,
                                      Shield::make(ShieldType::RTTK, 1), 3, odds(kTop))
                        .rttk(1)
                        .gold(8)
                        .build());
    // The three rttk cards are the whole content, so adding a gold filler here would make the
    // shield number 3 describe only part of the pick.
    packs.push_back(PackBuilder::init(PackType::PLAYER_PICK, u"pick_rttk"_s, u"Pick Road to the Knockouts"_s,
                                      u"pack_player_pick"_s, 200000, PackSubType::PLAYER_PICK, true,
                                      Shield::make(ShieldType::RTTK, 3), 3, odds(kHigh))
                        .rttk(3)
                        .build());
    // Grouped as SPECIAL_PACK rather than EVENT_PACK although its counts and odds follow the event
    // pattern. The subtype is chosen per entry, so it cannot be inferred from the contents.
    packs.push_back(PackBuilder::init(PackType::PACK, u"heroes_origin"_s, u"Origin Heroes Pack"_s,
                                      u"pack_heroes_origin"_s, 150000, PackSubType::SPECIAL_PACK, true,
                                      Shield::make(ShieldType::HEROES_ORIGIN, 1), 3, odds(kTop))
                        .heroOrigin(1)
                        .gold(8)
                        .build());
    // The filter is heroOriginPrime(), not a name matching the heroOrigin() builder call of the
    // full pack and the pick. Do not assume that the chance covers exactly the same set of cards
    // as those two; compare both definitions before changing either.
    packs.push_back(PackBuilder::init(PackType::PACK, u"heroes_origin_2"_s, u"Origin Heroes 2%"_s,
                                      u"pack_heroes_origin"_s, 20000, PackSubType::SPECIAL_PACK, true,
                                      Shield::makeForChance(ShieldType::HEROES_ORIGIN, 2), 3, odds(kPromo))
                        .additionalChance(0.02f, CardFilter::heroOriginPrime())
                        .gold(3)
                        .silver(6)
                        .build());
    // In the id the words are reversed, pick_origin_heroes against heroes_origin, so a lookup that
    // puts pick_ in front of the pack id would not find this entry.
    packs.push_back(PackBuilder::init(PackType::PLAYER_PICK, u"pick_origin_heroes"_s, u"Pick Origin Heroes"_s,
                                      u"pack_player_pick"_s, 200000, PackSubType::PLAYER_PICK, true,
                                      Shield::make(ShieldType::HEROES_ORIGIN, 3), 3, odds(kHigh))
                        .heroOrigin(3)
                        .build());
    // Pattern for the ad variants of the plus packs. adPack() marks the entry, and the fifth
    // argument is 0. Zero alone is not the mark: bronze, pick_free and the starter packs also pass
    // 0 without calling adPack(). Against the paid 81+ pack, the nine are split 3 + 3 + 3 over
    // gold, silver and bronze instead of nine golds, the ninth argument is 1 instead of 3, and
    // bothGenders() is not called.
    packs.push_back(PackBuilder::init(PackType::PACK, u"81+ads"_s, u"81+ AD Pack"_s, u"pack_plus81_ad"_s, 0,
                                      PackSubType::PLUS_PACK, true, Shield::make(ShieldType::GOLD, 81), 1,
                                      odds({81, 82, 83, 84, 85}))
                        .adPack()
                        .guaranteed(81, 1)
                        .gold(3)
                        .silver(3)
                        .bronze(3)
                        .build());
    // Odds list and threshold match those of the paid 82+ pack, 82 to 86, but each entry has its
    // own copy of the list. A change to one does not reach the other.
    packs.push_back(PackBuilder::init(PackType::PACK, u"82+ads"_s, u"82+ AD Pack"_s, u"pack_plus82_ad"_s, 0,
                                      PackSubType::PLUS_PACK, true, Shield::make(ShieldType::GOLD, 82), 1,
                                      odds({82, 83, 84, 85, 86}))
                        .adPack()
                        .guaranteed(82, 1)
                        .gold(3)
                        .silver(3)
                        .bronze(3)
                        .build());
    // The threshold of 83 appears in the shield, at the start of the odds list and in
    // guaranteed(). The fourth argument has the suffix _ad while the id ends in ads, so neither
    // can be formed from the other by simple copying.
    packs.push_back(PackBuilder::init(PackType::PACK, u"83+ads"_s, u"83+ AD Pack"_s, u"pack_plus83_ad"_s, 0,
                                      PackSubType::PLUS_PACK, true, Shield::make(ShieldType::GOLD, 83), 1,
                                      odds({83, 84, 85, 86, 87}))
                        .adPack()
                        .guaranteed(83, 1)
                        .gold(3)
                        .silver(3)
                        .bronze(3)
                        .build());
    // Here the list is the named set kStrong, which holds 84 to 88 and so equals what an inline
    // list for this threshold would be. 84+ and all_84 use the same set, so an edit to kStrong
    // changes three packs at once. The next ad rung, 85+ads, sits further down beside the paid 85+
    // pack.
    packs.push_back(PackBuilder::init(PackType::PACK, u"84+ads"_s, u"84+ AD Pack"_s, u"pack_plus84_ad"_s, 0,
                                      PackSubType::PLUS_PACK, true, Shield::make(ShieldType::GOLD, 84), 1,
                                      odds(kStrong))
                        .adPack()
                        .guaranteed(84, 1)
                        .gold(3)
                        .silver(3)
                        .bronze(3)
                        .build());
    // The shield type HEROES differs from HEROES_ORIGIN, and so do the builder calls heroes() and
    // heroOrigin(). The two families have near-identical entries, so check the type as well as the
    // title when editing.
    packs.push_back(PackBuilder::init(PackType::PACK, u"heroes"_s, u"Heroes Pack"_s, u"pack_heroes"_s, 150000,
                                      PackSubType::SPECIAL_PACK, true, Shield::make(ShieldType::HEROES, 1), 3,
                                      odds(kTop))
                        .heroes(1)
                        .gold(8)
                        .build());
    // The fifth argument is 30000, above the 20000 of heroes_origin_2, though the chance is the
    // same 2%. The filter is singular, CardFilter::hero(), while the count call is heroes().
    packs.push_back(PackBuilder::init(PackType::PACK, u"heroes_2"_s, u"Heroes 2%"_s, u"pack_heroes"_s, 30000,
                                      PackSubType::SPECIAL_PACK, true,
                                      Shield::makeForChance(ShieldType::HEROES, 2), 3, odds(kPromo))
                        .additionalChance(0.02f, CardFilter::hero())
                        .gold(3)
                        .silver(6)
                        .build());
    // Cards from heroes(3) fill the pick entirely. cyber_monday uses the same call with a count of
    // 1 inside a mixed pack, so a change to what heroes() selects affects that pack too.
    packs.push_back(PackBuilder::init(PackType::PLAYER_PICK, u"pick_heroes"_s, u"Pick Heroes"_s,
                                      u"pack_player_pick"_s, 200000, PackSubType::PLAYER_PICK, true,
                                      Shield::make(ShieldType::HEROES, 3), 3, odds(kHigh))
                        .heroes(3)
                        .build());
    // The shield number follows the badges here, not the golds: badges(5) and a shield number of
    // 5, with only gold(1). The total is 1 + 1 + 2 + 5 = 9, so badges take slots of the nine
    // instead of coming on top. The ninth argument is 3, while the ad plus packs pass 1.
    packs.push_back(PackBuilder::init(PackType::PACK, u"club_ads"_s, u"Badges AD Pack"_s, u"pack_club_ad"_s,
                                      0, PackSubType::SPECIAL_PACK, false, Shield::make(ShieldType::GOLD, 5),
                                      3, odds(kGold))
                        .adPack()
                        .gold(1)
                        .silver(1)
                        .bronze(2)
                        .badges(5)
                        .build());
    // Three of each colour make nine, and the badge is an extra on top through
    // additionalBadgeChance, whose 0.05f is a fraction, so 5%. The title does not mention that
    // chance, which means this number can change without touching any text.
    // BadgeFilter::topRarity() is paired with gold; silver and bronze use the mid and low filters.
    packs.push_back(PackBuilder::init(PackType::PACK, u"gold"_s, u"Gold Pack"_s, u"pack_golddoge"_s, 7000,
                                      PackSubType::CLASSIC_PACK, false, Shield::make(ShieldType::GOLD, 3), 3,
                                      odds(kGold))
                        .gold(3)
                        .silver(3)
                        .bronze(3)
                        .additionalBadgeChance(0.05f, BadgeFilter::topRarity())
                        .build());
    // Ad version of pick_83: same range of 83 to 99, same odds list and same three golds, with
    // adPack() added and the fifth argument at 0. The shield number is the rating 83, not the
    // count of 3, so changing the number of cards leaves the shield alone while changing the
    // threshold does not.
    packs.push_back(PackBuilder::init(PackType::PLAYER_PICK, u"pick_83_ad"_s, u"Pick 83+ AD"_s,
                                      u"pack_player_pick"_s, 0, PackSubType::PLAYER_PICK, true,
                                      Shield::make(ShieldType::GOLD, 83), 3, odds({83, 85, 87, 89, 91}))
                        .adPack()
                        .bothGenders()
                        .overallRange(83, 99)
                        .gold(3)
                        .build());
    // Mirrors pick_82 except that onlyWomen() stands in place of bothGenders() and the fifth
    // argument is 60000 instead of 80000. The two calls are alternatives, so a copy of this entry
    // should keep just one of them.
    packs.push_back(PackBuilder::init(PackType::PLAYER_PICK, u"pick_82_women"_s, u"Pick 82+ Women"_s,
                                      u"pack_player_pick"_s, 60000, PackSubType::PLAYER_PICK, true,
                                      Shield::make(ShieldType::GOLD, 82), 3, odds({82, 84, 86, 88, 90}))
                        .onlyWomen()
                        .overallRange(82, 99)
                        .gold(3)
                        .build());
    // Uses 8 + 1 = 9 with the mid-rarity badge filter at 5%. kSilver jumps from 65 straight to 71
    // and then runs to 74, so it is not a run of neighbouring ratings like the plus lists.
    packs.push_back(PackBuilder::init(PackType::PACK, u"silver"_s, u"Silver Pack"_s, u"pack_silverdoge"_s,
                                      2000, PackSubType::CLASSIC_PACK, false,
                                      Shield::make(ShieldType::SILVER, 3), 3, odds(kSilver))
                        .silver(8)
                        .bronze(1)
                        .additionalBadgeChance(0.05f, BadgeFilter::midRarity())
                        .build());
    // The badge chance is 0.1f, so 10%, twice that of gold and silver, and it is tied to
    // lowRarity(). The shield number 8 equals bronze(8), with one silver making nine.
    // kSilverBronze, 65 to 74, is shared with pick_free and bronze_club.
    packs.push_back(PackBuilder::init(PackType::PACK, u"bronze"_s, u"Bronze Pack"_s, u"pack_bronzedoge"_s, 0,
                                      PackSubType::CLASSIC_PACK, false, Shield::make(ShieldType::BRONZE, 8),
                                      3, odds(kSilverBronze))
                        .bronze(8)
                        .silver(1)
                        .additionalBadgeChance(0.1f, BadgeFilter::lowRarity())
                        .build());
    // Pattern for the rated gold picks. The odds ratings go up in steps of two, 82, 84, 86, 88,
    // 90, where the 82+ pack uses steps of one from the same start. The lower bound of
    // overallRange, the shield number and the first odds rating are all 82 and have to move
    // together. 99 is the upper bound in this whole ladder.
    packs.push_back(PackBuilder::init(PackType::PLAYER_PICK, u"pick_82"_s, u"Pick 82+"_s,
                                      u"pack_player_pick"_s, 80000, PackSubType::PLAYER_PICK, true,
                                      Shield::make(ShieldType::GOLD, 82), 3, odds({82, 84, 86, 88, 90}))
                        .bothGenders()
                        .overallRange(82, 99)
                        .gold(3)
                        .build());
    // Raising the threshold by one shifts the whole odds list by one: 82 to 90 becomes 83 to 91,
    // still in steps of two. pick_83_ad holds a separate copy of these numbers.
    packs.push_back(PackBuilder::init(PackType::PLAYER_PICK, u"pick_83"_s, u"Pick 83+"_s,
                                      u"pack_player_pick"_s, 120000, PackSubType::PLAYER_PICK, true,
                                      Shield::make(ShieldType::GOLD, 83), 3, odds({83, 85, 87, 89, 91}))
                        .bothGenders()
                        .overallRange(83, 99)
                        .gold(3)
                        .build());
    // Here the list is 84, 86, 88, 90, 92. It cannot use kStrong even though both begin at 84,
    // because that set goes up by one and stops at 88.
    packs.push_back(PackBuilder::init(PackType::PLAYER_PICK, u"pick_84"_s, u"Pick 84+"_s,
                                      u"pack_player_pick"_s, 180000, PackSubType::PLAYER_PICK, true,
                                      Shield::make(ShieldType::GOLD, 84), 3, odds({84, 86, 88, 90, 92}))
                        .bothGenders()
                        .overallRange(84, 99)
                        .gold(3)
                        .build());
    // Highest rung of the rated picks, with odds up to 93. Its list starts at 85 like kHigh but is
    // spaced by two, so the named set is no substitute.
    packs.push_back(PackBuilder::init(PackType::PLAYER_PICK, u"pick_85"_s, u"Pick 85+"_s,
                                      u"pack_player_pick"_s, 260000, PackSubType::PLAYER_PICK, true,
                                      Shield::make(ShieldType::GOLD, 85), 3, odds({85, 87, 89, 91, 93}))
                        .bothGenders()
                        .overallRange(85, 99)
                        .gold(3)
                        .build());
    // Narrower relative of icon_pack: attackingIcons(1) replaces icons(1), while the ICON shield,
    // the kTop odds and the eight golds are the same. The id is spelled icon_attak and the fourth
    // argument pack_icon_attack; copy the id as it stands, since correcting the spelling creates a
    // different id.
    packs.push_back(PackBuilder::init(PackType::PACK, u"icon_attak"_s, u"Attacking Icon Pack"_s,
                                      u"pack_icon_attack"_s, 280000, PackSubType::SPECIAL_PACK, true,
                                      Shield::make(ShieldType::ICON, 1), 3, odds(kTop))
                        .attackingIcons(1)
                        .gold(8)
                        .build());
    // Two separate lower limits apply: minOverall(75) is the general floor, and guaranteed(80, 1)
    // asks for one card at 80. The counts are 4 + 5 = 9 without the guarantee, as in the plus
    // packs. The shield number is 1 although there are four oldInforms, so it does not follow that
    // count here.
    packs.push_back(PackBuilder::init(PackType::PACK, u"old_totw"_s, u"Old TOTW Pack"_s, u"pack_totw"_s,
                                      30000, PackSubType::SPECIAL_PACK, true,
                                      Shield::make(ShieldType::TOTW, 1), 3, odds(kPromo))
                        .guaranteed(80, 1)
                        .minOverall(75)
                        .oldInforms(4)
                        .gold(5)
                        .build());
    // Lowest rung of the rated picks, placed apart from 82 to 85. Its seventh argument is false
    // where those four pass true, so a copied rung needs that flag looked at as well as the five
    // ratings.
    packs.push_back(PackBuilder::init(PackType::PLAYER_PICK, u"pick_81"_s, u"Pick 81+"_s,
                                      u"pack_player_pick"_s, 50000, PackSubType::PLAYER_PICK, false,
                                      Shield::make(ShieldType::GOLD, 81), 3, odds({81, 83, 85, 87, 89}))
                        .bothGenders()
                        .overallRange(81, 99)
                        .gold(3)
                        .build());
    // icons(1) sets no position limit, in contrast to attackingIcons(1) in icon_attak. The total
    // is again 1 + 8 = 9.
    packs.push_back(PackBuilder::init(PackType::PACK, u"icon_pack"_s, u"Icon Pack"_s, u"pack_icon"_s, 250000,
                                      PackSubType::SPECIAL_PACK, true, Shield::make(ShieldType::ICON, 1), 3,
                                      odds(kTop))
                        .icons(1)
                        .gold(8)
                        .build());
    // First of three badge packs that split badge rarity into bands: below 2 here, 2 to 3 in
    // silver_club, above 3 in bronze_club. Lower rarity numbers therefore go with the gold pack.
    // If one boundary moves, the neighbouring band has to move with it or badges fall into two
    // bands or none. The shield number 9 is the full total, 1 card + 8 badges.
    packs.push_back(PackBuilder::init(PackType::PACK, u"gold_club"_s, u"Gold Badges Pack"_s,
                                      u"pack_club_gold"_s, 20000, PackSubType::SPECIAL_PACK, true,
                                      Shield::make(ShieldType::GOLD, 9), 1, odds(kGold))
                        .gold(1)
                        .badgesRarityBelow2(8)
                        .build());
    // Middle band, with both ends included in the call's name, so it has to meet the below-2 and
    // above-3 calls without a gap. The card, shield type and odds set switch to silver together.
    packs.push_back(PackBuilder::init(PackType::PACK, u"silver_club"_s, u"Silver Badges Pack"_s,
                                      u"pack_club_silver"_s, 8000, PackSubType::SPECIAL_PACK, true,
                                      Shield::make(ShieldType::SILVER, 9), 1, odds(kSilver))
                        .silver(1)
                        .badgesRarity2to3(8)
                        .build());
    // Uses kSilverBronze for its odds because there is no set for bronze alone. The band is above
    // 3, so a rarity of exactly 3 belongs to silver_club.
    packs.push_back(PackBuilder::init(PackType::PACK, u"bronze_club"_s, u"Bronze Badges Pack"_s,
                                      u"pack_club_bronze"_s, 3000, PackSubType::SPECIAL_PACK, true,
                                      Shield::make(ShieldType::BRONZE, 9), 1, odds(kSilverBronze))
                        .bronze(1)
                        .badgesRarityAbove3(8)
                        .build());
    // Same total as the banded badge packs, 1 + 8 = 9, but badges(8) sets no rarity band. Its
    // fifth argument, 10000, lies between those of silver_club and gold_club.
    packs.push_back(PackBuilder::init(PackType::PACK, u"club"_s, u"Badges Pack"_s, u"pack_club"_s, 10000,
                                      PackSubType::SPECIAL_PACK, true, Shield::make(ShieldType::GOLD, 9), 1,
                                      odds(kGold))
                        .gold(1)
                        .badges(8)
                        .build());
    // The paid plus ladder resumes here. Its list 87 to 91 overlaps kTop in four of five ratings
    // but starts one higher, so it is written inline.
    packs.push_back(PackBuilder::init(PackType::PACK, u"87+"_s, u"87+ Pack"_s, u"pack_plus87"_s, 90000,
                                      PackSubType::PLUS_PACK, true, Shield::make(ShieldType::GOLD, 87), 3,
                                      odds({87, 88, 89, 90, 91}))
                        .bothGenders()
                        .guaranteed(87, 1)
                        .gold(9)
                        .build());
    // kTop happens to be exactly the run for this threshold, 86 to 90. The set also serves the
    // event and icon packs, so retuning it for them would alter this rung and could leave its
    // first rating different from the guaranteed 86. In that case give this pack an inline list.
    packs.push_back(PackBuilder::init(PackType::PACK, u"86+"_s, u"86+ Pack"_s, u"pack_plus86"_s, 70000,
                                      PackSubType::PLUS_PACK, false, Shield::make(ShieldType::GOLD, 86), 3,
                                      odds(kTop))
                        .bothGenders()
                        .guaranteed(86, 1)
                        .gold(9)
                        .build());
    // kHigh supplies 85 to 89, the run expected for this threshold. The set is shared with the
    // special picks, so the same caution applies as for kTop in the 86+ pack.
    packs.push_back(PackBuilder::init(PackType::PACK, u"85+"_s, u"85+ Pack"_s, u"pack_plus85"_s, 50000,
                                      PackSubType::PLUS_PACK, false, Shield::make(ShieldType::GOLD, 85), 3,
                                      odds(kHigh))
                        .bothGenders()
                        .guaranteed(85, 1)
                        .gold(9)
                        .build());
    // Continues the ad series that stops at 84+ads earlier in the function. It takes kHigh like
    // the paid 85+ pack, so both follow one edit, unlike 81 to 83 where the paid and ad packs
    // carry separate inline lists.
    packs.push_back(PackBuilder::init(PackType::PACK, u"85+ads"_s, u"85+ AD Pack"_s, u"pack_plus85_ad"_s, 0,
                                      PackSubType::PLUS_PACK, true, Shield::make(ShieldType::GOLD, 85), 1,
                                      odds(kHigh))
                        .adPack()
                        .guaranteed(85, 1)
                        .gold(3)
                        .silver(3)
                        .bronze(3)
                        .build());
    // Nine golds with one card guaranteed at 84. all_84 applies the same rating to the whole pack
    // through minOverall, which is why the two entries look alike but pass very different fifth
    // arguments, 35000 and 600000.
    packs.push_back(PackBuilder::init(PackType::PACK, u"84+"_s, u"84+ Pack"_s, u"pack_plus84"_s, 35000,
                                      PackSubType::PLUS_PACK, false, Shield::make(ShieldType::GOLD, 84), 3,
                                      odds(kStrong))
                        .bothGenders()
                        .guaranteed(84, 1)
                        .gold(9)
                        .build());
    // The inline run 83 to 87 also appears in 83+ads and all_83. No named set holds it, so a
    // change for this threshold means editing three lists.
    packs.push_back(PackBuilder::init(PackType::PACK, u"83+"_s, u"83+ Pack"_s, u"pack_plus83"_s, 25000,
                                      PackSubType::PLUS_PACK, false, Shield::make(ShieldType::GOLD, 83), 3,
                                      odds({83, 84, 85, 86, 87}))
                        .bothGenders()
                        .guaranteed(83, 1)
                        .gold(9)
                        .build());
    // Inline run 82 to 86, repeated in 82+ads and all_82. pick_82 starts at the same rating but
    // spaces its list by two, so it should not be brought into line with these.
    packs.push_back(PackBuilder::init(PackType::PACK, u"82+"_s, u"82+ Pack"_s, u"pack_plus82"_s, 18000,
                                      PackSubType::PLUS_PACK, false, Shield::make(ShieldType::GOLD, 82), 3,
                                      odds({82, 83, 84, 85, 86}))
                        .bothGenders()
                        .guaranteed(82, 1)
                        .gold(9)
                        .build());
    // Inline run 81 to 85, repeated in 81+ads and all_81. The lower plus rungs, from 86+ down to
    // this one and 80+, pass false as the seventh argument, while 87+ and up pass true.
    packs.push_back(PackBuilder::init(PackType::PACK, u"81+"_s, u"81+ Pack"_s, u"pack_plus81"_s, 14000,
                                      PackSubType::PLUS_PACK, false, Shield::make(ShieldType::GOLD, 81), 3,
                                      odds({81, 82, 83, 84, 85}))
                        .bothGenders()
                        .guaranteed(81, 1)
                        .gold(9)
                        .build());
    // Bottom rung, with a run of 80 to 84 and the lowest fifth argument of the paid ladder. There
    // is no ad variant for 80 in this function; all_80 is its whole-pack counterpart.
    packs.push_back(PackBuilder::init(PackType::PACK, u"80+"_s, u"80+ Pack"_s, u"pack_plus80"_s, 10000,
                                      PackSubType::PLUS_PACK, false, Shield::make(ShieldType::GOLD, 80), 3,
                                      odds({80, 81, 82, 83, 84}))
                        .bothGenders()
                        .guaranteed(80, 1)
                        .gold(9)
                        .build());
    // Nine golds without a guarantee or a rating floor, which separates it from the plus packs
    // with the same gold(9). The shield number is therefore the count 9 rather than a rating.
    packs.push_back(PackBuilder::init(PackType::PACK, u"allgold"_s, u"All Gold Pack"_s, u"pack_allgold"_s,
                                      15000, PackSubType::CLASSIC_PACK, true,
                                      Shield::make(ShieldType::GOLD, 9), 3, odds(kGold))
                        .gold(9)
                        .build());
    // Pattern for the four position packs: one only… call limits the position, and the counts 2 +
    // 3 + 4 = 9 stay the same. They differ just in that call and in their names, so a change to
    // the counts, the odds or the badge chance belongs in all four. The id says attacker while the
    // builder call is onlyStrikers().
    packs.push_back(PackBuilder::init(PackType::PACK, u"attacker"_s, u"Forwards Pack"_s, u"pack_stpack"_s,
                                      7000, PackSubType::ATTRIBUTES_PACK, false,
                                      Shield::make(ShieldType::GOLD, 1), 3, odds(kGold))
                        .onlyStrikers()
                        .gold(2)
                        .silver(3)
                        .bronze(4)
                        .additionalBadgeChance(0.05f, BadgeFilter::topRarity())
                        .build());
    // onlyMidfielders() is set before the counts, as the limiting calls are throughout this
    // function. The 5% top-rarity badge is an extra beside the nine cards.
    packs.push_back(PackBuilder::init(PackType::PACK, u"midfielder"_s, u"Midfielders Pack"_s,
                                      u"pack_midpack"_s, 7000, PackSubType::ATTRIBUTES_PACK, false,
                                      Shield::make(ShieldType::GOLD, 1), 3, odds(kGold))
                        .onlyMidfielders()
                        .gold(2)
                        .silver(3)
                        .bronze(4)
                        .additionalBadgeChance(0.05f, BadgeFilter::topRarity())
                        .build());
    // The position limit narrows three colours at once, so gold, silver and bronze each need
    // goalkeepers available for the counts of 2, 3 and 4.
    packs.push_back(PackBuilder::init(PackType::PACK, u"goalkeeper"_s, u"Goalkeepers Pack"_s,
                                      u"pack_gkpack"_s, 7000, PackSubType::ATTRIBUTES_PACK, false,
                                      Shield::make(ShieldType::GOLD, 1), 3, odds(kGold))
                        .onlyGoalkeepers()
                        .gold(2)
                        .silver(3)
                        .bronze(4)
                        .additionalBadgeChance(0.05f, BadgeFilter::topRarity())
                        .build());
    // Last of the position packs; its numbers match the other three, including kGold for the odds
    // and 0.05f for the badge.
    packs.push_back(PackBuilder::init(PackType::PACK, u"defender"_s, u"Defenders Pack"_s, u"pack_defpack"_s,
                                      7000, PackSubType::ATTRIBUTES_PACK, false,
                                      Shield::make(ShieldType::GOLD, 1), 3, odds(kGold))
                        .onlyDefenders()
                        .gold(2)
                        .silver(3)
                        .bronze(4)
                        .additionalBadgeChance(0.05f, BadgeFilter::topRarity())
                        .build());
    // The count of 5 is repeated in the id, title, fourth argument and shield. PackType is
    // PLAYER_PICK but the subtype is SPECIAL_PACK, so code that groups by subtype and code that
    // tests the type will put this entry in different places.
    packs.push_back(PackBuilder::init(PackType::PLAYER_PICK, u"pick5"_s, u"Pick 1 of 5"_s,
                                      u"pack_player_pick5"_s, 100000, PackSubType::SPECIAL_PACK, true,
                                      Shield::make(ShieldType::GOLD, 5), 3, odds({80, 82, 84, 86, 88}))
                        .bothGenders()
                        .overallRange(80, 99)
                        .gold(5)
                        .build());
    // Same range of 80 to 99 and same odds list as pick5 with one card fewer, so the number 4
    // replaces 5 in the strings, the shield and gold(). The subtype is PLAYER_PICK here.
    packs.push_back(PackBuilder::init(PackType::PLAYER_PICK, u"pick4"_s, u"Pick 1 of 4"_s,
                                      u"pack_player_pick4"_s, 70000, PackSubType::PLAYER_PICK, true,
                                      Shield::make(ShieldType::GOLD, 4), 3, odds({80, 82, 84, 86, 88}))
                        .bothGenders()
                        .overallRange(80, 99)
                        .gold(4)
                        .build());
    // Mixes two colours, so the shield number 5 is the sum of silver(3) and bronze(2), not the
    // count of one call. The range has to start as low as 40 to leave room for the bronze cards; a
    // floor such as the 78 of the pick entry would shut them out.
    packs.push_back(PackBuilder::init(PackType::PLAYER_PICK, u"pick_free"_s, u"Free Player Pick"_s,
                                      u"pack_player_pick"_s, 0, PackSubType::PLAYER_PICK, false,
                                      Shield::make(ShieldType::SILVER, 5), 3, odds(kSilverBronze))
                        .bothGenders()
                        .overallRange(40, 99)
                        .silver(3)
                        .bronze(2)
                        .build());
    // The shield number is the count 3, while pick_81 to pick_85 put their rating there. Both
    // forms use ShieldType::GOLD, so the number alone does not tell which meaning applies.
    packs.push_back(PackBuilder::init(PackType::PLAYER_PICK, u"pick"_s, u"Player Pick"_s,
                                      u"pack_player_pick"_s, 30000, PackSubType::PLAYER_PICK, false,
                                      Shield::make(ShieldType::GOLD, 3), 3, odds(kPromo))
                        .bothGenders()
                        .overallRange(78, 99)
                        .gold(3)
                        .build());
    // Two-card version of the pick entry. The ninth argument drops to 2 along with the gold count
    // and shield number; pick_icon2 also passes 2 there, while pick4 and pick5 keep 3.
    packs.push_back(PackBuilder::init(PackType::PLAYER_PICK, u"pick2"_s, u"Player Pick 2"_s,
                                      u"pack_player_pick2"_s, 15000, PackSubType::PLAYER_PICK, false,
                                      Shield::make(ShieldType::GOLD, 2), 2, odds(kPromo))
                        .bothGenders()
                        .overallRange(78, 99)
                        .gold(2)
                        .build());
    // Sets no overallRange, unlike pick and pick2, so the content is described by bothGenders()
    // and gold(3) alone. The id uses the digit for the count, not for a rating.
    packs.push_back(PackBuilder::init(PackType::PLAYER_PICK, u"pick3"_s, u"Player Pick 3"_s,
                                      u"pack_player_pick3"_s, 20000, PackSubType::PLAYER_PICK, false,
                                      Shield::make(ShieldType::GOLD, 3), 3, odds(kPromo))
                        .bothGenders()
                        .gold(3)
                        .build());
    // The one pick here with an upper bound below 99: overallRange(60, 80) spans silver and gold,
    // and the list of 72, 74, 76, 78, 80 ends exactly at that bound. The shield number 3 is the
    // sum of silver(2) and gold(1). If the range changes, the id, title and fourth argument still
    // spell out 60 and 80.
    packs.push_back(PackBuilder::init(PackType::PLAYER_PICK, u"pick6080"_s, u"Pick 60-80"_s,
                                      u"pack_player_pick6080"_s, 5000, PackSubType::PLAYER_PICK, false,
                                      Shield::make(ShieldType::SILVER, 3), 3, odds({72, 74, 76, 78, 80}))
                        .bothGenders()
                        .overallRange(60, 80)
                        .silver(2)
                        .gold(1)
                        .build());
    // Two icons and nothing else, so count and shield number are both 2. It uses kTop where the
    // event picks use kHigh.
    packs.push_back(PackBuilder::init(PackType::PLAYER_PICK, u"pick_icon2"_s, u"Pick Icon"_s,
                                      u"pack_player_pick"_s, 400000, PackSubType::PLAYER_PICK, true,
                                      Shield::make(ShieldType::ICON, 2), 2, odds(kTop))
                        .icons(2)
                        .build());
    // Same build as the pick entry with the floor raised from 78 to 80. The fifth argument is
    // 50000, and the seventh is true where pick has false.
    packs.push_back(PackBuilder::init(PackType::PLAYER_PICK, u"pick_code"_s, u"Code Player Pick"_s,
                                      u"pack_player_pick"_s, 50000, PackSubType::PLAYER_PICK, true,
                                      Shield::make(ShieldType::GOLD, 3), 3, odds(kPromo))
                        .bothGenders()
                        .overallRange(80, 99)
                        .gold(3)
                        .build());
    // Pattern for the all-N packs: minOverall(84) applies to the nine golds together, in contrast
    // to guaranteed(84, 1), which asks for one card. The shield is RARE with the count 9, so the
    // rating is not in the shield here, only in the strings, the odds list and minOverall.
    packs.push_back(PackBuilder::init(PackType::PACK, u"all_84"_s, u"All 84+ Pack"_s, u"pack_all84"_s, 600000,
                                      PackSubType::PLUS_PACK, true, Shield::make(ShieldType::RARE, 9), 3,
                                      odds(kStrong))
                        .minOverall(84)
                        .gold(9)
                        .build());
    // Odds run 83 to 87, beginning at the minOverall value. A list that began lower would name
    // ratings this pack rules out.
    packs.push_back(PackBuilder::init(PackType::PACK, u"all_83"_s, u"All 83+ Pack"_s, u"pack_all83"_s, 400000,
                                      PackSubType::PLUS_PACK, true, Shield::make(ShieldType::RARE, 9), 3,
                                      odds({83, 84, 85, 86, 87}))
                        .minOverall(83)
                        .gold(9)
                        .build());
    // Steps down by one rating, so the floor and the first odds rating both become 82, while the
    // shield and the gold count stay at 9.
    packs.push_back(PackBuilder::init(PackType::PACK, u"all_82"_s, u"All 82+ Pack"_s, u"pack_all82"_s, 250000,
                                      PackSubType::PLUS_PACK, true, Shield::make(ShieldType::RARE, 9), 3,
                                      odds({82, 83, 84, 85, 86}))
                        .minOverall(82)
                        .gold(9)
                        .build());
    // Floor and first odds rating are 81. bothGenders() is not called in these all-N packs,
    // although the plus packs with the same ratings do call it.
    packs.push_back(PackBuilder::init(PackType::PACK, u"all_81"_s, u"All 81+ Pack"_s, u"pack_all81"_s, 150000,
                                      PackSubType::PLUS_PACK, true, Shield::make(ShieldType::RARE, 9), 3,
                                      odds({81, 82, 83, 84, 85}))
                        .minOverall(81)
                        .gold(9)
                        .build());
    // Lowest of the all-N series and the one whose seventh argument is false. The floor of 80
    // matches the start of the 80 to 84 run.
    packs.push_back(PackBuilder::init(PackType::PACK, u"all_80"_s, u"All 80+ Pack"_s, u"pack_all80"_s, 90000,
                                      PackSubType::PLUS_PACK, false, Shield::make(ShieldType::RARE, 9), 3,
                                      odds({80, 81, 82, 83, 84}))
                        .minOverall(80)
                        .gold(9)
                        .build());
    // Pattern for the nation packs: nation() limits the cards by a numeric id, and 2 + 3 + 4 = 9.
    // The shield number repeats gold(2). The id 14 is a bare number that the compiler cannot check
    // against the title, and starter_england has to use the same one.
    packs.push_back(PackBuilder::init(PackType::PACK, u"england"_s, u"England Pack"_s, u"pack_englishdoge"_s,
                                      7000, PackSubType::NATION_PACK, false,
                                      Shield::make(ShieldType::GOLD, 2), 3, odds(kPromo))
                        .nation(14)
                        .gold(2)
                        .silver(3)
                        .bronze(4)
                        .build());
    // Nation id 27 is shared with starter_italy. Apart from the id and the strings, this entry
    // equals the England one.
    packs.push_back(PackBuilder::init(PackType::PACK, u"italy"_s, u"Italy Pack"_s, u"pack_italydoge"_s, 7000,
                                      PackSubType::NATION_PACK, false, Shield::make(ShieldType::GOLD, 2), 3,
                                      odds(kPromo))
                        .nation(27)
                        .gold(2)
                        .silver(3)
                        .bronze(4)
                        .build());
    // Nation id 18, also used by starter_france. A wrong id here would still compile and would
    // pair the France title with another nation's cards.
    packs.push_back(PackBuilder::init(PackType::PACK, u"france"_s, u"France Pack"_s, u"pack_francedoge"_s,
                                      7000, PackSubType::NATION_PACK, false,
                                      Shield::make(ShieldType::GOLD, 2), 3, odds(kPromo))
                        .nation(18)
                        .gold(2)
                        .silver(3)
                        .bronze(4)
                        .build());
    // Nation id 45, also used by starter_spain. The kPromo odds are common to the nation packs and
    // the starters, so editing that set reaches both series.
    packs.push_back(PackBuilder::init(PackType::PACK, u"spain"_s, u"Spain Pack"_s, u"pack_spaindoge"_s, 7000,
                                      PackSubType::NATION_PACK, false, Shield::make(ShieldType::GOLD, 2), 3,
                                      odds(kPromo))
                        .nation(45)
                        .gold(2)
                        .silver(3)
                        .bronze(4)
                        .build());
    // Nation id 38, also used by starter_portugal. Gold, silver and bronze each have to be filled
    // from this one nation.
    packs.push_back(PackBuilder::init(PackType::PACK, u"portugal"_s, u"Portugal Pack"_s,
                                      u"pack_portugaldoge"_s, 7000, PackSubType::NATION_PACK, false,
                                      Shield::make(ShieldType::GOLD, 2), 3, odds(kPromo))
                        .nation(38)
                        .gold(2)
                        .silver(3)
                        .bronze(4)
                        .build());
    // Nation id 52, also used by starter_argentina. It is close to Brazil's 54, so take care when
    // copying one entry to make the other.
    packs.push_back(PackBuilder::init(PackType::PACK, u"argentina"_s, u"Argentina Pack"_s,
                                      u"pack_argentinadoge"_s, 7000, PackSubType::NATION_PACK, false,
                                      Shield::make(ShieldType::GOLD, 2), 3, odds(kPromo))
                        .nation(52)
                        .gold(2)
                        .silver(3)
                        .bronze(4)
                        .build());
    // Nation id 54, also used by starter_brazil.
    packs.push_back(PackBuilder::init(PackType::PACK, u"brazil"_s, u"Brazil Pack"_s, u"pack_brazildoge"_s,
                                      7000, PackSubType::NATION_PACK, false,
                                      Shield::make(ShieldType::GOLD, 2), 3, odds(kPromo))
                        .nation(54)
                        .gold(2)
                        .silver(3)
                        .bronze(4)
                        .build());
    // The id and the fourth argument say holland while the title says Netherlands. Nation id 34 is
    // the link to starter_holland.
    packs.push_back(PackBuilder::init(PackType::PACK, u"holland"_s, u"Netherlands Pack"_s,
                                      u"pack_hollanddoge"_s, 7000, PackSubType::NATION_PACK, false,
                                      Shield::make(ShieldType::GOLD, 2), 3, odds(kPromo))
                        .nation(34)
                        .gold(2)
                        .silver(3)
                        .bronze(4)
                        .build());
    // Pattern for the starter packs: same nation id as the regular pack, but gold goes from 2 to 1
    // and silver from 3 to 4, so 1 + 4 + 4 is still nine. The shield number follows gold down to
    // 1. The fifth argument is 0, and adPack() is not called.
    packs.push_back(PackBuilder::init(PackType::PACK, u"starter_england"_s, u"Starter England Pack"_s,
                                      u"pack_starter_england"_s, 0, PackSubType::NATION_PACK, true,
                                      Shield::make(ShieldType::GOLD, 1), 3, odds(kPromo))
                        .nation(14)
                        .gold(1)
                        .silver(4)
                        .bronze(4)
                        .build());
    // Nation id 7 appears only here; this is the one starter without a regular nation pack in this
    // function, so there is no second entry to compare the id with.
    packs.push_back(PackBuilder::init(PackType::PACK, u"starter_belgium"_s, u"Starter Belgium Pack"_s,
                                      u"pack_starter_belgium"_s, 0, PackSubType::NATION_PACK, true,
                                      Shield::make(ShieldType::GOLD, 1), 3, odds(kPromo))
                        .nation(7)
                        .gold(1)
                        .silver(4)
                        .bronze(4)
                        .build());
    // Keeps nation id 27 from the italy entry. The starter_ prefix is part of the id, so the two
    // stay distinct.
    packs.push_back(PackBuilder::init(PackType::PACK, u"starter_italy"_s, u"Starter Italy Pack"_s,
                                      u"pack_starter_italy"_s, 0, PackSubType::NATION_PACK, true,
                                      Shield::make(ShieldType::GOLD, 1), 3, odds(kPromo))
                        .nation(27)
                        .gold(1)
                        .silver(4)
                        .bronze(4)
                        .build());
    // Keeps nation id 18 from the france entry; only the counts, shield number, fifth and seventh
    // arguments and the strings differ.
    packs.push_back(PackBuilder::init(PackType::PACK, u"starter_france"_s, u"Starter France Pack"_s,
                                      u"pack_starter_france"_s, 0, PackSubType::NATION_PACK, true,
                                      Shield::make(ShieldType::GOLD, 1), 3, odds(kPromo))
                        .nation(18)
                        .gold(1)
                        .silver(4)
                        .bronze(4)
                        .build());
    // Keeps nation id 45 from the spain entry, with the starter split of 1, 4 and 4.
    packs.push_back(PackBuilder::init(PackType::PACK, u"starter_spain"_s, u"Starter Spain Pack"_s,
                                      u"pack_starter_spain"_s, 0, PackSubType::NATION_PACK, true,
                                      Shield::make(ShieldType::GOLD, 1), 3, odds(kPromo))
                        .nation(45)
                        .gold(1)
                        .silver(4)
                        .bronze(4)
                        .build());
    // Keeps nation id 38 from the portugal entry. A change to the starter split has to be repeated
    // in nine statements, since they share no helper.
    packs.push_back(PackBuilder::init(PackType::PACK, u"starter_portugal"_s, u"Starter Portugal Pack"_s,
                                      u"pack_starter_portugal"_s, 0, PackSubType::NATION_PACK, true,
                                      Shield::make(ShieldType::GOLD, 1), 3, odds(kPromo))
                        .nation(38)
                        .gold(1)
                        .silver(4)
                        .bronze(4)
                        .build());
    // Keeps nation id 52 from the argentina entry.
    packs.push_back(PackBuilder::init(PackType::PACK, u"starter_argentina"_s, u"Starter Argentina Pack"_s,
                                      u"pack_starter_argentina"_s, 0, PackSubType::NATION_PACK, true,
                                      Shield::make(ShieldType::GOLD, 1), 3, odds(kPromo))
                        .nation(52)
                        .gold(1)
                        .silver(4)
                        .bronze(4)
                        .build());
    // Keeps nation id 54 from the brazil entry.
    packs.push_back(PackBuilder::init(PackType::PACK, u"starter_brazil"_s, u"Starter Brazil Pack"_s,
                                      u"pack_starter_brazil"_s, 0, PackSubType::NATION_PACK, true,
                                      Shield::make(ShieldType::GOLD, 1), 3, odds(kPromo))
                        .nation(54)
                        .gold(1)
                        .silver(4)
                        .bronze(4)
                        .build());
    // Last pack appended here, so packs pushed after this call returns follow it in the vector. As
    // with the regular pack, the id says holland, the title Netherlands, and the nation id is 34.
    packs.push_back(PackBuilder::init(PackType::PACK, u"starter_holland"_s, u"Starter Netherlands Pack"_s,
                                      u"pack_starter_holland"_s, 0, PackSubType::NATION_PACK, true,
                                      Shield::make(ShieldType::GOLD, 1), 3, odds(kPromo))
                        .nation(34)
                        .gold(1)
                        .silver(4)
                        .bronze(4)
                        .build());
}

} // namespace catalogue

} // namespace zorv::packs
