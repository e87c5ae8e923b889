// The documents' records, the invite code check and the recently met opponents.
#include "testsupport.h"

#include "online/onlinerecords.h"
#include "online/playedplayerdao.h"

#include <gtest/gtest.h>

using namespace zorv;
using online::Json;

namespace {

// A missing field leaves its member empty and the record still decodes, but a field that is
// present with the wrong type empties the whole result. Unknown keys such as extra must not make
// the decode fail.
TEST(OnlineRecordsTest, AResponseDecodesItsThreeFieldsAndNothingElse) {
    const auto r =
        online::decodeMatchResponse(Json{{"matchId", "m1"}, {"num", 2}, {"uid", "u7"}, {"extra", 1}});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->matchId, QString("m1"));
    EXPECT_EQ(r->num, 2);
    EXPECT_EQ(r->uid, QString("u7"));
    EXPECT_FALSE(r->reject);
    const auto empty = online::decodeMatchResponse(Json::object());
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty->matchId || empty->num || empty->uid);
    // The number arrives as the string "2", and no conversion is expected.
    EXPECT_FALSE(online::decodeMatchResponse(Json{{"num", "2"}}));
    EXPECT_TRUE(online::decodeMatchResponse(Json{{"reject", true}})->reject);
}

TEST(OnlineRecordsTest, AMatchWithOnlySideOneLeavesSideTwoAbsent) {
    const auto m = online::decodeFriendlyDraftMatch(
        Json{{"seed", 5}, {"nam1", "Ann"}, {"badge1", 3}, {"kit1", 9007199254740993LL}, {"kitCd1", 2}});
    ASSERT_TRUE(m);
    EXPECT_EQ(m->seed, 5);
    // This is 2^53 + 1, which a double can't hold, so a kit number that passed through floating
    // point would come back as 9007199254740992.
    EXPECT_EQ(m->kit1, 9007199254740993LL);
    EXPECT_FALSE(m->nam2 || m->badge2 || m->kit2 || m->kitCd2 || m->ovr1);
    EXPECT_FALSE(online::decodeFriendlyDraftMatch(Json{{"nam2", 4}}));
}

// Unlike the two decoders above, this one returns a record for mistyped input too: each bad field
// falls back by itself. The caller passes now in, so the fallback time can be compared exactly.
TEST(OnlineRecordsTest, AnInvitationReadsMissingOrMistypedFieldsAsDefaults) {
    const QDateTime now = QDateTime(QDate(2026, 12, 31), QTime(12, 0), Qt::UTC);
    const auto full = online::invitationFromDocument("Invitations/SABCDE/Friendly/u1",
                                                     Json{{"uid", "u1"},
                                                          {"name", "Ann"},
                                                          {"responseKey", "k"},
                                                          {"badgeId", 4},
                                                          {"timestamp", 1000},
                                                          {"withPro", true}},
                                                     now);
    EXPECT_EQ(full.uid, QString("u1"));
    EXPECT_EQ(full.badgeId, 4);
    EXPECT_EQ(full.timestamp.toMSecsSinceEpoch(), 1000);
    EXPECT_TRUE(full.withPro);
    EXPECT_EQ(full.invitationDoc, QString("Invitations/SABCDE/Friendly/u1"));
    const auto bare =
        online::invitationFromDocument("p", Json{{"badgeId", "x"}, {"timestamp", "yesterday"}}, now);
    EXPECT_EQ(bare.badgeId, 0);
    EXPECT_EQ(bare.timestamp, now);
    EXPECT_FALSE(bare.withPro);
    // Both records come from path "p" with the same now and neither has a uid, yet their ids must
    // differ, so path and time alone can't make the id.
    EXPECT_NE(online::invitationFromDocument("p", Json::object(), now).id, bare.id);
}

TEST(OnlineRecordsTest, TheInviteCodeTable) {
    // An error of nullopt means the code is accepted.
    struct Case {
        const char* entered;
        std::optional<QString> error;
    };
    // The rows vary one thing at a time around a valid six-character code: case, the player's own
    // code in both cases, a hyphen at the right length, then five and seven characters. The É row
    // has six characters but seven UTF-8 bytes.
    const Case cases[] = {
        {"sbcdf2", std::nullopt},
        {"SBCDF2", std::nullopt},
        {"SOWN12", QString("cant_invite_yourself")},
        {"sown12", QString("cant_invite_yourself")},
        {"SB-DF2", QString("invite_code_validation_text")},
        {"SBCDF", QString("invite_code_validation_text")},
        {"SBCDF23", QString("invite_code_validation_text")},
        {"SBCDÉ2", QString("invite_code_validation_text")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(online::inviteCodeError(QString::fromUtf8(c.entered), "SOWN12"), c.error) << c.entered;
}

// Members are built in declaration order, so home exists before dao and outlives it. googletest
// builds a new fixture for each test.
class PlayedPlayersTest : public ::testing::Test {
protected:
    test::TempHome home;
    online::PlayedPlayerDao dao;
    static QDateTime at(int day, int h, int m, int s, int ms) {
        return QDateTime(QDate(2026, 12, day), QTime(h, m, s, ms), Qt::UTC);
    }
    // The 0 id and the empty last field are placeholders: the tests pass the meeting's time to
    // savePlayedPlayer and use the id it returns.
    static online::PlayedPlayer met(const QString& uid, const QString& name, const QString& code = "SABCDE") {
        return {0, code, uid, name, 3, {}};
    }
};

TEST_F(PlayedPlayersTest, ASecondMeetingReplacesTheRowOfTheSameUidAndComesFirst) {
    EXPECT_TRUE(dao.getPlayedPlayers().empty());
    const auto first = dao.savePlayedPlayer(met("u1", "Ann"), at(1, 10, 0, 0, 0));
    // Same name, other uid: this row must survive the next save, so the name doesn't identify an
    // opponent.
    dao.savePlayedPlayer(met("u2", "Ann"), at(2, 10, 0, 0, 0));
    const auto again = dao.savePlayedPlayer(met("u1", "Ann B", "SBBBBB"), at(3, 10, 0, 0, 0));
    // Saved last but dated earliest, so its place at the end of the list shows that the order
    // follows the date and not the order of saving.
    dao.savePlayedPlayer(met("", "Nobody"), at(1, 9, 0, 0, 0));

    const auto list = dao.getPlayedPlayers();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].uid, QString("u1"));
    EXPECT_NE(again, first);
    EXPECT_EQ(list[0].id, again);
    EXPECT_EQ(list[0].name, QString("Ann B"));
    EXPECT_EQ(list[0].code, QString("SBBBBB"));
    EXPECT_EQ(list[1].uid, QString("u2"));
    EXPECT_EQ(list[2].uid, QString(""));
}

TEST_F(PlayedPlayersTest, TheDateKeepsItsMillisecondsAtTheEndOfTheDay) {
    // The last millisecond of the year: rounding up to a second would turn it into 2027.
    const QDateTime late = at(31, 23, 59, 59, 999);
    EXPECT_EQ(online::PlayedPlayerDao::dateText(late), QString("2026-12-31T23:59:59.999"));
    dao.savePlayedPlayer(met("u1", "Ann"), late);
    // The text has no zone mark, yet the time read back must equal the UTC one.
    EXPECT_EQ(dao.getPlayedPlayers().front().lastPlayed, late);
}

} // namespace
