#include "minigames/qml/duelgameobservableobject.h"
#include "minigames/qml/game2048observableobject.h"
#include "minigames/qml/memoryobservableobject.h"
#include "minigames/qml/packandplayobservableobject.h"
#include "squad/formation.h"
#include "squad/qml/squadmodel.h"
#include "squad/qml/squadscreens.h"
#include "squad/squadbuilder.h"

#include "minigamestestutil.h"
#include "screentest.h"

#include <QFontMetricsF>
#include <QQuickItem>
#include <QTest>

#include <algorithm>
#include <set>
#include <vector>

namespace zorv::minigames {
namespace {

using zorv::test::findItem;
using zorv::test::findItems;
using zorv::test::findVisibleItem;
using zorv::test::sceneRect;
using zorv::test::ScreenTest;
using zorv::test::tapItem;

// The screens run on the shipped catalogue (the stand-alone context of the squad screens) with the
// test's clock, so delayed steps run when the test says.
class MiniGameScreens : public ScreenTest {
protected:
    MiniGameScreens() { harness.services().put(&fake.context); }
    // The screens' objects outlive the fixture's members: they find no context once it goes.
    ~MiniGameScreens() override { harness.services().put<MiniGamesContext>(nullptr); }

    test::FakeContext fake{MiniGamesContext::standAlone().cardDao};
};

TEST_F(MiniGameScreens, MemoryPlaysThroughHelpAndResult) {
    QQuickItem* view = harness.load(QStringLiteral("GreenMemoryView"), {}, QStringLiteral("Zorv.Minigames"));
    ASSERT_NE(view, nullptr) << harness.warnings().join('\n').toStdString();
    harness.settle(200);
    auto* game = view->property("game").value<MemoryObservableObject*>();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(game->dealError().isEmpty());
    // A tap on a tile turns it face up.
    tapItem(findItem(view, QStringLiteral("memoryTile_0")));
    harness.settle(900);
    EXPECT_TRUE(game->isShown(0));

    tapItem(findItem(view, QStringLiteral("memoryHelpButton")));
    harness.settle(300);
    EXPECT_NE(findItem(view, QStringLiteral("memoryHelp")), nullptr);
    view->setProperty("showHelp", false);

    // Every pair found: the result dialog shows the stored pack.
    fake.clock.advance(2000);
    const int open = game->tiles()[0].num;
    for (int p = 1; p < 16; ++p)
        if (game->tiles()[std::size_t(p)].num == open) {
            EXPECT_TRUE(game->tapTile(p));
        }
    for (int k = 0; k < 8; ++k)
        for (int p = 1; p < 16; ++p)
            if (k != open && game->tiles()[std::size_t(p)].num == k) {
                EXPECT_TRUE(game->tapTile(p));
            }
    fake.clock.advance(2000);
    harness.settle(400);
    EXPECT_TRUE(game->rewardDisplayed());
    EXPECT_EQ(fake.claims.size(), 1u);
}

// The result dialogs' buttons are 100 wide, as the dialogs frame them, in a dialog as wide as the
// screen: OK and PLAY AGAIN of the memory game, CLAIM REWARD of pack and play.
TEST_F(MiniGameScreens, TheResultDialogsButtonsAreAsWideAsTheirDialogsFrameThem) {
    const struct {
        const char* type;
        std::vector<const char*> buttons;
    } cases[] = {{"MemoryRewardDialog", {"okButton", "playAgainButton"}},
                 {"PackAndPlayFinalDialog", {"claimButton"}}};
    for (const auto& c : cases) {
        QQuickItem* dialog =
            harness.load(QString::fromLatin1(c.type),
                         {{"isDisplayed", true}, {"title", "Well played"}, {"description", "Won"}},
                         QStringLiteral("Zorv.Minigames"));
        ASSERT_NE(dialog, nullptr) << c.type;
        harness.settle(100);
        for (const char* name : c.buttons) {
            QQuickItem* button = findVisibleItem(dialog, QString::fromLatin1(name));
            ASSERT_NE(button, nullptr) << c.type << " " << name;
            EXPECT_DOUBLE_EQ(button->width(), 100) << c.type << " " << name;
        }
        delete dialog;
    }
}

// The duel's reward dialog: its three pills, OK, LEADERBOARD and PLAY AGAIN, share the row equally
// whatever their words, 10 apart and 10 in from the dialog's sides.
TEST_F(MiniGameScreens, TheDuelDialogsThreePillsShareTheRow) {
    QQuickItem* dialog =
        harness.load(QStringLiteral("DuelRewardDialog"), {{"isDisplayed", true}, {"title", "Your reward"}},
                     QStringLiteral("Zorv.Minigames"));
    ASSERT_NE(dialog, nullptr);
    harness.settle(100);
    QList<QRectF> pills;
    for (const char* name : {"duelOk", "duelLeaderboard", "duelPlayAgain"}) {
        QQuickItem* pill = findVisibleItem(dialog, QString::fromLatin1(name));
        ASSERT_NE(pill, nullptr) << name;
        pills << sceneRect(pill);
    }
    harness.keepShot("duel_reward_dialog");
    const QRectF box = sceneRect(dialog);
    const qreal share = (box.width() - 20 - 20 - 20) / 3;
    for (const QRectF& pill : pills)
        EXPECT_NEAR(pill.width(), share, 1);
    EXPECT_NEAR(pills[0].left(), box.left() + 20, 1);
    EXPECT_NEAR(pills[1].left() - pills[0].right(), 10, 1);
    EXPECT_NEAR(box.right() - pills[2].right(), 20, 1);
}

// A wrong pair as a player turns it: both tiles face up, a third tap in the pause turns nothing,
// and after the pause both turn back; the tries header counts the try.
TEST_F(MiniGameScreens, AWrongPairTurnsBackAndATapInThePauseTurnsNothing) {
    QQuickItem* view = harness.load(QStringLiteral("GreenMemoryView"), {}, QStringLiteral("Zorv.Minigames"));
    ASSERT_NE(view, nullptr) << harness.warnings().join('\n').toStdString();
    harness.settle(200);
    auto* game = view->property("game").value<MemoryObservableObject*>();
    ASSERT_NE(game, nullptr);
    // Three tiles of three different pairs.
    std::vector<int> picks;
    std::set<int> pairs;
    for (int p = 0; p < 16 && picks.size() < 3; ++p)
        if (pairs.insert(game->tiles()[std::size_t(p)].num).second) picks.push_back(p);
    const auto tile = [&](int p) { return harness.item(("memoryTile_" + std::to_string(p)).c_str()); };
    const auto faceUp = [&](int p) { return tile(p)->property("flipped").toBool(); };
    const auto tapTile = [&](int p) {
        ASSERT_TRUE(harness.tap(("memoryTile_" + std::to_string(p)).c_str()));
        harness.settle(900); // the turn takes 0.8 s
    };
    tapTile(picks[0]);
    EXPECT_TRUE(faceUp(picks[0]));
    tapTile(picks[1]);
    EXPECT_TRUE(faceUp(picks[0]));
    EXPECT_TRUE(faceUp(picks[1]));
    tapTile(picks[2]);
    EXPECT_FALSE(faceUp(picks[2])) << "a tap during the pause turns nothing";
    fake.clock.advance(2000);
    harness.settle(900);
    for (const int p : picks)
        EXPECT_FALSE(faceUp(p)) << p;
    EXPECT_EQ(game->score(), 1);
    tapTile(picks[2]);
    EXPECT_TRUE(faceUp(picks[2])) << "after the pause a tap turns a tile again";
}

TEST_F(MiniGameScreens, Game2048SwipesFinishesAndListsRewards) {
    QQuickItem* view = harness.load(QStringLiteral("Main2048View"), {}, QStringLiteral("Zorv.Minigames"));
    ASSERT_NE(view, nullptr) << harness.warnings().join('\n').toStdString();
    harness.settle(200);
    auto* logic = view->property("logic").value<Game2048ObservableObject*>();
    ASSERT_NE(logic, nullptr);
    TileMatrix m(4);
    m.set(0, 0, IdentifiedTile{500, 2});
    m.set(0, 1, IdentifiedTile{501, 2});
    logic->logic().loadBoard(m);
    harness.settle(100);
    // A drag across the board swipes left and merges.
    QQuickItem* board = findItem(view, QStringLiteral("board2048"));
    ASSERT_NE(board, nullptr);
    const QPoint from = board->mapToScene(QPointF(board->width() * 0.8, board->height() / 2)).toPoint();
    QTest::mousePress(&harness.window(), Qt::LeftButton, {}, from);
    for (int i = 1; i <= 10; ++i)
        QTest::mouseMove(&harness.window(), from - QPoint(i * 15, 0), 10);
    QTest::mouseRelease(&harness.window(), Qt::LeftButton, {}, from - QPoint(150, 0));
    harness.settle(300);
    EXPECT_EQ(logic->score(), 4);

    tapItem(findItem(view, QStringLiteral("finishButton")));
    harness.settle(300);
    EXPECT_TRUE(logic->showResetDialog());
    // The warning's FINISH ends the game.
    ASSERT_TRUE(harness.tap("decision2"));
    fake.clock.advance(1000);
    harness.settle(700);
    EXPECT_TRUE(logic->showRewards());
    EXPECT_EQ(fake.claims.size(), 1u);

    tapItem(findItem(view, QStringLiteral("rewardListButton")));
    harness.settle(300);
    EXPECT_NE(findItem(view, QStringLiteral("rewards2048")), nullptr);
}

TEST_F(MiniGameScreens, DuelAnswersByTapAndEndsInTheRewardDialog) {
    QQuickItem* view = harness.load(QStringLiteral("FutDuelView"), {}, QStringLiteral("Zorv.Minigames"));
    ASSERT_NE(view, nullptr) << harness.warnings().join('\n').toStdString();
    harness.settle(300);
    auto* duel = view->property("game").value<DuelGameObservableObject*>();
    ASSERT_NE(duel, nullptr);
    ASSERT_TRUE(duel->errorText().isEmpty());
    // A tap on the right card scores; the values show.
    QQuickItem* board = findItem(view, QStringLiteral("duelBoard"));
    tapItem(findItem(board, QStringLiteral("duelCard_%1").arg(duel->currentAnswerIndex())));
    harness.settle(1100);
    EXPECT_EQ(duel->score(), 1);
    EXPECT_FALSE(duel->hidden());
    // Three wrong cards tapped end the game; each takes one of the balls at the top.
    const auto livesShown = [&] {
        int n = 0;
        for (int i = 0; i < 3; ++i)
            n += findItem(view, QStringLiteral("life_%1").arg(i))->opacity() > 0 ? 1 : 0;
        return n;
    };
    EXPECT_EQ(livesShown(), 3);
    for (int i = 0; i < 3; ++i) {
        fake.clock.advance(DuelGameObservableObject::kRevealMs + DuelGameObservableObject::kSlideMs);
        harness.settle(300);
        ASSERT_TRUE(duel->hidden()) << "the next question is open";
        const int wrong = (duel->currentAnswerIndex() + 1) % 4;
        ASSERT_TRUE(harness.tapWhenResting(
            [&] { return findItem(board, QStringLiteral("duelCard_%1").arg(wrong)); }));
        harness.settle(100);
        EXPECT_EQ(livesShown(), 2 - i);
        EXPECT_EQ(duel->score(), 1) << "a wrong card scores nothing";
    }
    fake.clock.advance(DuelGameObservableObject::kRevealMs + DuelGameObservableObject::kSlideMs);
    harness.settle(600);
    EXPECT_TRUE(duel->rewardDisplayed());
    EXPECT_NE(findItem(view, QStringLiteral("duelRewardDialog")), nullptr);
    EXPECT_EQ(fake.claims.size(), 1u);
}

// Where the letters of a text lie in the scene: its glyphs' tight box on its baseline, in the
// font the text shows (a text shrunk to fit its width shows a smaller one).
QRectF inkRect(QQuickItem* text) {
    QFont font = text->property("font").value<QFont>();
    const QString s = text->property("text").toString();
    const qreal advance = QFontMetricsF(font).horizontalAdvance(s);
    if (advance > text->width() && font.pixelSize() > 0)
        font.setPixelSize(std::max(1, int(font.pixelSize() * text->width() / advance)));
    const QFontMetricsF metrics(font);
    const QRectF glyphs = metrics.tightBoundingRect(s);
    const qreal left = (text->width() - metrics.horizontalAdvance(s)) / 2;
    return text->mapRectToScene(glyphs.translated(left, text->baselineOffset()));
}

// Where a fitted picture draws in the scene.
QRectF paintedRect(QQuickItem* image) {
    const qreal w = image->property("paintedWidth").toReal(), h = image->property("paintedHeight").toReal();
    return image->mapRectToScene(QRectF((image->width() - w) / 2, (image->height() - h) / 2, w, h));
}

bool overlapsHorizontally(const QRectF& a, const QRectF& b) {
    return a.left() < b.right() && b.left() < a.right();
}

// The answered board as the player reads it: on every card the six labels stand clear below the
// name and the six revealed values clear above the flag and the logos. Then the right card pulses
// after the wrong answer, and at no moment of its swell is a card cut by a box or the window.
TEST_F(MiniGameScreens, DuelCardsShowTheirValuesClearAndPulseUncut) {
    QQuickItem* view = harness.load(QStringLiteral("FutDuelView"), {}, QStringLiteral("Zorv.Minigames"));
    ASSERT_NE(view, nullptr) << harness.warnings().join('\n').toStdString();
    harness.settle(300);
    auto* duel = view->property("game").value<DuelGameObservableObject*>();
    ASSERT_NE(duel, nullptr);
    QQuickItem* board = findItem(view, QStringLiteral("duelBoard"));
    ASSERT_NE(board, nullptr);
    const int right = duel->currentAnswerIndex();
    const int wrong = (right + 1) % 4;
    ASSERT_TRUE(tapItem(findItem(board, QStringLiteral("duelCard_%1").arg(wrong))));
    harness.settle(1100);
    ASSERT_FALSE(duel->hidden());

    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        QQuickItem* card = findItem(board, QStringLiteral("duelCard_%1").arg(i));
        const QRectF name = inkRect(findItem(card, QStringLiteral("duelName")));
        std::vector<QRectF> icons;
        for (const char* icon : {"duelBadge", "duelLeague", "duelFlag"})
            if (QQuickItem* image = findVisibleItem(card, QLatin1String(icon)))
                icons.push_back(paintedRect(image));
        ASSERT_GE(icons.size(), 2u);
        const auto labels = findItems(card, QStringLiteral("duelStatLabel"), true);
        const auto values = findItems(card, QStringLiteral("duelStatValue"), true);
        ASSERT_EQ(labels.size(), 6);
        ASSERT_EQ(values.size(), 6);
        for (int c = 0; c < 6; ++c) {
            const QRectF label = inkRect(labels[c]), value = inkRect(values[c]);
            EXPECT_FALSE(values[c]->property("text").toString().isEmpty());
            EXPECT_GE(value.top(), label.bottom()) << "column " << c << ": the value stands under its label";
            if (overlapsHorizontally(label, name)) {
                EXPECT_GE(label.top(), name.bottom()) << "column " << c << ": the label runs into the name";
            }
            for (const QRectF& icon : icons) {
                if (overlapsHorizontally(value, icon)) {
                    EXPECT_LE(value.bottom(), icon.top())
                        << "column " << c << ": the value runs onto an icon";
                }
            }
        }
    }

    // The pulse starts a second after the answer and swells the right card to 1.2 three times.
    // What the player sees of it: the whole swollen card inside the window and inside every box
    // that clips it, and drawn over its neighbours where it reaches onto them.
    QQuickItem* pulsing = findItem(board, QStringLiteral("duelCard_%1").arg(right));
    QQuickItem* swelling = findItem(pulsing, QStringLiteral("duelName"))->parentItem();
    const auto cut = [&](const QRectF& shown) {
        QStringList faults;
        const QRectF window(QPointF(0, 0), QSizeF(harness.window().size()));
        if (!window.contains(shown))
            faults << QStringLiteral("past the window at %1,%2 %3x%4")
                          .arg(shown.x())
                          .arg(shown.y())
                          .arg(shown.width())
                          .arg(shown.height());
        for (QQuickItem* box = pulsing->parentItem(); box; box = box->parentItem())
            if (box->clip() && !sceneRect(box).contains(shown))
                faults << QStringLiteral("cut by %1").arg(QString::fromUtf8(box->metaObject()->className()));
        for (int i = 0; i < 4; ++i) {
            const QRectF other = sceneRect(findItem(board, QStringLiteral("duelCard_%1").arg(i)));
            const QRectF overlap = other.intersected(shown.intersected(window));
            if (i == right || overlap.width() < 4 || overlap.height() < 4) continue;
            QQuickItem* top = harness.topItemAt(overlap.center());
            while (top && top != pulsing)
                top = top->parentItem();
            if (!top) faults << QStringLiteral("under card %1").arg(i);
        }
        return faults;
    };
    qreal widest = 0;
    for (int frame = 0; frame < 400 && widest < 1.19 * pulsing->width(); ++frame) {
        harness.settle(10);
        const QRectF shown = sceneRect(swelling);
        if (shown.width() > widest) {
            widest = shown.width();
            EXPECT_EQ(cut(shown).join(", ").toStdString(), "")
                << "at a swell of " << widest / pulsing->width();
        }
    }
    EXPECT_GE(widest, 1.15 * pulsing->width()) << "the right card pulses";
}

// The bot's eleven as the pitch shows it is the best-squad search over its cards: every card in
// its own position of the formation, no player twice, and a place left empty only when each card
// of that position belongs to a player placed before it.
void expectTheBotsBestEleven(PackAndPlayObservableObject& game, QQuickItem* field) {
    ASSERT_NE(field, nullptr);
    const auto& bot = game.opponentSquad()->squad();
    ASSERT_NE(bot, nullptr);
    std::set<std::int64_t> placed;
    for (int slot = 0; slot < 11; ++slot) {
        SCOPED_TRACE(slot);
        const QString position = bot->formation()->positionName(slot);
        const auto& card = bot->cardAt(slot);
        QQuickItem* cell = findItem(field, QStringLiteral("fieldSlot%1").arg(slot));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->property("filled").toBool(), card != nullptr);
        if (!card) {
            for (const auto& c : game.game().opponentCards()) {
                if (c->mainPosition() == position) {
                    EXPECT_TRUE(placed.count(c->sbPlayerId())) << c->id;
                }
            }
            continue;
        }
        EXPECT_EQ(card->sbPosition(), position);
        EXPECT_TRUE(placed.insert(card->sbPlayerId()).second) << "a player placed once";
        EXPECT_EQ(cell->property("name").toString(), card->sbPlayerName());
    }
    EXPECT_GE(placed.size(), 1u);
}

// A fresh game on screen, its packs drawn.
void loadPackAndPlay(zorv::test::ScreenHarness& harness, QQuickItem*& view,
                     PackAndPlayObservableObject*& game) {
    view = harness.load(QStringLiteral("PackAndPlayView"), {}, QStringLiteral("Zorv.Minigames"));
    ASSERT_NE(view, nullptr) << harness.warnings().join('\n').toStdString();
    game = view->property("game").value<PackAndPlayObservableObject*>();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(game->error().isEmpty()) << game->error().toStdString();
    harness.settle(200);
}

TEST_F(MiniGameScreens, PackAndPlayRevealsSkipsBuildsAndShowsTheResult) {
    QQuickItem* view = nullptr;
    PackAndPlayObservableObject* game = nullptr;
    ASSERT_NO_FATAL_FAILURE(loadPackAndPlay(harness, view, game));
    EXPECT_NE(findItem(view, QStringLiteral("packStage")), nullptr);

    // A second, then the best cards with their skip; five more, then both openings.
    fake.clock.advance(1000);
    harness.settle(300);
    EXPECT_TRUE(game->showPack());
    EXPECT_FALSE(game->showCards());
    fake.clock.advance(5000);
    harness.settle(1500);
    EXPECT_TRUE(game->showCards());
    EXPECT_NE(findItem(view, QStringLiteral("packAndPlayRowCard")), nullptr);
    EXPECT_TRUE(findItems(view, QStringLiteral("coinBalance"), true).isEmpty())
        << "the reveal's bar shows no coins";
    harness.keepShot("packandplay_reveal");

    // The step pending before a skip does nothing: pack 2 shows at once and stays its second.
    fake.clock.advance(4000);
    fake.clock.advance(1000);
    ASSERT_EQ(game->index(), 1);
    ASSERT_TRUE(game->showPack());
    harness.settle(400);
    tapItem(findItem(view, QStringLiteral("packAndPlaySkip")));
    EXPECT_EQ(game->index(), 2);
    EXPECT_FALSE(game->showPack());
    fake.clock.advance(1000);
    EXPECT_TRUE(game->showPack());
    // The best cards' own step would have opened the openings here.
    fake.clock.advance(4500);
    EXPECT_FALSE(game->showCards());

    // Skipping through the remaining best cards reaches the squad building.
    for (int i = 0; i < 20 && !game->showSquad(); ++i) {
        fake.clock.advance(1000);
        game->skip();
    }
    ASSERT_TRUE(game->showSquad());
    harness.settle(300);
    EXPECT_NE(findItem(view, QStringLiteral("packAndPlayTimer")), nullptr);
    QQuickItem* finish = findItem(view, QStringLiteral("finishButton"));
    ASSERT_NE(finish, nullptr);
    EXPECT_FALSE(finish->isVisible());
    harness.keepShot("packandplay_squad");

    // The picker on screen offers the game's presenter's cards, which are the drawn cards, and
    // nothing else of the catalogue or of the club.
    std::set<std::int64_t> drawn, drawnKeepers;
    std::set<std::pair<QString, int>> drawnRows;
    for (const auto& c : game->game().myCards()) {
        drawn.insert(c->id);
        drawnRows.insert({c->sbPlayerName(), int(c->sbOverall())});
        if (c->mainPosition() == QLatin1String("GK")) drawnKeepers.insert(c->id);
    }
    QVariantList presenterIds;
    for (const auto& c : game->cardsPresenter().choosableCards())
        presenterIds.push_back(qint64(c->id));
    const auto pickers = view->findChildren<squad::CardPickerModel*>();
    ASSERT_EQ(pickers.size(), 1);
    squad::CardPickerModel& shown = *pickers.front();
    EXPECT_TRUE(shown.restricted());
    EXPECT_FALSE(shown.ownedCards());
    EXPECT_EQ(shown.choosableCardIds(), presenterIds);
    shown.reload();
    ASSERT_EQ(shown.count(), int(drawn.size()));
    std::set<std::pair<QString, int>> offered;
    for (int row = 0; row < shown.count(); ++row)
        offered.insert({shown.data(shown.index(row), squad::CardPickerModel::NameRole).toString(),
                        shown.data(shown.index(row), squad::CardPickerModel::OverallRole).toInt()});
    EXPECT_EQ(offered, drawnRows);
    // The picker's screen over the same list.
    QObject* selector = shown.parent();
    ASSERT_NE(selector, nullptr);
    selector->setProperty("chosenIndex", 12);
    selector->setProperty("showCards", true);
    harness.settle(300);
    harness.keepShot("packandplay_picker");
    selector->setProperty("showCards", false);
    harness.settle(100);
    squad::CardPickerModel picker;
    picker.setSquad(game->squad());
    picker.setOwnedCards(game->pickerOwnedCards());
    picker.setRestricted(true);
    picker.setChoosableCardIds(game->pickerCardIds());
    picker.setPosition(QStringLiteral("GK"));
    EXPECT_EQ(picker.count(), int(drawnKeepers.size()));
    // A card placed as a player places it: a tap on the keeper's place opens the card list of the
    // drawn cards, and a tap on one of them puts it there and closes the list.
    EXPECT_FALSE(harness.item("fieldSlot0")->property("filled").toBool());
    ASSERT_TRUE(harness.tap("fieldSlot0"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("cardCell0") != nullptr; }))
        << "the card list opens";
    EXPECT_NE(harness.item("slotAllCards"), nullptr) << "All Cards over the drawn cards";
    ASSERT_TRUE(harness.tap("cardCell0"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("slotAllCards") == nullptr; })) << "and closes";
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("fieldSlot0")->property("filled").toBool(); }))
        << "the card is on the pitch";
    EXPECT_FALSE(harness.item("fieldSlot0")->property("name").toString().isEmpty());

    // The clock runs out: the result is computed once, then the bot's eleven is placed.
    game->finish(90);
    game->finish(12);
    EXPECT_EQ(*game->game().score()->myTime, 90);
    EXPECT_EQ(fake.claims.size(), 1u);
    EXPECT_EQ(fake.packAndPlayEvents.size(), 1u);
    harness.settle(200);
    EXPECT_NE(findItem(view, QStringLiteral("waitingText")), nullptr);
    fake.clock.advance(2000 + 11000);
    EXPECT_EQ(game->placed(), 11);
    harness.settle(300);
    harness.keepShot("packandplay_field");
    expectTheBotsBestEleven(*game, findItem(view, QStringLiteral("opponentField")));
    fake.clock.advance(4000);
    harness.settle(1500);
    EXPECT_TRUE(game->showSummary());
    EXPECT_TRUE(game->modalDisplayed());
    EXPECT_NE(findItem(view, QStringLiteral("packAndPlaySummary")), nullptr);
    // The summary stands on the art's wallpaper of that name.
    EXPECT_TRUE(zorv::test::showsArtPicture(findVisibleItem(view, QStringLiteral("summaryBackground")),
                                            QStringLiteral("maziaje2")));
    harness.keepShot("packandplay_result");
    tapItem(findItem(view, QStringLiteral("claimButton")));
    EXPECT_FALSE(game->modalDisplayed());
    EXPECT_TRUE(game->showReward());
}

// The packs skipped through: the squad building shows.
void skipToSquadBuilding(zorv::test::ScreenHarness& harness, test::FakeContext& fake,
                         PackAndPlayObservableObject& game) {
    for (int i = 0; i < 40 && !game.showSquad(); ++i) {
        fake.clock.advance(1000);
        game.skip();
    }
    ASSERT_TRUE(game.showSquad());
    harness.settle(300);
}

QString shownText(QQuickItem* root, const QString& name) {
    QQuickItem* item = findItem(root, name);
    return item ? item->property("text").toString() : QStringLiteral("<no %1>").arg(name);
}

// Four cards placed by taps and the clock run out, with the pitch on screen or with the card list
// of a fifth place open: the summary shows the figures of the eleven the pitch showed, and the
// bot's shield is a drawn club badge, not the blank one.
void timeUpWithFourPlaced(zorv::test::ScreenHarness& harness, test::FakeContext& fake, bool pickerOpen) {
    QQuickItem* view = nullptr;
    PackAndPlayObservableObject* game = nullptr;
    ASSERT_NO_FATAL_FAILURE(loadPackAndPlay(harness, view, game));
    skipToSquadBuilding(harness, fake, *game);
    int placed = 0;
    for (int slot = 0; slot < 11 && placed < 4; ++slot) {
        SCOPED_TRACE(slot);
        const QByteArray slotName = QStringLiteral("fieldSlot%1").arg(slot).toUtf8();
        ASSERT_TRUE(harness.tap(slotName.constData()));
        ASSERT_TRUE(harness.settleUntil([&] { return harness.item("slotAllCards") != nullptr; }));
        // No drawn card of this place's position: any card will do, as a player would choose
        // (a tap on the set position filter lists every position).
        if (!harness.settleUntil([&] { return harness.item("cardCell0") != nullptr; }, 800)) {
            ASSERT_TRUE(harness.tap("filter_position"));
            ASSERT_TRUE(harness.settleUntil([&] { return harness.item("cardCell0") != nullptr; }));
        }
        ASSERT_TRUE(harness.tap("cardCell0"));
        ASSERT_TRUE(harness.settleUntil([&] { return harness.item("slotAllCards") == nullptr; }));
        harness.settle(200);
        if (harness.item(slotName.constData())->property("filled").toBool()) ++placed;
    }
    ASSERT_EQ(placed, 4);
    const auto squad = game->squad()->squad();
    const int rating = squad->rating();
    const int score = PackAndPlayScore::squadScore(*squad);
    ASSERT_GT(rating, 0);
    // What the pitch's header shows.
    ASSERT_EQ(game->squad()->property("rating").toInt(), rating);
    ASSERT_EQ(game->squad()->property("chemistry").toInt(), score - rating);
    if (pickerOpen) {
        for (int slot = 0; slot < 11; ++slot)
            if (!squad->hasCardAt(slot)) {
                ASSERT_TRUE(harness.tap(QStringLiteral("fieldSlot%1").arg(slot).toUtf8().constData()));
                break;
            }
        ASSERT_TRUE(harness.settleUntil([&] { return harness.item("slotAllCards") != nullptr; }));
    }

    // The clock's own end, as its countdown reports it.
    QQuickItem* timer = findItem(view, QStringLiteral("packAndPlayTimer"));
    ASSERT_NE(timer, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(timer, "finish", Q_ARG(int, 90)));
    harness.settle(300);
    fake.clock.advance(2000 + 11000);
    harness.settle(300);
    fake.clock.advance(4000);
    harness.settle(1800);
    ASSERT_TRUE(game->showSummary());
    QQuickItem* summary = findItem(view, QStringLiteral("packAndPlaySummary"));
    ASSERT_NE(summary, nullptr);
    harness.keepShot(pickerOpen ? "packandplay_partial_result_picker" : "packandplay_partial_result");
    const auto teams = summary->findChildren<QQuickItem*>(QStringLiteral("summaryTeam"));
    ASSERT_EQ(teams.size(), 2);
    QQuickItem* mine =
        teams[0]->property("team").toMap().value("name") == QStringLiteral("Bot") ? teams[1] : teams[0];
    QQuickItem* bot = mine == teams[0] ? teams[1] : teams[0];
    EXPECT_EQ(shownText(mine, "summaryRating"), QString::number(rating));
    EXPECT_EQ(shownText(mine, "summaryChemistry"), QString::number(score - rating));
    EXPECT_EQ(shownText(mine, "squadScore"), QString::number(score));
    EXPECT_EQ(shownText(bot, "teamName"), QStringLiteral("Bot"));
    QQuickItem* badge = findItem(bot, QStringLiteral("summaryBadge"));
    ASSERT_NE(badge, nullptr);
    EXPECT_NE(badge->property("name").toString(), QStringLiteral("club_0")) << "the blank shield";
    EXPECT_TRUE(badge->property("name").toString().startsWith(QStringLiteral("club_")));
}

TEST_F(MiniGameScreens, PackAndPlayTimeUpWithAPartialElevenShowsItsRealFigures) {
    timeUpWithFourPlaced(harness, fake, false);
}

TEST_F(MiniGameScreens, PackAndPlayTimeUpWithTheCardListOpenShowsTheFiguresOfThePitch) {
    timeUpWithFourPlaced(harness, fake, true);
}

} // namespace
} // namespace zorv::minigames
