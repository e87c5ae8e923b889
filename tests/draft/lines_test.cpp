/*
 * Checks how prepared drafts are read from text and handed out without a random draw. DraftLines
 * splits the text into lines and a line into ids, OneDraftDrawer groups those ids, and
 * DraftMasterDrawer looks them up as cards for the presenter.
 */
#include "draft/draftlines.h"
#include "draft/draftpresenter.h"

#include "drafttestutil.h"
#include "testsupport.h"

#include <gtest/gtest.h>

using namespace zorv;
using namespace zorv::draft;

namespace {

TEST(DraftLines, SplitsOnEveryNewlineAndDropsEmptyLines) {
    const QString text = QStringLiteral("\n\r\nA\r\nB\vC\fD\rE") + QChar(0x0085) + "F" + QChar(0x2028) + "G" +
                         QChar(0x2029) + "H\n\n";
    EXPECT_EQ(DraftLines::splitLines(text), (QStringList{"A", "B", "C", "D", "E", "F", "G", "H"}));
}

TEST(DraftLines, FieldsReadAsWholeNumbersOrZero) {
    // An empty field is dropped and later fields move left, while a malformed one keeps its place
    // as 0. A space, a trailing letter or a lone sign is malformed, and a number one past the
    // 64-bit maximum becomes 0 rather than being clamped.
    const std::vector<std::pair<QString, std::vector<std::int64_t>>> cases = {
        {"1,2,,3", {1, 2, 3}},
        {",+7,-3,", {7, -3}},
        {" 4,5x,6", {0, 0, 6}},
        {"9223372036854775807,9223372036854775808,-9223372036854775808", {INT64_MAX, 0, INT64_MIN}},
        {"+,-,1.5,0x10", {0, 0, 0, 0}},
    };
    for (const auto& [line, fields] : cases)
        EXPECT_EQ(DraftLines::splitFields(line), fields) << line.toStdString();
}

QString lineOf(int n, std::int64_t first = 1) {
    QStringList f;
    for (int i = 0; i < n; ++i)
        f << QString::number(first + i);
    return f.join(',');
}

TEST(DraftLines, ALineGivesManagersCaptainsAndSlots) {
    const QStringList lines = DraftLines::splitLines("\n\n" + lineOf(130) + "\n" + lineOf(125, 1000));
    // A line needs 5 managers, 5 captains and 23 slots of 5, so 125 fields; the five extra ones
    // here are ignored. Slot s starts at field 10 + 5 * s counted from zero, so slot 22 starts at
    // field 120, which holds 121.
    const auto offer = DraftLines::parseDraftLine(lines, 0);
    EXPECT_EQ(offer.managers, (std::array<std::int64_t, 5>{1, 2, 3, 4, 5}));
    EXPECT_EQ(offer.captains, (std::array<std::int64_t, 5>{6, 7, 8, 9, 10}));
    EXPECT_EQ(offer.cards[0], (std::array<std::int64_t, 5>{11, 12, 13, 14, 15}));
    EXPECT_EQ(offer.cards[22], (std::array<std::int64_t, 5>{121, 122, 123, 124, 125}));
    EXPECT_EQ(DraftLines::parseDraftLine(lines, 1).managers[0], 1000);
    EXPECT_EQ(OneDraftDrawer::fromList(offer.toList()), offer);
}

TEST(DraftLines, BrokenLinesStopWithAClearMessage) {
    const QStringList lines{lineOf(124), lineOf(125)};
    EXPECT_FATAL_STOP(DraftLines::parseDraftLine(lines, 0), "holds 124 fields");
    EXPECT_FATAL_STOP(DraftLines::parseDraftLine(lines, 2), "no drafts line 2");
    EXPECT_FATAL_STOP(DraftLines::parseDraftLine(lines, -1), "no drafts line");
    EXPECT_FATAL_STOP(OneDraftDrawer::fromList({1, 2, 3}), "an offer of 3 ids");
}

TEST(DraftMasterDrawer, HandsOutTheOfferInOrder) {
    std::vector<cards::CardPtr> cards;
    std::vector<std::int64_t> list;
    const auto& managers = squad::ManagersDao::allManagers();
    for (int i = 0; i < 5; ++i)
        list.push_back(managers[static_cast<size_t>(i)]->id());
    for (int i = 0; i < 120; ++i) {
        cards.push_back(zorv::draft::test::makeCard(500 + i, 85, "CM"));
        list.push_back(500 + i);
    }
    cards::SimpleCardDao dao(cards);
    const auto formations = zorv::draft::test::fixtureFormations();
    auto presenter = DraftMasterPresenter::initWithDrawer(
        std::make_unique<DraftMasterDrawer>(OneDraftDrawer::fromList(list), dao), *formations);
    EXPECT_EQ(presenter->captains()[4]->id, 504);
    EXPECT_EQ(presenter->playerOptions(22)[0]->id, 500 + 5 + 22 * 5);
    // An offer holds ids only and no captain slots, so each captain reports position 0.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(presenter->captainPosition(i), 0);
    EXPECT_EQ(presenter->managers()[2]->id(), managers[2]->id());
    presenter->finishDraft(); // no finish action: nothing happens
    EXPECT_TRUE(checkOffer(OneDraftDrawer::fromList(list), dao).isEmpty());

    // Entry 60 is the first option of pick 10, since (60 - 10) / 5 = 10, and the next line puts id
    // 557 in that pick twice. checkOffer lists both problems, whereas the drawer can still be
    // built and stops when pick 10 is asked for.
    list[60] = 999999;
    list[61] = list[62];
    const auto problems = checkOffer(OneDraftDrawer::fromList(list), dao).join("; ");
    EXPECT_TRUE(problems.contains("unknown card 999999")) << problems.toStdString();
    EXPECT_TRUE(problems.contains("offered twice")) << problems.toStdString();
    DraftMasterDrawer broken(OneDraftDrawer::fromList(list), dao);
    EXPECT_FATAL_STOP(broken.pickOptions(10), "unknown card 999999");
}

} // namespace
