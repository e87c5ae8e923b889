/*
 * Defines what each kind of duel question compares and how it is worded. cardValue() reduces a
 * card to one number per kind, which the game uses both to keep the four cards apart and to find
 * the highest. The text functions choose between outfield and goalkeeper wording by table lookup.
 * The tables are indexed by the enum's number, so their order and the enum's must change together.
 */
#include "minigames/duel/duelquestion.h"

#include "base/localization.h"
#include "base/stablehash.h"

namespace zorv::minigames {

namespace {

using cards::Stat;

// Entry i belongs to the kind numbered i, PAC (0) to PHY (5); the label and question tables below
// follow the same order.
constexpr std::array<Stat, 6> kAttributeStats = {Stat::Pace,      Stat::Shooting,  Stat::Passing,
                                                 Stat::Dribbling, Stat::Defending, Stat::Physical};
constexpr std::array<const char*, 6> kOutfieldLabels = {"pac", "sho", "pas", "dri", "def", "phy"};
// Goalkeepers reuse the six stats under other labels: kind PAC reads Stat::Pace for everyone but
// is shown as "div" on a keeper.
constexpr std::array<const char*, 6> kKeeperLabels = {"div", "kic", "han", "ref", "spe", "pos"};
constexpr std::array<const char*, 6> kOutfieldQuestions = {"duel_question_pac", "duel_question_sho",
                                                           "duel_question_pas", "duel_question_dri",
                                                           "duel_question_def", "duel_question_phy"};
constexpr std::array<const char*, 6> kKeeperQuestions = {"duel_question_div", "duel_question_kic",
                                                         "duel_question_han", "duel_question_ref",
                                                         "duel_question_spe", "duel_question_pos"};

// The question texts carry their one argument at %1.
QString format(const QString& key, const QString& argument) {
    return base::Localization::text(key).arg(argument);
}

} // namespace

bool isAttributeKind(DuelQuestionType kind) {
    // Relies on the six attributes being declared first, with PHY last among them; a kind inserted
    // before PHY would index past the six-entry tables.
    return static_cast<int>(kind) <= static_cast<int>(DuelQuestionType::PHY);
}

bool isNamingKind(DuelQuestionType kind) {
    return kind == DuelQuestionType::NAME || kind == DuelQuestionType::CLUB ||
           kind == DuelQuestionType::NATION;
}

QString rawValue(DuelQuestionType kind) {
    static const std::array<const char*, 10> names = {"PAC", "SHO",     "PAS",  "DRI",  "DEF",
                                                      "PHY", "OVERALL", "NAME", "CLUB", "NATION"};
    // Indexed by the enum's number, so a new kind needs its name at the same position.
    return QString::fromLatin1(names[std::size_t(kind)]);
}

std::int64_t cardValue(const cards::Card& card, DuelQuestionType kind) {
    // A missing attribute counts as 0, so two cards lacking it are equal and cannot share a
    // question.
    if (isAttributeKind(kind)) return card.vals.get(kAttributeStats[std::size_t(kind)]).value_or(0);
    switch (kind) {
    case DuelQuestionType::OVERALL:
        return card.overall;
    case DuelQuestionType::NAME:
        // The hash serves only to tell names apart; its size means nothing, which is why naming
        // kinds are never ranked by value.
        return base::stableHash(card.makeDisplayName());
    case DuelQuestionType::CLUB:
        // Cards without a club or clean name all get the same value, so at most one of them lands
        // in a club question.
        return base::stableHash(card.club && card.club->cleanName ? *card.club->cleanName : QString());
    case DuelQuestionType::NATION:
        return card.nationId;
    default:
        return 0;
    }
}

std::optional<QString> attributeLabelKey(bool goalkeeper, DuelQuestionType kind) {
    if (!isAttributeKind(kind)) return std::nullopt;
    const auto& labels = goalkeeper ? kKeeperLabels : kOutfieldLabels;
    return QString::fromLatin1(labels[std::size_t(kind)]);
}

QString makeQuestionText(const cards::Card& answer, DuelQuestionType kind) {
    // The answer card alone decides the wording, which fits the whole question because its cards
    // come from a single pool.
    const bool goalkeeper = answer.isGoalkeeper();
    if (isAttributeKind(kind)) {
        const auto& keys = goalkeeper ? kKeeperQuestions : kOutfieldQuestions;
        // The label key can be dereferenced here because attributeLabelKey() returns one for every
        // attribute kind.
        return format(QString::fromLatin1(keys[std::size_t(kind)]),
                      base::Localization::text(*attributeLabelKey(goalkeeper, kind)));
    }
    switch (kind) {
    case DuelQuestionType::OVERALL:
        return base::Localization::text(QStringLiteral("duel_question_overall"));
    case DuelQuestionType::NAME:
        return format(QStringLiteral("duel_question_name"), answer.makeDisplayName());
    case DuelQuestionType::CLUB:
        return format(QStringLiteral("duel_question_club"),
                      answer.club && answer.club->cleanName ? *answer.club->cleanName : QString());
    case DuelQuestionType::NATION:
        // The nation's name is a localisation key and is translated first, while the club's clean
        // name is inserted as it stands.
        return format(QStringLiteral("duel_question_nation"),
                      answer.nation && answer.nation->name ? base::Localization::text(*answer.nation->name)
                                                           : QString());
    default:
        return {};
    }
}

} // namespace zorv::minigames
