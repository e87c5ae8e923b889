#include "modes/modelist.h"
#include "modes/pairingsweep.h"

#include "backend/backend.h"
#include "backend/optionreader.h"
#include "cards/carddao.h"
#include "clans/clanserver.h"
#include "clans/lightningserver.h"
#include "draftmaster/rankedserver.h"
#include "evolutions/evolutioncamp.h"
#include "market/marketserver.h"
#include "online/onlinefunctions.h"
#include "proplayer/proplayer.h"
#include "proplayer/proplayerfunctions.h"
#include "quizzes/votingserver.h"
#include "rewards/rewardfunctions.h"
#include "tournaments/tournamentserver.h"
#include "trade/tradefunctions.h"
#include "weekendleague/championsfunctions.h"

namespace zorv::modes {

std::optional<ModeOptions> readModeOptions(const nlohmann::json& modes, std::string& error) {
    ModeOptions options;
    if (modes.is_null()) return options;
    if (!modes.is_object()) {
        error = "\"modes\" is not an object";
        return std::nullopt;
    }
    for (const auto& [mode, part] : modes.items()) {
        backend::OptionReader reader(part, "modes." + mode);
        if (mode == "online") online::readOptions(reader, options.online);
        if (mode == "tournament") tournaments::server::readOptions(reader, options.tournament);
        if (mode == "market") market::readOptions(reader, options.market);
        if (mode == "voting") quizzes::voting::readOptions(reader, options.voting);
        if (mode == "lightning") clans::lightning::readOptions(reader, options.lightning);
        // Any mode's part may carry the version gate, the maintenance switch and the waits of a
        // queue and a room, whether its mode reads them or not (the shipped example gives the
        // trades a queue wait): they are checked alike everywhere.
        std::int64_t number = 0;
        bool onOff = false;
        reader.versionNumber("minVersion", number);
        reader.flag("maintenance", onOff);
        for (const char* wait : {"queueWaitSeconds", "roomWaitSeconds"})
            reader.wholeNumber(wait, number, 0, 3600, "is a whole number of seconds from 0 to 3600");
        error = reader.error();
        if (!error.empty()) return std::nullopt;
    }
    return options;
}

std::vector<ModeSweep> registerModeFunctions(backend::Backend& backend, const HostSetup& setup) {
    const HostCatalogues& c = setup.catalogues;
    const ModeOptions& modes = setup.modes;
    std::vector<ModeSweep> sweeps;
    // The daily reward and the redeem codes.
    rewards::rewardfunctions::registerFunctions(backend);
    // The training camp, over the catalogue's level minutes.
    if (c.evolutions) evolutions::registerCampFunctions(backend, *c.evolutions);

    // A sent squad's pro card plays as this host rates it from the player's records, and a device
    // whose pro player differs from the stored one is sent the stored record.
    const online::ProEntryOf proEntry = [&backend](const std::string& uid) {
        return proplayer::server::onlineProEntry(backend, uid);
    };
    const auto proRecord = [&backend](const std::string& uid) {
        return proplayer::server::proPlayerRecord(backend, uid);
    };
    const online::ProCardOfEntry proCard = [references = c.proCardReferences](const nlohmann::json& entry) {
        return proplayer::ProPlayer::opponentCardFromEntry(entry, references);
    };
    const cards::CardDao* cards = c.cards;

    // Online matches; their gates are those of the online modes below that have none of their own.
    const online::OnlineServerOptions& online = modes.online;
    online::OnlineServerOptions friendlies = online;
    friendlies.catalogues = {c.cards, c.formations, c.evolutions};
    friendlies.proEntry = proEntry;
    friendlies.proRecord = proplayer::server::proPlayerRecord;
    // Players who decided to wait at the same instant are paired a moment later.
    const auto queues = online::registerOnlineFunctions(backend, std::move(friendlies));
    sweeps.push_back({{"onlineQueues", "online:leftovers", std::chrono::milliseconds(500), true},
                      queues,
                      [q = queues.get()] { q->pairLeftovers(); }});

    // Live trades, under the online gates; a card listed on the market is not traded away.
    trade::TradeServerOptions trades;
    trades.minVersion = online.minVersion;
    trades.maintenance = online.maintenance;
    trades.overallOf = trade::overallsOf(cards);
    trades.listedOnMarket = market::listedOnMarketOf(backend);
    const auto tradeQueue = trade::registerTradeFunctions(backend, std::move(trades));
    // Searchers who joined the queue side by side while its turn was taken are paired a moment later.
    sweeps.push_back({{"tradeQueue", trade::kQueueTurn, std::chrono::milliseconds(500)},
                      tradeQueue,
                      [q = tradeQueue.get()] { q->pairWaiting(); }});

    // Tournament rooms, which generated participants fill once they have waited as long as the
    // options say. Without the catalogue every entry is refused.
    tournaments::server::TournamentServerOptions rooms = modes.tournament;
    rooms.overallOf = trade::overallsOf(cards);
    rooms.proEntry = proEntry;
    rooms.proRecord = proRecord;
    rooms.catalogue = {c.cards, c.formations, c.tournamentKinds, c.evolutions, proCard};
    const auto tournamentRooms = tournaments::server::registerTournamentFunctions(backend, std::move(rooms));
    // Rooms that waited long enough are filled once per interval, in turn with the entrants; the
    // game's lone player meets his generated field this way.
    sweeps.push_back({{"tournamentRooms", "tour:queue", std::chrono::seconds(2)},
                      tournamentRooms,
                      [r = tournamentRooms.get()] { tournaments::server::sweepRooms(*r); },
                      true});

    // The transfer market.
    market::MarketServerOptions marketOptions = modes.market;
    marketOptions.cardFacts = market::cardFactsOf(cards, c.isChallengeReward);
    market::registerMarketFunctions(backend, std::move(marketOptions));

    // The ranked draft's routes; the shipped catalogue is read on the first ranked call. Ranked
    // matches whose time ran out are decided once per interval.
    const auto ranked = draftmaster::registerRankedRoutes(backend);
    sweeps.push_back({{"rankedMatches", "ranked:sweep", std::chrono::seconds(5)}, ranked, [r = ranked.get()] {
                          r->sweep();
                      }});

    // The voting quizzes, over the host's catalogue when it has one, else the shipped one.
    if (c.cards && c.nations && c.formations)
        quizzes::voting::registerFunctions(backend, modes.voting, {*c.cards, *c.nations, *c.formations});
    else
        quizzes::voting::registerFunctions(backend, modes.voting);

    // The pro player, under the online gates; the coach and fans upgrades of the player's clan
    // raise a task's reward.
    proplayer::server::FunctionOptions pro;
    pro.minVersion = online.minVersion;
    pro.maintenance = online.maintenance;
    pro.clanBonus = [&backend](const std::string& uid) { return clans::server::clanTaskBonus(backend, uid); };
    pro.clanFields = [&backend](const std::string& uid) {
        return clans::server::proPlayerClanFields(backend, uid);
    };
    proplayer::server::registerFunctions(backend, pro);

    // The weekend league, under the online gates; without the catalogue every squad is refused.
    weekendleague::ChampionsServerOptions champions = modes.league;
    champions.minVersion = online.minVersion;
    champions.maintenance = online.maintenance;
    champions.cards = c.cards;
    champions.formations = c.formations;
    champions.evolutions = c.evolutions;
    champions.proEntry = proEntry;
    champions.proCard = proCard;
    weekendleague::registerChampionsFunctions(backend, std::move(champions));

    // Clans, under the online gates.
    clans::server::FunctionOptions clanOptions;
    clanOptions.minVersion = online.minVersion;
    clanOptions.maintenance = online.maintenance;
    clans::server::registerFunctions(backend, clanOptions);

    // Lightning rounds; codes are checked against the pack catalogue, a clan round against the
    // caller's membership.
    if (c.packs) {
        clans::lightning::ServerOptions lightning = modes.lightning;
        lightning.isMember = [&backend](const std::string& uid, const std::string& clanId) {
            return clans::server::isClanMember(backend, uid, clanId);
        };
        clans::lightning::registerFunctions(backend, lightning, *c.packs);
    }

    // What the pairings of the online modes and the trades leave behind goes a day later; on the
    // game's own backend too, which keeps every match its player's friendlies made.
    // It goes with the online queues, whose matches it sweeps. Ordered by its lock, not by the
    // serializable check: it removes what nobody writes any more, and reading a page of each
    // collection would otherwise collide with every pairing made meanwhile.
    sweeps.push_back({{"pairings", "sweep:pairings", std::chrono::minutes(1), true},
                      queues,
                      [&backend] {
                          PairingSweep::sweep(backend,
                                              std::chrono::duration_cast<std::chrono::milliseconds>(
                                                  std::chrono::system_clock::now().time_since_epoch())
                                                  .count());
                      },
                      true});
    return sweeps;
}

} // namespace zorv::modes
