#include "offlinetournament.h"

#include "tournaments/tournamentscontext.h"

#include "base/localization.h"
#include "base/random.h"
#include "cards/catalogue.h"

#include <QUuid>

namespace zorv::tournaments {

namespace {

QVariantMap row(const BracketMatch& m) {
    return bracketMatchRow(m, [](const Participant& p) { return p.flag; });
}

} // namespace

OfflineTournament::OfflineTournament(QObject* parent)
    : QObject(parent) {
    start();
}

void OfflineTournament::start() {
    auto& ctx = TournamentsContext::shared();
    OfflineRun::Deps deps;
    deps.nationName = ctx.nationName;
    if (!deps.nationName) {
        // Without the app (the screenshot tool) the shipped nations still name the teams.
        static const std::shared_ptr<cards::NationDao> nations = cards::shipped::loadNations();
        deps.nationName = [](std::int64_t id) {
            const auto nation = nations->findById(id);
            return nation && nation->name ? base::Localization::text(*nation->name) : QString();
        };
    }
    deps.random = ctx.random;
    if (!deps.random) {
        auto source = std::make_shared<base::Random>();
        deps.random = [source](std::int64_t bound) { return source->nextInt(bound); };
    }
    deps.scoreSeed = ctx.scoreSeed;
    m_run = std::make_unique<OfflineRun>(QUuid::createUuid().toString(QUuid::WithoutBraces),
                                         TournamentStatus::READY_TO_ADD, std::move(deps));
    m_lastResult.clear();
    Q_EMIT changed();
}

void OfflineTournament::playNext() {
    if (!m_run) return;
    const auto opponent = m_run->bracket().getNextOpponent();
    const auto score = m_run->bracket().replayScore();
    if (!opponent || !score) return;
    m_lastResult = QStringLiteral("%1 %2 - %3 %4")
                       .arg(m_run->bracket().myTeam()->name)
                       .arg(score->goals1)
                       .arg(score->goals2)
                       .arg(opponent->name);
    m_run->finishRound(score->goals1, score->goals2);
    Q_EMIT changed();
}

QVariantList OfflineTournament::matches() const {
    QVariantList out;
    if (!m_run) return out;
    for (const auto& m : m_run->bracket().matches())
        out.push_back(row(m));
    return out;
}

QVariantMap OfflineTournament::finalMatch() const {
    return m_run ? row(m_run->bracket().finalMatch()) : QVariantMap{};
}

QString OfflineTournament::statusKey() const {
    if (!m_run) return {};
    const auto& b = m_run->bracket();
    return b.status() == TournamentStatus::FINISHED ? placementKey(b.finalPlacement())
                                                    : offlineStatusKey(b.status());
}

QString OfflineTournament::opponentName() const {
    const auto p = m_run ? m_run->bracket().getNextOpponent() : nullptr;
    return p ? p->name : QString();
}

} // namespace zorv::tournaments
