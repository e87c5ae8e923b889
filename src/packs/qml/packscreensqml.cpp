/*
 * Backs the pack store, the walkout, the opened-pack screen and the starter choice with QML models
 * that turn catalogue and ledger data into plain maps. Each model looks its services up through
 * PackScreenServices::of(this) when it needs them, so a screen without the game's wiring gets
 * empty lists or "unavailable". An opening runs from the catalogue lookup through a presenter and
 * finishOpening() to beginWalkout(); tap() then ends the walkout, and reveal, selection and
 * selling work on m_state and m_info. WalkoutModel separately drives a WalkoutTimeline with a
 * single-shot timer. Taking a stored pack and selling a batch each run in one Ledger unit, and
 * screen state is changed to match only once that unit has succeeded.
 */
#include "packs/qml/packscreensqml.h"

#include "base/localization.h"
#include "base/logging.h"
#include "cards/carddao.h"
#include "cards/cardpresentation.h"
#include "cards/cardtype.h"
#include "cards/contentswitch.h"
#include "cards/lookimages.h"
#include "cards/reference.h"
#include "packs/clubbadge.h"
#include "storage/gameenvironmentdata.h"
#include "storage/ledger.h"
#include "storage/traderlevellimits.h"

#include <QPointer>
#include <QtDebug>

#include <algorithm>

namespace zorv::packs {
namespace {

QString art(const QString& name) {
    return QStringLiteral("image://art/") + name;
}

// One tab index for the whole process: a store screen that is closed and built again comes back to
// the same tab. It starts at 0 and is handed out by reference so the setter can write it.
int& lastTab() {
    static int tab = 0; // for the run only
    return tab;
}

} // namespace

// Flattens a pack for QML. Absent optionals become neutral values (empty text, 0, the gold pack's
// art), so a delegate finds the same set of keys for each pack.
QVariantMap packToMap(const Pack& pack) {
    QVariantMap m;
    m["code"] = pack.code.value_or(QString());
    m["name"] = pack.name.value_or(QString());
    m["price"] = pack.price.value_or(0);
    m["image"] = art(pack.fileName.value_or(QStringLiteral("pack_gold")));
    m["cardCount"] = pack.cardCount.value_or(0);
    m["rares"] = pack.rares;
    m["adPack"] = pack.isAdPack();
    m["playerPick"] = pack.isPlayerPick();
    // Both branches fill the same four keys. A view can bind to them without testing for a shield
    // first; an empty shieldImage is how it can tell that there is none.
    if (pack.shield) {
        m["shieldText"] = pack.shield->label();
        m["shieldLabel"] = label(pack.shield->shieldType);
        m["shieldImage"] = art(cellImage(pack.shield->shieldType));
        m["shieldColor"] = labelColor(pack.shield->shieldType);
    } else {
        m["shieldText"] = QString();
        m["shieldLabel"] = QString();
        m["shieldImage"] = QString();
        m["shieldColor"] = QStringLiteral("#ffffff");
    }
    return m;
}

// The card's look comes from the presentation of its type, its texts and numbers from the card
// itself. WalkoutModel reads "cardType", "overall" and "isIcon" back out of this map, so renaming
// one of those keys here changes the tunnel, podium and triangles as well.
QVariantMap cardToMap(const cards::Card& card) {
    QVariantMap m;
    const cards::CardPresentation& look = cards::findPresentation(card.cardType);
    m["isBadge"] = false;
    m["cardId"] = static_cast<qint64>(card.id);
    m["name"] = card.makeDisplayName();
    m["overall"] = static_cast<qint64>(card.overall);
    m["position"] = card.position.value_or(QString());
    // The lower-cased position forms the text key: "ST" looks up "pos_st". A card without a
    // position looks up the bare "pos_".
    const QString positionKey = QStringLiteral("pos_") + card.position.value_or(QString()).toLower();
    m["positionText"] = base::Localization::text(positionKey);
    m["cardType"] = cards::rawValueString(card.cardType);
    m["isIcon"] = card.isIcon();
    m["image"] = cards::cardImageSource(card.cardType);
    m["flag"] = art(card.bigFlagImageName());
    m["club"] = art(card.clubImageName());
    m["league"] = art(card.leagueImageName());
    m["photo"] = art(QStringLiteral("player_%1").arg(card.playerId)); // the player's painted face
    m["nameColor"] = look.nameColor;
    m["overallColor"] = look.overallAndPositionColor;
    m["propsColor"] = look.propertiesColor;
    m["bannerColor"] = look.bannerColorOrDefault();
    m["bannerTextColor"] = look.bannerTextColorOrDefault();
    m["confetti"] = cards::konfettiColors(card.overall, card.cardType);
    QVariantList stats;
    // The order of this list is the order of the stats in the map. An absent stat is added as 0
    // rather than skipped, so the list has six entries and a later stat never moves into an
    // earlier place.
    for (cards::Stat stat : {cards::Stat::Pace, cards::Stat::Shooting, cards::Stat::Passing,
                             cards::Stat::Dribbling, cards::Stat::Defending, cards::Stat::Physical})
        stats.append(static_cast<qint64>(card.vals.get(stat).value_or(0)));
    m["stats"] = stats;
    return m;
}

// An entry is either a card, which gets the full card map, or a club badge, which gets only the
// keys set below. The keys for ownership, novelty and value are added for both. Pass a null
// `prices` to leave "value" out.
QVariantMap cardInfoToMap(const cards::CardInfo& entry, const cards::PriceDao* prices) {
    QVariantMap m;
    if (entry.card) {
        m = cardToMap(*entry.card);
    } else if (entry.club) {
        m["isBadge"] = true;
        m["clubId"] = static_cast<qint64>(entry.club->id.value_or(0));
        m["name"] = entry.club->shortName.value_or(QString());
        m["overall"] = 0;
        // With real content switched off, badges share the neutral "club_0" art; otherwise the
        // club's id picks the image, so id 12 gives "club_12".
        m["image"] =
            art(cards::realContentEnabled() ? QStringLiteral("club_%1").arg(entry.club->id.value_or(0))
                                            : QStringLiteral("club_0"));
        m["club"] = m["image"];
    }
    // The owned rows, for the market's dialogs.
    if (entry.inventoryCard && entry.inventoryCard->inventoryId)
        m["inventoryId"] = static_cast<qint64>(*entry.inventoryCard->inventoryId);
    // The two id keys exist only when the entry has a stored row with an id. A missing key
    // therefore means there is no row to act on, which an id of 0 would not say clearly.
    if (entry.inventoryItem && entry.inventoryItem->inventoryItemId)
        m["inventoryItemId"] = static_cast<qint64>(*entry.inventoryItem->inventoryItemId);
    m["isNew"] = entry.isNew;
    m["favorite"] = entry.isFavorite();
    m["onSale"] = entry.isOnSale();
    if (prices) m["value"] = static_cast<qint64>(entry.computeQuickSellValue(*prices));
    return m;
}

// ---- store

PackStoreModel::PackStoreModel(QObject* parent)
    : QObject(parent) {}

// Built afresh on each call from the catalogue. A group's tile borrows the image of its first
// pack, and a group without packs keeps its place in the list with the gold pack's art, so group
// indexes stay stable.
QVariantList PackStoreModel::groups() const {
    const PackScreenServices& s = PackScreenServices::of(this);
    QVariantList out;
    if (!s.packDao) return out;
    for (const PacksMenuItem& item : makePackMenuItems(s.packDao->list)) {
        QVariantMap g;
        g["title"] = base::Localization::text(item.titleKey);
        g["image"] =
            item.packs.empty() ? art(QStringLiteral("pack_gold")) : packToMap(*item.packs.front())["image"];
        QVariantList packs;
        for (const PackPtr& p : item.packs)
            packs.append(packToMap(*p));
        g["packs"] = packs;
        out.append(g);
    }
    return out;
}

// Takes the player picks out of the whole catalogue. A pack whose hidden flag is unset counts as
// shown.
QVariantList PackStoreModel::todaysPacks() const {
    const PackScreenServices& s = PackScreenServices::of(this);
    QVariantList out;
    if (!s.packDao) return out;
    for (const PackPtr& p : s.packDao->list)
        if (p && p->isPlayerPick() && !p->hidden.value_or(false)) out.append(packToMap(*p));
    return out;
}

// The index is a position in groups(), which is rebuilt for the call. An index outside the list,
// such as -1 for no selection, gives an empty list.
QVariantList PackStoreModel::packsOfGroup(int index) const {
    const QVariantList all = groups();
    if (index < 0 || index >= all.size()) return {};
    return all[index].toMap()["packs"].toList();
}

int PackStoreModel::lastSelectedTab() const {
    return lastTab();
}

// The early return on an unchanged value keeps a two-way QML binding from looping. The signal
// comes from the instance that was set, although the value is shared by all of them.
void PackStoreModel::setLastSelectedTab(int tab) {
    if (lastTab() == tab) return;
    lastTab() = tab;
    Q_EMIT lastSelectedTabChanged();
}

// Refills m_stored from the player's stored packs, one entry per group. The signal goes out even
// when the services are absent, because the list has been cleared by then and a view must drop its
// old rows.
void PackStoreModel::reloadStored() {
    const PackScreenServices& s = PackScreenServices::of(this);
    m_stored.clear();
    if (s.myPacksDao && s.packDao) {
        for (const MyPackPtr& group : s.myPacksDao->getAllPacks()) {
            PackPtr pack = s.packDao->getPack(group->packCode);
            // A code the catalogue no longer knows cannot be shown or opened: it stays stored.
            if (!pack) continue;
            // On top of the catalogue data an entry carries how many packs the group holds and the
            // row of the last one. That rowId is what openStored() expects back, since it deletes
            // exactly that row; after an opening the list has to be reloaded to learn the next
            // one.
            QVariantMap m = packToMap(*pack);
            m["count"] = static_cast<qint64>(group->count);
            m["rowId"] = static_cast<qint64>(group->lastInventoryPackId);
            m_stored.append(m);
        }
    }
    Q_EMIT storedPacksChanged();
}

// An empty map stands for an unknown code or an absent catalogue, so QML can test a key instead of
// handling null.
QVariantMap PackStoreModel::pack(const QString& code) const {
    const PackScreenServices& s = PackScreenServices::of(this);
    PackPtr p = s.packDao ? s.packDao->getPack(code) : nullptr;
    return p ? packToMap(*p) : QVariantMap();
}

// The odds table of a pack. Fewer than five rows count as no table, and the result is then empty,
// as it is for an unknown code.
QVariantList PackStoreModel::chances(const QString& code) const {
    const PackScreenServices& s = PackScreenServices::of(this);
    QVariantList out;
    PackPtr p = s.packDao ? s.packDao->getPack(code) : nullptr;
    if (!p || !p->chancesList || p->chancesList->size() < 5) return out;
    for (const ChanceOddsPtr& row : p->chancesForDisplay()) {
        QVariantMap m;
        // A row describes either a card type or a minimum overall. Without a type it borrows the
        // rare gold picture and is labelled by its number: an overall of 85 reads "Overall 85+
        // Player" before translation.
        const cards::CardType type = row->cardType.value_or(cards::CardType::RARE_GOLD);
        m["image"] = cards::miniCardImageSource(type);
        m["label"] = row->cardType ? cards::findPresentation(*row->cardType).name
                                   : base::Localization::format(QStringLiteral("Overall %1+ Player"),
                                                                {row->overall.value_or(0)});
        // The odds are stored per mille, so 125 is shown as "12.5%".
        m["chance"] = zorv::packs::formatPerMille(row->percent, false);
        out.append(m);
    }
    return out;
}

// A lookup that hands back the key itself means there is no text for the code. The single space
// then returned keeps the raw key off the screen while still being a non-empty string.
QString PackStoreModel::description(const QString& code) const {
    const QString key = QStringLiteral("pack_desc_") + code;
    const QString text = base::Localization::text(key, QStringLiteral("LocalizablePackDesc"));
    return text == key ? QStringLiteral(" ") : text;
}

QString PackStoreModel::formatPerMille(int value, bool zeroAsZero) const {
    // The namespace must be spelled out: the bare name would find this member first and recurse
    // without end.
    return zorv::packs::formatPerMille(value, zeroAsZero);
}

// ---- walkout

WalkoutModel::WalkoutModel(QObject* parent)
    : QObject(parent) {
    // Single shot, because tick() works out the wait for the next step anew each time. A repeating
    // timer would go on firing after the last step.
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &WalkoutModel::tick);
    // Creates the first timeline, so m_timeline is set from construction on. stage(), tick() and
    // skip() rely on that and use it without a null check.
    rebuild();
}

// Either card may be set first, since each setter rebuilds the timeline from both. Once the
// walkout is running the new card is still stored and announced, but the timeline keeps the setup
// it started with.
void WalkoutModel::setCard(const QVariantMap& card) {
    m_card = card;
    rebuild();
    Q_EMIT cardChanged();
}

void WalkoutModel::setSecondCard(const QVariantMap& card) {
    m_secondCard = card;
    rebuild();
    Q_EMIT cardChanged();
}

// In a double walkout the second card decides, otherwise the only one. A card map without
// "overall" reads as 0.
bool WalkoutModel::hasTunnel() const {
    const QVariantMap& lead = m_secondCard.isEmpty() ? m_card : m_secondCard;
    return walkoutHasTunnel(lead.value("overall").toInt());
}

// Empty when the card's type is not recognised or has no tunnel picture of its own, so the view
// needs no special case.
QString WalkoutModel::tunnelImage() const {
    const auto type = cards::cardTypeFromRawValue(m_card.value("cardType").toString());
    const auto name = type ? tunnelImageOf(*type) : std::nullopt;
    return name.value_or(QString());
}

// The type travels as its raw string in the card map and is parsed back here. An unknown string
// becomes an empty optional, which the dressing rule accepts.
QString WalkoutModel::podiumImage() const {
    return walkoutPodiumImage(cards::cardTypeFromRawValue(m_card.value("cardType").toString()),
                              m_card.value("overall").toInt());
}

QString WalkoutModel::trianglesImage() const {
    return walkoutTrianglesImage(cards::cardTypeFromRawValue(m_card.value("cardType").toString()),
                                 m_card.value("overall").toInt());
}

int WalkoutModel::tunnelMs() const {
    return m_timeline ? m_timeline->tunnelMs() : 0;
}

void WalkoutModel::rebuild() {
    // Replacing a running timeline would throw away its planned steps and start the stage from its
    // initial values, so the valid clock acts as a lock.
    if (m_clock.isValid()) return; // the timeline is fixed once it runs
    WalkoutSetup setup;
    setup.hasTunnel = hasTunnel();
    const QVariantMap& lead = m_secondCard.isEmpty() ? m_card : m_secondCard;
    setup.leadIsIcon = lead.value("isIcon").toBool();
    setup.doubleWalkout = !m_secondCard.isEmpty();
    setup.showSkip = m_showSkip;
    setup.forPackAndPlay = m_forPackAndPlay;
    m_timeline = std::make_unique<WalkoutTimeline>(setup);
    Q_EMIT stageChanged();
}

// A snapshot of the whole stage, read by QML again after each stageChanged. A field added to
// WalkoutStage stays invisible to the views until it gets a key here.
QVariantMap WalkoutModel::stage() const {
    const WalkoutStage& s = m_timeline->stage();
    QVariantMap m;
    m["scaleOut"] = s.scaleOut;
    QVariantList rows;
    for (double o : s.propsOpacity)
        rows.append(o);
    m["propsOpacity"] = rows;
    m["photoOpacity"] = s.photoOpacity;
    m["positionOpacity"] = s.positionOpacity;
    m["flagOpacity"] = s.flagOpacity;
    m["clubOpacity"] = s.clubOpacity;
    m["nameOpacity"] = s.nameOpacity;
    m["overallOpacity"] = s.overallOpacity;
    m["showClub"] = s.showClub;
    m["showFlag"] = s.showFlag;
    m["showLeague"] = s.showLeague;
    m["showFirstOwner"] = s.showFirstOwner;
    m["canSkip"] = s.canSkip;
    m["showTunel"] = s.showTunel;
    m["showSecondCard"] = s.showSecondCard;
    m["showConfetti"] = s.showConfetti;
    m["showConfetti2"] = s.showConfetti2;
    m["skipped"] = s.skipped;
    m["opacityClub"] = s.opacityClub;
    m["opacityLeague"] = s.opacityLeague;
    m["opacityPosition"] = s.opacityPosition;
    m["opacityFlag"] = s.opacityFlag;
    m["scaleOutTunel"] = s.scaleOutTunel;
    m["scaleOutClub"] = s.scaleOutClub;
    m["scaleOutLeague"] = s.scaleOutLeague;
    m["scaleOutPosition"] = s.scaleOutPosition;
    m["scaleOutFlag"] = s.scaleOutFlag;
    m["completed"] = s.completed;
    return m;
}

// Starts the walkout once; later calls do nothing.
void WalkoutModel::appear() {
    if (m_clock.isValid()) return;
    // Has to come before the clock starts, because rebuild() does nothing afterwards. It picks up
    // options such as m_showSkip that may have changed since the last card was set.
    rebuild();
    m_clock.start();
    m_timeline->appear(now());
    // Runs the steps due at the start and arms the timer for the next one; without this call
    // nothing would set the timeline in motion.
    tick();
}

// Moves the timeline ahead by `ms` without waiting, starting the walkout first if need be. The
// tick that follows runs the steps passed over and re-arms the timer for what remains.
void WalkoutModel::advanceBy(int ms) {
    if (!m_clock.isValid()) appear();
    m_offset += ms;
    tick();
}

// The heart of the walkout: run what is due, publish the stage, then sleep until the next step.
// The stage is published before completed() so that a handler of that signal already sees the
// final values.
void WalkoutModel::tick() {
    m_timeline->advanceTo(now());
    Q_EMIT stageChanged();
    // The stage stays completed on later ticks, so the flag is what limits the signal to one
    // emission. skip() shares it, and whichever gets there first sends the signal.
    if (m_timeline->stage().completed && !m_completedSent) {
        m_completedSent = true;
        Q_EMIT completed();
    }
    const qint64 due = m_timeline->nextDue();
    // Waits only for the remaining time: a step due at 1500 with the clock at 1480 gives 20 ms. A
    // step that fell due in the meantime would give a negative wait, which is raised to 0. At -1
    // nothing is pending and the timer stays off.
    if (due >= 0) m_timer.start(static_cast<int>(std::max<qint64>(0, due - now())));
}

// A skip the timeline refuses changes nothing and sends no signal. The timer is left running on
// purpose, since steps planned earlier still have to run after a skip.
void WalkoutModel::skip() {
    if (!m_timeline->skip()) return;
    Q_EMIT stageChanged();
    Q_EMIT skipped();
    if (!m_completedSent) {
        m_completedSent = true;
        Q_EMIT completed();
    }
}

// ---- opening session

PackOpeningSession::PackOpeningSession(QObject* parent)
    : QObject(parent)
    , m_elapsed(std::make_unique<QElapsedTimer>()) {
    m_elapsed->start();
    // The lambda keeps a raw pointer to the timer, which lives on the heap and is owned by
    // m_elapsed. Giving m_elapsed another timer without renewing this function would leave the
    // pointer dangling.
    m_clockFn = [t = m_elapsed.get()] { return t->elapsed(); };
}

PackOpeningSession::~PackOpeningSession() = default;

// The presenter is bound to one pack code, so it is made on first use and again whenever m_code
// has changed. The services are dereferenced here: callers must have made sure that the card
// service, wallet and prices exist. The reference is good only until the next call after a change
// of code.
ShowPackPresenterImpl& PackOpeningSession::presenter() {
    const PackScreenServices& s = PackScreenServices::of(this);
    if (!m_presenter || m_presenter->packCode() != m_code)
        m_presenter = std::make_unique<ShowPackPresenterImpl>(*s.cardService, *s.wallet, *s.priceDao,
                                                              s.packDao, m_code);
    return *m_presenter;
}

QVariantMap PackOpeningSession::pack() const {
    const PackScreenServices& s = PackScreenServices::of(this);
    PackPtr p = s.packDao && !m_code.isEmpty() ? s.packDao->getPack(m_code) : nullptr;
    return p ? packToMap(*p) : QVariantMap();
}

// The map at position i belongs to result slot i, the same index that select() and visibleCards()
// use. Sold results remain in the list; only their slot is turned face down.
QVariantList PackOpeningSession::cards() const {
    QVariantList out;
    if (m_info && m_info->cards)
        for (const cards::CardInfo& e : *m_info->cards)
            out.append(cardInfoToMap(e, PackScreenServices::of(this).priceDao));
    return out;
}

// Empty both before an opening and for a pack without a walkout card, so the view tests the map
// rather than the session's state.
QVariantMap PackOpeningSession::walkoutCard() const {
    if (!m_info) return {};
    const cards::CardPtr c = m_info->walkoutCard();
    return c ? cardToMap(*c) : QVariantMap();
}

QVariantMap PackOpeningSession::secondWalkoutCard() const {
    if (!m_info) return {};
    const cards::CardPtr c = m_info->secondWalkoutCard();
    return c ? cardToMap(*c) : QVariantMap();
}

QVariantList PackOpeningSession::pickCards() const {
    QVariantList out;
    for (const cards::CardPtr& c : m_pickCards)
        out.append(cardToMap(*c));
    return out;
}

QVariantList PackOpeningSession::visibleCards() const {
    QVariantList out;
    for (bool v : m_state.visibleCards())
        out.append(v);
    return out;
}

QVariantMap PackOpeningSession::selected() const {
    return m_state.cardInfo() ? cardInfoToMap(*m_state.cardInfo(), PackScreenServices::of(this).priceDao)
                              : QVariantMap();
}

void PackOpeningSession::setCanTap(bool value) {
    if (m_canTap == value) return;
    m_canTap = value;
    Q_EMIT stateChanged();
}

// The offer needs three things: the flag set when the walkout began, the services, and enough
// coins for another pack at this moment. The balance is read on each call, so selling cards can
// bring the button back.
bool PackOpeningSession::showNextPack() const {
    if (!m_showNextPack || m_code.isEmpty() || !PackScreenServices::of(this).cardService) return false;
    // presenter() may have to create the presenter, which a const getter cannot do; the cast
    // changes only that cached object. The service check above has to come first.
    return const_cast<PackOpeningSession*>(this)->presenter().hasEnoughCoins();
}

// Tells whether "sell duplicates" has anything to work on. Results already sold still count,
// because they stay in the list.
bool PackOpeningSession::anyNotNew() const {
    if (!m_info || !m_info->cards) return false;
    return std::any_of(m_info->cards->begin(), m_info->cards->end(), [](const auto& e) { return !e.isNew; });
}

// An empty hook means that no advert is ever ready.
bool PackOpeningSession::rewardedReady() const {
    const PackScreenServices& s = PackScreenServices::of(this);
    return s.rewardedReady && s.rewardedReady();
}

qint64 PackOpeningSession::packValue() const {
    // What the pack was worth when it was drawn: the header keeps it while results are sold.
    return m_info ? m_info->price.value_or(0) : 0;
}

// The common entry into a walkout. It resets the flags of the previous pack, then signals, so a
// handler never sees a mix of two openings. m_state is left alone here; tap() clears it before the
// results are shown.
void PackOpeningSession::beginWalkout(const PackOpening& opening, bool showNext, bool showNextAds,
                                      PackSource source) {
    m_info = opening.result;
    m_source = source;
    m_showNextPack = showNext;
    m_showNextPackAds = showNextAds;
    m_showNavigationButtons = false;
    m_hideDups = false;
    m_nextPackClicked = false;
    m_starterNextUsed = false;
    m_canTap = false;
    // tap() measures the walkout's length from this moment.
    m_startTime = nowMs();
    m_duringWalkout = true;
    ++m_openings;
    Q_EMIT openedChanged();
    Q_EMIT stateChanged();
    Q_EMIT duringWalkoutChanged();
    Q_EMIT opened();
}

// Turns an opener's result into screen state and a status: the error, or "ok". Callers must set
// m_code and m_source beforehand, because the next-pack offer is worked out from the source.
QString PackOpeningSession::finishOpening(const Pack& pack, const PackOpenResult& result) {
    if (!result.error.isEmpty()) return result.error;
    if (result.playerPick) {
        m_playerPick = true;
        m_pickCards = result.pickCards;
        // While a pick is pending there are no results. Dropping the old pack here keeps its cards
        // from showing behind the choices.
        m_info.reset();
        ++m_openings;
        Q_EMIT openedChanged();
        Q_EMIT opened();
        return QStringLiteral("ok");
    }
    m_playerPick = false;
    m_state.clear();
    PackOpening opening;
    opening.result = result.packInfo;
    // Asked after the opening, so the pack just used up is no longer counted. The further pack by
    // advert is offered only for stored packs.
    beginWalkout(opening, canOpenNextPack(PackScreenServices::of(this), pack, m_source),
                 m_source == PackSource::MY_PACKS, m_source);
    return QStringLiteral("ok");
}

namespace {

// The catalogue pack an opening starts from: none on a screen without the game's pack services, or
// for a code the catalogue does not know.
const Pack* openablePack(const PackScreenServices& s, const QString& code) {
    return s.opensPacks() ? findPack(s.packDao, code) : nullptr;
}

} // namespace

// One opener serves the whole session, since it holds no pack code. It dereferences the services,
// so openablePack() must have found a pack first.
OpenPackPresenterImpl& PackOpeningSession::opener() {
    if (!m_opener) {
        const PackScreenServices& s = PackScreenServices::of(this);
        m_opener = std::make_unique<OpenPackPresenterImpl>(*s.cardService, *s.wallet);
    }
    return *m_opener;
}

// Returns a status for the view: "ok", "pending" while an advert runs, or the key of the refusal.
// After "pending" a success arrives through opened() and a failure through toast().
QString PackOpeningSession::openFromList(const QString& code, int source) {
    const PackScreenServices& s = PackScreenServices::of(this);
    const Pack* found = openablePack(s, code);
    if (!found) return QStringLiteral("unavailable");
    const Pack& pack = *found;
    const auto from = static_cast<PackSource>(source);
    // A round pack opens only while the round still offers one of its code: a tile tapped after
    // the end, or after the last one went, opens nothing.
    if (from == PackSource::LIGHTING_ROUND || from == PackSource::LIGHTING_ROUND_CLAN) {
        const std::optional<std::int64_t> left =
            s.lightningCount ? s.lightningCount(from, code) : std::optional<std::int64_t>();
        if (!left || *left < 1) return QStringLiteral("no_lighting_round");
    }
    if (!pack.isAdPack()) return buyFromList(pack, from);
    if (!rewardedReady()) {
        qCInfo(lc::packs).noquote() << "Ad not ready";
        // The new load may finish at once, hence the second readiness check before giving up.
        if (s.retryRewardedLoad) s.retryRewardedLoad();
        if (!rewardedReady()) return QStringLiteral("ads_not_ready");
    }
    // The purchase waits for the reward; the catalogue's pack outlives the advert.
    QPointer<PackOpeningSession> self(this);
    s.showRewarded([self, bought = &pack, from] {
        if (!self) return;
        const QString status = self->buyFromList(*bought, from);
        if (status != u"ok") Q_EMIT self->toast(status);
    });
    return QStringLiteral("pending");
}

QString PackOpeningSession::buyFromList(const Pack& pack, PackSource from) {
    const PackOpenResult result = opener().buyAndOpenPack(pack);
    if (!result.error.isEmpty()) return result.error;
    // A refused purchase leaves the sequence as it was: it shows nothing of the refused pack.
    m_code = pack.code.value_or(QString());
    m_source = from;
    // For a player pick nothing has been paid yet. The flag tells keepPick() to take the price
    // when a card is kept.
    m_pickPaid = true;
    // A round pack bought from its list counts for the achievements; an advert's never did.
    if ((from == PackSource::LIGHTING_ROUND || from == PackSource::LIGHTING_ROUND_CLAN) && !pack.isAdPack())
        if (const auto& counted = PackScreenServices::of(this).lightningPackOpenedFromList) counted();
    return finishOpening(pack, result);
}

QString PackOpeningSession::openStored(const QString& code, qint64 rowId) {
    const PackScreenServices& s = PackScreenServices::of(this);
    // The stored row stays for a code the catalogue does not know.
    const Pack* found = s.myPacksDao ? openablePack(s, code) : nullptr;
    if (!found) return QStringLiteral("unavailable");
    const Pack& pack = *found;
    m_code = code;
    m_source = PackSource::MY_PACKS;
    // A stored pack already belongs to the player, so keeping a card of its pick takes no coins.
    m_pickPaid = false;
    // The row goes with the opening (or the pick's draw) in one unit of work: a failed draw keeps
    // it, and a row already taken (a second tap) opens nothing.
    PackOpenResult result;
    const auto refused = storage::Ledger::run([&](storage::Connection&) {
        result = opener().openPack(pack);
        // Throwing is how the unit of work is undone. `result` lives outside the lambda, so the
        // draw's own message survives the rollback.
        if (!result.error.isEmpty())
            throw storage::LedgerError(storage::LedgerError::Kind::Gone, "not opened");
        if (!s.myPacksDao->deletePack(rowId))
            throw storage::LedgerError(storage::LedgerError::Kind::Gone, "The stored pack is gone");
    });
    // Two failures end up here. A failed draw already has its error and keeps it. When the row was
    // gone the draw itself had succeeded, so its cards are dropped and replaced by the ledger's
    // text key; otherwise the screen would show cards that were never stored.
    if (refused && result.error.isEmpty()) {
        result = {};
        result.error = refused->textKey();
    }
    return finishOpening(pack, result);
}

// Takes the paid path with the shop as source, so the catalogue price applies and the shop's rule
// decides on a further pack.
QString PackOpeningSession::openStarter(const QString& code) {
    const PackScreenServices& s = PackScreenServices::of(this);
    const Pack* found = openablePack(s, code);
    if (!found) return QStringLiteral("unavailable");
    const Pack& pack = *found;
    m_code = code;
    m_source = PackSource::SHOP;
    m_starter = true;
    m_pickPaid = true;
    return finishOpening(pack, opener().buyAndOpenPack(pack));
}

// Stores the chosen card and ends the pick. The choices are cleared only after the card is stored,
// so a refusal for lack of coins leaves them on screen and the player can try again.
bool PackOpeningSession::keepPick(int index) {
    const PackScreenServices& s = PackScreenServices::of(this);
    if (!m_playerPick || index < 0 || index >= static_cast<int>(m_pickCards.size())) return false;
    // The pick stays on offer, unpaid, when its pack has left the catalogue.
    const Pack* pack = findPack(s.packDao, m_code);
    if (!pack) return false;
    if (!opener().keepPick(*pack, m_pickCards[index], m_pickPaid)) {
        Q_EMIT toast(QStringLiteral("not_enough_coins"));
        return false;
    }
    m_playerPick = false;
    m_pickCards.clear();
    Q_EMIT openedChanged();
    return true;
}

// Ends the walkout and returns true when the opened pack may be shown. At 3.0 s a tap counts only
// if m_canTap is set; at 5.6 s it counts anyway, so a walkout that never reports its end cannot
// trap the player.
bool PackOpeningSession::tap() {
    const PackScreenServices& s = PackScreenServices::of(this);
    if (!m_duringWalkout) return false;
    const double seconds = (nowMs() - m_startTime) / 1000.0;
    qCInfo(lc::packs).noquote() << seconds;
    if (!walkoutMayEnd(m_canTap, seconds)) return false;
    m_state.clear();
    m_canTap = false;
    m_duringWalkout = false;
    Q_EMIT stateChanged();
    Q_EMIT duringWalkoutChanged();
    // Comes last, when the walkout flag is already down and the views have been told.
    if (s.showInterstitialIfDue) s.showInterstitialIfDue();
    return true;
}

void PackOpeningSession::revealFirstNine() {
    m_state.revealFirstNine();
    Q_EMIT stateChanged();
}

void PackOpeningSession::revealAll() {
    m_state.revealAll(m_info && m_info->cards ? static_cast<int>(m_info->cards->size()) : 0);
    Q_EMIT stateChanged();
}

// A tap on a face-down or empty slot is refused by the state, and then no signal is sent.
void PackOpeningSession::select(int index) {
    if (!m_info || !m_info->cards) return;
    if (m_state.select(index, *m_info->cards)) Q_EMIT stateChanged();
}

void PackOpeningSession::clearSelection() {
    m_state.clearSelection();
    Q_EMIT stateChanged();
}

// Sells nothing: keeping the cards only brings up the navigation buttons.
void PackOpeningSession::keepAll() {
    m_showNavigationButtons = true;
    Q_EMIT stateChanged();
}

// False when there are no results or the ledger refused the unit. The slots are then as before,
// because the new visibility is gathered in a local list and handed to m_state only after success.
bool PackOpeningSession::sellBatch(bool duplicatesOnly) {
    if (!m_info || !m_info->cards) return false;
    // One action, one unit of work: every sale of the batch lands or none does.
    std::vector<bool> visible;
    const auto refused = storage::Ledger::run([&](storage::Connection&) {
        // quickSell() returns false for a card sold before, and that answer is not passed on. Such
        // a slot turns face down like the others and adds no coins.
        visible = sellResults(*m_info->cards, m_state, duplicatesOnly,
                              [&](const cards::CardInfo& e) { presenter().quickSell(e); });
    });
    if (refused) return false;
    m_state.setVisibleCards(std::move(visible));
    return true;
}

void PackOpeningSession::sellAll() {
    if (!sellBatch(false)) return;
    m_showNavigationButtons = true;
    Q_EMIT stateChanged();
}

void PackOpeningSession::sellDuplicates() {
    if (!sellBatch(true)) return;
    m_hideDups = true;
    Q_EMIT stateChanged();
}

qint64 PackOpeningSession::selectedValue() const {
    const PackScreenServices& s = PackScreenServices::of(this);
    return m_state.cardInfo() && s.priceDao ? m_state.cardInfo()->computeQuickSellValue(*s.priceDao) : 0;
}

// A refused sale leaves the selection open and the slot face up.
void PackOpeningSession::quickSellSelected() {
    if (!m_state.cardInfo()) return;
    if (!presenter().quickSell(*m_state.cardInfo())) return;
    m_state.clearSelection();
    // Works after clearSelection() because that drops only the selected entry and leaves the
    // tapped index in place.
    m_state.markSold(m_state.clickedCardIndex());
    Q_EMIT stateChanged();
}

// Applies to owned cards only, not to badges. A card on sale is refused with a toast, because the
// market and the favourite mark exclude each other.
void PackOpeningSession::toggleFavouriteSelected() {
    const auto& entry = m_state.cardInfo();
    if (!entry || !entry->inventoryCard) return;
    if (entry->isOnSale()) {
        Q_EMIT toast(QStringLiteral("cant_favourite_market"));
        return;
    }
    const InventoryCardPtr owned = ownedCopy(*entry);
    if (!owned) return;
    PackScreenServices::of(this).cardService->setFavorite(owned, !owned->favorite);
    Q_EMIT stateChanged();
}

int PackOpeningSession::maxListableOverall() const {
    const PackScreenServices& s = PackScreenServices::of(this);
    // The qualifier is needed because this member hides the free function of the same name.
    // Without a level hook the limit for level 0 applies.
    return packs::maxListableOverall(storage::TraderLevelLimits::of(this), s.tradeLevel ? s.tradeLevel() : 0);
}

// Returns "removeFromSale", "putOnSale" or the text key of a refusal, so the caller must compare
// with the two action names before showing the text as a toast. Empty means that no owned card is
// selected. A favourite that is also on sale gives "removeFromSale", since the sale is checked
// first.
QString PackOpeningSession::marketActionSelected() const {
    const PackScreenServices& s = PackScreenServices::of(this);
    const auto& entry = m_state.cardInfo();
    if (!entry || !entry->inventoryCard || !entry->card) return {};
    const cards::Card& card = *entry->card;
    ResultMarketFacts facts;
    facts.onSale = entry->isOnSale();
    facts.favorite = entry->isFavorite();
    if (const cards::CardDao* dao = s.cardDao) {
        const auto& informs = dao->droppableInforms();
        facts.droppableInform = std::find(informs.begin(), informs.end(), card.id) != informs.end();
    }
    // When the hook is set its answer replaces the card's own mark; the two are not combined.
    facts.challengeReward = s.isChallengeReward ? s.isChallengeReward(card.id) : card.usedInSBC;
    facts.tradeable = cards::isTradeable(card.cardType);
    facts.overall = static_cast<int>(card.overall);
    facts.maxListableOverall = maxListableOverall();
    const ResultMarketDecision decision = decideResultMarketAction(facts);
    switch (decision.action) {
    case ResultMarketAction::RemoveFromSale:
        return QStringLiteral("removeFromSale");
    case ResultMarketAction::PutOnSale:
        return QStringLiteral("putOnSale");
    case ResultMarketAction::Refused:
        break;
    }
    return decision.refusalKey;
}

// Brings the opened pack in line after the market has acted: it changes the mark on the owned card
// and has the views read again, and does no listing itself.
void PackOpeningSession::setSelectedOnSale(bool onSale) {
    const auto& entry = m_state.cardInfo();
    if (!entry) return;
    if (const InventoryCardPtr owned = ownedCopy(*entry)) owned->onSale = onSale;
    Q_EMIT stateChanged();
}

// Empty when the selection is not a badge; otherwise the answer of setAsClubBadge().
QString PackOpeningSession::useSelectedAsBadge() {
    const auto& entry = m_state.cardInfo();
    if (!entry || !entry->club) return {};
    return setAsClubBadge(storage::GameEnvironmentData::of(this), entry->club->id.value_or(0));
}

// Opens a further pack of the same code from the same source. True means that a new walkout has
// begun.
bool PackOpeningSession::nextPack() {
    const PackScreenServices& s = PackScreenServices::of(this);
    qCInfo(lc::packs).noquote() << "nextPack " << (m_nextPackClicked ? "true" : "false");
    // Only the opened-pack screen offers it, once; the new walkout replaces that screen.
    if (m_nextPackClicked || m_duringWalkout) return false;
    const Pack* found = findPack(s.packDao, m_code);
    if (!found) return false;
    const Pack& pack = *found;
    // Set before the work starts so that a second tap is turned away. A failure below clears it
    // again, and on success beginWalkout() does.
    m_nextPackClicked = true;
    // Taking the stored pack and opening it are one unit of work: a failed opening keeps the pack.
    PackOpening opening;
    const auto refused = storage::Ledger::run([&](storage::Connection&) {
        // Must come before the draw, because it takes what the source has to give and decides
        // whether the pack costs coins.
        const bool free = preOpenNextPack(s, pack, m_source);
        opening = presenter().openPack(free);
        if (!opening.ok())
            throw storage::LedgerError(storage::LedgerError::Kind::Gone, opening.error.toStdString());
    });
    // The draw's own message wins. The ledger's key is used when the unit was refused without one,
    // for example when the stored pack could not be taken.
    if (refused && opening.error.isEmpty()) opening.error = refused->textKey();
    if (!opening.ok()) {
        m_nextPackClicked = false;
        Q_EMIT toast(opening.error);
        Q_EMIT stateChanged();
        return false;
    }
    m_state.clear();
    beginWalkout(opening, canOpenNextPack(s, pack, m_source), m_source == PackSource::MY_PACKS, m_source);
    return true;
}

// True means that the advert was requested, not that a pack was opened; the opening follows in the
// closure once the reward is earned.
bool PackOpeningSession::nextPackForAd() {
    const PackScreenServices& s = PackScreenServices::of(this);
    qCInfo(lc::packs).noquote() << "nextPack reward " << (m_nextPackClicked ? "true" : "false");
    if (m_nextPackClicked || m_duringWalkout || !s.showRewarded) return false;
    // No advert for a pack that could not open after it.
    if (!findPack(s.packDao, m_code)) return false;
    m_nextPackClicked = true;
    Q_EMIT stateChanged();
    QPointer<PackOpeningSession> self(this);
    s.showRewarded([self] {
        if (!self) return;
        // Free, since the advert pays for it. The walkout starts with both offers off, so one
        // advert gives one pack.
        PackOpening opening = self->presenter().openPack(true);
        if (opening.ok()) self->beginWalkout(opening, false, false, PackSource::REWARD_VIDEO);
    });
    return true;
}

// Opens the fixed advert pack whatever m_code holds, even before any other opening. The catalogue
// is checked first so that nobody watches an advert for a pack it does not have.
bool PackOpeningSession::openAdPack() {
    const PackScreenServices& s = PackScreenServices::of(this);
    if (m_duringWalkout || !s.showRewarded) return false;
    if (!findPack(s.packDao, QString::fromLatin1(ShowPackPresenterImpl::kAdPackCode))) return false;
    QPointer<PackOpeningSession> self(this);
    s.showRewarded([self] {
        if (!self) return;
        PackOpening opening = self->presenter().openAdPack();
        if (!opening.ok()) return;
        // From here on the screen shows the advert's pack, not the one opened before it.
        self->m_code = QString::fromLatin1(ShowPackPresenterImpl::kAdPackCode);
        self->beginWalkout(opening, false, false, PackSource::REWARD_VIDEO);
    });
    return true;
}

// Lets the starter flow move on once per opening, so a double tap cannot send starterFinished()
// twice; beginWalkout() clears the flag.
bool PackOpeningSession::starterNext() {
    if (m_starterNextUsed) return false;
    m_starterNextUsed = true;
    Q_EMIT starterFinished();
    return true;
}

// ---- starter

StarterModel::StarterModel(QObject* parent)
    : QObject(parent) {}

// The choices come from a fixed list, so each keeps its entry even when data is absent: the name
// is then empty and the picture is the gold pack.
QVariantList StarterModel::nations() const {
    const PackScreenServices& s = PackScreenServices::of(this);
    QVariantList out;
    for (const StarterPackChoice& c : starterPackChoices()) {
        QVariantMap m;
        m["nationId"] = static_cast<qint64>(c.nationId);
        m["code"] = c.packCode;
        m["flag"] = art(QStringLiteral("ff_%1").arg(c.nationId));
        QString name;
        if (s.nationDao) {
            const auto& nations = s.nationDao->nationMapByName();
            // Looked up by nation id, whatever the map's name suggests.
            auto it = nations.find(c.nationId);
            if (it != nations.end() && it->second->name) name = base::Localization::text(*it->second->name);
        }
        m["name"] = name;
        PackPtr p = s.packDao ? s.packDao->getPack(c.packCode) : nullptr;
        m["packImage"] = p ? packToMap(*p)["image"] : QVariant(art(QStringLiteral("pack_gold")));
        out.append(m);
    }
    return out;
}

// Each call makes a new draw. Without the clubs or the random source the earlier draw stays.
void StarterModel::drawClubs() {
    const PackScreenServices& s = PackScreenServices::of(this);
    if (!s.clubDao || !s.random) return;
    // m_drawn keeps the clubs and m_clubs their maps in the same order. chooseBadge() relies on
    // this to turn a tapped index back into a club.
    m_drawn = drawStarterClubs(*s.clubDao, *s.random);
    m_clubs.clear();
    for (const auto& club : m_drawn) {
        QVariantMap m;
        m["id"] = static_cast<qint64>(club->id.value_or(0));
        m["name"] = club->shortName.value_or(QString());
        m["badge"] = art(cards::realContentEnabled() ? QStringLiteral("club_%1").arg(club->id.value_or(0))
                                                     : QStringLiteral("club_0"));
        m_clubs.append(m);
    }
    Q_EMIT clubsChanged();
}

// The index refers to the latest draw; one outside it, or a call before any draw, does nothing.
void StarterModel::chooseBadge(int index) {
    const PackScreenServices& s = PackScreenServices::of(this);
    if (index < 0 || index >= static_cast<int>(m_drawn.size()) || !s.cardService) return;
    const auto& club = m_drawn[index];
    // The badge is added to the player's items first, then set and saved as the current one, so
    // the badge in use is one the player owns.
    s.cardService->addItem(club);
    const storage::GameEnvironmentData& env = storage::GameEnvironmentData::of(this);
    env.setBadge(club->id.value_or(0));
    env.saveBadge();
}

} // namespace zorv::packs
