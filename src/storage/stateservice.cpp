/*
 * Reads and writes small pieces of player and app state, most of them single values in the
 * defaults store under fixed keys. Install and trade codes are generated on first read and then
 * stored, so later reads return the same code. The opened packs count lives in the database
 * through Counters, which takes over the value the defaults held. Getters repair some unusable
 * values as they read, while the setters store what they are given.
 */
#include "storage/stateservice.h"

#include "storage/databaseutils.h"
#include "storage/ledger.h"

#include <QRandomGenerator>

namespace zorv::storage {
namespace {

// Values are found again only by these exact strings, so changing one makes what is already stored
// look unset.
const QString kInstallCode = QStringLiteral("install_code");
const QString kLpFc = QStringLiteral("lp_fc");
const QString kHints = QStringLiteral("qhnt");
const QString kFirstOpen = QStringLiteral("first_open");
const QString kChecked = QStringLiteral("checked_23");
const QString kTrueNames = QStringLiteral("true_names");
const QString kClaimedPrefix = QStringLiteral("cccc_");
const QString kBestPack = QStringLiteral("best_pack_conv");
// Serves both as the counter's name in the database and as the defaults key its earlier value is
// moved from.
const QString kOpenedPacks = QStringLiteral("opened_packs");
const QString kChatAge = QStringLiteral("chat_age");
const QString kTradeLevel = QStringLiteral("trade_level");
const QString kTradeCode = QStringLiteral("trade_code");
const QString kWishList = QStringLiteral("wish_list_conv");
const QString kTradeWishList = QStringLiteral("trade_wish_list_conv");
const QString kCurrentSeason = QStringLiteral("current_season");
const QString kPackAndPlayForm = QStringLiteral("packandplay_form");
const QString kBestDuel = QStringLiteral("bs_duel");
const QString kBestMemory = QStringLiteral("bs_memory");
const QString kBest2048 = QStringLiteral("bs_2048");
const QString kAdventPrefix = QStringLiteral("advent_day_");
const QString kLastCalendarDay = QStringLiteral("lcald");

constexpr qint64 kDefaultSeason = 8;

} // namespace

// The defaults are held by reference and must outlive this object. The generator is passed in, so
// a caller can supply predictable codes.
StateService::StateService(base::UserDefaults& defaults, RandomCharacters random)
    : m_defaults(defaults)
    , m_random(std::move(random)) {}

// The bound is exclusive, so an alphabet of 10 characters gives indexes 0 to 9. Each draw is
// independent and characters may repeat.
StateService::RandomCharacters StateService::systemRandomCharacters() {
    return [](const QString& alphabet, int count) {
        QString out;
        for (int i = 0; i < count; ++i)
            out += alphabet.at(QRandomGenerator::global()->bounded(static_cast<int>(alphabet.size())));
        return out;
    };
}

// Generates a code only when none is stored, and saves it before returning so that the next call
// gives the same one.
QString StateService::installCode() {
    if (const auto stored = m_defaults.get<QString>(kInstallCode)) return *stored;
    const QString code = m_random(kCodeAlphabet, 5);
    m_defaults.setString(kInstallCode, code);
    return code;
}

qint64 StateService::hintBalance() const {
    return m_defaults.integer(kHints, 20);
}

qint64 StateService::lpFc() const {
    return m_defaults.integer(kLpFc);
}
void StateService::setLpFc(qint64 value) {
    m_defaults.setInteger(kLpFc, value);
}

bool StateService::isFirstOpenDone() const {
    return m_defaults.boolean(kFirstOpen);
}
void StateService::markFirstOpenDone() {
    m_defaults.setBoolean(kFirstOpen, true);
}

bool StateService::isVersionChecked() const {
    return m_defaults.boolean(kChecked);
}
void StateService::markVersionChecked() {
    m_defaults.setBoolean(kChecked, true);
}

bool StateService::trueNamesUnlocked() {
    // The key is read once and then served from memory. The setter updates both, but a change made
    // to the key elsewhere is not noticed after the first read.
    if (!m_trueNamesOff) m_trueNamesOff = m_defaults.boolean(kTrueNames);
    return *m_trueNamesOff;
}

void StateService::setTrueNamesUnlocked(bool unlocked) {
    m_trueNamesOff = unlocked;
    m_defaults.setBoolean(kTrueNames, unlocked);
}

// The key's presence is what counts, not its value. Each code has a key of its own: AB12 is looked
// up as cccc_AB12.
bool StateService::isCodeClaimed(const QString& code) const {
    return m_defaults.contains(claimedCodeKey(code));
}
void StateService::markCodeClaimed(const QString& code) {
    m_defaults.setBoolean(claimedCodeKey(code), true);
}
QString StateService::claimedCodeKey(const QString& code) {
    return kClaimedPrefix + code;
}

StateService::IntList StateService::bestPackCards() const {
    return m_defaults.integerList(kBestPack);
}
void StateService::setBestPackCards(const IntList& cardIds) {
    m_defaults.setIntegerList(kBestPack, cardIds);
}

// The read, any move from defaults and the write share one transaction. With 12 in defaults and no
// row yet, the first call stores 13. The result is false when the transaction was refused, and the
// pack is then not counted.
bool StateService::incrementOpenedPacks() {
    auto db = DatabaseUtils::openConnection();
    return db.tryTransaction([&] { Counters::add(db, kOpenedPacks, 1, &m_defaults); });
}
// Although const, this can write: the first read may move the count from defaults into the
// database.
qint64 StateService::openedPacks() const {
    auto db = DatabaseUtils::openConnection();
    return Counters::get(db, kOpenedPacks, &m_defaults);
}

void StateService::setChatAge(qint64 age) {
    m_defaults.setInteger(kChatAge, age);
}
qint64 StateService::chatAge() const {
    return m_defaults.integer(kChatAge);
}

void StateService::setTradeLevel(qint64 level) {
    m_defaults.setInteger(kTradeLevel, level);
}
qint64 StateService::tradeLevel() const {
    // Levels start at 1, so a stored 0 or -3 reads as 1.
    return std::max<qint64>(1, m_defaults.integer(kTradeLevel));
}

QString StateService::tradeCode() {
    const auto stored = m_defaults.get<QString>(kTradeCode);
    // A code is the letter S and five generated characters, six in all. A stored code of another
    // length is replaced and overwritten, even one that came through setTradeCode.
    if (stored && stored->size() == 6) return *stored;
    const QString code = QStringLiteral("S") + m_random(kCodeAlphabet, 5);
    m_defaults.setString(kTradeCode, code);
    return code;
}

void StateService::setTradeCode(const QString& code) {
    m_defaults.setString(kTradeCode, code);
}

StateService::IntList StateService::wishList() const {
    return m_defaults.integerList(kWishList);
}
void StateService::setWishList(const IntList& cardIds) {
    m_defaults.setIntegerList(kWishList, cardIds);
}

StateService::IntList StateService::tradeWishList() const {
    return m_defaults.integerList(kTradeWishList);
}
void StateService::setTradeWishList(const IntList& cardIds) {
    m_defaults.setIntegerList(kTradeWishList, cardIds);
}

qint64 StateService::currentSeason() const {
    const qint64 season = m_defaults.integer(kCurrentSeason);
    // Zero stands for no season set, so storing 0 brings back the default.
    return season == 0 ? kDefaultSeason : season;
}
void StateService::setCurrentSeason(qint64 season) {
    m_defaults.setInteger(kCurrentSeason, season);
}

qint64 StateService::packAndPlayForm() const {
    return m_defaults.integer(kPackAndPlayForm);
}
void StateService::setPackAndPlayForm(qint64 form) {
    m_defaults.setInteger(kPackAndPlayForm, form);
}

qint64 StateService::bestScoreDuel() const {
    return m_defaults.integer(kBestDuel);
}
void StateService::setBestScoreDuel(qint64 score) {
    m_defaults.setInteger(kBestDuel, score);
}
qint64 StateService::bestScoreMemory() const {
    return m_defaults.integer(kBestMemory);
}
void StateService::setBestScoreMemory(qint64 score) {
    m_defaults.setInteger(kBestMemory, score);
}
qint64 StateService::bestScore2048() const {
    return m_defaults.integer(kBest2048);
}
void StateService::setBestScore2048(qint64 score) {
    m_defaults.setInteger(kBest2048, score);
}

// Each day has its own flag; day 5 is kept under advent_day_5.
bool StateService::isAdventDayClaimed(qint64 day) const {
    return m_defaults.boolean(kAdventPrefix + QString::number(day));
}
void StateService::markAdventDayClaimed(qint64 day) {
    m_defaults.setBoolean(kAdventPrefix + QString::number(day), true);
}

qint64 StateService::lastCalendarDay() const {
    const QString text = m_defaults.string(kLastCalendarDay);
    // Only an optional sign and decimal digits count; toLongLong alone would also accept spaces.
    qsizetype i = (text.startsWith('+') || text.startsWith('-')) ? 1 : 0;
    // Empty text and a lone sign have no digits and read as 0.
    if (i == text.size()) return 0;
    // Starts after the sign, so -3 passes while 12a and 1-2 read as 0.
    for (qsizetype k = i; k < text.size(); ++k)
        if (text[k] < '0' || text[k] > '9') return 0;
    bool ok = false;
    // The plus is dropped before parsing and a minus is kept: +15 gives 15 and -3 gives -3. Digits
    // too large for qint64 fail the conversion and read as 0.
    const qint64 day = (text.startsWith('+') ? text.mid(1) : text).toLongLong(&ok);
    return ok ? day : 0;
}
void StateService::setLastCalendarDay(qint64 day) {
    // Kept as decimal text, the form lastCalendarDay parses, so any qint64 reads back unchanged.
    m_defaults.setString(kLastCalendarDay, QString::number(day));
}

} // namespace zorv::storage
