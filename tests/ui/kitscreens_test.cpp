/*
 * Loads the real QML components and scenes in a test window and checks what they show and how they
 * answer taps, timers and property changes. The smoke and gallery suites just load and settle,
 * while the behaviour tests drive fixture scenes whose root properties count actions and hold the
 * flags that show dialogs. A typical test loads an item, lets the event loop run so that bindings,
 * timers and animations catch up, finds a child by object name or visible text, taps it and reads
 * the root's properties. The waits are part of the checks, since several tests depend on what has
 * or has not happened by then.
 */
#include "artpicture.h"
#include "screentest.h"
#include "testsupport.h"
#include "ui/customkit.h"

#include <QFile>
#include <QJsonDocument>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

#include <utility>

using zorv::test::findItem;
using zorv::test::ScreenTest;
using zorv::test::tapItem;

namespace {

QString fixture(const char* name) {
    return zorv::test::fixturesDir() + "/ui/" + QString::fromLatin1(name);
}

// The first item under `root` whose text property reads `text`, searching depth first.
QQuickItem* findByText(QQuickItem* root, const QString& text) {
    // A null root is a plain miss, so the result of a findChild call can be passed straight in.
    if (!root) return nullptr;
    // isVisible also takes hidden ancestors into account, so text inside a closed dialog is not
    // found. The text must match in full: "UPDATE" does not find "CHECK FOR UPDATE".
    if (root->property("text").toString() == text && root->isVisible()) return root;
    for (QQuickItem* child : root->childItems())
        if (QQuickItem* hit = findByText(child, text)) return hit;
    return nullptr;
}

struct Smoke {
    const char* type;
    // Initial properties as JSON text, so that a row stays a pair of plain strings.
    const char* props;
};

class KitSmoke : public ScreenTest, public ::testing::WithParamInterface<Smoke> {};

// Every component loads with typical inputs and logs no QML warning.
TEST_P(KitSmoke, LoadsWithoutWarnings) {
    // Text that does not parse becomes an empty map and the component would load with its
    // defaults, so each row must hold valid JSON.
    const QVariantMap props = QJsonDocument::fromJson(GetParam().props).toVariant().toMap();
    QQuickItem* item = harness.load(QString::fromLatin1(GetParam().type), props, "Zorv.Ui");
    ASSERT_NE(item, nullptr) << harness.warnings().join('\n').toStdString();
    // Gives timers, animations and late bindings time to run, since a component can load well and
    // still warn a moment later.
    harness.settle(150);
}

// Some rows are edge inputs on purpose: page 7 of three, a grid with 0 columns and ratio 0, a
// progress maximum of 0, a question without an answer. The type serves as the test's name, and
// names must be unique, so a type can have just one row here.
INSTANTIATE_TEST_SUITE_P(
    Components, KitSmoke,
    ::testing::Values(
        Smoke{"ModalBottomView", R"({"isPresented": true})"}, Smoke{"ModalView", R"({"isPresented": true})"},
        Smoke{"ModalBottomNoGlassView", R"({"isPresented": true})"},
        Smoke{"ModalBottomView2", R"({"isPresented": true})"},
        Smoke{"ModalCenterView", R"({"isPresented": true})"},
        Smoke{"ModalQuickMenuView", R"({"isPresented": true, "topNotchHeight": 0})"},
        Smoke{"RoundedCorner", R"({"radius": 20, "corners": 3})"},
        Smoke{"TimerView", R"({"duration": 90, "seconds": 85})"}, Smoke{"ShakeModifier", R"({"t": 0.05})"},
        Smoke{"TadaModifier", R"({"t": 0.3})"},
        Smoke{"PulseModifier", R"({"t": 0.2, "scaleArr": [1, 1.2, 1]})"},
        Smoke{"StdButtonStyle", R"({"text": "OK"})"}, Smoke{"StdButtonWideStyle", R"({"text": "OK"})"},
        Smoke{"StdButtonTightStyle", R"({"text": "SKIP"})"},
        Smoke{"FlexButtonStyleNoLimit", R"({"text": "OPEN"})"},
        Smoke{"StdButtonNoWidthStyleTest", R"({"text": "TEST"})"},
        Smoke{"MenuButtonStyle",
              R"({"text": "PLAY", "tileWidth": 0.8, "tileHeight": 0.2, "overlayPercent": 0.65})"},
        Smoke{"SubMenuButtonStyle", R"({"text": "PACKS", "tileWidth": 150, "tileHeight": 100})"},
        Smoke{"MenuButtonListItemStyle", R"({"text": "ROW", "thinStroke": false})"},
        Smoke{"MenuButtonListItemFlexStyle", R"({"text": "CELL", "selected": true})"},
        Smoke{"MenuButtonPaidSeasonStyle", R"({"text": "GOLD"})"}, Smoke{"RoundedListItemStyle", R"({})"},
        Smoke{"MyImageButton", R"({"img": "icon_add"})"},
        Smoke{"Popup", R"({"isPresented": true, "autohideIn": 3})"},
        Smoke{"TextToast", R"({"isPresented": true, "text": "Not enough coins"})"},
        Smoke{"ToastView", R"({"text": "Card is untradeable"})"},
        Smoke{"Toast", R"({"isShowing": true, "text": "Hello"})"},
        Smoke{
            "DecisionDialogView",
            R"({"isDisplayed": true, "desciption": "Sure?", "decisionText1": "Yes", "decisionText2": "No"})"},
        Smoke{
            "Decision3DialogView",
            R"({"isDisplayed": true, "desciption": "Pick", "decisionText1": "a", "decisionText2": "b", "decisionText3": "c"})"},
        Smoke{"InfoDialogView", R"({"isDisplayed": true, "title": "info", "desciption": "Text"})"},
        Smoke{"MarketInfoDialogView", R"({"isDisplayed": true, "title": "sold", "desciption": "Text"})"},
        Smoke{"CoinsDialogView", R"({"isDisplayed": true, "desciption": "Buy?", "coins": 1500})"},
        Smoke{"DialogHeaderView", R"({"title": "Title"})"}, Smoke{"DialogDescView", R"({"text": "Body"})"},
        Smoke{"DialogHeaderWithDescView", R"({"title": "T", "text": "Body"})"},
        Smoke{"RadioButton", R"({"isSelected": true, "label": "Leader"})"}, Smoke{"Pages", R"({})"},
        Smoke{"ModelPages", R"({"items": [1, 2, 3], "currentPage": 7})"},
        Smoke{"PageViewController", R"({"model": [], "currentPage": 2})"},
        Smoke{"PageControl", R"({"numberOfPages": 4, "currentPage": 1})"},
        Smoke{"OmbrelGridView", R"({"items": [1, 2, 3, 4], "cols": 0, "ratio": 0})"},
        Smoke{"MyCustomNavigationBar", R"({"title": "draft"})"},
        Smoke{"StdNavigationBar", R"({"title": "club"})"}, Smoke{"LazyView", R"({})"},
        Smoke{"GradientView", R"({"startColor": "red", "endColor": "blue"})"},
        Smoke{"ProgressBar", R"({"value": 5, "maxValue": 0})"},
        Smoke{"RectangleProgressBar", R"({"value": 3, "maxValue": 4})"},
        Smoke{"ProgressCircle", R"({"value": 7, "maxValue": 10})"},
        Smoke{"FormView", R"({"matches": [3, 2, 1, 0, 0], "size": 20})"},
        Smoke{"OneScoreView", R"({"points": 7})"}, Smoke{"OneRectView", R"({"letter": "W"})"},
        Smoke{"ZorvActivityIndicatorView", R"({})"},
        Smoke{"HelpDialog", R"({"questions": ["help_question1"], "answers": []})"},
        Smoke{"InfoText", R"({"text": "Nothing here", "size": 20})"},
        Smoke{"CoinAmountView", R"({"value": 0})"}, Smoke{"CoinBalanceView", R"({"coins": 4200})"},
        Smoke{"EvoToastView", R"({"title": "NEW"})"}, Smoke{"AchivementToastView", R"({})"},
        Smoke{"SeasonObjectiveToastView", R"({})"}, Smoke{"NewVersionDialogView", R"({"isDisplayed": true})"},
        Smoke{"UpdateCheckerDialogView", R"({"isDisplayed": true, "title": "about"})"},
        Smoke{"AdditionalMessageDialog", R"({"isDisplayed": true, "link": "https://example.org"})"}),
    [](const auto& info) { return std::string(info.param.type); });

class Gallery : public ScreenTest, public ::testing::WithParamInterface<const char*> {};

// The screenshot gallery's scenes stay loadable without warnings.
TEST_P(Gallery, SceneLoads) {
    ASSERT_NE(harness.loadFile(fixture(GetParam())), nullptr) << harness.warnings().join('\n').toStdString();
    harness.settle(200);
}

// No name function is given, so the scenes are known by number in the order listed: SceneLoads/2
// is gallery_dialogs.qml.
INSTANTIATE_TEST_SUITE_P(Scenes, Gallery,
                         ::testing::Values("gallery_buttons.qml", "gallery_frames.qml", "gallery_dialogs.qml",
                                           "gallery_toasts.qml", "gallery_bars.qml"));

// The toasts show the picture their item names, painted by the art, and a picture's address as
// it stands; no drawn stand-in takes the place of a name.
TEST_F(ScreenTest, TheToastsShowThePictureTheirItemNames) {
    const struct {
        const char* type;
        // The property that receives the item differs between the two toasts, so the table carries
        // its name too.
        const char* property;
        QVariantMap item;
        const char* source;
    } cases[] = {
        {"AchivementToastView",
         "achievement",
         {{"present", true}, {"name", "a"}, {"imageResId", "ach_pack_open"}},
         "image://art/ach_pack_open"},
        {"SeasonObjectiveToastView",
         "seasonObjective",
         {{"present", true}, {"name", "a"}, {"icon", "xp_icon_group"}, {"text", "b"}},
         "image://art/xp_icon_group"},
        {"SeasonObjectiveToastView",
         "seasonObjective",
         {{"present", true}, {"name", "a"}, {"icon", "image://art/mini_pro"}, {"text", "b"}},
         "image://art/mini_pro"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        QQuickItem* toast = harness.load(c.type, {{c.property, c.item}}, QStringLiteral("Zorv.Ui"));
        ASSERT_NE(toast, nullptr) << harness.warnings().join('\n').toStdString();
        harness.settle(50);
        QQuickItem* icon = findItem(toast, "toastIcon");
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->property("source").toString(), QString::fromLatin1(c.source));
    }
}

// An image button is the art's round "filter_off" face with its picture on it: a picture's address
// as it stands, a bare name as the art's picture of that name (never a glyph drawn in its place).
TEST_F(ScreenTest, AnImageButtonWearsTheArtsFaceAndPicture) {
    for (const auto& [img, picture] :
         {std::pair{"image://art/icon_crown", "icon_crown"}, std::pair{"icon_add", "icon_add"},
          std::pair{"icon_trash", "icon_trash"}}) {
        SCOPED_TRACE(img);
        QQuickItem* button = harness.load("MyImageButton", {{"img", img}}, QStringLiteral("Zorv.Ui"));
        ASSERT_NE(button, nullptr) << harness.warnings().join('\n').toStdString();
        harness.settle(50);
        // The face is the same for every button; the picture on it is what the img property
        // decides.
        zorv::test::expectArtPicture(findItem(button, "imageButtonFace"), QStringLiteral("filter_off"),
                                     "face");
        zorv::test::expectArtPicture(findItem(button, "imageButtonIcon"), QString::fromLatin1(picture),
                                     "icon");
        // Removed before the next round so that buttons do not pile up from one case to the next.
        delete button;
    }
}

// The spinner plays the art's loading frames by name, one after another, from the first.
TEST_F(ScreenTest, TheSpinnerShowsTheArtsLoadingFramesInTurn) {
    QQuickItem* spinner = harness.load("ZorvActivityIndicatorView", {}, QStringLiteral("Zorv.Ui"));
    ASSERT_NE(spinner, nullptr) << harness.warnings().join('\n').toStdString();
    QQuickItem* frame = findItem(spinner, "spinnerFrame");
    ASSERT_NE(frame, nullptr);
    // Read before the event loop is given time, because the first timer step would already have
    // moved the spinner on.
    EXPECT_EQ(frame->property("source").toString(), QStringLiteral("image://art/loading_0"));
    // Waits for the second frame by condition, so the test does not depend on the exact length of
    // a frame.
    EXPECT_TRUE(harness.settleUntil(
        [&] { return frame->property("source").toString() == QStringLiteral("image://art/loading_1"); }));
    // Status 1 is Image.Ready; a name that the art could not supply would leave the right source
    // but another status.
    EXPECT_EQ(frame->property("status").toInt(), 1) << "the frame's picture is loaded";
}

// A fixture that does not compile (a typo, a missing type) is reported with its error, as the
// screenshot tool prints it, instead of being created half-made.
TEST_F(ScreenTest, AFixtureThatFailsToCompileReportsItsError) {
    // The broken fixtures are written at run time into a directory that is deleted when the test
    // ends.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const struct {
        const char* name;
        const char* text;
        const char* error;
    } cases[] = {{"unknown_type.qml", "import QtQuick\nItem { NoSuchThing {} }\n", "NoSuchThing"},
                 {"syntax.qml", "import QtQuick\nItem { width: }\n", "Expected token"}};
    for (const auto& c : cases) {
        QFile file(dir.filePath(QString::fromLatin1(c.name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.text);
        // Closing writes the buffered text out, so the loader reads a complete file.
        file.close();
        // Drops the errors of the previous round, so the text searched below comes from this file
        // alone.
        harness.clearWarnings();
        EXPECT_EQ(harness.loadFile(file.fileName()), nullptr) << c.name;
        EXPECT_TRUE(harness.warnings().join('\n').contains(QString::fromLatin1(c.error)))
            << c.name << ": " << harness.warnings().join('\n').toStdString();
    }
    // The errors were expected, so they are not left standing in the harness.
    harness.clearWarnings();
}

class KitBehaviour : public ScreenTest {};

// Counted from the first showing, the popup is hidden at 150 ms, shown again at 300 and looked at
// after 550 and 850. The first look must fall between 400, where the first countdown would end,
// and 700, where the second does, so a change to one wait has to keep that order.
TEST_F(KitBehaviour, AnEarlierAutoHideNeverHidesALaterShowing) {
    QQuickItem* root = harness.loadFile(fixture("popup_autohide.qml"));
    ASSERT_NE(root, nullptr);
    root->setProperty("flag", true);
    harness.settle(150);
    root->setProperty("flag", false); // hidden by its screen before the 0.4 s countdown ends
    harness.settle(150);
    root->setProperty("flag", true); // shown again 0.3 s after the first showing
    harness.settle(250);             // the first countdown would have ended by now
    EXPECT_TRUE(root->property("flag").toBool());
    // Hiding by the screen itself does not count as a dismissal; that counter is for the popup
    // closing on its own.
    EXPECT_EQ(root->property("dismissals").toInt(), 0);
    harness.settle(300); // the second countdown ends 0.4 s after the second showing
    EXPECT_FALSE(root->property("flag").toBool());
    EXPECT_EQ(root->property("dismissals").toInt(), 1);
}

// A timed screen rebuilds its countdown over the count it kept: the new label shows the time left
// and never reports the finish a second time.
TEST_F(KitBehaviour, ARebuiltCountdownPastItsLimitNeverFinishesAgain) {
    QQuickItem* label = harness.load("TimerView", {{"duration", 90}, {"seconds", 85}}, "Zorv.Ui");
    ASSERT_NE(label, nullptr);
    // The label counts down from the duration: 90 - 85 leaves 5 seconds.
    EXPECT_EQ(label->property("text").toString(), QStringLiteral("0:05"));
    label->setProperty("seconds", 91);
    // 91 of 90 seconds would be -1, and the label stops at zero instead.
    EXPECT_EQ(label->property("text").toString(), QStringLiteral("0:00"));
    int finishes = 0;
    // The signal is declared in QML, so it is connected by its text form, which cannot call a
    // lambda. The chain goes round that: a finish deletes the label, and the label's destruction
    // raises the count.
    QObject::connect(label, SIGNAL(finish(int)), label, SLOT(deleteLater()));
    QObject::connect(label, &QObject::destroyed, [&] { ++finishes; });
    harness.settle(1300); // at least one tick
    EXPECT_EQ(finishes, 0);
}

TEST_F(KitBehaviour, DecisionActionsRunOncePerShowing) {
    QQuickItem* root = harness.loadFile(fixture("dialogs_once.qml"));
    ASSERT_NE(root, nullptr);
    harness.settle(100);
    QQuickItem* yes = findByText(root, "YES");
    ASSERT_NE(yes, nullptr) << "decision texts are shown in capitals";
    // The decision, three-answer and coins dialogs are each handed a title and show none of them.
    for (const char* title : {"hidden title", "HIDDEN TITLE"})
        EXPECT_EQ(findByText(root, title), nullptr) << title;
    tapItem(yes);
    // The second tap follows without a wait, as a quick double tap would, and must not run the
    // action again.
    tapItem(yes);
    harness.settle(50);
    EXPECT_EQ(root->property("decisionRuns").toInt(), 1);
    // The screen hides and shows the dialog again: a new showing, one more run.
    root->setProperty("decisionShown", false);
    harness.settle(20);
    root->setProperty("decisionShown", true);
    harness.settle(20);
    // The button found at the start is reused, as hiding and showing the dialog does not rebuild
    // it.
    tapItem(yes);
    harness.settle(50);
    EXPECT_EQ(root->property("decisionRuns").toInt(), 2);
}

TEST_F(KitBehaviour, CoinsDialogRunsItsActionOnceThenCloses) {
    QQuickItem* root = harness.loadFile(fixture("dialogs_once.qml"));
    ASSERT_NE(root, nullptr);
    harness.settle(100);
    QQuickItem* free = findByText(root, "FREE");
    ASSERT_NE(free, nullptr) << "a price of 0 shows FREE";
    // Two taps again, but here the dialog also closes itself, so both the action and the dismissal
    // must be counted once.
    tapItem(free);
    tapItem(free);
    harness.settle(50);
    EXPECT_EQ(root->property("coinsRuns").toInt(), 1);
    EXPECT_EQ(root->property("coinsDismissals").toInt(), 1);
}

// In its points mode the bar shows the points it is given where the coins would be, and a long
// title keeps clear of them.
TEST_F(KitBehaviour, TheBarsPointsModeShowsThePointsInTheCoinsPlace) {
    const struct {
        bool showPoints;
        // A negative and a zero balance are shown as they are. In the last case points are given
        // but the mode is off, so the coins must stay in view.
        qint64 points;
    } cases[] = {{true, 2500}, {true, -40}, {true, 0}, {false, 2500}};
    for (const auto& c : cases) {
        // The trace shows -1 for the case with the mode off, which none of the points values uses.
        SCOPED_TRACE(c.showPoints ? c.points : -1);
        QQuickItem* bar = harness.load("MyCustomNavigationBar",
                                       {{"title", "a title long enough to reach the right edge of the bar"},
                                        {"showPoints", c.showPoints},
                                        {"points", c.points}},
                                       "Zorv.Ui");
        ASSERT_NE(bar, nullptr);
        // The width is set by hand because the bar is loaded on its own; the wait then lets the
        // title and balance be laid out for 390.
        bar->setWidth(390);
        harness.settle(50);
        QQuickItem* points = findItem(bar, "pointsBalance");
        QQuickItem* coins = findItem(bar, "coinBalance");
        ASSERT_NE(points, nullptr);
        ASSERT_NE(coins, nullptr);
        // The two balances share one place, so exactly one of them may be visible.
        EXPECT_EQ(points->isVisible(), c.showPoints);
        EXPECT_EQ(coins->isVisible(), !c.showPoints);
        // The title has to stop before whichever balance is showing, so the check follows the
        // mode.
        QQuickItem* shown = c.showPoints ? points : coins;
        QQuickItem* title = findItem(bar, "barTitle");
        ASSERT_NE(title, nullptr);
        EXPECT_LE(title->x() + title->width(), shown->x()) << "the title runs into the balance";
        if (c.showPoints) {
            EXPECT_EQ(findItem(bar, "pointsText")->property("text").toString(), QString::number(c.points));
        }
        EXPECT_TRUE(harness.warnings().isEmpty()) << harness.warnings().join('\n').toStdString();
        delete bar;
    }
    // A whole screen's frame hands the mode to its bar.
    QQuickItem* frame = harness.load("StdNavigationBar",
                                     {{"title", "clan"}, {"showPoints", true}, {"points", 120}}, "Zorv.Ui");
    ASSERT_NE(frame, nullptr);
    harness.settle(50);
    // The frame was given the properties and the bar inside it has to show them, which proves they
    // are passed on.
    EXPECT_TRUE(findItem(frame, "pointsBalance")->isVisible());
    EXPECT_EQ(findItem(frame, "pointsText")->property("text").toString(), "120");
    EXPECT_TRUE(harness.warnings().isEmpty()) << harness.warnings().join('\n').toStdString();
}

TEST_F(KitBehaviour, ATapBesideTheSheetClosesOnlyACancellableFrame) {
    for (bool cancellable : {false, true}) {
        QQuickItem* root = harness.loadFile(fixture("frame_cancel.qml"), {{"cancellable", cancellable}});
        ASSERT_NE(root, nullptr);
        // The sheet has to finish sliding in first, so that the point clicked below lies beside it
        // and not on its way.
        harness.settle(600);
        QTest::mouseClick(&harness.window(), Qt::LeftButton, {}, QPoint(195, 100));
        harness.settle(50);
        // The frame merely asks to be closed. The request is counted, and a frame that cannot be
        // cancelled must not ask at all.
        EXPECT_EQ(root->property("requests").toInt(), cancellable ? 1 : 0) << "cancellable " << cancellable;
        delete root;
    }
}

TEST_F(KitBehaviour, GridReportsTheTappedCellsItem) {
    QQuickItem* root = harness.loadFile(fixture("grid_taps.qml"));
    ASSERT_NE(root, nullptr);
    harness.settle(100);
    QQuickItem* five = findByText(root, "5");
    ASSERT_NE(five, nullptr);
    // Tapping the text tests the whole path from the cell to the item reported, not just the
    // cell's index.
    tapItem(five);
    harness.settle(50);
    EXPECT_EQ(root->property("tapped").toInt(), 5);
    // The last row holds one cell at the left: nothing answers in its empty slots.
    QQuickItem* six = findByText(root, "6");
    ASSERT_NE(six, nullptr);
    // Scene coordinates are used because the text's own x is relative to its cell and would be
    // much the same in each column.
    EXPECT_LT(six->mapToScene({0, 0}).x(), 130); // inside the first column
}

TEST_F(KitBehaviour, InfoAndMarketDialogsCloseWithoutAnActionAndRunItWithOne) {
    QQuickItem* root = harness.loadFile(fixture("dialogs_info.qml"));
    ASSERT_NE(root, nullptr);
    harness.settle(100);
    EXPECT_NE(findByText(root, "INFO"), nullptr) << "titles are shown in capitals";
    QQuickItem* ok = findByText(root, "OK");
    ASSERT_NE(ok, nullptr);
    tapItem(ok);
    harness.settle(50);
    // With no action set, the dialog lowers the flag itself when OK is tapped.
    EXPECT_FALSE(root->property("infoShown").toBool());

    // The action is switched on before the dialog is shown again, so the same button now runs it
    // and leaves closing to the action.
    root->setProperty("withAction", true);
    root->setProperty("infoShown", true);
    harness.settle(50);
    tapItem(ok);
    harness.settle(50);
    EXPECT_EQ(root->property("infoActions").toInt(), 1);
    EXPECT_TRUE(root->property("infoShown").toBool()) << "an action that keeps the flag keeps the dialog";

    // An empty button text shows a plain "OK" on the market dialog, which closes it.
    QQuickItem* marketOk = findByText(root->findChild<QQuickItem*>("market"), "OK");
    ASSERT_NE(marketOk, nullptr);
    tapItem(marketOk);
    harness.settle(50);
    EXPECT_FALSE(root->property("marketShown").toBool());
}

// Each dialog's pills are as wide as the dialog frames them, whatever room the row offers: the OK
// of the info dialogs 100, the coins dialog's one confirm 150 (no second answer beside it); the
// decision answers share their row.
TEST_F(KitBehaviour, TheDialogPillsTakeTheWidthsTheirDialogsGiveThem) {
    const struct {
        const char* type;
        const char* button;
        // The exact width expected, or -1 where the two answers divide the row and have no fixed
        // width.
        double width;
    } cases[] = {{"InfoDialogView", "infoDialogOk", 100},
                 {"CoinsDialogView", "coinsDialogConfirm", 150},
                 {"DecisionDialogView", "decision1", -1}};
    for (const auto& c : cases) {
        // One set of properties serves all three dialogs, so a difference in width comes from the
        // dialog and not from its input.
        const QVariantMap props{
            {"isDisplayed", true}, {"title", "Title"},       {"desciption", "Open the pack?"},
            {"coins", 500},        {"decisionText1", "yes"}, {"decisionText2", "no"}};
        QQuickItem* dialog = harness.load(QString::fromLatin1(c.type), props, "Zorv.Ui");
        ASSERT_NE(dialog, nullptr) << c.type;
        harness.settle(100);
        QQuickItem* button = findItem(dialog, c.button);
        ASSERT_NE(button, nullptr) << c.type;
        if (c.width > 0) {
            EXPECT_DOUBLE_EQ(button->width(), c.width) << c.type;
            // Centred under the text.
            EXPECT_NEAR(zorv::test::sceneRect(button).center().x(),
                        zorv::test::sceneRect(dialog).center().x(), 1)
                << c.type;
        } else {
            QQuickItem* other = findItem(dialog, "decision2");
            ASSERT_NE(other, nullptr);
            EXPECT_GT(button->width(), 100) << "the answers share the row rather than hug their words";
            EXPECT_GT(other->width(), 100);
        }
        // Wrapping the name in a QByteArray compares the text; == between two char pointers would
        // compare addresses.
        if (QByteArray(c.type) == "CoinsDialogView") {
            EXPECT_EQ(findItem(dialog, "coinsDialogNo"), nullptr)
                << "the coins dialog is answered by its one button";
        }
        // Deleted so that the next dialog is measured without this one still on display.
        delete dialog;
    }
}

// Plays both sides of an update check: it taps the button, sees that the check is under way, then
// calls the dialog's finish function with an outcome. Each outcome has its text, an upgrade adds
// the store button, and cardsUpdating closes the dialog. The scene is loaded afresh for each case
// because a dialog runs its check once.
TEST_F(KitBehaviour, UpdateCheckerFollowsTheCheckOutcome) {
    struct Case {
        const char* status;
        const char* text;
        bool storeButton, stillShown;
    } cases[] = {{"upToDate", "The app is up to date.", false, true},
                 {"upgrade", "A new version of the game is available.", true, true},
                 {"error", "Network error.", false, true},
                 {"cardsUpdating", "New cards are being downloaded.", false, false}};
    for (const auto& c : cases) {
        QQuickItem* root = harness.loadFile(fixture("dialogs_info.qml"));
        ASSERT_NE(root, nullptr);
        harness.settle(50);
        QQuickItem* check = findByText(root, "CHECK FOR UPDATE");
        ASSERT_NE(check, nullptr);
        tapItem(check);
        harness.settle(50);
        EXPECT_EQ(root->property("updateChecks").toInt(), 1);
        auto* checker = root->findChild<QQuickItem*>("checker");
        // The check has to be pending at this point, as nothing has answered it yet; the test
        // supplies the answer next.
        EXPECT_EQ(checker->property("inProgress").toInt(), 1);
        // The function is written in QML and its argument travels as a QVariant, so the status has
        // to be wrapped in one.
        QMetaObject::invokeMethod(checker, "finish", Q_ARG(QVariant, QString::fromLatin1(c.status)));
        harness.settle(50);
        // Just the opening words are compared, so the rest of the message can change without
        // touching this test.
        EXPECT_TRUE(checker->property("desciption").toString().startsWith(QString::fromLatin1(c.text)))
            << c.status;
        EXPECT_EQ(findByText(root, "UPDATE") != nullptr, c.storeButton) << c.status;
        EXPECT_EQ(findByText(root, "CHECK FOR UPDATE"), nullptr) << "the check runs once per dialog";
        EXPECT_EQ(root->property("updateShown").toBool(), c.stillShown) << c.status;
        delete root;
    }
}

TEST_F(KitBehaviour, RadioButtonAsksToBeSelected) {
    QQuickItem* root = harness.loadFile(fixture("dialogs_info.qml"));
    ASSERT_NE(root, nullptr);
    harness.settle(50);
    QQuickItem* label = findByText(root, "Leader");
    ASSERT_NE(label, nullptr);
    // The tap lands on the label's words, so the label has to be part of the button's touch area.
    tapItem(label);
    harness.settle(30);
    EXPECT_TRUE(root->property("leaderSelected").toBool());
}

TEST_F(KitBehaviour, PagerShowsTheNearestPageForAnIndexOutsideAndDotsAskForPages) {
    QQuickItem* root = harness.loadFile(fixture("dialogs_info.qml"));
    ASSERT_NE(root, nullptr);
    harness.settle(500);
    QQuickItem* pages = root->findChild<QQuickItem*>("pages");
    ASSERT_NE(pages, nullptr);
    QQuickItem* last = findByText(pages, "page three");
    ASSERT_NE(last, nullptr);
    // The position is taken relative to the pager: a page on show starts between 0 and the pager's
    // width, while one scrolled away lies outside. The -1 below leaves room for rounding.
    const QPointF at = last->mapToItem(pages, QPointF(0, 0));
    EXPECT_GE(at.x(), -1);
    EXPECT_LT(at.x(), pages->width()) << "page 9 of three shows the last page";
    // The first dot asks for page 0.
    QQuickItem* dots = nullptr;
    // The dots carry no object name here and are found by their page count. A child without that
    // property reads as 0 and is passed over.
    for (QQuickItem* child : pages->childItems())
        if (child->property("numberOfPages").toInt() == 3) dots = child;
    ASSERT_NE(dots, nullptr);
    // value(0) gives null for an empty list, which the next line reports, where direct indexing
    // would stop the whole run.
    QQuickItem* firstDot = dots->childItems().value(0);
    ASSERT_NE(firstDot, nullptr);
    tapItem(firstDot);
    harness.settle(30);
    EXPECT_EQ(root->property("requestedPage").toInt(), 0);
}

TEST_F(KitBehaviour, BarsLazyViewsAndTheSpinner) {
    QQuickItem* root = harness.loadFile(fixture("bars_behaviour.qml"));
    ASSERT_NE(root, nullptr);
    harness.settle(50);
    EXPECT_NE(findByText(root, "CLUB"), nullptr) << "titles show in capitals";

    // The chevron is the left 44 points of each bar.
    for (const char* bar : {"plainBar", "customBar"}) {
        auto* item = root->findChild<QQuickItem*>(bar);
        ASSERT_NE(item, nullptr);
        // 25 points in from the left falls within the chevron's 44; a tap on the bar's middle
        // would miss it.
        tapItem(item, {25, 25});
    }
    harness.settle(30);
    EXPECT_EQ(root->property("backs").toInt(), 1);
    // Each bar has its own counter, so a tap that both ran the custom action and went back would
    // show up as 2 in the line above.
    EXPECT_EQ(root->property("customBacks").toInt(), 1) << "a custom action replaces going back";

    // Has to be read before lazyShown is set, or an early build could not be told from a wanted
    // one.
    EXPECT_EQ(root->property("builds").toInt(), 0) << "a lazy view builds nothing until shown";
    root->setProperty("lazyShown", true);
    harness.settle(30);
    EXPECT_EQ(root->property("builds").toInt(), 1);

    auto* spinner = root->findChild<QQuickItem*>("spinner");
    const int before = spinner->property("index").toInt();
    // The index is compared with an earlier reading and not with a fixed number, since the spinner
    // has been turning since the scene loaded.
    harness.settle(200);
    EXPECT_NE(spinner->property("index").toInt(), before);
}

// A value that changes on every frame, as the multi-sell job's does, still fills the bar: once the
// first growth has run, the bar stands at the value of the moment.
TEST_F(KitBehaviour, TheBarShowsAValueThatChangesFasterThanItsGrowth) {
    QQuickItem* bar =
        harness.load(QStringLiteral("ProgressBar"),
                     {{"value", 0}, {"maxValue", 3428}, {"durationAnim", 1.0}, {"height", 10}}, "Zorv.Ui");
    ASSERT_NE(bar, nullptr);
    auto* fill = bar->findChild<QQuickItem*>(QStringLiteral("progressFill"));
    ASSERT_NE(fill, nullptr);
    int value = 0;
    // Each poll first raises the value by 7 and then asks whether the bar has caught up with it,
    // so the polling itself is the fast stream of changes. The floor of 100 is needed because near
    // zero an empty bar is already close enough: at 7 of 3428 a bar 200 wide would be filled by
    // 0.4, inside the half point allowed.
    const auto standsAtTheValue = [&] {
        value = std::min(value + 7, 3428);
        bar->setProperty("value", value);
        return value >= 100 && std::abs(fill->width() - bar->width() * value / 3428) < 0.5;
    };
    // qWaitFor runs the event loop between polls, which is what lets the growth animation advance
    // at all.
    EXPECT_TRUE(QTest::qWaitFor(standsAtTheValue, 20000))
        << "at " << value << " of 3428 the bar is " << fill->width() << " of " << bar->width() << " wide";
    // About 490 polls take the value to its end. A bar that matched just then would have caught up
    // with a value at rest, which is not what is tested.
    EXPECT_LT(value, 3428) << "the bar caught up only when the value stopped";
    bar->setProperty("value", 3428);
    // After the last change the growth may run to its end, so the match is much tighter than the
    // one used on the move.
    EXPECT_TRUE(QTest::qWaitFor([&] { return std::abs(fill->width() - bar->width()) < 0.01; }, 5000))
        << "the whole list sold leaves the bar full";
}

// A kit view asked for the club kit draws the source its own engine holds, read at each drawing;
// once the source is taken out it draws the default kit and reads nothing.
TEST_F(KitBehaviour, TheClubKitIsReadFromTheViewsEngine) {
    int reads = 0;
    zorv::ui::CurrentKitSource source;
    // The lambda and the source live in this test and are used through references, so they must
    // outlast each drawing that can reach them.
    source.read = [&reads] {
        ++reads;
        // These two words are the default kit, white with the first collar, so the picture is
        // plain and the number of reads is what tells the source was used.
        return zorv::ui::SerializedCustomKit{1095233437695, 16777215};
    };
    // Registered before the view is loaded, so that the source is already there for the first
    // drawing.
    harness.services().put(&source);
    QQuickItem* kit =
        harness.load("CustomKitView", {{"clubKit", true}, {"width", 80}, {"height", 80}}, "Zorv.Ui");
    ASSERT_NE(kit, nullptr) << harness.warnings().join('\n').toStdString();
    // Grabbing the window renders it, and that drawing is what calls read.
    EXPECT_FALSE(harness.grab().isNull());
    EXPECT_GT(reads, 0) << "the view drew a kit its engine never handed it";

    // nullptr has no type to deduce the service from, so it is named here. Taking the source out
    // also leaves no pointer to this local once the test ends.
    harness.services().put<zorv::ui::CurrentKitSource>(nullptr);
    const int before = reads;
    // A changed revision makes the view draw again, so the grab below exercises a fresh drawing
    // with no source to ask.
    kit->setProperty("revision", 1);
    EXPECT_FALSE(harness.grab().isNull());
    EXPECT_EQ(reads, before);
}

} // namespace
