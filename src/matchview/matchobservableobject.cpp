/*
 * Plays a match minute by minute on a deferred clock, holding one event ahead in m_nextEvent. Each
 * tick looks at that event: an empty one fetches the next, an interactive one waits for an answer,
 * and the others show a panel and perhaps a move of the dots. These paths come back through
 * continueClock(), which files the event, fetches its successor and schedules the next tick, so
 * one chain of deferrals drives the match. The minute maker supplies the events, from a stored
 * result or live for a cup match. A match must be set up before startMatch() has any effect.
 */
#include "matchview/matchobservableobject.h"

#include "base/fatal.h"
#include "base/javarandom.h"
#include "base/logging.h"
#include "base/random.h"
#include "match/changeablematchminutemaker.h"
#include "match/deterministicmatchminutemaker.h"
#include "match/dotactions.h"
#include "matchview/fieldrenderer.h"
#include "matchview/matchtexts.h"
#include "matchview/matchviewcontext.h"
#include "squad/formation.h"
#include "squad/squadbuilder.h"

#include <QDebug>

#include <algorithm>
#include <cmath>

namespace zorv::matchview {

using match::MatchEvent;
using match::MatchEventMinute;
using match::MatchEventMinutePtr;
using match::MatchEventType;
using match::MatchGoalType;
using Channel = MatchSounds::Channel;

namespace {

// One tick per event held, so ten empty minutes pass in 1.2 s.
constexpr int kClockStepMs = 120;
// Integer division: 33 ms, slightly faster than 30 frames a second.
constexpr int kFrameMs = 1000 / 30;

MatchEventMinutePtr makeEvent(MatchEventType type, std::int64_t minute) {
    return std::make_shared<MatchEventMinute>(MatchEventMinute{minute, std::make_shared<MatchEvent>(type)});
}

// The six plain gold, silver and bronze types decide by type alone; the hero, icon or pro question
// is asked just for the remaining types.
QString lookOf(const cards::SBCard& card) {
    using cards::CardType;
    switch (card.sbCardType()) {
    case CardType::RARE_GOLD:
    case CardType::NONRARE_GOLD:
        return QStringLiteral("gold");
    case CardType::RARE_SILVER:
    case CardType::NONRARE_SILVER:
        return QStringLiteral("silver");
    case CardType::RARE_BRONZE:
    case CardType::NONRARE_BRONZE:
        return QStringLiteral("bronze");
    default:
        return card.sbIsHeroIconOrPro() ? QStringLiteral("icon") : QStringLiteral("special");
    }
}

QString eventTypeName(MatchEventType type) {
    return QString::fromLatin1(match::matchEventTypeName(type).data());
}

} // namespace

// An empty slot gives an empty map, so lists built from slots keep one entry per slot.
QVariantMap cardValues(const cards::SBCard* card) {
    if (!card) return {};
    return {{QStringLiteral("name"), card->sbPlayerName()},
            {QStringLiteral("overall"), static_cast<int>(card->sbOverall())},
            {QStringLiteral("position"), card->sbPosition()},
            {QStringLiteral("look"), lookOf(*card)}};
}

// ---- MatchEventsModel

int MatchEventsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_events.size());
}

// Rows run newest first over a vector that grows at its end: with three events, row 0 reads index
// 2 and row 2 reads index 0.
QVariant MatchEventsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const auto& row = m_events[m_events.size() - 1 - static_cast<std::size_t>(index.row())];
    const MatchEvent& e = *row->matchEvent;
    switch (role) {
    case MinuteRole:
        return static_cast<int>(row->minute);
    case HalfTimeRole:
        return e.matchEventType == MatchEventType::HALFTIME;
    case ForFirstTeamRole:
        // An event that names no side counts as the first team's.
        return e.forFirstTeam.value_or(true);
    case IconRole:
        return MatchTexts::matchEventIconName(e);
    case PlayerRole:
        return cardValues(e.player.get());
    case Player2Role:
        return cardValues(e.player2.get());
    default:
        return {};
    }
}

QHash<int, QByteArray> MatchEventsModel::roleNames() const {
    return {{MinuteRole, "minute"}, {HalfTimeRole, "halfTime"}, {ForFirstTeamRole, "forFirstTeam"},
            {IconRole, "icon"},     {PlayerRole, "player"},     {Player2Role, "player2"}};
}

void MatchEventsModel::append(MatchEventMinutePtr event) {
    // The event is pushed at the back of the vector but appears as row 0, because data() reads
    // backwards; announcing any other row would put the views out of step.
    beginInsertRows({}, 0, 0);
    m_events.push_back(std::move(event));
    endInsertRows();
    Q_EMIT countChanged();
}

// ---- MatchSetup

MatchSetup::MatchSetup(QString title, std::shared_ptr<match::MatchSimulation> simulation_,
                       match::MatchSimulationResultPtr result_, QObject* parent)
    : QObject(parent)
    , matchTitle(std::move(title))
    , simulation(std::move(simulation_))
    , result(std::move(result_)) {}

// "cards" has one entry for each starting slot, empty maps included, while "places" ends where the
// formation's layout ends, so it can be the shorter list. Without a squad both are empty.
QVariantMap MatchSetup::opponent() const {
    if (!simulation) return {};
    const auto& team = simulation->opponentTeam;
    QVariantList cardsList;
    QVariantList places;
    if (team.squadBuilder) {
        const auto field = squad::FieldSquadGenerator::makeFieldCards(*team.squadBuilder->formation());
        for (int i = 0; i < squad::SquadBuilder::kStartingSlots; ++i) {
            cardsList << cardValues(team.squadBuilder->cardAt(i).get());
            if (static_cast<std::size_t>(i) < field.size())
                places << QVariantMap{{QStringLiteral("x"), field[static_cast<std::size_t>(i)].x},
                                      {QStringLiteral("y"), field[static_cast<std::size_t>(i)].y}};
        }
    }
    return {{QStringLiteral("name"), team.teamName.value_or(QString())},
            {QStringLiteral("badge"),
             MatchTexts::badgeImageName(team.badgeId, MatchViewContext::of(this).realClubImages())},
            {QStringLiteral("cards"), cardsList},
            {QStringLiteral("places"), places}};
}

// ---- MatchObservableObject: construction

MatchObservableObject::MatchObservableObject(QObject* parent)
    : QObject(parent) {}

// Sets a match up in one go, for callers that bring their own dependencies. A live match builds
// its changeable maker here, before init(), which fills in a replaying maker if it finds none. The
// members are set first because team() reads m_simulation.
MatchObservableObject::MatchObservableObject(
    QString title, std::shared_ptr<match::MatchSimulation> simulation, match::MatchSimulationResultPtr result,
    std::optional<CupMatchInfo> cupMatchInfo,
    std::function<void(const match::MatchSimulationResult&)> onFinish, Dependencies deps, QObject* parent)
    : QObject(parent)
    , m_matchTitle(std::move(title))
    , m_simulation(std::move(simulation))
    , m_result(std::move(result))
    , m_onFinish(std::move(onFinish)) {
    if (m_result && m_result->interactive) {
        if (!cupMatchInfo || !cupMatchInfo->cupManager)
            base::fatalStop("MatchObservableObject: a live match without its cup");
        m_cupManager = cupMatchInfo->cupManager;
        m_firstLegGoals1 = cupMatchInfo->firstLegGoals1;
        m_firstLegGoals2 = cupMatchInfo->firstLegGoals2;
        // A random source handed in takes the place of the context's, so a caller can control the
        // live match's draws.
        base::Random* random = deps.random ? deps.random : &MatchViewContext::of(this).random();
        m_maker = std::make_unique<match::ChangeableMatchMinuteMaker>(
            team(true).squadBuilder, team(false).squadBuilder, m_cupManager->staminaOf(team(true)),
            m_cupManager->staminaOf(team(false)), *random, cupMatchInfo->allowDraw, m_firstLegGoals1,
            m_firstLegGoals2, cupMatchInfo->useRedCards);
    }
    init(std::move(deps));
}

MatchObservableObject::~MatchObservableObject() {
    // Deferrals still waiting die with the screen's model.
    if (m_clock) m_clock->cancelAll();
}

// Does the constructor's work for an object made without a match. A null setup changes nothing, so
// a real one can still follow.
void MatchObservableObject::setSetup(MatchSetup* setup) {
    if (m_setup || !setup) return; // made once for the screen's life
    m_setup = setup;
    m_matchTitle = setup->matchTitle;
    m_simulation = setup->simulation;
    m_result = setup->result;
    m_onFinish = setup->onFinish;
    if (m_result && m_result->interactive) {
        if (!setup->cupMatchInfo || !setup->cupMatchInfo->cupManager)
            base::fatalStop("MatchObservableObject: a live match without its cup");
        const auto& info = *setup->cupMatchInfo;
        m_cupManager = info.cupManager;
        m_firstLegGoals1 = info.firstLegGoals1;
        m_firstLegGoals2 = info.firstLegGoals2;
        m_maker = std::make_unique<match::ChangeableMatchMinuteMaker>(
            team(true).squadBuilder, team(false).squadBuilder, m_cupManager->staminaOf(team(true)),
            m_cupManager->staminaOf(team(false)), MatchViewContext::of(this).random(), info.allowDraw,
            m_firstLegGoals1, m_firstLegGoals2, info.useRedCards);
    }
    Dependencies deps;
    // The clock has to be chosen here: init() creates event loop timers when it is handed none,
    // and the clock is not exchanged afterwards.
    if (m_wantsManualClock || setup->manualClock) deps.clock = std::make_unique<ManualMatchClock>();
    init(std::move(deps));
    Q_EMIT setupChanged();
    publish();
}

// The wish is just stored; setSetup() reads it when it picks the clock.
void MatchObservableObject::setManualClock(bool manual) {
    if (m_clock) return; // only before the match is set up
    m_wantsManualClock = manual;
    Q_EMIT setupChanged();
}

// The shared end of both ways to set a match up. It needs the simulation and the result, and takes
// over a live maker if one was built before.
void MatchObservableObject::init(Dependencies deps) {
    if (!m_simulation || !m_result) base::fatalStop("MatchObservableObject: no match to show");
    m_clock = deps.clock ? std::move(deps.clock) : makeTimerClock(this);
    // Null with event loop timers, which turns advanceClock() and runUntilEvent() into calls
    // without effect.
    m_manualClock = dynamic_cast<ManualMatchClock*>(m_clock.get());
    m_sounds = deps.sounds ? std::move(deps.sounds) : makeDeviceSounds();
    m_dots = deps.dots ? deps.dots : &match::DotsActionDao::shared();
    m_stadium = MatchViewContext::of(this).stadiumLook();
    if (!m_maker) m_maker = std::make_unique<match::DeterministicMatchMinuteMaker>(m_result);
    // Must follow the maker's creation, since the kick-off picture asks the maker which players
    // are sent off.
    m_trackingData = makeKickOffTrackingData(false);
    ++m_trackingRevision;
    if (m_maker->isChangeable() && m_cupManager) m_cupManager->liveMatchStarted();
    m_seed = m_result->seed;
    m_nextEvent = makeEvent(MatchEventType::EMPTY, 0);
    // Fetches the first event ahead of the start. scheduleNextMinute() takes a null m_nextEvent as
    // the sign that no match is set up.
    m_nextEvent = nextMinuteEvent();
}

const match::TeamSquad& MatchObservableObject::team(bool first) const {
    return first ? m_simulation->myTeam : m_simulation->opponentTeam;
}

// ---- the clock

std::vector<MatchEventMinutePtr> MatchObservableObject::minuteEvents(int minute) {
    const auto record = m_maker->nextMinute(minute);
    std::vector<MatchEventMinutePtr> list;
    // No record gives an empty list, which nextMinuteEvent() turns into an EMPTY event, so the
    // clock still ticks through that minute.
    if (!record) return list;
    for (const auto& event : record->matchEvents)
        list.push_back(std::make_shared<MatchEventMinute>(MatchEventMinute{minute, event}));
    return list;
}

// Hands out the rest of the current minute's events first and then moves on from m_minute, which
// scheduleNextMinute() sets to the minute of the event it holds. Calling this twice without that
// step in between would fetch the same minute again once the list is used up.
MatchEventMinutePtr MatchObservableObject::nextMinuteEvent() {
    if (m_minuteEventsIndex < m_minuteEvents.size()) return m_minuteEvents[m_minuteEventsIndex++];
    m_minuteEvents.clear();
    // The first event is returned directly at the end, so the index starts at the second. A minute
    // with two events returns the front, then entry 1, and the third call goes on to the next
    // minute. An empty list also falls through to the next minute.
    m_minuteEventsIndex = 1;
    int e = 1;
    if (m_firstEvent) {
        m_firstEvent = false;
        m_minuteEvents = minuteEvents(1);
    } else {
        const int f = m_minute;
        e = f + 1;
        if (e <= 90) {
            m_minuteEvents = minuteEvents(e);
            // Dividers are appended after the minute's own events, so a goal in minute 45 is shown
            // before the half-time panel.
            if (f == 44) m_minuteEvents.push_back(makeEvent(MatchEventType::HALFTIME, 45));
            if (f == 89 && m_maker->needsExtraTime())
                m_minuteEvents.push_back(makeEvent(MatchEventType::HALFTIME, 90));
        } else if (f == 90) {
            // Minute 90 is the normal end; the match goes on to 91 if the maker asks for extra
            // time.
            if (!m_maker->needsExtraTime()) return makeEvent(MatchEventType::FINISH, 90);
            m_minuteEvents = minuteEvents(91);
        } else if (f <= 119) {
            // Covers minutes 92 to 120, with the divider before a shoot-out added behind the
            // events of minute 120.
            m_minuteEvents = minuteEvents(e);
            if (f == 119 && m_maker->needsPenalties(120))
                m_minuteEvents.push_back(makeEvent(MatchEventType::HALFTIME, 120));
        } else {
            // From minute 120 on, each call comes back here, because the kicks are requested for
            // minute 120 and the list stays empty. The sides alternate with each kick until the
            // shoot-out is decided, and then the match finishes.
            if (m_maker->needsPenalties(e) && !m_penaltyGame.isDecided()) {
                const bool side = m_nextPenaltyFirstTeam;
                const int kicks = m_penaltyGame.roundOf(side ? 0 : 1);
                auto kick = m_maker->makePenaltyEvent(120, side, kicks);
                m_nextPenaltyFirstTeam = !m_nextPenaltyFirstTeam;
                m_penaltyStarted = true;
                return kick;
            }
            return makeEvent(MatchEventType::FINISH, f);
        }
    }
    // A quiet minute still needs an event, since its minute number is what moves m_minute forward.
    if (m_minuteEvents.empty()) return makeEvent(MatchEventType::EMPTY, e);
    return m_minuteEvents.front();
}

// Starts one tick for the event held in m_nextEvent. Exactly one tick may be under way, so callers
// come here after the previous event is dealt with.
void MatchObservableObject::scheduleNextMinute() {
    if (!m_nextEvent) return; // no match set up yet
    // Pausing does not stop a tick or a panel already running; it holds the next tick here, and
    // setPaused(false) starts it again.
    if (m_paused) {
        m_nextMinutePaused = true;
        return;
    }
    m_minute = static_cast<int>(m_nextEvent->minute);
    // Changes are offered between events of a live match and end with the first kick of the
    // shoot-out.
    if (m_maker->isChangeable() && !m_penaltyStarted) m_showChangesButton = true;
    publish();
    m_clock->after(kClockStepMs, [this] {
        // An empty minute goes straight to the next one. The call looks recursive, but each round
        // waits in the clock, so the stack does not grow.
        if (m_nextEvent->matchEvent->matchEventType == MatchEventType::EMPTY) {
            m_nextEvent = nextMinuteEvent();
            scheduleNextMinute();
            return;
        }
        if (m_nextEvent->matchEvent->matchEventType == MatchEventType::INTERACTIVE_SITUATION) {
            // The duel waits for the player as long as it likes, so the substitutions stay in reach
            // over it; a tap pauses the clock, which then holds at the tick after the kick.
            if (m_penaltyStarted) m_showChangesButton = false;
            // No further tick is scheduled here: the match stands still until
            // resolveInteractiveAction() continues it.
            m_showInteractiveAction = true;
            publish();
        } else {
            m_showChangesButton = false;
            publish();
            showEvent();
        }
    });
}

// The single step from a finished event to the next tick. After the end no tick follows, because
// advanceToNextEvent() stays on the FINISH event and would show it again.
void MatchObservableObject::continueClock() {
    advanceToNextEvent();
    if (!m_finished) scheduleNextMinute();
}

void MatchObservableObject::startMatch() {
    // Without a maker m_started stays false, so the start can be repeated once a match is set up.
    if (m_started || !m_maker) return; // a return to the pitch tab must not start a second clock
    m_started = true;
    scheduleNextMinute();
    playSound(audio::SoundEnum::WHISTLE_MATCH_START);
    playSound(audio::SoundEnum::BACKGROUND_MATCH, Channel::Background, true);
}

void MatchObservableObject::playSound(audio::SoundEnum sound, Channel channel, bool loop) {
    if (m_sounds) m_sounds->play(channel, sound, loop);
}

void MatchObservableObject::setPaused(bool paused) {
    if (m_paused == paused) return;
    m_paused = paused;
    // Restarts a tick just when one was held back. Pausing and resuming between two ticks holds
    // none, so the running tick goes on and no second chain begins.
    if (!paused && m_nextMinutePaused) {
        m_nextMinutePaused = false;
        scheduleNextMinute();
    }
    publish();
}

void MatchObservableObject::setShowDots(bool show) {
    if (show == m_showDots) return;
    // Hiding takes its own path because a move may be running and has to be cut short.
    if (!show) {
        hideDots();
        return;
    }
    qCInfo(lc::match).noquote() << "show dots true";
    m_showDots = true;
    publish();
}

// Cuts a running move short and goes on with the match at once. Without a running move it just
// changes the flag, and an open panel keeps its own deferrals.
void MatchObservableObject::hideDots() {
    qCInfo(lc::match).noquote() << "show dots false";
    m_showDots = false;
    // Taking the executor out of the member and marking it canceled must come before
    // continueClock(). The move's deferrals are still queued and test the mark; without it they
    // would continue the clock a second time for the same event.
    if (auto executor = std::exchange(m_currentShowActionExecutor, nullptr)) {
        executor->finished = true;
        executor->canceled = true;
        setT(executor->framesCount);
        m_showGoal = m_showOpponentGoal = false;
        continueClock();
    }
    publish();
}

// ---- showing one event

void MatchObservableObject::showEvent() {
    // Shows the panel of the held event, then its move if there is one, and continues the clock at
    // the end. The waits are nested, so each stage begins when the one before it is over.
    const MatchEvent& event = *m_nextEvent->matchEvent;
    if (event.matchEventType == MatchEventType::SUBSTITUTION) {
        // A substitution gets no panel, but continueClock() still puts it on the event list.
        continueClock();
        return;
    }
    // The new move goes into m_nextTrackingData and replaces the shown one when the panel closes,
    // so the pitch does not change under the panel.
    const bool hasDots = makeTrackingData();
    qCInfo(lc::match).noquote() << "show event" << (m_showDots ? "true" : "false")
                                << (hasDots ? "true" : "false");
    buildEventInfo();
    m_showEventInfo = true;
    publish();
    // The finish skips the waits below, so nothing closes its panel and it stays on the screen.
    if (event.matchEventType == MatchEventType::FINISH || m_finished) {
        finishMatch();
        return;
    }
    const auto type = event.matchEventType;
    m_clock->after(delay(500), [this, type, hasDots] {
        if (type == MatchEventType::YELLOW_CARD || type == MatchEventType::RED_CARD)
            playSound(audio::SoundEnum::WHISTLE_FOUL);
        if (type == MatchEventType::INJURY) playSound(audio::SoundEnum::INJURY);
        m_clock->after(delay(2000), [this, hasDots] {
            const bool animate = hasDots && m_nextTrackingData.has_value();
            if (animate) {
                m_trackingData = std::move(m_nextTrackingData);
                m_nextTrackingData.reset();
                // The new data is in place and announced before the time goes back to 0, so the
                // start time belongs to the new move and not to the old one.
                ++m_trackingRevision;
                Q_EMIT trackingChanged();
                setT(0);
            }
            m_showEventInfo = false;
            publish();
            if (animate) {
                runShowAction([this] {
                    // Dropped before the clock goes on, so a later hideDots() finds no move to cut
                    // short and does not skip an event.
                    m_currentShowActionExecutor.reset();
                    continueClock();
                });
            } else {
                continueClock();
            }
        });
    });
}

// Reports the result and ends the match. m_finishReported guards the cup and onFinish calls, and
// m_finished guards the signal, so a repeated call reports neither again.
void MatchObservableObject::finishMatch() {
    if (!m_finishReported && m_onFinish) {
        auto result = m_maker->currentResult();
        if (result) {
            // The shoot-out's goals are kept in m_penaltyGame, so they are copied into the result
            // before the cup and onFinish receive it.
            result->penaltyGoals1 = m_penaltyGame.goalsOf(0);
            result->penaltyGoals2 = m_penaltyGame.goalsOf(1);
            if (m_maker->isChangeable() && m_cupManager) m_cupManager->liveMatchEnded(*result);
            m_finishReported = true;
            m_onFinish(*result);
        }
        if (m_sounds) m_sounds->stop(Channel::Background);
    }
    const bool firstReport = !m_finished;
    playSound(audio::SoundEnum::WHISTLE_END_MATCH);
    m_finished = true;
    m_showChangesButton = false;
    publish();
    if (firstReport) {
        const auto result = m_maker->currentResult();
        // Seen from the first team, with the shoot-out deciding a level score: 1:1 with 4:3 on
        // penalties is a win, while 1:1 without a shoot-out is not.
        const bool won =
            result &&
            (result->goals1 > result->goals2 ||
             (result->goals1 == result->goals2 && m_penaltyGame.goalsOf(0) > m_penaltyGame.goalsOf(1)));
        Q_EMIT matchFinished(won);
    }
}

void MatchObservableObject::setT(double t) {
    // An unchanged time sends no signal, which spares the pitch a needless update.
    if (t == m_t) return;
    m_t = t;
    Q_EMIT tChanged();
}

// Runs the move in m_trackingData and calls completion once, unless hideDots() cancels it first.
// The deferrals share the executor, so the cancel mark reaches them even after the member has let
// go of it.
void MatchObservableObject::runShowAction(std::function<void()> completion) {
    auto executor = std::make_shared<ShowActionExecutor>();
    executor->framesCount = m_trackingData ? m_trackingData->trackingData.framesCount : 0;
    m_currentShowActionExecutor = executor;
    const double end = executor->framesCount / 30.0;
    // A move of 150 frames lasts 5 s, so d is 5000. With hidden dots d is 0: the move jumps to its
    // end, and a goal still gets its banner.
    const int d = m_showDots ? static_cast<int>(std::lround(end * 1000.0)) : 0;
    const int lead = delay(500);
    // Both values are read now, because m_nextEvent can move on to another event before the
    // deferrals below run.
    const bool goal = m_nextEvent->matchEvent->matchEventType == MatchEventType::GOAL;
    const bool mine = m_nextEvent->matchEvent->forFirstTeam.value_or(true);
    m_clock->after(lead, [this, executor, d] { animateT(executor, 0, d); });
    m_clock->after(d + lead, [this, executor, completion, goal, mine] {
        if (executor->canceled) return;
        if (!goal) {
            executor->finished = true;
            completion();
            return;
        }
        playSound(audio::SoundEnum::GOAL_CROWD);
        // Counted before the banner flag is set, so the new score and the banner appear together.
        countShownGoal();
        (mine ? m_showGoal : m_showOpponentGoal) = true;
        publish();
        m_clock->after(delay(1500), [this, executor, completion] {
            // The banner goes even when the move was canceled; just the completion is skipped
            // then, since hideDots() has already continued the clock.
            m_showGoal = m_showOpponentGoal = false;
            publish();
            if (executor->canceled) return;
            executor->finished = true;
            completion();
        });
    });
}

// Draws one frame and schedules the next. The elapsed time is the sum of nominal frame steps
// rather than a measured time: with a 5 s move, 1000 of 5000 ms gives t = 1.0.
void MatchObservableObject::animateT(std::shared_ptr<ShowActionExecutor> executor, int elapsedMs,
                                     int durationMs) {
    if (executor->canceled) return;
    const double end = executor->framesCount / 30.0;
    // Also covers a duration of 0, which would otherwise divide by zero below.
    if (durationMs <= 0 || elapsedMs >= durationMs) {
        setT(end);
        return;
    }
    setT(end * elapsedMs / durationMs);
    m_clock->after(kFrameMs, [this, executor, elapsedMs, durationMs] {
        // The clamp makes the last step land exactly on the duration, so the move stops at its
        // final frame.
        animateT(executor, std::min(elapsedMs + kFrameMs, durationMs), durationMs);
    });
}

void MatchObservableObject::advanceToNextEvent() {
    const MatchEvent& event = *m_nextEvent->matchEvent;
    // FINISH has no successor, so it stays the held event and does not enter the list.
    if (event.matchEventType == MatchEventType::FINISH) return;
    // A chance missed in open play is left out of the event list, while a missed penalty of the
    // running match is listed. Kicks of the shoot-out are left out too.
    const bool missedInPlay =
        event.matchEventType == MatchEventType::FAILED_GOAL && event.goalType != MatchGoalType::PENALTY;
    if (event.matchEventType != MatchEventType::EMPTY && !m_penaltyStarted && !missedInPlay)
        m_events.append(m_nextEvent);
    // Kept aside because the next line replaces m_nextEvent, while the score below still needs the
    // old event.
    const auto shown = m_nextEvent;
    m_nextEvent = nextMinuteEvent();
    // Catches goals that had no banner: an own goal, which has no move, or a goal whose move was
    // cut short before the banner. Goals with a banner are already counted.
    if (shown->matchEvent->matchEventType == MatchEventType::GOAL && !m_shownGoalCounted)
        addGoal(*shown->matchEvent);
    m_shownGoalCounted = false;
    publish();
}

void MatchObservableObject::addGoal(const MatchEvent& goal) {
    if (goal.side())
        ++m_goal1;
    else
        ++m_goal2;
}

void MatchObservableObject::countShownGoal() {
    // The score counts the goal the moment its banner comes up: the banner and the score read the
    // same figures, never one goal apart.
    if (m_shownGoalCounted || !m_nextEvent || m_penaltyStarted) return;
    // Callers need not check the kind of event: anything but a goal leaves the score alone.
    if (m_nextEvent->matchEvent->matchEventType != MatchEventType::GOAL) return;
    addGoal(*m_nextEvent->matchEvent);
    // Tells advanceToNextEvent() not to add the same goal again; that method clears the mark for
    // the next event.
    m_shownGoalCounted = true;
}

// Takes the outcome of the waiting situation and sets the halted clock going again. Clearing
// m_showInteractiveAction first makes a second answer to the same situation do nothing.
void MatchObservableObject::resolveInteractiveAction(bool forFirstTeam, bool scored) {
    if (!m_showInteractiveAction || !m_nextEvent) return; // one answer per situation
    m_showInteractiveAction = false;
    // A kick of the shoot-out goes to the penalty count and leaves the event and the match score
    // untouched.
    if (m_penaltyStarted) {
        const int side = forFirstTeam ? 0 : 1;
        if (scored)
            m_penaltyGame.scorePenalty(side);
        else
            m_penaltyGame.missPenalty(side);
    } else {
        // The event becomes an ordinary goal or miss, so the list and the score treat it like any
        // other. The object is shared with the maker's minute record, which therefore sees the
        // outcome as well.
        m_nextEvent->matchEvent->matchEventType = scored ? MatchEventType::GOAL : MatchEventType::FAILED_GOAL;
    }
    publish();
    // A miss has no banner, so the match goes on without a wait.
    if (!scored) {
        continueClock();
        return;
    }
    playSound(audio::SoundEnum::GOAL_CROWD);
    // Has no effect in a shoot-out, where the score stays as it was at the end of play.
    countShownGoal();
    (forFirstTeam ? m_showGoal : m_showOpponentGoal) = true;
    publish();
    m_clock->after(1500, [this] {
        m_showGoal = m_showOpponentGoal = false;
        continueClock();
    });
}

void MatchObservableObject::playInteractiveByChance() {
    if (!m_showInteractiveAction) return;
    const MatchEvent& event = *m_nextEvent->matchEvent;
    // The chance is out of six goal sectors the shooter can aim at.
    const int chances = event.goalViewChances.value_or(3);
    // nextInt(6) gives 0 to 5, so 4 chances score in four cases out of six; an event without a
    // figure uses 3, an even chance.
    const bool scored = MatchViewContext::of(this).random().nextInt(6) < chances;
    resolveInteractiveAction(event.forFirstTeam.value_or(true), scored);
}

// Works for the first team in a live match. The slots are turned into card ids for the maker, and
// an empty slot on either side cancels the request.
void MatchObservableObject::substitutePlayer(int outSlot, int inSlot) {
    const auto& squadBuilder = team(true).squadBuilder;
    if (!squadBuilder || !m_maker->isChangeable()) return;
    const auto& out = squadBuilder->cardAt(outSlot);
    const auto& in = squadBuilder->cardAt(inSlot);
    if (out && in) m_maker->substitutePlayer(out->sbCardId(), in->sbCardId());
}

void MatchObservableObject::advanceClock(int milliseconds) {
    if (m_manualClock) m_manualClock->advance(milliseconds);
}

// Moves the manual clock until the named state is reached. The state is tested before the first
// step, so a state that already holds returns true without time passing.
bool MatchObservableObject::runUntilEvent(const QString& eventType, int limitMs) {
    if (!m_manualClock) return false;
    return m_manualClock->runUntil(
        [&] {
            if (eventType == QLatin1String("goalBanner")) return m_showGoal || m_showOpponentGoal;
            // More than half a second into the move, so the dots have left their starting places.
            if (eventType == QLatin1String("moving")) return m_currentShowActionExecutor && m_t > 0.5;
            if (eventType == QLatin1String("interactive")) return m_showInteractiveAction;
            if (eventType == QLatin1String("finished")) return m_finished;
            // Any other name is taken as an event type and matches while that event's panel is
            // open.
            return m_showEventInfo && eventTypeName(m_nextEvent->matchEvent->matchEventType) == eventType;
        },
        limitMs);
}

// ---- dots

std::vector<int> MatchObservableObject::removedNumbers(bool side, const MatchEvent* stopEvent,
                                                       std::int64_t minute) const {
    // Slots and numbers run in opposite directions: slot 0 carries 11 and slot 10 carries 1. Red
    // cards in slots 2 and 5 give {9, 6}, and renderNumbers() places them in that order when dots
    // are short.
    const auto ids = m_maker->redCardPlayerIds(side, stopEvent, minute, false);
    std::vector<int> numbers;
    const auto& squadBuilder = team(side).squadBuilder;
    if (!squadBuilder) return numbers;
    for (int i = 0; i < squad::SquadBuilder::kStartingSlots; ++i) {
        const auto& card = squadBuilder->cardAt(i);
        if (card && std::find(ids.begin(), ids.end(), match::markKey(*card)) != ids.end())
            numbers.push_back(11 - i);
    }
    return numbers;
}

// Prepares the pitch for the held event and returns whether there is something to run. A divider
// gets a kick-off line-up, a chance gets a recorded move, and other events return false and show
// just their panel.
bool MatchObservableObject::makeTrackingData() {
    const MatchEvent& event = *m_nextEvent->matchEvent;
    const auto minute = m_nextEvent->minute;
    if (event.matchEventType == MatchEventType::HALFTIME) {
        m_card.reset();
        // The divider at 45 leads into the second half, so it shows that half's kick-off.
        m_nextTrackingData = makeKickOffTrackingData(minute >= 45);
        return true;
    }
    m_card = event.player;
    // Own goals have no move, so they are counted when the clock goes on.
    const bool chance =
        (event.matchEventType == MatchEventType::GOAL && event.goalType != MatchGoalType::OWN_GOAL) ||
        event.matchEventType == MatchEventType::FAILED_GOAL;
    // A chance without its kind or side is shown without an animation.
    if (!chance || !event.goalType || !event.forFirstTeam) return false;
    // The smallest 64-bit value has no positive counterpart, so negating it below would overflow.
    if (m_seed == INT64_MIN) base::fatalStop("MatchObservableObject: seed overflows");
    // The seed is the match seed's absolute value plus 1000 times the minute: seed -42 in minute
    // 17 gives 17042. The same match thus shows the same move again whenever it is replayed.
    const std::uint64_t absolute = static_cast<std::uint64_t>(m_seed < 0 ? -m_seed : m_seed);
    std::uint64_t seeded = 0;
    if (__builtin_mul_overflow(static_cast<std::uint64_t>(minute), 1000U, &seeded) ||
        __builtin_add_overflow(absolute, seeded, &seeded) || seeded > static_cast<std::uint64_t>(INT64_MAX))
        base::fatalStop("MatchObservableObject: seed plus minute overflows");
    base::JavaRandom random(seeded);
    // The pick draws from random before mirrorX does. Another draw in between, or a change of
    // order, would alter the moves of stored matches.
    auto data = m_dots->pick(*event.goalType, random, event.matchEventType == MatchEventType::FAILED_GOAL);
    if (!data) return false;
    const bool side = *event.forFirstTeam;
    // Stays -1 when the scorer is in none of the starting slots; his dot is then numbered like the
    // others.
    int scorerNumber = -1;
    if (const auto& squadBuilder = team(side).squadBuilder; squadBuilder && event.player) {
        for (int i = 0; i < squad::SquadBuilder::kStartingSlots; ++i) {
            const auto& card = squadBuilder->cardAt(i);
            if (card && card->sbCardId() == event.player->sbCardId()) {
                scorerNumber = 11 - i;
                break;
            }
        }
    }
    const auto removedScoring = removedNumbers(side, &event, minute);
    const auto removedOther = removedNumbers(!side, &event, minute);
    // The recorded home side is the attacking one, whichever team that is here; the side flag
    // passed along below says which team wears these numbers.
    auto scoringNumbers =
        FieldRenderer::renderNumbers(data->homeNumbers, data->homeUnnecessaryNumbers, removedScoring,
                                     data->scorerNum, data->assistantNum, scorerNumber, -1);
    auto otherNumbers = FieldRenderer::renderNumbers(data->awayNumbers, data->awayUnnecessaryNumbers,
                                                     removedOther, -1, -1, -1, -1);
    const bool mirrorX = random.nextInt(2) == 0;
    // The teams attack opposite ends and change them after minute 45. The first team is unmirrored
    // in minute 30 and mirrored in minute 60, the second team the other way round; extra time
    // keeps the second half's ends.
    const bool mirrorY = side == (minute > 45);
    // Moves the recorded data away, so both number lists have to be made before this.
    m_nextTrackingData =
        match::MatchTrackingData{std::move(*data), mirrorX, mirrorY,
                                 match::MatchTeamInfo(std::move(scoringNumbers), removedScoring, side),
                                 match::MatchTeamInfo(std::move(otherNumbers), removedOther, !side)};
    return true;
}

// Builds a still line-up in the form of a recorded move, so the pitch can show it the same way. It
// needs the maker, which knows who has been sent off.
match::MatchTrackingData MatchObservableObject::makeKickOffTrackingData(bool secondHalf) const {
    auto positions = [&](bool home) {
        std::vector<match::PositionManagerPtr> list;
        const auto& squadBuilder = team(home).squadBuilder;
        auto field = squadBuilder ? squad::FieldSquadGenerator::makeFieldCards(*squadBuilder->formation())
                                  : std::vector<squad::FieldCard>{};
        for (int i = 0; i < 11; ++i) {
            double x = 0.5, y = 0.5;
            // Decided slot by slot, so a layout with fewer than eleven places is completed from
            // the grid.
            if (static_cast<std::size_t>(i) < field.size()) {
                x = field[static_cast<std::size_t>(i)].x;
                y = field[static_cast<std::size_t>(i)].y;
            } else {
                // A formation without a pitch layout: a plain 4-4-2 grid keeps the dots visible.
                static const double xs[] = {0.3, 0.7, 0.15, 0.38, 0.62, 0.85, 0.15, 0.38, 0.62, 0.85, 0.5};
                static const double ys[] = {0.2, 0.2, 0.5, 0.5, 0.5, 0.5, 0.75, 0.75, 0.75, 0.75, 0.95};
                x = xs[i];
                y = ys[i];
            }
            // Squeezes a full-pitch formation into one half. In the first half a home keeper at y
            // = 0.95 goes to 0.975 and an away keeper at the same y to 0.025; for the second half
            // the two formulas change places.
            const double yy = secondHalf != home ? y * 0.5 + 0.5 : (1 - y) * 0.5;
            list.push_back(std::make_shared<match::SimplePositionManager>(static_cast<float>(x),
                                                                          static_cast<float>(yy)));
        }
        return list;
    };
    auto removed = [&](bool side) {
        auto numbers = removedNumbers(side, nullptr, secondHalf ? 45 : 0);
        if (std::find(numbers.begin(), numbers.end(), 1) != numbers.end()) {
            // An outfield player goes in goal; his own dot disappears instead.
            std::erase(numbers, 1);
            // The smallest number still on the pitch takes his place: {9, 1} becomes {9, 2}. With
            // 1 gone from the list, renderNumbers() keeps the goalkeeper's dot.
            for (int n = 2; n <= 11; ++n) {
                if (std::find(numbers.begin(), numbers.end(), n) == numbers.end()) {
                    numbers.push_back(n);
                    break;
                }
            }
        }
        return numbers;
    };
    match::TrackingData data;
    data.ballPositionManager = std::make_shared<match::SimplePositionManager>(0.5f, 0.5f);
    data.homePM = positions(true);
    data.awayPM = positions(false);
    // The same slot order as in removedNumbers(), so a number found there names the right dot
    // here.
    for (int i = 0; i < 11; ++i) {
        data.homeNumbers.push_back(11 - i);
        data.awayNumbers.push_back(11 - i);
    }
    const auto removed1 = removed(true), removed2 = removed(false);
    // The removed numbers serve as the unnecessary dots too, so sent-off players land on their own
    // dots and everyone else keeps his number.
    data.homeUnnecessaryNumbers = removed1;
    data.awayUnnecessaryNumbers = removed2;
    // One frame, so the run after a divider lasts about 33 ms before the clock goes on.
    data.framesCount = 1;
    auto numbers1 = FieldRenderer::renderNumbers(data.homeNumbers, removed1, removed1, -1, -1, -1, -1);
    auto numbers2 = FieldRenderer::renderNumbers(data.awayNumbers, removed2, removed2, -1, -1, -1, -1);
    return match::MatchTrackingData{std::move(data), secondHalf, secondHalf,
                                    match::MatchTeamInfo(std::move(numbers1), removed1, true),
                                    match::MatchTeamInfo(std::move(numbers2), removed2, false)};
}

// ---- read side

QVariantList MatchObservableObject::penaltyGoals1() const {
    // Empty until the shoot-out begins. A ball without an outcome carries an invalid QVariant,
    // which sets it apart from both a goal and a miss.
    QVariantList list;
    if (!m_penaltyStarted) return list;
    for (const auto& ball : m_penaltyGame.penaltyBalls(0))
        list << QVariantMap{{QStringLiteral("id"), ball.id},
                            {QStringLiteral("scored"), ball.scored ? QVariant(*ball.scored) : QVariant()}};
    return list;
}

QVariantList MatchObservableObject::penaltyGoals2() const {
    QVariantList list;
    if (!m_penaltyStarted) return list;
    for (const auto& ball : m_penaltyGame.penaltyBalls(1))
        list << QVariantMap{{QStringLiteral("id"), ball.id},
                            {QStringLiteral("scored"), ball.scored ? QVariant(*ball.scored) : QVariant()}};
    return list;
}

QString MatchObservableObject::scoreText() const {
    return MatchTexts::scoreText(m_goal1, m_goal2, m_penaltyStarted, m_penaltyGame.goalsOf(0),
                                 m_penaltyGame.goalsOf(1), m_firstLegGoals1, m_firstLegGoals2);
}

QString MatchObservableObject::minuteText() const {
    return MatchTexts::minuteText(m_minute);
}

// Gives an empty map before a match is set up, so a view can read it early. A team without a squad
// shows rating 0 and chemistry 0.
QVariantMap MatchObservableObject::teamInfo(bool first) const {
    if (!m_simulation) return {};
    const auto& t = team(first);
    const int rating = t.squadBuilder ? t.squadBuilder->rating() : 0;
    const auto stars = squad::starsForRating(rating);
    // The chemistry is capped at 33, so a squad value of 40 is shown as 33.
    return {
        {QStringLiteral("name"), t.teamName.value_or(QString())},
        {QStringLiteral("badge"),
         MatchTexts::badgeImageName(t.badgeId, MatchViewContext::of(this).realClubImages())},
        {QStringLiteral("rating"), rating},
        // The kit's two stored words; a side that sent none (0, 0) wears the default kit.
        {QStringLiteral("kitId"), t.kitId == 0 && t.kitCdId == 0 ? qint64(1095233437695) : qint64(t.kitId)},
        {QStringLiteral("kitCdId"), t.kitId == 0 && t.kitCdId == 0 ? qint64(16777215) : qint64(t.kitCdId)},
        {QStringLiteral("badgeId"), qint64(t.badgeId.value_or(0))},
        {QStringLiteral("stars"), stars.stars},
        {QStringLiteral("halfStar"), stars.half},
        {QStringLiteral("chemistry"), t.squadBuilder ? std::min(t.squadBuilder->teamChemistry(), 33) : 0}};
}

// Takes a snapshot of the held event for the panel, so later changes of the score do not reach a
// panel already open. It has to run before m_nextEvent moves on; for a goal the figures passed are
// still those without it.
void MatchObservableObject::buildEventInfo() {
    const MatchEvent& e = *m_nextEvent->matchEvent;
    const bool first = e.forFirstTeam.value_or(true);
    const bool scorePanel =
        e.matchEventType == MatchEventType::FINISH || e.matchEventType == MatchEventType::HALFTIME;
    // A goal is counted once it has been shown, so the panel's score of a finish is the final one.
    const auto title = MatchTexts::panelTitle(e, m_nextEvent->minute, m_goal1, m_goal2,
                                              m_penaltyGame.goalsOf(0), m_penaltyGame.goalsOf(1));
    const QVariantMap teamValues = teamInfo(first);
    m_eventInfo = {
        {QStringLiteral("scorePanel"), scorePanel},
        {QStringLiteral("forFirstTeam"), first},
        {QStringLiteral("badge"), teamValues.value(QStringLiteral("badge"))},
        {QStringLiteral("teamName"), teamValues.value(QStringLiteral("name"))},
        {QStringLiteral("title"), title.text},
        {QStringLiteral("titleIsKey"), title.isKey},
        {QStringLiteral("icon"), MatchTexts::panelIconName(e)},
        {QStringLiteral("score"),
         MatchTexts::finalScoreText(m_goal1, m_goal2, m_penaltyGame.goalsOf(0), m_penaltyGame.goalsOf(1))},
        {QStringLiteral("player"), cardValues(e.player.get())},
        {QStringLiteral("minute"), static_cast<int>(m_nextEvent->minute)}};
}

QString MatchObservableObject::ballImage() const {
    // A cup is set for live matches alone, and its ball then takes precedence over the stadium's.
    if (m_cupManager) return m_cupManager->ballResId();
    return m_stadium.ballResId;
}

// Needs a held interactive event: one without its chances stops the program here, whereas
// playInteractiveByChance() falls back to 3.
int MatchObservableObject::goalViewChances() const {
    const auto& chances = m_nextEvent->matchEvent->goalViewChances;
    if (!chances) base::fatalStop("MatchObservableObject: an interactive event without its chances");
    return *chances;
}

bool MatchObservableObject::isPlayersCupMatch() const {
    return m_maker->isChangeable() && m_cupManager && m_cupManager->isPlayersCupMatch();
}

// Gives the shooter for the side that shoots and the goalkeeper for the other. The maker is asked
// with the shooting side, which is !side at that point.
match::CardPtr MatchObservableObject::interactivePlayer(bool side) const {
    const MatchEvent& e = *m_nextEvent->matchEvent;
    if (e.side() == side) return e.player;
    // The side that does not shoot stands in its own goal: the keeper the shooter faces.
    return m_maker->goalkeeperFacing(!side);
}

} // namespace zorv::matchview
