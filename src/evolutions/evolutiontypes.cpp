/*
 * Holds the rules by which a finished match earns task points and by which levels change a card.
 * An objective picks its checker and text keys once, in its constructor; a match must then pass
 * the mode and starter tests before the task's own score counts. On the card side, a level runs
 * its bonuses in order over the card's current values. A group decides whether a card may enter
 * and whether the stored progress has filled the current level.
 */
#include "evolutions/evolutiontypes.h"

#include "base/fatal.h"
#include "base/localization.h"
#include "base/localizedtext.h"
#include "base/runtimeerror.h"
#include "base/shownname.h"
#include "cards/cardpresentation.h"
#include "evolutions/evolutionrequirements.h"
#include "packs/inventorycard.h"

#include <algorithm>

namespace zorv::evolutions {

namespace {
constexpr std::int64_t kMaxValue = 99;
const QString kSBCTable = QStringLiteral("LocalizableSBC");

struct BonusTypeInfo {
    EvolutionBonusType type;
    const char* name;
    const char* outfieldKey;
    const char* goalkeeperKey;
};
// Rows must stay in raw-value order, because infoOf indexes by raw value minus one: DRI_REF is 4
// and sits at index 3.
constexpr std::array<BonusTypeInfo, 7> kBonusTypes{{
    {EvolutionBonusType::PAC_DIV, "PAC_DIV", "pac", "div"},
    {EvolutionBonusType::SHO_HAN, "SHO_HAN", "sho", "han"},
    {EvolutionBonusType::PAS_KIC, "PAS_KIC", "pas", "kic"},
    {EvolutionBonusType::DRI_REF, "DRI_REF", "dri", "ref"},
    {EvolutionBonusType::DEF_SPE, "DEF_SPE", "def", "spe"},
    {EvolutionBonusType::PHY_POS, "PHY_POS", "phy", "pos"},
    {EvolutionBonusType::OVERALL, "OVERALL", "OVR", "OVR"},
}};
const BonusTypeInfo& infoOf(EvolutionBonusType type) {
    // There is no bounds check here, so the type must hold one of the values 1 to 7.
    return kBonusTypes[static_cast<size_t>(type) - 1];
}

const char* taskWord(EvolutionTaskType type) {
    switch (type) {
    case EvolutionTaskType::SCORE:
        return "score";
    case EvolutionTaskType::PLAY:
        return "play";
    case EvolutionTaskType::WIN:
        return "win";
    case EvolutionTaskType::WIN_BY_2:
        return "winby2";
    case EvolutionTaskType::CLEAN_SHEET:
        return "clean_sheet";
    }
    // Reached only by a value outside the enum. Without a default label, compilers can warn when a
    // new task type is left out.
    return "";
}

std::shared_ptr<const EvolutionEventChecker> checkerFor(EvolutionTaskType type, MatchType matchType) {
    switch (type) {
    case EvolutionTaskType::SCORE:
        return std::make_shared<EvolutionGoalEventChecker>(matchType);
    case EvolutionTaskType::PLAY:
        return std::make_shared<EvolutionPlayMatchEventChecker>(matchType);
    case EvolutionTaskType::WIN:
        return std::make_shared<EvolutionWinMatchEventChecker>(matchType);
    case EvolutionTaskType::WIN_BY_2:
        return std::make_shared<EvolutionWinAtLeast2GoalsEventChecker>(matchType);
    case EvolutionTaskType::CLEAN_SHEET:
        return std::make_shared<EvolutionCleanSheetEventChecker>(matchType);
    }
    return nullptr;
}
} // namespace

QString matchTypeName(MatchType type) {
    switch (type) {
    case MatchType::FRIENDLY:
        return QStringLiteral("FRIENDLY");
    case MatchType::FUT_CHAMPIONS_ONLINE:
        return QStringLiteral("FUT_CHAMPIONS_ONLINE");
    case MatchType::DRAFT_OFFLINE:
        return QStringLiteral("DRAFT_OFFLINE");
    case MatchType::DRAFT_ONLINE:
        return QStringLiteral("DRAFT_ONLINE");
    case MatchType::TOURNAMENT:
        return QStringLiteral("TOURNAMENT");
    }
    return {};
}

std::optional<EvolutionBonusType> bonusTypeFromRaw(std::int64_t raw) {
    // Tested on the full 64-bit number, because the enum is one byte wide: cast first, 257 would
    // wrap to 1 and pass as PAC_DIV.
    if (raw < 1 || raw > 7) return std::nullopt;
    return static_cast<EvolutionBonusType>(raw);
}

// The match is exact and case-sensitive, so "pac_div" ends in the throw.
EvolutionBonusType bonusTypeFromString(const QString& text) {
    for (const auto& info : kBonusTypes)
        if (text == QLatin1String(info.name)) return info.type;
    throw base::RuntimeError("unknown EvolutionBonusType");
}

QString bonusTypeName(EvolutionBonusType type) {
    return QString::fromLatin1(infoOf(type).name);
}

QString localizedShortName(bool goalkeeper, EvolutionBonusType type) {
    const auto& info = infoOf(type);
    return base::Localization::text(QString::fromLatin1(goalkeeper ? info.goalkeeperKey : info.outfieldKey))
        .toUpper();
}

std::optional<cards::Stat> statOf(EvolutionBonusType type) {
    switch (type) {
    case EvolutionBonusType::PAC_DIV:
        return cards::Stat::Pace;
    case EvolutionBonusType::SHO_HAN:
        return cards::Stat::Shooting;
    case EvolutionBonusType::PAS_KIC:
        return cards::Stat::Passing;
    case EvolutionBonusType::DRI_REF:
        return cards::Stat::Dribbling;
    case EvolutionBonusType::DEF_SPE:
        return cards::Stat::Defending;
    case EvolutionBonusType::PHY_POS:
        return cards::Stat::Physical;
    case EvolutionBonusType::OVERALL:
        // The empty result is what tells applyBonuses to change the overall instead of a face
        // attribute.
        return std::nullopt;
    }
    return std::nullopt;
}

QString taskTypeName(EvolutionTaskType type) {
    switch (type) {
    case EvolutionTaskType::SCORE:
        return QStringLiteral("SCORE");
    case EvolutionTaskType::PLAY:
        return QStringLiteral("PLAY");
    case EvolutionTaskType::WIN:
        return QStringLiteral("WIN");
    case EvolutionTaskType::WIN_BY_2:
        return QStringLiteral("WIN_BY_2");
    case EvolutionTaskType::CLEAN_SHEET:
        return QStringLiteral("CLEAN_SHEET");
    }
    return {};
}

QString EvolutionBonus::description(bool goalkeeper) const {
    QString text = QStringLiteral("+%1").arg(points);
    if (limit) text += QStringLiteral("| %1").arg(*limit);
    return text + QLatin1Char(' ') + localizedShortName(goalkeeper, evolutionBonusType);
}

// With 3 points and limit 85, 80 becomes 83, 84 becomes 85 and 86 stays 86. Without a limit, 98
// becomes 99.
std::int64_t EvolutionBonus::apply(std::int64_t base) const {
    std::int64_t value = base;
    if (!limit || base <= *limit) {
        value = base + points;
        if (limit) value = std::min(value, *limit);
    }
    return std::min(value, kMaxValue);
}

bool EvolutionMatchEvent::startsCard(std::int64_t inventoryId, std::int64_t cardId) const {
    // Entries after the eleventh are ignored; a shorter list is searched whole.
    const auto count = std::min<std::size_t>(starters.size(), 11);
    return std::any_of(starters.begin(), starters.begin() + static_cast<std::ptrdiff_t>(count),
                       [&](const Starter& s) {
                           // A starter without an inventory id can still match through its
                           // catalogue id.
                           return (s.inventoryId && *s.inventoryId == inventoryId) || s.cardId == cardId;
                       });
}

std::int64_t EvolutionEventChecker::points(const EvolutionMatchEvent& event, std::int64_t inventoryId,
                                           std::int64_t cardId) const {
    // An event without a mode earns nothing. Both tests run before scored(), so the subclasses
    // look at the goals alone.
    if (!event.matchType || *event.matchType != matchType) return 0;
    if (!event.startsCard(inventoryId, cardId)) return 0;
    return scored(event);
}

EvolutionObjective::EvolutionObjective(MatchType matchType, EvolutionTaskType taskType, std::int64_t total)
    : total(total)
    , taskType(taskType)
    , matchType(matchType) {
    // A total of 0 would count as reached before any match, since isCurrentLevelDone only asks
    // whether progress is below the total.
    base::require(total > 0, "EvolutionObjective.total <= 0");
    const char* matchWord = nullptr;
    switch (matchType) {
    case MatchType::FRIENDLY:
        matchWord = "friendly";
        break;
    case MatchType::FUT_CHAMPIONS_ONLINE:
        matchWord = "champions";
        break;
    case MatchType::TOURNAMENT:
        matchWord = "tournament";
        break;
    default:
        base::fatalStop(("Wrong matchtype " + matchTypeName(matchType)).toStdString());
    }
    // WIN_BY_2 in a tournament gives the suffix "winby2_tournament", so the name key is
    // "evo_task_name_winby2_tournament". Changing a word here means changing the keys in the
    // translation table too.
    const QString suffix =
        QString::fromLatin1(taskWord(taskType)) + QLatin1Char('_') + QString::fromLatin1(matchWord);
    name = QStringLiteral("evo_task_name_") + suffix;
    description = QStringLiteral("evo_task_desc_") + suffix;
    squadChecker = checkerFor(taskType, matchType);
}

QString EvolutionObjective::localizedName() const {
    // The member keeps the key, and the text is looked up at each call.
    return base::shownName(base::Localization::text(name, kSBCTable));
}
QString EvolutionObjective::localizedDescription() const {
    return base::shownName(base::Localization::text(description, kSBCTable));
}

void EvolutionLevel::applyBonuses(packs::InventoryCard& card) const {
    // A level without bonuses leaves the card as it is, even when it names a card type.
    if (!bonuses || bonuses->empty()) return;
    // Checked before the loop, so a level with no card type to set fails before any value has
    // changed.
    base::require(cardType.has_value(), "EvolutionLevel with bonuses has no cardType");
    for (const auto& bonus : *bonuses) {
        if (const auto stat = statOf(bonus.evolutionBonusType)) {
            // Each bonus starts from the value the previous one left, so +2 and then +3 on a 70
            // give 75.
            card.setStat(*stat, bonus.apply(card.getStat(*stat)));
        } else {
            card.setOverall(bonus.apply(card.getOverall()));
        }
    }
    card.setCardType(*cardType);
}

const std::vector<EvolutionLevel>& EvolutionGroup::levels() const {
    // levelCount() comes through here as well, so isCompleted() also stops for a group without
    // levels once it has progress.
    if (!evolutionLevels) base::fatalStop("EvolutionGroup " + std::to_string(id) + " has no evolutionLevels");
    return *evolutionLevels;
}

QString EvolutionGroup::localizedName() const {
    return name ? base::shownName(base::Localization::text(*name, kSBCTable)) : QString();
}

bool EvolutionGroup::isEligible(const packs::InventoryCard& card) const {
    // The goalkeeper and presentation tests read the catalogue card, while the requirements get
    // the card as passed in, so a card evolved so far can pass or fail them differently from its
    // catalogue card.
    const auto& catalogue = card.catalogueCard();
    if (catalogue.isGoalkeeper()) return false;
    if (cards::findPresentation(catalogue.cardType).dynamic) return false;
    if (card.onSale) return false;
    // Without a requirements list, passing the tests above is enough; otherwise every requirement
    // must hold.
    if (requirements)
        for (const auto& requirement : *requirements)
            if (!requirement->isFulfilled(card)) return false;
    return true;
}

bool EvolutionGroup::isCompleted() const {
    // evolutionLevel counts finished levels and so is also the index of the current one: in a
    // group of three, 2 means the last level is running and 3 means completed.
    return evolutionProgress && evolutionProgress->evolutionLevel >= static_cast<std::int64_t>(levelCount());
}

bool EvolutionGroup::isCurrentLevelDone() const {
    // These tests guard the index below: past them, the level lies between 0 and levelCount() - 1.
    if (!evolutionProgress || isCompleted() || evolutionProgress->evolutionLevel < 0) return false;
    const auto& level = levels()[static_cast<size_t>(evolutionProgress->evolutionLevel)];
    // A missing objectives list means not done, whereas an empty list falls through the loop and
    // counts as done.
    if (!level.evolutionObjectives) return false;
    const auto& objectives = *level.evolutionObjectives;
    // Progress holds three task counters, and taskProgress() returns the third for any higher
    // index, so the loop ends there.
    for (std::size_t i = 0; i < objectives.size() && i < 3; ++i)
        if (evolutionProgress->taskProgress(i) < objectives[i].total) return false;
    return true;
}

} // namespace zorv::evolutions
