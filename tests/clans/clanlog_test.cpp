// The clan log's lines: decoding a delivery, the text of every kind, the result rule of the message
// actions and the order of a message's reactions.
#include "clans/clanlog.h"

#include "base/localization.h"

#include <gtest/gtest.h>

namespace zorv::clans {
namespace {

using base::Localization;
using nlohmann::json;

// Takes one JSON document along the path of a delivered line: decode checks the fields, then
// initWithData builds the ClanLog, and either step may answer nullopt. A failure is recorded with
// the document's dump, and a default line is returned so that the caller can go on. ASSERT_TRUE
// can't be used here because it needs a function that returns void.
ClanLog lineOf(const json& data, const QString& id = QStringLiteral("l1")) {
    const auto d = ClanLogData::decode(id, data);
    EXPECT_TRUE(d.has_value()) << data.dump();
    const auto line = d ? ClanLog::initWithData(*d) : std::nullopt;
    EXPECT_TRUE(line.has_value()) << data.dump();
    return line.value_or(ClanLog{});
}

// The smallest document that decodes for these tests: kind, first login and date. The optional
// fields are left out, so a case built on it alone shows the default for each of them.
json base(int kind) {
    return json{{"actionNum", kind}, {"lgn1", "ann"}, {"date", 1000}};
}

// Checks the format, meaning key and arguments, rather than the finished sentence, so rewording a
// translation doesn't break the table.
TEST(ClanLogText, EveryKindNamesItsKeyAndArgumentsWithTheDefaultsForMissingFields) {
    struct Case {
        json data;
        const char* key; // nullptr: no key
        QVariantList args;
    };
    // `none` is the argument expected for a missing second login: the list keeps its length with
    // an empty string in that place, so %2 is still filled.
    const QVariant ann = QStringLiteral("ann"), bob = QStringLiteral("bob"), none = QString();
    // The document is taken by value, so each case gets its own copy; update adds the extra fields
    // and overwrites those of the same name.
    auto with = [](json d, const json& extra) {
        d.update(extra);
        return d;
    };
    // Pairs of rows show the defaults and the singular form: for kind 4, 250 and a missing amount
    // (read as 0) use the general key, and exactly 1 uses the _one key. For kind 98 a missing
    // daysL counts as 1. Kinds 10, 15 and 101 have no key, and neither has a message that nobody
    // deleted.
    const std::vector<Case> cases = {
        {base(0), "log_created_clan", {ann}},
        {base(1), "log_joined_clan", {ann}},
        {with(base(2), {{"lgn2", "bob"}}), "log_kicked", {ann, bob}},
        {base(2), "log_kicked", {ann, none}},
        {base(3), "log_left", {ann}},
        {with(base(4), {{"donated", 250}}), "log_donated_clan", {ann, qint64(250)}},
        {base(4), "log_donated_clan", {ann, qint64(0)}},
        {with(base(4), {{"donated", 1}}), "log_donated_clan_one", {ann, qint64(1)}},
        {base(5), "log_changed_look", {ann}},
        {with(base(6), {{"lgn2", "bob"}}), "log_role_change_member", {ann, bob}},
        {with(base(7), {{"lgn2", "bob"}}), "log_role_change_recruiter", {ann, bob}},
        {with(base(8), {{"lgn2", "bob"}}), "log_role_change_coleader", {ann, bob}},
        {with(base(9), {{"lgn2", "bob"}}), "log_role_change_leader", {ann, bob}},
        {base(11), "log_upg_stadium", {ann}},
        {base(12), "log_upg_coach", {ann}},
        {base(13), "log_upg_fans", {ann}},
        {base(14), "log_upg_packs", {ann}},
        // The season reward names the second login, never the first.
        {with(base(97), {{"lgn2", "bob"}, {"donated", 40}}), "log_season_reward", {bob, qint64(40)}},
        {with(base(98), {{"daysL", 3}}), "log_leader_change_days", {qint64(3)}},
        {base(98), "log_leader_change_days", {qint64(1)}},
        {base(99), "log_leader_changed", {ann}},
        // A deleted message shows who deleted it, whatever its kind.
        {with(base(100), {{"msg", "hi"}, {"clrLgn", "bob"}}), "msg_deleted_by", {bob}},
        {with(base(3), {{"clrLgn", "bob"}}), "msg_deleted_by", {bob}},
        {with(base(100), {{"msg", "hi"}}), nullptr, {}},
        {base(10), nullptr, {}},
        {base(15), nullptr, {}},
        {base(101), nullptr, {}},
    };
    for (const Case& c : cases) {
        const ClanLog line = lineOf(c.data);
        const auto format = logTextFormat(line);
        // This has to be an ASSERT: past it, a format exists exactly when the case has a key, so
        // neither an empty optional nor a null key is read below.
        ASSERT_EQ(format.has_value(), c.key != nullptr) << c.data.dump();
        if (!format) continue;
        EXPECT_EQ(format->key, QString::fromLatin1(c.key)) << c.data.dump();
        EXPECT_EQ(format->args, c.args) << c.data.dump();
        // The key must also be in the string table; a match with the expected name alone would not
        // show that there is a text behind it.
        EXPECT_TRUE(Localization::has(format->key)) << c.key;
    }
}

TEST(ClanLogText, MessagesShowTheirTextUnknownKindsNothingAndDeletionsTheDeleter) {
    // The lambda is called on the spot to give a kind 100 document its text, which the three
    // fields of base(100) lack.
    EXPECT_EQ(lineOf([] {
                  auto d = base(100);
                  d["msg"] = "hi";
                  return d;
              }())
                  .logText(),
              "hi");
    // A message without msg still decodes; its text is empty, and it is not rejected.
    EXPECT_EQ(lineOf(base(100)).logText(), "");
    // These are the gaps between the known kinds and the first number past them. They give an
    // empty text, so a kind added later has to leave this list.
    for (int kind : {10, 15, 96, 101})
        EXPECT_EQ(lineOf(base(kind)).logText(), "") << kind;
    // Both msg and clrLgn are set, so the two compete: the deletion has to win, and the message's
    // own text must not appear in the line.
    auto deleted = base(100);
    deleted["msg"] = "hi";
    deleted["clrLgn"] = "bob";
    const QString text = lineOf(deleted).logText();
    EXPECT_EQ(text, formatOnce(Localization::text("msg_deleted_by"), {QStringLiteral("bob")}));
    EXPECT_FALSE(text.contains("hi"));
}

// A login is the player's own text: what it holds is never read as a placeholder.
TEST(ClanLogText, ArgumentsAreInsertedInOnePass) {
    // Here the first argument is itself "%2". Replacing one placeholder after another would turn
    // it into "bob" and give "bob removed bob"; a single pass leaves it as typed.
    EXPECT_EQ(formatOnce("%1 removed %2", {QStringLiteral("%2"), QStringLiteral("bob")}), "%2 removed bob");
    // Placeholders may stand in any order in a pattern, as translations need: %2 takes "x", and
    // the inserted "%1" is not looked at again.
    EXPECT_EQ(formatOnce("%2 then %1", {QStringLiteral("%1"), QStringLiteral("x")}), "x then %1");
    // A percent sign without a digit stays, and so does a number beyond the arguments: with one
    // argument, %3 is left as written.
    EXPECT_EQ(formatOnce("100% of %1, %3 unknown", {QStringLiteral("a")}), "100% of a, %3 unknown");
    auto kicked = base(2);
    kicked["lgn1"] = "%2";
    kicked["lgn2"] = "bob";
    const QString pattern = Localization::text("log_kicked");
    ASSERT_TRUE(pattern.contains("%1") && pattern.contains("%2"));
    // The order of the two replaces matters: %2 is filled first, so the "%2" that the login brings
    // in afterwards is not replaced in the expected text.
    QString expected = pattern;
    expected.replace("%2", "bob").replace("%1", "%2");
    EXPECT_EQ(lineOf(kicked).logText(), expected);
}

TEST(ClanLogLines, ADeliveryKeepsItsOrderSkipsBadDocumentsAndFiltersChatWhenAsked) {
    auto msg = [](const char* text) {
        auto d = base(100);
        d["msg"] = text;
        return d;
    };
    // Eight documents, of which c, d and g can't be decoded. Of the five left, a and f are
    // messages with text, e is a message without text, and b and h are events.
    const std::vector<ClanLogDocument> docs = {
        {"a", msg("newest")},
        {"b", base(1)},
        {"c", json{{"actionNum", "one"}, {"lgn1", "ann"}, {"date", 5}}}, // wrong type
        {"d", json{{"actionNum", 1}, {"date", 5}}},                      // no lgn1
        {"e", base(100)},                                                // kind 100 without text
        {"f", msg("older")},
        {"g", json::array()},
        {"h", base(4)},
    };
    std::vector<QString> shown, hidden;
    for (const ClanLog& l : makeClanLogLines(docs, true))
        shown.push_back(l.id);
    for (const ClanLog& l : makeClanLogLines(docs, false))
        hidden.push_back(l.id);
    // The lines keep the order of the delivery, and a bad document drops out alone without ending
    // the run.
    EXPECT_EQ(shown, (std::vector<QString>{"a", "b", "e", "f", "h"}));
    // Hiding chat goes by kind and text together: a and f go, while e stays although its kind is
    // 100.
    EXPECT_EQ(hidden, (std::vector<QString>{"b", "e", "h"})) << "a line without text is no chat message";
}

TEST(ClanLogLines, DatesTruncateAndLinesAreEqualByIdAndAnEmptyMemberIsNobody) {
    auto d = base(100);
    // 1999 becomes 1 because the thousands are cut off; rounding would give 2.
    d["date"] = 1999;
    d["memberId"] = "";
    const ClanLog line = lineOf(d, "same");
    EXPECT_EQ(line.dateValue(), 1);
    // Both ids are empty here, so a plain comparison would call them equal. An empty member id
    // must match nobody, or such a line would pass for one written by a player whose id is empty.
    EXPECT_FALSE(line.isFromMember(""));
    // This line differs in kind, date and member but has the same id, which is enough for
    // equality. Comparing two lines with == therefore doesn't tell whether their content changed.
    auto other = base(3);
    other["memberId"] = "m1";
    const ClanLog second = lineOf(other, "same");
    EXPECT_EQ(line, second);
    EXPECT_TRUE(second.isFromMember("m1"));
    EXPECT_FALSE(second.isFromMember("m2"));
    // A memberId that is missing altogether behaves like the empty one.
    EXPECT_FALSE(lineOf(base(3)).isFromMember(""));
}

TEST(MessageActions, EachOutcomeShowsItsText) {
    using A = MessageAction;
    const auto t = [](const char* key) { return std::optional<QString>(Localization::text(key)); };
    // The code goes in as a qint64 argument, the same way the result rule is expected to format
    // it.
    const auto unknown7 =
        std::optional<QString>(formatOnce(Localization::text("clan_unknown_error"), {qint64(7)}));
    struct Case {
        A action;
        ActionOutcome outcome;
        std::optional<QString> text;
    };
    // Each outcome is {failed, code}. A failed call gives the network text; otherwise code 0 gives
    // the action's own text, or nothing for sending and for loading reactions. Codes 20 and 21
    // have texts of their own, and 7 stands for a code without one, whose number is shown.
    const std::vector<Case> cases = {
        {A::SendOrReact, {true, 0}, t("network_error")},
        {A::SendOrReact, {false, 0}, std::nullopt},
        {A::SendOrReact, {false, 20}, t("operation_limit_exceeded")},
        {A::SendOrReact, {false, 21}, t("you_have_been_muted")},
        {A::SendOrReact, {false, 7}, unknown7},
        {A::RemoveReaction, {false, 0}, t("reaction_removed")},
        {A::RemoveReaction, {true, 0}, t("network_error")},
        {A::Delete, {false, 0}, t("msg_deleted")},
        {A::Delete, {false, 7}, unknown7},
        {A::Report, {false, 0}, t("msg_reported")},
        {A::Report, {false, 21}, t("you_have_been_muted")},
        {A::LoadReactions, {false, 0}, std::nullopt},
        {A::LoadReactions, {false, 20}, t("operation_limit_exceeded")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(actionResultText(c.action, c.outcome), c.text)
            << int(c.action) << " failed " << c.outcome.failed << " code " << c.outcome.code;
    // Guards the table itself: if formatting left the pattern untouched, both sides of the
    // comparisons above would hold the same unfilled text and still agree.
    EXPECT_NE(*unknown7, Localization::text("clan_unknown_error")) << "the code is in the text";
}

TEST(MessageActions, AReactionIsExactlyOneGrapheme) {
    // Each sample is one visible character made of several code points. The family, for example,
    // is four emoji held together by three joiners: 7 code points and 11 UTF-16 units, so neither
    // size() nor a code point count can decide.
    const QString heart = QString::fromUtf8("\u2764\ufe0f");
    const QString family = QString::fromUtf8("\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466");
    const QString flag = QString::fromUtf8("\U0001F1EB\U0001F1F7");
    const QString thumbTone = QString::fromUtf8("\U0001F44D\U0001F3FD");
    for (const QString& one : {heart, family, flag, thumbTone, QString::fromUtf8("\U0001F600")})
        EXPECT_TRUE(isSingleGrapheme(one)) << one.toStdString();
    // Nothing at all, two graphemes in a row and plain letters are turned down; the empty string
    // shows that the rule is exactly one, not at most one.
    for (const QString& bad :
         {QString(), heart + heart, QString::fromUtf8("\U0001F600\U0001F622"), QString("ab")})
        EXPECT_FALSE(isSingleGrapheme(bad)) << bad.toStdString();
    // A flag after a joined sequence stays whole on the device as on the server.
    EXPECT_TRUE(isSingleGrapheme(flag)) << "after nothing";
    // The two flags are four regional indicators in a row, which have to be paired from the first:
    // one family and two flags make 3. Pairing wrongly after the joined sequence would split a
    // flag.
    EXPECT_EQ(graphemeCount(family + flag + flag), 3);
    EXPECT_EQ(firstGraphemes(family + flag + flag + "x", 2), family + flag);
    // A limit above the length returns the whole text.
    EXPECT_EQ(firstGraphemes("ab", 5), "ab");
}

TEST(Reactions, TopThreeChipsThenTheCountOfTheRestWithTiesByCodePoint) {
    const QString grin = QString::fromUtf8("\U0001F600"), thumbs = QString::fromUtf8("\U0001F44D"),
                  cry = QString::fromUtf8("\U0001F622"), heart = QString::fromUtf8("\u2764\ufe0f");
    // Four different emoji with three chips: the heart, with the lowest count, is left over, so
    // more is 1.
    const auto chips = reactionChips({{grin, 5}, {thumbs, 3}, {cry, 2}, {heart, 1}});
    EXPECT_EQ(chips.emoji, (QStringList{grin, thumbs, cry}));
    EXPECT_EQ(chips.more, 1);
    EXPECT_EQ(reactionChips({}).emoji, QStringList());
    EXPECT_EQ(reactionChips({}).more, 0);

    // U+FE0F-ended and astral emoji compare by code point, not by UTF-16 unit.
    const QString smallBmp = QString::fromUtf8("\u2764"), highBmp = QString::fromUtf8("\uFFFD");
    // The count decides first, so cry leads with 4. The three at 2 follow as U+2764, U+FFFD,
    // U+1F600. By UTF-16 units grin would come before U+FFFD, since its first unit is the
    // surrogate 0xD83D.
    const auto tied = topReactions({{highBmp, 2}, {grin, 2}, {smallBmp, 2}, {cry, 4}});
    ASSERT_EQ(tied.size(), 4u);
    EXPECT_EQ(tied[0].first, cry);
    EXPECT_EQ(tied[1].first, smallBmp);
    EXPECT_EQ(tied[2].first, highBmp);
    EXPECT_EQ(tied[3].first, grin);
}

TEST(Reactions, OnlyThePlayersOwnRowCarriesTheRemoveHint) {
    const QString hint = Localization::text("click_to_remove_reaction");
    // The hint is joined to the login without a separator, so any space between them has to be
    // part of the localized text.
    EXPECT_EQ(reactionRowName(QStringLiteral("ann"), QStringLiteral("m1"), "m1"), "ann" + hint);
    EXPECT_EQ(reactionRowName(QStringLiteral("bob"), QStringLiteral("m2"), "m1"), "bob");
    // The row's member id and the player's id are both empty here, and the row must still not
    // count as the player's own.
    EXPECT_EQ(reactionRowName(QStringLiteral("cat"), QString(), ""), "cat") << "no member entry: no own row";
    EXPECT_EQ(reactionRowName(QStringLiteral("dan"), std::nullopt, ""), "dan");
    EXPECT_FALSE(isOwnReactionRow(QString(), ""));
}

} // namespace
} // namespace zorv::clans
