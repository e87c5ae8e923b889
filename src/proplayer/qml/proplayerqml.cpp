/*
 * Carries the pro player screens' actions to the cloud and brings the answers back into the shared
 * player cache. A screen object asks through a ProPlayerCloudFunDao built over its services'
 * transport, applies what the answer holds, then signals its view. The start check fills or resets
 * the cache, which the menu, the creator, the shop and the sell and buy dialogs read and change.
 * Moves in the menu and accepted sales also go through ArrangementSender, which keeps one save on
 * its way at a time. Cloud callbacks hold their object by QPointer, since an answer may arrive
 * after the screen has closed.
 */
#include "proplayerqml.h"
#include "careerscreens.h"

#include "base/enginesingleton.h"
#include "base/localization.h"
#include "base/screenservices.h"
#include "cardviews/cardsource.h"
#include "cardviews/cellrules.h"
#include "cloud/gamekithelper.h"
#include "cloud/versioncheck.h"
#include "proplayer/avatarlayers.h"
#include "proplayer/catalogue.h"

#include <QDateTime>
#include <QDebug>
#include <QJSEngine>
#include <QLoggingCategory>
#include <QPointer>
#include <QQmlEngine>
#include <QTimer>

#include <algorithm>

namespace zorv::proplayer {

// Warnings and above show by default; the qCInfo and qCDebug traces of these screens stay silent
// until a logging rule turns the category's lower levels on.
Q_LOGGING_CATEGORY(lcProPlayerScreens, "zorv.proplayer.screens", QtWarningMsg)

namespace {
// The screens number part types from 0 while the raw values sit one higher, so 0 here looks up raw
// value 1. The widening comes before the addition, so even the largest int cannot overflow.
// Callers treat an empty result as no such type and do nothing.
std::optional<ProPlayerPartType> kindOf(int partType) {
    return partTypeFromRawValue(static_cast<long long>(partType) + 1);
}
QString loc(const char* key) {
    return base::Localization::text(QString::fromLatin1(key));
}
} // namespace

// A null part still gives a map, holding only `present` as false, so lists built from slots keep
// one entry per slot and their indexes go on matching the slot numbers.
QVariantMap partTile(const PartPtr& part, bool isMale, bool isGoalkeeper) {
    if (!part) return QVariantMap{{"present", false}};
    // The pictures depend on the player's gender and there may be several; the tile shows the
    // first, or an empty name when there is none.
    const auto& images = part->imagesFor(isMale);
    return QVariantMap{{"present", true},
                       {"name", part->name},
                       {"image", images.isEmpty() ? QString() : images.front()},
                       {"bonusText", bonusText(*part, isGoalkeeper)}};
}

// The lambdas fill the members by position, so their order must follow the struct's: transport,
// identity check, sign-in prompt, app version, clock in seconds. Each one asks when it is called,
// so a player who signs in later is seen without building the services again.
ProPlayerScreenServices ProPlayerScreenServices::standard() {
    return {[] { return cloudProPlayerTransport(); },
            [] { return cloud::GameKitHelper::isLocalPlayerIdentified(); },
            [] {
                cloud::PopupControllerMessage::postNotification(
                    cloud::PopupControllerMessage::PresentAuthentication);
            },
            [] { return cloud::VersionCheck::appVersionNumber(cloud::VersionCheck::appShortVersion()); },
            [] { return static_cast<std::int64_t>(QDateTime::currentSecsSinceEpoch()); }};
}

// Built on the first call and shared from then on; the reference stays valid until the program
// ends, so callers may keep it.
const ProPlayerScreenServices& ProPlayerScreenServices::unwired() {
    static const ProPlayerScreenServices standAlone = standard();
    return standAlone;
}

const ProPlayerScreenServices& ProPlayerScreenServices::of(const QObject* screenObject) {
    return base::serviceOf<ProPlayerScreenServices>(screenObject);
}

// ---- the arrangement on the server ----

namespace {

// Keeps at most one save on its way and folds later changes into a single follow-up. Three moves
// made during a save only set m_pending; when the answer comes, one more save goes out and carries
// the arrangement as it stands after the third move.
class ArrangementSender : public QObject {
public:
    // A child of the cache it saves, so it goes with it; the cache is the game's (or the
    // stand-in), made mutable, which the screens see through the const look-up.
    explicit ArrangementSender(const ProPlayerCache& cache)
        : QObject(const_cast<ProPlayerCache*>(&cache))
        , m_cache(cache) {}

    // The services of the screen that made the latest change carry this save and what follows it.
    void send(const ProPlayerScreenServices& services) {
        m_services = services;
        send();
    }

private:
    void send() {
        if (m_inFlight) {
            m_pending = true;
            return;
        }
        if (!m_cache.proPlayer()) return;
        // Set before the request goes out: a transport that answers at once would run answered()
        // inside this call, and the flag must already be up for that call to lower it.
        m_inFlight = true;
        // The save below serializes the cache as it is now, so it covers the changes noted up to
        // this point.
        m_pending = false;
        QPointer<ArrangementSender> self(this);
        ProPlayerCloudFunDao(m_services.transport())
            .saveProPlayer(m_cache.proPlayer()->serialize(), m_cache.proPlayerInventory().serialize(),
                           [self](std::optional<ProPlayerCloudFunDao::SaveResult> result) {
                               if (self) self->answered(result);
                           });
    }

    void answered(const std::optional<ProPlayerCloudFunDao::SaveResult>& result) {
        // Lowered first, because the send() that follows for a pending change would otherwise see
        // a save still on its way, mark itself pending again and never go out.
        m_inFlight = false;
        // The later arrangement is the one that counts, whatever became of this one.
        if (m_pending) return send();
        // A lost answer starts no retry. Nothing is missed by that in the next save, which holds
        // the whole arrangement and not just the difference.
        if (!result) {
            qCInfo(lcProPlayerScreens) << "arrangement not sent: it goes with the next change";
            return;
        }
        // Only a plain refusal leads to the server's record; an accepted save leaves the cache as
        // it is.
        if (!result->saved) fetchServerRecord();
    }
    // The fetch does not raise m_inFlight, so a move made while it runs goes out at once as a save
    // of its own. The local arrangement travels with the request, and the cache changes only if a
    // record comes back with code 0.
    void fetchServerRecord() {
        qCInfo(lcProPlayerScreens) << "arrangement refused: taking the server's record";
        const auto& services = m_services;
        QPointer<ArrangementSender> self(this);
        ProPlayerCloudFunDao(services.transport())
            .getProPlayer(services.appVersion ? services.appVersion() : 0,
                          makeProPlayerPayload(*m_cache.proPlayer(), m_cache.proPlayerInventory()),
                          [self](std::optional<ProPlayerCloudFunDao::GetResult> got) {
                              // A move made meanwhile is sent afresh instead of being overwritten.
                              if (!self || self->m_inFlight || !got || got->res != 0 || !got->record) return;
                              self->m_cache.applyProPlayerResult(*got->record);
                          });
    }

    const ProPlayerCache& m_cache;
    // A copy, so that a follow-up save or a fetch can still use the services after the call that
    // passed them has returned.
    ProPlayerScreenServices m_services;
    bool m_inFlight = false;
    // A change came while a save was on its way; the answer to that save sends the cache again.
    bool m_pending = false;
};

} // namespace

void sendArrangement(const ProPlayerCache& cache, const ProPlayerScreenServices& services) {
    auto* sender = cache.findChild<ArrangementSender*>(QString(), Qt::FindDirectChildrenOnly);
    if (!sender) sender = new ArrangementSender(cache);
    sender->send(services);
}

// ---- start ----

ProPlayerStartObservableObject* ProPlayerStartObservableObject::create(QQmlEngine* engine, QJSEngine*) {
    return base::engineSingleton<ProPlayerStartObservableObject>(engine);
}

const ProPlayerStartObservableObject& ProPlayerStartObservableObject::of(const QObject* screenObject) {
    return base::serviceOf<ProPlayerStartObservableObject>(screenObject);
}

const ProPlayerStartObservableObject& ProPlayerStartObservableObject::unwired(const QObject* screenObject) {
    return base::engineStandIn<ProPlayerStartObservableObject>(screenObject);
}

ProPlayerStartObservableObject::ProPlayerStartObservableObject(QObject* parent)
    : QObject(parent) {}

// Only the addresses are kept, so whatever is passed here must outlive the object. A null clan
// cache makes clanCache() fall back to the look-up through the engine.
ProPlayerStartObservableObject::ProPlayerStartObservableObject(ProPlayerCache& cache, QObject* parent,
                                                               const ProPlayerClanCache* clanCache,
                                                               const ProPlayerScreenServices* services)
    : QObject(parent)
    , m_cache(&cache)
    , m_clanCache(clanCache)
    , m_services(services) {}

const ProPlayerClanCache& ProPlayerStartObservableObject::clanCache() const {
    return m_clanCache ? *m_clanCache : ProPlayerClanCache::of(this);
}

// Can be called on each visit. m_firstCheck falls once the server has settled the matter: a record
// that could be applied, code 1, or a code finish() does not know. A missing sign-in, a lost
// answer, maintenance or a wrong app version leaves it up, so the next visit asks again.
void ProPlayerStartObservableObject::appear() {
    if (m_firstCheck) checkForProPlayer();
}

// Only the flag changes here: no check runs and the cache is not touched.
void ProPlayerStartObservableObject::creatorFinished() {
    m_found = true;
    Q_EMIT changed();
}

// Runs in two steps: a local sign-in test that can end the check at once, then the request, whose
// answer goes to finish(). Both ways out lower m_inProgress and emit changed(), so the view does
// not stay in its loading state.
void ProPlayerStartObservableObject::checkForProPlayer() {
    qCInfo(lcProPlayerScreens) << "checkForProPlayer";
    const auto& services = this->services();
    // A repeated check starts from the loading state, so an old error never stands for a new one.
    m_error.reset();
    m_inProgress = true;
    // Each check takes a new number and its callback compares it on arrival. With checks 4 and 5
    // both out, the answer to 4 finds m_generation at 5 and is dropped, whichever of the two
    // arrives first.
    const int generation = ++m_generation;
    Q_EMIT changed();
    // An unset identity function counts as not signed in, so the check stops here without a
    // request.
    if (!services.playerIdentified || !services.playerIdentified()) {
        qCInfo(lcProPlayerScreens) << "checkForProPlayer : not logged to game center";
        // The generation has already moved on, so an answer still due from an earlier check cannot
        // replace this error.
        m_error = loc("not_logged_game_center");
        if (services.presentSignIn) services.presentSignIn();
        m_inProgress = false;
        Q_EMIT changed();
        return;
    }
    qCInfo(lcProPlayerScreens) << "checkForProPlayer : logged to game center";
    const qint64 version = services.appVersion ? services.appVersion() : 0;
    std::optional<nlohmann::json> stored;
    // The local record goes along only when the cache holds a player and does not mark it as
    // missing; otherwise `stored` stays empty and the server is asked without one.
    if (!cache().isProPlayerMissing() && cache().proPlayer())
        stored = makeProPlayerPayload(*cache().proPlayer(), cache().proPlayerInventory());
    QPointer<ProPlayerStartObservableObject> self(this);
    ProPlayerCloudFunDao(services.transport())
        .getProPlayer(version, stored,
                      [self, generation](std::optional<ProPlayerCloudFunDao::GetResult> result) {
                          // Only the latest check's answer counts.
                          if (self && generation == self->m_generation) self->finish(result);
                      });
}

// Turns the answer into screen state. Whatever the branch, m_inProgress falls before the one
// changed() at the end, so the view reads the result and the end of loading together.
void ProPlayerStartObservableObject::finish(const std::optional<ProPlayerCloudFunDao::GetResult>& result) {
    if (!result) {
        m_error = loc("network_error");
    } else {
        switch (result->res) {
        case 0:
            // A record lacking a field is a failed check: nothing is stored and it runs again.
            if (!result->record || !cache().applyProPlayerResult(*result->record)) {
                m_error = loc("network_error");
                break;
            }
            m_firstCheck = false;
            m_clan = result->clan;
            // An answer without a clan part empties the summary, whatever it held before.
            clanCache().setResult(m_clan);
            m_found = true;
            break;
        // Code 1 means there is no pro player. It is a valid answer and not an error: local state
        // and clan are dropped, m_found turns false, and appear() will not ask again.
        case 1:
            m_firstCheck = false;
            cache().resetLocalState();
            m_clan.reset();
            clanCache().clear();
            m_found = false;
            break;
        case -1:
            // Maintenance ends some time: the next visit asks again.
            m_error = QStringLiteral("Maintenance, try later...");
            break;
        case -2:
            m_error = QStringLiteral("Wrong app version, please update the app on AppStore");
            break;
        // A code not known here sets no error and leaves m_found as it was, yet it counts as
        // answered, so appear() does not repeat the check.
        default:
            m_firstCheck = false;
            break;
        }
    }
    m_inProgress = false;
    Q_EMIT changed();
}

// ---- menu ----

ProPlayerMenuObservableObject::ProPlayerMenuObservableObject(QObject* parent)
    : QObject(parent) {}

// An object given its cache needs no engine to find one, so it follows the cache at once; one made
// by QML waits for classBegin().
ProPlayerMenuObservableObject::ProPlayerMenuObservableObject(ProPlayerCache& cache, QObject* parent)
    : QObject(parent)
    , m_cache(&cache) {
    followCache();
}

void ProPlayerMenuObservableObject::classBegin() {
    followCache();
}

void ProPlayerMenuObservableObject::followCache() {
    if (cache().proPlayer())
        m_selection = std::make_unique<MenuSelection>(*cache().proPlayer(), cache().proPlayerInventory());
    // The signals in the braced list must share one signature, or the list has no single type to
    // loop over. Each is passed on as `changed`, so the view reads its properties again after any
    // of them.
    for (auto signal :
         {&ProPlayerCache::proPlayerChanged, &ProPlayerCache::inventoryChanged, &ProPlayerCache::xpChanged,
          &ProPlayerCache::pointsChanged, &ProPlayerCache::cardVersionChanged})
        connect(&cache(), signal, this, &ProPlayerMenuObservableObject::changed);
    connect(&cache(), &ProPlayerCache::proPlayerChanged, this, [this] {
        // A record applied for a player the menu did not know yet.
        if (!m_selection && cache().proPlayer())
            m_selection = std::make_unique<MenuSelection>(*cache().proPlayer(), cache().proPlayerInventory());
    });
}

std::optional<ProPlayerClanResult> ProPlayerMenuObservableObject::clanResult() const {
    return ProPlayerClanCache::of(this).getResult();
}

QString ProPlayerMenuObservableObject::clanName() const {
    return ProPlayerClanCache::of(this).clanName();
}

QVariantList ProPlayerMenuObservableObject::avatarLayers() const {
    return cache().proPlayer() ? avatarLayerList(*cache().proPlayer()) : QVariantList{};
}

// Without a player the pictures take the male form, while isGoalkeeper() below answers false, so
// tiles can be drawn before a record is there.
bool ProPlayerMenuObservableObject::isMale() const {
    return !cache().proPlayer() || cache().proPlayer()->isMale;
}

bool ProPlayerMenuObservableObject::isGoalkeeper() const {
    return cache().proPlayer() && cache().proPlayer()->isGoalkeeper();
}

// Empty slots get a tile too, so an entry's index is the slot number that tapInventorySlot()
// takes.
QVariantList ProPlayerMenuObservableObject::inventory() const {
    QVariantList out;
    for (const auto& part : cache().proPlayerInventory().getParts())
        out.append(partTile(part, isMale(), isGoalkeeper()));
    return out;
}

// Covers the kit only; face parts, skin and hands have no entry. The keys are the type positions
// as text, because a QVariantMap has string keys, and they match the numbers
// chosenProPlayerPartType() gives.
QVariantMap ProPlayerMenuObservableObject::worn() const {
    QVariantMap out;
    for (const auto type : {ProPlayerPartType::JERSEY, ProPlayerPartType::SHORTS, ProPlayerPartType::SOCKS,
                            ProPlayerPartType::SHOES, ProPlayerPartType::BALL})
        out.insert(QString::number(position(type)),
                   partTile(m_selection ? m_selection->wornPart(type) : nullptr, isMale(), isGoalkeeper()));
    return out;
}

QVariantMap ProPlayerMenuObservableObject::proCardFace() const {
    return cache().card() ? cardviews::cardFace(*cache().card(), cardviews::CardSource::of(this))
                          : cardviews::emptyFace();
}

int ProPlayerMenuObservableObject::overall() const {
    return cache().card() ? static_cast<int>(cache().card()->overall) : 0;
}

// A null card gives the value 0 under the usual labels, so a column keeps its three rows before a
// card exists. The value comes from the same stat for every player; isGoalkeeper changes only the
// label above it.
QVariantList proCardStats(const cards::Card* card, bool isGoalkeeper, bool leftColumn) {
    const auto stat = [&](cards::Stat s, ProPlayerBonusType type) {
        return QVariantMap{{"value", card ? static_cast<qint64>(card->vals.get(s).value_or(0)) : 0},
                           {"label", base::Localization::text(bonusShortKey(type, isGoalkeeper)).toUpper()}};
    };
    if (leftColumn)
        return {stat(cards::Stat::Pace, ProPlayerBonusType::PAC_DIV),
                stat(cards::Stat::Shooting, ProPlayerBonusType::SHO_HAN),
                stat(cards::Stat::Passing, ProPlayerBonusType::PAS_KIC)};
    return {stat(cards::Stat::Dribbling, ProPlayerBonusType::DRI_REF),
            stat(cards::Stat::Defending, ProPlayerBonusType::DEF_SPE),
            stat(cards::Stat::Physical, ProPlayerBonusType::PHY_POS)};
}

QVariantList ProPlayerMenuObservableObject::leftStats() const {
    return proCardStats(cache().card().get(), isGoalkeeper(), true);
}

QVariantList ProPlayerMenuObservableObject::rightStats() const {
    return proCardStats(cache().card().get(), isGoalkeeper(), false);
}

// The namespace must be spelled out here and in the next getters: inside the class the member
// levelProgress() hides the free function of that name.
int ProPlayerMenuObservableObject::currentLevel() const {
    return proplayer::levelProgress(cache().xp()).level;
}
qint64 ProPlayerMenuObservableObject::xpIntoLevel() const {
    return proplayer::levelProgress(cache().xp()).xpIntoLevel;
}
qint64 ProPlayerMenuObservableObject::xpOfLevel() const {
    return proplayer::levelProgress(cache().xp()).xpOfLevel;
}
double ProPlayerMenuObservableObject::levelProgress() const {
    return proplayer::levelProgress(cache().xp()).progress;
}

QString ProPlayerMenuObservableObject::levelText() const {
    const auto p = proplayer::levelProgress(cache().xp());
    // Level 100 is the last one, so its text leaves out the progress numbers.
    if (p.level == 100) return base::Localization::text(QStringLiteral("Max level 100"));
    // The three numbers fill the text's "%lld" marks in order.
    QString text = base::Localization::text(QStringLiteral("Level %lld  (%lld/%lld)"));
    // Each round replaces the first mark still left. For level 12 with 30 of 200 points the text
    // goes from "Level 12  (%lld/%lld)" to "Level 12  (30/%lld)" to "Level 12  (30/200)". A
    // translation must keep the numbers in this order; if it has fewer marks, the loop stops
    // early.
    for (const qint64 n : {qint64(p.level), qint64(p.xpIntoLevel), qint64(p.xpOfLevel)}) {
        const auto at = text.indexOf(QStringLiteral("%lld"));
        if (at < 0) break;
        text.replace(at, 4, QString::number(n));
    }
    return text;
}

// The view works with plain ints, so -1 stands for no choice; real positions are the numbers that
// tapPartType() takes.
int ProPlayerMenuObservableObject::chosenProPlayerPartType() const {
    const auto t = m_selection ? m_selection->chosenPartType() : std::nullopt;
    return t ? position(*t) : -1;
}

int ProPlayerMenuObservableObject::chosenProPlayerPartTypeSuggested() const {
    const auto t = m_selection ? m_selection->suggestedPartType() : std::nullopt;
    return t ? position(*t) : -1;
}

// Writing the value already held emits nothing, which keeps a view that writes back on each change
// from going round in a loop. The other setters follow the same rule.
void ProPlayerMenuObservableObject::setShowErrorToast(bool v) {
    if (m_showErrorToast == v) return;
    m_showErrorToast = v;
    Q_EMIT changed();
}
void ProPlayerMenuObservableObject::setShowInventoryFullToast(bool v) {
    if (m_showInventoryFullToast == v) return;
    m_showInventoryFullToast = v;
    Q_EMIT changed();
}
void ProPlayerMenuObservableObject::setMenuOpen(bool v) {
    if (m_menuOpen == v) return;
    m_menuOpen = v;
    Q_EMIT changed();
}

// Takes every result of a tap or an apply. A move is stored locally first and then sent, and it
// returns without a changed() of its own because followCache() passes on the cache's signals. The
// other outcomes leave the parts where they are and only change the selection or raise a toast, so
// they emit changed() here.
void ProPlayerMenuObservableObject::handle(MenuSelection::Outcome outcome) {
    switch (outcome) {
    case MenuSelection::Outcome::Moved:
        cache().saveAll(); // publishes the change
        sendArrangement(cache(), ProPlayerScreenServices::of(this));
        return;
    case MenuSelection::Outcome::WrongKind:
        m_showErrorToast = true;
        break;
    case MenuSelection::Outcome::InventoryFull:
        m_showInventoryFullToast = true;
        break;
    case MenuSelection::Outcome::Selected:
    case MenuSelection::Outcome::Nothing:
        break;
    }
    Q_EMIT changed();
}

void ProPlayerMenuObservableObject::tapInventorySlot(int slot) {
    if (m_selection) handle(m_selection->tapInventorySlot(slot));
}

// A number that names no part type is ignored, as is any tap made before a player is known.
void ProPlayerMenuObservableObject::tapPartType(int partType) {
    const auto type = kindOf(partType);
    if (m_selection && type) handle(m_selection->tapPartType(*type));
}

void ProPlayerMenuObservableObject::applyChosenPart() {
    if (m_selection) handle(m_selection->applyChosenPart());
}

void ProPlayerMenuObservableObject::clearSelection() {
    if (!m_selection) return;
    m_selection->clearSelection();
    Q_EMIT changed();
}

// The part with index 0 cannot be sold, whatever its type; no choice at all also gives false.
bool ProPlayerMenuObservableObject::chosenPartSellable() const {
    const PartPtr part = m_selection ? m_selection->getChosenPart() : nullptr;
    return part && part->index != 0;
}

QVariantMap ProPlayerMenuObservableObject::getChosenPart() const {
    const PartPtr part = m_selection ? m_selection->getChosenPart() : nullptr;
    if (!part) return {};
    QVariantMap m = partTile(part, isMale(), isGoalkeeper());
    m.insert("desc", part->desc);
    m.insert("sellPrice", static_cast<qint64>(part->sellPrice()));
    // This is the raw value, which SellDialogModel::sell() expects, and not the position number
    // that tapPartType() takes; the two differ by one.
    m.insert("partTypeId", rawValue(part->proPlayerPartType));
    m.insert("itemIndex", static_cast<qint64>(part->index));
    m.insert("slot", chosenInventoryPartSlot());
    return m;
}

// Opens the menu a quarter of a second after the call. The timer has this object as its context,
// so the call is dropped if the menu is destroyed in the meantime.
void ProPlayerMenuObservableObject::openMenu() {
    QPointer<ProPlayerMenuObservableObject> self(this);
    QTimer::singleShot(250, this, [self] {
        if (self) self->setMenuOpen(true);
    });
}

// ---- selling ----

SellDialogModel::SellDialogModel(QObject* parent)
    : QObject(parent) {}

SellDialogModel::SellDialogModel(ProPlayerCache& cache, QObject* parent)
    : QObject(parent)
    , m_cache(&cache) {}

// Expects the raw part type, and a negative slot for a part that is worn and not in the inventory.
// Nothing is taken away before the server accepts. A call during a running sale, for an unknown
// part or without a player returns quietly, with no finished() to wait for.
void SellDialogModel::sell(int partTypeId, qint64 itemIndex, int slot) {
    if (m_inProgress) return;
    const auto type = partTypeFromRawValue(partTypeId);
    const PartPtr part = type ? ProPlayerPartDao::shared().findPart(itemIndex, *type) : nullptr;
    if (!part || !cache().proPlayer()) return;
    m_inProgress = true;
    m_text.clear();
    Q_EMIT changed();
    QPointer<SellDialogModel> self(this);
    ProPlayerCloudFunDao(ProPlayerScreenServices::of(this).transport())
        .sellProPlayerItem(
            partTypeId, itemIndex, part->sellPrice(),
            [self, part, slot](std::optional<ProPlayerCloudFunDao::DealResult> result) {
                if (!self) return;
                // Lowered before the outcome is sorted out, so every branch ends with the dialog
                // ready for another sale.
                self->m_inProgress = false;
                auto& cache = self->cache();
                bool sold = false;
                if (!result) {
                    self->m_text = loc("network_error");
                } else if (result->res == 0) {
                    // Only an accepted sale takes the part away.
                    auto& inventory = cache.proPlayerInventory();
                    // The player may have moved things while the request was out, so the slot is
                    // cleared only if it is in range and still holds an equal part. A negative
                    // slot takes the part off the player instead.
                    if (slot >= 0 && slot < ProPlayerInventory::kSlotCount &&
                        inventory.getParts()[static_cast<std::size_t>(slot)] &&
                        *inventory.getParts()[static_cast<std::size_t>(slot)] == *part)
                        inventory.clearSlot(slot);
                    else if (slot < 0)
                        cache.proPlayer()->proPlayerPartsOnMyPlayer.erase(part->proPlayerPartType);
                    // The balance is the figure the server returned, not a local sum of the old
                    // points and the price.
                    cache.setPoints(result->points);
                    cache.saveAll();
                    // The server took the part from its own record; ours is sent so both agree
                    // on where the rest sits.
                    sendArrangement(cache, ProPlayerScreenServices::of(self));
                    sold = true;
                    self->m_text = loc("item_sold");
                } else if (result->res == 1) {
                    // The server does not hold the part: its state replaces ours.
                    if (result->record) cache.applyProPlayerResult(*result->record);
                    self->m_text = base::Localization::text(QStringLiteral("You don't have this item!"));
                } else {
                    self->m_text = loc("request_error");
                }
                // Properties are published first, so a handler of finished() already sees the new
                // text and the lowered progress flag.
                Q_EMIT self->changed();
                Q_EMIT self->finished(sold, self->m_text);
            });
}

// ---- creator ----

ProPlayerCreatorObservableObject::ProPlayerCreatorObservableObject(QObject* parent)
    : QObject(parent)
    , m_proPlayer(ProPlayer::makeDefault(true)) {}

// Edits go to a clone, so leaving the creator without saving does not touch the player in the
// cache. Without a cached player the work starts from the default one.
ProPlayerCreatorObservableObject::ProPlayerCreatorObservableObject(ProPlayerCache& cache,
                                                                   bool firstCustomization, QObject* parent)
    : QObject(parent)
    , m_cache(&cache)
    , m_proPlayer(cache.proPlayer() ? ProPlayer::clone(*cache.proPlayer()) : ProPlayer::makeDefault(true))
    , m_firstCustomization(firstCustomization) {}

void ProPlayerCreatorObservableObject::classBegin() {
    // The working copy starts from the player the engine's cache holds.
    if (const auto& player = cache().proPlayer()) m_proPlayer = ProPlayer::clone(*player);
}

void ProPlayerCreatorObservableObject::setShowErrorToast(bool v) {
    if (m_showErrorToast == v) return;
    m_showErrorToast = v;
    Q_EMIT changed();
}
void ProPlayerCreatorObservableObject::setShowOkToast(bool v) {
    if (m_showOkToast == v) return;
    m_showOkToast = v;
    Q_EMIT changed();
}
void ProPlayerCreatorObservableObject::setFirstCustomization(bool v) {
    if (m_firstCustomization == v) return;
    m_firstCustomization = v;
    Q_EMIT changed();
}

// Every setter that really changes something ends here. m_wasChanged then stays up until
// onSaveResult() sees an accepted save, so an edit that skips this call would not show as unsaved.
void ProPlayerCreatorObservableObject::edited() {
    ++m_proPlayer->proPlayerVersion;
    ++m_refreshVersion;
    m_wasChanged = true;
    Q_EMIT changed();
}

void ProPlayerCreatorObservableObject::setMale(bool male) {
    if (m_proPlayer->isMale == male) return;
    m_proPlayer->isMale = male;
    edited(); // a gender change alone is a change to save
}

// An index outside the position list is ignored, and so is the current one, so choosing the same
// position again does not count as an edit.
void ProPlayerCreatorObservableObject::setPositionIndex(int index) {
    if (index < 0 || index >= static_cast<int>(kProPositions.size()) || index == m_proPlayer->positionIndex)
        return;
    m_proPlayer->positionIndex = index;
    edited();
}

void ProPlayerCreatorObservableObject::setNationId(qint64 id) {
    if (m_proPlayer->nationId == id) return;
    m_proPlayer->nationId = id;
    edited();
}

QStringList ProPlayerCreatorObservableObject::positions() const {
    QStringList out;
    for (const auto& code : kProPositions)
        out << code;
    return out;
}

QVariantList ProPlayerCreatorObservableObject::nations() const {
    QVariantList out;
    const auto* dao = ProPlayerCache::of(this).cardReferences().nations;
    if (!dao) return out;
    std::vector<std::pair<QString, qint64>> rows;
    // Takes ids 1 to 255 that have a name. The name is tested here because the sort key and the
    // row below both dereference it.
    for (const auto& [id, nation] : dao->nationMapByName())
        if (id > 0 && id < 256 && nation && nation->name)
            rows.emplace_back(base::Localization::text(*nation->name).toUpper(), id);
    // Rows sort by the translated name in upper case and then by id, which fixes the order of
    // equal names. The upper case text is only a sort key; the list shows the name in its own
    // case. QString compares code units, so a name starting with an accented letter comes after Z.
    std::sort(rows.begin(), rows.end());
    for (const auto& [key, id] : rows)
        out.append(QVariantMap{{"id", id},
                               {"name", base::Localization::text(*dao->nationMapByName().at(id)->name)}});
    return out;
}

QVariantList ProPlayerCreatorObservableObject::options(int partType) const {
    QVariantList out;
    const auto type = kindOf(partType);
    // The dialog offers the face's shapes; the kit comes from the shop, the skin and hands only
    // take a colour.
    using T = ProPlayerPartType;
    if (!type || (*type != T::HAIR && *type != T::NOSE && *type != T::EYES && *type != T::EYEBROWS &&
                  *type != T::BEARD))
        return out;
    const auto it = m_proPlayer->proPlayerPartsOnMyPlayer.find(*type);
    // The worn record holds the part's name and no index, so the chosen shape is found by name;
    // with nothing worn the name is empty.
    const QString worn =
        it == m_proPlayer->proPlayerPartsOnMyPlayer.end() ? QString() : it->second->proPlayerPartName;
    for (const auto& part : ProPlayerPartDao::shared().getPartsOfType(*type)) {
        QVariantList layers;
        for (const auto& image : part->imagesFor(m_proPlayer->isMale))
            layers.append(QVariantMap{{"image", image}, {"fullCanvas", true}});
        // A shape without a picture for the chosen gender is left out of the dialog, so the list
        // can change after setMale().
        if (layers.isEmpty()) continue;
        out.append(QVariantMap{{"index", static_cast<qint64>(part->index)},
                               {"name", part->name},
                               {"layers", layers},
                               {"chosen", part->name == worn}});
    }
    return out;
}

QVariantList ProPlayerCreatorObservableObject::colors(int partType) const {
    QVariantList out;
    const auto type = kindOf(partType);
    if (!type || colorsCount(*type) == 0) return out;
    // An opaque colour such as 0xFF336699 does not fit a signed 32-bit int, so it travels as a
    // 64-bit number; setPartColor() takes it back in the same form.
    for (const auto argb : colorList(*type))
        out.append(static_cast<qint64>(argb));
    return out;
}

QColor ProPlayerCreatorObservableObject::partColor(int partType) const {
    const auto type = kindOf(partType);
    if (!type) return {};
    const auto it = m_proPlayer->proPlayerPartsOnMyPlayer.find(*type);
    // A part that is not worn or has no colour gives a default QColor, which is invalid; the view
    // can tell it from black by that.
    if (it == m_proPlayer->proPlayerPartsOnMyPlayer.end() || it->second->colors.empty()) return {};
    const auto v = it->second->colors.front();
    // The number is laid out as alpha, red, green, blue from the top byte down. 0xFF336699 gives
    // red 51, green 102, blue 153 and alpha 255, the order fromRgb() takes.
    return QColor::fromRgb(static_cast<int>((v >> 16) & 0xFF), static_cast<int>((v >> 8) & 0xFF),
                           static_cast<int>(v & 0xFF), static_cast<int>((v >> 24) & 0xFF));
}

void ProPlayerCreatorObservableObject::choosePart(int partType, qint64 index) {
    const auto type = kindOf(partType);
    if (!type) return;
    const auto part = ProPlayerPartDao::shared().findPart(index, *type);
    if (!part) return;
    // A new record is made and put in the map, instead of renaming the old one, because the old
    // record may be shared with another player.
    auto worn = std::make_shared<ProPlayerPartOnMyPlayer>();
    worn->proPlayerPartName = part->name;
    const auto it = m_proPlayer->proPlayerPartsOnMyPlayer.find(*type);
    // A new part keeps the colour chosen for its place.
    if (it != m_proPlayer->proPlayerPartsOnMyPlayer.end()) worn->colors = it->second->colors;
    // A type that takes colours but has none yet starts with the first of its list; types without
    // colours keep an empty list.
    if (worn->colors.empty() && colorsCount(*type) > 0)
        worn->colors.push_back(ui::ColorsAdapter::colorAt(0, colorList(*type)));
    m_proPlayer->proPlayerPartsOnMyPlayer[*type] = worn;
    edited();
}

void ProPlayerCreatorObservableObject::setPartColor(int partType, qint64 argb) {
    const auto type = kindOf(partType);
    if (!type) return;
    // Changes only the first colour and keeps any others the part has. Returns false when nothing
    // of that type is worn, so the caller knows whether there was an edit.
    const auto recolour = [&](ProPlayerPartType t) {
        auto it = m_proPlayer->proPlayerPartsOnMyPlayer.find(t);
        if (it == m_proPlayer->proPlayerPartsOnMyPlayer.end()) return false;
        // The worn record may be shared with another player: recolour a copy of it.
        auto copy = std::make_shared<ProPlayerPartOnMyPlayer>(*it->second);
        if (copy->colors.empty())
            copy->colors.push_back(static_cast<std::uint64_t>(argb));
        else
            copy->colors.front() = static_cast<std::uint64_t>(argb);
        it->second = copy;
        return true;
    };
    if (!recolour(*type)) return;
    // The result is ignored on purpose: a player without a hand record still gets the new skin
    // colour, and that alone is an edit.
    if (*type == ProPlayerPartType::SKIN) recolour(ProPlayerPartType::HAND); // skin and hands match
    edited();
}

// Sends the working copy together with the cache's inventory. The cache itself does not change
// until onSaveResult() applies the record that comes back. A second call during a save does
// nothing.
void ProPlayerCreatorObservableObject::save() {
    if (m_saveInProgress) return;
    m_saveInProgress = true;
    Q_EMIT changed();
    QPointer<ProPlayerCreatorObservableObject> self(this);
    ProPlayerCloudFunDao(ProPlayerScreenServices::of(this).transport())
        .saveProPlayer(m_proPlayer->serialize(), cache().proPlayerInventory().serialize(),
                       [self](std::optional<ProPlayerCloudFunDao::SaveResult> result) {
                           if (self) self->onSaveResult(result);
                       });
}

void ProPlayerCreatorObservableObject::onSaveResult(
    const std::optional<ProPlayerCloudFunDao::SaveResult>& result) {
    qCInfo(lcProPlayerScreens) << "Result saveProPlayer start!!!";
    m_saveInProgress = false;
    // An accepted save whose record cannot be applied is a failed one: nothing local changed.
    if (!result || !result->saved || !result->record || !cache().applyProPlayerResult(*result->record)) {
        if (result && !result->saved) qCInfo(lcProPlayerScreens) << "Result error!!!";
        m_showErrorToast = true;
        Q_EMIT changed();
        return;
    }
    qCInfo(lcProPlayerScreens) << "Result ok!!!";
    m_showOkToast = true;
    m_wasChanged = false;
    Q_EMIT changed();
    Q_EMIT saved();
}

// ---- shop ----

std::shared_ptr<std::optional<RequestResultShop>> ProPlayerShopObservableObject::lastRequestResult() const {
    // Prefers the answer the services share, which outlives this screen object, so reopening the
    // shop need not ask again. Without one, a private answer is made on first use. The returned
    // pointer is never null, but the optional inside is empty until the server has answered once.
    if (const auto& game = ProPlayerScreenServices::of(this).shopAnswer) return game;
    if (!m_ownAnswer) m_ownAnswer = std::make_shared<std::optional<RequestResultShop>>();
    return m_ownAnswer;
}

ProPlayerShopObservableObject::ProPlayerShopObservableObject(QObject* parent)
    : QObject(parent) {}

ProPlayerShopObservableObject::ProPlayerShopObservableObject(ProPlayerCache& cache, QObject* parent)
    : QObject(parent)
    , m_cache(&cache) {
    // An object given its cache in C++ has no QML parser to call classBegin() for it, so the
    // constructor does.
    classBegin();
}

void ProPlayerShopObservableObject::classBegin() {
    connect(&cache(), &ProPlayerCache::pointsChanged, this, &ProPlayerShopObservableObject::changed);
}

QString ProPlayerShopObservableObject::remainingText() const {
    // The reference stays good after the temporary pointer is gone, because the services or
    // m_ownAnswer hold the same object.
    const auto& kept = *lastRequestResult();
    // There is nothing to count down while no answer is kept or when a refresh is already allowed.
    if (!kept || m_status == ShopStatus::CAN_REFRESH) return {};
    return proplayer::remainingText(*kept, ProPlayerScreenServices::of(this).now());
}

// An emptied slot stays in the list as a tile without price or description, so the index remains
// the slot number BuyDialogModel::buy() takes.
QVariantList ProPlayerShopObservableObject::shopParts() const {
    QVariantList out;
    const bool male = !cache().proPlayer() || cache().proPlayer()->isMale;
    const bool keeper = cache().proPlayer() && cache().proPlayer()->isGoalkeeper();
    for (const auto& part : m_parts) {
        QVariantMap m = partTile(part, male, keeper);
        if (part) {
            m.insert("price", static_cast<qint64>(part->price()));
            m.insert("desc", part->desc);
        }
        out.append(m);
    }
    return out;
}

// The one place where a server offer replaces the parts. It also stores the offer, which is what
// loadShop() shows first on the next visit. Status and m_inProgress are left to the caller.
void ProPlayerShopObservableObject::applyOffer(const ShopList& offer) {
    m_parts = offer;
    cache().storeShop(m_parts);
    Q_EMIT changed();
}

void ProPlayerShopObservableObject::rollShopParts() {
    // The server holds the offer: a new roll is its, and only its answer shows.
    QPointer<ProPlayerShopObservableObject> self(this);
    ProPlayerCloudFunDao(ProPlayerScreenServices::of(this).transport())
        .rollProPlayerShop([self](std::optional<ProPlayerCloudFunDao::ShopAnswer> answer) {
            if (!self) return;
            if (answer && answer->res == 0 && answer->offer) return self->applyOffer(*answer->offer);
            // The shown offer stays as it was; the failure appears in the log and not on the
            // screen.
            qCWarning(lcProPlayerScreens) << "rollProPlayerShop: no new offer";
        });
}

void ProPlayerShopObservableObject::watchAdForRefresh() {
    QPointer<ProPlayerShopObservableObject> self(this);
    // The roll hangs on the reward and not on the advert opening. When the call returns false the
    // callback will not run, so adsNotReady is then the only outcome.
    if (!showRewardedAdvert(this, [self] {
            if (!self) return;
            qCDebug(lcProPlayerScreens) << "Refresh items (ADS)";
            self->rollShopParts();
        }))
        Q_EMIT adsNotReady();
}

void ProPlayerShopObservableObject::clearShopSlot(int slot) {
    if (slot < 0 || slot >= static_cast<int>(m_parts.size())) return;
    // The place is emptied and not removed, so the parts after it keep their slot numbers.
    m_parts[static_cast<std::size_t>(slot)] = nullptr;
    cache().storeShop(m_parts);
    Q_EMIT changed();
}

// Ends the loading that loadShop() began. NO_NETWORK is the only status with an error text; any
// other clears an earlier one.
void ProPlayerShopObservableObject::applyStatus(ShopStatus status) {
    m_status = status;
    if (status == ShopStatus::NO_NETWORK)
        m_error = loc("network_error");
    else
        m_error.clear();
    m_inProgress = false;
    Q_EMIT changed();
}

// Works in stages: the stored list shows at once, the server's offer replaces it, then
// checkShopStatus() asks whether a refresh is allowed. m_inProgress stays up through all of them
// until applyStatus() lowers it.
void ProPlayerShopObservableObject::loadShop() {
    m_inProgress = true;
    m_error.clear();
    // The list stored at the last visit shows until the server's offer arrives.
    if (!cache().stateService().isFirstRefresh()) m_parts = cache().stateService().readShop();
    Q_EMIT changed();
    QPointer<ProPlayerShopObservableObject> self(this);
    ProPlayerCloudFunDao(ProPlayerScreenServices::of(this).transport())
        .getProPlayerShop([self](std::optional<ProPlayerCloudFunDao::ShopAnswer> answer) {
            if (!self) return;
            // A refusal code or an answer without an offer is shown as a network failure as well;
            // the stored parts stay on screen and the refresh status is not asked.
            if (!answer || answer->res != 0 || !answer->offer)
                return self->applyStatus(ShopStatus::NO_NETWORK);
            self->applyOffer(*answer->offer);
            self->checkShopStatus();
        });
}

void ProPlayerShopObservableObject::checkShopStatus() {
    const auto& services = ProPlayerScreenServices::of(this);
    const auto now = services.now();
    const auto kept = lastRequestResult();
    // A kept answer that is still valid settles the status without a request. The outer pointer is
    // never null, so the first test is for the optional inside it.
    if (*kept && (*kept)->validAt(now))
        return applyStatus((*kept)->canRefresh ? ShopStatus::CAN_REFRESH : ShopStatus::NO_REFRESH);
    QPointer<ProPlayerShopObservableObject> self(this);
    ProPlayerCloudFunDao(services.transport())
        .canRefreshShop([self, kept, now](std::optional<RefreshShopFunResult> r) {
            if (!self) return;
            if (!r) return self->applyStatus(ShopStatus::NO_NETWORK);
            *kept = RequestResultShop{r->res == 0, r->remainingSeconds, now};
            self->applyStatus(r->res == 0 ? ShopStatus::CAN_REFRESH : ShopStatus::NO_REFRESH);
        });
}

// Asks for the refresh and its new offer in one request. m_inProgress guards against a second
// claim while the first is out, and also against a claim while the shop is still loading.
void ProPlayerShopObservableObject::claimDailyRefresh() {
    if (m_inProgress) return;
    m_inProgress = true;
    Q_EMIT changed();
    QPointer<ProPlayerShopObservableObject> self(this);
    ProPlayerCloudFunDao(ProPlayerScreenServices::of(this).transport())
        .claimRefreshShop(
            [self, kept = lastRequestResult()](std::optional<ProPlayerCloudFunDao::ShopAnswer> answer) {
                if (!self) return;
                // Only a granted claim brings a new offer: a refusal or a lost answer keeps the parts.
                if (answer) {
                    // Any answer, granted or refused, ends the right to refresh. It is noted in
                    // the kept answer too, or checkShopStatus() would allow the refresh again for
                    // as long as that answer stays valid.
                    if (*kept) (*kept)->canRefresh = false;
                    self->m_status = ShopStatus::NO_REFRESH;
                    if (answer->res == 0 && answer->offer) self->applyOffer(*answer->offer);
                }
                self->m_inProgress = false;
                Q_EMIT self->changed();
            });
}

// ---- buying ----

BuyDialogModel::BuyDialogModel(QObject* parent)
    : QObject(parent) {}

BuyDialogModel::BuyDialogModel(ProPlayerCache& cache, QObject* parent)
    : QObject(parent)
    , m_cache(&cache) {}

// The progress flag falls before finished() goes out, so a handler may start the next purchase
// straight away.
void BuyDialogModel::done(bool bought, const QString& text) {
    m_inProgress = false;
    Q_EMIT changed();
    Q_EMIT finished(bought, text);
}

// Tests the points and the free slots locally first, which gives the player an answer without a
// request; the server still decides and may refuse for the same reasons. These local refusals end
// in done(), while a bad slot, an empty one or a missing player returns without any signal.
void BuyDialogModel::buy(ProPlayerShopObservableObject* shop, int slot) {
    if (m_inProgress || !shop || slot < 0 || slot >= 6 || !cache().proPlayer()) return;
    // Holding the part itself lets the callback add it to the inventory even if the shop has a
    // different offer by then.
    const PartPtr part = shop->parts()[static_cast<std::size_t>(slot)];
    if (!part) return;
    if (cache().points() < part->price()) return done(false, loc("not_enough_points"));
    if (cache().proPlayerInventory().occupiedCount() >= ProPlayerInventory::kSlotCount)
        return done(false, loc("inventory_full"));
    m_inProgress = true;
    Q_EMIT changed();
    QPointer<BuyDialogModel> self(this);
    // Held apart from the dialog, since the shop object may go first; the purchase is then still
    // booked and only the shop's list is left out.
    QPointer<ProPlayerShopObservableObject> shopPtr(shop);
    ProPlayerCloudFunDao(ProPlayerScreenServices::of(this).transport())
        .buyProPlayerItem(
            rawValue(part->proPlayerPartType), part->index, cache().proPlayer()->serialize().partsLong1,
            cache().proPlayerInventory().serialize(),
            [self, shopPtr, part, slot](std::optional<ProPlayerCloudFunDao::DealResult> r) {
                if (!self) return;
                auto& cache = self->cache();
                if (!r) return self->done(false, loc("network_error"));
                switch (r->res) {
                case 0:
                    cache.proPlayerInventory().addToFirstFreeSlot(part);
                    ++cache.proPlayerInventory().refreshVersion;
                    cache.saveInventory();
                    // A new offer replaces the whole list. Without one only the bought slot is
                    // emptied, so the same part is not shown for sale again.
                    if (shopPtr && r->offer)
                        shopPtr->applyOffer(*r->offer);
                    else if (shopPtr)
                        shopPtr->clearShopSlot(slot);
                    cache.setPoints(r->points);
                    cache.saveAll();
                    return self->done(true, QString());
                // The server's inventory does not match the one sent, so nothing was bought and
                // its record replaces the local one.
                case 1:
                    if (r->record) cache.applyProPlayerResult(*r->record);
                    return self->done(false, loc("different_inventory"));
                // This refusal and the ones below still bring the server's balance. Taking it
                // means the local points test of the next try starts from the current figure.
                case 2:
                    cache.setPoints(r->points);
                    return self->done(false, loc("not_enough_points"));
                case 3:
                    cache.setPoints(r->points);
                    return self->done(false, loc("inventory_full"));
                case 4:
                    cache.setPoints(r->points);
                    return self->done(
                        false, base::Localization::text(QStringLiteral("Level too low for this item")));
                default:
                    // A part the server no longer offers: its offer replaces the shown one.
                    if (shopPtr && r->offer) shopPtr->applyOffer(*r->offer);
                    cache.setPoints(r->points);
                    return self->done(false, loc("request_error"));
                }
            });
}

} // namespace zorv::proplayer
