/*
 * Carries the logic behind the pack screens: opening and paying for packs, keeping or selling what
 * was drawn, choosing the next pack, and staging the reveal. Presenters look up the pack and pass
 * the work to the card service and the wallet, using a ledger unit where a card and coins must
 * change together. The reveal state tracks which cards face up, and the sell rules read it. The
 * walkout timeline is a queue of timed steps that change one stage object as the caller advances
 * the clock. The rest are small rules for odds text, menus and starter choices.
 */
#include "packs/qml/packopening.h"

#include "base/fatal.h"
#include "base/logging.h"
#include "base/random.h"
#include "base/screenservices.h"
#include "cards/cardtype.h"
#include "cards/reference.h"
#include "storage/gameenvironmentdata.h"
#include "storage/ledger.h"

#include <QtDebug>

#include <algorithm>
#include <map>
#include <random>

namespace zorv::packs {

std::int64_t GameEnvironmentCoins::coins() const {
    return m_wallet.coins();
}
void GameEnvironmentCoins::spendCoins(std::int64_t amount) {
    m_wallet.spendCoins(amount);
}
void GameEnvironmentCoins::addCoins(std::int64_t amount) {
    m_wallet.addCoins(amount);
}

const PackScreenServices& PackScreenServices::of(const QObject* screenObject) {
    return base::serviceOf<PackScreenServices>(screenObject);
}

const Pack* findPack(const PackDao* packs, const QString& code) {
    // The catalogue holds its packs for as long as it lives.
    const PackPtr pack = packs ? packs->getPack(code) : nullptr;
    // A missing catalogue is reported the same way as an unknown code, so callers have one null
    // case to handle.
    if (!pack) qCWarning(lc::packs).noquote() << "Unknown pack code, nothing opened:" << code;
    return pack.get();
}

namespace {

PackOpening unavailableOpening() {
    PackOpening refused;
    refused.error = QStringLiteral("unavailable");
    return refused;
}

} // namespace

// ---- presenters

ShowPackPresenterImpl::ShowPackPresenterImpl(CardService& service, PackCoins& wallet,
                                             const cards::PriceDao& prices, const PackDao* packs,
                                             QString packCode)
    : m_service(service)
    , m_wallet(wallet)
    , m_prices(prices)
    , m_packs(packs)
    , m_packCode(std::move(packCode)) {}

PackOpening ShowPackPresenterImpl::openPack(bool free) {
    const Pack* pack = findPack(m_packs, m_packCode);
    if (!pack) return unavailableOpening();
    if (free) return m_service.openPack(*pack, true);
    // The price is read from the catalogue pack at the moment of opening.
    return m_service.openPackPaying(*pack, m_wallet, pack->getPrice());
}

bool ShowPackPresenterImpl::hasEnoughCoins() const {
    const Pack* pack = findPack(m_packs, m_packCode);
    // A balance equal to the price is enough; an unknown code counts as not affordable.
    return pack && m_wallet.coins() >= pack->getPrice();
}

PackOpening ShowPackPresenterImpl::openAdPack() {
    // Ignores the presenter's own pack code: the advert pack has a fixed one and is opened without
    // payment.
    const Pack* pack = findPack(m_packs, QString::fromLatin1(kAdPackCode));
    return pack ? m_service.openPack(*pack, true) : unavailableOpening();
}

bool ShowPackPresenterImpl::quickSell(const cards::CardInfo& entry) {
    // The entry must be either a card with an owned copy or a badge with an item id; anything else
    // is a programming error and stops. Checking before the ledger unit is what allows the
    // unguarded dereferences inside it.
    if (entry.inventoryCard) {
        if (!ownedCopy(entry)) base::fatalStop("Quick sell of a card the club does not hold");
    } else if (!entry.inventoryItem || !entry.inventoryItem->inventoryItemId) {
        base::fatalStop("Quick sell of a badge without an inventory item id");
    }
    // The row leaves and the price arrives in one unit of work; a card sold already (another
    // screen, a second tap) refuses it and pays nothing.
    const auto refused = storage::Ledger::run([&](storage::Connection&) {
        if (entry.inventoryCard) {
            m_service.sellCard(*ownedCopy(entry));
        } else if (!m_service.inventoryItemDao().deleteItem(*entry.inventoryItem->inventoryItemId)) {
            // Throwing ends the unit before the coins are added and makes it come back as a
            // refusal.
            throw storage::LedgerError(storage::LedgerError::Kind::Gone,
                                       "The badge is no longer in the club");
        }
        m_wallet.addCoins(entry.computeQuickSellValue(m_prices));
    });
    // Also reset on success, so the text of an earlier refusal does not linger.
    m_refusalKey = refused ? refused->textKey() : QString();
    if (refused) qWarning().noquote() << "Quick sell refused:" << refused->what();
    return !refused;
}

PackOpenResult OpenPackPresenterImpl::openPack(const Pack& pack) {
    PackOpenResult result;
    if (pack.isPlayerPick()) {
        // A player pick is just drawn here; no card joins the club until keepPick is called with
        // the chosen one.
        result.pickCards = m_service.drawPackCards(pack);
        result.playerPick = true;
        return result;
    }
    PackOpening opening = m_service.openPack(pack, true);
    result.packInfo = opening.result;
    result.error = opening.error;
    return result;
}

PackOpenResult OpenPackPresenterImpl::buyAndOpenPack(const Pack& pack) {
    if (pack.isPlayerPick()) {
        // Paid when the pick is kept, so leaving the pick screen costs nothing; the keep's debit
        // refuses a balance that fell in the meantime.
        PackOpenResult result;
        // An early check so that a pick the player cannot pay for is not shown. No coins move
        // here.
        if (m_wallet.coins() < pack.getPrice()) {
            result.error = QStringLiteral("not_enough_coins");
            return result;
        }
        result.pickCards = m_service.drawPackCards(pack);
        result.playerPick = true;
        return result;
    }
    PackOpening opening = m_service.openPackPaying(pack, m_wallet, pack.getPrice());
    PackOpenResult result;
    result.packInfo = opening.result;
    result.error = opening.error;
    return result;
}

bool OpenPackPresenterImpl::keepPick(const Pack& pack, const cards::CardPtr& card, bool paid) {
    // A free pick has price 0 and skips the debit. For a paid one the debit comes first, in the
    // same unit as the card, so a refused payment leaves the card out and the result is false.
    const std::int64_t price = paid ? pack.getPrice() : 0;
    return !storage::Ledger::run([&](storage::Connection&) {
        if (price) m_wallet.spendCoins(price);
        m_service.addCard(card, true);
    });
}

// ---- next-pack rules

bool canOpenNextPack(const PackScreenServices& s, const Pack& pack, PackSource source) {
    // This function asks and changes nothing; preOpenNextPack is its counterpart that consumes the
    // stored pack or marks the lightning pack as opened.
    const QString code = pack.code.value_or(QString());
    // Without a wallet the balance counts as 0, so a pack with a positive price is refused.
    const std::int64_t coins = s.wallet ? s.wallet->coins() : 0;
    switch (source) {
    case PackSource::SHOP:
        qCInfo(lc::packs).noquote() << "It is a Shop pack " << code;
        return !pack.isAdPack() && coins >= pack.getPrice();
    case PackSource::MY_PACKS:
        // A stored pack needs no price check: one group with the same code is enough.
        if (!s.myPacksDao) return false;
        for (const MyPackPtr& group : s.myPacksDao->getAllPacks()) {
            if (group->packCode == code) {
                qCInfo(lc::packs).noquote() << "Pack found " << code;
                return true;
            }
        }
        return false;
    case PackSource::REWARD_VIDEO:
        qCInfo(lc::packs).noquote() << "It is a Reward video pack " << code;
        return false;
    case PackSource::LIGHTING_ROUND:
    case PackSource::LIGHTING_ROUND_CLAN: {
        qCInfo(lc::packs).noquote() << "It is a Lighting pack " << code;
        // A lightning pack must pass three tests: the count hook is set, it reports at least 1 for
        // this source and code, and the balance covers the price. An unset hook or an empty answer
        // refuses.
        if (pack.isAdPack() || !s.lightningCount) return false;
        const std::optional<std::int64_t> count = s.lightningCount(source, code);
        if (!count) return false;
        qCInfo(lc::packs).noquote() << "counts: " << *count;
        if (*count < 1) return false;
        if (coins < pack.getPrice()) {
            qCInfo(lc::packs).noquote() << "Lighting round pack !hasEnoughCashForNextPack";
            return false;
        }
        return true;
    }
    }
    return false;
}

bool preOpenNextPack(const PackScreenServices& s, const Pack& pack, PackSource source) {
    // Call this once per opening: for stored packs each call deletes one more pack, and for
    // lightning packs each call reports another one as opened.
    const QString code = pack.code.value_or(QString());
    switch (source) {
    case PackSource::SHOP:
        qCInfo(lc::packs).noquote() << "preOpenNextPack Shop pack: " << code;
        return false;
    case PackSource::MY_PACKS:
        qCInfo(lc::packs).noquote() << "My pack looking for: " << code;
        if (s.myPacksDao) {
            for (const MyPackPtr& group : s.myPacksDao->getAllPacks()) {
                if (group->packCode == code) {
                    qCInfo(lc::packs).noquote()
                        << "Found: " << code << " remove " << group->lastInventoryPackId;
                    // Removes one pack of the group, not the whole group, and returns at once, so
                    // the loop does not go on over a list that the deletion may have made stale.
                    s.myPacksDao->deletePack(group->lastInventoryPackId);
                    return true;
                }
            }
        }
        qCInfo(lc::packs).noquote() << "Not Found:" << code;
        return false;
    case PackSource::REWARD_VIDEO:
        qCInfo(lc::packs).noquote() << "preOpenNextPack reward video pack: " << code;
        return true;
    case PackSource::LIGHTING_ROUND:
    case PackSource::LIGHTING_ROUND_CLAN:
        qCInfo(lc::packs).noquote() << "Inc Lighting pack " << code;
        if (s.markLightningPackOpened) s.markLightningPackOpened(source, code);
        return false;
    }
    return false;
}

// ---- reveal state

ShowPackState::ShowPackState() {
    qCInfo(lc::packs).noquote() << "new instance of ShowPackState";
    clear();
}

void ShowPackState::clear() {
    qCInfo(lc::packs).noquote() << "clear";
    // Restores all kSlots flags to face down; the constructor relies on this to give the vector
    // its size.
    m_visible.assign(kSlots, false);
    m_cardInfo.reset();
    m_clickedCardIndex = -1;
}

bool ShowPackState::isFaceUp(int index) const {
    // Doubles as the bounds check for callers: a negative index or one past the slots is simply
    // not face up.
    return index >= 0 && index < static_cast<int>(m_visible.size()) && m_visible[index];
}

void ShowPackState::revealFirstNine() {
    for (int i = 0; i < 9 && i < static_cast<int>(m_visible.size()); ++i)
        m_visible[i] = true;
}

void ShowPackState::revealAll(int count) {
    // Limited by the slot count, so a larger `count` is harmless; cards beyond `count` keep their
    // state.
    for (int i = 0; i < count && i < static_cast<int>(m_visible.size()); ++i)
        m_visible[i] = true;
}

bool ShowPackState::select(int index, const std::vector<cards::CardInfo>& cards) {
    // A refused selection leaves the previous one in place. There may be more slots than cards,
    // hence the second test.
    if (!isFaceUp(index) || index >= static_cast<int>(cards.size())) return false;
    m_clickedCardIndex = index;
    m_cardInfo = cards[index];
    return true;
}

void ShowPackState::markSold(int index) {
    // A sold card is turned face down, which makes both select and sellResults pass over it, so it
    // cannot be sold twice through them.
    if (index >= 0 && index < static_cast<int>(m_visible.size())) m_visible[index] = false;
}

std::vector<bool> sellResults(const std::vector<cards::CardInfo>& cards, const ShowPackState& state,
                              bool keepNew, const std::function<void(const cards::CardInfo&)>& sell) {
    // One flag per card, in the same order, true for cards that stay. For a card sold earlier, a
    // favourite and a plain card, with keepNew off, the result is false, true, false and `sell`
    // runs once, for the third.
    std::vector<bool> kept;
    kept.reserve(cards.size());
    for (size_t i = 0; i < cards.size(); ++i) {
        const cards::CardInfo& entry = cards[i];
        if (!state.isFaceUp(static_cast<int>(i))) {
            kept.push_back(false);
            continue;
        }
        // The favourite mark is consulted for cards alone; a badge is protected just by being on
        // sale.
        const bool protectedEntry =
            entry.inventoryCard ? (entry.isOnSale() || entry.isFavorite()) : entry.isOnSale();
        if (protectedEntry || (keepNew && entry.isNew)) {
            kept.push_back(true);
            continue;
        }
        sell(entry);
        kept.push_back(false);
    }
    return kept;
}

int maxListableOverall(const storage::TraderLevelLimits& limits, std::int64_t tradeLevel) {
    return static_cast<int>(limits.maxMarketOverall(tradeLevel));
}

ResultMarketDecision decideResultMarketAction(const ResultMarketFacts& f) {
    const auto refuse = [](const char* key) {
        return ResultMarketDecision{ResultMarketAction::Refused, QString::fromLatin1(key)};
    };
    // The order of tests decides the answer. Removal comes first, so a listed card can be taken
    // off sale even if a later rule would forbid listing it. A favourite above the rating limit
    // gets the favourite message, since that test comes before the rating one. A rating equal to
    // the limit may be listed.
    if (f.onSale) return {ResultMarketAction::RemoveFromSale, {}};
    if (f.favorite) return refuse("cant_market_favourite");
    if (f.droppableInform) return refuse("card_is_untradeable_event");
    if (f.challengeReward) return refuse("card_is_untradeable_in_sbc");
    if (!f.tradeable) return refuse("card_is_untradeable");
    if (f.overall > f.maxListableOverall) return refuse("put_on_sale_over_max_overall");
    return {ResultMarketAction::PutOnSale, {}};
}

// ---- walkout card

bool walkoutHasTunnel(int leadOverall) {
    // A rating of 82 has no tunnel, 83 has one.
    return leadOverall > 82;
}

QString walkoutPodiumImage(std::optional<cards::CardType> type, int overall) {
    // A TOTW card below 75 falls through to silver, and a missing type is treated as an ordinary
    // card. walkoutTrianglesImage uses the same cut, so change both together to keep the images
    // matching.
    if (type && cards::isTotw(*type) && overall >= 75) return QStringLiteral("dol_podest_totw");
    return overall < 75 ? QStringLiteral("dol_podest_silver") : QStringLiteral("dol_podest");
}

QString walkoutTrianglesImage(std::optional<cards::CardType> type, int overall) {
    if (type && cards::isTotw(*type) && overall >= 75) return QStringLiteral("triangles_totw");
    return overall < 75 ? QStringLiteral("triangles_silver") : QStringLiteral("triangles_gold");
}

std::optional<QString> tunnelImageOf(cards::CardType type) {
    // Kinds are compared as raw strings, so a misspelt name compiles but does not match. A kind
    // without a row gives nullopt and the caller must have its own fallback.
    static const std::vector<std::pair<QStringList, QString>> rows = {
        {{"HERO_CLUB"}, "tunel_hero"},
        {{"TRAILBLAZERS"}, "tunel_trailblazers"},
        {{"RUSH"}, "tunel_rush"},
        {{"RTTK", "WOMEN_RTTK", "RTTF"}, "tunel_rttk"},
        {{"TOTW_GOLD"}, "tunel_totw"},
        {{"LEGEND"}, "tunel_icon"},
        {{"CENTURIONS_ICON"}, "tunel_centurions_icon"},
        {{"CENTURIONS", "CENTURIONS2"}, "tunel_centurions"},
        {{"TRACK_STAR", "TRACK_STAR_HERO"}, "tunel_track_stars"},
        {{"FC_PRO"}, "tunel_fc_pro"},
        {{"EURO_RTTK", "RTTF_EUROPA"}, "tunel_europa_league"},
        {{"BALON"}, "tunel_balon"},
        {{"HERO_ORIGIN", "HERO_PRIME"}, "tunel_pink_hero"},
        {{"THUNDERSTRUCK"}, "tunel_thunderstruck"},
        {{"ICON_THUNDERSTRUCK"}, "tunel_thunderstruck_icon"},
        {{"WINTER_WILDCARD", "WINTER_WILDCARD_HERO", "WINTER_WILDCARD_EVO", "ICON_WILDCARD"},
         "tunel_wildcards"},
        {{"SUCCESSION", "SUCCESSION_HERO"}, "tunel_succession"},
        {{"ICON_SUCCESSION"}, "tunel_succession_icon"},
        {{"GLOBETROTTERS"}, "tunel_globetrotters"},
        {{"TOTY"}, "tunel_toty"},
        {{"TOTY_ICON"}, "tunel_toty_icon"},
        {{"NUMEROFUT"}, "tunel_numerofut"},
        {{"FUTURE_STARS", "FUTURE_STARS_EVO"}, "tunel_future_stars"},
        {{"FUTURE_STARS_ICON"}, "tunel_icon_future_stars"},
        {{"GRASSROOT", "GRASSROOT_EVO", "GRASSROOT_ICON", "GRASSROOT_HERO"}, "tunel_grassroots"},
        {{"FANTASY", "FANTASY_HERO"}, "tunel_fantasy"},
        {{"BIRTHDAY", "BIRTHDAY_ICON", "BIRTHDAY_HERO", "BIRTHDAY_EVO1", "BIRTHDAY_18", "BIRTHDAY_19",
          "BIRTHDAY_20"},
         "tunel_birthday"},
        {{"DREAMCHASERS_UCL", "DREAMCHASERS_UWCL", "DREAMCHASERS_HERO"},
         "tunel_immortals_dreamchasers_ucl_wucl"},
        {{"DREAMCHASERS_UECL"}, "tunel_immortals_dreamchasers_conference"},
        {{"DREAMCHASERS_UEL"}, "tunel_immortals_dreamchasers_europa"},
        {{"IMMORTALS_ICON"}, "tunel_immortals_icon"},
        {{"IMMORTALS_HERO", "IMMORTALS_HERO_EVO"}, "tunel_immortals_hero"},
        {{"DREAMCHASERS_ICON"}, "tunel_immortals_dreamchasers_icon"},
        {{"TOTS_GOLD", "TOTS_MOMENTS", "TOTS_EVO", "TOTS_20", "TOTS_18", "TOTS_19"}, "tunel_tots"},
        {{"TOTS_HIGHLIGHTS"}, "tunel_tots_highlights"},
        {{"TOTS_CHAMPIONS"}, "tunel_tots_champions"},
    };
    const QString raw = cards::rawValueString(type);
    for (const auto& [kinds, image] : rows)
        if (kinds.contains(raw)) return image;
    return std::nullopt;
}

// ---- walkout timeline

WalkoutTimeline::WalkoutTimeline(WalkoutSetup setup)
    : m_setup(setup) {
    // Set at construction, so the tunnel is already part of the stage before appear is called.
    m_stage.showTunel = !setup.forPackAndPlay && setup.hasTunnel;
}

int WalkoutTimeline::tunnelMs() const {
    if (!m_setup.hasTunnel || m_setup.forPackAndPlay) return 0;
    // Each tunnel stage takes 1200 ms: flag, position and league make 3600, and the club stage,
    // which icons skip, brings it to 4800. This must match the steps scheduled in appear.
    return m_setup.leadIsIcon ? 3600 : 4800;
}

void WalkoutTimeline::schedule(qint64 at, std::function<void()> run) {
    // The running number settles ties, so steps due at the same time run in the order they were
    // scheduled.
    m_steps.push_back({at, m_order++, std::move(run)});
}

qint64 WalkoutTimeline::nextDue() const {
    // -1 means that nothing is pending, which is why step times must not be negative.
    qint64 best = -1;
    for (const Step& s : m_steps)
        if (best < 0 || s.at < best) best = s.at;
    return best;
}

void WalkoutTimeline::appear(qint64 now) {
    if (m_appeared) return;
    m_appeared = true;
    // The steps hold references to this object's stage, and one holds `this`, so the timeline must
    // not be moved or destroyed and its steps run elsewhere.
    WalkoutStage& st = m_stage;
    if (m_setup.showSkip) schedule(now + 1500, [&st] { st.canSkip = true; });
    if (m_setup.forPackAndPlay) {
        reveal(now);
        advanceTo(now);
        return;
    }
    const int c = tunnelMs();
    if (c > 0) {
        schedule(now, [&st] {
            st.scaleOutTunel = true;
            st.opacityFlag = 1;
            st.scaleOutFlag = true;
        });
        schedule(now + 600, [&st] { st.opacityFlag = 0; });
        schedule(now + 1200, [&st] {
            st.opacityPosition = 1;
            st.scaleOutPosition = true;
        });
        schedule(now + 1800, [&st] { st.opacityPosition = 0; });
        schedule(now + 2400, [&st] {
            st.opacityLeague = 1;
            st.scaleOutLeague = true;
        });
        schedule(now + 3000, [&st] { st.opacityLeague = 0; });
        if (!m_setup.leadIsIcon) {
            schedule(now + 3600, [&st] {
                st.opacityClub = 1;
                st.scaleOutClub = true;
            });
            schedule(now + 4200, [&st] { st.opacityClub = 0; });
        }
    }
    const qint64 at = now + c;
    schedule(at, [this, at] {
        m_stage.showTunel = false;
        // Uses the planned time, not the time of the tick that runs the step, so a late tick does
        // not delay the reveal. With a 4800 ms tunnel starting at 0, the reveal counts from 4800
        // even if the step runs at 5000.
        reveal(at);
        m_stage.scaleOut = true;
    });
    schedule(at + 2000, [&st] { st.showConfetti = true; });
    if (m_setup.doubleWalkout) schedule(at + 5500, [&st] { st.showConfetti2 = true; });
    // Runs what is due immediately, such as the first tunnel stage, or the start of the reveal
    // when there is no tunnel.
    advanceTo(now);
}

void WalkoutTimeline::reveal(qint64 now) {
    WalkoutStage& st = m_stage;
    // Every reveal time is moved forward by the same lead-in, so the gaps between steps stay as
    // written. The six property rows come 200 ms apart, the last at 5000, which is 100 ms after
    // the name; for a single walkout, completed is therefore set before the last row shows.
    const int x = kRevealLeadIn;
    schedule(now + 2000 - x, [&st] {
        st.showFlag = true;
        st.flagOpacity = 1;
        st.showLeague = true;
    });
    schedule(now + 3000 - x, [&st] {
        st.showClub = true;
        st.clubOpacity = 1;
        st.photoOpacity = 1;
    });
    schedule(now + 3200 - x, [&st] { st.overallOpacity = 1; });
    schedule(now + 3500 - x, [&st] { st.positionOpacity = 1; });
    schedule(now + 4000 - x, [&st] { st.showFirstOwner = true; });
    for (int row = 0; row < 6; ++row)
        schedule(now + 4000 + 200 * row - x, [&st, row] { st.propsOpacity[row] = 1; });
    const bool twice = m_setup.doubleWalkout;
    schedule(now + 4900 - x, [&st, twice] {
        st.canSkip = false;
        st.nameOpacity = 1;
        if (!twice) st.completed = true;
    });
    if (twice)
        schedule(now + 5200 - x, [&st] {
            st.showSecondCard = true;
            st.completed = true;
        });
}

void WalkoutTimeline::advanceTo(qint64 now) {
    for (;;) {
        // The search starts afresh for each step because a step may schedule others, as the end of
        // the tunnel does. After a long pause, all overdue steps run in one call in time order,
        // including those just added.
        auto due = m_steps.end();
        for (auto it = m_steps.begin(); it != m_steps.end(); ++it)
            if (it->at <= now &&
                (due == m_steps.end() || it->at < due->at || (it->at == due->at && it->order < due->order)))
                due = it;
        if (due == m_steps.end()) return;
        // Taken out and erased before it runs: a step that schedules more can reallocate the queue
        // and would invalidate `due`.
        std::function<void()> run = std::move(due->run);
        m_steps.erase(due);
        run();
        // A skipped walkout keeps its end state: late steps cannot take the skip button back.
        if (m_stage.skipped) {
            m_stage.canSkip = false;
            m_stage.showTunel = false;
        }
    }
}

bool WalkoutTimeline::skip() {
    if (!m_setup.showSkip || !m_stage.canSkip) return false;
    m_stage.canSkip = false;
    finish();
    return true;
}

void WalkoutTimeline::finish() {
    // Sets the end state directly and leaves the queue alone. Steps still waiting, such as the
    // confetti, run later at their own times, and `skipped` makes advanceTo clear the skip button
    // and tunnel after each.
    WalkoutStage& st = m_stage;
    st.showFlag = true;
    st.flagOpacity = 1;
    st.overallOpacity = 1;
    st.positionOpacity = 1;
    st.showClub = true;
    st.clubOpacity = 1;
    st.photoOpacity = 1;
    for (double& o : st.propsOpacity)
        o = 1;
    st.nameOpacity = 1;
    st.showFirstOwner = true;
    if (m_setup.doubleWalkout) st.showSecondCard = true;
    st.showTunel = false;
    st.skipped = true;
    st.completed = true;
}

bool walkoutMayEnd(bool canTap, double secondsSinceStart) {
    // Past 5.5 seconds the walkout may end even if tapping was not enabled.
    return canTap || secondsSinceStart > 5.5;
}

// ---- odds, store, starter

QString formatPerMille(int value, bool zeroAsZero) {
    // Values are tenths of a percent: 3 gives "0.3%", 25 gives "2.5%" and 30 gives "3%". For 0 the
    // caller chooses between a plain zero and "<0.1%".
    if (value < 1) return zeroAsZero ? QStringLiteral("0%") : QStringLiteral("<0.1%");
    const int whole = value / 10;
    const int tenth = value % 10;
    if (tenth == 0) return QStringLiteral("%1%").arg(whole);
    return QStringLiteral("%1.%2%").arg(whole).arg(tenth);
}

std::vector<PacksMenuItem> makePackMenuItems(const std::vector<PackPtr>& catalogue) {
    std::vector<PacksMenuItem> items = {
        {PackSubType::CLASSIC_PACK, "menu_classics_packs", {}},
        {PackSubType::PLUS_PACK, "menu_plus_npacks", {}},
        {PackSubType::EVENT_PACK, "menu_event_packs", {}},
        {PackSubType::NATION_PACK, "manu_nation_packs", {}},
        {PackSubType::ATTRIBUTES_PACK, "menu_position_packs", {}},
        {PackSubType::SPECIAL_PACK, "menu_special_packs", {}},
        {PackSubType::PLAYER_PICK, "menu_player_npicks", {}},
    };
    for (const PackPtr& pack : catalogue) {
        // A pack without a subtype gets no menu entry; an unset hidden flag counts as visible.
        // Categories left without packs stay in the list, and packs keep catalogue order.
        if (!pack->packSubType || pack->hidden.value_or(false)) continue;
        for (PacksMenuItem& item : items)
            if (item.packSubType == *pack->packSubType) item.packs.push_back(pack);
    }
    return items;
}

std::vector<std::shared_ptr<const cards::Club>> drawStarterClubs(const cards::ClubDao& clubDao,
                                                                 base::Random& random) {
    // Levels above 5 join group 5, so every club of level 0 or more can be reached by the draw
    // below.
    std::map<int, std::vector<std::shared_ptr<const cards::Club>>> groups;
    for (const auto& club : clubDao.clubs())
        groups[std::min(club->rarityLevel(), 5)].push_back(club);
    std::vector<std::shared_ptr<const cards::Club>> drawn;
    for (int level : {5, 4, 3, 3, 2, 2, 1, 0, 0}) {
        const auto& group = groups[level];
        // Smaller data than the shipped list could never give a new club: stop with a message.
        const auto fresh = std::count_if(group.begin(), group.end(), [&](const auto& c) {
            return std::none_of(drawn.begin(), drawn.end(), [&](const auto& d) { return d->id == c->id; });
        });
        // Must come before the loop below, which repeats until it meets an undrawn club and would
        // otherwise not end. A level with no clubs at all also stops here.
        if (fresh == 0)
            base::fatalStop(QStringLiteral("Not enough clubs of rarity %1 for the starter badges")
                                .arg(level)
                                .toStdString());
        for (;;) {
            const auto& club = group[static_cast<size_t>(random.nextInt(static_cast<qint64>(group.size())))];
            if (std::none_of(drawn.begin(), drawn.end(), [&](const auto& d) { return d->id == club->id; })) {
                drawn.push_back(club);
                break;
            }
        }
    }
    // The order comes from its own device seed, not from `random`: a fixed seed repeats which
    // clubs are drawn but not their order.
    std::random_device device;
    std::mt19937 shuffler(device());
    std::shuffle(drawn.begin(), drawn.end(), shuffler);
    return drawn;
}

const std::vector<StarterPackChoice>& starterPackChoices() {
    // These codes also stand in the reward code table, so renaming one means changing both places
    // and the catalogue.
    static const std::vector<StarterPackChoice> choices = {
        {14, "starter_england"},   {54, "starter_brazil"},   {18, "starter_france"},
        {52, "starter_argentina"}, {7, "starter_belgium"},   {27, "starter_italy"},
        {45, "starter_spain"},     {38, "starter_portugal"}, {34, "starter_holland"},
    };
    return choices;
}

} // namespace zorv::packs
