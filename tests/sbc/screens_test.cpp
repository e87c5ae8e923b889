#include "sbc/challengelist.h"
#include "sbc/sbcmodels.h"
#include "sbc/sbcservice.h"

#include "base/localization.h"
#include "cards/catalogue.h"
#include "screentest.h"
#include "testsupport.h"

#include <QAbstractItemModelTester>
#include <QJsonDocument>
#include <QQuickItem>

#include <gtest/gtest.h>

using namespace zorv::sbc;
using zorv::test::ScreenTest;

namespace {

const zorv::cards::ShippedCatalogue& shipped() {
    static const auto c = zorv::cards::ShippedCatalogue::load();
    return c;
}

class SBCScreenTest : public ScreenTest {
protected:
    zorv::test::TempHome home;
    SBCService service{*shipped().nationDao, *shipped().leagueDao, *shipped().clubDao,
                       *shipped().simpleCardDao, false};
    void SetUp() override {
        ScreenTest::SetUp();
        SBCScreens::install(&service);
    }
    void TearDown() override {
        ScreenTest::TearDown();
        SBCScreens::install(nullptr);
    }
};

struct Smoke {
    const char* type;
    const char* props;
};

class SBCSmoke : public SBCScreenTest, public ::testing::WithParamInterface<Smoke> {};

TEST_P(SBCSmoke, LoadsWithoutWarnings) {
    const QVariantMap props = QJsonDocument::fromJson(GetParam().props).toVariant().toMap();
    ASSERT_NE(harness.load(QString::fromLatin1(GetParam().type), props, "Zorv.Sbc"), nullptr)
        << harness.warnings().join('\n').toStdString();
    harness.settle(150);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, SBCSmoke,
    ::testing::Values(
        Smoke{"SBCMenuView", "{}"}, Smoke{"SBCListView", R"({"subType": 1, "title": "EVENTS"})"},
        Smoke{"SBCListView", R"({"parentCode": "hybrid_nations_ok", "title": "Hybrid Nations"})"},
        Smoke{
            "SBCCellView",
            R"({"name": "Ava Quill", "reward": "86+", "statusText": "CLAIM REWARD", "statusColor": "#08f35c"})"},
        Smoke{"RequirementListView",
              R"J({"items": [{"description": "Team rating: min. 84 (83)", "finished": false},
                                                   {"description": "Players in the squad: 11 (11)", "finished": true}]})J"},
        Smoke{"SBCChallengeDialogView", R"({"reward": "gold", "items": [], "hideOkButton": true})"},
        Smoke{"WarningDialogView", R"({"title": "Finish?", "description": "Cards leave", "okText": "YES"})"},
        Smoke{"SimpleSearchView", "{}"}, Smoke{"SBCFieldView", R"({"code": "gold"})"},
        Smoke{"SBCFieldView", R"({"code": "the_challenger", "showRequirements": true})"}));

TEST_F(SBCScreenTest, ListModelFiltersAndCellsFollowTheService) {
    SBCListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setParentCode("hybrid_nations_ok");
    ASSERT_EQ(model.rowCount(), 4);
    const auto status = [&](int row) {
        return model.data(model.index(row, 0), SBCListModel::StatusColorRole);
    };
    EXPECT_EQ(status(0), "#878f9b");
    service.markDone(*service.sbcByCode("hybrid_nations_ok")->childSBCs->list()[0]->code);
    model.refresh();
    EXPECT_EQ(status(0), "#24aa23");
    model.setHideFinished(true);
    EXPECT_EQ(model.rowCount(), 3);
    model.setHideFinished(false);
    model.setSearchText("SIX-of");
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.tap(0), "play");
}

TEST_F(SBCScreenTest, PitchPresetsTheFilterOnceAndFinishesOnlyAFulfilledSquad) {
    SBCFieldModel field;
    field.setCode("tots_pl");
    EXPECT_EQ(field.filterPreset(), CardFilterPreset{});
    EXPECT_FALSE(field.allRequirementsFulfilled()); // an empty squad
    EXPECT_FALSE(field.finishChallenge());
    EXPECT_FALSE(service.isDone("tots_pl"));
    EXPECT_EQ(field.requirementItems().size(), 2); // rating, then eleven players
}

TEST(ChallengeSearch, FoldsCaseAccentsAndSeparators) {
    struct Case {
        const char* name;
        const char* search;
        bool match;
    };
    for (const Case c : {Case{"Émile Zàrate", "emile", true}, Case{"Six of the Best", "six-of", true},
                         Case{"Six of the Best", "SIX  OF", false}, Case{"Six  of", "  ", true},
                         Case{"Quill", " ", false}, Case{"Ｗｉｄｅ", "wide", true}}) {
        SquadBuilderChallange challenge;
        challenge.name = QString::fromUtf8(c.name);
        EXPECT_EQ(matchesSearch(challenge, QString::fromUtf8(c.search)), c.match)
            << c.name << " / " << c.search;
    }
}

TEST_F(SBCScreenTest, CellStatusesAndTaps) {
    const auto make = [&](const char* code, bool reusable, bool adReusable) {
        auto c = std::make_shared<SquadBuilderChallange>();
        c->code = QString::fromLatin1(code);
        c->reusable = reusable;
        c->adReusable = adReusable;
        c->rewardItem = RewardItem::pack("gold");
        return c;
    };
    const auto single = make("cell_single", false, false);
    EXPECT_EQ(cellStatus(service, *single).color, "#878f9b");
    EXPECT_EQ(tapChallenge(service, *single), TapAction::OpenPitch);
    service.markDone("cell_single");
    EXPECT_EQ(cellStatus(service, *single).color, "#24aa23");
    EXPECT_EQ(tapChallenge(service, *single), TapAction::None);

    const auto repeat = make("cell_repeat", true, false);
    EXPECT_EQ(cellStatus(service, *repeat).text,
              zorv::base::Localization::text("sbc_repetable", "LocalizableSBC"));

    const auto advert = make("cell_ad", false, true);
    service.markDone("cell_ad");
    EXPECT_EQ(cellStatus(service, *advert), (CellStatus{"WATCH AD TO RESTART SBC", "#d44833", true}));
    EXPECT_EQ(tapChallenge(service, *advert), TapAction::ShowAdvert);
    resetAfterAdvert(service, *advert);
    EXPECT_EQ(tapChallenge(service, *advert), TapAction::OpenPitch);

    const auto group = make("cell_group", false, false);
    group->childSBCs = std::make_shared<RequirementsBag>(); // no children: all of them are done
    EXPECT_EQ(cellStatus(service, *group).color, "#08f35c");
}

} // namespace
