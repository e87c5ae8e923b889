/*
 * Gives match view tests a sound sink that writes to a list instead of playing, and a match
 * between two fixed squads. A test can keep the shared log, hand the sink to a model and read the
 * entries afterwards. The simulation and the results from `simulate` are built over the same two
 * card lists, so both speak of the same players.
 */
#pragma once

#include "../match/matchfixtures.h"
#include "match/matchsimulator.h"
#include "matchview/matchobservableobject.h"

#include <QStringList>

#include <memory>

namespace zorv::matchview::test {

// Writes down what the model plays on each channel.
class RecordingSounds : public MatchSounds {
public:
    explicit RecordingSounds(std::shared_ptr<QStringList> log)
        : m_log(std::move(log)) {}
    // A looping effect is logged as "fx:NAME*", a background sound played once as "bg:NAME".
    void play(Channel channel, audio::SoundEnum sound, bool loop) override {
        *m_log << QStringLiteral("%1:%2%3").arg(channel == Channel::Effect ? "fx" : "bg",
                                                audio::toString(sound), loop ? "*" : "");
    }
    void stop(Channel channel) override { *m_log << (channel == Channel::Effect ? "fx:stop" : "bg:stop"); }

private:
    std::shared_ptr<QStringList> m_log;
};

// Two fixed teams "A" and "B", their squads on the pitch and a seeded result between them.
struct TwoTeams {
    std::vector<std::shared_ptr<squad::SBCardImpl>> cardsA = match::test::elevenCards(1, 82);
    std::vector<std::shared_ptr<squad::SBCardImpl>> cardsB = match::test::elevenCards(100, 78);
    // Reads cardsA and cardsB, so it must stay declared below them: members are initialised in
    // declaration order.
    std::shared_ptr<match::MatchSimulation> simulation = std::make_shared<match::MatchSimulation>(
        match::TeamSquad{QStringLiteral("A"), 5, match::test::squadBuilderOf(cardsA)},
        match::TeamSquad{QStringLiteral("B"), -12, match::test::squadBuilderOf(cardsB)});

    // Builds new squads and a new simulator per call; the seed picks the result, while the cards
    // are shared between calls.
    match::MatchSimulationResultPtr simulate(std::int64_t seed, bool allowDraw = true) const {
        auto a = std::make_shared<match::test::TestSquad>(82, cardsA);
        auto b = std::make_shared<match::test::TestSquad>(78, cardsB);
        match::MatchSimulator simulator(a, b, seed, QStringLiteral("A"), QStringLiteral("B"));
        return simulator.simulateMatch(allowDraw);
    }
};

} // namespace zorv::matchview::test
