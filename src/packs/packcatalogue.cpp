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

// Event packs: the season's promotions, their cheaper chance packs and picks.
void appendEventPacks(std::vector<PackPtr>& packs) {
    // The arguments run type, code, name, picture name, price, subtype, hidden, shield, rares,
    // odds. The slots are 1 + 8 = 9, which equals defaultCardCount, so no cardCount call is
    // needed. Raising one setter means lowering another by the same amount, or build rejects the
    // entry.
    packs.push_back(PackBuilder::init(PackType::PACK, u"mls_tots"_s, u"MLS & NWSL TOTS"_s, u"pack_tots"_s,
                                      350000, PackSubType::EVENT_PACK, true,
                                      Shield::make(ShieldType::TOTS, 1), 3, odds(kTop))
                        .totsLeague11(1)
                        .gold(8)
                        .build());
    // Three special slots leave room for six gold ones, 3 + 6 = 9, and the shield number is 3 to
    // match. The tots filter here is not tied to a single league, unlike in the league packs
    // around it.
    packs.push_back(PackBuilder::init(PackType::PACK, u"tots_ultimate"_s, u"Ultimate TOTS"_s, u"pack_tots"_s,
                                      750000, PackSubType::EVENT_PACK, true,
                                      Shield::make(ShieldType::TOTS, 3), 3, odds(kElite))
                        .tots(3)
                        .gold(6)
                        .build());
    // Only the setter decides which cards are drawn; code and name are plain text that nothing
    // compares with it. When copying an entry for another league, change all three together. The
    // odds set is kElite, where the MLS pack uses kTop.
    packs.push_back(PackBuilder::init(PackType::PACK, u"saudi_tots"_s, u"Saudi League TOTS"_s, u"pack_tots"_s,
                                      350000, PackSubType::EVENT_PACK, true,
                                      Shield::make(ShieldType::TOTS, 1), 3, odds(kElite))
                        .totsLeague29(1)
                        .gold(8)
                        .build());
    // Uses totsRest instead of a numbered league filter, since the pack is not tied to one league;
    // the slot sum stays 1 + 8.
    packs.push_back(PackBuilder::init(PackType::PACK, u"row_tots"_s, u"Rest of World TOTS"_s, u"pack_tots"_s,
                                      350000, PackSubType::EVENT_PACK, true,
                                      Shield::make(ShieldType::TOTS, 1), 3, odds(kElite))
                        .totsRest(1)
                        .gold(8)
                        .build());
    // Writes its ratings out instead of using a named set, so a change to kElite leaves this pack
    // alone. The list is not consecutive: it goes from 92 straight to 94.
    packs.push_back(PackBuilder::init(PackType::PACK, u"portugal_tots"_s, u"Portugal TOTS"_s, u"pack_tots"_s,
                                      350000, PackSubType::EVENT_PACK, true,
                                      Shield::make(ShieldType::TOTS, 1), 3, odds({89, 90, 91, 92, 94}))
                        .totsLeague7(1)
                        .gold(8)
                        .build());
    // The code says laliga while the displayed name says Spain. The two are independent strings,
    // so a new display name does not call for a new code.
    packs.push_back(PackBuilder::init(PackType::PACK, u"laliga_tots"_s, u"Spain TOTS"_s, u"pack_tots"_s,
                                      350000, PackSubType::EVENT_PACK, true,
                                      Shield::make(ShieldType::TOTS, 1), 3, odds(kElite))
                        .totsLeague2(1)
                        .gold(8)
                        .build());
    // Draws from league number 8, the same number that the red counterpart passes, so a change of
    // league has to be made in both entries.
    packs.push_back(PackBuilder::init(PackType::PACK, u"roe_tots"_s, u"Rest of Europe TOTS"_s, u"pack_tots"_s,
                                      350000, PackSubType::EVENT_PACK, true,
                                      Shield::make(ShieldType::TOTS, 1), 3, odds(kElite))
                        .totsLeague8(1)
                        .gold(8)
                        .build());
    // The code names the league and the display name the country; totsLeague3 is what ties the
    // pack to its cards, and the red counterpart uses number 3 too.
    packs.push_back(PackBuilder::init(PackType::PACK, u"seriea_tots"_s, u"Italy TOTS"_s, u"pack_tots"_s,
                                      350000, PackSubType::EVENT_PACK, true,
                                      Shield::make(ShieldType::TOTS, 1), 3, odds(kElite))
                        .totsLeague3(1)
                        .gold(8)
                        .build());
    // The code says turkish, but both the display name and the filter say Selected. Go by
    // totsSelected when working out what the pack contains.
    packs.push_back(PackBuilder::init(PackType::PACK, u"turkish_tots"_s, u"Selected TOTS"_s, u"pack_tots"_s,
                                      350000, PackSubType::EVENT_PACK, true,
                                      Shield::make(ShieldType::TOTS, 1), 3, odds(kElite))
                        .totsSelected(1)
                        .gold(8)
                        .build());
    // League number 31 stands for the second English tier here, while the first tier below uses
    // number 1.
    packs.push_back(PackBuilder::init(PackType::PACK, u"efl_tots"_s, u"England 2nd Tier TOTS"_s,
                                      u"pack_tots"_s, 350000, PackSubType::EVENT_PACK, true,
                                      Shield::make(ShieldType::TOTS, 1), 3, odds(kElite))
                        .totsLeague31(1)
                        .gold(8)
                        .build());
    // The 1 in totsLeague1 is a league number, not a slot count; the count is the argument, also 1
    // here. It is unrelated to the code ligue1_tots of the next pack, which draws from league 5.
    packs.push_back(PackBuilder::init(PackType::PACK, u"pl_tots"_s, u"England TOTS"_s, u"pack_tots"_s, 350000,
                                      PackSubType::EVENT_PACK, true, Shield::make(ShieldType::TOTS, 1), 3,
                                      odds(kElite))
                        .totsLeague1(1)
                        .gold(8)
                        .build());
    // Despite the 1 in its code, this pack uses totsLeague5. Mixing it up with totsLeague1 would
    // compile and pass the slot check, since both take the same argument.
    packs.push_back(PackBuilder::init(PackType::PACK, u"ligue1_tots"_s, u"France TOTS"_s, u"pack_tots"_s,
                                      350000, PackSubType::EVENT_PACK, true,
                                      Shield::make(ShieldType::TOTS, 1), 3, odds(kElite))
                        .totsLeague5(1)
                        .gold(8)
                        .build());
    // Costs as much as the plain Ultimate pack but has one special slot instead of three.
    // withUndroppableEqualChance takes a filter and no count and stands for one slot, so gold(8)
    // completes the nine; gold(6) would leave the pack two short.
    packs.push_back(PackBuilder::init(PackType::PACK, u"red_tots_ultimate"_s, u"Red Ultimate TOTS"_s,
                                      u"pack_tots_champ"_s, 750000, PackSubType::EVENT_PACK, true,
                                      Shield::make(ShieldType::TOTS_RED, 1), 3, odds(kElite))
                        .withUndroppableEqualChance(CardFilter::totsChampions())
                        .gold(8)
                        .build());
    // The red league packs repeat the plain ones with three differences: another picture, a
    // TOTS_RED shield, and a filter passed to withUndroppableEqualChance in place of a content
    // setter. This one keeps kTop, as the plain MLS pack does, while the other red league packs
    // use kElite.
    packs.push_back(PackBuilder::init(PackType::PACK, u"red_mls_tots"_s, u"Red MLS & NWSL TOTS"_s,
                                      u"pack_tots_champ"_s, 350000, PackSubType::EVENT_PACK, true,
                                      Shield::make(ShieldType::TOTS_RED, 1), 3, odds(kTop))
                        .withUndroppableEqualChance(CardFilter::totsChampionsLeague11())
                        .gold(8)
                        .build());
    // Here the league is chosen by the CardFilter factory in the argument, so that is the place to
    // edit. Calling the content setter totsChampionsLeague29(1) would give the same slot sum but
    // drop the undroppable option.
    packs.push_back(PackBuilder::init(PackType::PACK, u"red_saudi_tots"_s, u"Red Saudi League TOTS"_s,
                                      u"pack_tots_champ"_s, 350000, PackSubType::EVENT_PACK, true,
                                      Shield::make(ShieldType::TOTS_RED, 1), 3, odds(kElite))
                        .withUndroppableEqualChance(CardFilter::totsChampionsLeague29())
                        .gold(8)
                        .build());
    // The plain pack calls totsRest while this one passes totsChampionsOtherLeaguesWide. The pair
    // shares no league number, so look up each filter separately before changing either.
    packs.push_back(PackBuilder::init(PackType::PACK, u"red_row_tots"_s, u"Red Rest of World TOTS"_s,
                                      u"pack_tots_champ"_s, 350000, PackSubType::EVENT_PACK, true,
                                      Shield::make(ShieldType::TOTS_RED, 1), 3, odds(kElite))
                        .withUndroppableEqualChance(CardFilter::totsChampionsOtherLeaguesWide())
                        .gold(8)
                        .build());
    // Uses the named set kElite, unlike the plain Portugal pack with its own rating list, so the
    // odds rows of the two must be maintained separately.
    packs.push_back(PackBuilder::init(PackType::PACK, u"red_portugal_tots"_s, u"Red Portugal TOTS"_s,
                                      u"pack_tots_champ"_s, 350000, PackSubType::EVENT_PACK, true,
                                      Shield::make(ShieldType::TOTS_RED, 1), 3, odds(kElite))
                        .withUndroppableEqualChance(CardFilter::totsChampionsLeague7())
                        .gold(8)
                        .build());
    // Paired with laliga_tots through league number 2; price, rares and odds set are the same in
    // both.
    packs.push_back(PackBuilder::init(PackType::PACK, u"red_laliga_tots"_s, u"Red Spain TOTS"_s,
                                      u"pack_tots_champ"_s, 350000, PackSubType::EVENT_PACK, true,
                                      Shield::make(ShieldType::TOTS_RED, 1), 3, odds(kElite))
                        .withUndroppableEqualChance(CardFilter::totsChampionsLeague2())
                        .gold(8)
                        .build());
    // One undroppable slot plus gold(8) gives nine, and the shield number 1 counts only the
    // special slot, not the gold cards.
    packs.push_back(PackBuilder::init(PackType::PACK, u"red_roe_tots"_s, u"Red Rest of Europe TOTS"_s,
                                      u"pack_tots_champ"_s, 350000, PackSubType::EVENT_PACK, true,
                                      Shield::make(ShieldType::TOTS_RED, 1), 3, odds(kElite))
                        .withUndroppableEqualChance(CardFilter::totsChampionsLeague8())
                        .gold(8)
                        .build());
    // Paired with seriea_tots through league number 3.
    packs.push_back(PackBuilder::init(PackType::PACK, u"red_seriea_tots"_s, u"Red Italy TOTS"_s,
                                      u"pack_tots_champ"_s, 350000, PackSubType::EVENT_PACK, true,
                                      Shield::make(ShieldType::TOTS_RED, 1), 3, odds(kElite))
                        .withUndroppableEqualChance(CardFilter::totsChampionsLeague3())
                        .gold(8)
                        .build());
    // The filter is totsChampionsInforms, although the builder also has a setter named
    // totsChampionsSelected. The two names are separate filters, so do not swap one for the other
    // on the strength of the display name.
    packs.push_back(PackBuilder::init(PackType::PACK, u"red_turkish_tots"_s, u"Red Selected TOTS"_s,
                                      u"pack_tots_champ"_s, 350000, PackSubType::EVENT_PACK, true,
                                      Shield::make(ShieldType::TOTS_RED, 1), 3, odds(kElite))
                        .withUndroppableEqualChance(CardFilter::totsChampionsInforms())
                        .gold(8)
                        .build());
    // Paired with efl_tots through league number 31.
    packs.push_back(PackBuilder::init(PackType::PACK, u"red_efl_tots"_s, u"Red England 2nd Tier TOTS"_s,
                                      u"pack_tots_champ"_s, 350000, PackSubType::EVENT_PACK, true,
                                      Shield::make(ShieldType::TOTS_RED, 1), 3, odds(kElite))
                        .withUndroppableEqualChance(CardFilter::totsChampionsLeague31())
                        .gold(8)
                        .build());
    // Paired with pl_tots through league number 1.
    packs.push_back(PackBuilder::init(PackType::PACK, u"red_pl_tots"_s, u"Red England TOTS"_s,
                                      u"pack_tots_champ"_s, 350000, PackSubType::EVENT_PACK, true,
                                      Shield::make(ShieldType::TOTS_RED, 1), 3, odds(kElite))
                        .withUndroppableEqualChance(CardFilter::totsChampionsLeague1())
                        .gold(8)
                        .build());
    // Paired with ligue1_tots through league number 5, again not the 1 that its code suggests.
    packs.push_back(PackBuilder::init(PackType::PACK, u"red_ligue1_tots"_s, u"Red France TOTS"_s,
                                      u"pack_tots_champ"_s, 350000, PackSubType::EVENT_PACK, true,
                                      Shield::make(ShieldType::TOTS_RED, 1), 3, odds(kElite))
                        .withUndroppableEqualChance(CardFilter::totsChampionsLeague5())
                        .gold(8)
                        .build());
    // adPack needs the price to be set and 0, which init has already done by the time it is
    // called. The 2% chance adds no slot, so gold(3) and silver(6) make up the nine by themselves.
    packs.push_back(PackBuilder::init(PackType::PACK, u"event_ads"_s, u"Event AD Pack"_s, u"pack_event_ad"_s,
                                      0, PackSubType::EVENT_PACK, false, Shield::make(ShieldType::EVENT, 1),
                                      3, odds(kPromo))
                        .adPack()
                        .additionalChance(0.02f, CardFilter::promo())
                        .gold(3)
                        .silver(6)
                        .build());
    // minOverall(75) restricts the whole pack, so it applies to the four old informs as well as
    // the five gold cards. It adds no slots, and 4 + 5 = 9 holds without it.
    packs.push_back(PackBuilder::init(PackType::PACK, u"old_totw10"_s, u"Old TOTW AD Pack"_s,
                                      u"pack_totw_ad"_s, 0, PackSubType::EVENT_PACK, false,
                                      Shield::make(ShieldType::TOTW, 10), 3, odds(kPromo))
                        .adPack()
                        .minOverall(75)
                        .oldInforms(4)
                        .gold(5)
                        .build());
    // minOverall puts the floor under all nine cards. Using guaranteed(86, 1) here instead would
    // promise a single card of that rating and leave the other eight as ordinary gold.
    packs.push_back(PackBuilder::init(PackType::PACK, u"all_86"_s, u"All 86+ Pack"_s, u"pack_all86"_s,
                                      1200000, PackSubType::PLUS_PACK, true,
                                      Shield::make(ShieldType::RARE, 9), 3, odds(kTop))
                        .minOverall(86)
                        .gold(9)
                        .build());
    // Only one card is promised at 94 or more; it is one of the nine gold slots, not a tenth. The
    // odds list starts at the promised rating, 94, and runs to 98, so a new floor means moving the
    // list, the shield number, the code and the name as well.
    packs.push_back(PackBuilder::init(PackType::PACK, u"94+"_s, u"94+ Pack"_s, u"pack_plus94"_s, 700000,
                                      PackSubType::PLUS_PACK, true, Shield::make(ShieldType::GOLD, 94), 3,
                                      odds({94, 95, 96, 97, 98}))
                        .bothGenders()
                        .guaranteed(94, 1)
                        .gold(9)
                        .build());
    // Each extra champions slot displaces a gold one: 2 + 7 here, 3 + 6 in the next pack. The
    // shield number follows the champions count.
    packs.push_back(PackBuilder::init(PackType::PACK, u"tots_champions_two"_s, u"2 TOTS Champions"_s,
                                      u"pack_tots_champ"_s, 450000, PackSubType::EVENT_PACK, true,
                                      Shield::make(ShieldType::TOTS_RED, 2), 3, odds(kElite))
                        .totsChampions(2)
                        .gold(7)
                        .build());
    // Adds 200000 for the third champions slot, the same step as from the single pack at 250000 to
    // the double at 450000.
    packs.push_back(PackBuilder::init(PackType::PACK, u"tots_champions_three"_s, u"3 TOTS Champions"_s,
                                      u"pack_tots_champ"_s, 650000, PackSubType::EVENT_PACK, true,
                                      Shield::make(ShieldType::TOTS_RED, 3), 3, odds(kElite))
                        .totsChampions(3)
                        .gold(6)
                        .build());
    // Champions cards fill all nine slots, so there is no gold call; adding one would push the sum
    // past the default size.
    packs.push_back(PackBuilder::init(PackType::PACK, u"all_tots_champions"_s, u"All TOTS Champions"_s,
                                      u"pack_tots_champ"_s, 2500000, PackSubType::EVENT_PACK, true,
                                      Shield::make(ShieldType::TOTS_RED, 9), 3, odds(kElite))
                        .totsChampions(9)
                        .build());
    // A pick lists just the cards on offer, five here, with neither gold filler nor a cardCount
    // call. The range 90 to 99 applies to all five, and the odds list starts at the same 90. The 5
    // in the code is a number of cards; in tots_champions_5 it is a percentage.
    packs.push_back(PackBuilder::init(PackType::PLAYER_PICK, u"pick_tots_champions5"_s,
                                      u"Pick TOTS Champions 90+"_s, u"pack_player_pick"_s, 500000,
                                      PackSubType::PLAYER_PICK, true, Shield::make(ShieldType::TOTS_RED, 5),
                                      3, odds({90, 91, 92, 93, 94}))
                        .overallRange(90, 99)
                        .totsChampions(5)
                        .build());
    // Uses the content setter totsChampions(1), whereas red_tots_ultimate hands the same-named
    // filter to withUndroppableEqualChance. Both take up one slot, so the slot check cannot tell
    // them apart, but they are different options at different prices.
    packs.push_back(PackBuilder::init(PackType::PACK, u"tots_champions"_s, u"TOTS Champions"_s,
                                      u"pack_tots_champ"_s, 250000, PackSubType::EVENT_PACK, true,
                                      Shield::make(ShieldType::TOTS_RED, 1), 3, odds(kTop))
                        .totsChampions(1)
                        .gold(8)
                        .build());
    // The chance is written twice in different units: 5 as a whole percentage for the shield and
    // 0.05f as a fraction for the draw. Nothing in this entry links them, so change both, along
    // with the code and name. The nine slots are 3 gold and 6 silver, with the chance card on top.
    packs.push_back(PackBuilder::init(PackType::PACK, u"tots_champions_5"_s, u"TOTS Champions 5%"_s,
                                      u"pack_tots_champ"_s, 65000, PackSubType::EVENT_PACK, true,
                                      Shield::makeForChance(ShieldType::TOTS_RED, 5), 3, odds(kPromo))
                        .additionalChance(0.05f, CardFilter::totsChampions())
                        .gold(3)
                        .silver(6)
                        .build());
    // Three options and a shield number of 3 to match. No overall range is set, unlike in the 90+
    // pick, and the odds come from kHigh.
    packs.push_back(PackBuilder::init(PackType::PLAYER_PICK, u"pick_tots_champions_3"_s,
                                      u"Pick TOTS Champions"_s, u"pack_player_pick"_s, 280000,
                                      PackSubType::PLAYER_PICK, true, Shield::make(ShieldType::TOTS_RED, 3),
                                      3, odds(kHigh))
                        .totsChampions(3)
                        .build());
    // The full pack of a set of related entries: this one has a fixed TOTS slot, tots_5 and
    // tots_50_ad only a chance of one, and pick_tots_3 offers three to choose from. The filter
    // name tots is common to all of them.
    packs.push_back(PackBuilder::init(PackType::PACK, u"tots"_s, u"TOTS Pack"_s, u"pack_tots"_s, 250000,
                                      PackSubType::EVENT_PACK, true, Shield::make(ShieldType::TOTS, 1), 3,
                                      odds(kTop))
                        .tots(1)
                        .gold(8)
                        .build());
    // A 50% chance reads 50 in the shield and 0.5f in additionalChance. The price argument must
    // stay 0 as long as adPack is in the chain.
    packs.push_back(PackBuilder::init(PackType::PACK, u"tots_50_ad"_s, u"TOTS 50% AD"_s, u"pack_tots"_s, 0,
                                      PackSubType::EVENT_PACK, true,
                                      Shield::makeForChance(ShieldType::TOTS, 50), 3, odds(kPromo))
                        .adPack()
                        .additionalChance(0.5f, CardFilter::tots())
                        .gold(3)
                        .silver(6)
                        .build());
    // Differs from the ad version in price and probability, and has no adPack call, which would
    // not accept the price of 50000.
    packs.push_back(PackBuilder::init(PackType::PACK, u"tots_5"_s, u"TOTS 5%"_s, u"pack_tots"_s, 50000,
                                      PackSubType::EVENT_PACK, true,
                                      Shield::makeForChance(ShieldType::TOTS, 5), 3, odds(kPromo))
                        .additionalChance(0.05f, CardFilter::tots())
                        .gold(3)
                        .silver(6)
                        .build());
    // Reuses the content setter of the full pack with a count of 3, so a change to the tots filter
    // reaches the pick too.
    packs.push_back(PackBuilder::init(PackType::PLAYER_PICK, u"pick_tots_3"_s, u"Pick TOTS"_s,
                                      u"pack_player_pick"_s, 280000, PackSubType::PLAYER_PICK, true,
                                      Shield::make(ShieldType::TOTS, 3), 3, odds(kHigh))
                        .tots(3)
                        .build());
    // First of a pattern that many promotions below repeat: a full pack with one guaranteed
    // promotion slot, a cheap pack with a small chance, and a pick of three. Here the prices are
    // 150000, 25000 and 200000. A new promotion needs its setter, its CardFilter factory and its
    // shield type to agree across the three entries.
    packs.push_back(PackBuilder::init(PackType::PACK, u"immortals"_s, u"Immortals Pack"_s,
                                      u"pack_immortals"_s, 150000, PackSubType::EVENT_PACK, true,
                                      Shield::make(ShieldType::IMMORTALS, 1), 3, odds(kTop))
                        .immortals(1)
                        .gold(8)
                        .build());
    // The promotion is reached through CardFilter::immortals() here, not through the immortals
    // setter, because the card is a chance and not a slot. Calling the setter as well would add to
    // the sum of 3 + 6 and break it.
    packs.push_back(PackBuilder::init(PackType::PACK, u"immortals_5"_s, u"Immortals 5%"_s,
                                      u"pack_immortals"_s, 25000, PackSubType::EVENT_PACK, false,
                                      Shield::makeForChance(ShieldType::IMMORTALS, 5), 3, odds(kPromo))
                        .additionalChance(0.05f, CardFilter::immortals())
                        .gold(3)
                        .silver(6)
                        .build());
    // The 3 appears in the code, the shield and the setter; only the setter affects how many cards
    // are offered.
    packs.push_back(PackBuilder::init(PackType::PLAYER_PICK, u"pick_immortals_3"_s, u"Pick Immortals"_s,
                                      u"pack_player_pick"_s, 200000, PackSubType::PLAYER_PICK, true,
                                      Shield::make(ShieldType::IMMORTALS, 3), 3, odds(kHigh))
                        .immortals(3)
                        .build());
    // The promotion card takes one slot and gold the other eight, so the promotion card is always
    // part of the pack, in contrast to the 5% version.
    packs.push_back(PackBuilder::init(PackType::PACK, u"dreamchasers"_s, u"Dreamchasers Pack"_s,
                                      u"pack_dreamchasers"_s, 150000, PackSubType::EVENT_PACK, true,
                                      Shield::make(ShieldType::DREAMCHASERS, 1), 3, odds(kTop))
                        .dreamchasers(1)
                        .gold(8)
                        .build());
    // Passes hidden as false, while the full pack and the pick of this promotion pass true. The
    // flag is a bare bool in the middle of the argument list, so check its position when copying
    // the entry.
    packs.push_back(PackBuilder::init(PackType::PACK, u"dreamchasers_5"_s, u"Dreamchasers 5%"_s,
                                      u"pack_dreamchasers"_s, 25000, PackSubType::EVENT_PACK, false,
                                      Shield::makeForChance(ShieldType::DREAMCHASERS, 5), 3, odds(kPromo))
                        .additionalChance(0.05f, CardFilter::dreamchasers())
                        .gold(3)
                        .silver(6)
                        .build());
    // Picks use the common picture pack_player_pick, so the shield is what shows the promotion,
    // not the picture.
    packs.push_back(PackBuilder::init(PackType::PLAYER_PICK, u"pick_dreamchasers_3"_s, u"Pick Dreamchasers"_s,
                                      u"pack_player_pick"_s, 200000, PackSubType::PLAYER_PICK, true,
                                      Shield::make(ShieldType::DREAMCHASERS, 3), 3, odds(kHigh))
                        .dreamchasers(3)
                        .build());
    // Stands apart from the other TOTY entries, which come further down. The order of the
    // statements is the order of the catalogue, so moving it next to them would change that order.
    packs.push_back(PackBuilder::init(PackType::PLAYER_PICK, u"pick_toty3"_s, u"Pick TOTY"_s,
                                      u"pack_player_pick"_s, 400000, PackSubType::PLAYER_PICK, true,
                                      Shield::make(ShieldType::TOTY, 3), 3, odds(kHigh))
                        .toty(3)
                        .build());
    // Same build as the 86+ version with the floor one point lower, and kHigh in place of kTop.
    // The rating is repeated in code, name, picture and minOverall, but only minOverall restricts
    // the cards.
    packs.push_back(PackBuilder::init(PackType::PACK, u"all_85"_s, u"All 85+ Pack"_s, u"pack_all85"_s, 900000,
                                      PackSubType::PLUS_PACK, true, Shield::make(ShieldType::RARE, 9), 3,
                                      odds(kHigh))
                        .minOverall(85)
                        .gold(9)
                        .build());
    // Uses the shared set kElite, where the 94+, 92+ and 91+ packs write out their own lists.
    // Editing kElite for the TOTS packs would therefore change the odds rows of this pack too.
    packs.push_back(PackBuilder::init(PackType::PACK, u"93+"_s, u"93+ Pack"_s, u"pack_plus93"_s, 500000,
                                      PackSubType::PLUS_PACK, true, Shield::make(ShieldType::GOLD, 93), 3,
                                      odds(kElite))
                        .bothGenders()
                        .guaranteed(93, 1)
                        .gold(9)
                        .build());
    // Follows the promotion pattern: 1 + 8 slots, a shield number of 1 and the kTop set.
    packs.push_back(PackBuilder::init(PackType::PACK, u"birthday"_s, u"Birthday Pack"_s, u"pack_birthday"_s,
                                      150000, PackSubType::EVENT_PACK, true,
                                      Shield::make(ShieldType::BIRTHDAY, 1), 3, odds(kTop))
                        .birthday(1)
                        .gold(8)
                        .build());
    // On average one pack in twenty brings the extra card at 0.05f; the 3 gold and 6 silver slots
    // are there either way.
    packs.push_back(PackBuilder::init(PackType::PACK, u"birthday_5"_s, u"Birthday 5%"_s, u"pack_birthday"_s,
                                      25000, PackSubType::EVENT_PACK, false,
                                      Shield::makeForChance(ShieldType::BIRTHDAY, 5), 3, odds(kPromo))
                        .additionalChance(0.05f, CardFilter::birthday())
                        .gold(3)
                        .silver(6)
                        .build());
    // The count of 3 is the complete content, so a gold call would put ordinary cards among the
    // options.
    packs.push_back(PackBuilder::init(PackType::PLAYER_PICK, u"pick_birthday_3"_s, u"Pick Birthday"_s,
                                      u"pack_player_pick"_s, 200000, PackSubType::PLAYER_PICK, true,
                                      Shield::make(ShieldType::BIRTHDAY, 3), 3, odds(kHigh))
                        .birthday(3)
                        .build());
    // The setter fantasy and the factory CardFilter::fantasy() of the next entry have to stay in
    // step if the promotion is ever split or renamed.
    packs.push_back(PackBuilder::init(PackType::PACK, u"fantasy"_s, u"Fantasy Pack"_s, u"pack_fantasy"_s,
                                      150000, PackSubType::EVENT_PACK, true,
                                      Shield::make(ShieldType::FANTASY, 1), 3, odds(kTop))
                        .fantasy(1)
                        .gold(8)
                        .build());
    // Uses kPromo, as the other chance packs do: the odds rows are not those of the full pack,
    // which uses kTop.
    packs.push_back(PackBuilder::init(PackType::PACK, u"fantasy_5"_s, u"Fantasy 5%"_s, u"pack_fantasy"_s,
                                      25000, PackSubType::EVENT_PACK, false,
                                      Shield::makeForChance(ShieldType::FANTASY, 5), 3, odds(kPromo))
                        .additionalChance(0.05f, CardFilter::fantasy())
                        .gold(3)
                        .silver(6)
                        .build());
    // Uses kHigh, the set that the three-card picks in this function have in common.
    packs.push_back(PackBuilder::init(PackType::PLAYER_PICK, u"pick_fantasy_3"_s, u"Pick Fantasy"_s,
                                      u"pack_player_pick"_s, 200000, PackSubType::PLAYER_PICK, true,
                                      Shield::make(ShieldType::FANTASY, 3), 3, odds(kHigh))
                        .fantasy(3)
                        .build());
    // The setter and filter are spelled grassroot, without the final s that the code, the picture
    // and the shield type have.
    packs.push_back(PackBuilder::init(PackType::PACK, u"grassroots"_s, u"Grassroots Pack"_s,
                                      u"pack_grassroots"_s, 150000, PackSubType::EVENT_PACK, true,
                                      Shield::make(ShieldType::GRASSROOTS, 1), 3, odds(kTop))
                        .grassroot(1)
                        .gold(8)
                        .build());
    // A 1% chance is 0.01f in the draw and 1 in the shield. At a fifth of the 5% packs'
    // probability it costs 15000 against their usual 25000, so the price does not scale with the
    // chance.
    packs.push_back(PackBuilder::init(PackType::PACK, u"grassroots_1"_s, u"Grassroots 1%"_s,
                                      u"pack_grassroots"_s, 15000, PackSubType::EVENT_PACK, false,
                                      Shield::makeForChance(ShieldType::GRASSROOTS, 1), 3, odds(kPromo))
                        .additionalChance(0.01f, CardFilter::grassroot())
                        .gold(3)
                        .silver(6)
                        .build());
    // The code carries no count suffix, unlike pick_fantasy_3, though it offers three cards as
    // well.
    packs.push_back(PackBuilder::init(PackType::PLAYER_PICK, u"pick_grassroots"_s, u"Pick Grassroots"_s,
                                      u"pack_player_pick"_s, 200000, PackSubType::PLAYER_PICK, true,
                                      Shield::make(ShieldType::GRASSROOTS, 3), 3, odds(kHigh))
                        .grassroot(3)
                        .build());
    // The code is just future, while setter, shield and picture use the longer future stars form.
    // Do not confuse the setter with futureStarsEvo, which takes the same argument and would pass
    // the slot check.
    packs.push_back(PackBuilder::init(PackType::PACK, u"future"_s, u"Future Stars Pack"_s,
                                      u"pack_future_stars"_s, 150000, PackSubType::EVENT_PACK, true,
                                      Shield::make(ShieldType::FUTURE_STARS, 1), 3, odds(kTop))
                        .futureStars(1)
                        .gold(8)
                        .build());
    // The suffix 1 in the code is the percentage; compare pick suffixes such as pick_fantasy_3,
    // where the number counts cards.
    packs.push_back(PackBuilder::init(PackType::PACK, u"future_1"_s, u"Future Stars 1%"_s,
                                      u"pack_future_stars"_s, 15000, PackSubType::EVENT_PACK, false,
                                      Shield::makeForChance(ShieldType::FUTURE_STARS, 1), 3, odds(kPromo))
                        .additionalChance(0.01f, CardFilter::futureStars())
                        .gold(3)
                        .silver(6)
                        .build());
    // Like pick_grassroots, it leaves the count out of its code; the 3 in the setter and the
    // shield is what defines the offer.
    packs.push_back(PackBuilder::init(PackType::PLAYER_PICK, u"pick_future"_s, u"Pick Future Stars"_s,
                                      u"pack_player_pick"_s, 200000, PackSubType::PLAYER_PICK, true,
                                      Shield::make(ShieldType::FUTURE_STARS, 3), 3, odds(kHigh))
                        .futureStars(3)
                        .build());
    // Mixes all three tiers, 3 + 3 + 3 = 9, and promises one card of 86 or more within those nine.
    // Rares is 1 here, where most nine-card packs pass 3. The adPack call goes with the price of
    // 0.
    packs.push_back(PackBuilder::init(PackType::PACK, u"86+ads"_s, u"86+ AD Pack"_s, u"pack_plus86_ad"_s, 0,
                                      PackSubType::PLUS_PACK, true, Shield::make(ShieldType::GOLD, 86), 1,
                                      odds(kTop))
                        .adPack()
                        .guaranteed(86, 1)
                        .gold(3)
                        .silver(3)
                        .bronze(3)
                        .build());
    // The odds start at the guaranteed rating, 87 to 91. It passes hidden as false, while the 86+
    // ad pack passes true; otherwise only the rating, the odds and the texts differ.
    packs.push_back(PackBuilder::init(PackType::PACK, u"87+ads"_s, u"87+ AD Pack"_s, u"pack_plus87_ad"_s, 0,
                                      PackSubType::PLUS_PACK, false, Shield::make(ShieldType::GOLD, 87), 1,
                                      odds({87, 88, 89, 90, 91}))
                        .adPack()
                        .guaranteed(87, 1)
                        .gold(3)
                        .silver(3)
                        .bronze(3)
                        .build());
    // The size 30 is needed in three calls: cardCount lifts the limit from nine, gold fills it,
    // and guaranteed puts the 84 floor under every card. With guaranteed(84, 1) the pack would
    // still build but promise just one such card. The code puts the size before the rating, the
    // reverse of guaranteed's arguments.
    packs.push_back(PackBuilder::init(PackType::PACK, u"players_30_84"_s, u"84+ 30 Players"_s,
                                      u"pack_30_84"_s, 2000000, PackSubType::CLASSIC_PACK, true,
                                      Shield::make(ShieldType::RARE, 30), 0, odds({89, 90, 91, 92, 93}))
                        .guaranteed(84, 30)
                        .cardCount(30)
                        .gold(30)
                        .build());
    // Costs 600000 / 30 = 20000 per card. The 81+ packs with 50 and 100 cards come to the same
    // 20000, so a price change to one of them breaks that line.
    packs.push_back(PackBuilder::init(PackType::PACK, u"players_30_81"_s, u"81+ 30 Players"_s,
                                      u"pack_30_81"_s, 600000, PackSubType::CLASSIC_PACK, true,
                                      Shield::make(ShieldType::RARE, 30), 0, odds(kTop))
                        .guaranteed(81, 30)
                        .cardCount(30)
                        .gold(30)
                        .build());
    // Costs 5000000 / 50 = 100000 per card, as does the 100-card 84+ pack, while the 30-card
    // version works out at about 66667.
    packs.push_back(PackBuilder::init(PackType::PACK, u"players_50_84"_s, u"84+ 50 Players"_s,
                                      u"pack_50_84"_s, 5000000, PackSubType::CLASSIC_PACK, true,
                                      Shield::make(ShieldType::RARE, 50), 50, odds({89, 90, 91, 92, 93}))
                        .guaranteed(84, 50)
                        .cardCount(50)
                        .gold(50)
                        .build());
    // Without cardCount(50) the slot sum of 50 would be checked against the default of nine and
    // the entry would be rejected.
    packs.push_back(PackBuilder::init(PackType::PACK, u"players_50_81"_s, u"81+ 50 Players"_s,
                                      u"pack_50_81"_s, 1000000, PackSubType::CLASSIC_PACK, true,
                                      Shield::make(ShieldType::RARE, 50), 0, odds(kTop))
                        .guaranteed(81, 50)
                        .cardCount(50)
                        .gold(50)
                        .build());
    // Five old cards and four gold ones make nine; the shield number 5 counts the old cards only,
    // although its type is GOLD.
    packs.push_back(PackBuilder::init(PackType::PACK, u"oldcard"_s, u"Old Cards Pack"_s, u"pack_oldcard"_s,
                                      15000, PackSubType::SPECIAL_PACK, false,
                                      Shield::make(ShieldType::GOLD, 5), 3, odds(kPromo))
                        .ancientBasic(5)
                        .gold(4)
                        .build());
    // dontHaveGuaranteed is an option on the nine gold cards and not a slot, so the count stays at
    // gold(9) and not gold(8).
    packs.push_back(PackBuilder::init(PackType::PACK, u"donthave"_s, u"New Card Pack"_s, u"pack_donthave"_s,
                                      50000, PackSubType::CLASSIC_PACK, true,
                                      Shield::make(ShieldType::RARE, 1), 3, odds(kPromo))
                        .dontHaveGuaranteed()
                        .gold(9)
                        .build());
    // The size counts cards and badges together, 2 + 100 = 102. Setting cardCount(100) to match
    // the name would make the sum two too high. Rares is 2, no more than the number of player
    // cards in the pack.
    packs.push_back(PackBuilder::init(PackType::PACK, u"badges_100"_s, u"100 Badges Pack"_s,
                                      u"pack_100_badges2"_s, 100000, PackSubType::CLASSIC_PACK, true,
                                      Shield::make(ShieldType::GOLD, 100), 2, odds(kGold))
                        .cardCount(102)
                        .gold(2)
                        .badges(100)
                        .build());
    // Rares equals the size, 100 of 100. There is no guaranteed call, so no rating is promised
    // beyond what the gold filter lets through.
    packs.push_back(PackBuilder::init(PackType::PACK, u"players_gold_100"_s, u"100 Gold Players"_s,
                                      u"pack_100_gold"_s, 400000, PackSubType::CLASSIC_PACK, true,
                                      Shield::make(ShieldType::GOLD, 100), 100, odds(kStrong))
                        .cardCount(100)
                        .gold(100)
                        .build());
    // Works out at 1000 per card, a quarter of the gold version's 4000. Tier, shield type, picture
    // and odds set all change together from the gold entry.
    packs.push_back(PackBuilder::init(PackType::PACK, u"players_silver_100"_s, u"100 Silver Players"_s,
                                      u"pack_100_silver"_s, 100000, PackSubType::CLASSIC_PACK, true,
                                      Shield::make(ShieldType::SILVER, 100), 100, odds(kSilver))
                        .cardCount(100)
                        .silver(100)
                        .build());
    // The ratings are written out, since no named set is used for bronze; the range 60 to 64
    // belongs to this pack alone.
    packs.push_back(PackBuilder::init(PackType::PACK, u"players_bronze_100"_s, u"100 Bronze Players"_s,
                                      u"pack_100_bronze"_s, 30000, PackSubType::CLASSIC_PACK, true,
                                      Shield::make(ShieldType::BRONZE, 100), 100, odds({60, 61, 62, 63, 64}))
                        .cardCount(100)
                        .bronze(100)
                        .build());
    // The floor covers all 100 cards because the count in guaranteed equals the size. The price of
    // ten million fits easily in the qint64 parameter.
    packs.push_back(PackBuilder::init(PackType::PACK, u"players_100_84"_s, u"84+ 100 Players"_s,
                                      u"pack_100_84"_s, 10000000, PackSubType::CLASSIC_PACK, true,
                                      Shield::make(ShieldType::RARE, 100), 0, odds({90, 91, 92, 93, 94}))
                        .guaranteed(84, 100)
                        .cardCount(100)
                        .gold(100)
                        .build());
    // Lower floor than the pack above, and its odds list starts three points lower as well, at 87
    // instead of 90.
    packs.push_back(PackBuilder::init(PackType::PACK, u"players_100_81"_s, u"81+ 100 Players"_s,
                                      u"pack_100_81"_s, 2000000, PackSubType::CLASSIC_PACK, true,
                                      Shield::make(ShieldType::RARE, 100), 0, odds({87, 88, 89, 90, 91}))
                        .guaranteed(81, 100)
                        .cardCount(100)
                        .gold(100)
                        .build());
    // Rares is 12, half of the 24 cards. The shield number 24 follows the size, so a resize
    // touches cardCount, gold and the shield, and rares if the half is to be kept.
    packs.push_back(PackBuilder::init(PackType::PACK, u"jumbo_gold"_s, u"Jumbo Gold Pack"_s,
                                      u"pack_jumbo_gold"_s, 30000, PackSubType::CLASSIC_PACK, true,
                                      Shield::make(ShieldType::GOLD, 24), 12, odds(kGold))
                        .cardCount(24)
                        .gold(24)
                        .build());
    // Keeps the size and the 12 rares of the gold jumbo and changes the tier; silver(24) must
    // equal cardCount(24).
    packs.push_back(PackBuilder::init(PackType::PACK, u"jumbo_silver"_s, u"Jumbo Silver Pack"_s,
                                      u"pack_jumbo_silver"_s, 10000, PackSubType::CLASSIC_PACK, true,
                                      Shield::make(ShieldType::SILVER, 24), 12, odds(kSilver))
                        .cardCount(24)
                        .silver(24)
                        .build());
    // Has its own bronze list, 60 and then 62 to 65, which differs from the one in
    // players_bronze_100. An edit to one does not carry over to the other.
    packs.push_back(PackBuilder::init(PackType::PACK, u"jumbo_bronze"_s, u"Jumbo Bronze Pack"_s,
                                      u"pack_jumbo_bronze"_s, 3000, PackSubType::CLASSIC_PACK, true,
                                      Shield::make(ShieldType::BRONZE, 24), 12, odds({60, 62, 63, 64, 65}))
                        .cardCount(24)
                        .bronze(24)
                        .build());
    // Next step below the 93+ pack: one card promised at 92 or more, odds from 92 to 96, and
    // 100000 less. Like the other nine-card packs with a promised rating and only gold slots, it
    // calls bothGenders.
    packs.push_back(PackBuilder::init(PackType::PACK, u"92+"_s, u"92+ Pack"_s, u"pack_plus92"_s, 400000,
                                      PackSubType::PLUS_PACK, true, Shield::make(ShieldType::GOLD, 92), 3,
                                      odds({92, 93, 94, 95, 96}))
                        .bothGenders()
                        .guaranteed(92, 1)
                        .gold(9)
                        .build());
    // The toty filter is narrower in name than totyWithHonourable, which the two-card pick below
    // uses; swapping them compiles and leaves the slot sum intact.
    packs.push_back(PackBuilder::init(PackType::PACK, u"toty"_s, u"TOTY Pack"_s, u"pack_toty"_s, 250000,
                                      PackSubType::EVENT_PACK, true, Shield::make(ShieldType::TOTY, 1), 3,
                                      odds(kTop))
                        .toty(1)
                        .gold(8)
                        .build());
    // 0.01f and the shield's 1 both stand for one percent. In pick_toty3 the closing digit of the
    // code is a count instead.
    packs.push_back(PackBuilder::init(PackType::PACK, u"toty1"_s, u"TOTY 1%"_s, u"pack_toty"_s, 15000,
                                      PackSubType::EVENT_PACK, true,
                                      Shield::makeForChance(ShieldType::TOTY, 1), 3, odds(kPromo))
                        .additionalChance(0.01f, CardFilter::toty())
                        .gold(3)
                        .silver(6)
                        .build());
    // Five times the chance of toty1 for four times the price, 60000 against 15000.
    packs.push_back(PackBuilder::init(PackType::PACK, u"toty5"_s, u"TOTY 5%"_s, u"pack_toty"_s, 60000,
                                      PackSubType::EVENT_PACK, true,
                                      Shield::makeForChance(ShieldType::TOTY, 5), 3, odds(kPromo))
                        .additionalChance(0.05f, CardFilter::toty())
                        .gold(3)
                        .silver(6)
                        .build());
    // A pick of two, so the setter and the shield both say 2, and rares is 2 where the three-card
    // picks pass 3. The wider filter comes with a shield type of its own, TOTY_HM.
    packs.push_back(PackBuilder::init(PackType::PLAYER_PICK, u"pick_toty2"_s,
                                      u"Pick TOTY & Honourable Mentions"_s, u"pack_player_pick"_s, 250000,
                                      PackSubType::PLAYER_PICK, true, Shield::make(ShieldType::TOTY_HM, 2), 2,
                                      odds(kHigh))
                        .totyWithHonourable(2)
                        .build());
    // Calls withUndroppable, not the EqualChance variant of the red TOTS packs; both take one
    // filter and stand for one slot, so a mix-up would pass the slot check. The one reward card
    // and gold(8) give nine.
    packs.push_back(PackBuilder::init(PackType::PACK, u"sbc_pack"_s, u"Challenge Rewards Pack"_s,
                                      u"pack_sbc"_s, 100000, PackSubType::SPECIAL_PACK, true,
                                      Shield::make(ShieldType::RARE, 1), 3, odds(kGold))
                        .withUndroppable(CardFilter::sbcRewardAbove60())
                        .gold(8)
                        .build());
    // Lowest of the 91+ to 94+ packs, which cost 290000, 400000, 500000 and 700000. Its odds list
    // of 91 to 95 overlaps the next one up and is shifted by a single point.
    packs.push_back(PackBuilder::init(PackType::PACK, u"91+"_s, u"91+ Pack"_s, u"pack_plus91"_s, 290000,
                                      PackSubType::PLUS_PACK, true, Shield::make(ShieldType::GOLD, 91), 3,
                                      odds({91, 92, 93, 94, 95}))
                        .bothGenders()
                        .guaranteed(91, 1)
                        .gold(9)
                        .build());
    // From here on the promotions pair the full pack with a 2% chance pack in place of the earlier
    // 5% or 1%; full pack and pick prices stay at 150000 and 200000.
    packs.push_back(PackBuilder::init(PackType::PACK, u"numerofut"_s, u"Numerofut Pack"_s,
                                      u"pack_numerofut"_s, 150000, PackSubType::EVENT_PACK, true,
                                      Shield::make(ShieldType::NUMEROFUT, 1), 3, odds(kTop))
                        .numerofut(1)
                        .gold(8)
                        .build());
    // On average two packs in a hundred bring the extra card. The price of 20000 lies between the
    // 15000 of the 1% promotion packs and the 25000 of the 5% ones.
    packs.push_back(PackBuilder::init(PackType::PACK, u"numerofut_2"_s, u"Numerofut 2%"_s,
                                      u"pack_numerofut"_s, 20000, PackSubType::EVENT_PACK, false,
                                      Shield::makeForChance(ShieldType::NUMEROFUT, 2), 3, odds(kPromo))
                        .additionalChance(0.02f, CardFilter::numerofut())
                        .gold(3)
                        .silver(6)
                        .build());
    // Three slots from the same setter as the full pack, with the count raised from 1 to 3.
    packs.push_back(PackBuilder::init(PackType::PLAYER_PICK, u"pick_numerofut_3"_s, u"Pick Numerofut"_s,
                                      u"pack_player_pick"_s, 200000, PackSubType::PLAYER_PICK, true,
                                      Shield::make(ShieldType::NUMEROFUT, 3), 3, odds(kHigh))
                        .numerofut(3)
                        .build());
    // The code and display name leave out the word winter that setter, filter and shield type
    // carry; search for both forms when changing this promotion.
    packs.push_back(PackBuilder::init(PackType::PACK, u"wildcard"_s, u"Wildcards Pack"_s, u"pack_wildcard"_s,
                                      150000, PackSubType::EVENT_PACK, true,
                                      Shield::make(ShieldType::WINTER_WILDCARD, 1), 3, odds(kTop))
                        .winterWildcard(1)
                        .gold(8)
                        .build());
    // To change the chance, edit 0.02f, the shield's 2, the code suffix and the name together; the
    // draw itself depends on the fraction.
    packs.push_back(PackBuilder::init(PackType::PACK, u"wildcard_2"_s, u"Wildcards 2%"_s, u"pack_wildcard"_s,
                                      20000, PackSubType::EVENT_PACK, false,
                                      Shield::makeForChance(ShieldType::WINTER_WILDCARD, 2), 3, odds(kPromo))
                        .additionalChance(0.02f, CardFilter::winterWildcard())
                        .gold(3)
                        .silver(6)
                        .build());
    // Its code suffix 3 is a number of cards, whereas the 2 in wildcard_2 is a percentage.
    packs.push_back(PackBuilder::init(PackType::PLAYER_PICK, u"pick_wildcard_3"_s, u"Pick Wildcards"_s,
                                      u"pack_player_pick"_s, 200000, PackSubType::PLAYER_PICK, true,
                                      Shield::make(ShieldType::WINTER_WILDCARD, 3), 3, odds(kHigh))
                        .winterWildcard(3)
                        .build());
    // Code globe is shortened, while the picture uses the full globetrotters; each string has to
    // be changed on its own.
    packs.push_back(PackBuilder::init(PackType::PACK, u"globe"_s, u"Globetrotters Pack"_s,
                                      u"pack_globetrotters"_s, 150000, PackSubType::EVENT_PACK, true,
                                      Shield::make(ShieldType::GLOBETROTTERS, 1), 3, odds(kTop))
                        .globetrotters(1)
                        .gold(8)
                        .build());
    // The chance card comes from the factory CardFilter::globetrotters(), the same name as the
    // setter in the full pack.
    packs.push_back(PackBuilder::init(PackType::PACK, u"globe_2"_s, u"Globetrotters 2%"_s,
                                      u"pack_globetrotters"_s, 20000, PackSubType::EVENT_PACK, false,
                                      Shield::makeForChance(ShieldType::GLOBETROTTERS, 2), 3, odds(kPromo))
                        .additionalChance(0.02f, CardFilter::globetrotters())
                        .gold(3)
                        .silver(6)
                        .build());
    // Offers only globetrotters cards, three of them, which is also the whole slot sum.
    packs.push_back(PackBuilder::init(PackType::PLAYER_PICK, u"pick_globe_3"_s, u"Pick Globetrotters"_s,
                                      u"pack_player_pick"_s, 200000, PackSubType::PLAYER_PICK, true,
                                      Shield::make(ShieldType::GLOBETROTTERS, 3), 3, odds(kHigh))
                        .globetrotters(3)
                        .build());
    // One promised succession card and eight gold ones; to promise two, the gold count would have
    // to drop to 7 and the shield number rise to 2.
    packs.push_back(PackBuilder::init(PackType::PACK, u"succession"_s, u"Succession Pack"_s,
                                      u"pack_succession"_s, 150000, PackSubType::EVENT_PACK, true,
                                      Shield::make(ShieldType::SUCCESSION, 1), 3, odds(kTop))
                        .succession(1)
                        .gold(8)
                        .build());
    // Without a succession slot the nine cards must come from 3 gold and 6 silver, so the extra
    // card never replaces one of them in the count.
    packs.push_back(PackBuilder::init(PackType::PACK, u"succession_2"_s, u"Succession 2%"_s,
                                      u"pack_succession"_s, 20000, PackSubType::EVENT_PACK, false,
                                      Shield::makeForChance(ShieldType::SUCCESSION, 2), 3, odds(kPromo))
                        .additionalChance(0.02f, CardFilter::succession())
                        .gold(3)
                        .silver(6)
                        .build());
    // The shield number repeats the setter's count; it is passed separately and does not follow by
    // itself.
    packs.push_back(PackBuilder::init(PackType::PLAYER_PICK, u"pick_succession_3"_s, u"Pick Succession"_s,
                                      u"pack_player_pick"_s, 200000, PackSubType::PLAYER_PICK, true,
                                      Shield::make(ShieldType::SUCCESSION, 3), 3, odds(kHigh))
                        .succession(3)
                        .build());
    // The three mastery promotions are built alike and differ only in colour. The colour occurs in
    // code, name, picture, shield type and filter, and a copy that misses the filter would still
    // build with the wrong cards.
    packs.push_back(PackBuilder::init(PackType::PACK, u"yellow_mastery"_s, u"Yellow Mastery Pack"_s,
                                      u"pack_yellow_mastery"_s, 150000, PackSubType::EVENT_PACK, true,
                                      Shield::make(ShieldType::YELLOW_MASTERY, 1), 3, odds(kTop))
                        .yellowMastery(1)
                        .gold(8)
                        .build());
    // Passes hidden as true, as the blue and red versions do, while the 2% packs of the four
    // promotions before it pass false.
    packs.push_back(PackBuilder::init(PackType::PACK, u"yellow_mastery_2"_s, u"Yellow Mastery 2%"_s,
                                      u"pack_yellow_mastery"_s, 20000, PackSubType::EVENT_PACK, true,
                                      Shield::makeForChance(ShieldType::YELLOW_MASTERY, 2), 3, odds(kPromo))
                        .additionalChance(0.02f, CardFilter::yellowMastery())
                        .gold(3)
                        .silver(6)
                        .build());
    // The pick costs 50000 more than the full pack and contains mastery cards only, with no gold
    // slots beside them.
    packs.push_back(PackBuilder::init(PackType::PLAYER_PICK, u"pick_yellow_mastery_3"_s,
                                      u"Pick Yellow Mastery"_s, u"pack_player_pick"_s, 200000,
                                      PackSubType::PLAYER_PICK, true,
                                      Shield::make(ShieldType::YELLOW_MASTERY, 3), 3, odds(kHigh))
                        .yellowMastery(3)
                        .build());
    // Colour is chosen by the setter blueMastery; the BLUE_MASTERY shield type has to be kept in
    // line by hand.
    packs.push_back(PackBuilder::init(PackType::PACK, u"blue_mastery"_s, u"Blue Mastery Pack"_s,
                                      u"pack_blue_mastery"_s, 150000, PackSubType::EVENT_PACK, true,
                                      Shield::make(ShieldType::BLUE_MASTERY, 1), 3, odds(kTop))
                        .blueMastery(1)
                        .gold(8)
                        .build());
    // Chance and shield agree at 2%: 0.02f as a fraction, 2 as a whole number.
    packs.push_back(PackBuilder::init(PackType::PACK, u"blue_mastery_2"_s, u"Blue Mastery 2%"_s,
                                      u"pack_blue_mastery"_s, 20000, PackSubType::EVENT_PACK, true,
                                      Shield::makeForChance(ShieldType::BLUE_MASTERY, 2), 3, odds(kPromo))
                        .additionalChance(0.02f, CardFilter::blueMastery())
                        .gold(3)
                        .silver(6)
                        .build());
    // Keeps rares at 3, equal to the three cards offered.
    packs.push_back(PackBuilder::init(PackType::PLAYER_PICK, u"pick_blue_mastery_3"_s, u"Pick Blue Mastery"_s,
                                      u"pack_player_pick"_s, 200000, PackSubType::PLAYER_PICK, true,
                                      Shield::make(ShieldType::BLUE_MASTERY, 3), 3, odds(kHigh))
                        .blueMastery(3)
                        .build());
    // RED_MASTERY is a shield type of its own, separate from the TOTS_RED used by the champions
    // packs.
    packs.push_back(PackBuilder::init(PackType::PACK, u"red_mastery"_s, u"Red Mastery Pack"_s,
                                      u"pack_red_mastery"_s, 150000, PackSubType::EVENT_PACK, true,
                                      Shield::make(ShieldType::RED_MASTERY, 1), 3, odds(kTop))
                        .redMastery(1)
                        .gold(8)
                        .build());
    // The filter appears as redMastery() here and as the redMastery setter in the entries on
    // either side; all three must name the same colour.
    packs.push_back(PackBuilder::init(PackType::PACK, u"red_mastery_2"_s, u"Red Mastery 2%"_s,
                                      u"pack_red_mastery"_s, 20000, PackSubType::EVENT_PACK, true,
                                      Shield::makeForChance(ShieldType::RED_MASTERY, 2), 3, odds(kPromo))
                        .additionalChance(0.02f, CardFilter::redMastery())
                        .gold(3)
                        .silver(6)
                        .build());
    // Last of the event packs; an entry appended after it lands directly before the first store
    // pack in the finished list.
    packs.push_back(PackBuilder::init(PackType::PLAYER_PICK, u"pick_red_mastery_3"_s, u"Pick Red Mastery"_s,
                                      u"pack_player_pick"_s, 200000, PackSubType::PLAYER_PICK, true,
                                      Shield::make(ShieldType::RED_MASTERY, 3), 3, odds(kHigh))
                        .redMastery(3)
                        .build());
}

} // namespace catalogue

// Builds a fresh list at each call, so no pack objects are shared between the results of two calls
// through this function.
std::vector<PackPtr> writtenOutPacks() {
    std::vector<PackPtr> packs;
    // Sets aside room only and leaves the list empty, so appending up to 211 packs causes no
    // reallocation. The number is not a limit: with more packs the vector just grows, and with
    // fewer some room stays unused.
    packs.reserve(211);
    // Both append functions add to the end of the same vector, so the order of these two calls
    // puts the event packs ahead of the store packs. Swapping them would change the catalogue
    // order.
    catalogue::appendEventPacks(packs);
    catalogue::appendStorePacks(packs);
    // Returning the local vector by name moves it or builds it in place, so the pack pointers are
    // not copied one by one.
    return packs;
}

} // namespace zorv::packs
