/*
 * Checks how StateService keeps game state under the keys of a UserDefaults store, by writing on
 * one side and reading on the other. Setters are verified against the raw keys, and getters are
 * fed planted raw values, some of them out of range or of the wrong type. Service and test share
 * one store, so a planted value is visible to the next getter unless the instance has cached it.
 * The opened-pack count is read back through the service instead, since it is not kept in the
 * defaults.
 */
#include "storage/stateservice.h"

#include "testsupport.h"

#include <QRegularExpression>

using zorv::base::UserDefaults;
using zorv::storage::StateService;

namespace {

class StateServiceTest : public ::testing::Test {
protected:
    // Declared before state, because members are built in declaration order and state takes this
    // store in its initializer.
    UserDefaults defaults;
    // Deterministic draws: A, B, C, ... from the alphabet in turn.
    int draws = 0;
    // The position carries over between calls: a first request for 5 takes characters 0 to 4 and
    // the next one starts at 5. A code generated twice would therefore differ, which lets the
    // tests tell a stored code from a new one.
    StateService state{defaults, [this](const QString& alphabet, int count) {
                           QString s;
                           for (int i = 0; i < count; ++i)
                               s += alphabet.at(draws++ % alphabet.size());
                           return s;
                       }};
};

TEST_F(StateServiceTest, AFreshInstallationReadsTheDefaults) {
    // Season and trade level start from values of their own when nothing is stored; the numbers in
    // the loop below start from 0.
    EXPECT_EQ(state.currentSeason(), 8);
    EXPECT_EQ(state.tradeLevel(), 1);
    EXPECT_TRUE(state.bestPackCards().isEmpty());
    EXPECT_TRUE(state.wishList().isEmpty());
    EXPECT_TRUE(state.tradeWishList().isEmpty());
    for (qint64 v :
         {state.lpFc(), state.openedPacks(), state.chatAge(), state.packAndPlayForm(), state.bestScoreDuel(),
          state.bestScoreMemory(), state.bestScore2048(), state.lastCalendarDay()})
        EXPECT_EQ(v, 0);
    EXPECT_FALSE(state.isFirstOpenDone());
    EXPECT_FALSE(state.isVersionChecked());
    EXPECT_FALSE(state.trueNamesUnlocked());
    EXPECT_FALSE(state.isAdventDayClaimed(1));
    EXPECT_FALSE(state.isTestMode());
}

TEST_F(StateServiceTest, EachValueIsStoredUnderItsOwnKeyWithItsOwnType) {
    // The numbers differ from one setter to the next, so two setters with swapped keys would show
    // up in the checks below.
    state.setLpFc(3);
    state.markFirstOpenDone();
    state.markVersionChecked();
    state.setTrueNamesUnlocked(true);
    state.markCodeClaimed("ABC");
    state.setBestPackCards({1, 2});
    state.incrementOpenedPacks();
    state.incrementOpenedPacks();
    state.setChatAge(17);
    state.setTradeLevel(4);
    state.setWishList({5});
    state.setTradeWishList({6, 7});
    state.setCurrentSeason(9);
    state.setPackAndPlayForm(321);
    state.setBestScoreDuel(10);
    state.setBestScoreMemory(11);
    state.setBestScore2048(12);
    state.markAdventDayClaimed(3);
    state.setLastCalendarDay(-42);

    EXPECT_EQ(defaults.get<qint64>("lp_fc"), 3);
    EXPECT_EQ(defaults.get<bool>("first_open"), true);
    EXPECT_EQ(defaults.get<bool>("checked_23"), true);
    EXPECT_EQ(defaults.get<bool>("true_names"), true);
    EXPECT_EQ(defaults.get<bool>("cccc_ABC"), true);
    EXPECT_EQ(defaults.get<UserDefaults::IntList>("best_pack_conv"), (UserDefaults::IntList{1, 2}));
    // The opened-pack count lives in the game database, beside the packs it counts.
    EXPECT_FALSE(defaults.contains("opened_packs"));
    EXPECT_EQ(state.openedPacks(), 2);
    EXPECT_EQ(defaults.get<qint64>("chat_age"), 17);
    EXPECT_EQ(defaults.get<qint64>("trade_level"), 4);
    EXPECT_EQ(defaults.get<UserDefaults::IntList>("wish_list_conv"), (UserDefaults::IntList{5}));
    EXPECT_EQ(defaults.get<UserDefaults::IntList>("trade_wish_list_conv"), (UserDefaults::IntList{6, 7}));
    EXPECT_EQ(defaults.get<qint64>("current_season"), 9);
    EXPECT_EQ(defaults.get<qint64>("packandplay_form"), 321);
    EXPECT_EQ(defaults.get<qint64>("bs_duel"), 10);
    EXPECT_EQ(defaults.get<qint64>("bs_memory"), 11);
    EXPECT_EQ(defaults.get<qint64>("bs_2048"), 12);
    EXPECT_EQ(defaults.get<bool>("advent_day_3"), true);
    // The calendar day is a number to callers but text in the store, so it is read back as a
    // string.
    EXPECT_EQ(defaults.get<QString>("lcald"), "-42");

    // Another instance sees all of it at once.
    StateService other(defaults);
    EXPECT_EQ(other.openedPacks(), 2);
    EXPECT_EQ(other.tradeWishList(), (UserDefaults::IntList{6, 7}));
    EXPECT_TRUE(other.isAdventDayClaimed(3));
    // Day 30 shares its first digit with the claimed day 3: the day's key has to match whole, not
    // by its beginning.
    EXPECT_FALSE(other.isAdventDayClaimed(30));
    EXPECT_EQ(other.lastCalendarDay(), -42);
}

TEST_F(StateServiceTest, FloorsAndFallbacksOfTradeLevelAndSeason) {
    struct Case {
        const char* key;
        qint64 stored;
        qint64 expected;
    };
    // Trade level has a floor, so both 0 and -5 read as 1. Season has only a fallback for 0, which
    // reads as 8, while -1 comes back unchanged.
    for (const Case& c : std::vector<Case>{{"trade_level", 0, 1},
                                           {"trade_level", -5, 1},
                                           {"trade_level", 2, 2},
                                           {"current_season", 0, 8},
                                           {"current_season", -1, -1},
                                           {"current_season", 3, 3}}) {
        defaults.setInteger(c.key, c.stored);
        const qint64 got = QString(c.key) == "trade_level" ? state.tradeLevel() : state.currentSeason();
        EXPECT_EQ(got, c.expected) << c.key << " " << c.stored;
    }
}

TEST_F(StateServiceTest, InstallCodeIsMadeOnceAndAnOldOneIsKeptWhateverItsLength) {
    const QString code = state.installCode();
    // The pattern is anchored at both ends, so it fixes the length at five as well as the
    // characters, which leave out vowels and the digits 0, 1 and 8.
    EXPECT_TRUE(QRegularExpression("^[BCDFGHKLMNPQRSTVWX2345679]{5}$").match(code).hasMatch())
        << code.toStdString();
    // The generator has moved on by now, so an equal answer means the code was stored on first
    // use. The next check reads it through an instance without the test's generator.
    EXPECT_EQ(state.installCode(), code);
    EXPECT_EQ(StateService(defaults).installCode(), code);

    // Eleven characters, with vowels a new code could not contain: an existing install code is
    // returned as it is, without a check.
    defaults.setString("install_code", "OLDLONGCODE");
    EXPECT_EQ(state.installCode(), "OLDLONGCODE");
}

TEST_F(StateServiceTest, TradeCodeOfAnotherLengthIsReplacedOnceBySixCharactersStartingWithS) {
    // Five characters, one short of the required six, so the first read makes a new code and
    // writes it back for later reads.
    defaults.setString("trade_code", "ABCDE");
    const QString code = state.tradeCode();
    EXPECT_EQ(code.size(), 6);
    EXPECT_TRUE(code.startsWith('S'));
    EXPECT_EQ(defaults.string("trade_code"), code);
    EXPECT_EQ(state.tradeCode(), code);

    // Length alone decides: six characters are kept even though they do not start with S.
    defaults.setString("trade_code", "QWERTY");
    EXPECT_EQ(state.tradeCode(), "QWERTY");
}

TEST_F(StateServiceTest, SystemCodesUseOnlyTheAlphabet) {
    // Built without a generator argument, so the codes come from the service's own random draws.
    StateService real(defaults);
    const QString code = real.tradeCode() + real.installCode();
    // Skips the trade code's fixed S and checks its five drawn characters and the install code's
    // five.
    for (QChar c : code.mid(1))
        EXPECT_TRUE(StateService::kCodeAlphabet.contains(c)) << code.toStdString();
}

TEST_F(StateServiceTest, AnyStoredObjectCountsAsAClaimedCode) {
    // False and 0 still count as claimed: the presence of the key decides, not its value.
    defaults.setBoolean("cccc_F", false);
    defaults.setInteger("cccc_N", 0);
    EXPECT_TRUE(state.isCodeClaimed("F"));
    EXPECT_TRUE(state.isCodeClaimed("N"));
    EXPECT_FALSE(state.isCodeClaimed("X"));
    EXPECT_EQ(StateService::claimedCodeKey("KLAVORN"), "cccc_KLAVORN");
    // Claiming this particular code is also what turns test mode on; a fresh installation has it
    // off.
    state.markCodeClaimed("KLAVORN");
    EXPECT_TRUE(state.isTestMode());
}

TEST_F(StateServiceTest, ListsOfAnotherTypeReadAsEmpty) {
    // Text that looks like a list is not parsed, and a list of strings is not converted to
    // numbers.
    defaults.setString("best_pack_conv", "1,2,3");
    defaults.setStringList("wish_list_conv", {"1"});
    EXPECT_TRUE(state.bestPackCards().isEmpty());
    EXPECT_TRUE(state.wishList().isEmpty());
}

TEST_F(StateServiceTest, TrueNamesAreCachedPerInstance) {
    StateService other(defaults);
    EXPECT_FALSE(state.trueNamesUnlocked()); // fills this instance's cache
    other.setTrueNamesUnlocked(true);
    // The shared store already holds true, but this instance answers from the value it read first.
    // Only an instance that has not read yet, like the one below, sees the change.
    EXPECT_FALSE(state.trueNamesUnlocked());
    EXPECT_TRUE(StateService(defaults).trueNamesUnlocked());
}

TEST_F(StateServiceTest, LastCalendarDayParsesOnlyASignedDecimal) {
    struct Case {
        QString stored;
        qint64 expected;
    };
    // The whole text must be an optional sign followed by digits, so a space, a trailing letter or
    // a lone sign gives 0. A number too large for 64 bits also gives 0, yet the smallest qint64
    // must parse, although its digits without the sign would not fit.
    for (const Case& c : std::vector<Case>{{"-12", -12},
                                           {"+7", 7},
                                           {"19723", 19723},
                                           {"12a", 0},
                                           {"+", 0},
                                           {"-", 0},
                                           {"", 0},
                                           {" 5", 0},
                                           {"1.5", 0},
                                           {"99999999999999999999", 0},
                                           {"-9223372036854775808", std::numeric_limits<qint64>::min()}}) {
        defaults.setString("lcald", c.stored);
        EXPECT_EQ(state.lastCalendarDay(), c.expected) << c.stored.toStdString();
    }
    // A stored integer is not text and reads as 0, even though 5 would be a valid day. Setting the
    // day then replaces it with text.
    defaults.setInteger("lcald", 5);
    EXPECT_EQ(state.lastCalendarDay(), 0);
    state.setLastCalendarDay(0);
    EXPECT_EQ(defaults.get<QString>("lcald"), "0");
}

} // namespace
