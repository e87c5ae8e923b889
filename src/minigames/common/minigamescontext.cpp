/*
 * Supplies the services the mini-games run on when no wiring has handed them a context, and finds
 * the context that belongs to a screen. standAlone() builds one shared context on first use,
 * borrowing cards and formations from the squad context and answering the reporting hooks with
 * stubs. Every callback gets a body, because calling an empty std::function throws, so games can
 * call them without testing. newGameKey() names one finished game, and claimOnce pays against such
 * a key.
 */
#include "minigames/common/minigamescontext.h"

#include "base/random.h"
#include "base/screenservices.h"
#include "cards/carddao.h"
#include "cards/reference.h"
#include "packs/drawpackservice.h"
#include "packs/packdao.h"
#include "squad/squadcontext.h"
#include "storage/stateservice.h"

#include <QDebug>
#include <QRandomGenerator>
#include <QTimer>
#include <QUuid>

namespace zorv::minigames {

const MiniGamesContext& MiniGamesContext::standAlone() {
    // The lambda runs once, on the first call; later calls return a reference to the same object,
    // so callers may hold on to it.
    static const MiniGamesContext context = [] {
        MiniGamesContext c;
        c.cardDao = squad::SquadContext::standalone().cardDao;
        c.random = []() -> base::Random& {
            static base::Random random;
            return random;
        };
        c.systemRandom = [](int bound) {
            // A bound of 6 gives 0 to 5; zero or a negative bound gives 0 without asking the
            // generator, which needs a positive range.
            return bound > 0 ? int(QRandomGenerator::global()->bounded(bound)) : 0;
        };
        c.schedule = [](int delayMs, std::function<void()> step) {
            QTimer::singleShot(delayMs, std::move(step));
        };
        // Static, because the context keeps only a pointer to it.
        static storage::StateService state;
        c.stateService = &state;
        c.memoryFinished = [](std::int64_t) {};
        c.duelFinished = [](std::int64_t) {};
        c.packAndPlayFinished = [](std::int64_t) {};
        c.packAndPlayWon = [] {};
        c.formations = squad::SquadContext::standalone().formations;
        c.packByCode = [](const QString& code) -> packs::PackPtr {
            static const std::unique_ptr<packs::PackDao> catalogue = packs::PackDao::create();
            const packs::PackPtr pack = catalogue->getPack(code);
            // Each call hands out its own copy, so changing a pack never touches the catalogue
            // kept for the whole process. An unknown code stays null.
            return pack ? std::make_shared<packs::Pack>(*pack) : nullptr;
        };
        // Without the app there is no club and no badge catalogue: cards only.
        c.openPack = [](const packs::Pack& pack) {
            static const cards::ClubDao noClubs(std::vector<cards::Club>{});
            static base::Random random;
            const auto* cardDao = squad::SquadContext::standalone().cardDao;
            if (!cardDao) return std::vector<cards::CardInfo>{};
            try {
                packs::DrawPackService service(*cardDao, noClubs, pack, random);
                return service.drawPack({}, {});
            } catch (const std::exception& e) {
                // A failed draw is logged and becomes an empty opening, the same result as having
                // no card catalogue, so callers handle one case.
                qWarning().noquote() << "pack and play:" << e.what();
                return std::vector<cards::CardInfo>{};
            }
        };
        c.packValue = [](const std::vector<cards::CardInfo>&) { return std::int64_t(0); };
        c.playerName = [] { return QString(); };
        c.badgeId = [] { return std::int64_t(0); };
        c.checkDuelAchievements = [] {};
        c.onMemoryFinished = [](std::int64_t) {};
        c.on2048Finished = [](std::int64_t) {};
        c.isPlayerIdentified = [] { return false; };
        c.reportScore = [](const QString&, std::int64_t) {};
        c.showLeaderboard = [](const QString&) {};
        c.claimOnce = [](const QString& key, const rewards::RewardList& rewards) {
            return rewards::RewardLedger().claimOnce(key, rewards);
        };
        return c;
    }();
    return context;
}

const MiniGamesContext& MiniGamesContext::of(const QObject* screenObject) {
    return base::serviceOf<MiniGamesContext>(screenObject);
}

// Make the key once per game and reuse it for that game's claim: a second call returns a different
// key, which the ledger would treat as a new payout.
QString newGameKey(const QString& game) {
    return game + QLatin1Char(':') + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

} // namespace zorv::minigames
