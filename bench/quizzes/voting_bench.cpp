/*
 * Times two pieces of quiz work against the shipped catalogue, which each benchmark loads for
 * itself before its loop. One rebuilds the offered cards and looks up a footballer's answer card
 * among them; the other decodes a JSON answer assembled once from real club ids, so building the
 * JSON is not timed.
 */
#include "cards/catalogue.h"
#include "quizzes/transfers.h"
#include "quizzes/voting.h"

#include <nlohmann/json.hpp>

#include <benchmark/benchmark.h>

using namespace zorv::quizzes;

namespace {

// Opening a transfers page: the browser's offered cards built afresh and the footballer's answer
// card found among them (target: under 2 ms).
void BM_TransfersOfferedCardsAndAnswer(benchmark::State& state) {
    const auto shipped = zorv::cards::ShippedCatalogue::load();
    // The last footballer of the list is the one looked up; the list must not be empty.
    const std::int64_t playerId = TransfersManager::shared().items().back()->playerId;
    for (auto _ : state) {
        const auto offered = GuessThePlayerCardsPresenter::offeredCards(*shipped.cardDao);
        benchmark::DoNotOptimize(GuessThePlayerCardsPresenter::answerCard(offered, playerId));
    }
}
BENCHMARK(BM_TransfersOfferedCardsAndAnswer)->Unit(benchmark::kMicrosecond);

// A who-wins answer of 20 groups of 8 matches, with predictions and results, decoded against the
// catalogue's nations and clubs (target: under 1 ms).
void BM_DecodeWhoWinsAnswer(benchmark::State& state) {
    const auto shipped = zorv::cards::ShippedCatalogue::load();
    std::vector<std::int64_t> clubs;
    // Collects the first 16 different club ids in card order, two for each of the 8 matches. The
    // linear search stays cheap because the list never grows past 16.
    for (const auto& card : shipped.cardDao->latestRegularCards())
        if (clubs.size() < 16 && std::find(clubs.begin(), clubs.end(), card->clubId) == clubs.end())
            clubs.push_back(card->clubId);
    nlohmann::json groups = nlohmann::json::array();
    // Both score lists hold 16 numbers to pair with the 16 club ids, so a change to the number of
    // matches has to be made in all three places.
    for (int g = 0; g < 20; ++g)
        groups.push_back({{"test", 0},
                          {"name", "Matchday " + std::to_string(g)},
                          {"score", 5},
                          {"realScores", std::vector<int>(16, 1)},
                          {"matches", clubs},
                          {"myScores", std::vector<int>(16, 2)},
                          {"date", 1000},
                          {"endTime", 2000},
                          {"opened", 0},
                          {"nationalMatches", 0},
                          {"id", std::to_string(100 + g)}});
    // The answer's time of 1500 lies between every group's date of 1000 and endTime of 2000.
    const nlohmann::json answer = {{"time", 1500}, {"res", groups}};
    VotingCatalogue catalogue;
    const auto* clubDao = shipped.clubDao.get();
    // The raw pointer is owned by shipped, which is declared before the catalogue and so outlives
    // this callback. An unknown club, or one without a short name, gives no name.
    catalogue.teamName = [clubDao](std::int64_t id, bool) -> std::optional<QString> {
        const auto club = clubDao->findById(id);
        if (!club || !club->shortName) return std::nullopt;
        return *club->shortName;
    };
    for (auto _ : state)
        benchmark::DoNotOptimize(votingdecode::groupsResult(answer, catalogue));
}
BENCHMARK(BM_DecodeWhoWinsAnswer)->Unit(benchmark::kMicrosecond);

} // namespace
