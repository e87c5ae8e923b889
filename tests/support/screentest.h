#pragma once

#include "base/screenservices.h"

#include <QAnyStringView>
#include <QColor>
#include <QImage>
#include <QList>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRectF>
#include <QStringList>
#include <QVariantMap>

#include <atomic>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace zorv::test {

// Loads views into a phone-sized window and records every QML or JavaScript warning, and every
// picture a screen asks the art for that it has none of (the art's "no picture for" line).
class ScreenHarness {
public:
    explicit ScreenHarness(QSize size = {390, 844});
    ~ScreenHarness();

    QQmlEngine& engine() { return *m_engine; }
    QQuickWindow& window() { return *m_window; }
    // What the screens this harness makes find of their modes (base::ScreenServices): a test puts
    // its contexts and fakes here. Attached to the engine from the start.
    base::ScreenServices& services() { return m_services; }
    // Hands the engine another set instead (a test that wires the whole game hands it the game's).
    // Over another set than the harness's own, a screen that falls back to a stand-in counts as a
    // warning: the game's set must carry everything its screens look up.
    void useServices(const base::ScreenServices& services) {
        base::ScreenServices::attach(*m_engine, &services);
        m_wired = &services != &m_services;
    }
    // Read by the message handler on whichever thread logged the line (an image loads off the
    // main thread), hence atomic.
    bool wired() const { return m_wired.load(std::memory_order_relaxed); }

    // Makes `type` from the QML module `uri` ("Zorv.Ui") with the given initial properties and puts it
    // in the window, filling it. An empty uri searches every module of the game.
    QQuickItem* load(const QString& type, const QVariantMap& properties = {}, const QString& uri = {});
    // The same for a QML file (a fixture that builds a view around test data).
    QQuickItem* loadFile(const QString& path, const QVariantMap& properties = {});
    // Makes `type` of `uri` the first screen of a StackView that it gets as its `navigation`, as the
    // game shows screens, and answers the stack (its "currentItem" is the top screen).
    QQuickItem* loadInStack(const QString& type, const QString& uri);

    // Lets animations, timers and bindings run for `ms` milliseconds; a pause of a second or more
    // ends with the layout check when it is on.
    void settle(int ms = 300);
    // Lets events run until `done` holds or `timeoutMs` passes; a busy machine may deliver a timer
    // late, so tests wait for what a timer does rather than for its interval. True when it held.
    bool settleUntil(const std::function<bool()>& done, int timeoutMs = 10000);
    // Waits until `find` gives a visible item whose centre lies in the window and has not moved for
    // `quietMs` (sheets and menus slide in), with no StackView above it in a transition (a busy
    // stack drops taps), and answers that centre in window coordinates, or
    // (-1, -1) when none came to rest within `timeoutMs`. Two samples a moment apart are not
    // enough: on a loaded machine no animation step may come between them.
    QPoint restingCentre(const std::function<QQuickItem*()>& find, int quietMs = 250, int timeoutMs = 10000);
    // Clicks the centre of the item `find` gives once it has come to rest; false when it never did.
    bool tapWhenResting(const std::function<QQuickItem*()>& find);
    // What a player sees and taps, found by object name anywhere in the window: the first visible
    // item of that name (a hidden page may keep a twin), or null.
    QQuickItem* item(const char* name) const;
    // The first item of that name anywhere in the window, shown or hidden (to check that something
    // is hidden, or to hold an item before it shows), or null.
    QQuickItem* anyItem(QAnyStringView name) const;
    // Taps the visible item `name` at its centre once it has come to rest, as a finger would; false
    // when no such item came to rest on screen.
    bool tap(const char* name);
    // The "text" of the visible item `name` (a Text, a Label, a button's caption), or a null string.
    QString textOf(const char* name) const;
    // What the player sees at `scenePoint`: the item drawn last there (stacking order, z included)
    // among the visible items that draw something; null over bare background.
    QQuickItem* topItemAt(QPointF scenePoint) const;
    // True once the visible item `name` has come to rest on screen with nothing drawn over its
    // centre (the item drawn there is it or one of its own).
    bool seenOnTop(const char* name);
    QImage grab();
    // With ZORV_SHOTS=<folder> set, keeps a picture of the window as <folder>/<name>.png: a flow
    // leaves the screens a person can look over at its named points. Nothing otherwise.
    void keepShot(const QString& name);

    // The layout check: every fault of the screen on show now (see layoutFaults) that this harness
    // has not reported before fails the test, named with `where`. Runs by itself, when the check is
    // on, before every tap and look of a journey and after every pause of a second.
    void checkLayout(const QString& where = {});
    // Whether the check runs by itself: ZORV_LAYOUT_CHECK is set (the test program sets it when
    // started with --layout-check, as the `layout` registration of the journeys starts it).
    static bool layoutCheckOn();

    const QStringList& warnings() const { return m_warnings; }
    void clearWarnings() { m_warnings.clear(); }
    void recordWarning(const QString& text) { m_warnings.append(text); }

private:
    QQuickItem* place(QObject* object, const QString& what);
    QString moduleOf(const QString& type);

    QStringList m_layoutReported;
    bool m_inLayoutCheck = false;
    std::atomic<bool> m_wired = false;
    base::ScreenServices m_services;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    QStringList m_warnings;
};

// The item named `name` at or below `root`, through the visual tree (a repeater's rows are not its
// QObject children); null when there is none or `root` is null.
QQuickItem* findItem(QQuickItem* root, QAnyStringView name);
// The first item named `name` at or below `root` that is visible on screen (it and its ancestors
// visible, with some opacity); null when there is none.
QQuickItem* findVisibleItem(QQuickItem* root, QAnyStringView name);
// The first object of type T declared by `root` or an item below it in the visual tree (a session
// that a tab view's page declares: the page's delegate does not make it an object of the view).
template <typename T> T* findDeclaredObject(QQuickItem* root) {
    if (!root) return nullptr;
    if (T* own = root->findChild<T*>(QString(), Qt::FindDirectChildrenOnly)) return own;
    for (QQuickItem* child : root->childItems())
        if (T* found = findDeclaredObject<T>(child)) return found;
    return nullptr;
}
// The first item at or below `root` a player sees with `text` as its "text" (a Text, a toast's
// line, a button's caption), or null.
QQuickItem* findVisibleText(QQuickItem* root, const QString& text);
// Every item named `name` at or below `root` in the visual tree's order (a list's rows, a page's
// twins); with `visibleOnly`, only those whose item and ancestors are visible, whatever their
// opacity (a row that fades in is counted from its first frame).
QList<QQuickItem*> findItems(QQuickItem* root, QAnyStringView name, bool visibleOnly = false);

// What a card list shows: the faces of its cells ("cardCell0" on), as the player sees them.
QVariantList listedFaces(QQuickItem* list);
// The card list's cell whose face has `value` under `key`, or null.
QQuickItem* cellWith(QQuickItem* list, const char* key, qint64 value);
// The item named `name` at or below `root` through its objects as well as its visual tree: a
// popup's contents belong to the item that declares it but lie on the window's overlay, and a
// repeater's rows lie below it without being its objects. Each item is searched first through its
// objects, then through its visual children in order; null when there is none.
QQuickItem* findOwnedItem(QQuickItem* root, QAnyStringView name);

// The centre of `item` in its window, where a finger lands on it.
QPoint centreOf(const QQuickItem* item);
// Clicks `item` at its centre now, in the window that shows it. Unlike ScreenHarness::tap it does
// not wait for the item to rest: a test on a hand-run clock, or one that taps twice in a row on
// purpose, decides itself when things move. A null item (or one in no window) fails the test and
// answers false.
bool tapItem(QQuickItem* item);
// The same at `local`, a point in the item's own coordinates (a radial menu's sector, a grid's
// first cell).
bool tapItem(QQuickItem* item, QPointF local);
// The middle of sector `sector` of a card's wedge menu, in the menu's own coordinates, as the menu
// lays it out (its sectorPoint function).
QPointF sectorPoint(QQuickItem* wedge, int sector);
// Clicks sector `sector` of a card's wedge menu now.
bool tapSector(QQuickItem* wedge, int sector);
// One turn of the mouse wheel at `scenePoint` of `window`, by `delta` eighths of a degree (120 is
// one notch; a positive delta turns away from the player).
void wheelAt(QQuickWindow& window, QPointF scenePoint, int delta);
// The same over the exact centre of `item`, in its window; a null item fails the test.
bool wheelOver(QQuickItem* item, int delta);

// What a player would call broken in the layout of `window` as it shows now, one line each naming
// the screen, the item (object name, type, text or picture) and its rectangle in the window:
// - a text, picture or control lying past the window's edges (what a scrolling list clips away is
//   scrolled out, not outside);
// - a text or picture cut by a clipping box (or a layer) it runs out of, outside a scrolling list;
// - a text elided or cut to fewer lines, unless it or an ancestor declares `mayElide: true` (a name
//   from outside the game in a narrow row);
// - a text or picture under a text, picture or filled box drawn above it. What lies behind a
//   whole-window panel or dimmer is behind that screen; a sheet over a third of the window, a
//   modal popup and a panel that declares `liesOver: true` (a dropdown, a confirmation) lie over
//   the screen by design, as what lies in a panel that declares `tucked: true` (one sliding out
//   from under a bar) lies under what is above it; see-through and invisible items, what is drawn wholly
//   inside a picture, a picture's see-through margins and a button's own parts cover nothing.
QStringList layoutFaults(QQuickWindow& window);

// Where an item lies in the window's scene.
QRectF sceneRect(const QQuickItem* item);

// The name of the art's picture an Image shows ("image://art/<name>", its colour arguments after
// '?' left off); empty when the item is no Image or shows no picture of the art.
QString artNameOf(const QQuickItem* item);
// The first visible Image at or below `root` that shows the art's picture `name`, or null.
QQuickItem* findArtPicture(QQuickItem* root, const QString& name);
// Whether `item` is an Image showing the art's picture `name`, loaded (status Ready), as a
// picture a screen names is drawn; the failure says what stands there instead.
::testing::AssertionResult showsArtPicture(const QQuickItem* item, const QString& name);
// Whether `spinner` is the game's spinner turning: its frame the art's "loading_<n>", loaded, and
// the next frame shown soon after (waited for, however busy the machine).
::testing::AssertionResult turnsAsTheGamesSpinner(ScreenHarness& harness, QQuickItem* spinner);

// The starters' cards on a pitch at or below `root` (its "fieldSlot<n>" cells, each a card and its
// position label) that a player sees drawn over each other, one line per pair naming both slots
// and their rectangles in the scene; empty when every card stands clear of the others.
QStringList overlappingPitchCards(QQuickItem* root);

// Watches the match on screen to its final whistle, as a player sits through it, and answers the
// score shown then ("2:1"), or an empty text when the match never showed or its whistle never came.
QString watchMatchToFullTime(ScreenHarness& harness);

// The game's main menu as a player finds it after the first run (the starter pack opened), on its
// home screen; none when it does not load.
QQuickItem* loadHomeAfterFirstRun(ScreenHarness& harness);
// The contrast ratio of two colours as the accessibility guidelines define it (1 to 21).
double contrastRatio(const QColor& a, const QColor& b);

// How `ink` (the item's own "color" when left out) stands out from what is drawn behind `item`:
// the item is hidden a moment, the window grabbed, and the colours over the item's painted
// rectangle (a text's content, not its frame) averaged; 1 (none) to 21. The item shows again after.
double contrastBehind(ScreenHarness& harness, QQuickItem* item, QColor ink = {});

// A sub-menu tile's caption ends before its picture begins, in the scene (a long caption shrinks
// rather than run under the picture).
void expectCaptionClearOfPicture(QQuickItem* tile, const char* name);

// Base fixture of screen tests: every test fails when the view logs a QML or JavaScript warning or
// shows the art's placeholder for a picture it names.
class ScreenTest : public ::testing::Test {
protected:
    void TearDown() override;
    ScreenHarness harness;
};

} // namespace zorv::test
