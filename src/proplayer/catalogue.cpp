/*
 * Builds the fixed set of parts once, then answers lookups, prices and level questions. The add
 * functions fill one Builder inside the ProPlayerPartDao constructor, which moves the names into
 * storage of its own and indexes each part by name, in a map and a probed table, and by kind and
 * index in a direct table. Prices and getPartsForXp() both multiply a part's bonus sum by 3.33,
 * bringing 0..30 onto roughly 0..100. For kits, balls and shoes the index follows from the row's
 * place, so reordering rows changes what stored words decode to.
 */
#include "proplayer/catalogue.h"

#include "base/fatal.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zorv::proplayer {

namespace {

// Base prices before the kind's factor: entry 0 serves parts without bonuses, entry 99 a bonus sum
// of 30. The table rises throughout, so a larger sum never costs less within one kind.
constexpr std::array<int, 100> kPriceTable = {
    15,   16,   18,   21,   25,   29,   34,   39,   45,   52,   60,   68,   76,   86,   96,   106,  118,
    129,  142,  155,  168,  183,  197,  213,  229,  245,  263,  280,  299,  318,  337,  357,  378,  399,
    421,  443,  466,  489,  513,  538,  563,  589,  615,  642,  669,  697,  726,  755,  784,  814,  845,
    876,  908,  940,  973,  1007, 1041, 1075, 1110, 1146, 1182, 1218, 1256, 1293, 1331, 1370, 1409, 1449,
    1490, 1531, 1572, 1614, 1656, 1699, 1743, 1787, 1832, 1877, 1922, 1968, 2015, 2062, 2110, 2158, 2207,
    2256, 2306, 2356, 2407, 2458, 2510, 2563, 2616, 2669, 2723, 2777, 2832, 2888, 2944, 3000};

// Tenths, so the product is exact integer arithmetic (0.9 x 1000 must give 900, not 899).
int typeFactorTenths(ProPlayerPartType type) {
    // Shoes cost 1.2 times the base price and socks 0.8 times; a kind not listed costs exactly the
    // base.
    switch (type) {
    case ProPlayerPartType::BALL:
        return 11;
    case ProPlayerPartType::SHORTS:
        return 9;
    case ProPlayerPartType::SOCKS:
        return 8;
    case ProPlayerPartType::SHOES:
        return 12;
    default:
        return 10;
    }
}

// Each level needs k * k + 9 more experience than the one before, and the entries hold running
// totals: 10, 23, 41 and so on up to 329241 at entry 98.
std::array<std::int64_t, 100> makeThresholds() {
    std::array<std::int64_t, 100> t{};
    std::int64_t sum = 0;
    for (int n = 0; n < 99; ++n) {
        const std::int64_t k = n + 1;
        sum += k * k + 9;
        t[static_cast<std::size_t>(n)] = sum;
    }
    // Set directly; the running sum would have given 339250. It must stay above entry 98, because
    // levelFromXp() takes the first entry greater than the total.
    t[99] = 340000;
    return t;
}

// One row serves socks, shorts and jersey alike: flag and name form the description, and the key
// ends the image names.
struct KitRow {
    const char* flag;
    const char* name;
    const char* key;
};

// Rows 1..31 are made-up players of real nations; row 32 is a national kit.
constexpr std::array<KitRow, 32> kKitRows = {{
    {"🇦🇷", "Valdera", "valdera"},
    {"🇵🇹", "Rocarno", "rocarno"},
    {"🇫🇷", "Delmarre", "delmarre"},
    {"🇧🇷", "Juninho Sal", "juninhosal"},
    {"🇳🇴", "Haaverud", "haaverud"},
    {"🇪🇬", "Marzouk", "marzouk"},
    {"🇧🇪", "Debrouck", "debrouck"},
    {"🇵🇱", "Lewandrak", "lewandrak"},
    {"🇭🇷", "Modrevic", "modrevic"},
    {"🇩🇪", "Kleinmuth", "kleinmuth"},
    {"🇪🇸", "Perazal", "perazal"},
    {"🇳🇱", "Van Dorsen", "vandorsen"},
    {"🏴󠁧󠁢󠁥󠁮󠁧󠁿", "Kanefield", "kanefield"},
    {"🇮🇹", "Bellucci", "bellucci"},
    {"🇺🇾", "Suaresco", "suaresco"},
    {"🇰🇷", "Son Heejin", "sonheejin"},
    {"🇸🇳", "Manedou", "manedou"},
    {"🇯🇵", "Takemura", "takemura"},
    {"🇲🇦", "Hakimou", "hakimou"},
    {"🇨🇴", "Jamerez", "jamerez"},
    {"🇩🇰", "Eriksholm", "eriksholm"},
    {"🇬🇭", "Asamoa", "asamoa"},
    {"🇺🇸", "Pulisford", "pulisford"},
    {"🇲🇽", "Ochorena", "ochorena"},
    {"🇸🇪", "Ibrandt", "ibrandt"},
    {"🇨🇲", "Etoumba", "etoumba"},
    {"🇷🇸", "Vlahovan", "vlahovan"},
    {"🇨🇭", "Xhakari", "xhakari"},
    {"🇳🇬", "Osimeru", "osimeru"},
    {"🇦🇹", "Alabern", "alabern"},
    {"🇨🇦", "Davidsen", "davidsen"},
    {"🇧🇪", "Belgium", "belgium"},
}};

// The balls of the great finals, named as the game names its competitions (the image keys keep
// their codes).
struct BallRow {
    // The unique name that lookups use. Its number is unrelated to the index: BALL25 stands in the
    // third row and so has index 3.
    const char* name;
    const char* image;
    const char* desc;
};

// The row's place, counted from 1, is the ball's index. A new ball belongs at the end, together
// with a new entry in kLateBallPoints and a higher loop bound in addBalls().
constexpr std::array<BallRow, 35> kBallRows = {{
    {"BALL_WC_2022_F", "ball_wc2022_final", "2022 Globe Cup Final"},
    {"BALLUCL23", "ball_ucl_2023_final", "2023 Star Cup Final"},
    {"BALL25", "ball_ucl_2022_final", "2022 Star Cup Final"},
    {"BALL24", "ball_ucl_final_2021", "2021 Star Cup Final"},
    {"BALL20", "ball_euro_2020_final", "2020 Nations Cup Final"},
    {"BALL23", "ball_ucl_2020_final", "2020 Star Cup Final"},
    {"BALL22", "ball_ucl_fianl_2019", "2019 Star Cup Final"},
    {"BALL2", "ball_wc2018_final", "2018 Globe Cup Final"},
    {"BALL21", "ball_ucl_2018_final", "2018 Star Cup Final"},
    {"BALL6", "ball_ucl_2017_final", "2017 Star Cup Final"},
    {"BALL18", "ball_euro_2016_final", "2016 Nations Cup Final"},
    {"BALL28", "ball_ucl_2016_final", "2016 Star Cup Final"},
    {"BALL27", "ball_ucl_2015_final", "2015 Star Cup Final"},
    {"BALL12", "ball_wc_2014_final", "2014 Globe Cup Final"},
    {"BALL26", "ball_ucl_2014_final", "2014 Star Cup Final"},
    {"BALL16", "ball_euro_2012_final", "2012 Nations Cup Final"},
    {"BALL10", "ball_wc_2010_final", "2010 Globe Cup Final"},
    {"BALL14", "ball_euro_2008_final", "2008 Nations Cup Final"},
    {"BALL8", "ball_wc_2006_final", "2006 Globe Cup Final"},
    {"BALL_WC_2022", "ball_wc2022", "2022 Globe Cup"},
    {"BALL19", "ball_euro_2020", "2020 Nations Cup"},
    {"BALL30", "ball_wc2018", "2018 Globe Cup"},
    {"BALL5", "ball_ucl_2017", "2017 Star Cup"},
    {"BALL17", "ball_euro_2016", "2016 Nations Cup"},
    {"BALL11", "ball_wc_2014", "2014 Globe Cup"},
    {"BALL29", "ball_ucl_final_2013", "2013 Star Cup Final"},
    {"BALL15", "ball_euro_2012", "2012 Nations Cup"},
    {"BALL9", "ball_wc_2010", "2010 Globe Cup"},
    {"BALL13", "ball_euro_2008", "2008 Nations Cup"},
    {"BALL7", "ball_wc_2006", "2006 Globe Cup"},
    {"BALL31", "ball_euro_2024", "2024 Nations Cup"},
    {"BALL32", "ball_euro_2024_final", "2024 Nations Cup Final"},
    {"BALL33", "ball_ucl_2024", "2024 Star Cup"},
    {"BALL34", "ball_ca_2024", "2024 Southern Nations"},
    {"BALL35", "ball_copa_2024_final", "2024 Southern Nations Final"},
}};
// Bonus points for indexes 31..35, where the falling count in addBalls() has run out: 31 - i is
// already 0 at index 31.
constexpr std::array<int, 5> kLateBallPoints = {2, 4, 1, 3, 5};

// Boot model names by index 1..30; the image words are our own, with no maker in them.
constexpr std::array<const char*, 30> kBootDescs = {
    "Copa Pure",    "Speedportal",    "Speedportal",   "Speedportal",    "Future Ultimate",
    "Copa Pure",    "Ultra Ultimate", "Vapor 14",      "11 Pro",         "Future Ultimate",
    "Phantom GX",   "Copa Pure",      "Superfly",      "Ultra Ultimate", "Crazyfast",
    "Superfly",     "Superfly",       "Phantom GX",    "Speedportal",    "Ultra Ultimate",
    "Speedportal",  "Superfly",       "Superfly",      "Superfly 9 KM",  "Strike Elite",
    "Phantom Luna", "Phantom GX",     "Tiempo Legend", "Velocity Pro",   "Speedportal Leyenda"};

// Image names for eyebrows whose numbering follows no pattern; the first of each pair is the
// drawing, the second its outline.
struct EyebrowRow {
    const char* man1;
    const char* man2;
    const char* woman1;
    const char* woman2;
};

// Holds the parts while they can still be changed. The reference add() returns lets the caller
// fill in bonuses and description, and it survives later adds because the vector stores pointers:
// growth moves those, not the parts.
struct Builder {
    std::vector<std::shared_ptr<ProPlayerPart>> parts;

    ProPlayerPart& add(ProPlayerPartType type, std::int64_t index, const QString& name, QStringList men,
                       QStringList women) {
        auto part = std::make_shared<ProPlayerPart>();
        part->index = index;
        part->name = name;
        part->images = std::move(men);
        part->imagesForWoman = std::move(women);
        part->proPlayerPartType = type;
        parts.push_back(part);
        return *part;
    }
    ProPlayerPart& add(ProPlayerPartType type, std::int64_t index, const QString& name, QStringList both) {
        return add(type, index, name, both, both);
    }
};

// The literals include flag emoji, so they have to be decoded as UTF-8; a Latin-1 conversion would
// garble them.
QString s(const char* text) {
    return QString::fromUtf8(text);
}
QString n(const char* prefix, int number) {
    return s(prefix) + QString::number(number);
}

void addBalls(Builder& b) {
    b.add(ProPlayerPartType::BALL, 0, "BALL1", {"ball"});
    for (int i = 1; i <= 35; ++i) {
        const auto& row = kBallRows[static_cast<std::size_t>(i - 1)];
        auto& part = b.add(ProPlayerPartType::BALL, i, s(row.name), {s(row.image)});
        // Points fall from 30 at index 1 to 1 at index 30. From 31 on the late table applies, so
        // index 32 gets 4.
        const int points = i <= 30 ? 31 - i : kLateBallPoints[static_cast<std::size_t>(i - 31)];
        part.bonuses = std::vector<ProPlayerBonus>{{ProPlayerBonusType::DRI_REF, points}};
        part.desc = s(row.desc);
    }
}

void addFace(Builder& b) {
    using T = ProPlayerPartType;
    b.add(T::HAND, 0, "HAND1", {"pro_man_hand_skin", "pro_man_hand_outline"},
          {"pro_woman_hand_skin", "pro_woman_hand"});
    b.add(T::SKIN, 0, "SKIN1", {"pro_man_skin", "pro_man"}, {"pro_woman_skin", "pro_woman"});
    // Only the first four rows are filled; the other eight hold null pointers. The i < 4 test
    // below keeps them from being read.
    static constexpr std::array<EyebrowRow, 12> brows = {{
        {"pro_man_eyebrows1", "pro_man_eyebrows_outline2", "pro_woman_eyebrows1",
         "pro_woman_eyebrows1_outline"},
        {"pro_man_eyebrows2", "pro_man_eyebrows_outline1", "pro_woman_eyebrows2",
         "pro_woman_eyebrows2_outline"},
        {"pro_man_eyebrows3", "pro_man_eyebrows_outline3", "pro_woman_eyebrow3",
         "pro_woman_eyebrow3_outline"},
        {"pro_man_eyebrows4", "pro_man_eyebrows_outline4", "pro_woman_eyebrows13",
         "pro_woman_eyebrows13_outline"},
    }};
    for (int i = 0; i < 12; ++i) {
        if (i < 4) {
            const auto& r = brows[static_cast<std::size_t>(i)];
            b.add(T::EYEBROWS, i, n("EYEBROWS", i + 1), {s(r.man1), s(r.man2)}, {s(r.woman1), s(r.woman2)});
        } else {
            // From here the names follow the number, but differently by sex: index 4 gives
            // pro_man_eyebrows5 with pro_man_eyebrows_outline5, and pro_woman_eyebrow5 with
            // pro_woman_eyebrow5_outline.
            const int k = i + 1;
            b.add(T::EYEBROWS, i, n("EYEBROWS", k),
                  {n("pro_man_eyebrows", k), n("pro_man_eyebrows_outline", k)},
                  {n("pro_woman_eyebrow", k), n("pro_woman_eyebrow", k) + "_outline"});
        }
    }
    b.add(T::EYES, 0, "EYES1", {"pro_man_eyes_color", "pro_man_eyes"},
          {"pro_woman_eyes_color", "pro_woman_eyes"});
    b.add(T::EYES, 1, "EYES2", {"pro_man_eyes_color", "pro_man_eyes_chinese"},
          {"pro_woman_eyes_color", "pro_woman_eyes_chinese"});

    // Hair: the series skips HAIR6 (index 5); the men's and women's drawings are numbered apart.
    b.add(T::HAIR, 0, "HAIR1", {"pustak", "pustak"}, {"pro_woman_hair0", "pro_woman_hair0_outline"});
    // Men's image numbers for indexes 1..4: index 1 draws pro_man_hair4, while the women's number
    // equals the index.
    static constexpr std::array<int, 4> earlyMen = {4, 2, 3, 1};
    for (int i = 1; i <= 4; ++i) {
        const int m = earlyMen[static_cast<std::size_t>(i - 1)];
        b.add(T::HAIR, i, n("HAIR", i + 1), {n("pro_man_hair", m), n("pro_man_hair", m) + "_outline"},
              {n("pro_woman_hair", i), n("pro_woman_hair", i) + "_outline"});
    }
    // Index 5 stays empty in the key table, so findPart() returns null for it. Closing the gap
    // would shift every later hair index and change what stored words mean. From here the women's
    // image number is one less than the index.
    b.add(T::HAIR, 6, "HAIR7", {"pro_man_hair6", "pro_man_hair6_outline"},
          {"pro_woman_hair5", "pro_woman_hair5_outline"});
    for (int i = 7; i <= 16; ++i) {
        const int m = i;
        QStringList men = {n("pro_man_hair", m), n("pro_man_hair_outline", m)};
        // At index 8 the men's list is reversed, with the outline image first.
        if (i == 8) men = QStringList{men[1], men[0]};
        b.add(T::HAIR, i, n("HAIR", i + 1), men,
              {n("pro_woman_hair", i - 1), n("pro_woman_hair", i - 1) + "_outline"});
    }

    b.add(T::BEARD, 0, "BEARD1", {"pustak", "pustak"});
    b.add(T::BEARD, 1, "BEARD2", {"pro_man_beard", "pro_man_beard_outline"});
    // The image number is one less than the name's: BEARD3 has index 2 and draws pro_man_beard2.
    for (int k = 3; k <= 16; ++k)
        b.add(T::BEARD, k - 1, n("BEARD", k), {n("pro_man_beard", k - 1), n("pro_man_beard_outline", k - 1)});
}

// Adds a plain default at index 0, without bonuses, and then one garment per kit row at indexes
// 1..32. Names join the series and the index, as in SOCKS_12, so the series text must differ
// between kinds or the constructor stops on a duplicate.
void addKit(Builder& b, ProPlayerPartType type, const char* defaultName, const char* seriesName,
            const char* garmentImage, const char* garmentWord, ProPlayerBonusType bonus) {
    const QString garment = s(garmentImage);
    b.add(type, 0, s(defaultName), {"pro_man_" + garment}, {"pro_woman_" + garment});
    for (int k = 1; k <= 32; ++k) {
        const auto& row = kKitRows[static_cast<std::size_t>(k - 1)];
        // The default jersey image is the short-sleeved shirt; the rows carry their own shirts.
        const QString stem = type == ProPlayerPartType::JERSEY ? QStringLiteral("shirt_") : garment + "_";
        auto& part = b.add(type, k, n(seriesName, k), {"pro_man_" + stem + s(row.key)},
                           {"pro_woman_" + stem + s(row.key)});
        // The formula gives 32 at the first row, so the cap holds rows 1 to 3 at 30; row 4 gets 29
        // and row 32 gets 1.
        part.bonuses = std::vector<ProPlayerBonus>{{bonus, std::min(30, 33 - k)}};
        part.desc = s(row.flag) + " " + s(row.name) + " " + s(garmentWord);
    }
}

void addShoes(Builder& b) {
    b.add(ProPlayerPartType::SHOES, 0, "MALE_SHOES", {"shoe1_classic", "shoe2_classic_shoe"});
    for (int i = 1; i <= 30; ++i) {
        // The name's number is one above the index: index 1 is MALE_SHOES2 and index 2 is SHOES3.
        const QString name = i == 1 ? QStringLiteral("MALE_SHOES2") : n("SHOES", i + 1);
        auto& part = b.add(ProPlayerPartType::SHOES, i, name, {n("shoe1_model", i), n("shoe2_model", i)});
        // Splits the index over two bonuses that add up to it again: 5 becomes 3 and 2, 30 becomes
        // 15 and 15. At index 1 the second half is 0 and is left out, so no empty bonus is stored.
        // Unlike the kits, later shoes are the stronger ones.
        std::vector<ProPlayerBonus> bonuses{{ProPlayerBonusType::SHO_HAN, (i + 1) / 2}};
        if (i / 2 > 0) bonuses.push_back({ProPlayerBonusType::PAS_KIC, i / 2});
        part.bonuses = std::move(bonuses);
        part.desc = s(kBootDescs[static_cast<std::size_t>(i - 1)]);
    }
}

// Noses carry no bonuses, so each costs the lowest base price, 15, and getPartsForXp() passes them
// over.
void addNoses(Builder& b) {
    b.add(ProPlayerPartType::NOSE, 0, "NOSE1", {"pro_man_nose"}, {"pro_woman_nose"});
    for (int k = 2; k <= 12; ++k)
        b.add(ProPlayerPartType::NOSE, k - 1, n("NOSE", k), {n("pro_man_nose", k)}, {n("pro_woman_nose", k)});
}

} // namespace

// A part without a bonus list sums to 0, which partPrice() accepts: it costs the first table
// entry, not nothing.
std::int64_t ProPlayerPart::bonusSum() const {
    std::int64_t sum = 0;
    if (bonuses)
        for (const auto& b : *bonuses)
            sum += b.points;
    return sum;
}

std::int64_t ProPlayerPart::price() const {
    return partPrice(proPlayerPartType, bonusSum());
}

std::int64_t partPrice(ProPlayerPartType type, std::int64_t bonusSum) {
    const auto clamped = std::clamp<std::int64_t>(bonusSum, 0, 30);
    // The cast drops the fraction: a sum of 10 gives 33.3 and entry 33, which is 399; a sum of 30
    // gives 99.9 and entry 99.
    const auto pos = static_cast<std::size_t>(static_cast<double>(clamped) * 3.33);
    // Multiplying before dividing keeps the tenths until the end, and the remainder is then
    // dropped: 399 for shoes is 4788 / 10 = 478.
    return static_cast<std::int64_t>(kPriceTable[std::min<std::size_t>(pos, 99)]) * typeFactorTenths(type) /
           10;
}

const std::array<std::int64_t, 100>& levelXpThresholds() {
    // Computed at the first call and kept; the language guarantees a single initialisation even
    // when threads arrive together.
    static const auto thresholds = makeThresholds();
    return thresholds;
}

// A total equal to an entry has already reached the next level: 9 is level 1, 10 is level 2 and 23
// is level 3. Negative totals give level 1, and those of 340000 or more end at 100.
int levelFromXp(std::int64_t xp) {
    const auto& thresholds = levelXpThresholds();
    for (std::size_t k = 0; k < thresholds.size(); ++k)
        if (thresholds[k] > xp) return static_cast<int>(k) + 1;
    return 100;
}

const ProPlayerPartDao& ProPlayerPartDao::shared() {
    static const ProPlayerPartDao dao;
    return dao;
}

ProPlayerPartDao::ProPlayerPartDao() {
    Builder b;
    // These calls fix the order of getAllParts(); the lookups by name or key do not depend on it.
    addBalls(b);
    addFace(b);
    addKit(b, ProPlayerPartType::SOCKS, "MALE_SOCKS", "SOCKS_", "socks", "Socks",
           ProPlayerBonusType::PAC_DIV);
    addKit(b, ProPlayerPartType::SHORTS, "MALE_SHORTS", "SHORTS_", "shorts", "Shorts",
           ProPlayerBonusType::DEF_SPE);
    addKit(b, ProPlayerPartType::JERSEY, "MALE_JERSEY", "JERSEY_", "shirt_short", "Jersey",
           ProPlayerBonusType::PHY_POS);
    addShoes(b);
    addNoses(b);
    // The names are held as texts of the catalogue's own, which it keeps for the process: a worn
    // part's copy of one takes no share of it, and a decode copies one name per worn part.
    for (const auto& part : b.parts) {
        const auto size = static_cast<std::size_t>(part->name.size());
        // The array starts zeroed, so the extra unit remains as a terminator. Each name has its
        // own allocation, so growth of m_nameStore never moves the characters.
        auto& text = m_nameStore.emplace_back(std::make_unique<QChar[]>(size + 1));
        std::copy_n(part->name.constData(), size, text.get());
        // fromRawData() borrows the characters without copying them. It has to run before the
        // indexing below, so that the map's keys and the parts refer to the same stored text.
        part->name = QString::fromRawData(text.get(), static_cast<qsizetype>(size));
        m_parts.push_back(part);
    }
    for (const auto& part : m_parts) {
        // Both duplicate checks guard the lookups: a second part with the same name or key would
        // otherwise be hidden by, or replace, the first.
        if (!m_byName.emplace(part->name, part).second)
            base::fatalStop("Duplicate pro part name: " + part->name.toStdString());
        // The index is not range-checked here and must stay below 256; the largest one built above
        // is 35.
        auto& slot = m_byKey[static_cast<std::size_t>(position(part->proPlayerPartType))]
                            [static_cast<std::size_t>(part->index)];
        if (slot) base::fatalStop("Duplicate pro part key: " + part->name.toStdString());
        slot = part;
        // Linear probing: a taken slot passes the part on to the next, and the mask wraps from
        // 1023 to 0. With 226 parts in 1024 slots a free one is always found. The raw pointers
        // stay valid because m_parts owns the parts.
        auto i = nameHash(part->name) & (kNameSlots - 1);
        while (m_nameSlots[i])
            i = (i + 1) & (kNameSlots - 1);
        m_nameSlots[i] = part.get();
    }
}

PartPtr ProPlayerPartDao::findPartByName(const QString& name) const {
    const auto it = m_byName.find(name);
    return it == m_byName.end() ? nullptr : it->second;
}

// The names differ in length, first letter and last two characters ("SOCKS_12", "SOCKS_21",
// "BALL1"): those four, mixed, place them; a rare clash only costs a step of the probe.
std::uint64_t ProPlayerPartDao::nameHash(const QString& name) {
    const auto n = static_cast<std::uint64_t>(name.size());
    // Positions outside the text count as 0, so names shorter than two characters are read within
    // bounds.
    const auto at = [&](qsizetype i) { return i >= 0 && i < name.size() ? name[i].unicode() : 0u; };
    const std::uint64_t key =
        (((n * 131 + at(0)) * 131 + at(name.size() - 2)) * 131 + at(name.size() - 1)) * 0x9E3779B97F4A7C15ULL;
    // The product wraps at 64 bits, and its upper bits depend on more of the input than its lower
    // ones. The shift keeps the top 24, of which callers use the lowest ten as the slot.
    return key >> 40;
}

const ProPlayerPart* ProPlayerPartDao::partNamed(const QString& name) const {
    // Must start and step exactly as the constructor does when it places the names. Nothing is
    // ever removed, so reaching a null slot proves the name unknown, and null is returned.
    for (std::size_t i = nameHash(name) & (kNameSlots - 1);; i = (i + 1) & (kNameSlots - 1)) {
        const ProPlayerPart* part = m_nameSlots[i];
        // A worn part's name is usually the catalogue's own text, shared: the same characters.
        if (!part || part->name.constData() == name.constData() || part->name == name) return part;
    }
}

PartPtr ProPlayerPartDao::findPart(std::int64_t index, ProPlayerPartType type) const {
    // The bound is the width of the key table; an index inside it that no part uses still yields
    // null.
    if (index < 0 || index > 255) return nullptr;
    return m_byKey[static_cast<std::size_t>(position(type))][static_cast<std::size_t>(index)];
}

PartPtr ProPlayerPartDao::getProPlayerPartFromIndex(std::int64_t index, long long partTypeIdx) const {
    const auto type = partTypeFromRawValue(partTypeIdx);
    return type ? findPart(index, *type) : nullptr;
}

std::vector<PartPtr> ProPlayerPartDao::getPartsOfType(ProPlayerPartType type) const {
    std::vector<PartPtr> out;
    for (const auto& part : m_parts)
        if (part->proPlayerPartType == type) out.push_back(part);
    // Sorting here keeps the result by index even if the add functions come to build parts in
    // another order.
    std::ranges::sort(out, {}, [](const PartPtr& p) { return p->index; });
    return out;
}

std::vector<PartPtr> ProPlayerPartDao::getPartsForXp(std::int64_t xp) const {
    const auto level = static_cast<float>(levelFromXp(xp));
    std::vector<PartPtr> out;
    for (const auto& part : m_parts) {
        const auto sum = part->bonusSum();
        if (sum <= 0) continue;
        // Brings the bonus sum onto the level scale. Both bounds are strict: a sum of 10 gives
        // 33.3 and matches levels 30..37, while level 1 matches only a sum of 1.
        const float v = static_cast<float>(sum) * 3.33f;
        if (v - 4 < level && v + 4 > level) out.push_back(part);
    }
    return out;
}

} // namespace zorv::proplayer
