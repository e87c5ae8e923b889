#include "online/onlinemodule.h"

#include "base/screenentries.h"
#include "cloud/gamekithelper.h"
#include "draft/draftcontext.h"
#include "evolutions/evolutionsprogressdao.h"
#include "evolutions/evolutionutils.h"
#include "online/onlinecloud.h"
#include "online/onlinecontext.h"
#include "online/onlinedraftmatchmaker.h"
#include "packs/additionalpackservice.h"
#include "packs/cardservice.h"
#include "platform/idletimer.h"
#include "platform/notificationcenter.h"
#include "rewards/eventservice.h"
#include "seasons/eventmanager.h"
#include "services/gameservices.h"
#include "squad/squadcontext.h"
#include "storage/gameenvironmentdata.h"
#include "storage/stateservice.h"
#include "ui/customkit.h"

#include <QCoreApplication>

#include <cstdint>
#include <memory>
#include <utility>

namespace zorv::online {

base::Installed install(const services::GameServices& game) {
    auto context = std::make_shared<OnlineContext>();
    auto& c = *context;
    // The invite lists of this game follow the meetings this game's matches and trades record.
    c.playedPlayers = std::make_shared<PlayedPlayerChanges>();
    // The tournaments' replays read the same catalogues; the pro cards' maker is the pro player's,
    // filled in once every mode is in.
    c.catalogues = {game.cards, game.formations, game.evolutions, {}};
    c.cardDao = game.cards;
    // The saved friendly squad over the shipped catalogue; the game's second pass reads it over the
    // squads' own sources instead.
    c.friendlySquad = friendlySquadOf(nullptr);
    c.evolutionInfos = [] {
        return evolutions::EvolutionUtils::cardEvolutionInfos(evolutions::EvolutionsProgressDao().loadAll());
    };
    c.isPlayerIdentified = [] { return cloud::GameKitHelper::isLocalPlayerIdentified(); };
    c.displayName = [] { return cloud::GameKitHelper::localPlayerDisplayName(); };
    c.requestSignIn = [] {
        platform::NotificationCenter::shared().post(QStringLiteral("PresentAuthenticationViewController"),
                                                    {{QStringLiteral("object"), false}});
    };
    c.badgeId = [wallet = game.wallet] { return static_cast<std::int64_t>(wallet->badge()); };
    // The one kit hook of the online modes: the club kit's two stored words, drawn on the other
    // devices, read at each match. The standard kit's until the second pass hands over the club
    // kit's source.
    c.kit = kitWordsOf(nullptr);
    c.cloud = [] { return simulationAppCloud(); };
    c.appVersion = packs::AdditionalPackService::appVersionNumber(QCoreApplication::applicationVersion());
    c.nextRand = [random = game.random] { return random->nextInt(1000000); };
    c.inviteCode = [state = game.state] { return state->tradeCode(); };
    c.matchFinished = [events = game.events](const squad::SquadBuilder& squad, match::MatchType type,
                                             const match::MatchSimulationResult& result) {
        events->post(seasons::SeasonObjectiveMatchEvent(squad, type, result));
    };
    c.friendlyWon = [achievements = game.achievements] {
        achievements->post({rewards::AchievementType::FRIENDLIES_WON});
    };
    c.inventoryIdOfCard = [club = game.club](std::int64_t cardId) {
        return club->findInventoryIdByCardId(cardId);
    };
    // The match-making keeps the screen awake while it searches.
    c.setIdleTimerDisabled = [](bool disabled) { platform::IdleTimer::shared().setDisabled(disabled); };
    base::ScreenEntries entries(game.screens);
    entries.put(std::move(context));
    return std::move(entries).installed();
}

base::Installed link(const services::GameServices& game) {
    base::ScreenEntries entries(game.screens);
    auto* online = game.screens->find<OnlineContext>();
    if (!online) return {};
    entries.fill(online->kit, kitWordsOf(game.screens->find<ui::CurrentKitSource>()), kitWordsOf(nullptr));
    entries.fill(online->friendlySquad, friendlySquadOf(game.screens->find<squad::SquadContext>()),
                 friendlySquadOf(nullptr));
    if (auto* draft = game.screens->find<draft::DraftContext>()) {
        // Read through the online context when the team takes the field, so the draft wears the
        // kit the online modes show then.
        entries.fill(draft->kit, [online] {
            return online->kit ? online->kit() : std::pair<std::int64_t, std::int64_t>{0, 0};
        });
        // The handle keeps the search alive while the draft may reach it.
        entries.fill(draft->matchmaker, entries.keep(std::make_shared<OnlineDraftMatchmaker>(*online)));
    }
    return std::move(entries).installed();
}

} // namespace zorv::online
