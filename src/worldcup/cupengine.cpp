/*
 * Plays the cup's computer matches and keeps its saved state. SimulatorCupEngine gets both squads
 * from the generator, runs one simulation and copies score, minutes and starters into plain
 * values. StockSquadGenerator derives its cards from the team id by arithmetic, so a card can be
 * found again from its id alone. CupStore holds the score and team lists with the marks and the
 * run id, and restoreCup feeds them back into a cup or sets them aside.
 */
#include "worldcup/cupengine.h"

#include "base/userdefaults.h"
#include "match/matchsimulator.h"
#include "squad/simulatorsquad.h"

#include <QDir>
#include <QLoggingCategory>
#include <QUuid>

namespace zorv::worldcup {

// The cup's own log lines; off unless "zorv.worldcup.debug=true" is among the logging rules.
Q_LOGGING_CATEGORY(lcWorldCup, "zorv.worldcup", QtWarningMsg)

SimulatedMatch SimulatorCupEngine::play(const Match& m, const WCTeam& team1, const WCTeam& team2,
                                        std::int64_t seed, bool allowDraw) {
    // The first squad and name must belong to the same side, so `team1` has to be the cup team of
    // `m.team1`, and likewise for the second.
    auto squad1 = m_squads.squad(team1, m_config.overallOf(team1.teamId));
    auto squad2 = m_squads.squad(team2, m_config.overallOf(team2.teamId));
    match::MatchSimulator simulator(squad1, squad2, seed, m.team1->name, m.team2->name);
    simulator.lowGoals = true;
    simulator.withoutOwnGoals = true;
    const auto result = simulator.simulateMatch(allowDraw);
    SimulatedMatch out;
    out.goals1 = result->goals1;
    out.goals2 = result->goals2;
    // A result without a minute list gives an empty list, so the match still counts as one with
    // minutes.
    out.minutes = result->list.value_or(match::MinuteList{});
    // Slots 0 to 10 are the starters; index i of each list is the card in slot i.
    for (int slot = 0; slot < 11; ++slot) {
        out.starters1.push_back(squad1->card(slot).sbCardId());
        out.starters2.push_back(squad2->card(slot).sbCardId());
    }
    return out;
}

std::vector<std::int64_t> StockSquadGenerator::cardIds(std::int64_t teamId) const {
    std::vector<std::int64_t> ids;
    for (int i = 0; i < 11; ++i)
        ids.push_back(teamId * 100 + i);
    return ids;
}

std::shared_ptr<const squad::SimulatorSquad> StockSquadGenerator::squad(const WCTeam& team,
                                                                        int overall) const {
    // Only the first player id matters here, as the squad numbers on from it. Without players the
    // start is the same as in cardIds(): team 7 begins at 700.
    return std::make_shared<squad::SimulatorSquadImpl>(overall, team.players.empty() ? team.teamId * 100
                                                                                     : team.players.front());
}

match::CardPtr StockSquadGenerator::card(std::int64_t cardId) {
    // The squad numbers its cards from its first id; rebuild the one whose slot gives this id.
    const auto first = cardId - cardId % 100;
    const auto slot = cardId - first;
    // Card 703 gives first 700 and slot 3; 711 gives slot 11 and so no card. A negative id leaves
    // a negative remainder, hence the lower bound.
    if (slot < 0 || slot > 10) return nullptr;
    squad::SimulatorSquadImpl squad(80, first);
    return squad.cards()[static_cast<size_t>(slot)];
}

CupStore::CupStore(const QString& folder, const QString& cupCode)
    : m_defaults(folder.isEmpty() ? QString() : QDir(folder).filePath(QStringLiteral("wc_") + cupCode)) {}

void CupStore::save(const QList<qint64>& scores, const QList<qint64>& teams, bool clear) {
    QList<QPair<QString, std::optional<base::UserDefaults::Value>>> changes{
        {kScores, base::UserDefaults::Value{scores}}, {kTeams, base::UserDefaults::Value{teams}}};
    // Only a new cup clears the marks and draws a run id. Saves during a cup keep the id, so
    // payCup() sees one key for the whole run.
    if (clear) {
        changes.append({kAborted, std::nullopt});
        changes.append({kRewarded, std::nullopt});
        changes.append(
            {kRunId, base::UserDefaults::Value{QUuid::createUuid().toString(QUuid::WithoutBraces)}});
    }
    m_defaults.change(changes);
}

void CupStore::clearAborted() {
    qCDebug(lcWorldCup) << "remove Aborted";
    m_defaults.remove(kAborted);
}
// Looks only at the presence of both keys, not at their type; restoreCup() also checks that each
// holds an integer list.
bool CupStore::hasCup() const {
    return m_defaults.contains(kScores) && m_defaults.contains(kTeams);
}
QList<qint64> CupStore::scores() const {
    return m_defaults.integerList(kScores);
}
QList<qint64> CupStore::teams() const {
    return m_defaults.integerList(kTeams);
}
bool CupStore::aborted() const {
    return m_defaults.boolean(kAborted);
}
void CupStore::setAborted(bool aborted) {
    qCDebug(lcWorldCup) << "set Aborted" << aborted;
    m_defaults.setBoolean(kAborted, aborted);
}
QString CupStore::runId() const {
    return m_defaults.string(kRunId);
}

void CupStore::setAside(const QString& reason) {
    qWarning().noquote() << "The saved cup could not be restored and is set aside:" << reason;
    using V = base::UserDefaults::Value;
    // The old lists are read while the arguments are built, before the change removes their keys.
    // The run id and the paid mark stay until the next save with `clear`.
    m_defaults.change({{QStringLiteral("damaged_scores_"), V{scores()}},
                       {QStringLiteral("damaged_team_"), V{teams()}},
                       {kScores, std::nullopt},
                       {kTeams, std::nullopt},
                       {kAborted, std::nullopt}});
}

bool restoreCup(UCLScoresManager& cup, CupStore& store, const CardLookup& cards, QString* error) {
    const auto hasScores = store.defaults().get<base::UserDefaults::IntList>(CupStore::kScores).has_value();
    const auto hasTeams = store.defaults().get<base::UserDefaults::IntList>(CupStore::kTeams).has_value();
    try {
        // A key of another type (or one list without the other) is a damaged save too.
        if (!hasScores || !hasTeams) {
            // Neither key present means that no cup was ever saved or it was set aside: plain
            // false, with `error` untouched. One key alone goes on to the throw.
            if (!store.defaults().contains(CupStore::kScores) && !store.defaults().contains(CupStore::kTeams))
                return false;
            throw CupSaveError("The saved cup is incomplete");
        }
        cup.restore(cards, store.scores(), store.teams(), store.aborted());
        return true;
    } catch (const std::exception& e) {
        // Any failure of the restore ends here too, so the next call finds neither key and reports
        // no cup.
        store.setAside(QString::fromUtf8(e.what()));
        if (error) *error = QString::fromUtf8(e.what());
        return false;
    }
}

} // namespace zorv::worldcup
