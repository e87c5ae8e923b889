#pragma once

#include "cards/card.h"
#include "cards/carddao.h"
#include "cards/reference.h"

#include <QByteArray>
#include <QStringList>

#include <memory>
#include <vector>

namespace zorv::cards {

// The reference catalogues every card line is joined with.
struct CardReferences {
    const NationDao& nations;
    const LeagueDao& leagues;
    const ClubDao& clubs;
    const PriceDao& prices;
};

// Card lines of the players file (and of downloaded content): id, reversed name, positions,
// overall, pace, shooting, passing, dribbling, defending, physical, kind code, player id, nation,
// club (the league for hero cards) and an optional photo/gender flag.
//
// Only an empty line is skipped; any other line needs its 14 fields. The first faulty line ends
// the parse with RuntimeError and no cards; the message starts with the line's number ("Line 12: "). A
// missing or non-numeric attribute counts as 0 (and is logged), so every card carries all six statistics.
class PlayersFile {
public:
    static constexpr std::int64_t kHeroClubId = 10000;
    static constexpr std::int64_t kProPlayerClubId = 112658;

    // The whole file text, split at newlines.
    static std::vector<CardPtr> parse(const QByteArray& text, const CardReferences& refs);
    // Lines one by one (downloaded content).
    static std::vector<CardPtr> makeCardsFromPlayers(const QStringList& lines, const CardReferences& refs);
    // The card lines of a downloaded package: a faulty line is left out and its error kept, so
    // one bad line of a download never costs the good ones.
    struct DownloadedCards {
        std::vector<CardPtr> cards;
        QStringList errors;
    };
    static DownloadedCards parseDownloaded(const QString& players, const CardReferences& refs);
    // One line; nullptr for an empty line.
    static CardPtr parseLine(QByteArrayView line, const CardReferences& refs);

    // Reads "players.json" from the bundle into a SimpleCardDao.
    static std::unique_ptr<SimpleCardDao> loadPlayers(const CardReferences& refs);

private:
    // parseLine with the line's number (from 1) put before any error.
    static CardPtr parseNumberedLine(QByteArrayView line, size_t number, const CardReferences& refs);
};

} // namespace zorv::cards
