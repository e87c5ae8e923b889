/*
 * Lets cup tests run a whole cup without real matches or storage. The engine turns a seed or a
 * script into a score, builds goal events from it with the event and minute helpers and returns
 * them as a simulated match, while the serializer keeps the last save in memory. A fixture owns
 * these parts and hands them to the cup it creates; that cup must still be started before it is
 * played.
 */
#pragma once

#include "worldcup/cupengine.h"

#include <functional>

namespace zorv::worldcup::testing {

struct Names : NameLocalizer {
    QString name(std::int64_t id) const override { return QStringLiteral("Team %1").arg(id); }
    QString localizedName(std::int64_t id) const override { return QStringLiteral("Club %1").arg(id); }
    QString code(std::int64_t id) const override { return QStringLiteral("T%1").arg(id); }
};

// Remembers every save, the way a store would see it.
struct RecordingSerializer : ScoresSerializer {
    QList<qint64> scores, teams;
    int saves = 0, clears = 0, abortedCleared = 0;
    void save(const QList<qint64>& s, const QList<qint64>& t, bool clear) override {
        scores = s;
        teams = t;
        ++saves;
        clears += clear ? 1 : 0;
    }
    void clearAborted() override { ++abortedCleared; }
};

// The goal type is set for goals alone; flags for bookings or injuries are left for the caller to
// fill in.
inline match::MatchEventPtr event(match::MatchEventType type, std::int64_t cardId, bool first,
                                  const CardLookup& cards = &StockSquadGenerator::card) {
    auto e = std::make_shared<match::MatchEvent>(type);
    e->player = cards(cardId);
    e->forFirstTeam = first;
    if (type == match::MatchEventType::GOAL) e->goalType = match::MatchGoalType::ACTION;
    return e;
}

// Gives events one minute apiece in list order, counting from 1: three events land in minutes 1, 2
// and 3.
inline match::MinuteList minutes(std::vector<match::MatchEventPtr> events) {
    match::MinuteList list;
    int minute = 1;
    for (auto& e : events) {
        auto m = std::make_shared<match::OneMatchMinute>(minute++);
        m->addEvent(std::move(e));
        list.push_back(std::move(m));
    }
    return list;
}

// Scores follow the seed, or a script when one is set; the first card of the winner scores.
struct ScriptedEngine : CupEngine {
    std::function<std::pair<int, int>(const Match&, std::int64_t seed, bool allowDraw)> script;
    // Where the scorers' cards come from: the stock squads, or a catalogue's cards.
    CardLookup cards = &StockSquadGenerator::card;
    int played = 0;
    SimulatedMatch play(const Match& m, const WCTeam& t1, const WCTeam& t2, std::int64_t seed,
                        bool allowDraw) override {
        ++played;
        // Seed 7 gives 7 % 4 = 3 and 7 / 4 % 3 = 1, a 3:1.
        auto [g1, g2] = script ? script(m, seed, allowDraw) : std::pair<int, int>(seed % 4, (seed / 4) % 3);
        // Scripted scores pass through here too: a 1:1 becomes 2:1 when a draw is not allowed.
        if (!allowDraw && g1 == g2) ++g1;
        SimulatedMatch out;
        out.goals1 = g1;
        out.goals2 = g2;
        std::vector<match::MatchEventPtr> events;
        // The index wraps after eleven, so a twelfth goal goes to the first card again; the list
        // must hold a card for each index reached.
        for (int i = 0; i < g1; ++i)
            events.push_back(
                event(match::MatchEventType::GOAL, t1.players[static_cast<size_t>(i % 11)], true, cards));
        for (int i = 0; i < g2; ++i)
            events.push_back(
                event(match::MatchEventType::GOAL, t2.players[static_cast<size_t>(i % 11)], false, cards));
        out.minutes = minutes(std::move(events));
        out.starters1 = t1.players;
        out.starters2 = t2.players;
        return out;
    }
};

inline CupManagerConfig config36() {
    CupManagerConfig c;
    c.groups.emplace_back();
    c.overalls.emplace_back();
    for (int i = 1; i <= 36; ++i) {
        c.groups[0].push_back(i);
        // Runs from 71 to 84 for ids 1 to 14, drops to 70 at id 15, then repeats.
        c.overalls[0].push_back(70 + i % 15);
    }
    return c;
}

// One cup with everything it leans on.
struct CupFixture {
    Names names;
    RecordingSerializer serializer;
    StockSquadGenerator squads;
    ScriptedEngine engine;
    CupManagerConfig config = config36();
    // Declared last, so it is destroyed before the parts it was built from.
    std::unique_ptr<UCLScoresManager> cup;

    explicit CupFixture(std::int64_t myTeam = 1, qint64 seed = 7) { cup = make(myTeam, seed); }
    std::unique_ptr<UCLScoresManager> make(std::int64_t myTeam, qint64 seed) {
        return std::make_unique<UCLScoresManager>(myTeam, names, serializer, squads, engine, config, seed);
    }
    void start() { cup->startCup(squads.cardIds(cup->myTeamId())); }
};

} // namespace zorv::worldcup::testing
