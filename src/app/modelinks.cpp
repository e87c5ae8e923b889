#include "app/modelinks.h"

#include "base/screenservices.h"
#include "clans/clansmodule.h"
#include "clans/lightninground.h"
#include "club/clubqml.h"
#include "customization/stadium.h"
#include "draft/draftcontext.h"
#include "draft/draftevents.h"
#include "matchview/matchviewcontext.h"
#include "menus/menusources.h"
#include "online/onlinecontext.h"
#include "online/onlinedraftmatchmaker.h"
#include "packs/inventorycard.h"
#include "packs/qml/packopening.h"
#include "proplayer/proplayercache.h"
#include "proplayer/proplayermodule.h"
#include "rewards/eventservice.h"
#include "sbc/sbcservice.h"
#include "seasons/eventmanager.h"
#include "services/gameservices.h"
#include "squad/squadcontext.h"
#include "tournaments/tournamentscontext.h"
#include "ui/customkit.h"
#include "weekendleague/championscontext.h"
#include "weekendleague/futchampionsstate.h"
#include "weekendleague/weekendleaguemodule.h"

#include <memory>
#include <utility>

namespace zorv::app {

namespace {

// The pro card is the avatar's, shown by the squads, the club lists and the menu's tile. Squads
// hold it as an owned card of inventory id -1, so a saved squad stores it as -1.
base::Installed linkProPlayerCard(const services::GameServices& game) {
    const proplayer::ProPlayerCache* proPlayer = game.screens->find<proplayer::ProPlayerCache>();
    if (!proPlayer) return {};
    auto* squads = game.screens->find<squad::SquadContext>();
    auto* club = game.screens->find<club::ClubServices>();
    auto* menu = game.screens->find<menus::MenuSources>();
    if (squads)
        squads->proPlayerCard = [proPlayer]() -> std::shared_ptr<const cards::SBCard> {
            const auto& card = proPlayer->card();
            if (!card) return nullptr;
            auto owned = std::make_shared<packs::InventoryCard>(card);
            owned->inventoryId = -1;
            return owned;
        };
    if (club) club->proCard = [proPlayer]() -> cards::CardPtr { return proPlayer->card(); };
    if (menu)
        menu->proCard = [proPlayer]() -> std::optional<cards::Card> {
            const auto& card = proPlayer->card();
            return card ? std::optional<cards::Card>(*card) : std::nullopt;
        };
    return base::Installed([squads, club, menu] {
        if (squads) squads->proPlayerCard = nullptr;
        if (club) club->proCard = nullptr;
        if (menu) menu->proCard = nullptr;
    });
}

// A card a squad-building challenge pays is kept off the market while it drops from a pack.
base::Installed linkChallengesToPacks(const services::GameServices& game) {
    auto* packScreens = game.screens->find<packs::PackScreenServices>();
    sbc::SBCService* challenges = game.challenges;
    if (!packScreens || !challenges) return {};
    packScreens->isChallengeReward = [challenges](std::int64_t cardId) {
        return challenges->rewardCardIds().count(cardId) > 0;
    };
    return base::Installed([packScreens] { packScreens->isChallengeReward = nullptr; });
}

// Every match is played in the stadium the player designed (read when the match starts), and
// every finished match goes to the game-event hub.
base::Installed linkMatchScreens(const services::GameServices& game) {
    auto* matches = game.screens->find<matchview::MatchViewContext>();
    if (!matches) return {};
    if (const customization::StadiumSettings* stadium = game.screens->find<customization::StadiumSettings>())
        matches->stadium = [stadium] { return stadium->look(); };
    if (seasons::EventManager* events = game.events)
        matches->matchPlayed = [events](const squad::SquadBuilder& squad, match::MatchType type,
                                        const match::MatchSimulationResult& result) {
            events->post(seasons::SeasonObjectiveMatchEvent(squad, type, result));
        };
    return base::Installed([matches] {
        matches->stadium = nullptr;
        matches->matchPlayed = nullptr;
    });
}

// The draft reports its matches and wins to the hub and its wins and challenges to the
// achievements.
class DraftEvents : public draft::DraftEventsSink {
public:
    DraftEvents(seasons::EventManager& hub, rewards::EventService& achievements)
        : m_hub(hub)
        , m_achievements(achievements) {}
    void draftMatchPlayed(const squad::SquadBuilder& squad, match::MatchType type,
                          const match::MatchSimulationResult& result) override {
        m_hub.post(seasons::SeasonObjectiveMatchEvent(squad, type, result));
    }
    void draftWon(bool withBot) override {
        m_achievements.post({rewards::AchievementType::WIN_DRAFT});
        m_hub.post(seasons::WinDraftEvent(withBot));
    }
    void draftFinished(int) override {}
    void draftChallengeCompleted(int, int) override {
        m_achievements.post({rewards::AchievementType::DRAFT_CHALLENGE});
    }

private:
    seasons::EventManager& m_hub;
    rewards::EventService& m_achievements;
};

// The draft's team wears the online modes' kit and searches its online opponents through their
// context; its matches and wins are reported to the hub and the achievements.
base::Installed linkDraft(const services::GameServices& game) {
    auto* draftContext = game.screens->find<draft::DraftContext>();
    if (!draftContext) return {};
    std::shared_ptr<online::OnlineDraftMatchmaker> matchmaker;
    if (const online::OnlineContext* online = game.screens->find<online::OnlineContext>()) {
        // Read through the online context when the team takes the field, so the draft wears the
        // kit the online modes show then.
        draftContext->kit = [online] {
            return online->kit ? online->kit() : std::pair<std::int64_t, std::int64_t>{0, 0};
        };
        matchmaker = std::make_shared<online::OnlineDraftMatchmaker>(*online);
        draftContext->matchmaker = matchmaker.get();
    }
    std::shared_ptr<DraftEvents> events;
    if (game.events && game.achievements) {
        events = std::make_shared<DraftEvents>(*game.events, *game.achievements);
        draftContext->events = events.get();
    }
    // The handle keeps the search and the sink alive while the draft may reach them.
    return base::Installed([draftContext, matchmaker, events] {
        draftContext->kit = nullptr;
        draftContext->matchmaker = nullptr;
        draftContext->events = nullptr;
    });
}

// A link whose ends are not both in the set (a test's or a tool's graph) fills nothing and hands
// back an empty handle.

// The lightning rounds of the clans say how many round packs the pack screens may open and count
// each opening.
base::Installed linkClansToPacks(const services::GameServices& game) {
    base::ScreenServices* screens = game.screens;
    auto* packScreens = screens->find<packs::PackScreenServices>();
    const auto* gameRounds = screens->find<clans::GameLightningRounds>();
    clans::LightningRoundContext* rounds = gameRounds ? gameRounds->rounds : nullptr;
    if (!packScreens || !rounds) return {};
    clans::LightningHooks hooks = clans::lightningHooksOf(*rounds, game.achievements);
    packScreens->lightningCount = std::move(hooks.count);
    packScreens->markLightningPackOpened = std::move(hooks.markOpened);
    packScreens->lightningPackOpenedFromList = std::move(hooks.openedFromList);
    return base::Installed([packScreens] {
        packScreens->lightningCount = {};
        packScreens->markLightningPackOpened = {};
        packScreens->lightningPackOpenedFromList = {};
    });
}

// The pro player travels with the online matches: its avatar words go out with a search or an
// invitation, the server's record of it comes back with an online or a tournament answer, and the
// rated pro cards a match carries are built from its catalogue (in the online modes and in the
// weekend league, which decode the same squads).
base::Installed linkProPlayerToOnlinePlay(const services::GameServices& game) {
    base::ScreenServices* screens = game.screens;
    auto* cache = screens->find<proplayer::ProPlayerCache>();
    if (!cache) return {};
    auto* online = screens->find<online::OnlineContext>();
    auto* tournaments = screens->find<tournaments::TournamentsContext>();
    auto* league = screens->find<weekendleague::ChampionsContext>();
    if (online) {
        online->proPlayerPayload = proplayer::onlinePayloadOf(*cache);
        online->applyProPlayerResult = proplayer::resultApplierOf(*cache);
        online->catalogues.proCard = proplayer::proCardMakerOf(cache);
    }
    if (tournaments) tournaments->applyProPlayerResult = proplayer::resultApplierOf(*cache);
    if (league) league->catalogues.proCard = proplayer::proCardMakerOf(cache);
    return base::Installed([online, tournaments, league] {
        if (online) {
            online->proPlayerPayload = nullptr;
            online->applyProPlayerResult = nullptr;
            online->catalogues.proCard = nullptr;
        }
        if (tournaments) tournaments->applyProPlayerResult = nullptr;
        if (league) league->catalogues.proCard = nullptr;
    });
}

// The stadium picker offers the pro player's balls.
base::Installed linkProPlayerToStadium(const services::GameServices& game) {
    auto* balls = game.screens->find<customization::BallSource>();
    if (!balls) return {};
    balls->setBalls(proplayer::stadiumBalls());
    // The stored ball is resolved against the balls the design now offers.
    auto* stadium = game.screens->find<customization::StadiumSettings>();
    if (stadium) stadium->reload();
    return base::Installed([balls, stadium] {
        balls->setBalls({});
        if (stadium) stadium->reload();
    });
}

// The online modes and the weekend league send the club kit the customization unit keeps, and the
// friendly squad is read over the squads' own sources. Dropped, they go back to the standard kit
// and the shipped catalogue.
base::Installed linkClubToOnlinePlay(const services::GameServices& game) {
    base::ScreenServices* screens = game.screens;
    const auto* kit = screens->find<ui::CurrentKitSource>();
    const auto* squads = screens->find<squad::SquadContext>();
    auto* online = screens->find<online::OnlineContext>();
    auto* league = screens->find<weekendleague::ChampionsContext>();
    if (online) {
        online->kit = online::kitWordsOf(kit);
        online->friendlySquad = online::friendlySquadOf(squads);
    }
    if (league) league->kit = online::kitWordsOf(kit);
    return base::Installed([online, league] {
        if (online) {
            online->kit = online::kitWordsOf(nullptr);
            online->friendlySquad = online::friendlySquadOf(nullptr);
        }
        if (league) league->kit = online::kitWordsOf(nullptr);
    });
}

// A won tournament final and a won draft open the weekend league.
base::Installed linkWeekendLeagueUnlocks(const services::GameServices& game) {
    base::ScreenServices* screens = game.screens;
    const auto* league = screens->find<weekendleague::ChampionsContext>();
    if (!league) return {};
    auto* tournaments = screens->find<tournaments::TournamentsContext>();
    auto* draft = screens->find<draft::DraftContext>();
    if (tournaments) tournaments->run.unlockWeekendLeague = weekendleague::unlockOf(*league);
    if (draft) draft->unlockWeekendLeague = weekendleague::unlockOf(*league);
    return base::Installed([tournaments, draft] {
        if (tournaments) tournaments->run.unlockWeekendLeague = nullptr;
        if (draft) draft->unlockWeekendLeague = nullptr;
    });
}

} // namespace

std::vector<base::Installed> linkModes(const services::GameServices& game) {
    std::vector<base::Installed> links;
    links.push_back(linkProPlayerCard(game));
    links.push_back(linkChallengesToPacks(game));
    links.push_back(linkMatchScreens(game));
    links.push_back(linkDraft(game));
    links.push_back(linkClansToPacks(game));
    links.push_back(linkProPlayerToOnlinePlay(game));
    links.push_back(linkProPlayerToStadium(game));
    links.push_back(linkWeekendLeagueUnlocks(game));
    links.push_back(linkClubToOnlinePlay(game));
    return links;
}

} // namespace zorv::app
