#pragma once

#include "proplayer/avatarlayers.h"
#include "proplayer/menurules.h"
#include "proplayer/proplayercache.h"
#include "proplayer/proplayerclancache.h"
#include "proplayer/proplayercloudfundao.h"
#include "proplayer/shoprules.h"

#include <QColor>
#include <QObject>
#include <QQmlParserStatus>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

class QQmlEngine;
class QJSEngine;

namespace zorv::proplayer {

// One part as the part tiles show it: present, image, bonusText (empty maps for no part).
QVariantMap partTile(const PartPtr& part, bool isMale, bool isGoalkeeper);

// One column of the pro card's rating panel, {value, label} each: pace, shooting, passing on the
// left, dribbling, defending, physical on the right, with the goalkeeper names for a keeper.
// Zero values without a card.
QVariantList proCardStats(const cards::Card* card, bool isGoalkeeper, bool leftColumn);

// Where the screens reach the server and ask whether Game Center is signed in. The pro player's
// unit hands the game's to the screens through their engine; tests give their own.
struct ProPlayerScreenServices {
    std::function<std::shared_ptr<ProPlayerTransport>()> transport = [] { return cloudProPlayerTransport(); };
    std::function<bool()> playerIdentified;
    std::function<void()> presentSignIn;
    std::function<qint64()> appVersion;
    // The shop's clock (seconds since 1970).
    std::function<std::int64_t()> now;
    // The shop's last answer on the daily refresh, kept for the game's run (the wiring unit's);
    // none (the standard ones): each shop keeps its own.
    std::shared_ptr<std::optional<RequestResultShop>> shopAnswer;

    // The game's own: the cloud's transport, Game Center, the app's version and the wall clock.
    static ProPlayerScreenServices standard();
    // The services a screen object finds through its engine, or the standard ones (a process
    // without the game's wiring: the screenshot tool).
    static const ProPlayerScreenServices& of(const QObject* screenObject);
    // The standard ones, made once: what a screen gets without the game's wiring.
    static const ProPlayerScreenServices& unwired();
};

// Sends the device's arrangement (avatar, worn parts and inventory) to the server, so that online
// matches play the kit the player sees. Called after every move and sale the device makes on its
// own. One save at a time: a change made while one is under way is sent when it ends. A refusal
// means the device's parts are not the server's: the server's record then replaces them.
void sendArrangement(const ProPlayerCache& cache, const ProPlayerScreenServices& services);

// The career's entry: checks Game Center, the server and whether it holds a pro player, then
// shows the menu, the creator or an error. One for the process: later visits show the answer of
// the first successful check; a failed one is repeated at the next visit.
class ProPlayerStartObservableObject : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool firstCheck READ firstCheck NOTIFY changed)
    Q_PROPERTY(bool inProgress READ inProgress NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(bool hasError READ hasError NOTIFY changed)
    Q_PROPERTY(bool found READ found NOTIFY changed)

public:
    // The engine's singleton (see of), which QML drives.
    static ProPlayerStartObservableObject* create(QQmlEngine* engine, QJSEngine*);
    // The one `screenObject`'s engine's services hold, or a fresh one that engine owns.
    static const ProPlayerStartObservableObject& of(const QObject* screenObject);
    static const ProPlayerStartObservableObject& unwired(const QObject* screenObject);
    // Over what the engine it belongs to (`parent`, or one of its parents) serves, read at each use.
    explicit ProPlayerStartObservableObject(QObject* parent);
    // Over the stores and the services it is handed (without services: the standard ones).
    explicit ProPlayerStartObservableObject(ProPlayerCache& cache, QObject* parent = nullptr,
                                            const ProPlayerClanCache* clanCache = nullptr,
                                            const ProPlayerScreenServices* services = nullptr);

    bool firstCheck() const { return m_firstCheck; }
    bool inProgress() const { return m_inProgress; }
    QString error() const { return m_error.value_or(QString()); }
    bool hasError() const { return m_error.has_value(); }
    bool found() const { return m_found; }
    const std::optional<ProPlayerClanResult>& clanResult() const { return m_clan; }

    // Each check starts afresh: the earlier error is cleared and the loading shows until the answer.
    Q_INVOKABLE void checkForProPlayer();
    // On appearing: checks while no check has produced an answer.
    Q_INVOKABLE void appear();
    // The creator made the avatar: the menu replaces it.
    Q_INVOKABLE void creatorFinished();

Q_SIGNALS:
    void changed();

private:
    void finish(const std::optional<ProPlayerCloudFunDao::GetResult>& result);
    // Handed in, or null: the one its engine's set holds, at each use.
    ProPlayerCache* m_cache = nullptr;
    const ProPlayerClanCache* m_clanCache = nullptr;
    const ProPlayerCache& cache() const { return m_cache ? *m_cache : ProPlayerCache::of(this); }
    const ProPlayerScreenServices* m_services = nullptr;
    const ProPlayerScreenServices& services() const {
        return m_services ? *m_services : ProPlayerScreenServices::of(this);
    }
    // The game's own-clan summary, which the answer's clan part replaces; unwired, the stand-in.
    const ProPlayerClanCache& clanCache() const;
    bool m_firstCheck = true;
    bool m_inProgress = true;
    std::optional<QString> m_error;
    bool m_found = false;
    std::optional<ProPlayerClanResult> m_clan;
    int m_generation = 0;
};

// The career menu: the avatar with its worn kit, the six inventory slots, the rated pro card and
// the level bar. Every accepted move is stored on the device at once.
class ProPlayerMenuObservableObject : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QVariantList avatarLayers READ avatarLayers NOTIFY changed)
    Q_PROPERTY(QVariantList inventory READ inventory NOTIFY changed)
    Q_PROPERTY(QVariantMap worn READ worn NOTIFY changed)
    Q_PROPERTY(bool isMale READ isMale NOTIFY changed)
    Q_PROPERTY(bool isGoalkeeper READ isGoalkeeper NOTIFY changed)
    Q_PROPERTY(qint64 points READ points NOTIFY changed)
    Q_PROPERTY(int overall READ overall NOTIFY changed)
    Q_PROPERTY(QVariantList leftStats READ leftStats NOTIFY changed)
    Q_PROPERTY(QVariantList rightStats READ rightStats NOTIFY changed)
    Q_PROPERTY(int currentLevel READ currentLevel NOTIFY changed)
    Q_PROPERTY(qint64 xpIntoLevel READ xpIntoLevel NOTIFY changed)
    Q_PROPERTY(qint64 xpOfLevel READ xpOfLevel NOTIFY changed)
    Q_PROPERTY(double levelProgress READ levelProgress NOTIFY changed)
    Q_PROPERTY(QString levelText READ levelText NOTIFY changed)
    Q_PROPERTY(int chosenInventoryPartSlot READ chosenInventoryPartSlot NOTIFY changed)
    Q_PROPERTY(int chosenProPlayerPartType READ chosenProPlayerPartType NOTIFY changed)
    Q_PROPERTY(int chosenProPlayerPartTypeSuggested READ chosenProPlayerPartTypeSuggested NOTIFY changed)
    Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY changed)
    Q_PROPERTY(bool chosenPartSellable READ chosenPartSellable NOTIFY changed)
    Q_PROPERTY(bool showErrorToast READ showErrorToast WRITE setShowErrorToast NOTIFY changed)
    Q_PROPERTY(bool showInventoryFullToast READ showInventoryFullToast WRITE setShowInventoryFullToast NOTIFY
                   changed)
    Q_PROPERTY(bool menuOpen READ menuOpen WRITE setMenuOpen NOTIFY changed)
    Q_PROPERTY(int cardVersion READ cardVersion NOTIFY changed)
    Q_PROPERTY(QVariantMap proCardFace READ proCardFace NOTIFY changed)
    Q_PROPERTY(qint64 skillPoints READ skillPoints NOTIFY changed)
    Q_PROPERTY(bool hasClan READ hasClan NOTIFY changed)
    Q_PROPERTY(QString clanName READ clanName NOTIFY changed)
    Q_PROPERTY(qint64 clanBadge1 READ clanBadge1 NOTIFY changed)
    Q_PROPERTY(qint64 clanBadge2 READ clanBadge2 NOTIFY changed)
    Q_PROPERTY(qint64 clanBadge3 READ clanBadge3 NOTIFY changed)

public:
    explicit ProPlayerMenuObservableObject(QObject* parent = nullptr);
    ProPlayerMenuObservableObject(ProPlayerCache& cache, QObject* parent = nullptr);
    // Made by the QML engine: the cache is found through it, which a constructor cannot do.
    void classBegin() override;
    void componentComplete() override {}

    QVariantList avatarLayers() const;
    QVariantList inventory() const;
    QVariantMap worn() const;
    bool isMale() const;
    bool isGoalkeeper() const;
    qint64 points() const { return cache().points(); }
    int overall() const;
    QVariantList leftStats() const;
    QVariantList rightStats() const;
    int currentLevel() const;
    qint64 xpIntoLevel() const;
    qint64 xpOfLevel() const;
    double levelProgress() const;
    QString levelText() const;
    int chosenInventoryPartSlot() const { return m_selection ? m_selection->chosenInventorySlot() : -1; }
    int chosenProPlayerPartType() const;
    int chosenProPlayerPartTypeSuggested() const;
    bool hasSelection() const { return chosenInventoryPartSlot() >= 0 || chosenProPlayerPartType() >= 0; }
    // A kind's default part is everyone's, so the server buys none back: no SELL for it.
    bool chosenPartSellable() const;
    bool showErrorToast() const { return m_showErrorToast; }
    void setShowErrorToast(bool v);
    bool showInventoryFullToast() const { return m_showInventoryFullToast; }
    void setShowInventoryFullToast(bool v);
    bool menuOpen() const { return m_menuOpen; }
    void setMenuOpen(bool v);
    int cardVersion() const { return cache().cardVersion(); }
    QVariantMap proCardFace() const;
    qint64 skillPoints() const { return cache().getSkillPoints(); }
    // The player's clan from the game's own-clan summary: the row shows only while there is one.
    bool hasClan() const { return clanResult().has_value(); }
    QString clanName() const;
    qint64 clanBadge1() const { return hasClan() ? clanResult()->clanBadge1.value_or(0) : 0; }
    qint64 clanBadge2() const { return hasClan() ? clanResult()->clanBadge2.value_or(0) : 0; }
    qint64 clanBadge3() const { return hasClan() ? clanResult()->clanBadge3.value_or(0) : 0; }

    // A tap on inventory slot `slot`, and on the avatar's part of kind `partType` (its number in
    // the part kinds' order, BALL 0).
    Q_INVOKABLE void tapInventorySlot(int slot);
    Q_INVOKABLE void tapPartType(int partType);
    Q_INVOKABLE void takeOffPart(int slot) { tapInventorySlot(slot); }
    Q_INVOKABLE void putOnPart(int partType) { tapPartType(partType); }
    Q_INVOKABLE void applyChosenPart();
    Q_INVOKABLE void clearSelection();
    // The selected part for the sell dialog: name, desc, image, bonusText, sellPrice, partTypeId,
    // itemIndex and slot (-1 for a worn part); empty without a selection.
    Q_INVOKABLE QVariantMap getChosenPart() const;
    Q_INVOKABLE void openMenu();

    const ProPlayerCache& cache() const { return m_cache ? *m_cache : ProPlayerCache::of(this); }

Q_SIGNALS:
    void changed();

private:
    void handle(MenuSelection::Outcome outcome);
    void followCache();
    std::optional<ProPlayerClanResult> clanResult() const;
    // Handed in, or null: the one the object finds through its engine, at each use.
    ProPlayerCache* m_cache = nullptr;
    std::unique_ptr<MenuSelection> m_selection;
    bool m_showErrorToast = false;
    bool m_showInventoryFullToast = false;
    bool m_menuOpen = false;
};

// The sale of one part: the server credits half the catalogue price. Only an accepted sale takes
// the part away; a refusal replaces the local state with the server's, a lost answer changes
// nothing.
class SellDialogModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool inProgress READ inProgress NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)

public:
    explicit SellDialogModel(QObject* parent = nullptr);
    SellDialogModel(ProPlayerCache& cache, QObject* parent = nullptr);
    bool inProgress() const { return m_inProgress; }
    QString text() const { return m_text; }

    // `slot` is the inventory slot, -1 for the worn part of the part's kind.
    Q_INVOKABLE void sell(int partTypeId, qint64 itemIndex, int slot);

Q_SIGNALS:
    void changed();
    // The outcome as the menu's toast shows it; `sold` tells whether the part went.
    void finished(bool sold, const QString& toastText);

private:
    // Handed in, or null: the one the object finds through its engine, at each use.
    ProPlayerCache* m_cache = nullptr;
    const ProPlayerCache& cache() const { return m_cache ? *m_cache : ProPlayerCache::of(this); }
    bool m_inProgress = false;
    QString m_text;
};

// The creator: a working copy of the pro player, edited by the screen and sent to the server;
// the device's state changes only from the server's answer.
class ProPlayerCreatorObservableObject : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(bool saveInProgress READ saveInProgress NOTIFY changed)
    Q_PROPERTY(bool showErrorToast READ showErrorToast WRITE setShowErrorToast NOTIFY changed)
    Q_PROPERTY(bool showOkToast READ showOkToast WRITE setShowOkToast NOTIFY changed)
    Q_PROPERTY(int refreshVersion READ refreshVersion NOTIFY changed)
    Q_PROPERTY(bool wasChanged READ wasChanged NOTIFY changed)
    Q_PROPERTY(bool firstCustomization READ firstCustomization WRITE setFirstCustomization NOTIFY changed)
    Q_PROPERTY(QVariantList avatarLayers READ avatarLayers NOTIFY changed)
    Q_PROPERTY(bool isMale READ isMale WRITE setMale NOTIFY changed)
    Q_PROPERTY(int positionIndex READ positionIndex WRITE setPositionIndex NOTIFY changed)
    Q_PROPERTY(qint64 nationId READ nationId WRITE setNationId NOTIFY changed)
    Q_PROPERTY(QStringList positions READ positions CONSTANT)
    Q_PROPERTY(QVariantList nations READ nations CONSTANT)

public:
    explicit ProPlayerCreatorObservableObject(QObject* parent = nullptr);
    ProPlayerCreatorObservableObject(ProPlayerCache& cache, bool firstCustomization,
                                     QObject* parent = nullptr);
    // Made by the QML engine: the cache is found through it, which a constructor cannot do.
    void classBegin() override;
    void componentComplete() override {}

    bool saveInProgress() const { return m_saveInProgress; }
    bool showErrorToast() const { return m_showErrorToast; }
    void setShowErrorToast(bool v);
    bool showOkToast() const { return m_showOkToast; }
    void setShowOkToast(bool v);
    int refreshVersion() const { return m_refreshVersion; }
    bool wasChanged() const { return m_wasChanged; }
    bool firstCustomization() const { return m_firstCustomization; }
    void setFirstCustomization(bool v);
    QVariantList avatarLayers() const { return avatarLayerList(*m_proPlayer); }
    bool isMale() const { return m_proPlayer->isMale; }
    void setMale(bool male);
    int positionIndex() const { return m_proPlayer->positionIndex; }
    void setPositionIndex(int index);
    qint64 nationId() const { return m_proPlayer->nationId.value_or(kFallbackNationId); }
    void setNationId(qint64 id);
    QStringList positions() const;
    QVariantList nations() const;

    // The catalogue's parts of a face kind: index, name, image, chosen.
    Q_INVOKABLE QVariantList options(int partType) const;
    // The colours a kind can take (0xAARRGGBB), and its worn part's colour.
    Q_INVOKABLE QVariantList colors(int partType) const;
    Q_INVOKABLE QColor partColor(int partType) const;
    Q_INVOKABLE void choosePart(int partType, qint64 index);
    Q_INVOKABLE void setPartColor(int partType, qint64 argb);
    // Sends the avatar; `saved` follows an accepted save. A save while one is under way does nothing.
    Q_INVOKABLE void save();

    const ProPlayer& proPlayer() const { return *m_proPlayer; }
    void onSaveResult(const std::optional<ProPlayerCloudFunDao::SaveResult>& result);

Q_SIGNALS:
    void changed();
    void saved();

private:
    void edited();
    // Handed in, or null: the one the object finds through its engine, at each use.
    ProPlayerCache* m_cache = nullptr;
    const ProPlayerCache& cache() const { return m_cache ? *m_cache : ProPlayerCache::of(this); }
    std::shared_ptr<ProPlayer> m_proPlayer;
    bool m_saveInProgress = false;
    bool m_showErrorToast = false;
    bool m_showOkToast = false;
    int m_refreshVersion = 0;
    bool m_wasChanged = false;
    bool m_firstCustomization = false;
};

// The parts shop: the six parts the server offers the player, kept until the daily refresh (asked
// of the server, its answer kept for its window) or a watched advert has the server roll new ones.
class ProPlayerShopObservableObject : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(bool inProgress READ inProgress NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(bool canRefresh READ canRefresh NOTIFY changed)
    Q_PROPERTY(QString remainingText READ remainingText NOTIFY changed)
    Q_PROPERTY(QVariantList shopParts READ shopParts NOTIFY changed)
    Q_PROPERTY(qint64 points READ points NOTIFY changed)

public:
    enum class ShopStatus { CAN_REFRESH, NO_REFRESH, NO_NETWORK };
    explicit ProPlayerShopObservableObject(QObject* parent = nullptr);
    ProPlayerShopObservableObject(ProPlayerCache& cache, QObject* parent = nullptr);
    // Made by the QML engine: the cache is found through it, which a constructor cannot do.
    void classBegin() override;
    void componentComplete() override {}

    bool inProgress() const { return m_inProgress; }
    QString error() const { return m_error; }
    bool canRefresh() const { return m_status == ShopStatus::CAN_REFRESH; }
    QString remainingText() const;
    QVariantList shopParts() const;
    qint64 points() const { return cache().points(); }
    const ShopList& parts() const { return m_parts; }
    ShopStatus status() const { return m_status; }
    // The last answer on the daily refresh: the game's (its screen services'), else this shop's own.
    std::shared_ptr<std::optional<RequestResultShop>> lastRequestResult() const;

    // Shows the stored list, then the offer the server holds, then asks about the daily refresh.
    Q_INVOKABLE void loadShop();
    // A new offer rolled by the server.
    Q_INVOKABLE void rollShopParts();
    Q_INVOKABLE void claimDailyRefresh();
    // The refresh a watched rewarded advert pays: a new list, with no server call, the daily
    // refresh's status untouched.
    Q_INVOKABLE void watchAdForRefresh();
    Q_INVOKABLE void clearShopSlot(int slot);
    // The server's offer, shown and stored.
    void applyOffer(const ShopList& offer);

Q_SIGNALS:
    void changed();
    void adsNotReady();

private:
    void checkShopStatus();
    void applyStatus(ShopStatus status);
    // Handed in, or null: the one the object finds through its engine, at each use.
    ProPlayerCache* m_cache = nullptr;
    const ProPlayerCache& cache() const { return m_cache ? *m_cache : ProPlayerCache::of(this); }
    bool m_inProgress = true;
    QString m_error;
    ShopStatus m_status = ShopStatus::NO_REFRESH;
    mutable std::shared_ptr<std::optional<RequestResultShop>> m_ownAnswer;
    ShopList m_parts{};
};

// Buying one shop part: the server charges the catalogue price into a free slot of six.
class BuyDialogModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool inProgress READ inProgress NOTIFY changed)

public:
    explicit BuyDialogModel(QObject* parent = nullptr);
    BuyDialogModel(ProPlayerCache& cache, QObject* parent = nullptr);
    bool inProgress() const { return m_inProgress; }

    // Buys the part in `shop`'s entry `slot`; `finished` carries the toast text ("" when bought).
    Q_INVOKABLE void buy(ProPlayerShopObservableObject* shop, int slot);

Q_SIGNALS:
    void changed();
    void finished(bool bought, const QString& toastText);

private:
    void done(bool bought, const QString& text);
    // Handed in, or null: the one the object finds through its engine, at each use.
    ProPlayerCache* m_cache = nullptr;
    const ProPlayerCache& cache() const { return m_cache ? *m_cache : ProPlayerCache::of(this); }
    bool m_inProgress = false;
};

} // namespace zorv::proplayer
