/*
 * Puts the league-phase cup on screen: the cup manager with its table and lineup, the
 * substitutions panel and the trophy list. WorldCupManager holds one CupRun or none, and its
 * refresh reloads the table and tells the screens to read again. A match goes from playNextMatch
 * through the lineup and kickOff to matchFinished, which the match setup calls back, and
 * closeMatch drops the setup. The lineup and the simulation share one SquadBuilder, so what the
 * player changes before kick-off is what the match starts with. The substitutions panel reads the
 * squad from the match and asks the cup's squad rules before it swaps cards.
 */
#include "worldcupmanager.h"

#include "base/localization.h"
#include "base/random.h"
#include "base/screenservices.h"
#include "cards/carddao.h"
#include "cards/reference.h"
#include "match/changeablematchminutemaker.h"
#include "matchview/matchviewcontext.h"
#include "rewards/eventservice.h"
#include "rewards/rewardsqml.h"
#include "squad/squadbuilder.h"
#include "worldcup/cupsquadrules.h"
#include "worldcup/worldcupcontext.h"

#include <QDebug>
#include <QLoggingCategory>

namespace zorv::worldcup {

Q_DECLARE_LOGGING_CATEGORY(lcWorldCup)

using base::Localization;

// ---- the table

int WCTableModel::rowCount(const QModelIndex& parent) const {
    // The rows form a flat list, so a valid parent has no children.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant WCTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount()) return {};
    const auto& row = m_rows[static_cast<size_t>(index.row())];
    switch (role) {
    case PositionRole:
        return index.row() + 1;
    case TeamIdRole:
        return QVariant::fromValue<qint64>(row.team->teamId);
    case NameRole:
        return row.team->locName;
    case BadgeRole:
        return QStringLiteral("club_%1").arg(row.team->teamId);
    case PlayedRole:
        return static_cast<int>(row.wins + row.draws + row.losses);
    case WinsRole:
        return static_cast<int>(row.wins);
    case DrawsRole:
        return static_cast<int>(row.draws);
    case LossesRole:
        return static_cast<int>(row.losses);
    case GoalsForRole:
        return static_cast<int>(row.goalsScored);
    case GoalsAgainstRole:
        return static_cast<int>(row.goalsLost);
    case PointsRole:
        return static_cast<int>(row.points);
    case MineRole:
        return row.team->teamId == m_myTeamId;
    case ZoneRole:
        // Rows count from 0: places 1 to 8 give 0, places 9 to 24 give 1 and the rest 2. Row 7 is
        // thus still in the first zone and row 8 already in the second.
        return index.row() < 8 ? 0 : (index.row() < 24 ? 1 : 2);
    default:
        return {};
    }
}

QHash<int, QByteArray> WCTableModel::roleNames() const {
    return {{PositionRole, "position"}, {TeamIdRole, "teamId"},
            {NameRole, "name"},         {BadgeRole, "badge"},
            {PlayedRole, "played"},     {WinsRole, "wins"},
            {DrawsRole, "draws"},       {LossesRole, "losses"},
            {GoalsForRole, "goalsFor"}, {GoalsAgainstRole, "goalsAgainst"},
            {PointsRole, "points"},     {MineRole, "mine"},
            {ZoneRole, "zone"}};
}

void WCTableModel::reset(std::vector<TableTeam> rows, std::int64_t myTeamId) {
    // Compared before the move replaces the old rows. countChanged goes out after endResetModel,
    // so its listeners already read the new count.
    const bool countChanges = rows.size() != m_rows.size();
    beginResetModel();
    m_rows = std::move(rows);
    m_myTeamId = myTeamId;
    endResetModel();
    if (countChanges) Q_EMIT countChanged();
}

// ---- the manager

WorldCupManager::WorldCupManager(QObject* parent)
    : QObject(parent) {
    // An edit of the lineup changes what lineupValid and lineupRequirements answer, so it is
    // passed on as this object's own signal.
    connect(&m_lineup, &squad::SquadModel::changed, this, &WorldCupManager::lineupChanged);
}

WorldCupManager::WorldCupManager(const WorldCupContext& context, QObject* parent)
    : WorldCupManager(parent) {
    // Only the address is kept, so the context must outlive this object. It is set before restore,
    // which would otherwise look for a context through the object itself.
    m_context = &context;
    restore();
}

const WorldCupContext& WorldCupManager::context() const {
    return m_context ? *m_context : WorldCupContext::of(this);
}

void WorldCupManager::restore() {
    const auto& context = this->context();
    // Without the catalogues no cup can be built; the table stays as it is and no signal is sent.
    if (!context.catalogue) return;
    const auto& config = CupManagerConfigDao::shared().configFor(kLeaguePhaseCupCode);
    QString error;
    m_run = CupRun::restore(context.catalogue, config, context.folder, &error,
                            context.engine ? context.engine() : nullptr);
    // The player gets a general text, and the reason in `error` serves here only as the sign that
    // a save could not be restored. With nothing stored, there is neither a run nor a message.
    if (!error.isEmpty()) m_restoreError = Localization::text(QStringLiteral("wc_restore_failed"));
    refresh();
}

void WorldCupManager::settlePrizes() {
    // A run killed after its last match and before its prizes: they are paid now, once.
    if (!m_run) return;
    // finishCup gives an outcome only from the call that paid, so calling this again brings up no
    // second winner screen.
    if (const auto outcome = m_run->finishCup(rewards::RewardScreenServices::of(this).achievements)) {
        showOutcome(*outcome);
        refresh();
    }
}

WorldCupManager::~WorldCupManager() {
    // The setup is a child object, which the QObject base deletes after this body and the members
    // are done. Until then it must not call back into a manager that is half destroyed.
    if (m_setup) m_setup->onFinish = nullptr;
}

void WorldCupManager::setRestoreError(const QString& text) {
    if (m_restoreError == text) return;
    m_restoreError = text;
    Q_EMIT changed();
}

QString WorldCupManager::badgeOf(std::int64_t teamId) const {
    return QStringLiteral("club_%1").arg(teamId);
}

QString WorldCupManager::myTeamName() const {
    return m_run ? m_run->teamName(m_run->cup().myTeamId()) : QString();
}

QString WorldCupManager::myTeamBadge() const {
    return m_run ? badgeOf(m_run->cup().myTeamId()) : QString();
}

QString WorldCupManager::backgroundImage() const {
    return CupManagerConfigDao::shared().configFor(kLeaguePhaseCupCode).backgroundResId;
}

// Needs a run, since my team's id comes from it; nextMatch, fixtures and bracket check for one
// first.
QVariantMap WorldCupManager::matchValues(const Match& m) const {
    const std::int64_t mine = m_run->cup().myTeamId();
    // `won` and `lost` are both false for a match not played, a draw or a match without my team,
    // so a false `won` is not a defeat. winner() is read only once the match is known to be played
    // and not drawn. The round counts from 0 and is shown from 1.
    return {{QStringLiteral("team1"), m.team1->locName},
            {QStringLiteral("team2"), m.team2->locName},
            {QStringLiteral("badge1"), badgeOf(m.team1->teamId)},
            {QStringLiteral("badge2"), badgeOf(m.team2->teamId)},
            {QStringLiteral("played"), m.played},
            {QStringLiteral("score"),
             m.played ? m.goals1Text() + QStringLiteral(" : ") + m.goals2Text() : QStringLiteral("-  :  -")},
            {QStringLiteral("round"), static_cast<int>(m.round) + 1},
            {QStringLiteral("mine"), m.containsTeam(mine)},
            {QStringLiteral("won"),
             m.played && m.containsTeam(mine) && !m.isDraw() && m.winner()->teamId == mine},
            {QStringLiteral("lost"),
             m.played && m.containsTeam(mine) && !m.isDraw() && m.winner()->teamId != mine},
            {QStringLiteral("home"), m.team1->teamId == mine}};
}

QVariantMap WorldCupManager::tieValues(const MatchWithRematch& tie) const {
    // Starts from the first leg, so the names, badges, score, `won` and `lost` are those of that
    // leg; the lines below add or replace what belongs to the whole tie.
    auto values = matchValues(*tie.match1);
    values[QStringLiteral("leg1")] =
        tie.match1->played ? tie.match1->goals1Text() + QLatin1Char(':') + tie.match1->goals2Text()
                           : QString();
    // The second leg is listed from the first leg's sides, so the aggregate reads across.
    values[QStringLiteral("leg2")] =
        tie.match2->played ? tie.match2->goals1Text() + QLatin1Char(':') + tie.match2->goals2Text()
                           : QString();
    // The winner is read only from a finished tie. An open one gives an empty name and a false
    // `winnerIsFirst`, which does not mean that the second team won.
    values[QStringLiteral("finished")] = tie.isFinished();
    values[QStringLiteral("winner")] = tie.isFinished() ? tie.winner()->locName : QString();
    values[QStringLiteral("winnerIsFirst")] =
        tie.isFinished() && tie.winner()->teamId == tie.match1->team1->teamId;
    values[QStringLiteral("mine")] = tie.containsTeam(m_run->cup().myTeamId());
    return values;
}

QVariantMap WorldCupManager::nextMatch() const {
    if (!m_run) return {};
    const auto m = m_run->cup().nextMatch();
    if (!m) return {};
    auto values = matchValues(*m);
    values[QStringLiteral("stage")] = stageName();
    // The key is set only when my tie has a first leg to show, so a screen must expect it to be
    // absent.
    if (const auto first = m_run->cup().firstLegOfMyTie())
        values[QStringLiteral("firstLeg")] = Localization::format(
            QStringLiteral("wc_first_leg"),
            {first->team1->locName + QLatin1Char(' ') + first->goals1Text() + QLatin1Char(':') +
             first->goals2Text() + QLatin1Char(' ') + first->team2->locName});
    return values;
}

QVariantList WorldCupManager::fixtures() const {
    QVariantList out;
    if (!m_run) return out;
    const auto& cup = m_run->cup();
    // Goes through the matches of the whole cup and keeps mine, played or not; empty entries are
    // skipped.
    for (const auto& m : cup.allMatches())
        if (m && m->containsTeam(cup.myTeamId())) out << matchValues(*m);
    return out;
}

QVariantList WorldCupManager::bracket() const {
    QVariantList out;
    if (!m_run) return out;
    const auto& cup = m_run->cup();
    const QStringList titles{QStringLiteral("1/16"), Localization::text(QStringLiteral("final_1_8")),
                             Localization::text(QStringLiteral("quarterfinal")),
                             Localization::text(QStringLiteral("semi_final"))};
    // A round not drawn yet lists its ties by where their teams come from: league places for the
    // play-off, the seeded places and play-off winners for the last 16, the winners of the ties
    // of the last 16 for the quarter-finals.
    const auto placeholder = [](const QString& team1, const QString& team2, bool mine) {
        // A placeholder carries no badges, score or winner, and a real tie carries no
        // `placeholder` key, so a screen has to look at that key before it relies on the others.
        return QVariantMap{{QStringLiteral("team1"), team1},    {QStringLiteral("team2"), team2},
                           {QStringLiteral("leg1"), QString()}, {QStringLiteral("leg2"), QString()},
                           {QStringLiteral("finished"), false}, {QStringLiteral("winnerIsFirst"), false},
                           {QStringLiteral("mine"), mine},      {QStringLiteral("placeholder"), true}};
    };
    // Indexes count from 0, so index 8 reads "G 9".
    const auto place = [](int index) { return QStringLiteral("G ") + QString::number(index + 1); };
    // Each round gives one column even without ties. Round 3 has no placeholders and stays empty
    // until it is drawn; the final follows as the fifth column.
    for (int round = 0; round < 4; ++round) {
        QVariantList ties;
        for (const auto& tie : cup.roundTies(round))
            ties << tieValues(*tie);
        if (ties.isEmpty() && round == 0)
            for (const auto& [a, b] : UCLScoresManager::playOffPairs())
                ties << placeholder(place(a), place(b), false);
        // Tie k takes slots 2k and 2k + 1, so k = 3 shows slots 6 and 7. Before the draw the odd
        // slot waits for a play-off winner: it shows its label alone, and only the even slot is
        // asked whether it is mine.
        if (ties.isEmpty() && round == 1)
            for (int k = 0; k < 8; ++k)
                ties << placeholder(cup.slotLabel(2 * k) + QStringLiteral(" · ") +
                                        m_run->bracketSlotTeamName(2 * k),
                                    cup.slotLabel(2 * k + 1), m_run->isMyTeamAtBracketSlot(2 * k));
        // Quarter-final k takes the winners of two neighbouring ties: k = 1 shows S3 and S4, the
        // numbers bracketSlotTeamName uses.
        if (ties.isEmpty() && round == 2)
            for (int k = 0; k < 4; ++k)
                ties << placeholder(QStringLiteral("S%1").arg(2 * k + 1),
                                    QStringLiteral("S%1").arg(2 * k + 2), false);
        out << QVariantMap{{QStringLiteral("title"), titles[round]}, {QStringLiteral("ties"), ties}};
    }
    QVariantList final;
    if (const auto& f = cup.finalMatch()) {
        // The final is one match put into the shape of a tie: its score stands in `leg1` and
        // `leg2` stays empty, so it can be listed like the other rounds.
        auto values = matchValues(*f);
        values[QStringLiteral("leg1")] = f->played ? values[QStringLiteral("score")] : QVariant(QString());
        values[QStringLiteral("leg2")] = QString();
        values[QStringLiteral("finished")] = f->played;
        values[QStringLiteral("winner")] = f->played ? f->winner()->locName : QString();
        values[QStringLiteral("winnerIsFirst")] = f->played && f->winner()->teamId == f->team1->teamId;
        final << values;
    }
    out << QVariantMap{{QStringLiteral("title"), Localization::text(QStringLiteral("final_final"))},
                       {QStringLiteral("ties"), final}};
    return out;
}

QVariantList WorldCupManager::topScorers() const {
    QVariantList out;
    if (!m_run) return out;
    for (const auto& row : m_run->topScorers()) {
        // The rows arrive in their final order, so stopping at ten keeps the best ten.
        if (out.size() == 10) break;
        out << QVariantMap{{QStringLiteral("card"), matchview::cardValues(row.card.get())},
                           {QStringLiteral("name"), row.card->sbPlayerName()},
                           {QStringLiteral("badge"), badgeOf(row.card->clubId)},
                           {QStringLiteral("goals"), row.goals},
                           {QStringLiteral("mine"), row.myPlayer}};
    }
    return out;
}

QVariantList WorldCupManager::selectableClubs() const {
    QVariantList out;
    const auto& context = this->context();
    // Needs the catalogues but no run, so clubs can be offered before there is a cup.
    if (!context.catalogue) return out;
    const auto& config = CupManagerConfigDao::shared().configFor(kLeaguePhaseCupCode);
    const WCChooseTeamPresenter presenter(*context.catalogue.cards);
    for (const auto& club : getSelectableClubs(config, *context.catalogue.clubs)) {
        const std::int64_t id = club->id.value_or(0);
        QVariantList showcase;
        for (const auto& card : presenter.showcaseCards(config.forNations, id))
            showcase << matchview::cardValues(card.get());
        out << QVariantMap{{QStringLiteral("teamId"), QVariant::fromValue<qint64>(id)},
                           {QStringLiteral("name"), club->shortName.value_or(QString())},
                           {QStringLiteral("badge"), badgeOf(id)},
                           {QStringLiteral("level"), presenter.teamLevel(config.forNations, id)},
                           {QStringLiteral("overall"), presenter.teamOverall(config.forNations, id)},
                           {QStringLiteral("showcase"), showcase}};
    }
    return out;
}

void WorldCupManager::setShowWinner(bool show) {
    if (m_showWinner == show) return;
    m_showWinner = show;
    Q_EMIT changed();
}

bool WorldCupManager::startCup(qint64 teamId) {
    // A cup still running is not replaced; a finished one may be.
    if (m_run && !m_run->isOver()) return false;
    const auto& context = this->context();
    if (!context.catalogue) return false;
    const auto& config = CupManagerConfigDao::shared().configFor(kLeaguePhaseCupCode);
    // An id is accepted only if the config's first group lists it; an empty config refuses every
    // team.
    if (config.groups.empty() || std::find(config.groups.front().begin(), config.groups.front().end(),
                                           teamId) == config.groups.front().end())
        return false;
    // The old run goes first because both use the same folder and cup code. Its end also expires
    // the token by which a match screen still open sees that its cup is gone. If create throws,
    // the manager is left without a run.
    m_run.reset();
    m_run = CupRun::create(context.catalogue, config, context.folder, teamId, context.seed,
                           context.engine ? context.engine() : nullptr);
    m_restoreError.clear();
    m_showWinner = false;
    refresh();
    return true;
}

bool WorldCupManager::playNextMatch() {
    if (!m_run || !m_run->cup().nextMatch()) return false;
    auto& cup = m_run->cup();
    const std::int64_t opponent = cup.nextOpponentId();
    // The live match plays the lineup's own squad, so what the player changes before kick-off
    // is what takes the pitch.
    auto myTeam = m_run->makeTeamSquad(cup.myTeamId());
    // Done before myTeam is moved into the simulation, which would leave its squad pointer empty.
    m_lineup.setSquad(myTeam.squadBuilder);
    auto simulation =
        std::make_shared<match::MatchSimulation>(std::move(myTeam), m_run->makeTeamSquad(opponent));
    auto result = std::make_shared<match::MatchSimulationResult>(
        matchview::MatchViewContext::of(this).random().nextInt(1000000));
    result->interactive = true;
    // deleteLater waits for the event loop, so code still running inside the old setup can return
    // first.
    if (m_setup) m_setup->deleteLater();
    m_setup = new matchview::MatchSetup(stageName() + QStringLiteral(" · ") + m_run->teamName(opponent),
                                        std::move(simulation), std::move(result), this);
    auto info = cup.nextMatchInfo();
    qCDebug(lcWorldCup) << "scoresManager.getCupConfigInfo(): allowDraw" << info.allowDraw;
    qCDebug(lcWorldCup) << "scoresManager.getCupConfigInfo(): useRedCards" << info.useRedCards;
    // Set before `info` is copied into the setup; a later change to `info` would not reach the
    // match.
    info.cupManager = m_run->liveMatchManager();
    m_setup->cupMatchInfo = info;
    // The pointer turns null when this manager is destroyed, so a match that ends afterwards does
    // nothing here.
    QPointer<WorldCupManager> self(this);
    m_setup->onFinish = [self](const match::MatchSimulationResult& r) {
        if (self) self->matchFinished(r);
    };
    Q_EMIT matchChanged();
    // Sent once m_setup exists: without it lineupRequirements is empty and lineupValid false, so
    // answers read during setSquad above may be out of date.
    Q_EMIT lineupChanged();
    return true;
}

void WorldCupManager::matchFinished(const match::MatchSimulationResult& result) {
    if (!m_run) return;
    const match::MinuteList minutes = result.list.value_or(match::MinuteList{});
    const auto outcome =
        m_run->playMyMatch(result.goals1, result.goals2, result.penaltyGoals1, result.penaltyGoals2, minutes,
                           result.staminaMap1, rewards::RewardScreenServices::of(this).achievements);
    // showOutcome sends no signal itself; the refresh that follows announces the winner screen
    // together with the new table.
    if (outcome) showOutcome(*outcome);
    // The match screen stays until the player leaves it; the cup screens update behind it.
    refresh();
}

// ---- the lineup

std::vector<std::unique_ptr<sbc::SBCRequirement>> WorldCupManager::requirements() const {
    std::vector<std::unique_ptr<sbc::SBCRequirement>> out;
    if (!m_run) return out;
    const CupRun* run = m_run.get();
    // Statuses are read anew at each check instead of being copied here. The lambda holds a bare
    // pointer to the run, so the requirements must not outlive it; lineupRequirements and
    // lineupValid use them within one call.
    const PlayerStatuses statuses = [run] { return run->cup().playerStatuses(run->cup().myTeamId()); };
    out.push_back(std::make_unique<WCHealthyRequirements>(statuses));
    out.push_back(std::make_unique<WCNoSuspensionRequirements>(statuses));
    return out;
}

QVariantList WorldCupManager::lineupPlayerIds() const {
    QVariantList out;
    if (!m_run || !m_run->catalogue().cards) return out;
    // The picker offers every catalogue card of my cup team, its women's cards included.
    const NationCardsPresenter presenter(*m_run->catalogue().cards, m_run->cup().myTeamId(),
                                         m_run->config().forNations);
    for (const auto& card : presenter.choosableCards())
        out << QVariant::fromValue<qint64>(card->id);
    return out;
}

QVariantList WorldCupManager::lineupRequirements() const {
    QVariantList out;
    // A setup is made only after playNextMatch has given the lineup its squad, so this test also
    // covers the dereference below.
    if (!m_setup) return out;
    const auto& squad = *m_lineup.squad();
    for (const auto& requirement : requirements())
        out << QVariantMap{{QStringLiteral("text"), requirement->description(&squad)},
                           {QStringLiteral("fulfilled"), requirement->isFulfilled(squad)}};
    return out;
}

bool WorldCupManager::lineupValid() const {
    // An incomplete eleven fails before the requirements are asked, and one unfulfilled
    // requirement is enough to hold kickOff back.
    if (!m_setup || !m_lineup.squad()->startersComplete()) return false;
    const auto& squad = *m_lineup.squad();
    for (const auto& requirement : requirements())
        if (!requirement->isFulfilled(squad)) return false;
    return true;
}

QVariantList WorldCupManager::unavailablePlayers() const {
    QVariantList out;
    if (!m_run || !m_run->cup().nextMatch()) return out;
    const auto& cup = m_run->cup();
    for (const auto& [cardId, status] : cup.playerStatuses(cup.myTeamId())) {
        QString reason;
        // A player both injured and suspended is listed as injured. A single yellow leaves the
        // reason empty, and such a player is not listed.
        if (status.injury > 0)
            reason = Localization::format(QStringLiteral("wc_unavailable_injured"),
                                          {static_cast<int>(status.injury)});
        else if (status.red || status.yellows == 2)
            reason = Localization::text(QStringLiteral("wc_unavailable_suspended"));
        const auto card = reason.isEmpty() ? nullptr : m_run->catalogue().cards->cardLookup(cardId);
        if (card)
            out << QVariantMap{{QStringLiteral("name"), card->sbPlayerName()},
                               {QStringLiteral("reason"), reason}};
    }
    return out;
}

void WorldCupManager::resetLineup() {
    if (!m_run || !m_setup) return;
    const auto pick = m_run->liveSquad(m_run->cup().myTeamId());
    // The builder is changed in place and not replaced, because the simulation holds this same
    // object; a new one would leave the match with the old lineup. The pick only lends its
    // formation and cards.
    auto& squad = *m_lineup.squad();
    // Cleared first, as a chosen slot could hold another card after the change.
    squad.setChosenIndex(-1);
    squad.changeFormation(pick->formation());
    squad.setCards(pick->cards());
}

bool WorldCupManager::kickOff() {
    if (!lineupValid()) return false;
    auto& squad = *m_lineup.squad();
    // Marks already on the squad are kept, and the cup's statuses are laid over them.
    // trySubstitution later refuses to bring on a player marked here, which keeps an injured or
    // suspended bench player off the pitch. A suspension gets the sent-off mark even when it comes
    // from two yellows, and an injury goes before it.
    auto marks = squad.masks();
    for (const auto& [cardId, status] : m_run->cup().playerStatuses(m_run->cup().myTeamId())) {
        if (status.injury > 0)
            marks[cardId] = match::kMaskInjured;
        else if (status.red || status.yellows == 2)
            marks[cardId] = match::kMaskSentOff;
    }
    squad.setMasks(marks);
    return true;
}

void WorldCupManager::closeMatch() {
    if (m_setup) {
        // Cleared at once, because the setup lives on until the event loop deletes it and could
        // still report a result.
        m_setup->onFinish = nullptr;
        m_setup->deleteLater();
        m_setup = nullptr;
        Q_EMIT matchChanged();
        Q_EMIT lineupChanged();
    }
    // Runs without a setup too, so a second close only refreshes the screens.
    refresh();
}

void WorldCupManager::showOutcome(const CupOutcome& outcome) {
    // Needs a run, for the config's pictures and for my team's name.
    const auto& config = m_run->config();
    if (outcome.won) {
        m_winnerTitle = Localization::text(QStringLiteral("wc_winner_title"));
        m_winnerText = Localization::format(QStringLiteral("wc_winner_text"), {myTeamName()});
        m_winnerImage = config.trophyResId1;
    } else if (outcome.placement == 5) {
        // Placement 5 stands for the runner-up here; any other placement without the win falls
        // through to the general text.
        m_winnerTitle = Localization::text(QStringLiteral("wc_runner_up_title"));
        m_winnerText = Localization::format(QStringLiteral("wc_runner_up_text"), {myTeamName()});
        m_winnerImage = config.trophyResId2;
    } else {
        m_winnerTitle = Localization::text(QStringLiteral("wc_cup_over_title"));
        m_winnerText = Localization::format(QStringLiteral("wc_cup_over_text"), {myTeamName()});
        // Without a place on the podium above, having the top scorer still earns that trophy's
        // picture; otherwise the ball is shown.
        m_winnerImage = outcome.topScorer ? config.topScorerTrophyResId : config.ballResId;
    }
    // Added to whichever text was chosen, so a winning team that also has the top scorer reads
    // both lines.
    if (outcome.topScorer)
        m_winnerText += QLatin1Char('\n') + Localization::text(QStringLiteral("wc_top_scorer_text"));
    // Packs of an earlier cup must go first, or they would be listed again with the new ones.
    m_prizePacks.clear();
    for (const auto& code : outcome.packs)
        m_prizePacks << code;
    m_showWinner = true;
}

void WorldCupManager::refresh() {
    // The table is reloaded before `changed` goes out, so screens that react to it find the new
    // rows. Without a run the table is emptied and my team is 0.
    if (m_run)
        m_table.reset(m_run->cup().group(0).table(), m_run->cup().myTeamId());
    else
        m_table.reset({}, 0);
    Q_EMIT changed();
}

// ---- substitutions

WCFieldSubsModel::~WCFieldSubsModel() {
    // A panel destroyed without being closed would otherwise leave the match paused; if the match
    // was already resumed, this does nothing.
    resumeMatch();
}

void WCFieldSubsModel::setModel(matchview::MatchObservableObject* model) {
    if (m_model == model) return;
    // Without this the old match would go on triggering `follow`, which reads the squad of the new
    // one.
    if (m_model) disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    // The pitch follows the match's own squad, which the match builds when it kicks off.
    const auto follow = [this] {
        // A missing or unchanged builder is left alone, so an ordinary state change does not set
        // the pitch again, and the last squad stays when the match has none.
        if (auto builder = squad(); builder && builder != m_squadModel.squad())
            m_squadModel.setSquad(builder);
    };
    if (m_model)
        connect(m_model, &matchview::MatchObservableObject::stateChanged, this, [this, follow] {
            follow();
            Q_EMIT changed();
        });
    // Called once directly, because a match already under way has its squad now and the signal may
    // come only later.
    follow();
    Q_EMIT changed();
}

QVariantMap WCFieldSubsModel::substitutions() const {
    QVariantMap out;
    // The key is the id of the player taken off, as text because a QVariantMap has string keys;
    // the value is the id of the one who came on.
    if (auto* maker = m_model ? m_model->matchMinuteMaker() : nullptr)
        for (const auto& [off, on] : maker->substitutedPlayers())
            out.insert(QString::number(off), qint64(on));
    return out;
}

std::shared_ptr<squad::SquadBuilder> WCFieldSubsModel::squad() const {
    // Null until the match has a setup with a simulation; the callers here treat that as having
    // nothing to show or swap.
    if (!m_model || !m_model->setup() || !m_model->setup()->simulation) return nullptr;
    return m_model->setup()->simulation->myTeam.squadBuilder;
}

LiveSquadState WCFieldSubsModel::state() const {
    LiveSquadState s;
    const auto squadBuilder = squad();
    if (!squadBuilder) return s;
    // Empty slots are kept as gaps, so an index here equals the builder's slot, which the
    // substitution rules and swapCards both count by.
    for (const auto& card : squadBuilder->cards())
        s.slots.push_back(card ? std::optional<std::int64_t>(card->sbCardId()) : std::nullopt);
    s.marks = squadBuilder->masks();
    // m_model needs no check here, since squad() gives null without it. With no minute maker yet,
    // nobody counts as taken off and the count stays 0.
    if (auto* maker = m_model->matchMinuteMaker()) {
        for (const auto& [off, on] : maker->substitutedPlayers())
            s.takenOff.insert(off);
        s.substitutions = static_cast<int>(maker->substitutedPlayers().size());
    }
    return s;
}

QVariantList WCFieldSubsModel::slotValues() const {
    QVariantList out;
    const auto squadBuilder = squad();
    if (!squadBuilder) return out;
    const auto s = state();
    for (std::size_t slot = 0; slot < squadBuilder->cards().size(); ++slot) {
        const auto& card = squadBuilder->cards()[slot];
        QVariantMap values{{QStringLiteral("slot"), static_cast<int>(slot)},
                           {QStringLiteral("starter"), slot < 11},
                           {QStringLiteral("card"), matchview::cardValues(card.get())}};
        // `mark` and `takenOff` are absent on an empty slot, not 0 and false.
        if (card) {
            const auto mark = s.marks.find(card->sbCardId());
            values[QStringLiteral("mark")] = mark == s.marks.end() ? 0 : mark->second;
            values[QStringLiteral("takenOff")] = s.takenOff.count(card->sbCardId()) > 0;
        }
        out << values;
    }
    return out;
}

int WCFieldSubsModel::subs() const {
    // The higher count wins: with 3 remembered here and 0 from a match that has no minute maker,
    // the panel shows 3.
    return std::max(m_subs, state().substitutions);
}

QString WCFieldSubsModel::subsText() const {
    // The text is itself the localisation key, so editing it changes the lookup. Its 5 is written
    // out and has to be kept equal to kMaxSubstitutions.
    return Localization::format(QStringLiteral("SUBS: %lld/5"), {subs()});
}

void WCFieldSubsModel::setShowError(bool show) {
    if (m_showError == show) return;
    m_showError = show;
    Q_EMIT changed();
}

bool WCFieldSubsModel::trySubstitution(int from, int to) {
    const auto squadBuilder = squad();
    // A replay shows a match already played, so its squad is left as it is.
    if (!squadBuilder || !m_model || m_model->isReplay()) return false;
    SubstitutionVerdict verdict;
    try {
        verdict = worldcup::trySubstitution(from, to, state());
    } catch (const std::out_of_range& e) {
        // A bad slot breaks no rule of the game, so it is logged and the player sees no refusal.
        qWarning() << "worldcup: no substitution between slots" << from << to << e.what();
        return false;
    }
    if (!verdict.allowed) {
        m_errorMsg = Localization::text(verdict.refusal);
        m_showError = true;
        Q_EMIT changed();
        return false;
    }
    // Nothing was picked: the answer is yes, but there are no two cards to swap.
    if (from == -1) return true;
    if (verdict.isSubstitution) {
        // The starter goes out whichever slot was picked first: from 13 to 4 and from 4 to 13 both
        // give 4 out and 13 in.
        const int outSlot = from < 11 ? from : to;
        const int inSlot = from < 11 ? to : from;
        // These slots describe the squad before swapCards, so the match is told first; after the
        // swap, the outgoing slot would already hold the player coming on.
        m_model->substitutePlayer(outSlot, inSlot);
        m_subs = state().substitutions;
    }
    // Free swaps get here too: they move the cards without telling the match of a substitution.
    squadBuilder->swapCards(from, to);
    m_showError = false;
    Q_EMIT changed();
    return true;
}

void WCFieldSubsModel::resumeMatch() {
    // Resumes once, though the destructor calls it again. Without a model the flag stays unset, so
    // a later call can still resume.
    if (!m_model || m_resumed) return;
    m_resumed = true;
    m_model->setPaused(false);
    // Only a minute held back by the pause is scheduled here, after the pause is lifted;
    // scheduling without that test could queue one too many.
    if (m_model->nextMinutePaused()) m_model->scheduleNextMinute();
}

// ---- trophies

void WCTrophiesModel::loadTrophies() {
    // The old list goes before reading starts. If reading fails part way, the rows gathered so far
    // stay beside the error text, and `changed` is sent in either case.
    m_trophies.clear();
    m_error.clear();
    try {
        const auto& config = CupManagerConfigDao::shared().configFor(kLeaguePhaseCupCode);
        const auto& context = m_context ? *m_context : WorldCupContext::of(this);
        for (const auto& t : WCThropyDao().loadTrophies()) {
            // Stays empty when the club is not found, so the trophy is still listed, without a
            // team name.
            QString team;
            if (context.catalogue)
                if (const auto club = context.catalogue.clubs->findById(t.teamId))
                    team = club->shortName.value_or(QString());
            // Any position other than winner or runner-up is named as the top scorer's trophy.
            const QString kind = t.position == kWinnerTrophy     ? QStringLiteral("wc_trophy_winner")
                                 : t.position == kRunnerUpTrophy ? QStringLiteral("wc_trophy_runner_up")
                                                                 : QStringLiteral("wc_trophy_top_scorer");
            m_trophies << QVariantMap{{QStringLiteral("trophyFile"), trophyImage(config, t.position)},
                                      {QStringLiteral("trophyName"), Localization::format(kind, {team})},
                                      {QStringLiteral("cnt"), static_cast<int>(t.count)}};
        }
    } catch (const std::exception& e) {
        m_error = Localization::text(QStringLiteral("wc_trophies_failed"));
        qWarning() << "worldcup: the trophies could not be read:" << e.what();
    }
    Q_EMIT changed();
}

} // namespace zorv::worldcup
