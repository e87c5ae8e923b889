#include "base/userdefaults.h"

#include "testsupport.h"

#include <QFile>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using zorv::base::UserDefaults;

TEST(UserDefaults, ValuesKeepTheirTypeAcrossReload) {
    zorv::test::TempHome home;
    const QString path = home.file("d.json");
    {
        UserDefaults d(path);
        d.setInteger("coins", 9007199254740993LL); // not representable as a double
        d.setBoolean("first_open", true);
        d.setNumber("volume", 0.25);
        d.setString("code", "ABC");
        d.setStringList("claimed", {"x", "y"});
        d.setIntegerList("ids", {1, -2, 3});
        d.setData("blob", QByteArray("\x00\x01\xff", 3));
    }
    UserDefaults d(path);
    EXPECT_EQ(d.integer("coins"), 9007199254740993LL);
    EXPECT_TRUE(d.boolean("first_open"));
    EXPECT_DOUBLE_EQ(d.number("volume"), 0.25);
    EXPECT_EQ(d.string("code"), "ABC");
    EXPECT_EQ(d.stringList("claimed"), QStringList({"x", "y"}));
    EXPECT_EQ(d.integerList("ids"), UserDefaults::IntList({1, -2, 3}));
    EXPECT_EQ(d.data("blob"), QByteArray("\x00\x01\xff", 3));
}

TEST(UserDefaults, WrongTypeReadsAsDefault) {
    UserDefaults d;
    d.setString("n", "5");
    EXPECT_EQ(d.integer("n", 7), 7);
    EXPECT_FALSE(d.boolean("n"));
    d.setInteger("n", 5);
    EXPECT_EQ(d.integer("n", 7), 5);
    EXPECT_EQ(d.string("n", "none"), "none");
    EXPECT_TRUE(d.boolean("absent", true));
}

// A number stored where a flag or a whole number is read counts when it is one exactly.
TEST(UserDefaults, NumbersReadAsFlagsAndWholeNumbersWhereTheyAreExactly) {
    struct Case {
        UserDefaults::Value stored;
        bool flag;    // read with the fallback false
        qint64 whole; // read with the fallback -7
    };
    const Case cases[] = {
        {qint64{1}, true, 1},      {qint64{0}, false, 0}, {qint64{2}, false, 2}, {1.0, true, 1},
        {0.0, false, 0},           {2.5, false, -7},      {true, true, 1},       {false, false, 0},
        {QString("1"), false, -7}, {9.3e18, false, -7},
    };
    for (const Case& c : cases) {
        UserDefaults d;
        d.set("k", c.stored);
        EXPECT_EQ(d.boolean("k"), c.flag) << c.stored.index();
        EXPECT_EQ(d.integer("k", -7), c.whole) << c.stored.index();
    }
    UserDefaults d;
    d.setInteger("k", 2);
    EXPECT_TRUE(d.boolean("k", true)) << "a number other than 0 or 1 gives the fallback";
}

TEST(UserDefaults, CorruptFileIsKeptAsideNotOverwritten) {
    zorv::test::TempHome home;
    const QString path = home.file("d.json");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("{\"coins\": {\"t\":\"i\", ");
    f.close();
    UserDefaults d(path);
    EXPECT_FALSE(d.contains("coins"));
    EXPECT_TRUE(QFile::exists(path + ".corrupt"));
    d.setInteger("coins", 1);
    EXPECT_EQ(UserDefaults(path).integer("coins"), 1);
}

// A child process rewrites the store as fast as it can and is killed at an arbitrary moment; the
// file left behind must hold one complete generation.
TEST(UserDefaults, SurvivesKillDuringWrite) {
    zorv::test::TempHome home;
    const QString path = home.file("d.json");
    {
        UserDefaults d(path);
        d.setInteger("gen", 0);
        d.setString("payload", QString(4000, 'a'));
    }
    for (int round = 0; round < 5; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            UserDefaults d(path);
            for (qint64 gen = 1;; ++gen) {
                d.setInteger("gen", gen);
                d.setString("payload", QString(4000 + int(gen % 50), QChar(char16_t('a' + gen % 26))));
            }
        }
        usleep(20000 + round * 7000);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        UserDefaults reread(path);
        EXPECT_FALSE(QFile::exists(path + ".corrupt")) << "round " << round;
        EXPECT_TRUE(reread.contains("gen"));
        EXPECT_GE(reread.string("payload").size(), 4000);
    }
}

// A device that cannot take the new file (here a child process may grow no file past 64 bytes, as a
// full device refuses the bytes): the change is refused whole, in memory as on disk, the listener is
// told, and the same change goes through once the device takes it.
TEST(UserDefaults, AChangeTheDeviceRefusesIsKeptNowhereAndGoesThroughLater) {
    zorv::test::TempHome home;
    const QString path = home.file("d.json");
    UserDefaults(path).setInteger("level", 3);
    const auto onDisk = [&] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray before = onDisk();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Only this process's file writes are limited; a write past the limit fails with EFBIG.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        const rlimit small{64, limit.rlim_max};
        UserDefaults d(path);
        int told = 0;
        UserDefaults::setWriteRefusalListener([&](const QString&, bool) { ++told; });
        setrlimit(RLIMIT_FSIZE, &small);
        const bool refusedWhole = !d.change({{"level", UserDefaults::Value{qint64(4)}},
                                             {"note", UserDefaults::Value{QString(500, 'n')}}}) &&
                                  d.integer("level") == 3 && !d.contains("note") && told == 1 &&
                                  onDisk() == before;
        setrlimit(RLIMIT_FSIZE, &limit);
        const bool laterStored = d.change({{"level", UserDefaults::Value{qint64(4)}},
                                           {"note", UserDefaults::Value{QString(500, 'n')}}}) &&
                                 told == 1;
        _exit(refusedWhole ? (laterStored ? 0 : 2) : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "the refused write ended the process";
    EXPECT_EQ(WEXITSTATUS(status), 0)
        << "1: the refusal was not whole or not told; 2: the later change failed";
    UserDefaults reread(path);
    EXPECT_EQ(reread.integer("level"), 4);
    EXPECT_EQ(reread.string("note").size(), 500);
}
