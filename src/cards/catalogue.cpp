/*
 * Builds the card catalogue from JSON files in the application bundle. Each loader reads a file,
 * decodes it and wraps the result in its DAO; load() then joins the players to those references
 * and indexes the cards.
 */
#include "cards/catalogue.h"

#include "base/fatal.h"
#include "base/paths.h"
#include "base/runtimeerror.h"

#include <QFile>

namespace zorv::cards {

using base::RuntimeError;

namespace {

// `name` carries no extension. A missing resource and a failed open throw different messages, so
// the cause stays visible.
QByteArray readBundleFile(const char* name) {
    const QString path = base::Paths::bundleResource(QString::fromLatin1(name), QStringLiteral("json"));
    if (path.isEmpty()) throw RuntimeError(std::string("Missing bundle resource: ") + name + ".json");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw RuntimeError("error: " + file.errorString().toStdString());
    return file.readAll();
}

} // namespace

namespace shipped {
std::unique_ptr<NationDao> loadNations() {
    return std::make_unique<NationDao>(decodeNations(readBundleFile("nations")));
}
std::unique_ptr<LeagueDao> loadLeagues() {
    return std::make_unique<LeagueDao>(decodeLeagues(readBundleFile("leagues")));
}
std::unique_ptr<ClubDao> loadClubs() {
    return std::make_unique<ClubDao>(decodeClubs(readBundleFile("clubs")));
}
std::unique_ptr<PriceDao> loadPrices() {
    return std::make_unique<PriceDao>(decodePrices(readBundleFile("prices")));
}
} // namespace shipped

ShippedCatalogue ShippedCatalogue::load(const std::vector<std::int64_t>& initialInforms) {
    ShippedCatalogue c;
    c.nationDao = shipped::loadNations();
    c.leagueDao = shipped::loadLeagues();
    c.clubDao = shipped::loadClubs();
    c.priceDao = shipped::loadPrices();
    c.clubDao->fallbackClub();
    if (!c.clubDao->findById(PlayersFile::kHeroClubId)) throw RuntimeError("Unknown club: [10000]");
    // references() dereferences the four DAOs, so they must all be set by now; the card index
    // below in turn needs the players.
    c.simpleCardDao = PlayersFile::loadPlayers(c.references());
    c.cardDao = std::make_unique<CardDao>(c.simpleCardDao->cards(), builtin::challengeRewardIdSet(),
                                          builtin::undroppableIds(), initialInforms);
    return c;
}

ShippedCatalogue ShippedCatalogue::loadOrStop() {
    try {
        return load();
    } catch (const RuntimeError& e) {
        // Only RuntimeError is handled here; other exceptions pass through to the caller.
        base::fatalStop(e.what());
    }
}

} // namespace zorv::cards
