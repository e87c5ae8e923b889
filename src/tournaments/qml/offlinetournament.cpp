/*
 * Runs a knockout tournament without a server and turns it into rows and texts for QML. start
 * builds an OfflineRun from the context's hooks, or from local substitutes where a hook is empty.
 * playNext replays the score the bracket already holds for the player's next match, and
 * finishMatch hands that result to the run so the bracket can move on. m_matchStart says whether
 * the match screen is open, m_replayDone whether the prepared replay has been counted. Changes of
 * state end in the one changed signal, on which QML reads the properties again.
 */
#include "offlinetournament.h"

#include "tournaments/tournamentscontext.h"

#include "base/localization.h"
#include "base/random.h"
#include "cards/catalogue.h"
#include "match/matchsimulator.h"
#include "squad/simulatorsquad.h"
#include "squad/squadbuilder.h"
#include "squad/squadcontext.h"
#include "tournaments/tournamentslog.h"

#include <QUuid>

namespace zorv::tournaments {

namespace {

QVariantMap row(const BracketMatch& m) {
    return bracketMatchRow(m, [](const Participant& p) { return p.flag; });
}

} // namespace

OfflineTournament::OfflineTournament(QObject* parent)
    : QObject(parent) {}

void OfflineTournament::classBegin() {
    start();
}

void OfflineTournament::start() {
    const auto& ctx = TournamentsContext::of(this);
    OfflineRun::Deps deps;
    deps.nationName = ctx.nationName;
    if (!deps.nationName) {
        // Without the app (the screenshot tool) the shipped nations still name the teams.
        static const std::shared_ptr<cards::NationDao> nations = cards::shipped::loadNations();
        // The lambda needs no capture: the nations are a function-local static, loaded once and
        // kept for later runs. An unknown id or a nation without a name gives an empty string.
        deps.nationName = [](std::int64_t id) {
            const auto nation = nations->findById(id);
            return nation && nation->name ? base::Localization::text(*nation->name) : QString();
        };
    }
    deps.random = ctx.random;
    if (!deps.random) {
        auto source = std::make_shared<base::Random>();
        // The generator is held by shared pointer, so copies of this function draw from one
        // sequence instead of each repeating it.
        deps.random = [source](std::int64_t bound) { return source->nextInt(bound); };
    }
    deps.scoreSeed = ctx.scoreSeed;
    m_run = std::make_unique<OfflineRun>(QUuid::createUuid().toString(QUuid::WithoutBraces),
                                         TournamentStatus::READY_TO_ADD, std::move(deps));
    m_lastResult.clear();
    m_matchStart = false;
    // True means there is no replay to count, so finishMatch does nothing until playNext has
    // prepared one.
    m_replayDone = true;
    Q_EMIT changed();
}

void OfflineTournament::playNext() {
    // finishMatch leaves m_matchStart set; the screen has to write it back to false before the
    // next match can be built.
    if (!m_run || m_matchStart) return;
    const auto me = m_run->bracket().myTeam();
    const auto opponent = m_run->bracket().getNextOpponent();
    const auto score = m_run->bracket().replayScore();
    if (!me || !opponent || !score) return;
    const auto& squads = squad::SquadContext::of(this);
    auto random = TournamentsContext::of(this).random;
    if (!random) {
        auto source = std::make_shared<base::Random>();
        random = [source](std::int64_t bound) { return source->nextInt(bound); };
    }
    auto mine = squads.formations ? OfflineRun::makeOfflineSquad(*squads.formations, *me, random) : nullptr;
    auto theirs =
        squads.formations ? OfflineRun::makeOfflineSquad(*squads.formations, *opponent, random) : nullptr;
    // Returning here leaves the flags and the bracket untouched, so the same match can be tried
    // again.
    if (!mine || !theirs || !squads.cardDao) {
        qCWarning(lcTournaments) << "offline tournament: no squads to replay with";
        return;
    }
    // Both elevens are alike; only the bracket's score decides the match.
    match::MatchSimulator sim(std::make_shared<squad::SimulatorSquadFromBuilder>(mine, *squads.cardDao),
                              std::make_shared<squad::SimulatorSquadFromBuilder>(theirs, *squads.cardDao),
                              OfflineRun::makeMatchSeed(me->name, opponent->name), me->name, opponent->name);
    qCInfo(lcTournaments) << "Goals";
    auto result = sim.simulateWithFixedScore({score->goals1, score->goals2});
    if (!result) return;
    const auto team = [](const Participant& p, squad::SquadBuilderPtr squad) {
        match::TeamSquad t;
        t.teamName = p.name;
        t.badgeId = 0;
        t.squadBuilder = std::move(squad);
        t.tieBreakId = p.uid;
        return t;
    };
    result->interactive = false;
    auto simulation = std::make_shared<match::MatchSimulation>(team(*me, mine), team(*opponent, theirs));
    // Deletion waits for the event loop, because QML or a running callback may still be using the
    // old setup.
    if (m_setup) m_setup->deleteLater();
    m_setup =
        new matchview::MatchSetup(base::Localization::text(statusKey()), std::move(simulation), result, this);
    m_setup->friendly = false;
    QPointer<OfflineTournament> self(this);
    m_setup->onFinish = [self](const match::MatchSimulationResult&) {
        if (self) self->finishMatch();
    };
    // Armed before changed goes out, so a screen that reacts at once finds a replay it can finish.
    m_replayDone = false;
    m_matchStart = true;
    Q_EMIT changed();
}

void OfflineTournament::finishMatch() {
    // Both the setup's onFinish and QML can call this; the flag lets the first call through and
    // stops the second from advancing another round.
    if (!m_run || !m_setup || !m_setup->result || m_replayDone) return;
    m_replayDone = true;
    const auto& r = *m_setup->result;
    // Read before finishRound moves the bracket on, after which the next opponent would be a
    // different team.
    const auto opponent = m_run->bracket().getNextOpponent();
    m_lastResult = QStringLiteral("%1 %2 - %3 %4")
                       .arg(m_run->bracket().myTeam()->name)
                       .arg(r.goals1)
                       .arg(r.goals2)
                       .arg(opponent ? opponent->name : QString());
    m_run->finishRound(r.goals1, r.goals2);
    Q_EMIT changed();
}

void OfflineTournament::setMatchStart(bool start) {
    if (m_matchStart == start) return;
    m_matchStart = start;
    Q_EMIT changed();
}

QVariantList OfflineTournament::matches() const {
    QVariantList out;
    if (!m_run) return out;
    for (const auto& m : m_run->bracket().matches())
        out.push_back(row(m));
    return out;
}

QVariantMap OfflineTournament::finalMatch() const {
    return m_run ? row(m_run->bracket().finalMatch()) : QVariantMap{};
}

QString OfflineTournament::statusKey() const {
    if (!m_run) return {};
    const auto& b = m_run->bracket();
    // Over: how far the player got, not the name of the round it ended in.
    return b.status() == TournamentStatus::FINISHED
               ? QStringLiteral("tour_placement_%1").arg(b.finalPlacement())
               : offlineStatusKey(b.status());
}

QString OfflineTournament::opponentName() const {
    const auto p = m_run ? m_run->bracket().getNextOpponent() : nullptr;
    return p ? p->name : QString();
}

} // namespace zorv::tournaments
