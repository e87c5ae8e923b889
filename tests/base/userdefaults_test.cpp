#include "base/userdefaults.h"

#include "testsupport.h"

#include <QFile>

#include <csignal>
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
