/*
 * Bridges a simulated match to the QML screen that plays it back. A MatchSetup carries the title,
 * simulation, result and finish callback; the playback object takes these over through its setup
 * property or its long constructor. It keeps the current minute, score and overlay flags as plain
 * fields, and QML reads them through properties grouped under a few shared signals. Event
 * stepping, dots animation and shoot-out state all live in that one object, timed by a single
 * MatchClock that can be a hand-run one. Listed events go to an embedded list model, which hands
 * its rows to QML views.
 */
#pragma once

#include "match/matchminutemaker.h"
#include "match/trackingdata.h"
#include "matchview/matchclock.h"
#include "matchview/matchhooks.h"
#include "matchview/penaltygame.h"

#include <QAbstractListModel>
#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

namespace zorv::base {
// Declared only by name, since this header holds it just as a pointer; code that calls into it
// needs the full type.
class Random;
}
namespace zorv::match {
class DotsActionDao;
}

namespace zorv::matchview {

class MatchObservableObject;

// The listed events, newest first.
class MatchEventsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the match model")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
public:
    // Qt keeps the values below Qt::UserRole for its own roles, so numbering starts one above and
    // runs on without gaps: HalfTimeRole is UserRole + 2 and Player2Role is UserRole + 6. QML
    // finds roles by the names from roleNames(), so a new role needs an entry there and a case in
    // data().
    enum Role {
        MinuteRole = Qt::UserRole + 1,
        HalfTimeRole,
        ForFirstTeamRole,
        IconRole,
        PlayerRole,
        Player2Role
    };
    using QAbstractListModel::QAbstractListModel;
    // The default parent lets the same method serve as the READ accessor of the count property,
    // which is called without arguments.
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    void append(match::MatchEventMinutePtr event);
    // Returns a reference to the live vector. An append may reallocate it, so iterators and
    // element references must not be held across one.
    const std::vector<match::MatchEventMinutePtr>& events() const { return m_events; }
Q_SIGNALS:
    // Views follow the row signals of the base model, but a binding on count refreshes only
    // through this signal.
    void countChanged();

private:
    // Storage runs opposite to the list's newest-first order, so a row has to be mirrored: with 3
    // events, row 0 is element 2 and row 2 is element 0.
    std::vector<match::MatchEventMinutePtr> m_events; // oldest first
};

// One running dots animation; cancelling it shows the move's last frame.
struct ShowActionExecutor {
    // Finished and canceled are separate flags because a pending animation step holds the same
    // executor and can learn from it that its run was cut short.
    bool finished = false;
    bool canceled = false;
    int framesCount = 0;
};

// The two teams and the finished (or live) result a mode hands to the match screen.
class MatchSetup : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the modes")
    Q_PROPERTY(QString matchTitle MEMBER matchTitle CONSTANT)
    Q_PROPERTY(bool friendly MEMBER friendly CONSTANT)
    Q_PROPERTY(bool win READ win CONSTANT)
    Q_PROPERTY(QVariantMap opponent READ opponent CONSTANT)
public:
    MatchSetup(QString title, std::shared_ptr<match::MatchSimulation> simulation,
               match::MatchSimulationResultPtr result, QObject* parent = nullptr);
    // The matchTitle and friendly properties are CONSTANT, so QML gets no signal when these fields
    // change. Fill them in before the object reaches a binding.
    QString matchTitle;
    bool friendly = false;
    std::shared_ptr<match::MatchSimulation> simulation;
    match::MatchSimulationResultPtr result;
    std::optional<CupMatchInfo> cupMatchInfo;
    // May be empty, and calling an empty std::function throws, so test it first.
    std::function<void(const match::MatchSimulationResult&)> onFinish;
    // The screen's model plays it on a hand-run clock (fixture screens and tests step it).
    bool manualClock = false;

    // Compares the two goal counts only: 2:1 is a win, while 1:1 or a null result gives false.
    bool win() const { return result && result->goals1 > result->goals2; }
    // The opponent's name, badge and eleven cards for the start screen.
    QVariantMap opponent() const;
};

// Plays one simulated match back on the screen's clock: score, minute, listed events, overlays,
// shoot-out balls and the dots pitch's move.
class MatchObservableObject : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zorv::matchview::MatchSetup* setup READ setup WRITE setSetup NOTIFY setupChanged)
    Q_PROPERTY(bool manualClock READ manualClock WRITE setManualClock NOTIFY setupChanged)
    Q_PROPERTY(int goal1 READ goal1 NOTIFY stateChanged)
    Q_PROPERTY(int goal2 READ goal2 NOTIFY stateChanged)
    Q_PROPERTY(bool finished READ finished NOTIFY stateChanged)
    Q_PROPERTY(bool showKits MEMBER m_showKits NOTIFY stateChanged)
    Q_PROPERTY(bool showStadium MEMBER m_showStadium NOTIFY stateChanged)
    Q_PROPERTY(QString stadiumTifo READ stadiumTifo NOTIFY setupChanged)
    Q_PROPERTY(bool showHeader MEMBER m_showHeader NOTIFY stateChanged)
    Q_PROPERTY(bool showEventInfo READ showEventInfo NOTIFY stateChanged)
    Q_PROPERTY(bool showGoal READ showGoal NOTIFY stateChanged)
    Q_PROPERTY(bool showOpponentGoal READ showOpponentGoal NOTIFY stateChanged)
    Q_PROPERTY(bool showInteractiveAction READ showInteractiveAction NOTIFY stateChanged)
    Q_PROPERTY(bool showChangesButton READ showChangesButton NOTIFY stateChanged)
    Q_PROPERTY(int minute READ minute NOTIFY stateChanged)
    Q_PROPERTY(double t READ t NOTIFY tChanged)
    Q_PROPERTY(int trackingRevision READ trackingRevision NOTIFY trackingChanged)
    Q_PROPERTY(QVariantList penaltyGoals1 READ penaltyGoals1 NOTIFY stateChanged)
    Q_PROPERTY(QVariantList penaltyGoals2 READ penaltyGoals2 NOTIFY stateChanged)
    Q_PROPERTY(bool penaltyStarted READ penaltyStarted NOTIFY stateChanged)
    Q_PROPERTY(bool paused READ paused WRITE setPaused NOTIFY stateChanged)
    Q_PROPERTY(bool showDots READ showDots WRITE setShowDots NOTIFY stateChanged)
    Q_PROPERTY(bool isReplay READ isReplay NOTIFY setupChanged)
    Q_PROPERTY(QString matchTitle READ matchTitle NOTIFY setupChanged)
    Q_PROPERTY(QString scoreText READ scoreText NOTIFY stateChanged)
    Q_PROPERTY(QString minuteText READ minuteText NOTIFY stateChanged)
    Q_PROPERTY(QVariantMap team1 READ team1 NOTIFY setupChanged)
    Q_PROPERTY(QVariantMap team2 READ team2 NOTIFY setupChanged)
    Q_PROPERTY(QVariantMap eventInfo READ eventInfo NOTIFY stateChanged)
    Q_PROPERTY(zorv::matchview::MatchEventsModel* events READ events CONSTANT)
public:
    // The unique_ptr members pass ownership to the model, while the raw pointers are borrowed and
    // must outlive their use. The unique_ptrs also make the struct move-only, so callers have to
    // std::move it in.
    struct Dependencies {
        std::unique_ptr<MatchClock> clock;          // default: timers owned by the model
        base::Random* random = nullptr;             // the app's shared source, for live matches
        std::unique_ptr<MatchSounds> sounds;        // default: the device's effect players
        const match::DotsActionDao* dots = nullptr; // default: the shipped moves
    };

    // QML creates the object through this constructor, with no match yet; the match then arrives
    // through the setup property.
    explicit MatchObservableObject(QObject* parent = nullptr);
    MatchObservableObject(QString title, std::shared_ptr<match::MatchSimulation> simulation,
                          match::MatchSimulationResultPtr result, std::optional<CupMatchInfo> cupMatchInfo,
                          std::function<void(const match::MatchSimulationResult&)> onFinish,
                          Dependencies deps, QObject* parent = nullptr);
    ~MatchObservableObject() override;

    // Screen operations.
    Q_INVOKABLE void startMatch();
    Q_INVOKABLE void scheduleNextMinute();
    Q_INVOKABLE void hideDots();
    Q_INVOKABLE void resolveInteractiveAction(bool forFirstTeam, bool scored);
    // Without the penalty mini-game: the kick scores by its chance.
    Q_INVOKABLE void playInteractiveByChance();
    Q_INVOKABLE void substitutePlayer(int outSlot, int inSlot);
    // Fixture screens and tests run the clock by hand (manualClock true).
    Q_INVOKABLE void advanceClock(int milliseconds);
    Q_INVOKABLE bool runUntilEvent(const QString& eventType, int limitMs);

    // Read side.
    int goal1() const { return m_goal1; }
    int goal2() const { return m_goal2; }
    bool finished() const { return m_finished; }
    // The kick-off has been whistled (the pitch view whistles it once the stadium has zoomed in).
    bool started() const { return m_started; }
    bool showEventInfo() const { return m_showEventInfo; }
    bool showGoal() const { return m_showGoal; }
    bool showOpponentGoal() const { return m_showOpponentGoal; }
    bool showInteractiveAction() const { return m_showInteractiveAction; }
    bool showChangesButton() const { return m_showChangesButton; }
    int minute() const { return m_minute; }
    double t() const { return m_t; }
    int trackingRevision() const { return m_trackingRevision; }
    QVariantList penaltyGoals1() const;
    QVariantList penaltyGoals2() const;
    bool penaltyStarted() const { return m_penaltyStarted; }
    bool paused() const { return m_paused; }
    void setPaused(bool paused);
    bool showDots() const { return m_showDots; }
    void setShowDots(bool show);
    // Also true while there is no minute maker, so an object that has not been given a match yet
    // reports a replay.
    bool isReplay() const { return !m_maker || !m_maker->isChangeable(); }
    QString matchTitle() const { return m_matchTitle; }
    QString scoreText() const;
    QString minuteText() const;
    QVariantMap team1() const { return teamInfo(true); }
    QVariantMap team2() const { return teamInfo(false); }
    QVariantMap eventInfo() const { return m_eventInfo; }
    // Points at a member, so the address never changes and the property can be CONSTANT. The model
    // dies with this object, and changes to its rows are told by its own signals.
    MatchEventsModel* events() { return &m_events; }
    MatchSetup* setup() const { return m_setup; }
    void setSetup(MatchSetup* setup);
    bool manualClock() const { return m_manualClock != nullptr; }
    // QML promises no order for assigning initial properties, so neither this setter nor setSetup
    // can count on the other having run first.
    void setManualClock(bool manual);

    // Empty until a layout has been set, so check it before use. It is not a property: QML
    // bindings watch trackingRevision instead.
    const std::optional<match::MatchTrackingData>& trackingData() const { return m_trackingData; }
    const std::vector<match::MatchEventMinutePtr>& shownEvents() const { return m_events.events(); }
    const PenaltyGame& penaltyGame() const { return m_penaltyGame; }
    // A reference to the member itself, so it shows a different event once playback moves on. Copy
    // the pointer to keep hold of one event.
    const match::MatchEventMinutePtr& nextEvent() const { return m_nextEvent; }
    match::MatchMinuteMaker* matchMinuteMaker() const { return m_maker.get(); }
    bool nextMinutePaused() const { return m_nextMinutePaused; }
    std::optional<int> firstLegGoals1() const { return m_firstLegGoals1; }
    std::optional<int> firstLegGoals2() const { return m_firstLegGoals2; }
    QString ballImage() const;
    int goalViewChances() const;
    bool isPlayersCupMatch() const;
    match::CardPtr interactivePlayer(bool side) const;
    // The screen's clock, for the timed steps of what it shows over the match (the penalty duel).
    MatchClock& clock() const { return *m_clock; }
    // The kick-off layout of either half.
    match::MatchTrackingData makeKickOffTrackingData(bool secondHalf) const;
    // Emits nothing itself. Bindings on stadiumTifo follow setupChanged, so they see a new look
    // when that signal next goes out.
    void setStadium(StadiumLook look) { m_stadium = std::move(look); }
    const StadiumLook& stadium() const { return m_stadium; }
    QString stadiumTifo() const { return m_stadium.tifo; }

Q_SIGNALS:
    void setupChanged();
    void stateChanged();
    void tChanged();
    void trackingChanged();
    void matchFinished(bool won);

private:
    void init(Dependencies deps);
    match::MatchEventMinutePtr nextMinuteEvent();
    std::vector<match::MatchEventMinutePtr> minuteEvents(int minute);
    bool makeTrackingData();
    void advanceToNextEvent();
    void addGoal(const match::MatchEvent& goal);
    // The score can grow here before the event itself is handled, and m_shownGoalCounted keeps the
    // two apart. If 1:0 becomes 2:0 with the banner, counting that goal again would give 3:0.
    void countShownGoal();
    void showEvent();
    void finishMatch();
    void runShowAction(std::function<void()> completion);
    // Takes the executor by value, so a step waiting on the clock keeps its own run alive and can
    // still check it after m_currentShowActionExecutor has moved to another.
    void animateT(std::shared_ptr<ShowActionExecutor> executor, int elapsedMs, int durationMs);
    void continueClock();
    void setT(double t);
    std::vector<int> removedNumbers(bool side, const match::MatchEvent* stopEvent, std::int64_t minute) const;
    const match::TeamSquad& team(bool first) const;
    QVariantMap teamInfo(bool first) const;
    void buildEventInfo();
    // One signal serves the score, minute, overlays and pause state. Directly connected handlers
    // run inside the emit, so set all the fields that belong together first and publish once, or
    // bindings will read a half-updated state.
    void publish() { Q_EMIT stateChanged(); }
    // With the dots hidden there is nothing to wait for: delay(500) gives 500 while they show and
    // 0 otherwise.
    int delay(int ms) const { return m_showDots ? ms : 0; }
    void playSound(audio::SoundEnum sound, MatchSounds::Channel channel = MatchSounds::Channel::Effect,
                   bool loop = false);

    MatchSetup* m_setup = nullptr;
    // Null unless the clock is hand-run; manualClock() tests just this pointer and does not look
    // at m_wantsManualClock.
    ManualMatchClock* m_manualClock = nullptr;
    bool m_wantsManualClock = false;
    std::unique_ptr<MatchClock> m_clock;
    std::unique_ptr<MatchSounds> m_sounds;
    const match::DotsActionDao* m_dots = nullptr;

    QString m_matchTitle;
    std::shared_ptr<match::MatchSimulation> m_simulation;
    match::MatchSimulationResultPtr m_result;
    std::function<void(const match::MatchSimulationResult&)> m_onFinish;
    std::unique_ptr<match::MatchMinuteMaker> m_maker;
    std::shared_ptr<CupManager> m_cupManager;
    StadiumLook m_stadium;

    int m_goal1 = 0, m_goal2 = 0;
    // The next event's goal is already in goal1/goal2 (counted when its banner came up).
    bool m_shownGoalCounted = false;
    bool m_finished = false;
    // Exposed as MEMBER properties, so QML can write them and Qt's generated setter emits
    // stateChanged on a change. An assignment from C++ emits nothing and needs publish().
    bool m_showKits = false, m_showStadium = false, m_showHeader = false;
    bool m_showEventInfo = false, m_showGoal = false, m_showOpponentGoal = false;
    bool m_showInteractiveAction = false, m_showChangesButton = false;
    int m_minute = 1;
    std::optional<match::MatchTrackingData> m_trackingData;
    std::optional<match::MatchTrackingData> m_nextTrackingData;
    int m_trackingRevision = 0;
    match::CardPtr m_card;
    double m_t = 0;
    bool m_paused = false, m_nextMinutePaused = false;
    std::int64_t m_seed = 0;
    bool m_showDots = true;
    std::shared_ptr<ShowActionExecutor> m_currentShowActionExecutor;
    match::MatchEventMinutePtr m_nextEvent;
    // Meaningful only together with m_minuteEvents: replacing that vector calls for a matching
    // index.
    std::size_t m_minuteEventsIndex = 0;
    std::vector<match::MatchEventMinutePtr> m_minuteEvents;
    bool m_firstEvent = true;
    bool m_nextPenaltyFirstTeam = true;
    PenaltyGame m_penaltyGame;
    // Empty means no first-leg score is known, which differs from a first leg that ended with 0
    // goals.
    std::optional<int> m_firstLegGoals1, m_firstLegGoals2;
    bool m_penaltyStarted = false;
    bool m_finishReported = false;
    bool m_started = false;
    QVariantMap m_eventInfo;
    MatchEventsModel m_events;
};

// A card as the views draw it: name, overall, position, look.
QVariantMap cardValues(const cards::SBCard* card);

} // namespace zorv::matchview
