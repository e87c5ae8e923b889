/*
 * Drives one game through a timed reveal of the packs, the squad building and a timed result, all
 * held in a few flags and counters. The reveal is a loop: schedule picks the delay for the current
 * flags and step moves them on, until the index passes the last pack and the squad is shown.
 * finish has m_game produce the score, after which place re-arms itself to fill the opponent's
 * squad ahead of the summary and dialog. begin must come first, as it starts the game and gives
 * both squad models their squads. Reveal and placing steps share one token, which tells an
 * overtaken step to do nothing.
 */
#include "minigames/qml/packandplayobservableobject.h"

#include "cardviews/cardsource.h"
#include "cardviews/cellrules.h"
#include "minigames/common/minigamescontext.h"
#include "packs/qml/packscreensqml.h"
#include "rewards/rewarditem.h"
#include "squad/formation.h"
#include "squad/qml/squadmodel.h"

#include <QDebug>

#include <map>

namespace zorv::minigames {

namespace {
constexpr int kRowCards = 8; // two rows of four per side

// Null when there are no formations or the name is unknown. Each call makes a separate builder, so
// two squads never share their slots.
std::shared_ptr<squad::SquadBuilder> emptySquad(const squad::FormationDao* formations,
                                                const QString& formation) {
    if (!formations) return nullptr;
    const auto found = formations->find(formation);
    return found ? std::make_shared<squad::SquadBuilder>(found, false) : nullptr;
}
} // namespace

// The game gets a function rather than a context because m_context is not set yet at this point;
// it is looked up when the game asks for it.
PackAndPlayObservableObject::PackAndPlayObservableObject(QObject* parent)
    : QObject(parent)
    , m_game([this]() -> const MiniGamesContext& { return context(); })
    , m_cardsPresenter(std::make_unique<cards::SimpleCardsPresenter>(std::vector<cards::CardPtr>{}))
    , m_squad(new squad::SquadModel(this))
    , m_opponentSquad(new squad::SquadModel(this)) {}

PackAndPlayObservableObject::PackAndPlayObservableObject(const MiniGamesContext& context, QObject* parent)
    : PackAndPlayObservableObject(parent) {
    // Must precede begin, which already reads the context.
    m_context = &context;
    begin();
}

void PackAndPlayObservableObject::classBegin() {
    // With a context handed in, the constructor has already begun the game; beginning again would
    // replace its cards.
    if (!m_context) begin();
}

const MiniGamesContext& PackAndPlayObservableObject::context() const {
    return m_context ? *m_context : MiniGamesContext::of(this);
}

void PackAndPlayObservableObject::begin() {
    if (const auto error = m_game.newGame()) m_error = *error;
    // The drawn cards are final once the packs are opened; the squad is built from them only.
    m_cardsPresenter = std::make_unique<cards::SimpleCardsPresenter>(m_game.myCards());
    // One squad for the whole building step, never saved.
    const auto* formations = context().formations;
    if (auto squad = emptySquad(formations, QStringLiteral("4-4-2"))) {
        m_squad->setSquad(squad);
        m_opponentSquad->setSquad(emptySquad(formations, QStringLiteral("4-4-2")));
    } else if (m_error.isEmpty()) {
        // Reached only when the formation is missing. An error from newGame takes precedence, and
        // either one keeps start from running the reveal.
        m_error = QStringLiteral("4-4-2?");
    }
    // Connected after the squads are set, so only later edits of the player's squad are passed on
    // as stateChanged.
    connect(m_squad, &squad::SquadModel::changed, this, &PackAndPlayObservableObject::stateChanged);
}

PackAndPlayObservableObject::~PackAndPlayObservableObject() = default;

// The callbacks capture this, so they run only while m_alive still exists; once the object is
// destroyed the weak pointer no longer locks and the call is dropped.
void PackAndPlayObservableObject::later(int delayMs, std::function<void()> run) {
    const std::weak_ptr<bool> alive = m_alive;
    context().schedule(delayMs, [alive, run = std::move(run)] {
        if (alive.lock()) run();
    });
}

QString PackAndPlayObservableObject::packImage() const {
    // After the last pack the index equals the number of packs, which gives an empty name here.
    if (m_index >= int(m_game.packs().size())) return {};
    return packs::packToMap(*m_game.packs()[std::size_t(m_index)]).value(QStringLiteral("image")).toString();
}

QVariantMap PackAndPlayObservableObject::bestCard(int side) const {
    const auto& list = m_game.drawnPacks()[std::size_t(side)];
    if (m_index >= int(list.size()) || !list[std::size_t(m_index)].cards) return {};
    const auto& entries = *list[std::size_t(m_index)].cards;
    // The best card comes first; an opening whose first entry is a badge shows no walkout.
    if (entries.empty() || !entries.front().card) return {};
    return packs::cardToMap(*entries.front().card);
}

QVariantList PackAndPlayObservableObject::opening(int side) const {
    QVariantList out;
    const auto& list = m_game.drawnPacks()[std::size_t(side)];
    if (m_index >= int(list.size()) || !list[std::size_t(m_index)].cards) return out;
    // The rows hold cards only; badges are left out rather than breaking a row.
    const cardviews::CardSource& source = cardviews::CardSource::of(this);
    for (const auto& entry : *list[std::size_t(m_index)].cards) {
        // The limit counts the cards kept, not the entries read: ten entries with three badges
        // among them give seven faces.
        if (out.size() >= kRowCards) break;
        if (entry.card) out.push_back(cardviews::cardFace(*entry.card, source));
    }
    return out;
}

QVariantList PackAndPlayObservableObject::pickerCardIds() const {
    QVariantList out;
    for (const auto& card : m_cardsPresenter->choosableCards())
        out.push_back(qint64(card->id));
    return out;
}

void PackAndPlayObservableObject::start() {
    if (m_started || !m_error.isEmpty()) return;
    m_started = true;
    schedule();
}

// Waits according to what is on screen now: 1000 ms on the pack, 5000 ms on the best cards, 4000
// ms on the openings, so 10 seconds for a pack that is not skipped. Past the last pack it shows
// the squad and arms no further step.
void PackAndPlayObservableObject::schedule() {
    int delay = kPackMs;
    if (m_showPack) {
        delay = m_showCards ? kOpeningsMs : kBestCardsMs;
    } else if (m_index > PackAndPlayDao::kPackCount - 1) {
        m_showSquad = true;
        Q_EMIT stateChanged();
        return;
    }
    const int token = ++m_token;
    later(delay, [this, token] { step(token); });
}

void PackAndPlayObservableObject::step(int token) {
    if (token != m_token) return;
    if (m_showPack && m_showCards) {
        ++m_index;
        m_showCards = false;
        m_showPack = false;
    } else if (m_showPack) {
        m_showCards = true;
    } else {
        m_showPack = true;
    }
    Q_EMIT stateChanged();
    schedule();
}

void PackAndPlayObservableObject::skip() {
    if (!m_showPack || m_showSquad) return;
    // schedule raises the token only when it arms a new step. After the last pack it does not, so
    // without this line the step still waiting would bring the reveal back over the squad.
    ++m_token;
    m_showCards = false;
    m_showPack = false;
    if (m_index <= PackAndPlayDao::kPackCount - 1) ++m_index;
    Q_EMIT stateChanged();
    schedule();
}

void PackAndPlayObservableObject::finish(int seconds) {
    // The first call settles the score, so a later one, such as the clock running out after the
    // button, changes nothing.
    if (squadFinished() || !m_squad->squad()) return;
    m_game.finish(m_squad->squad(), seconds);
    // begin gave the opponent a 4-4-2; the bot may have another formation, so an empty squad in
    // its own shape replaces it before place fills the slots.
    const auto& bot = m_game.score()->opponentTeam.squadBuilder;
    if (auto shown = std::make_shared<squad::SquadBuilder>(bot->formation(), false))
        m_opponentSquad->setSquad(shown);
    Q_EMIT stateChanged();
    // Counted from finish, the waiting view ends at 2 s, the first card lands at 3 s and the
    // eleventh at 13 s, the summary follows at 15 s and the dialog at 17 s.
    later(kWaitingMs, [this] {
        m_showInProgress = false;
        Q_EMIT stateChanged();
        const int token = ++m_token;
        later(kPlaceMs, [this, token] { place(token); });
    });
}

void PackAndPlayObservableObject::place(int token) {
    if (token != m_token || m_placed > 10) return;
    // The bot's eleven appears from the keeper's slot down to slot 0.
    const int slot = 10 - m_placed;
    const auto& bot = *m_game.score()->opponentTeam.squadBuilder;
    // An empty slot is passed over but still takes its turn, so the timeline has the same length
    // for an incomplete eleven.
    if (bot.hasCardAt(slot)) m_opponentSquad->squad()->setCard(slot, bot.cardAt(slot));
    // The card went straight into the builder beneath the model, so the model's signal is raised
    // here by hand.
    Q_EMIT m_opponentSquad->changed();
    ++m_placed;
    Q_EMIT stateChanged();
    if (m_placed > 10) {
        later(kSummaryMs, [this] {
            m_showSummary = true;
            Q_EMIT stateChanged();
        });
        later(kDialogMs, [this] { setModalDisplayed(true); });
    } else {
        later(kPlaceMs, [this, token] { place(token); });
    }
}

void PackAndPlayObservableObject::setModalDisplayed(bool shown) {
    if (m_modalDisplayed == shown) return;
    m_modalDisplayed = shown;
    Q_EMIT stateChanged();
}

void PackAndPlayObservableObject::setShowReward(bool shown) {
    if (m_showReward == shown) return;
    m_showReward = shown;
    Q_EMIT stateChanged();
}

void PackAndPlayObservableObject::claim() {
    setModalDisplayed(false);
    setShowReward(true);
}

// Empty for a loss, for a win that pays no card, and when the card cannot be looked up.
QVariantMap PackAndPlayObservableObject::rewardCard() const {
    if (!isWin() || !m_game.score()->rewardCardId) return {};
    const auto* dao = context().cardDao;
    const auto card = dao ? dao->cardLookup(*m_game.score()->rewardCardId) : nullptr;
    return card ? packs::cardToMap(*card) : QVariantMap{};
}

QVariantMap PackAndPlayObservableObject::rewardView() const {
    if (!squadFinished()) return {};
    const auto& score = *m_game.score();
    const auto& services = context().rewards;
    // A card takes precedence over a pack; with neither in the score, the loss pack is shown.
    if (score.rewardCardId) return rewards::CardRewardItem(services, *score.rewardCardId).getView();
    return rewards::PackRewardItem(services, score.packReward.value_or(PackAndPlayDao::kLossPack)).getView();
}

namespace {
// The bot has no badge of its own; its shield shows the club most of its starters play for, so it
// reads as a club rather than a blank shield.
std::int64_t shownBadgeId(const PackAndPlayTeam& team) {
    // Zero stands for no badge. The result also stays zero when no starter has a club.
    if (team.badgeId) return team.badgeId;
    std::map<std::int64_t, int> count;
    std::int64_t best = 0;
    for (int slot = 0; slot < 11; ++slot) {
        if (!team.squadBuilder->hasCardAt(slot)) continue;
        const std::int64_t club = team.squadBuilder->cardAt(slot)->sbClubId();
        if (club && ++count[club] > count[best]) best = club;
    }
    return best;
}
} // namespace

QVariantList PackAndPlayObservableObject::teams() const {
    QVariantList out;
    if (!squadFinished()) return out;
    for (const PackAndPlayTeam* team : {&m_game.score()->myTeam, &m_game.score()->opponentTeam}) {
        const auto& squad = *team->squadBuilder;
        // Chemistry is what the squad score holds beyond the rating, so the two shown parts always
        // add up to the total: a score of 150 with a rating of 80 shows 70.
        const int score = PackAndPlayScore::squadScore(squad);
        out.push_back(QVariantMap{{QStringLiteral("name"), team->teamName},
                                  {QStringLiteral("badgeId"), qint64(shownBadgeId(*team))},
                                  {QStringLiteral("rating"), squad.rating()},
                                  {QStringLiteral("chemistry"), score - squad.rating()},
                                  {QStringLiteral("score"), score}});
    }
    return out;
}

} // namespace zorv::minigames
