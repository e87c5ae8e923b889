#pragma once

// The rules behind the pack screens, free of any view: the services they reach, the presenters
// that open and pay for packs, the next-pack rules per source, the reveal state of an opened pack,
// the walkout's stage dressing and its timeline, the store's groups and the starter clubs.

#include "cards/card.h"
#include "cards/cardlist.h"
#include "packs/cardservice.h"
#include "packs/mypacksdao.h"
#include "packs/pack.h"
#include "packs/packdao.h"
#include "packs/packevents.h"
#include "packs/packsource.h"
#include "storage/traderlevellimits.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QObject;

namespace zorv::base {
class Random;
}
namespace zorv::cards {
class CardDao;
class ClubDao;
class NationDao;
class PriceDao;
} // namespace zorv::cards

namespace zorv::storage {
class GameEnvironmentData;
}

namespace zorv::packs {

// The coin balance as the pack screens change it: spent on openings, earned by quick sales.
class PackCoins : public CoinWallet {
public:
    virtual void addCoins(std::int64_t amount) = 0;
};
// The balance of the game's GameEnvironmentData (saved on every change).
class GameEnvironmentCoins : public PackCoins {
public:
    explicit GameEnvironmentCoins(storage::GameEnvironmentData& wallet)
        : m_wallet(wallet) {}
    std::int64_t coins() const override;
    void spendCoins(std::int64_t amount) override;
    void addCoins(std::int64_t amount) override;

private:
    storage::GameEnvironmentData& m_wallet;
};

// What the pack screens borrow from the composition root; the packs unit puts the game's set into
// the screens' services and the screens find it through their engine. The advert and
// lightning-round hooks may stay empty (no advert is then ever ready, no round pack offered).
struct PackScreenServices {
    // The set the engine that made `screenObject` (or one of its parents) holds; without one
    // (a process without the game's wiring) an empty set: nothing to show, nothing to open.
    static const PackScreenServices& of(const QObject* screenObject);
    // False for the empty set: a list a host filled anyway (a round's packs) opens nothing then,
    // rather than looking a code up in a catalogue that is not there.
    bool opensPacks() const { return cardService && packDao && wallet; }

    CardService* cardService = nullptr;
    const PackDao* packDao = nullptr;
    const MyPacksDao* myPacksDao = nullptr;
    const cards::PriceDao* priceDao = nullptr;
    const cards::ClubDao* clubDao = nullptr;
    const cards::NationDao* nationDao = nullptr;
    base::Random* random = nullptr;
    PackCoins* wallet = nullptr;
    std::function<bool()> rewardedReady;
    // Shows the rewarded advert; the closure runs only when the reward is earned.
    std::function<void(std::function<void()> onReward)> showRewarded;
    // Starts a new load when the last one failed.
    std::function<void()> retryRewardedLoad;
    std::function<void()> showInterstitialIfDue;
    std::function<std::int64_t()> tradeLevel;
    // Event cards kept off the market while they drop from packs (the catalogue's list).
    const cards::CardDao* cardDao = nullptr;
    // Cards that a squad-building challenge pays; without the hook the catalogue's own mark is read.
    std::function<bool(std::int64_t cardId)> isChallengeReward;
    // Packs of the code still available in the solo or clan lightning round (nothing: no entry).
    std::function<std::optional<std::int64_t>(PackSource, const QString& code)> lightningCount;
    std::function<void(PackSource, const QString& code)> markLightningPackOpened;
    std::function<void()> lightningPackOpenedFromList;
};
// The catalogue pack of a code in `packs`, or nothing (logged) for a code it does not know or
// without a catalogue: the code comes from a screen, and the caller refuses that one opening.
const Pack* findPack(const PackDao* packs, const QString& code);

// A player pick still to be chosen, or a finished pack.
struct PackOpenResult {
    bool playerPick = false;
    std::vector<cards::CardPtr> pickCards;
    std::optional<PackInfo> packInfo;
    QString error; // set when nothing was opened ("not_enough_coins" or the draw's message)
};

// One opening sequence of one pack code of the catalogue `packs`: opens, pays and quick-sells
// results.
class ShowPackPresenterImpl {
public:
    ShowPackPresenterImpl(CardService& service, PackCoins& wallet, const cards::PriceDao& prices,
                          const PackDao* packs, QString packCode);
    const QString& packCode() const { return m_packCode; }
    // A paid opening checks the balance before the draw and takes the price with the result. A code
    // the catalogue does not know opens nothing ("unavailable") and is never enough.
    PackOpening openPack(bool free);
    bool hasEnoughCoins() const;
    // The reward-video pack, whatever this sequence's code; no coins change.
    static constexpr const char* kAdPackCode = "87+ads";
    PackOpening openAdPack();
    // Removes the owned card or badge and adds its quick-sell value to the balance, in one unit
    // of work (or the caller's). False when the card or badge was sold already: nothing changed.
    bool quickSell(const cards::CardInfo& entry);
    // The text key of the last refused quick sell ("cant_sell_card_favorite"); empty after a sale.
    const QString& refusalKey() const { return m_refusalKey; }

private:
    CardService& m_service;
    PackCoins& m_wallet;
    const cards::PriceDao& m_prices;
    const PackDao* m_packs;
    QString m_packCode;
    QString m_refusalKey;
};

// Opens packs for the lists, the stored packs and the starter flow. The caller looks the pack up
// once and hands it down. A paid opening's balance is checked by the card service alone, in the
// unit of work that takes the price, so a purchase the balance does not cover is refused there
// with "not_enough_coins" and nothing is drawn, stored or taken.
class OpenPackPresenterImpl {
public:
    OpenPackPresenterImpl(CardService& service, CoinWallet& wallet)
        : m_service(service)
        , m_wallet(wallet) {}
    // Without payment (stored and starter packs): a player pick only draws its choices.
    PackOpenResult openPack(const Pack& pack);
    // Paid, the price taken with the stored result. A player pick is paid only when its card is
    // kept (keepPick), so its choices are offered only while the balance covers the price.
    PackOpenResult buyAndOpenPack(const Pack& pack);
    // Stores the chosen card of a player pick and, when `paid`, takes the pack's price in the same
    // step; false (nothing stored) when the balance no longer covers it.
    bool keepPick(const Pack& pack, const cards::CardPtr& card, bool paid);

private:
    CardService& m_service;
    CoinWallet& m_wallet;
};

// Whether the walkout may offer a further pack of the same code, and what opening it consumes.
bool canOpenNextPack(const PackScreenServices& services, const Pack& pack, PackSource source);
// Returns whether the further pack is free.
bool preOpenNextPack(const PackScreenServices& services, const Pack& pack, PackSource source);

// Which result slots of an opened pack are face up and which one was tapped.
class ShowPackState {
public:
    static constexpr int kSlots = 102;
    ShowPackState();
    void clear();
    const std::vector<bool>& visibleCards() const { return m_visible; }
    void setVisibleCards(std::vector<bool> visible) { m_visible = std::move(visible); }
    // Reads only inside the list: a slot past it is face down.
    bool isFaceUp(int index) const;
    void revealFirstNine();
    void revealAll(int count);
    // Only a face-up slot that holds a result can be selected.
    bool select(int index, const std::vector<cards::CardInfo>& cards);
    void clearSelection() { m_cardInfo.reset(); }
    const std::optional<cards::CardInfo>& cardInfo() const { return m_cardInfo; }
    int clickedCardIndex() const { return m_clickedCardIndex; }
    // The sold slot turns face down.
    void markSold(int index);

private:
    std::vector<bool> m_visible;
    std::optional<cards::CardInfo> m_cardInfo;
    int m_clickedCardIndex = -1;
};

// "Sell all" (keepNew false) or "sell duplicates" (keepNew true): one entry per result, true for
// a kept result. Face-down results are not sold; cards on sale or favourites and badges on sale
// are kept; `sell` runs for every other one.
std::vector<bool> sellResults(const std::vector<cards::CardInfo>& cards, const ShowPackState& state,
                              bool keepNew, const std::function<void(const cards::CardInfo&)>& sell);

// The highest overall the player may list on the market for a trader level, by the trader level
// rules `limits`.
int maxListableOverall(const storage::TraderLevelLimits& limits, std::int64_t tradeLevel);

// What the market button of an opened result leads to, checked in this order: a card on sale is
// taken off the market, a favourite is refused, then event cards, challenge rewards and cards over
// the trader level's maximum are refused before the listing dialog opens.
enum class ResultMarketAction { RemoveFromSale, PutOnSale, Refused };
struct ResultMarketFacts {
    bool onSale = false;
    bool favorite = false;
    bool droppableInform = false;
    bool challengeReward = false;
    bool tradeable = false;
    int overall = 0;
    int maxListableOverall = 0;
};
struct ResultMarketDecision {
    ResultMarketAction action = ResultMarketAction::Refused;
    QString refusalKey; // the toast's text key when refused
};
ResultMarketDecision decideResultMarketAction(const ResultMarketFacts& facts);

// The walkout's stage dressing. The tunnel follows the lead card (the second card of a double
// walkout); the podium and the triangles follow the first card (a kind the catalogue does not
// know dresses as an ordinary card).
bool walkoutHasTunnel(int leadOverall);
QString walkoutPodiumImage(std::optional<cards::CardType> type, int overall);
QString walkoutTrianglesImage(std::optional<cards::CardType> type, int overall);
std::optional<QString> tunnelImageOf(cards::CardType type);

// Every value the walkout's views show; the timeline moves them.
struct WalkoutStage {
    bool scaleOut = false;
    double propsOpacity[6] = {0, 0, 0, 0, 0, 0};
    double photoOpacity = 0, positionOpacity = 0, flagOpacity = 0, clubOpacity = 0, nameOpacity = 0,
           overallOpacity = 0;
    bool showClub = false, showFlag = false, showLeague = false, showFirstOwner = false;
    bool canSkip = false;
    bool showTunel = false;
    bool showSecondCard = false;
    bool showConfetti = false, showConfetti2 = false;
    bool skipped = false;
    double opacityClub = 0, opacityLeague = 0, opacityPosition = 0, opacityFlag = 0;
    bool scaleOutTunel = false, scaleOutClub = false, scaleOutLeague = false, scaleOutPosition = false,
         scaleOutFlag = false;
    bool completed = false; // every step of the build-up has run
};

struct WalkoutSetup {
    bool hasTunnel = false;
    bool leadIsIcon = false;
    bool doubleWalkout = false;
    bool showSkip = false;
    bool forPackAndPlay = false;
};

// The walkout's timeline over a clock the caller drives: appear(now) plans every step, advanceTo
// runs the steps that are due in time order. Steps are never cancelled; a skip shows the end
// state at once and later steps only set what it already set (or start the reveal and confetti).
class WalkoutTimeline {
public:
    static constexpr int kRevealLeadIn = 1500;
    explicit WalkoutTimeline(WalkoutSetup setup);
    WalkoutTimeline(const WalkoutTimeline&) = delete; // steps hold this object
    WalkoutTimeline& operator=(const WalkoutTimeline&) = delete;
    const WalkoutStage& stage() const { return m_stage; }
    const WalkoutSetup& setup() const { return m_setup; }
    void appear(qint64 nowMs);
    void advanceTo(qint64 nowMs);
    // True when the skip took effect (the host's skip callback is then due).
    bool skip();
    // The time of the next pending step, or -1.
    qint64 nextDue() const;
    // Tunnel length in ms (0 without one).
    int tunnelMs() const;

private:
    struct Step {
        qint64 at;
        int order;
        std::function<void()> run;
    };
    void schedule(qint64 at, std::function<void()> run);
    void reveal(qint64 now);
    void finish();

    WalkoutSetup m_setup;
    WalkoutStage m_stage;
    std::vector<Step> m_steps;
    int m_order = 0;
    bool m_appeared = false;
};

// The host's rule: a tap ends the walkout once it has completed or after 5.5 s.
bool walkoutMayEnd(bool canTap, double secondsSinceStart);

// A per-mille value as a percentage ("12.5%", "12%", "<0.1%").
QString formatPerMille(int value, bool zeroAsZero);

struct PacksMenuItem {
    PackSubType packSubType;
    QString titleKey;
    std::vector<PackPtr> packs;
};
// The store's seven groups in menu order, listed packs only, in catalogue order.
std::vector<PacksMenuItem> makePackMenuItems(const std::vector<PackPtr>& catalogue);

// Nine different clubs for the starter badge choice: one of rarity level 5, one of 4, two of 3,
// two of 2, one of 1 and two of 0, drawn with the seeded source, then shuffled.
std::vector<std::shared_ptr<const cards::Club>> drawStarterClubs(const cards::ClubDao& clubs,
                                                                 base::Random& random);

struct StarterPackChoice {
    std::int64_t nationId;
    QString packCode;
};
const std::vector<StarterPackChoice>& starterPackChoices();

} // namespace zorv::packs
