/*
 * Turns the camp list of the last successful load into variant maps for QML and sends the load,
 * start and claim requests. A load merges the reply with the stored rows into m_list, starts the
 * one-second count and raises the version. Start and claim write to the store once the reply
 * carries code 0, then load again, so levels come from a fresh reply and are not edited in place.
 * Replies may come after the screen has closed, so the callbacks hold a QPointer and test it
 * first. Levels and seconds come from m_list, while the card in training comes from the progress
 * that bumpVersion publishes on the shared groups.
 */
#include "evolutions/qml/evolutioncampmodel.h"

#include "base/localization.h"
#include "base/logging.h"
#include "cards/carddao.h"
#include "cards/cardpresentation.h"
#include "cards/lookimages.h"
#include "cardviews/cardsource.h"
#include "cardviews/cellrules.h"
#include "evolutions/evolutionrequirements.h"
#include "evolutions/evolutionscreenlogic.h"
#include "evolutions/evolutionsruntime.h"
#include "evolutions/qml/walkoutcard.h"
#include "platform/notificationcenter.h"

#include <QPointer>

#include <algorithm>

namespace zorv::evolutions {

namespace {
// One text for the whole process, shared by all instances of the model. It is returned by
// reference so that the setter can write through it.
QString& lastSearch() {
    static QString text;
    return text;
}

// The face of `card` as the catalogue of `screen`'s engine draws it.
QVariantMap faceOf(const QObject* screen, const packs::InventoryCardPtr& card) {
    // A null card gives the empty face, so callers can pass on the result of a lookup or a preview
    // without testing it.
    return card ? cardviews::inventoryFace(*card, cardviews::CardSource::of(screen)) : cardviews::emptyFace();
}

QVariantMap miniOf(cards::CardType type, std::int64_t overall) {
    const auto& look = cards::findPresentation(type);
    return {{"image", cards::miniCardImageSource(type)},
            {"color", look.overallAndPositionColor},
            {"overall", QVariant::fromValue(static_cast<qint64>(overall))}};
}
} // namespace

QString EvolutionCampModel::lastSearchText() {
    return lastSearch();
}

// The early return for equal text keeps a two-way binding from looping. The text is shared, but
// the signal comes from this instance alone.
void EvolutionCampModel::setLastSearchText(const QString& text) {
    if (lastSearch() == text) return;
    lastSearch() = text;
    Q_EMIT lastSearchTextChanged();
}

void EvolutionCampModel::bumpVersion() {
    // The groups' published progress follows the stored rows before the views redraw.
    EvolutionsProgressDao progress;
    EvolutionsSpeedUpDao speedUps;
    const auto& runtime = EvolutionsRuntime::of(this);
    loadGroupProgress(runtime.manager(), progress, speedUps, runtime.ownedCardLookup());
    // The number goes up before the signal, because bindings read it again as soon as the signal
    // arrives.
    ++m_version;
    Q_EMIT versionChanged();
}

// The result is cached under the group id even when no card fits, so the catalogue is copied,
// sorted and searched once per group in the life of this model. The cache is mutable because the
// const detail() fills it.
QVariantMap EvolutionCampModel::example(const EvolutionGroup& group) const {
    if (const auto it = m_examples.find(group.id); it != m_examples.end()) return it->second;
    QVariantMap out{{"valid", false}};
    const auto* dao = cardviews::CardSource::of(this).catalogue().cardDao;
    if (dao) {
        std::vector<cards::CardPtr> best = dao->cards();
        // The sort works on a copy of the list. Cards with equal overall keep their catalogue
        // order, so the same example is picked each time.
        std::stable_sort(best.begin(), best.end(),
                         [](const auto& a, const auto& b) { return a->overall > b->overall; });
        for (const auto& card : best) {
            packs::InventoryCard copy(card);
            if (!group.isEligible(copy)) continue;
            // The badge before training follows the overall alone, not the card's own type: 75 is
            // RARE_GOLD, 74 and 65 are RARE_SILVER, 64 is RARE_BRONZE.
            const auto band = card->overall >= 75   ? cards::CardType::RARE_GOLD
                              : card->overall >= 65 ? cards::CardType::RARE_SILVER
                                                    : cards::CardType::RARE_BRONZE;
            // The levels are applied to a card object made for this purpose, and the group's level
            // count is passed as the finished level so that all of them take effect. Its type and
            // overall are read afterwards.
            auto after = std::make_shared<packs::InventoryCard>(card);
            EvolutionUtils::applyStoredLevels(*after, group, static_cast<std::int64_t>(group.levelCount()));
            out = {{"valid", true},
                   {"before", miniOf(band, card->overall)},
                   {"after", miniOf(after->getCardType(), after->getOverall())}};
            // The list runs from the highest overall down, so the first eligible card is the best
            // one.
            break;
        }
    }
    m_examples[group.id] = out;
    return out;
}

// Progress whose card is found gives the card's faces. Progress whose card is not found gives the
// example but no candidates. No progress gives both the example and the candidates. An unknown
// group gives an empty map.
QVariantMap EvolutionCampModel::detail(qint64 groupId, int) const {
    const auto& runtime = EvolutionsRuntime::of(this);
    auto& manager = runtime.manager();
    const auto group = manager.group(groupId);
    if (!group) return {};
    QVariantMap out;
    QStringList requirements;
    if (group->requirements)
        for (const auto& r : *group->requirements)
            requirements << r->description(RequirementCatalogues::of(this));
    out["requirements"] = requirements;

    const auto& progress = group->evolutionProgress;
    const auto card = progress ? runtime.ownedCard(progress->inventoryCardId) : nullptr;
    const auto count = static_cast<std::int64_t>(group->levelCount());
    const auto info = m_list.find(groupId);
    // This level comes from the loaded list, while finishedLevel below comes from the stored
    // progress. A group that is not in the list counts as level 0.
    const auto lvl = info != m_list.end() ? info->second.lvl : 0;
    out["hasCard"] = card != nullptr;
    // -1 means that no progress is stored, which keeps it apart from 0, a started group with no
    // level finished.
    out["finishedLevel"] = QVariant::fromValue(static_cast<qint64>(progress ? progress->evolutionLevel : -1));
    out["completed"] = progress && progress->evolutionLevel >= count;
    std::vector<std::int64_t> chain;
    if (card) {
        EvolutionsProgressDao dao;
        // A card is found only through the progress, so the progress can be read here without
        // another test.
        chain = EvolutionUtils::evolutionChain(groupId, *progress, dao.loadAll());
        out["inventoryId"] = QVariant::fromValue(static_cast<qint64>(progress->inventoryCardId));
        out["cardFace"] = faceOf(this, card);
        out["walkoutCard"] = walkoutCardOf(*card, cardviews::CardSource::of(this));
        // The level in training is lvl + 1, capped at the count: with 3 levels, lvl 1 previews
        // level 2, and lvl 3 stays at 3 instead of asking for a fourth.
        out["nextFace"] = faceOf(
            this, EvolutionUtils::makeEvolvedCardToLevel(manager, *card, chain, std::min(lvl + 1, count)));
        out["completedFace"] = faceOf(this, EvolutionUtils::makeEvolvedCard(manager, *card, chain));
    } else {
        out["example"] = example(*group);
    }

    QVariantList levels;
    std::int64_t number = 0;
    for (const auto& level : group->levels()) {
        // Raised before use, so the first row is number 1 and its face is the card after one
        // level.
        ++number;
        QStringList bonuses;
        for (const auto& b : level.bonuses.value_or(std::vector<EvolutionBonus>{}))
            bonuses << b.description(false).toUpper();
        QVariantMap row{
            {"number", QVariant::fromValue(static_cast<qint64>(number))},
            {"bonuses", bonuses},
            {"seconds", QVariant::fromValue(static_cast<qint64>(level.minutes.value_or(0) * 60))}};
        // With a card, the row shows it after this many levels. Without one it shows the level's
        // card type with an overall of 0, and a level with no type gets neither key.
        if (card)
            row["face"] = faceOf(this, EvolutionUtils::makeEvolvedCardToLevel(manager, *card, chain, number));
        else if (level.cardType)
            row["mini"] = miniOf(*level.cardType, 0);
        levels << row;
    }
    out["levels"] = levels;

    QVariantList candidates;
    // A group with stored progress has its card already, so the list stays empty even if that card
    // is not found.
    if (!progress) {
        EvolutionsProgressDao dao;
        for (const auto& c : candidateCards(manager, *group, runtime.ownedCards(), dao.loadAll()))
            candidates << QVariantMap{
                {"inventoryId", QVariant::fromValue(static_cast<qint64>(*c->inventoryId))},
                {"name", c->getPlayerName()},
                {"overall", QVariant::fromValue(static_cast<qint64>(c->getOverall()))},
                {"face", faceOf(this, c)}};
    }
    out["candidates"] = candidates;
    return out;
}

EvolutionCampModel::EvolutionCampModel(QObject* parent)
    : QObject(parent) {
    // The timer is set up but not started. A successful load starts it, so nothing is counted
    // before there is a list.
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, &EvolutionCampModel::tick);
    // Connected first, so the views' bindings read the raised number.
    connect(this, &EvolutionCampModel::changed, this, [this] { ++m_revision; });
}

QVariantMap EvolutionCampModel::entryOf(const CampEvoInfo& info) const {
    // Numbers go out as qint64, which the views read as plain numbers.
    const auto group = EvolutionsRuntime::of(this).manager().group(info.groupId);
    // The list may name a group the manager does not know. The empty map is the sign by which
    // groups() leaves it out.
    if (!group) return {};
    const auto count = static_cast<std::int64_t>(group->levelCount());
    // lvl counts finished levels, so it is also the index of the level in training. At lvl ==
    // count there is no such level and the length is 0.
    const auto levelSeconds =
        info.lvl < count ? group->levels()[static_cast<size_t>(info.lvl)].minutes.value_or(0) * 60 : 0;
    // A speed-up credits half the level's length at once: a level of 120 minutes has 7200 seconds,
    // the credit is 3600, and it can be claimed after 3600 counted seconds instead of 7200.
    const auto credited = info.seconds + (info.speedUp ? levelSeconds / 2 : 0);
    std::int64_t totalSeconds = 0;
    for (const auto& level : group->levels())
        totalSeconds += level.minutes.value_or(0) * 60;
    // "claimable" needs the lvl < count test: a finished group has a level length of 0, which any
    // credited time would reach. "seconds" is the plain count, "elapsed" includes the speed-up
    // credit.
    return QVariantMap{{"groupId", QVariant::fromValue(static_cast<qint64>(info.groupId))},
                       {"title", group->localizedName()},
                       {"lvl", QVariant::fromValue(static_cast<qint64>(info.lvl))},
                       {"levelCount", QVariant::fromValue(static_cast<qint64>(count))},
                       {"seconds", QVariant::fromValue(static_cast<qint64>(info.seconds))},
                       {"levelSeconds", QVariant::fromValue(static_cast<qint64>(levelSeconds))},
                       {"elapsed", QVariant::fromValue(static_cast<qint64>(credited))},
                       {"totalSeconds", QVariant::fromValue(static_cast<qint64>(totalSeconds))},
                       {"speedUp", info.speedUp},
                       {"started", info.started},
                       {"completed", info.started && info.lvl >= count},
                       {"claimable", info.started && info.lvl < count && credited >= levelSeconds}};
}

std::vector<const CampEvoInfo*> EvolutionCampModel::listOrder() const {
    // The server's level decides: under way, then not started, then completed; larger id first.
    auto& manager = EvolutionsRuntime::of(this).manager();
    const auto rank = [&](const CampEvoInfo& info) {
        const auto group = manager.group(info.groupId);
        // An unknown group is ranked with a level count of 0 instead of being dropped. The callers
        // filter it out.
        const auto count = group ? static_cast<std::int64_t>(group->levelCount()) : 0;
        return listRank(info.started ? std::optional(info.lvl) : std::nullopt, count);
    };
    // The pointers lead into m_list and hold only until the next load replaces the map, so they
    // must not be kept. The one-second count changes the entries in place and does not move them.
    std::vector<const CampEvoInfo*> out;
    for (const auto& [id, info] : m_list)
        out.push_back(&info);
    std::sort(out.begin(), out.end(), [&](const CampEvoInfo* a, const CampEvoInfo* b) {
        return comesFirstInList(rank(*a), a->groupId, rank(*b), b->groupId);
    });
    return out;
}

QVariantList EvolutionCampModel::groups() const {
    QVariantList out;
    for (const CampEvoInfo* info : listOrder())
        if (auto e = entryOf(*info); !e.isEmpty()) out << e;
    return out;
}

QVariantMap EvolutionCampModel::entry(qint64 groupId, int) const {
    const auto it = m_list.find(groupId);
    return it == m_list.end() ? QVariantMap{} : entryOf(it->second);
}

// Unlike groups(), this keeps only groups marked as training camp. Both sides are lowered before
// the comparison, and an empty search lets all of them through.
QVariantList EvolutionCampModel::groupIds(const QString& search, int) const {
    QVariantList out;
    const auto needle = search.toLower();
    auto& manager = EvolutionsRuntime::of(this).manager();
    for (const CampEvoInfo* info : listOrder()) {
        const auto group = manager.group(info->groupId);
        if (!group || !group->trainingCamp) continue;
        if (!needle.isEmpty() && !group->localizedName().toLower().contains(needle)) continue;
        out << QVariant::fromValue(static_cast<qint64>(info->groupId));
    }
    return out;
}

// Ends a request with an error. The flag and the text are set before the signal so that the views
// read both in their new state. With a code the text is formatted with it, otherwise it is used as
// it stands. m_list is left alone, so the last loaded list stays on show.
void EvolutionCampModel::fail(const QString& key, std::optional<std::int64_t> code) {
    m_inProgress = false;
    m_error =
        code ? base::Localization::format(key, {QVariant::fromValue(*code)}) : base::Localization::text(key);
    Q_EMIT changed();
}

// Raises the loading flag, then checks for an identified player. Without one it asks for the
// sign-in screen, and fail() lowers the flag again. On false the caller must send nothing. The
// flag is not tested here because it is already true before the first load and during the reload
// after a start or claim; start() and claim() test it themselves.
bool EvolutionCampModel::beginRequest() {
    m_inProgress = true;
    Q_EMIT changed();
    if (!EvolutionsRuntime::of(this).campTransport()->playerIdentified()) {
        platform::NotificationCenter::shared().post(QStringLiteral("PresentAuthenticationViewController"),
                                                    {{QStringLiteral("object"), false}});
        fail(QStringLiteral("not_logged_game_center"));
        return false;
    }
    return true;
}

void EvolutionCampModel::loadCampList() {
    // The count stops first, so the old list does not move on while the request runs. A successful
    // reply starts it again.
    m_timer.stop();
    if (!beginRequest()) return;
    QPointer<EvolutionCampModel> self(this);
    EvolutionCampFunDao dao(EvolutionsRuntime::of(this).campTransport());
    qCInfo(lc::evolutions).noquote() << "Retrieve evo progress list";
    dao.getCampList([self](std::optional<std::int64_t> code, auto list) {
        if (!self) return;
        // No code means that no answer came, and a code other than 0 is a refusal. Both must end
        // in fail(), or the loading state would stay on.
        if (!code) return self->fail(QStringLiteral("network_error"));
        if (*code != 0) return self->fail(QStringLiteral("clan_unknown_error"), code);
        EvolutionsProgressDao progress;
        EvolutionsSpeedUpDao speedUps;
        // A reply without a list counts as an empty one, and the merge still runs.
        const auto entries = list && *list ? **list : std::vector<CampEvoOnListData>{};
        const auto& runtime = EvolutionsRuntime::of(self);
        self->m_list =
            mergeCampList(runtime.manager(), entries, progress, speedUps, runtime.ownedCardLookup());
        // The error and the flag are settled before either signal goes out, since the views read
        // them at once. bumpVersion comes ahead of changed, so the published progress is already
        // fresh when the lists are built again.
        self->m_error.clear();
        self->m_inProgress = false;
        self->m_timer.start();
        self->bumpVersion();
        Q_EMIT self->changed();
    });
}

void EvolutionCampModel::start(qint64 groupId, qint64 inventoryId) {
    const auto& runtime = EvolutionsRuntime::of(this);
    const auto group = runtime.manager().group(groupId);
    const auto card = runtime.ownedCard(inventoryId);
    // An unknown group, one outside the camp, or a card that is not found or not eligible ends the
    // call silently, before the loading state is touched.
    if (!group || !group->trainingCamp || !card || !group->isEligible(*card)) return;
    {
        // A card already under way in another evolution cannot start this one.
        EvolutionsProgressDao dao;
        const auto allowed = candidateCards(runtime.manager(), *group, runtime.ownedCards(), dao.loadAll());
        if (std::none_of(allowed.begin(), allowed.end(),
                         [&](const auto& c) { return c->inventoryId == card->inventoryId; }))
            return;
    }
    // The flag is tested first because beginRequest() raises it itself. With the order turned
    // round, the test would always stop the call.
    if (m_inProgress || !beginRequest()) return;
    QPointer<EvolutionCampModel> self(this);
    qCInfo(lc::evolutions).noquote() << "Start evo";
    // The group and the card are captured by value, so the callback still has them after this
    // function has returned.
    EvolutionCampFunDao(runtime.campTransport()).startEvolution(groupId, [self, group, card](auto code) {
        if (!self) return;
        if (!code) return self->fail(QStringLiteral("network_error"));
        if (*code != 0) return self->fail(QStringLiteral("clan_unknown_error"), code);
        EvolutionsProgressDao progress;
        // The card is bound after the reply has code 0, so a refused start leaves no stored
        // progress. The loading flag stays up until the reload that follows ends.
        bindCampStart(*group, *card, progress);
        self->m_error.clear();
        self->loadCampList();
    });
}

// The row is stored first, so the speed-up outlives this model. Marking the entry as well gives
// the half-level credit at once, without a reload. A group that is not in the list is still
// stored.
void EvolutionCampModel::speedUp(qint64 groupId) {
    EvolutionsSpeedUpDao().saveSpeedUp(groupId);
    if (auto it = m_list.find(groupId); it != m_list.end()) it->second.speedUp = true;
    Q_EMIT changed();
}

// The callback may be unset. It is tested before the call, and an unset one counts as not ready.
bool EvolutionCampModel::adReady() const {
    const auto& ad = EvolutionsRuntime::of(this).rewarded();
    return ad.ready && ad.ready();
}

bool EvolutionCampModel::prepareSpeedUp() {
    if (adReady()) return true;
    qCInfo(lc::evolutions).noquote() << "Ad not ready";
    // The retry is optional too. Readiness is asked again afterwards, and if the advert is still
    // loading the answer is false and the caller has to ask later.
    if (const auto& retry = EvolutionsRuntime::of(this).rewarded().retryLoad) retry();
    return adReady();
}

bool EvolutionCampModel::watchAdToSpeedUp(qint64 groupId) {
    const auto it = m_list.find(groupId);
    if (it == m_list.end() || !it->second.started || it->second.speedUp) return false;
    const auto group = EvolutionsRuntime::of(this).manager().group(groupId);
    if (!group || it->second.lvl >= static_cast<std::int64_t>(group->levelCount())) return false;
    const auto& ad = EvolutionsRuntime::of(this).rewarded();
    // show is tested first, so no advert load is started when there is no way to show one.
    if (!ad.show || !prepareSpeedUp()) return false;
    QPointer<EvolutionCampModel> self(this);
    ad.show([self, groupId] {
        // An earned reward is kept even when the screen closed while the advert ran.
        if (self)
            self->speedUp(groupId);
        else
            EvolutionsSpeedUpDao().saveSpeedUp(groupId);
    });
    // True says that the advert was handed over for showing, not that the reward was earned.
    return true;
}

void EvolutionCampModel::claim(qint64 groupId) {
    const auto it = m_list.find(groupId);
    if (it == m_list.end() || !it->second.started) return;
    // Copied before beginRequest(), whose signal can run other code. The iterator is not used
    // after this point.
    const bool withSpeedUp = it->second.speedUp;
    // One claim at a time: a second tap while the first runs sends nothing.
    if (m_inProgress || !beginRequest()) return;
    QPointer<EvolutionCampModel> self(this);
    qCInfo(lc::evolutions).noquote() << "Claim evo";
    EvolutionCampFunDao(EvolutionsRuntime::of(this).campTransport())
        .claimLevel(groupId, withSpeedUp, [self, groupId](auto code) {
            if (!self) return;
            if (!code) return self->fail(QStringLiteral("network_error"));
            if (*code != 0) return self->fail(QStringLiteral("clan_unknown_error"), code);
            EvolutionsProgressDao progress;
            EvolutionsSpeedUpDao speedUps;
            const auto& runtime = EvolutionsRuntime::of(self);
            // The stored rows move on before levelClaimed goes out, so a listener that reads them
            // sees the claimed level. m_list still holds the old level until the reload is done.
            applyCampClaim(runtime.manager(), groupId, progress, speedUps, runtime.ownedCardLookup());
            self->m_error.clear();
            Q_EMIT self->levelClaimed(groupId);
            self->loadCampList();
        });
}

// Adds a second to each started group, finished ones included, where it changes neither the level
// length nor "claimable". With nothing started there is no signal, so idle views are not redrawn
// each second. The next load replaces the counts.
void EvolutionCampModel::tick() {
    bool any = false;
    for (auto& [id, info] : m_list)
        if (info.started) {
            ++info.seconds;
            any = true;
        }
    if (any) Q_EMIT changed();
}

} // namespace zorv::evolutions
