// The built-in objective groups of the eight seasons. Every code is the key of stored progress:
// never rename one, only add.
#include "base/localization.h"
#include "base/shownname.h"
#include "seasons/eventcheckers.h"
#include "seasons/seasonsservice.h"

namespace zorv::seasons {

namespace {

// Picks the branch in build() and with it the columns that count. Nation to Winger lead to the
// group templates of SeasonsService, CardTasks to a group with one or two tasks, and the three
// ladders to functions that hold their own numbers and take only the season from the row.
enum class Shape : std::uint8_t {
    Nation,
    League,
    Silver,
    Midfielder,
    Defender,
    Winger,
    CardTasks,
    PlayOfflineLadder,
    PlayOnlineLadder,
    ChampionsLadder
};
// What a card-task row can ask for; taskObjective() turns each value into an objective. None marks
// an unused slot.
enum class Task : std::uint8_t { None, Tournament, OnlineDraft, PackAndPlay };

// Up to two tasks with the codes of their objectives. An empty {} in a row gives None twice; a row
// with a single task spells out Task::None for the second.
struct Tasks {
    Task first = Task::None;
    const char* firstCode = "";
    Task second = Task::None;
    const char* secondCode = "";
};

// Template rows: code, title, count, pack, reward card, nation or league id, nation key.
// Card-task rows: group code, title, group XP (in `count`), task pack, reward card, tasks.
struct GroupRow {
    // From 1 to 8. builtInGroups() compares it with the normalized season, so a row with any other
    // number would never be built.
    int season;
    Shape shape;
    // Null in the ladder rows, where {} stands in this column and the ladder function supplies the
    // code. QString::fromUtf8() turns null into a null QString, so build() can convert it before
    // looking at the shape.
    const char* code;
    const char* title;
    // The total to reach in template rows, such as 5 in "gilwellobj", but the group's XP in
    // card-task rows, such as 1500 in "ballongroup", where the totals come from taskObjective().
    std::int64_t count;
    // In card-task rows this is the reward of each task, while the card is the reward of the whole
    // group.
    const char* pack;
    std::int64_t cardId;
    // A nation id in Nation rows and a league id in League rows, two separate number ranges: 7
    // goes with "belgium" in "belierobj" but is a league in "tavinhoobj". The other shapes leave
    // it 0 and do not read it.
    std::int64_t refId;
    // Filled in Nation rows only. League rows do without it, because their name is looked up by
    // refId.
    const char* nationKey;
    Tasks tasks;
};

// The order within a season is the display order, with the season's ladder as its last row. The
// progress tables store codes without a season, so a code must be unique across all eight: season
// 4 has "pemwoodobj" and season 5 therefore "pemwoodobj1", just as "stoekobj1" in season 6 stands
// beside "stoekobj" in season 1. The entries are plain literals; QStrings and translated texts are
// made only when build() runs.
const GroupRow kGroups[] = {
    {1, Shape::Nation, "reinbrinkobj", "FOUNDATIONS Reinbrink", 5, "85+", 318708, 34, "the_netherlands", {}},
    {1, Shape::Nation, "nuclucciobj", "TRAILBLAZERS Nuclucci", 5, "85+", 318709, 27, "italy", {}},
    {1, Shape::Nation, "gilwellobj", "RUSH Gilwell", 5, "85+", 318698, 95, "usa", {}},
    {1, Shape::Nation, "morbyobj", "SEASON REWARD Morby", 5, "85+", 318693, 14, "england", {}},
    {1, Shape::Nation, "boricobj", "FLASHBACK Borić", 5, "84+", 318641, 37, "poland", {}},
    {1, Shape::Winger, "rosesobj", "PLAYER MOMENTS Roses", 10, "84+", 318639, 0, {}, {}},
    {1, Shape::Nation, "aradoobj", "TRACK STARS Arado", 5, "84+", 318603, 38, "portugal", {}},
    {1, Shape::League, "taledobj", "CENTURIONS Taled", 5, "84+", 318602, 29, {}, {}},
    {1, Shape::League, "strandsenobj", "WINTER CHAMPIONS Strandsen", 5, "84+", 318586, 2, {}, {}},
    {1, Shape::League, "dueauobj", "TOTY HM Dueau", 5, "84+", 318587, 5, {}, {}},
    {1, Shape::Nation, "yardmoreobj", "NUMEROFUT Yardmore", 5, "84+", 318550, 14, "england", {}},
    {1, Shape::Nation, "wextonobj", "ICON Wexton", 5, "84+", 318551, 95, "usa", {}},
    {1, Shape::Nation, "aassenobj", "BIRTHDAY Aassen", 4, "84+", 318446, 36, "norway", {}},
    {1, Shape::Nation, "queientoobj", "FANTASY Queiento", 5, "84+", 318445, 38, "portugal", {}},
    {1, Shape::Nation, "pearesobj", "CUSTOM Peares", 5, "84+", 318442, 45, "spain", {}},
    {1, Shape::League, "engvikobj", "FUTURE STARS Engvik", 5, "84+", 318444, 2, {}, {}},
    {1, Shape::Midfielder, "stoekobj", "FUTURE STARS ICON Stoek", 10, "83+", 300556, 0, {}, {}},
    {1, Shape::Silver, "queieiraobj", "RTTF UCL Queieira", 5, "83+", 300555, 0, {}, {}},
    {1, Shape::PlayOfflineLadder, {}, {}, 0, {}, 0, 0, {}, {}},
    {2, Shape::Nation, "rosilhoobj", "RTTF CONFERENCE Rosilho", 5, "86+", 319031, 54, "brazil", {}},
    {2, Shape::Nation, "rooisobj", "UEL DREAMCHASERS Roois", 5, "86+", 319061, 18, "france", {}},
    {2, Shape::League, "yardridgeobj", "UECL DREAMCHASERS Yardridge", 5, "86+", 319032, 1, {}, {}},
    {2, Shape::Nation, "tereraobj", "END OF ERA Terera", 5, "86+", 318892, 45, "spain", {}},
    {2, Shape::League, "rosglianoobj", "GRASSROOT Rosgliano", 5, "86+", 319015, 3, {}, {}},
    {2, Shape::Nation, "duelleobj", "TOTS MOMENTS Duelle", 5, "85+", 318831, 18, "france", {}},
    {2, Shape::Silver, "brainhoobj", "TOTS HIGHLIGHTS Brainho", 5, "85+", 318770, 0, {}, {}},
    {2, Shape::Midfielder, "eckmannobj", "SBCP Eckmann", 3, "85+", 318769, 0, {}, {}},
    {2, Shape::Nation, "nasaoobj", "FOUNDATIONS Nasão", 5, "85+", 318750, 38, "portugal", {}},
    {2, Shape::ChampionsLadder, {}, {}, 0, {}, 0, 0, {}, {}},
    {3, Shape::Nation, "grainskiobj", "TRAILBLAZERS Graiński", 5, "87+", 319387, 37, "poland", {}},
    {3, Shape::League, "chamlaelleobj", "RUSH Chamlaelle", 5, "87+", 319287, 5, {}, {}},
    {3, Shape::Nation, "guezobj", "SEASON REWARD Guez", 5, "87+", 319288, 52, "argentina", {}},
    {3, Shape::Nation, "morcottobj", "FLASHBACK Morcott", 5, "87+", 319247, 14, "england", {}},
    {3, Shape::PlayOnlineLadder, {}, {}, 0, {}, 0, 0, {}, {}},
    {4, Shape::Silver, "lindhorstobj", "PLAYER MOMENTS Lindhorst", 4, "90+", 322018, 0, {}, {}},
    {4, Shape::League, "torrrariobj", "TRACK STARS Torrrari", 5, "90+", 322019, 3, {}, {}},
    {4, Shape::League, "tavinhoobj", "CENTURIONS Tavinho", 5, "90+", 322020, 7, {}, {}},
    {4, Shape::League, "vauierobj", "WINTER CHAMPIONS Vauier", 5, "89+", 320586, 5, {}, {}},
    {4, Shape::Nation, "langwoodobj", "TOTY HM Langwood", 3, "89+", 320588, 95, "usa", {}},
    {4, Shape::Nation, "ashsworthobj", "NUMEROFUT Ashsworth", 3, "89+", 320585, 70, "canada", {}},
    {4, Shape::Nation, "lutanaobj", "ICON Lutana", 5, "89+", 319595, 56, "colombia", {}},
    {4, Shape::Nation, "pemwoodobj", "BIRTHDAY Pemwood", 5, "89+", 319572, 14, "england", {}},
    {4, Shape::Nation, "ellsworthobj", "FANTASY Ellsworth", 3, "88+", 320523, 42, "scotland", {}},
    {4, Shape::Midfielder, "lewicobj", "CUSTOM Lewić", 8, "88+", 320526, 0, {}, {}},
    {4, Shape::Nation, "dahariobj", "FUTURE STARS Dahari", 3, "88+", 319581, 97, "algeria", {}},
    {4, Shape::League, "langcottobj", "FUTURE STARS ICON Langcott", 5, "88+", 319582, 1, {}, {}},
    {4, Shape::Nation, "pemleyobj", "RTTF UCL Pemley", 5, "88+", 319541, 14, "england", {}},
    {4, Shape::League, "alharouiobj", "RTTF CONFERENCE Al-Haroui", 5, "88+", 319542, 29, {}, {}},
    {4,
     Shape::CardTasks,
     "ballongroup",
     "END OF ERA Radak",
     1500,
     "86+",
     319482,
     0,
     {},
     {Task::Tournament, "ballon1", Task::OnlineDraft, "ballon2"}},
    {4, Shape::PlayOfflineLadder, {}, {}, 0, {}, 0, 0, {}, {}},
    {5, Shape::League, "ekokoobj", "UEL DREAMCHASERS Ekoko", 5, "92+", 322781, 2, {}, {}},
    {5, Shape::Nation, "nordvikobj", "UECL DREAMCHASERS Nordvik", 4, "92+", 322730, 46, "sweden", {}},
    {5, Shape::League, "brackwellobj", "END OF ERA Brackwell", 7, "92+", 322440, 11, {}, {}},
    {5, Shape::Nation, "yardholwellobj", "GRASSROOT Yardholwell", 7, "92+", 322402, 14, "england", {}},
    {5, Shape::Nation, "faaoobj", "TOTS MOMENTS Faão", 5, "91+", 322307, 54, "brazil", {}},
    {5, Shape::League, "fonvauardobj", "TOTS HIGHLIGHTS Fonvauard", 5, "91+", 322308, 5, {}, {}},
    {5, Shape::League, "konbiobj", "SBCP Konbi", 5, "91+", 322309, 1, {}, {}},
    {5, Shape::Nation, "souinhoobj", "FOUNDATIONS Souinho", 10, "92+", 322310, 54, "brazil", {}},
    {5, Shape::League, "radsworthobj", "TRAILBLAZERS Radsworth", 5, "91+", 322304, 1, {}, {}},
    {5, Shape::Nation, "veldsteinobj", "RUSH Veldstein", 5, "91+", 322294, 34, "the_netherlands", {}},
    {5, Shape::Nation, "vauchamandobj", "SEASON REWARD Vauchamand", 5, "91+", 322181, 18, "france", {}},
    {5, Shape::Nation, "oleverriaobj", "FLASHBACK Oleverría", 3, "91+", 322183, 83, "mexico", {}},
    {5, Shape::Nation, "pemwoodobj1", "PLAYER MOMENTS Pemwood", 5, "91+", 322251, 14, "england", {}},
    {5,
     Shape::CardTasks,
     "veldhoffdijkseason5",
     "GRASSROOT Veldhoffdijk",
     2000,
     "90+",
     322074,
     0,
     {},
     {Task::PackAndPlay, "veldhoffdijkseason15", Task::OnlineDraft, "veldhoffdijkseason25"}},
    {5, Shape::Nation, "gouilhoobj", "TRACK STARS Gouilho", 5, "89+", 322104, 54, "brazil", {}},
    {5, Shape::League, "adayeobj", "CENTURIONS Adaye", 5, "89+", 322105, 2, {}, {}},
    {5, Shape::ChampionsLadder, {}, {}, 0, {}, 0, 0, {}, {}},
    {6,
     Shape::Nation,
     "feldfeldsteinobj",
     "WINTER CHAMPIONS Feldfeldstein",
     10,
     "93+",
     322085,
     34,
     "the_netherlands",
     {}},
    {6, Shape::Nation, "kingsstanbyobj", "TOTY HM Kingsstanby", 5, "93+", 323092, 70, "canada", {}},
    {6, Shape::Nation, "urezobj", "NUMEROFUT Urez", 6, "93+", 323076, 52, "argentina", {}},
    {6, Shape::Nation, "rosrelloobj", "ICON Rosrello", 6, "93+", 323077, 27, "italy", {}},
    {6, Shape::Nation, "echaraobj", "BIRTHDAY Echara", 5, "93+", 323058, 83, "mexico", {}},
    {6, Shape::Winger, "lanldiniobj", "FANTASY Lanldini", 14, "93+", 323022, 0, {}, {}},
    {6, Shape::Nation, "fonberotobj", "CUSTOM Fonberot", 7, "93+", 323009, 18, "france", {}},
    {6, Shape::League, "valuelaobj", "FUTURE STARS Valuela", 7, "93+", 322964, 2, {}, {}},
    {6, Shape::League, "grubmannobj", "FUTURE STARS ICON Grubmann", 7, "93+", 322929, 1, {}, {}},
    {6, Shape::Nation, "delnoneobj", "RTTF UCL Delnone", 5, "92+", 322894, 27, "italy", {}},
    {6, Shape::Nation, "rootobj", "RTTF CONFERENCE Root", 5, "92+", 322897, 18, "france", {}},
    {6, Shape::Nation, "norhamobj", "UEL DREAMCHASERS Norham", 7, "92+", 322877, 14, "england", {}},
    {6, Shape::Midfielder, "stoekobj1", "UECL DREAMCHASERS Stoek", 7, "92+", 322828, 0, {}, {}},
    {6,
     Shape::CardTasks,
     "limaoobj",
     "TOTS MOMENTS Limão",
     2000,
     "92+",
     322779,
     0,
     {},
     {Task::Tournament, "limaogroup", Task::None, ""}},
    {6,
     Shape::CardTasks,
     "boabiobj",
     "TOTS HIGHLIGHTS Boabi",
     2000,
     "92+",
     322777,
     0,
     {},
     {Task::OnlineDraft, "boabigroup", Task::None, ""}},
    {6,
     Shape::CardTasks,
     "pelttiobj",
     "SBCP Peltti",
     2000,
     "92+",
     322778,
     0,
     {},
     {Task::PackAndPlay, "pelttigroup", Task::None, ""}},
    {6, Shape::PlayOnlineLadder, {}, {}, 0, {}, 0, 0, {}, {}},
    {7, Shape::Nation, "belierobj", "END OF ERA Belier", 7, "94+", 326925, 7, "belgium", {}},
    {7, Shape::Nation, "thornmoreobj", "GRASSROOT Thornmore", 7, "94+", 322967, 14, "england", {}},
    {7, Shape::Nation, "rosinhoobj", "TOTS MOMENTS Rosinho", 7, "94+", 324375, 38, "portugal", {}},
    {7, Shape::Nation, "fieverriaobj", "TOTS HIGHLIGHTS Fieverría", 7, "94+", 326856, 52, "argentina", {}},
    {7, Shape::League, "khabiobj", "SBCP Khabi", 5, "94+", 326857, 29, {}, {}},
    {7, Shape::League, "loraresobj", "FOUNDATIONS Lorares", 7, "94+", 326676, 2, {}, {}},
    {7, Shape::Nation, "peadoobj", "TRAILBLAZERS Peado", 3, "94+", 326681, 45, "spain", {}},
    {7, Shape::League, "fainhoobj", "RUSH Fainho", 7, "94+", 326682, 7, {}, {}},
    {7, Shape::Nation, "naveraobj", "SEASON REWARD Navera", 7, "94+", 326684, 45, "spain", {}},
    {7, Shape::Nation, "orilloobj", "FLASHBACK Orillo", 7, "94+", 326552, 45, "spain", {}},
    {7, Shape::Nation, "strandbergobj", "PLAYER MOMENTS Strandberg", 3, "94+", 326519, 13, "denmark", {}},
    {7, Shape::Nation, "marpelotobj", "TRACK STARS Marpelot", 7, "94+", 326533, 7, "belgium", {}},
    {7, Shape::Nation, "carncottobj", "CENTURIONS Carncott", 7, "94+", 326850, 25, "republic_of_ireland", {}},
    {7, Shape::Silver, "schalerobj", "WINTER CHAMPIONS Schaler", 2, "94+", 326851, 0, {}, {}},
    {7,
     Shape::Nation,
     "grubdreihorstobj",
     "TOTY HM Grubdreihorst",
     7,
     "94+",
     326854,
     34,
     "the_netherlands",
     {}},
    {7, Shape::Defender, "carnleyobj", "NUMEROFUT Carnley", 3, "94+", 326492, 0, {}, {}},
    {7, Shape::Nation, "langmorwellobj", "ICON Langmorwell", 4, "94+", 326498, 95, "usa", {}},
    {7, Shape::League, "limadoobj", "BIRTHDAY Limado", 7, "94+", 326500, 3, {}, {}},
    {7, Shape::League, "trabiobj", "FANTASY Trabi", 7, "94+", 325455, 3, {}, {}},
    {7, Shape::Nation, "tavilhoobj", "CUSTOM Tavilho", 7, "94+", 325428, 54, "brazil", {}},
    {7, Shape::Nation, "kingsgilerobj", "FUTURE STARS Kingsgiler", 7, "94+", 325433, 95, "usa", {}},
    {7, Shape::Nation, "laaultobj", "FUTURE STARS ICON Laault", 7, "93+", 324353, 7, "belgium", {}},
    {7, Shape::Nation, "laardobj", "RTTF UCL Laard", 7, "93+", 324364, 18, "france", {}},
    {7,
     Shape::Nation,
     "molecklingobj",
     "RTTF CONFERENCE Moleckling",
     7,
     "93+",
     324363,
     34,
     "the_netherlands",
     {}},
    {7, Shape::League, "thorntonobj", "TOTS HIGHLIGHTS Thornton", 10, "93+", 323343, 1, {}, {}},
    {7, Shape::League, "bervauelleobj", "UEL DREAMCHASERS Bervauelle", 7, "93+", 323288, 5, {}, {}},
    {7, Shape::Nation, "peiesobj", "UECL DREAMCHASERS Peies", 5, "92+", 323283, 38, "portugal", {}},
    {7,
     Shape::CardTasks,
     "zieenkogroup",
     "FOUNDATIONS Zieenko",
     2000,
     "93+",
     323113,
     0,
     {},
     {Task::Tournament, "zieenkoobj", Task::None, ""}},
    {7,
     Shape::CardTasks,
     "faglianogoup",
     "TRAILBLAZERS Fagliano",
     2000,
     "93+",
     323115,
     0,
     {},
     {Task::OnlineDraft, "faglianoobj", Task::None, ""}},
    {7,
     Shape::CardTasks,
     "veldhorstgroup",
     "RUSH Veldhorst",
     2000,
     "93+",
     323117,
     0,
     {},
     {Task::PackAndPlay, "veldhorstobj", Task::None, ""}},
    {7, Shape::PlayOfflineLadder, {}, {}, 0, {}, 0, 0, {}, {}},
    {8, Shape::Nation, "heredoobj", "TOTS HIGHLIGHTS Heredo", 7, "94+", 326929, 45, "spain", {}},
    {8, Shape::Defender, "marenkoobj", "TOTS HIGHLIGHTS Marenko", 3, "94+", 326931, 0, {}, {}},
    {8,
     Shape::CardTasks,
     "braaoobjgroup",
     "SEASON REWARD Braão",
     2000,
     "all_86",
     326893,
     0,
     {},
     {Task::Tournament, "braaogroup", Task::None, ""}},
    {8,
     Shape::CardTasks,
     "limilhoobjgroup",
     "TOTS HIGHLIGHTS Limilho",
     2000,
     "all_86",
     326932,
     0,
     {},
     {Task::OnlineDraft, "limilhogroup", Task::None, ""}},
    {8, Shape::ChampionsLadder, {}, {}, 0, {}, 0, 0, {}, {}},
};

// Despite its name it reads UTF-8, which titles with letters such as ć or ń need. Read as Latin-1,
// these would come out as wrong characters.
QString latin(const char* text) {
    return QString::fromUtf8(text);
}

// Each task is worth 1500 XP, separate from the XP of its group. The total is 1 for a tournament
// or an online draft and 3 for pack and play. The pack is the reward of this one task.
SeasonObjectivePtr taskObjective(Task task, const QString& code, const QString& pack) {
    const auto reward = makeReward(SeasonRewardItem::pack(pack));
    switch (task) {
    case Task::Tournament:
        return std::make_shared<SeasonObjective>(code, 1500, seasonText("win_tournament"), reward, 1,
                                                 seasonText("win_tournament"),
                                                 std::make_shared<TournamentWinChecker>());
    case Task::OnlineDraft:
        return std::make_shared<SeasonObjective>(code, 1500, seasonText("win_draft_online"), reward, 1,
                                                 seasonText("win_tournament"),
                                                 std::make_shared<DraftOnlineWinChecker>());
    case Task::PackAndPlay:
        // The total 3 and the 3 in the description are separate numbers and have to be changed
        // together. The check is a plain function wrapped in EventCheckerFun, where the other two
        // tasks use a checker class.
        return std::make_shared<SeasonObjective>(
            code, 1500, seasonText("season_pack_and_play"), reward, 3,
            seasonFormat("season_pack_and_play_desc", {3}),
            std::make_shared<EventCheckerFun>(SeasonObjectiveHelper::packAndPlayWon));
    // None falls through to the null at the end. With each enumerator listed and no default, a
    // compiler that checks switches can point out a task added later without a case.
    case Task::None:
        break;
    }
    return nullptr;
}

// Builds a group whose objectives ask for the same thing with different totals. Their codes are
// made from the prefix and the index, or taken from `codes`. A filled `codes` needs at least as
// many entries as `totals`, because it is read by the same index without a check. The objective
// texts are formats that take the total; the group's texts are fixed.
SeasonObjectiveGroupPtr ladder(const QString& groupCode, const QString& prefix, std::int64_t objectiveXP,
                               const char* objectivePack, std::int64_t groupXP, const char* groupPack,
                               const char* nameKey, const char* descKey, const char* groupName,
                               const char* groupDesc, const std::vector<std::int64_t>& totals,
                               const std::vector<QString>& codes, const EventCheckerPtr& checker) {
    std::vector<SeasonObjectivePtr> objectives;
    for (std::size_t i = 0; i < totals.size(); ++i) {
        // The index goes into the code, not the total: with the prefix "season_play_onffline_6_"
        // the totals 10 to 50 get the endings 0 to 4. A total inserted before others would shift
        // their codes and attach stored progress to other steps, so a new one belongs at the end.
        const auto code = codes.empty() ? prefix + QString::number(i) : codes[i];
        // The steps share one checker object, so a checker that kept state for a single objective
        // would mix them up. The casts to qint64 select a definite QVariant constructor, as
        // std::int64_t can be a long, for which the choice may be ambiguous.
        objectives.push_back(std::make_shared<SeasonObjective>(
            code, objectiveXP, seasonFormat(nameKey, {qint64(totals[i])}),
            makeReward(SeasonRewardItem::pack(latin(objectivePack))), totals[i],
            seasonFormat(descKey, {qint64(totals[i])}), checker));
    }
    return std::make_shared<SeasonObjectiveGroup>(
        groupCode, groupXP, seasonText(groupName), seasonText(groupDesc),
        makeReward(SeasonRewardItem::pack(latin(groupPack))), std::move(objectives));
}

SeasonObjectiveGroupPtr playOfflineLadder(int season) {
    struct Row {
        const char* group;
        const char* prefix;
        const char* objectivePack;
        const char* groupPack;
    };
    // A season other than 1 and 4 gets the last set, which the table uses for season 7. The group
    // codes and prefixes are keys of stored progress and must keep exactly this spelling.
    const Row row = season == 1   ? Row{"play_offline_6", "season_play_onffline_6_", "83+", "84+"}
                    : season == 4 ? Row{"play_offline_4_25", "season_play_onffline_4_25_", "86+", "87+"}
                                  : Row{"play_offline_77_25", "season_play_onffline_77_25_", "90+", "93+"};
    // The steps and the group are worth 1000 XP each in all three seasons; only codes and packs
    // differ. Season 1 gives 83+ per step and 84+ for the group, season 7 gives 90+ and 93+. The
    // empty list of codes makes ladder() number them from the prefix.
    return ladder(latin(row.group), latin(row.prefix), 1000, row.objectivePack, 1000, row.groupPack,
                  "season_play_draft_offline_name", "season_play_draft_offline", "season_play_offline_vi",
                  "season_play_offline_vi_desc", {10, 20, 30, 40, 50}, {},
                  std::make_shared<PlayDraftOfflineMatchChecker>());
}

// Season 3 has its own values and any other season gets those of season 6, the second season in
// the table with this ladder. The digits inside the codes do not follow the season number: season
// 3 uses "season7_play_online_99". They identify stored progress, so they stay as they are.
SeasonObjectiveGroupPtr playOnlineLadder(int season) {
    const bool three = season == 3;
    // Season 3 gives 1000 XP and 85+ per step, and 1000 XP and 86+ for the group. Season 6 gives
    // 1500 XP in both places, with 89+ and 92+. The tournament checker is wrapped in a
    // SquadEventChecker, while the offline ladder passes its checker bare.
    return ladder(three ? "season7_play_online_99" : "season6_play_online_999",
                  three ? "season_play_online_99_" : "season_play_online_999_", three ? 1000 : 1500,
                  three ? "85+" : "89+", three ? 1000 : 1500, three ? "86+" : "92+", "season_play_online_5",
                  "season_play_online_5_desc", "season_play_online_v", "season_play_online_v",
                  {10, 20, 30, 40, 50}, {},
                  std::make_shared<SquadEventChecker>(std::make_shared<TournamentPlayedChecker>()));
}

SeasonObjectiveGroupPtr championsLadder(int season) {
    // Tail and stem keep the codes of seasons 2, 5 and 8 apart. The first step is "fut2_champ_610"
    // in season 2, "fut2_champ_610xyz" in season 5 and "fut2_champ_1610xyz" in season 8. Without
    // the tail, seasons 2 and 5 would share one stored count.
    const char* tail = season == 2 ? "" : "xyz";
    const char* stem = season == 8 ? "16" : "6";
    const auto code = [&](const char* head, int t) {
        return latin(head) + latin(stem) + QString::number(t) + latin(tail);
    };
    // These numbers are part of the codes and not the totals. Codes and totals are paired by
    // position, with 10, 20, 40 and 60 below, so the code built from 40 counts towards 60. The
    // second head is spelled differently and is just as much part of a stored key.
    const std::vector<QString> codes{code("fut2_champ_", 10), code("fut52champ_", 20),
                                     code("fut2_champ_", 30), code("fut2_champ_", 40)};
    // Season 2 gives 84+ per step and 85+ for the group, season 5 gives 88+ and 89+, and season 8,
    // as the remaining case, 91+ and 93+.
    const char* objectivePack = season == 2 ? "84+" : season == 5 ? "88+" : "91+";
    const char* groupPack = season == 2 ? "85+" : season == 5 ? "89+" : "93+";
    // The prefix stays empty because ladder() ignores it when codes are given. Each step is worth
    // 2000 XP and the group 3000.
    return ladder("play_fut_champ_" + QString::number(season), {}, 2000, objectivePack, 3000, groupPack,
                  "season_fut_champ_1", "season_fut_champ_1_desc", "season_fut_champ_i",
                  "season_fut_champ_i_desc", {10, 20, 40, 60}, codes,
                  std::make_shared<SquadEventChecker>(std::make_shared<FutChampionsScoredChecker>()));
}

// Turns one table row into a new group, with its texts looked up at the time of the call. The
// strings are converted ahead of the switch for every shape, although the ladders use none of
// them.
SeasonObjectiveGroupPtr build(const GroupRow& r) {
    const QString code = latin(r.code);
    const QString title = base::shownName(latin(r.title));
    const QString pack = latin(r.pack);
    switch (r.shape) {
    case Shape::Nation:
        return SeasonsService::makeNationWinGroup(code, r.count, pack, title, r.cardId, r.refId,
                                                  latin(r.nationKey));
    // Id 29 reads the text "season_league_29", so a League row with a new id needs a text under
    // that key as well.
    case Shape::League:
        // Shown with our own league name, found by the league's id.
        return SeasonsService::makeLeagueWinGroup(code, r.count, pack, title, r.cardId, r.refId,
                                                  seasonText("season_league_" + QString::number(r.refId)));
    // From here to Winger neither refId nor the nation key is passed on, which is why those rows
    // leave them empty.
    case Shape::Silver:
        return SeasonsService::makeSilverGroup(code, r.count, pack, title, r.cardId);
    case Shape::Midfielder:
        return SeasonsService::makeMidfielderGoalsGroup(code, r.count, pack, title, r.cardId);
    case Shape::Defender:
        return SeasonsService::makeDefenderGoalsGroup(code, r.count, pack, title, r.cardId);
    case Shape::Winger:
        return SeasonsService::makeWingerGoalsGroup(code, r.count, pack, title, r.cardId);
    // Here `count` is the group's XP and the card its reward. "ballongroup" becomes two objectives
    // of 1500 XP with an 86+ pack each, inside a group of 1500 XP that gives card 319482.
    case Shape::CardTasks: {
        // The first task is added without a test, so a card-task row has to name one; Task::None
        // here would put a null objective into the group. Only the second is optional.
        std::vector<SeasonObjectivePtr> tasks{taskObjective(r.tasks.first, latin(r.tasks.firstCode), pack)};
        if (r.tasks.second != Task::None)
            tasks.push_back(taskObjective(r.tasks.second, latin(r.tasks.secondCode), pack));
        return std::make_shared<SeasonObjectiveGroup>(
            code, r.count, title, seasonText("season_complete_objectives"),
            makeReward(SeasonRewardItem::card(r.cardId)), std::move(tasks));
    }
    case Shape::PlayOfflineLadder:
        return playOfflineLadder(r.season);
    case Shape::PlayOnlineLadder:
        return playOnlineLadder(r.season);
    case Shape::ChampionsLadder:
        return championsLadder(r.season);
    }
    // Reached only when the shape matches no case. builtInGroups() adds the result without a null
    // test, so a new shape needs a case of its own.
    return nullptr;
}

} // namespace

// Goes through the whole table and builds the matching rows in table order. The groups are made
// anew on each call, so changing a returned group leaves the table and later results alone.
SeasonObjectiveGroups SeasonsService::builtInGroups(std::int64_t season) {
    // Whatever is outside 1 to 7 reads as 8, so 0 or 12 gives the groups of season 8 and not an
    // empty list.
    const auto s = normalizedSeason(season);
    SeasonObjectiveGroups out;
    for (const auto& row : kGroups)
        if (row.season == s) out.push_back(build(row));
    return out;
}

} // namespace zorv::seasons
