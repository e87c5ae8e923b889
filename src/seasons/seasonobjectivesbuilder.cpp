/*
 * Turns the objective records of a downloaded package into season groups and hands them to
 * SeasonsService. The sink's buildAll() merges records by code, checks their fields and codes, and
 * runs one SeasonObjectivesBuilder for each record that is new. check() runs this and drops the
 * result, while add() runs it again, notes the codes taken and passes the groups on. The codes
 * noted by earlier add() calls are the state both read, so a package is judged against what was
 * applied before it.
 */
#include "seasons/seasonobjectivesbuilder.h"

#include "base/localization.h"
#include "base/runtimeerror.h"
#include "cards/carddao.h"
#include "cards/cardpresentation.h"
#include "seasons/eventcheckers.h"

#include <array>

namespace zorv::seasons {

namespace {
struct TypeInfo {
    SeasonObjectivesBuilderType type;
    const char* raw;
    const char* suffix;
};
// Entries must stand in the enum's order, because info() uses the enum value as the index:
// FUT_QUIZ is 5, and the entry at index 5 gives "_quiz". A new kind needs its entry at the same
// position here and a case in build().
constexpr std::array kTypes{
    TypeInfo{SeasonObjectivesBuilderType::NATION_FRIENDLY_WIN, "NATION_FRIENDLY_WIN", "_nation"},
    TypeInfo{SeasonObjectivesBuilderType::LEAGUE_FRIENDLY_WIN, "LEAGUE_FRIENDLY_WIN", "_league"},
    TypeInfo{SeasonObjectivesBuilderType::FORWARD_GOALS, "FORWARD_GOALS", "_forward"},
    TypeInfo{SeasonObjectivesBuilderType::MIDFIELDER_GOALS, "MIDFIELDER_GOALS", "_midfielder"},
    TypeInfo{SeasonObjectivesBuilderType::DEFENDER_GOALS, "DEFENDER_GOALS", "_defender"},
    TypeInfo{SeasonObjectivesBuilderType::FUT_QUIZ, "FUT_QUIZ", "_quiz"},
    TypeInfo{SeasonObjectivesBuilderType::WINGER_GOALS, "WINGER_GOALS", "_winger"},
    TypeInfo{SeasonObjectivesBuilderType::SILVER_MATCHES, "SILVER_MATCHES", "_silver"},
};
const TypeInfo& info(SeasonObjectivesBuilderType type) {
    return kTypes[static_cast<std::size_t>(type)];
}
} // namespace

// Unknown text gives an empty result instead of a default kind, and buildAll() turns that into a
// refusal. "forward_goals" is unknown too, since the comparison minds case.
std::optional<SeasonObjectivesBuilderType> builderTypeFromRaw(const QString& raw) {
    for (const auto& t : kTypes)
        if (raw == QLatin1String(t.raw)) return t.type;
    return std::nullopt;
}

QString builderTypeRaw(SeasonObjectivesBuilderType type) {
    return QString::fromLatin1(info(type).raw);
}

QString builderTypeSuffix(SeasonObjectivesBuilderType type) {
    return QString::fromLatin1(info(type).suffix);
}

// The card lookup is kept as a reference and must outlive the builder. rewardItem becomes the
// group's reward and has to be a card for build() to succeed; rewardItemChild is the reward of the
// single objective.
SeasonObjectivesBuilder::SeasonObjectivesBuilder(
    const cards::NationDao* nationDao, const cards::LeagueDao* leagueDao, const cards::ClubDao* clubDao,
    const cards::CardLookupProvider& cardLookupProvider, QString code, SeasonRewardItemPtr rewardItem,
    SeasonRewardItemPtr rewardItemChild, SeasonObjectivesBuilderType type, std::int64_t count)
    : m_nationDao(nationDao)
    , m_leagueDao(leagueDao)
    , m_clubDao(clubDao)
    , m_cards(cardLookupProvider)
    , m_code(std::move(code))
    , m_rewardItem(std::move(rewardItem))
    , m_rewardItemChild(std::move(rewardItemChild))
    , m_type(type)
    , m_count(count) {}

// An empty string still counts as a set name: build() tests whether the optional holds a value,
// not its length.
SeasonObjectivesBuilder& SeasonObjectivesBuilder::withName(const QString& name) {
    m_name = name;
    return *this;
}

SeasonObjectivesBuilder& SeasonObjectivesBuilder::withDescription(const QString& description) {
    m_description = description;
    return *this;
}

SeasonObjectivesBuilder& SeasonObjectivesBuilder::withVersionCheckPassed(bool passed) {
    m_versionCheckPassed = passed;
    return *this;
}

// Looks the reward card up first, because the default title and, for the nation and league kinds,
// the objective's text and checker come from it. With code "x", FORWARD_GOALS and count 5, the
// result is a group "x" holding one objective "x_forward" with count 5.
SeasonObjectiveGroupPtr SeasonObjectivesBuilder::build() const {
    if (!m_rewardItem || !m_rewardItem->isCard())
        throw base::RuntimeError("rewardItem is not CardRewardItem");
    const auto card = m_cards.cardLookup(m_rewardItem->cardId);
    if (!card) throw base::RuntimeError("card == nil");

    QString playerName;
    // Without a passed check the player name stays empty and a default title rests on the look's
    // name. A card named "pro card" in whatever letter case is shown as "Pro Card"; other names
    // are kept as they are.
    if (m_versionCheckPassed)
        playerName =
            card->name.toUpper() == QLatin1String("PRO CARD") ? QStringLiteral("Pro Card") : card->name;
    // A kind without a look of its own shows the shared fallback look's name.
    const QString groupName =
        m_name ? *m_name : cards::findPresentation(card->cardType).name + " " + playerName;

    const QString seasons = QStringLiteral("LocalizableSeasons");
    const auto text = [&](const char* key) {
        return base::Localization::text(QString::fromLatin1(key), seasons);
    };
    const auto desc = [&](const char* key, const QVariant& arg) {
        return base::Localization::format(QString::fromLatin1(key), {arg}, seasons);
    };
    const auto goals = [](std::int64_t (*f)(const SeasonObjectiveEvent&)) {
        return std::make_shared<EventCheckerFun>(f);
    };
    // QVariant has no constructor for long, which std::int64_t is on some platforms, so the number
    // goes in as qint64 to keep the conversion unambiguous.
    const qint64 count = m_count;

    QString name;
    QString description;
    EventCheckerPtr checker;
    switch (m_type) {
    case SeasonObjectivesBuilderType::NATION_FRIENDLY_WIN: {
        // The nation's name is a localization key and gets translated, while the league's name
        // below is shown as stored. A card without a nation gives an empty key, not an error; the
        // checker goes by nationId.
        const QString nationKey = card->nation && card->nation->name ? *card->nation->name : QString();
        name = base::Localization::text(nationKey);
        description = desc("season_win_friendly", name);
        checker = std::make_shared<SquadEventChecker>(
            std::make_shared<OneNationWinChecker>(MatchType::FRIENDLY, card->nationId));
        break;
    }
    case SeasonObjectivesBuilderType::LEAGUE_FRIENDLY_WIN:
        name = card->league && card->league->name ? *card->league->name : QString();
        description = desc("season_win_friendly", name);
        checker = std::make_shared<SquadEventChecker>(
            std::make_shared<OneLeagueWinChecker>(MatchType::FRIENDLY, card->leagueId));
        break;
    case SeasonObjectivesBuilderType::FORWARD_GOALS:
        name = text("season_forward_goals");
        description = desc("season_forward_goals_desc", count);
        checker = goals(SeasonObjectiveHelper::forwardGoals);
        break;
    case SeasonObjectivesBuilderType::MIDFIELDER_GOALS:
        name = text("season_midfielder_goals");
        description = desc("season_midfielder_goals_desc", count);
        checker = goals(SeasonObjectiveHelper::midfielderGoals);
        break;
    case SeasonObjectivesBuilderType::DEFENDER_GOALS:
        name = text("season_defender_goals");
        description = desc("season_defender_goals_desc", count);
        checker = goals(SeasonObjectiveHelper::defenderGoals);
        break;
    case SeasonObjectivesBuilderType::FUT_QUIZ:
        name = text("season_quiz");
        // The text shows a fixed 10, while m_count still goes into the objective as its count.
        description = desc("season_quiz_desc", 10);
        checker = goals(SeasonObjectiveHelper::duelOverNine);
        break;
    case SeasonObjectivesBuilderType::WINGER_GOALS:
        name = text("season_winger_goals");
        description = desc("season_winger_goals_desc", count);
        checker = goals(SeasonObjectiveHelper::wingerGoals);
        break;
    case SeasonObjectivesBuilderType::SILVER_MATCHES:
        name = text("season_silver_selection");
        description = desc("season_silver_selection_desc", count);
        checker = std::make_shared<SquadEventChecker>(std::make_shared<WinWith2SilverChecker>());
        break;
    }
    auto objective = std::make_shared<SeasonObjective>(m_code + builderTypeSuffix(m_type), 1000, name,
                                                       m_rewardItemChild, m_count, description, checker);
    return std::make_shared<SeasonObjectiveGroup>(
        m_code, 1000, groupName, m_description ? *m_description : text("season_complete_objectives"),
        m_rewardItem, std::vector<SeasonObjectivePtr>{objective});
}

packs::AdditionalObjective SeasonObjectivesBuilder::buildAdditionalObjective() const {
    packs::AdditionalObjective out;
    out.code = m_code;
    out.name = QStringLiteral("?");
    out.desc = QStringLiteral("?");
    if (m_rewardItem && m_rewardItem->isCard()) out.cardId = m_rewardItem->cardId;
    if (m_rewardItem && m_rewardItem->isPack()) out.pack = m_rewardItem->packCode;
    return out;
}

// ---- content sink ----

SeasonObjectivesContentSink::SeasonObjectivesContentSink(
    SeasonsService& seasons, const cards::CardLookupProvider& cards, const cards::NationDao* nations,
    const cards::LeagueDao* leagues, const cards::ClubDao* clubs, std::function<bool()> versionCheckPassed)
    : m_seasons(seasons)
    , m_cards(cards)
    , m_nations(nations)
    , m_leagues(leagues)
    , m_clubs(clubs)
    , m_versionCheckPassed(std::move(versionCheckPassed)) {}

// Throws packs::ContentError at the first problem, so the caller gets the groups of the whole
// package or none. No member changes here; each record that yields a group is also appended to
// fresh, unless that is null.
SeasonObjectiveGroups
SeasonObjectivesContentSink::buildAll(std::int64_t seasonNum,
                                      const std::vector<packs::AdditionalObjective>& records,
                                      std::vector<packs::AdditionalObjective>* fresh) const {
    // Because refuse() throws, the lines after each test can dereference type, cardId, pack and
    // count without testing again.
    const auto refuse = [](const std::string& message) { throw packs::ContentError(message); };
    // Records sharing a code give one group, from the later record, at the first one's place.
    std::vector<packs::AdditionalObjective> unique;
    // Maps a code to its index in unique: for records a, b, a it holds a at 0 and b at 1, and the
    // third record overwrites unique[0].
    std::map<QString, std::size_t> position;
    for (const auto& r : records) {
        if (const auto it = position.find(r.code); it != position.end()) {
            unique[it->second] = r;
        } else {
            position[r.code] = unique.size();
            unique.push_back(r);
        }
    }
    SeasonObjectiveGroups groups;
    QSet<QString> inPackage; // every group and objective code of this package so far
    for (const auto& r : unique) {
        if (r.code.isEmpty()) refuse("Objective code is empty");
        const auto type = r.type ? builderTypeFromRaw(*r.type) : std::nullopt;
        if (!type)
            refuse("SeasonObjectivesBuilderType not found for " + r.type.value_or(QString()).toStdString());
        if (!r.cardId) refuse("Card reward nil");
        if (!r.pack) refuse("Pack reward nil");
        // A missing count reads as 0 and is refused like a zero or negative one.
        if (r.count.value_or(0) <= 0) refuse("Count must be positive");
        const QString objectiveCode = r.code + builderTypeSuffix(*type);

        // Has to come before the collision tests: the codes of a record already added are in
        // m_takenCodes, so a repeat would be refused there instead of skipped.
        if (const auto it = m_added.find(r.code); it != m_added.end()) {
            // The same record again (the package applied twice) is already in place.
            if (it->second.seasonNum == seasonNum && it->second.record == r) continue;
            refuse("Objective code used by an earlier package: " + r.code.toStdString());
        }
        // Both codes are tested before either is inserted, so a record cannot collide with itself.
        // Two records can: a NATION_FRIENDLY_WIN record "a" takes "a" and "a_nation", and a later
        // record with the code "a_nation" is refused.
        for (const QString& code : {r.code, objectiveCode}) {
            if (SeasonsService::builtInCodes().contains(code))
                refuse("Objective code collides with a built-in code: " + code.toStdString());
            if (SeasonsService::isDailyShapedCode(code))
                refuse("Objective code collides with a daily code: " + code.toStdString());
            if (m_takenCodes.contains(code))
                refuse("Objective code used by an earlier package: " + code.toStdString());
            if (inPackage.contains(code))
                refuse("Objective code repeated in the package: " + code.toStdString());
        }
        inPackage.insert(r.code);
        inPackage.insert(objectiveCode);

        SeasonObjectivesBuilder builder(m_nations, m_leagues, m_clubs, m_cards, r.code,
                                        makeReward(SeasonRewardItem::card(*r.cardId)),
                                        makeReward(SeasonRewardItem::pack(*r.pack)), *type, *r.count);
        builder.withVersionCheckPassed(m_versionCheckPassed());
        try {
            groups.push_back(builder.build());
        } catch (const packs::ContentError&) {
            // Passed on unchanged; the other RuntimeErrors get the objective's code added, as in
            // "card == nil (objective x)".
            throw;
        } catch (const base::RuntimeError& e) {
            refuse(std::string(e.what()) + " (objective " + r.code.toStdString() + ")");
        }
        if (fresh) fresh->push_back(r);
    }
    return groups;
}

// Nothing is remembered from a check, which is why add() validates again for itself.
void SeasonObjectivesContentSink::check(std::int64_t seasonNum,
                                        const std::vector<packs::AdditionalObjective>& records) {
    buildAll(seasonNum, records, nullptr);
}

// buildAll() finishes before the first write, so a refused package leaves m_added, m_takenCodes
// and the service as they were.
void SeasonObjectivesContentSink::add(std::int64_t seasonNum,
                                      const std::vector<packs::AdditionalObjective>& records) {
    std::vector<packs::AdditionalObjective> fresh;
    auto groups = buildAll(seasonNum, records, &fresh);
    // Empty when there are no records or all of them were added before; the service is then not
    // called.
    if (groups.empty()) return;
    for (const auto& r : fresh) {
        m_added[r.code] = {seasonNum, r};
        m_takenCodes.insert(r.code);
        // Both optionals hold values here, since buildAll() puts a record into fresh only after
        // its type was recognised.
        m_takenCodes.insert(r.code + builderTypeSuffix(*builderTypeFromRaw(*r.type)));
    }
    m_seasons.addAdditionalSeasonGroupObjectives(seasonNum, groups);
}

} // namespace zorv::seasons
