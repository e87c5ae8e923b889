#pragma once

#include "packs/qml/packopening.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace zorv::packs {

// A catalogue pack as the views read it (code, name, price, image, figures, shield).
QVariantMap packToMap(const Pack& pack);
// A card or badge result as the views read it; its quick-sell value by `prices` (none: no value).
QVariantMap cardInfoToMap(const cards::CardInfo& entry, const cards::PriceDao* prices);
QVariantMap cardToMap(const cards::Card& card);

// The store: its seven groups, the stored packs, the odds rows of a pack, the tab last chosen.
class PackStoreModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList groups READ groups CONSTANT)
    // The catalogue's player-pick packs that are not hidden, in catalogue order: the home screen's
    // packs tile while the version check fails.
    Q_PROPERTY(QVariantList todaysPacks READ todaysPacks CONSTANT)
    Q_PROPERTY(QVariantList storedPacks READ storedPacks NOTIFY storedPacksChanged)
    Q_PROPERTY(
        int lastSelectedTab READ lastSelectedTab WRITE setLastSelectedTab NOTIFY lastSelectedTabChanged)

public:
    explicit PackStoreModel(QObject* parent = nullptr);
    QVariantList groups() const;
    QVariantList todaysPacks() const;
    QVariantList storedPacks() const { return m_stored; }
    int lastSelectedTab() const;
    void setLastSelectedTab(int tab);

    Q_INVOKABLE void reloadStored();
    Q_INVOKABLE QVariantMap pack(const QString& code) const;
    Q_INVOKABLE QVariantList packsOfGroup(int index) const;
    // The five odds rows: {image, label, chance}.
    Q_INVOKABLE QVariantList chances(const QString& code) const;
    Q_INVOKABLE QString description(const QString& code) const;
    Q_INVOKABLE QString formatPerMille(int value, bool zeroAsZero) const;

Q_SIGNALS:
    void storedPacksChanged();
    void lastSelectedTabChanged();

private:
    QVariantList m_stored;
};

// The walkout of one card on a clock: a timer advances the timeline, the views bind to the stage.
class WalkoutModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap card READ card WRITE setCard NOTIFY cardChanged)
    Q_PROPERTY(QVariantMap secondCard READ secondCard WRITE setSecondCard NOTIFY cardChanged)
    Q_PROPERTY(bool forPackAndPlay MEMBER m_forPackAndPlay NOTIFY cardChanged)
    Q_PROPERTY(bool showSkip MEMBER m_showSkip NOTIFY cardChanged)
    Q_PROPERTY(bool hasTunnel READ hasTunnel NOTIFY cardChanged)
    Q_PROPERTY(QString tunnelImage READ tunnelImage NOTIFY cardChanged)
    Q_PROPERTY(QString podiumImage READ podiumImage NOTIFY cardChanged)
    Q_PROPERTY(QString trianglesImage READ trianglesImage NOTIFY cardChanged)
    Q_PROPERTY(QVariantMap stage READ stage NOTIFY stageChanged)
    Q_PROPERTY(int tunnelMs READ tunnelMs NOTIFY cardChanged)

public:
    explicit WalkoutModel(QObject* parent = nullptr);
    QVariantMap card() const { return m_card; }
    void setCard(const QVariantMap& card);
    QVariantMap secondCard() const { return m_secondCard; }
    void setSecondCard(const QVariantMap& card);
    bool hasTunnel() const;
    QString tunnelImage() const;
    QString podiumImage() const;
    QString trianglesImage() const;
    QVariantMap stage() const;
    int tunnelMs() const;

    // Starts the timeline (once).
    Q_INVOKABLE void appear();
    Q_INVOKABLE void skip();
    // Jumps the clock (screenshots of a given phase).
    Q_INVOKABLE void advanceBy(int ms);

Q_SIGNALS:
    void cardChanged();
    void stageChanged();
    void completed();
    void skipped();

private:
    void rebuild();
    void tick();
    qint64 now() const { return m_clock.isValid() ? m_clock.elapsed() + m_offset : m_offset; }

    QVariantMap m_card, m_secondCard;
    bool m_forPackAndPlay = false;
    bool m_showSkip = false;
    std::unique_ptr<WalkoutTimeline> m_timeline;
    QElapsedTimer m_clock;
    qint64 m_offset = 0;
    QTimer m_timer;
    bool m_completedSent = false;
};

// One opening sequence: opening from a list or from the stored packs, the walkout step and the
// opened-pack screen's actions. The clock is replaceable so tests can drive the walkout's end.
class PackOpeningSession : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString packCode READ packCode NOTIFY openedChanged)
    Q_PROPERTY(QVariantMap pack READ pack NOTIFY openedChanged)
    Q_PROPERTY(QVariantList cards READ cards NOTIFY openedChanged)
    Q_PROPERTY(QVariantMap walkoutCard READ walkoutCard NOTIFY openedChanged)
    Q_PROPERTY(QVariantMap secondWalkoutCard READ secondWalkoutCard NOTIFY openedChanged)
    Q_PROPERTY(bool isBest READ isBest NOTIFY openedChanged)
    Q_PROPERTY(qint64 packValue READ packValue NOTIFY stateChanged)
    Q_PROPERTY(bool playerPick READ playerPick NOTIFY openedChanged)
    Q_PROPERTY(QVariantList pickCards READ pickCards NOTIFY openedChanged)
    Q_PROPERTY(int openings READ openings NOTIFY openedChanged)
    Q_PROPERTY(QVariantList visibleCards READ visibleCards NOTIFY stateChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY stateChanged)
    Q_PROPERTY(QVariantMap selected READ selected NOTIFY stateChanged)
    Q_PROPERTY(bool duringWalkout READ duringWalkout NOTIFY duringWalkoutChanged)
    Q_PROPERTY(bool canTap READ canTap WRITE setCanTap NOTIFY stateChanged)
    Q_PROPERTY(bool showNextPack READ showNextPack NOTIFY stateChanged)
    Q_PROPERTY(bool showNextPackAds READ showNextPackAds NOTIFY stateChanged)
    Q_PROPERTY(bool showNavigationButtons READ showNavigationButtons NOTIFY stateChanged)
    Q_PROPERTY(bool hideDups READ hideDups NOTIFY stateChanged)
    Q_PROPERTY(bool nextPackClicked READ nextPackClicked NOTIFY stateChanged)
    Q_PROPERTY(bool anyNotNew READ anyNotNew NOTIFY openedChanged)
    Q_PROPERTY(bool starter MEMBER m_starter NOTIFY stateChanged)
    Q_PROPERTY(bool rewardedReady READ rewardedReady NOTIFY stateChanged)
    Q_PROPERTY(int source READ source NOTIFY openedChanged)

public:
    enum Source { Shop = 0, LightningRound = 1, LightningRoundClan = 2, MyPacks = 3, RewardVideo = 4 };
    Q_ENUM(Source)

    explicit PackOpeningSession(QObject* parent = nullptr);
    ~PackOpeningSession() override;

    // Milliseconds of a clock the session reads for the walkout's end (tests install their own).
    void setClock(std::function<qint64()> clock) { m_clockFn = std::move(clock); }

    QString packCode() const { return m_code; }
    QVariantMap pack() const;
    QVariantList cards() const;
    QVariantMap walkoutCard() const;
    QVariantMap secondWalkoutCard() const;
    bool isBest() const { return m_info && m_info->isBest; }
    // The pack's value as drawn; the sales made on this screen leave it as it stands.
    qint64 packValue() const;
    bool playerPick() const { return m_playerPick; }
    QVariantList pickCards() const;
    int openings() const { return m_openings; }
    QVariantList visibleCards() const;
    int selectedIndex() const { return m_state.cardInfo() ? m_state.clickedCardIndex() : -1; }
    QVariantMap selected() const;
    bool duringWalkout() const { return m_duringWalkout; }
    bool canTap() const { return m_canTap; }
    void setCanTap(bool value);
    bool showNextPack() const;
    bool showNextPackAds() const { return m_showNextPackAds; }
    bool showNavigationButtons() const { return m_showNavigationButtons; }
    bool hideDups() const { return m_hideDups; }
    bool nextPackClicked() const { return m_nextPackClicked; }
    bool anyNotNew() const;
    bool rewardedReady() const;
    int source() const { return static_cast<int>(m_source); }
    const ShowPackState& state() const { return m_state; }
    const std::optional<PackInfo>& packInfo() const { return m_info; }

    // The open action of a pack list: "ok" (opened), "pending" (waiting for the advert's reward),
    // "not_enough_coins", "ads_not_ready", "no_lighting_round" (a round pack the round no longer
    // offers), "unavailable" (a screen without the game's pack services, or a code the catalogue
    // does not know: nothing opens, nothing is paid or used up) or the draw's message. The stored
    // and starter openings answer "unavailable" alike.
    Q_INVOKABLE QString openFromList(const QString& code, int source);
    // A stored pack: free whatever the balance; one stored row is used up.
    Q_INVOKABLE QString openStored(const QString& code, qint64 rowId);
    // A starter pack (free, shown with the starter "next" button).
    Q_INVOKABLE QString openStarter(const QString& code);
    // Keeps the chosen card of a player pick (paid now when it came from a list). False, the pick
    // still on offer, when the balance no longer covers it or its pack left the catalogue.
    Q_INVOKABLE bool keepPick(int index);

    // The walkout step's tap: ends the walkout once it completed or after 5.5 s.
    Q_INVOKABLE bool tap();
    Q_INVOKABLE void revealFirstNine();
    Q_INVOKABLE void revealAll();
    Q_INVOKABLE bool isFaceUp(int index) const { return m_state.isFaceUp(index); }
    Q_INVOKABLE void select(int index);
    Q_INVOKABLE void clearSelection();
    Q_INVOKABLE void keepAll();
    Q_INVOKABLE void sellAll();
    Q_INVOKABLE void sellDuplicates();
    Q_INVOKABLE void quickSellSelected();
    Q_INVOKABLE qint64 selectedValue() const;
    Q_INVOKABLE void toggleFavouriteSelected();
    // The market button of the selected card: "removeFromSale", "putOnSale" or the refusal's text
    // key (the toast to show instead of a dialog).
    Q_INVOKABLE QString marketActionSelected() const;
    // The highest overall the player's trader level lets him list (the refusal's number).
    Q_INVOKABLE int maxListableOverall() const;
    // The market's dialogs stored a new mark for the selected card; the result shows it.
    Q_INVOKABLE void setSelectedOnSale(bool onSale);
    // Equips the selected badge's club; gives the toast key to show.
    Q_INVOKABLE QString useSelectedAsBadge();
    // The action of "next_card"; false when it was already used on this screen, or its pack left the
    // catalogue (nothing opened, nothing used up).
    Q_INVOKABLE bool nextPack();
    // The advert's next pack and the advert's own pack: false, no advert shown, for a pack the
    // catalogue does not hold.
    Q_INVOKABLE bool nextPackForAd();
    Q_INVOKABLE bool openAdPack();
    // The starter "next": once per opened-pack screen.
    Q_INVOKABLE bool starterNext();

Q_SIGNALS:
    void openedChanged();
    void stateChanged();
    void duringWalkoutChanged();
    // The pack was opened (also after an advert paid out).
    void opened();
    void starterFinished();
    void toast(const QString& key);

private:
    bool sellBatch(bool duplicatesOnly);
    // Shows what an opening of `pack` gave, or answers why nothing was opened.
    QString finishOpening(const Pack& pack, const PackOpenResult& result);
    // A pack bought from a list: the presenter opens it and the card service, alone, checks and
    // takes the price.
    QString buyFromList(const Pack& pack, PackSource from);
    OpenPackPresenterImpl& opener();
    void beginWalkout(const PackOpening& opening, bool showNext, bool showNextAds, PackSource source);
    qint64 nowMs() const { return m_clockFn ? m_clockFn() : 0; }
    ShowPackPresenterImpl& presenter();

    QString m_code;
    PackSource m_source = PackSource::SHOP;
    std::optional<PackInfo> m_info;
    bool m_playerPick = false;
    bool m_pickPaid = false;
    std::vector<cards::CardPtr> m_pickCards;
    int m_openings = 0;
    ShowPackState m_state;
    bool m_duringWalkout = false;
    bool m_canTap = false;
    bool m_showNextPack = false;
    bool m_showNextPackAds = false;
    bool m_showNavigationButtons = false;
    bool m_hideDups = false;
    bool m_nextPackClicked = false;
    bool m_starter = false;
    bool m_starterNextUsed = false;
    qint64 m_startTime = 0;
    std::function<qint64()> m_clockFn;
    std::unique_ptr<ShowPackPresenterImpl> m_presenter;
    // Opens the packs of this sequence from the lists, the stored packs and the starter flow.
    std::unique_ptr<OpenPackPresenterImpl> m_opener;
    std::unique_ptr<QElapsedTimer> m_elapsed;
};

// The first-run choice: nine nation starter packs, then nine club badges.
class StarterModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList nations READ nations CONSTANT)
    Q_PROPERTY(QVariantList clubs READ clubs NOTIFY clubsChanged)

public:
    explicit StarterModel(QObject* parent = nullptr);
    QVariantList nations() const;
    QVariantList clubs() const { return m_clubs; }
    Q_INVOKABLE void drawClubs();
    // Adds the badge to the club and equips it.
    Q_INVOKABLE void chooseBadge(int index);

Q_SIGNALS:
    void clubsChanged();

private:
    QVariantList m_clubs;
    std::vector<std::shared_ptr<const cards::Club>> m_drawn;
};

} // namespace zorv::packs
