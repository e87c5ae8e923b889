/*
 * Supplies the draft screens with their services and checks the draft data at start-up. of() finds
 * the context wired to a screen's engine, while standAlone() builds a substitute whose callbacks
 * log, do nothing or return neutral values, so screens can call them without testing for an empty
 * function. checkDraftDataOrStop() runs the pool, challenge and drafts file checks over one
 * context and gathers their findings into a single stop.
 */
#include "draft/draftcontext.h"

#include "base/logging.h"
#include "base/random.h"
#include "base/screenservices.h"
#include "cards/carddao.h"
#include "squad/squadcontext.h"

#include <QDebug>

namespace zorv::draft {

const DraftContext& DraftContext::standAlone() {
    static const DraftContext context = [] {
        DraftContext c;
        const auto& squads = squad::SquadContext::standalone();
        c.cardDao = squads.cardDao;
        c.formations = squads.formations;
        // Without a catalogue the pool stays null, which checkDraftDataOrStop() reports.
        if (c.cardDao) c.pool = std::make_shared<DraftPool>(c.cardDao->cards());
        // The explicit return type keeps this a reference: callers share one generator and advance
        // the same sequence instead of each using a copy.
        c.random = []() -> base::Random& {
            static base::Random random;
            return random;
        };
        c.storePack = [](const QString& code) {
            qCDebug(lc::draft).noquote() << "draft: prize pack" << code << "(not stored)";
        };
        c.addCard = [](std::int64_t id, bool) {
            qCDebug(lc::draft).noquote() << "draft: prize card" << id << "(not stored)";
        };
        c.isPlayerIdentified = [] { return false; };
        c.playerDisplayName = [] { return QString(); };
        c.showLeaderboard = [](const QString&) {};
        c.reportScore = [](const QString&, std::int64_t) {};
        c.setIdleTimerDisabled = [](bool) {};
        c.showInterstitial = [] { return false; };
        c.badgeId = [] { return std::int64_t{0}; };
        c.kit = [] { return std::pair<std::int64_t, std::int64_t>{0, 0}; };
        c.defaultKit = [] { return std::pair<std::int64_t, std::int64_t>{0, 0}; };
        return c;
    }();
    return context;
}

const DraftContext& DraftContext::of(const QObject* screenObject) {
    return base::serviceOf<DraftContext>(screenObject);
}

} // namespace zorv::draft

#include "base/fatal.h"
#include "draft/draftchallenges.h"
#include "draft/draftlines.h"

namespace zorv::draft {

void checkDraftDataOrStop(const DraftContext& context) {
    QStringList problems;
    // Tested first because the checks below dereference all three pointers.
    if (!context.cardDao || !context.formations || !context.pool) {
        problems << QStringLiteral("no catalogue for the draft");
    } else {
        problems << checkDraftData(*context.pool, *context.formations);
        problems << DraftChallengeTable::check(DraftChallengeTable::shared(), *context.cardDao,
                                               *context.formations);
        const auto lines = DraftLines::loadShippedLines();
        for (int i = 0; i < lines.size(); ++i) {
            const auto fields = DraftLines::splitFields(lines[i]);
            // A short line cannot fill the drawer layout, so it is reported and not parsed
            // further. The line numbers in these messages count from 0.
            if (fields.size() < static_cast<size_t>(OneDraftDrawer::kFields)) {
                problems << QStringLiteral("drafts line %1 holds %2 fields").arg(i).arg(fields.size());
                continue;
            }
            for (const auto& p : checkOffer(OneDraftDrawer::fromList(fields), *context.cardDao))
                problems << QStringLiteral("drafts line %1: %2").arg(i).arg(p);
        }
    }
    if (!problems.isEmpty())
        base::fatalStop("Zorv_Games_25/DraftData: " + problems.join(QStringLiteral("; ")).toStdString());
}

} // namespace zorv::draft
