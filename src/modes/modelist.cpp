#include "modes/modelist.h"

#include "backend/backend.h"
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

std::vector<ModeSweep> registerModeFunctions(backend::Backend& backend, const HostSetup& setup) {
    const HostCatalogues& c = setup.catalogues;
    const backend::ModeTable& modes = setup.modes;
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

    // Online matches: {"modes": {"online": {"minVersion": n, "maintenance": bool}}}; the gates of
    // the online modes below that have none of their own.
    const backend::ModeOptions online = modes.of("online");
    online::OnlineServerOptions friendlies;
    friendlies.catalogues = {c.cards, c.formations, c.evolutions};
    friendlies.minVersion = online.minVersion;
    friendlies.maintenance = online.maintenance;
    friendlies.generatedOpponentAfterMs = static_cast<int>(online.generatedOpponentAfterMs);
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
    trade::registerTradeFunctions(backend, std::move(trades));

    // Tournament rooms: {"modes": {"tournament": {"roomWaitSeconds": n, ...}}} sets how long a room
    // waits before generated participants fill it. Without the catalogue every entry is refused.
    const backend::ModeOptions tour = modes.of("tournament");
    tournaments::server::TournamentServerOptions rooms;
    rooms.minVersion = tour.minVersion;
    rooms.maintenance = tour.maintenance;
    rooms.fillAfterSeconds = tour.roomWaitSeconds;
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

    // The transfer market: {"modes": {"market": {"maintenance": bool, "marketMaker": bool}}}.
    const backend::ModeOptions marketMode = modes.of("market");
    market::MarketServerOptions marketOptions;
    marketOptions.maintenance = marketMode.maintenance;
    marketOptions.marketMaker = marketMode.marketMaker;
    marketOptions.cardFacts = market::cardFactsOf(cards, c.isChallengeReward);
    market::registerMarketFunctions(backend, std::move(marketOptions));

    // The ranked draft's routes; the shipped catalogue is read on the first ranked call. Ranked
    // matches whose time ran out are decided once per interval.
    const auto ranked = draftmaster::registerRankedRoutes(backend);
    sweeps.push_back({{"rankedMatches", "ranked:sweep", std::chrono::seconds(5)}, ranked, [r = ranked.get()] {
                          r->sweep();
                      }});

    // The voting quizzes, over the host's catalogue when it has one, else the shipped one.
    const auto voting = quizzes::voting::optionsFrom(modes.section());
    if (c.cards && c.nations && c.formations)
        quizzes::voting::registerFunctions(backend, voting, {*c.cards, *c.nations, *c.formations});
    else
        quizzes::voting::registerFunctions(backend, voting);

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
    const backend::ModeOptions league = modes.of("league");
    weekendleague::ChampionsServerOptions champions;
    champions.minVersion = online.minVersion;
    champions.maintenance = online.maintenance;
    champions.cards = c.cards;
    champions.formations = c.formations;
    champions.evolutions = c.evolutions;
    champions.proEntry = proEntry;
    champions.proCard = proCard;
    champions.generatedOpponentAfterMs = static_cast<int>(league.generatedOpponentAfterMs);
    weekendleague::registerChampionsFunctions(backend, std::move(champions));

    // Clans, under the online gates.
    clans::server::FunctionOptions clanOptions;
    clanOptions.minVersion = online.minVersion;
    clanOptions.maintenance = online.maintenance;
    clans::server::registerFunctions(backend, clanOptions);

    // Lightning rounds: {"modes": {"lightning": {...}}}; codes are checked against the pack
    // catalogue, a clan round against the caller's membership.
    if (c.packs) {
        clans::lightning::ServerOptions lightning = clans::lightning::optionsFrom(modes.section());
        lightning.isMember = [&backend](const std::string& uid, const std::string& clanId) {
            return clans::server::isClanMember(backend, uid, clanId);
        };
        clans::lightning::registerFunctions(backend, lightning, *c.packs);
    }
    return sweeps;
}

} // namespace zorv::modes
