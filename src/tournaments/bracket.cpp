/*
 * Seats sixteen participants, resolves the knockout tree from fifteen scores in one pass, and then
 * shows it round by round. playerAdded fills matches 0-7 and applyScores carries the winners
 * through matches 8-13 into the separate final, so all seats must be taken before the scores come
 * in. From then on only the current round changes: advanceRound moves it, and the lookups,
 * visibility and status follow from it. The free functions turn matches into short codes, view
 * rows and connector lines. OfflineRun drives the same bracket with drawn nations and drawn
 * scores.
 */
#include "tournaments/bracket.h"

#include "base/random.h"
#include "base/stablehash.h"
#include "squad/formation.h"
#include "squad/sbcardimpl.h"
#include "squad/squadbuilder.h"

#include <QRegularExpression>

#include <algorithm>
#include <set>

namespace zorv::tournaments {

namespace {

// The round counts how many rounds the player has watched: 0 before the first, 4 when the run is
// over. A status not listed here starts at 0.
int roundOf(TournamentStatus s) {
    switch (s) {
    case TournamentStatus::WATCHED1:
        return 1;
    case TournamentStatus::WATCHED2:
        return 2;
    case TournamentStatus::WATCHED3:
        return 3;
    case TournamentStatus::FINISHED:
        return 4;
    default:
        return 0;
    }
}

} // namespace

Bracket::Bracket(TournamentStatus status, QString uid)
    : m_uid(std::move(uid))
    , m_status(status)
    , m_currentRound(roundOf(status)) {
    // Matches 0-3 run along the top edge and 4-7 along the bottom, with x at 1/8, 3/8, 5/8 and 7/8
    // of the width.
    for (int i = 0; i < 4; ++i) {
        m_matches[i].x = m_matches[4 + i].x = (2 * i + 1) / 8.0;
        m_matches[i].y = 0.07;
        m_matches[4 + i].y = 1 - 0.07;
    }
    // Each quarter-final is centred between the two matches that feed it: j = 3 averages matches 6
    // and 7, giving (0.625 + 0.875) / 2 = 0.75. The pairing must agree with the one in applyScores
    // and connectorLines.
    for (int j = 0; j < 4; ++j) {
        auto& m = m_matches[8 + j];
        m.x = (m_matches[(j % 2) * 2 + (j / 2) * 4].x + m_matches[(j % 2) * 2 + 1 + (j / 2) * 4].x) / 2;
        m.y = j < 2 ? 0.266 : 0.734;
    }
    // Match 12 is the upper semi-final at 0.364 and is fed by 8 and 9; match 13 is the lower one,
    // fed by 10 and 11.
    m_matches[12].x = m_matches[13].x = 0.5;
    m_matches[13].y = 0.636;
    m_matches[12].y = 1 - 0.636;
}

// Seats 2k and 2k + 1 meet in match k, so seat 15 is player 2 of match 7. A seat out of range or a
// null player is ignored and not counted.
void Bracket::playerAdded(int seat, ParticipantPtr player) {
    if (seat < 0 || seat >= kSeats || !player) return;
    auto& m = m_matches[static_cast<size_t>(seat / 2)];
    (seat % 2 ? m.player2 : m.player1) = player;
    (seat % 2 ? m.visible2 : m.visible1) = true;
    // An empty uid never counts as the local player, or a bracket made without a uid would claim
    // every participant that lacks one.
    player->myTeam = !player->uid.isEmpty() && player->uid == m_uid;
    if (player->myTeam) m_myTeam = player;
    ++m_playerCount;
    // Codes are chosen again for everybody after each arrival, so a code can still change until
    // the last seat is filled.
    assignCodes();
}

// Collects each participant once, by pointer, because after applyScores a winner sits in several
// matches. Matches 0-7 come first, so the order is seat order, and the code written to the shared
// participant shows in every round.
void Bracket::assignCodes() {
    std::vector<ParticipantPtr> seated;
    for (const auto& m : m_matches)
        for (const auto& p : {m.player1, m.player2})
            if (p && std::find(seated.begin(), seated.end(), p) == seated.end()) seated.push_back(p);
    std::vector<QString> names;
    int mine = -1;
    for (const auto& p : seated) {
        if (p == m_myTeam) mine = static_cast<int>(names.size());
        names.push_back(p->name);
    }
    const auto codes = bracketCodes(names, mine);
    for (std::size_t i = 0; i < seated.size(); ++i)
        seated[i]->code = codes[i];
}

// The guards run before anything is written, which is what leaves the bracket untouched on
// failure. Scores 0-7 belong to the first round, 8-11 to the quarter-finals, 12-13 to the
// semi-finals and 14 to the final; further ones are ignored.
bool Bracket::applyScores(const std::vector<Score>& scores) {
    if (scores.size() < kScores) return false;
    for (int i = 0; i < 8; ++i)
        if (!m_matches[i].player1 || !m_matches[i].player2) return false;
    std::vector<ParticipantPtr> winners;
    for (int i = 0; i < 8; ++i) {
        m_matches[i].score = scores[i];
        winners.push_back(m_matches[i].winner());
    }
    // Quarter-finals take the winners of 0-7, the semi-finals those of 8-11.
    for (int base = 8, count = 4; count >= 1; base += count, count /= 2) {
        // The passes run with base 8, 12 and 14 for 4, 2 and 1 matches. Index 14 lies past the end
        // of m_matches, so the last pass writes to m_finalMatch instead. Both players and the
        // score must be set before winner() is asked, since it returns null without a score.
        std::vector<ParticipantPtr> next;
        for (int j = 0; j < count; ++j) {
            auto& m = count == 1 ? m_finalMatch : m_matches[static_cast<size_t>(base + j)];
            m.player1 = winners[2 * j];
            m.player2 = winners[2 * j + 1];
            m.score = scores[static_cast<size_t>(base + j)];
            next.push_back(m.winner());
        }
        winners = std::move(next);
    }
    m_winner = m_finalMatch.winner();
    m_runnerUp = m_winner == m_finalMatch.player1 ? m_finalMatch.player2 : m_finalMatch.player1;
    // The later matches are now filled in, but views learn of them only through the visibility
    // flags, which follow the current round.
    updateVisibility();
    return true;
}

// Both ends of the range are included. A match with an empty side ends the search with null, which
// is also the answer when the local player does not appear in the range.
const BracketMatch* Bracket::findMyMatch(int from, int to) const {
    for (int i = from; i <= to; ++i) {
        const auto& m = m_matches[static_cast<size_t>(i)];
        if (!m.player1 || !m.player2) return nullptr;
        if (m.player1->myTeam || m.player2->myTeam) return &m;
    }
    return nullptr;
}

ParticipantPtr Bracket::opponentInRange(int from, int to) const {
    const auto* m = findMyMatch(from, to);
    if (!m) return nullptr;
    return m->player1->myTeam ? m->player2 : m->player1;
}

// Round n looks for the match still to be played after n watched rounds. As later matches hold
// only winners, finding the local player there proves the earlier rounds were won; null means
// knocked out, finished or not yet filled.
const BracketMatch* Bracket::currentMatch() const {
    switch (m_currentRound) {
    case 0:
        return findMyMatch(0, 7);
    case 1:
        return findMyMatch(8, 11);
    case 2:
        return findMyMatch(12, 13);
    case 3:
        if (m_finalMatch.player1 && m_finalMatch.player2 &&
            (m_finalMatch.player1->myTeam || m_finalMatch.player2->myTeam))
            return &m_finalMatch;
        return nullptr;
    default:
        return nullptr;
    }
}

ParticipantPtr Bracket::getNextOpponent() const {
    const auto* m = currentMatch();
    if (!m) return nullptr;
    return m->player1->myTeam ? m->player2 : m->player1;
}

bool Bracket::isMyTeamFirst() const {
    const auto* m = currentMatch();
    return m && m->player1 && m->player1->myTeam;
}

std::optional<Score> Bracket::currentScore() const {
    const auto* m = currentMatch();
    return m ? m->score : std::nullopt;
}

// Penalties are folded into the goals: 1-1 with penalties 4-3 becomes 2-1 when the local player is
// side 1, and 1-2 when the local player is side 2.
std::optional<Score> Bracket::replayScore() const {
    const auto s = currentScore();
    if (!s) return s;
    const bool first = isMyTeamFirst();
    Score mine{first ? s->goals1 : s->goals2, first ? s->goals2 : s->goals1, 0, 0};
    // A level score must still replay with the side the bracket sent through winning it.
    if (mine.goals1 == mine.goals2) ++(s->secondTeamWins() != first ? mine.goals1 : mine.goals2);
    return mine;
}

// A lost match jumps straight to round 4: after a defeat in the round of 16 the round becomes 1,
// no quarter-final holds the local player, and the run is finished. Visibility and status are
// derived last because both read the final value of the round.
void Bracket::advanceRound() {
    if (m_currentRound > 3) return;
    ++m_currentRound;
    if (!getNextOpponent()) m_currentRound = 4;
    updateVisibility();
    m_status = statusForCurrentRound();
}

TournamentStatus Bracket::statusForCurrentRound() const {
    if (!allPlayersJoined()) return TournamentStatus::WAIT_FOR_PLAYERS;
    switch (m_currentRound) {
    case 1:
        return TournamentStatus::WATCHED1;
    case 2:
        return TournamentStatus::WATCHED2;
    case 3:
        return TournamentStatus::WATCHED3;
    default:
        return TournamentStatus::FINISHED;
    }
}

// Reads the filled tree and not the current round, so the placement is known as soon as the scores
// are applied. That is why hasWonTournament also asks for round 4. A bracket without scores gives
// 0.
int Bracket::finalPlacement() const {
    if (!opponentInRange(8, 11)) return 0;
    if (!opponentInRange(12, 13)) return 1;
    const auto& f = m_finalMatch;
    if (!f.player1 || !f.player2 || !(f.player1->myTeam || f.player2->myTeam)) return 2;
    const auto w = f.winner();
    return w && w->myTeam ? 4 : 3;
}

// Only switches flags on, so what has been shown stays shown.
void Bracket::reveal(int from, int to, bool withScore) {
    for (int i = from; i <= to; ++i) {
        auto& m = m_matches[static_cast<size_t>(i)];
        m.visible1 = m.visible2 = true;
        if (withScore) m.scoreVisible = true;
    }
}

// The steps add up, so a jump to round 4 reveals everything at once. Players appear one round
// ahead of their score: round 1 shows the results of matches 0-7 and the pairings of 8-11, whose
// scores wait for round 2.
void Bracket::updateVisibility() {
    const int r = m_currentRound;
    if (r >= 1) reveal(0, 7, true), reveal(8, 11, r >= 2);
    if (r >= 2) reveal(12, 13, r >= 3);
    if (r >= 3) {
        m_finalMatch.visible1 = m_finalMatch.visible2 = true;
        m_finalMatch.scoreVisible = r >= 4;
    }
}

namespace {
// One quarter of the drawing: the fork under the two round-of-16 boxes A and B, the stem to the
// quarter-final C, and the link from C to the near side of its semi-final; with D (the top
// semi-final) also the axis through the centre.
void addQuarterConnector(const BracketMatch& a, const BracketMatch& b, const BracketMatch& c,
                         const BracketMatch* d, ConnectorPath& path, double W, double H, double wp,
                         double hp) {
    // The lower half is the mirror image of the upper: there the quarter-final lies above its
    // feeders, and box edges and offsets change sign.
    const bool upward = c.y < a.y;
    const double h = hp / 2;
    const double l = (upward ? a.y - h : a.y + h) * H;
    const double e = (upward ? c.y + h : c.y - h) * H;
    // l is the edge of the first-round boxes facing the centre, e the near edge of the
    // quarter-final box, and m the height halfway between, where the fork joins.
    const double m = l + (e - l) / 2;
    path.strokes.push_back({{a.x * W, l}, {a.x * W, m}, {b.x * W, m}, {b.x * W, l}});
    const double f = (a.x * W + b.x * W) / 2;
    path.strokes.push_back({{f, m}, {f, e}});
    // The link leaves the far edge of the quarter-final box and runs on by m - l, which lands on
    // the semi-final's centre. With H = 1000 and hp = 0.1 the top half has l = 120, e = 216, m =
    // 168, e2 = 316 and y = 364, matching the 0.364 of match 12.
    const double e2 = upward ? e - hp * H : e + hp * H;
    const double y = e2 + (m - l);
    path.strokes.push_back({{f, e2}, {f, y}, {f < W / 2 ? W / 2 - wp * W / 2 : W / 2 + wp * W / 2, y}});
    if (!d) return;
    // The axis starts at the lower edge of the upper semi-final box; the second stroke uses H -
    // top, which relies on the two semi-finals being mirrored about the centre.
    const double top = hp * H / 2 + d->y * H;
    const double r = 0.04 * H;
    path.strokes.push_back({{W / 2, top}, {W / 2, H / 2 - r}});
    path.strokes.push_back({{W / 2, H / 2 + r}, {W / 2, H - top}});
    path.circleX = W / 2;
    path.circleY = H / 2;
    path.circleRadius = r;
}
} // namespace

ConnectorPath connectorLines(const std::array<BracketMatch, 14>& m, double W, double H, double wp,
                             double hp) {
    ConnectorPath path;
    // Only the first call passes a semi-final, so the axis and the circle are drawn once.
    addQuarterConnector(m[0], m[1], m[8], &m[12], path, W, H, wp, hp);
    addQuarterConnector(m[2], m[3], m[9], nullptr, path, W, H, wp, hp);
    addQuarterConnector(m[4], m[5], m[10], nullptr, path, W, H, wp, hp);
    addQuarterConnector(m[6], m[7], m[11], nullptr, path, W, H, wp, hp);
    return path;
}

QString shortName(const QString& name) {
    QString s = name;
    s.remove(QLatin1Char('.')).remove(QLatin1Char(' '));
    return s.left(3).toUpper();
}

namespace {
// The candidates of one name, best first (see bracketCodes).
std::vector<QString> codeCandidates(const QString& name) {
    // Candidates may repeat, since the caller skips a code already taken.
    std::vector<QString> out;
    const QString first = shortName(name);
    if (!first.isEmpty()) out.push_back(first);
    QStringList words;
    for (const auto& w :
         name.toUpper().split(QRegularExpression(QStringLiteral("[^\\p{L}\\p{N}]+")), Qt::SkipEmptyParts))
        words.push_back(w);
    const QString letters = words.join(QString());
    if (words.size() > 1) {
        // "Red Star" gives R and S, then T from the last word: "RST". Words too short to reach
        // three characters add no candidate here.
        QString initials;
        for (int i = 0; i < words.size() && initials.size() < 3; ++i)
            initials += words[i].front();
        for (int i = 1; initials.size() < 3 && i < words.back().size(); ++i)
            initials += words.back()[i];
        if (initials.size() == 3) out.push_back(initials);
    }
    // Keeps the first letter and steps through later pairs in order, so "AUSTRALIA" offers AUS,
    // then AUT, then AUR.
    for (int j = 1; j < letters.size(); ++j)
        for (int k = j + 1; k < letters.size(); ++k)
            out.push_back(QString(letters[0]) + letters[j] + letters[k]);
    // A name without any letter or digit falls back to "T" here.
    const QString two = letters.left(2).isEmpty() ? QStringLiteral("T") : letters.left(2);
    for (int d = 1; d <= 9; ++d)
        out.push_back(two.left(2) + QString::number(d));
    // These ninety codes are the same for every name, so a bracket of sixteen can always find a
    // free one.
    for (int d = 10; d <= 99; ++d)
        out.push_back(QStringLiteral("T") + QString::number(d));
    return out;
}
} // namespace

// An entry stays empty only if all its candidates are taken, which cannot happen with up to ninety
// names.
std::vector<QString> bracketCodes(const std::vector<QString>& names, int mine) {
    std::vector<QString> codes(names.size());
    std::set<QString> taken;
    const auto choose = [&](std::size_t i) {
        for (const auto& c : codeCandidates(names[i])) {
            // "Young Boys" as another team skips "YOU" and gets "YBO", even when the local player
            // has not taken "YOU".
            if (taken.count(c) || (c == QLatin1String("YOU") && static_cast<int>(i) != mine)) continue;
            taken.insert(c);
            codes[i] = c;
            return;
        }
    };
    if (mine >= 0 && static_cast<std::size_t>(mine) < names.size()) choose(static_cast<std::size_t>(mine));
    for (std::size_t i = 0; i < names.size(); ++i)
        if (static_cast<int>(i) != mine) choose(i);
    return codes;
}

// `picture` is called only for a side that is shown, so it must be callable then. A hidden side
// gives empty texts and does not set "mine", so the row does not give away who advances.
QVariantMap bracketMatchRow(const BracketMatch& m,
                            const std::function<QString(const Participant&)>& picture) {
    const auto shown = [&](const ParticipantPtr& p, bool visible) { return visible && p; };
    const auto codeOf = [](const Participant& p) { return p.code.isEmpty() ? shortName(p.name) : p.code; };
    const bool one = shown(m.player1, m.visible1), two = shown(m.player2, m.visible2);
    const bool scored = m.scoreVisible && m.score;
    // Equal penalties leave win1 false, in step with Score::secondTeamWins, which sends side 2
    // through.
    const bool win1 =
        scored && (m.score->goals1 != m.score->goals2 ? m.score->goals1 > m.score->goals2
                                                      : m.score->penalties1 > m.score->penalties2);
    return {{QStringLiteral("x"), m.x},
            {QStringLiteral("y"), m.y},
            {QStringLiteral("visible1"), one},
            {QStringLiteral("visible2"), two},
            // Names from other players' devices are shown as plain text by the views.
            {QStringLiteral("name1"), one ? m.player1->name : QString()},
            {QStringLiteral("name2"), two ? m.player2->name : QString()},
            {QStringLiteral("code1"), one ? codeOf(*m.player1) : QString()},
            {QStringLiteral("code2"), two ? codeOf(*m.player2) : QString()},
            {QStringLiteral("flag1"), one ? picture(*m.player1) : QString()},
            {QStringLiteral("flag2"), two ? picture(*m.player2) : QString()},
            {QStringLiteral("scoreVisible"), scored},
            {QStringLiteral("goals1"), scored ? m.score->goals1 : 0},
            {QStringLiteral("goals2"), scored ? m.score->goals2 : 0},
            {QStringLiteral("win1"), win1},
            {QStringLiteral("score"),
             scored ? QStringLiteral("%1 - %2").arg(m.score->goals1).arg(m.score->goals2) : QString()},
            {QStringLiteral("mine"), (one && m.player1->myTeam) || (two && m.player2->myTeam)}};
}

QString placementKey(int placement) {
    switch (placement) {
    case 1:
        return QStringLiteral("quarterfinal");
    case 2:
        return QStringLiteral("semi_final");
    case 3:
        return QStringLiteral("second_place");
    case 4:
        return QStringLiteral("winner");
    default:
        return QStringLiteral("final_1_8");
    }
}

// Names the round that comes next, not the one watched: after WATCHED1 the quarter-final is due.
QString offlineStatusKey(TournamentStatus status) {
    switch (status) {
    case TournamentStatus::WATCHED1:
        return QStringLiteral("quarterfinal");
    case TournamentStatus::WATCHED2:
        return QStringLiteral("semi_final");
    case TournamentStatus::WATCHED3:
        return QStringLiteral("final_final");
    case TournamentStatus::FINISHED:
        return QStringLiteral("add_your_team");
    default:
        return QStringLiteral("final_1_8");
    }
}

// Must hold at least sixteen different ids, because the constructor removes one for each seat.
const std::vector<std::int64_t>& OfflineRun::nationIds() {
    static const std::vector<std::int64_t> ids = {
        1,  3,  4,  7,  8,  9,  10, 11, 12, 13, 14, 17, 18, 20, 21, 22, 23, 24, 25, 27, 28, 29, 30, 31,
        32, 34, 35, 36, 37, 38, 39, 40, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56};
    return ids;
}

const std::vector<QString>& OfflineRun::familyNames() {
    static const std::vector<QString> names = [] {
        const char* raw[] = {
            "SMITH",    "JONES",  "TAYLOR",   "BROWN",    "WILLIAMS",   "WILSON",  "JOHNSON", "DAVIES",
            "ROBINSON", "WRIGHT", "THOMPSON", "EVANS",    "WALKER",     "WHITE",   "ROBERTS", "GREEN",
            "HALL",     "WOOD",   "JACKSON",  "CLARKE",   "HARRIS",     "LEWIS",   "MARTIN",  "COOPER",
            "KING",     "LEE",    "BAKER",    "HARRISON", "MORGAN",     "ALLEN",   "JAMES",   "SCOTT",
            "PHILLIPS", "WATSON", "DAVIS",    "PARKER",   "PRICE",      "BENNETT", "YOUNG",   "GRIFFITHS",
            "MITCHELL", "KELLY",  "COOK",     "CARTER",   "RICHARDSON", "BAILEY",  "COLLINS", "BELL",
            "SHAW",     "MURPHY", "MILLER",   "COX",      "RICHARDS",   "KHAN",    "MARSHALL"};
        std::vector<QString> out;
        for (const char* n : raw)
            out.push_back(QString::fromLatin1(n));
        return out;
    }();
    return names;
}

std::vector<Score> OfflineRun::drawScores(std::int64_t seed) {
    base::Random random(seed);
    std::vector<Score> out;
    for (int i = 0; i < Bracket::kScores; ++i) {
        const int g1 = static_cast<int>(random.nextInt(5));
        int g2 = static_cast<int>(random.nextInt(5));
        // The second side is drawn again until it differs, so no match is level and the penalties
        // can stay 0. Changing the number or order of draws changes the bracket a given seed
        // produces.
        while (g2 == g1)
            g2 = static_cast<int>(random.nextInt(5));
        out.push_back({g1, g2, 0, 0});
    }
    return out;
}

// The greater name goes first, so both sides get the same seed whichever way round they are
// passed: "A" and "B" hash "BA" in either order.
std::int64_t OfflineRun::makeMatchSeed(const QString& a, const QString& b) {
    return base::stableHash(a > b ? a + b : b + a);
}

std::shared_ptr<squad::SquadBuilder>
OfflineRun::makeOfflineSquad(const squad::FormationDao& formations, const Participant& participant,
                             const std::function<std::int64_t(std::int64_t)>& random) {
    const auto formation = formations.find(participant.formation);
    if (!formation) return nullptr;
    auto squad = std::make_shared<squad::SquadBuilder>(formation, false);
    const auto& names = familyNames();
    for (int k = 0; k < 11; ++k) {
        const auto r = random ? random(static_cast<std::int64_t>(names.size())) : 0;
        squad::SBCardImpl::Values v;
        v.cardId = v.playerId = 200500 + k;
        v.inventoryId = 0;
        v.nationId = v.leagueId = v.clubId = 1;
        v.overall = 80;
        v.position = QStringLiteral("ST");
        // 54 is the last index of familyNames and must follow that list if its length changes.
        // Without a random source every card takes the first name.
        v.playerName = names[static_cast<std::size_t>(std::clamp<std::int64_t>(r, 0, 54))];
        v.cardType = v.sourceCardType = cards::CardType::OFFLINE;
        v.pac = v.sho = v.pas = v.dri = v.def = v.phy = 60;
        squad->setCard(k, squad::SBCardImpl::init(v));
    }
    return squad;
}

OfflineRun::OfflineRun(QString runId, TournamentStatus status, Deps deps)
    : m_runId(std::move(runId))
    , m_deps(std::move(deps))
    , m_bracket(status, QString::fromLatin1(kMyUid)) {
    // One draw per seat among the nations not drawn yet, so no nation plays twice in a bracket.
    std::vector<std::int64_t> left = nationIds();
    for (int seat = 0; seat < Bracket::kSeats; ++seat) {
        auto p = std::make_shared<Participant>();
        const auto bound = static_cast<std::int64_t>(left.size());
        // The clamp keeps a source that answers outside its bound from indexing past the remaining
        // nations.
        const auto r = std::clamp<std::int64_t>(m_deps.random ? m_deps.random(bound) : 0, 0, bound - 1);
        const auto nation = left[static_cast<size_t>(r)];
        left.erase(left.begin() + r);
        p->flag = QStringLiteral("ff_%1").arg(nation);
        p->formation = QStringLiteral("3-4-3");
        // This uid equals the one given to the bracket, which is how playerAdded recognises the
        // local team; the others use their seat number.
        if (seat == 15) {
            p->name = QStringLiteral("Your team");
            p->uid = QString::fromLatin1(kMyUid);
        } else {
            const auto name = m_deps.nationName ? m_deps.nationName(nation) : QString();
            p->name = name.isEmpty() ? QStringLiteral("ABC") : name;
            p->uid = QString::number(seat);
        }
        m_bracket.playerAdded(seat, p);
    }
    const auto seed = m_deps.scoreSeed > 0 ? m_deps.scoreSeed : base::Random().seed();
    m_scores = drawScores(seed);
    // Runs after the loop because applyScores refuses a bracket with an empty seat. With sixteen
    // seated and fifteen scores drawn, both its conditions hold.
    m_bracket.applyScores(m_scores);
}

// The goals passed in change nothing: the result was settled when the scores were applied at
// construction.
bool OfflineRun::finishRound(int, int) {
    // Practice against generated teams with random results: it pays nothing and reports no event,
    // or it would be an endless source of packs.
    if (!m_bracket.getNextOpponent() || !m_bracket.replayScore()) return false;
    m_bracket.advanceRound();
    return true;
}

} // namespace zorv::tournaments
