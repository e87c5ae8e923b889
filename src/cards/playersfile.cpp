/*
 * Turns comma-separated card lines into cards joined with the nation, club, league and price
 * catalogues. parseLine does the work for one line, and the whole-text entry points reach it
 * through parseNumberedLine. They differ in what a fault costs: parse and makeCardsFromPlayers let
 * the first error out and return nothing, while parseDownloaded collects errors and goes on.
 * Fields are views into the caller's bytes, which must live until the line is done.
 */
#include "cards/playersfile.h"

#include "base/paths.h"
#include "base/runtimeerror.h"
#include "cards/fields.h"
#include "cards/textclean.h"

#include <QDebug>
#include <QFile>

#include <array>

namespace zorv::cards {

using base::RuntimeError;

namespace {

constexpr std::array<std::string_view, 12> kPositions = {"GK",  "RB", "CB", "LB", "CDM", "CM",
                                                         "CAM", "RM", "LM", "RW", "LW",  "ST"};

std::optional<QString> knownPosition(QByteArrayView piece) {
    // Built once, so handing out a position shares the text of an existing QString instead of
    // allocating it for each card.
    static const auto texts = [] {
        std::array<QString, kPositions.size()> list;
        // The bare data() pointer is enough because each view covers a whole zero-terminated
        // literal.
        for (size_t i = 0; i < kPositions.size(); ++i)
            list[i] = QString::fromLatin1(kPositions[i].data());
        return list;
    }();
    for (size_t i = 0; i < kPositions.size(); ++i)
        if (piece == QByteArrayView(kPositions[i].data(), qsizetype(kPositions[i].size()))) return texts[i];
    return std::nullopt;
}

std::string text(QByteArrayView v) {
    return std::string(v.data(), size_t(v.size()));
}

// The attribute fields in file order.
constexpr std::array<Stat, 6> kFileStats = {Stat::Pace,      Stat::Shooting,  Stat::Passing,
                                            Stat::Dribbling, Stat::Defending, Stat::Physical};

// No code, NR, IF and RED each name a family whose member follows from the overall: 75 and up is
// gold, 65 to 74 silver, 64 and below bronze, so "IF" with 70 gives TOTW_SILVER. Another code is
// looked up as a kind's raw value, whatever the overall.
std::optional<CardType> kindFor(QByteArrayView code, std::int64_t overall) {
    const int band = overall > 74 ? 0 : (overall >= 65 ? 1 : 2);
    using T = CardType;
    if (code.isEmpty()) return std::array{T::RARE_GOLD, T::RARE_SILVER, T::RARE_BRONZE}[band];
    if (code == "NR") return std::array{T::NONRARE_GOLD, T::NONRARE_SILVER, T::NONRARE_BRONZE}[band];
    if (code == "IF") return std::array{T::TOTW_GOLD, T::TOTW_SILVER, T::TOTW_BRONZE}[band];
    if (code == "RED") return std::array{T::RED_GOLD, T::RED_SILVER, T::RED_BRONZE}[band];
    return cardTypeFromRawValue(std::string_view(code.data(), size_t(code.size())));
}

} // namespace

CardPtr PlayersFile::parseLine(QByteArrayView line, const CardReferences& refs) {
    // Text with Windows line ends keeps a carriage return after the split at newlines. Left in
    // place, it would stick to the last field and make a blank line look filled.
    if (line.endsWith('\r')) line.chop(1);
    // Only a blank line is no card: a line cut short (a file truncated mid-line) is a fault, so a
    // damaged file never loads as a smaller catalogue.
    if (line.isEmpty()) return nullptr;
    // Kept per thread so its storage is reused from line to line. splitInto clears it first, and
    // its views are valid only as long as this line's bytes.
    thread_local std::vector<QByteArrayView> fields;
    detail::splitInto(line, ',', fields);
    // Always throws, so the code after a failed check can rely on the value.
    const auto fail = [&](const std::string& what) -> void {
        throw RuntimeError(what + " in line: [" + text(line) + "]");
    };
    if (fields.size() < 14) fail("Expected at least 14 fields, found " + std::to_string(fields.size()));
    const auto number = [&](int index, const char* what) {
        const auto value = detail::parseInteger(fields[size_t(index)]);
        if (!value) fail(std::string("Not a number (") + what + "): [" + text(fields[size_t(index)]) + "]");
        return *value;
    };

    auto card = std::make_shared<Card>();
    card->id = number(0, "card id");
    card->name = reverseGraphemes(QString::fromUtf8(fields[1]));
    card->cleanName = cleanSearchName(card->name);

    QStringList additional;
    bool first = true;
    std::vector<QByteArrayView> pieces;
    // An empty positions field splits into one empty piece, which is no known position, so it
    // fails instead of giving a card without a position. A doubled blank fails the same way.
    detail::splitInto(fields[2], ' ', pieces);
    for (QByteArrayView piece : pieces) {
        const auto position = knownPosition(piece);
        if (!position) throw RuntimeError("Unknown po: [" + text(piece) + "]");
        // "ST CAM LW" gives ST as the main position, with CAM and LW as additional ones.
        if (first)
            card->position = *position;
        else
            additional.append(*position);
        first = false;
    }
    card->additionalPositions = additional;

    card->overall = number(3, "overall");
    QStringList missing;
    for (size_t i = 0; i < kFileStats.size(); ++i) {
        // Fields 4 to 9, in the order of kFileStats. Unlike the ids and the overall, a bad value
        // here does not fail the line.
        const auto value = detail::parseInteger(fields[4 + i]);
        if (!value) missing.append(QString::fromLatin1(statKey(kFileStats[i]).data()));
        card->vals.set(kFileStats[i], value.value_or(0));
    }
    if (!missing.isEmpty())
        qWarning().noquote()
            << QStringLiteral("Card %1: no %2, counted as 0").arg(card->id).arg(missing.join(u','));

    const auto kind = kindFor(fields[10], card->overall);
    if (!kind) fail("Unknown card kind: [" + text(fields[10]) + "]");
    card->cardType = *kind;

    card->playerId = number(11, "player id");
    card->nationId = number(12, "nation id");
    card->nation = refs.nations.findById(card->nationId);
    if (!card->nation) throw RuntimeError("Unknown nation: [" + std::to_string(card->nationId) + "]");

    // What this number means depends on the kind: a league id for a hero card, a club id for the
    // others.
    const std::int64_t clubField = number(13, "club id");
    // Read before the club is chosen, because male decides which of the club's leagues applies. A
    // flag other than P, FP or F is ignored and leaves the card's defaults.
    if (fields.size() > 14) {
        const QByteArrayView flag = fields[14];
        if (flag == "P")
            card->inActionPhotoOnServer = true;
        else if (flag == "FP") {
            card->inActionPhotoOnServer = true;
            card->male = false;
        } else if (flag == "F")
            card->male = false;
    }

    if (isHero(card->cardType)) {
        card->clubId = kHeroClubId;
        card->club = refs.clubs.findById(kHeroClubId);
        if (!card->club) throw RuntimeError("Unknown club: [" + std::to_string(kHeroClubId) + "]");
        card->leagueId = clubField;
    } else {
        card->clubId = clubField;
        const auto club = refs.clubs.findById(clubField);
        if (!club) throw RuntimeError("Unknown club: [" + std::to_string(clubField) + "]");
        // A card of the pro player club takes the ordinary league even when it is flagged as
        // female.
        if (card->male || clubField == kProPlayerClubId) {
            if (!club->leagueId)
                throw RuntimeError("Club without league: [" + std::to_string(clubField) + "]");
            card->club = club;
            card->leagueId = *club->leagueId;
        } else {
            if (!club->womenLeagueId)
                throw RuntimeError("player.club.womanLeagueId == nil for club: [" +
                                   std::to_string(clubField) + "]");
            // A new object for each such card, with the id of the catalogue's club, so compare
            // clubs by id and not by pointer.
            card->club = club->makeWomenClub();
            card->leagueId = *club->womenLeagueId;
        }
    }
    card->league = refs.leagues.findById(card->leagueId);
    if (!card->league) throw RuntimeError("Unknown league: [" + std::to_string(card->leagueId) + "]");
    // Needs both the kind and the overall set above, and throws when that overall has no base
    // price.
    card->price = refs.prices.priceFor(card->cardType, card->overall);
    return card;
}

CardPtr PlayersFile::parseNumberedLine(QByteArrayView line, size_t number, const CardReferences& refs) {
    // Only RuntimeError gets the line number; other exceptions pass through unchanged.
    try {
        return parseLine(line, refs);
    } catch (const RuntimeError& e) {
        throw RuntimeError("Line " + std::to_string(number) + ": " + e.message());
    }
}

std::vector<CardPtr> PlayersFile::parse(const QByteArray& text, const CardReferences& refs) {
    std::vector<QByteArrayView> lines;
    detail::splitInto(text, '\n', lines);
    std::vector<CardPtr> cards;
    // An upper bound, since blank lines, such as the piece after a final newline, yield no card.
    // They still count in the line numbers of errors.
    cards.reserve(lines.size());
    for (size_t i = 0; i < lines.size(); ++i)
        if (CardPtr card = parseNumberedLine(lines[i], i + 1, refs)) cards.push_back(std::move(card));
    return cards;
}

std::vector<CardPtr> PlayersFile::makeCardsFromPlayers(const QStringList& lines, const CardReferences& refs) {
    std::vector<CardPtr> cards;
    cards.reserve(size_t(lines.size()));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Must outlive the call below, which works on views into it.
        const QByteArray utf8 = lines[i].toUtf8();
        if (CardPtr card = parseNumberedLine(utf8, size_t(i) + 1, refs)) cards.push_back(std::move(card));
    }
    return cards;
}

PlayersFile::DownloadedCards PlayersFile::parseDownloaded(const QString& players,
                                                          const CardReferences& refs) {
    DownloadedCards result;
    // Held in a local because the views in lines point into it until the loop ends.
    const QByteArray utf8 = players.toUtf8();
    std::vector<QByteArrayView> lines;
    detail::splitInto(utf8, '\n', lines);
    for (size_t i = 0; i < lines.size(); ++i) {
        try {
            if (CardPtr card = parseNumberedLine(lines[i], i + 1, refs))
                result.cards.push_back(std::move(card));
        } catch (const RuntimeError& e) {
            result.errors.append(QString::fromStdString(e.message()));
        }
    }
    return result;
}

std::unique_ptr<SimpleCardDao> PlayersFile::loadPlayers(const CardReferences& refs) {
    const QString path = base::Paths::bundleResource(QStringLiteral("players"), QStringLiteral("json"));
    if (path.isEmpty()) throw RuntimeError("Missing bundle resource: players.json");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw RuntimeError("Cannot read players.json: " + file.errorString().toStdString());
    // A faulty line in the bundled file throws from here, so a partly filled catalogue is not
    // returned.
    return std::make_unique<SimpleCardDao>(parse(file.readAll(), refs));
}

} // namespace zorv::cards
