#include "screentest.h"

#include "art/artimageprovider.h"
#include "art/artpainter.h"
#include "cardviews/cardviewsqml.h"
#include "ui/kitqml.h"
#include "zorv_qml_plugins.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QScopeGuard>
#include <QSet>
#include <QTest>
#include <QThread>
#include <QUrl>
#include <QWheelEvent>
#include <QtDebug>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace zorv::test {
namespace {

ScreenHarness* g_current = nullptr;
QtMessageHandler g_previous = nullptr;

bool isScreenWarning(QtMsgType type, const QMessageLogContext& context, const QString& text, bool wired) {
    const QByteArray category = context.category ? QByteArray(context.category) : QByteArray();
    // A screen's console line without a category of the game's own prints in every player's run:
    // the game switches only its zorv.* categories off.
    if (category == "qml" || category == "js") return true;
    if (type == QtDebugMsg || type == QtInfoMsg) return false;
    // Over the game's own set a stand-in is a wiring fault; a test's own set may leave kinds out.
    if (wired && text.endsWith(QLatin1String("it shows the stand-in"))) return true;
    if (category.startsWith("qt.qml")) return true;
    // A screen asked the art for a picture it has none of: it shows the placeholder in its place.
    if (category == "zorv.art" && text.startsWith(QLatin1String("no picture for"))) return true;
    // A component that cannot be built says so without naming its file.
    return text.contains(QLatin1String(".qml:")) || text.contains(QLatin1String("qrc:/")) ||
           text.startsWith(QLatin1String("QQmlComponent:"));
}

} // namespace

ScreenHarness::ScreenHarness(QSize size) {
    // As the game starts: the house faces, and the default face of text that names none.
    ui::Fonts::ensureLoaded();
    m_engine = std::make_unique<QQmlEngine>();
    base::ScreenServices::attach(*m_engine, &m_services);
    zorvSetupQmlEngine(*m_engine);
    art::installImageProvider(*m_engine);
    // Card photos and downloaded card looks, for faces drawn before any card view installs it.
    cardviews::installCardPhotoProvider(*m_engine);
    m_engine->setOutputWarningsToStandardError(true);
    QObject::connect(m_engine.get(), &QQmlEngine::warnings, [this](const QList<QQmlError>& errors) {
        for (const auto& e : errors)
            m_warnings.append(e.toString());
    });
    m_window = std::make_unique<QQuickWindow>();
    m_window->resize(size);
    m_window->setColor(Qt::black);
    static std::once_flag once;
    std::call_once(once, [] {
        g_previous = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext& context, const QString& text) {
                if (g_current && isScreenWarning(type, context, text, g_current->wired())) {
                    // An image loaded off the main thread logs there; the list is the main thread's.
                    if (QThread::currentThread() == qApp->thread())
                        g_current->recordWarning(text);
                    else
                        QMetaObject::invokeMethod(qApp, [text] {
                            if (g_current) g_current->recordWarning(text);
                        });
                }
                if (g_previous) g_previous(type, context, text);
            });
    });
    g_current = this;
    // Each harness hears of every unknown picture its screens ask, also one an earlier test asked.
    art::ArtPainter::shared().forgetReported();
}

ScreenHarness::~ScreenHarness() {
    if (g_current == this) g_current = nullptr;
    m_window.reset();
    m_engine.reset();
}

QString ScreenHarness::moduleOf(const QString& type) {
    for (const char* const* uri = kZorvQmlModules; *uri; ++uri) {
        QQmlComponent probe(m_engine.get());
        probe.setData(QStringLiteral("import %1\n%2 {}\n").arg(QString::fromLatin1(*uri), type).toUtf8(),
                      QUrl());
        if (probe.isReady()) return QString::fromLatin1(*uri);
    }
    return {};
}

QQuickItem* ScreenHarness::load(const QString& type, const QVariantMap& properties, const QString& uri) {
    const QString module = uri.isEmpty() ? moduleOf(type) : uri;
    if (module.isEmpty()) {
        m_warnings.append(QStringLiteral("No QML module has a type ") + type);
        return nullptr;
    }
    QQmlComponent component(m_engine.get());
    component.setData(QStringLiteral("import QtQuick\nimport %1\n%2 {}\n").arg(module, type).toUtf8(),
                      QUrl(QStringLiteral("qrc:/screentest/%1.qml").arg(type)));
    // Creating from a component that did not compile crashes inside Qt: report its errors instead.
    if (component.isError()) {
        for (const auto& e : component.errors())
            m_warnings.append(e.toString());
        return nullptr;
    }
    QObject* object = component.createWithInitialProperties(properties);
    if (!object) {
        for (const auto& e : component.errors())
            m_warnings.append(e.toString());
        return nullptr;
    }
    return place(object, type);
}

QQuickItem* ScreenHarness::loadFile(const QString& path, const QVariantMap& properties) {
    QQmlComponent component(m_engine.get(), QUrl::fromLocalFile(path));
    // As in load(): a fixture that failed to compile must report its errors, not be created.
    if (component.isError() || !component.isReady()) {
        for (const auto& e : component.errors())
            m_warnings.append(e.toString());
        if (component.errors().isEmpty()) m_warnings.append(QStringLiteral("Cannot load ") + path);
        return nullptr;
    }
    QObject* object = component.createWithInitialProperties(properties);
    if (!object) {
        for (const auto& e : component.errors())
            m_warnings.append(e.toString());
        return nullptr;
    }
    return place(object, path);
}

QQuickItem* ScreenHarness::loadInStack(const QString& type, const QString& uri) {
    QQmlComponent component(m_engine.get());
    component.setData(QStringLiteral("import QtQuick\nimport QtQuick.Controls\nimport %1\n"
                                     "StackView { id: stack; initialItem: %2 { navigation: stack } }\n")
                          .arg(uri, type)
                          .toUtf8(),
                      QUrl(QStringLiteral("qrc:/screentest/%1Stack.qml").arg(type)));
    if (component.isError()) {
        for (const auto& e : component.errors())
            m_warnings.append(e.toString());
        return nullptr;
    }
    QObject* object = component.create();
    if (!object) {
        for (const auto& e : component.errors())
            m_warnings.append(e.toString());
        return nullptr;
    }
    return place(object, type);
}

QQuickItem* ScreenHarness::place(QObject* object, const QString& what) {
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item) {
        m_warnings.append(what + QStringLiteral(" is not an Item"));
        delete object;
        return nullptr;
    }
    item->setParent(m_window.get());
    item->setParentItem(m_window->contentItem());
    item->setSize(m_window->size());
    m_window->show();
    settle(50);
    return item;
}

void ScreenHarness::settle(int ms) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // A journey that waits a second lets the screen come to rest to look at it.
    if (ms >= 1000 && layoutCheckOn() && !m_inLayoutCheck) checkLayout(QStringLiteral("after a pause"));
}

bool ScreenHarness::settleUntil(const std::function<bool()>& done, int timeoutMs) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

namespace {

// A StackView drops every press while a transition runs, whatever its items' positions say (an
// animator moves them on the render thread and writes their position back only at its end).
bool inBusyStack(const QQuickItem* item) {
    for (const QQuickItem* p = item; p; p = p->parentItem())
        if (p->inherits("QQuickStackView") && p->property("busy").toBool()) return true;
    return false;
}

} // namespace

QPoint ScreenHarness::restingCentre(const std::function<QQuickItem*()>& find, int quietMs, int timeoutMs) {
    QPoint last(-1, -1);
    QElapsedTimer still;
    const bool rested = settleUntil(
        [&] {
            QQuickItem* item = find();
            const QPoint now =
                item && item->isVisible() && item->opacity() > 0.0 && !inBusyStack(item)
                    ? item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint()
                    : QPoint(-1, -1);
            if (now != last || !QRect(QPoint(0, 0), m_window->size()).contains(now)) {
                last = now;
                still.start();
                return false;
            }
            return still.elapsed() >= quietMs;
        },
        timeoutMs);
    return rested ? last : QPoint(-1, -1);
}

bool ScreenHarness::tapWhenResting(const std::function<QQuickItem*()>& find) {
    QPoint at = restingCentre(find);
    if (at.x() < 0) return false;
    if (layoutCheckOn()) {
        QQuickItem* target = find();
        checkLayout(target && !target->objectName().isEmpty() ? "before tapping " + target->objectName()
                                                              : QStringLiteral("before a tap"));
        // The check may have waited a moment: tap where the item is now.
        at = restingCentre(find);
        if (at.x() < 0) return false;
    }
    QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, at);
    return true;
}

QQuickItem* ScreenHarness::item(const char* name) const {
    return findVisibleItem(m_window->contentItem(), name);
}

QQuickItem* ScreenHarness::anyItem(QAnyStringView name) const {
    return findItem(m_window->contentItem(), name);
}

bool ScreenHarness::tap(const char* name) {
    return tapWhenResting([this, name] { return item(name); });
}

QString ScreenHarness::textOf(const char* name) const {
    QQuickItem* found = item(name);
    return found ? found->property("text").toString() : QString();
}

namespace {

QQuickItem* topmostAt(QQuickItem* item, QPointF scenePoint) {
    if (!item->isVisible() || item->opacity() <= 0.0) return nullptr;
    // Children paint in z order, then in their order among equals; the last painted is on top.
    QList<QQuickItem*> children = item->childItems();
    std::stable_sort(children.begin(), children.end(),
                     [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
    const auto drawnUnder = std::stable_partition(children.begin(), children.end(),
                                                  [](const QQuickItem* c) { return c->z() < 0; });
    for (auto it = children.end(); it != drawnUnder;)
        if (QQuickItem* hit = topmostAt(*--it, scenePoint)) return hit;
    if (item->flags().testFlag(QQuickItem::ItemHasContents) && item->contains(item->mapFromScene(scenePoint)))
        return item;
    for (auto it = drawnUnder; it != children.begin();)
        if (QQuickItem* hit = topmostAt(*--it, scenePoint)) return hit;
    return nullptr;
}

} // namespace

QQuickItem* ScreenHarness::topItemAt(QPointF scenePoint) const {
    return topmostAt(m_window->contentItem(), scenePoint);
}

bool ScreenHarness::seenOnTop(const char* name) {
    const QPoint centre = restingCentre([this, name] { return item(name); });
    if (centre.x() < 0) return false;
    if (layoutCheckOn()) checkLayout(QStringLiteral("looking at ") + QLatin1String(name));
    QQuickItem* shown = item(name);
    QQuickItem* top = topItemAt(centre);
    return shown && top && (top == shown || shown->isAncestorOf(top));
}

QImage ScreenHarness::grab() {
    return m_window->grabWindow();
}

void ScreenHarness::keepShot(const QString& name) {
    const QString dir = qEnvironmentVariable("ZORV_SHOTS");
    if (!dir.isEmpty()) grab().save(dir + "/" + name + ".png");
}

bool ScreenHarness::layoutCheckOn() {
    return !qEnvironmentVariableIsEmpty("ZORV_LAYOUT_CHECK");
}

void ScreenHarness::checkLayout(const QString& where) {
    if (!m_window->isVisible() || m_inLayoutCheck) return;
    m_inLayoutCheck = true;
    const auto done = qScopeGuard([this] { m_inLayoutCheck = false; });
    // A screen sliding in over the one it leaves is no layout: judge the stack once it rests.
    const auto busyStack = [this] {
        std::function<bool(QQuickItem*)> busy = [&](QQuickItem* item) {
            if (item->inherits("QQuickStackView") && item->property("busy").toBool()) return true;
            const auto children = item->childItems();
            return std::any_of(children.begin(), children.end(), busy);
        };
        return busy(m_window->contentItem());
    };
    settleUntil([&] { return !busyStack(); }, 3000);
    QStringList faults = layoutFaults(*m_window);
    if (faults.isEmpty()) return;
    // A sheet still sliding or a toast fading out is no fault: only what stays a moment counts.
    settle(200);
    const QStringList again = layoutFaults(*m_window);
    // ZORV_LAYOUT_SHOTS names a folder that keeps a picture of each screen the check faulted.
    const QString shots = qEnvironmentVariable("ZORV_LAYOUT_SHOTS");
    bool shot = false;
    for (const QString& fault : std::as_const(faults)) {
        if (!again.contains(fault) || m_layoutReported.contains(fault)) continue;
        if (!shots.isEmpty() && !shot) {
            shot = true;
            const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
            const QString name =
                test ? QString::fromLatin1(test->test_suite_name()) + '.' + test->name() : "screen";
            grab().save(QStringLiteral("%1/%2-%3.png").arg(shots, name).arg(m_layoutReported.size()));
        }
        m_layoutReported.append(fault);
        ADD_FAILURE() << "layout" << (where.isEmpty() ? "" : " (" + where.toStdString() + ")") << ": "
                      << fault.toStdString();
    }
}

void ScreenTest::TearDown() {
    harness.settle(50);
    EXPECT_TRUE(harness.warnings().isEmpty()) << harness.warnings().join('\n').toStdString();
}

QQuickItem* findItem(QQuickItem* root, QAnyStringView name) {
    if (!root) return nullptr;
    if (QAnyStringView::equal(root->objectName(), name)) return root;
    for (auto* child : root->childItems())
        if (auto* found = findItem(child, name)) return found;
    return nullptr;
}

QQuickItem* findVisibleItem(QQuickItem* root, QAnyStringView name) {
    // A hidden or fully transparent branch shows nothing of what lies below it.
    if (!root || !root->isVisible() || root->opacity() <= 0.0) return nullptr;
    if (QAnyStringView::equal(root->objectName(), name)) return root;
    for (auto* child : root->childItems())
        if (auto* found = findVisibleItem(child, name)) return found;
    return nullptr;
}

QQuickItem* findVisibleText(QQuickItem* root, const QString& text) {
    if (!root || !root->isVisible() || root->opacity() <= 0.0) return nullptr;
    if (root->property("text").toString() == text) return root;
    for (auto* child : root->childItems())
        if (auto* found = findVisibleText(child, text)) return found;
    return nullptr;
}

namespace {

void collectItems(QQuickItem* root, QAnyStringView name, bool visibleOnly, QList<QQuickItem*>& out) {
    // An item's visibility includes its ancestors': below a hidden item nothing is visible.
    if (visibleOnly && !root->isVisible()) return;
    if (QAnyStringView::equal(root->objectName(), name)) out.append(root);
    for (auto* child : root->childItems())
        collectItems(child, name, visibleOnly, out);
}

} // namespace

QList<QQuickItem*> findItems(QQuickItem* root, QAnyStringView name, bool visibleOnly) {
    QList<QQuickItem*> out;
    if (root) collectItems(root, name, visibleOnly, out);
    return out;
}

QQuickItem* findOwnedItem(QQuickItem* root, QAnyStringView name) {
    if (!root) return nullptr;
    if (QAnyStringView::equal(root->objectName(), name)) return root;
    if (auto* found = root->findChild<QQuickItem*>(name.toString())) return found;
    for (auto* child : root->childItems())
        if (auto* found = findOwnedItem(child, name)) return found;
    return nullptr;
}

QPoint centreOf(const QQuickItem* item) {
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

bool tapItem(QQuickItem* item) {
    return tapItem(item, item ? QPointF(item->width() / 2, item->height() / 2) : QPointF());
}

bool tapItem(QQuickItem* item, QPointF local) {
    if (!item || !item->window()) {
        ADD_FAILURE() << (item ? "the item to tap is in no window" : "nothing to tap");
        return false;
    }
    QTest::mouseClick(item->window(), Qt::LeftButton, {}, item->mapToScene(local).toPoint());
    return true;
}

namespace {

bool sectorOf(QQuickItem* wedge, int sector, QPointF& at) {
    QVariant point;
    if (!wedge || !QMetaObject::invokeMethod(wedge, "sectorPoint", Q_RETURN_ARG(QVariant, point),
                                             Q_ARG(QVariant, sector)))
        return false;
    at = point.toPointF();
    return true;
}

} // namespace

QPointF sectorPoint(QQuickItem* wedge, int sector) {
    QPointF at;
    if (!sectorOf(wedge, sector, at)) ADD_FAILURE() << "no wedge menu lays out sector " << sector;
    return at;
}

bool tapSector(QQuickItem* wedge, int sector) {
    QPointF at;
    if (!sectorOf(wedge, sector, at)) {
        ADD_FAILURE() << "no wedge menu lays out sector " << sector;
        return false;
    }
    return tapItem(wedge, at);
}

void wheelAt(QQuickWindow& window, QPointF scenePoint, int delta) {
    QWheelEvent event(scenePoint, window.mapToGlobal(scenePoint), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&window, &event);
}

bool wheelOver(QQuickItem* item, int delta) {
    if (!item || !item->window()) {
        ADD_FAILURE() << (item ? "the item to turn is in no window" : "nothing to turn");
        return false;
    }
    wheelAt(*item->window(), item->mapToScene(QPointF(item->width() / 2, item->height() / 2)), delta);
    return true;
}

QRectF sceneRect(const QQuickItem* item) {
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

QString artNameOf(const QQuickItem* item) {
    if (!item || !item->inherits("QQuickImage")) return {};
    const QUrl source = item->property("source").toUrl();
    if (source.scheme() != QLatin1String("image") || source.host() != QLatin1String("art")) return {};
    return source.path().mid(1);
}

QQuickItem* findArtPicture(QQuickItem* root, const QString& name) {
    if (!root || !root->isVisible() || root->opacity() <= 0.0) return nullptr;
    if (artNameOf(root) == name) return root;
    for (auto* child : root->childItems())
        if (auto* found = findArtPicture(child, name)) return found;
    return nullptr;
}

::testing::AssertionResult showsArtPicture(const QQuickItem* item, const QString& name) {
    if (!item)
        return ::testing::AssertionFailure() << "nothing stands where " << name.toStdString() << " goes";
    const std::string what =
        item->objectName().isEmpty() ? item->metaObject()->className() : item->objectName().toStdString();
    if (!item->inherits("QQuickImage"))
        return ::testing::AssertionFailure()
               << what << " is a " << item->metaObject()->className() << ", not a picture";
    if (artNameOf(item) != name)
        return ::testing::AssertionFailure()
               << what << " shows " << item->property("source").toString().toStdString() << ", not the art's "
               << name.toStdString();
    constexpr int kReady = 1;
    if (item->property("status").toInt() != kReady)
        return ::testing::AssertionFailure() << what << " never loaded " << name.toStdString();
    if (!item->isVisible() || item->width() <= 0 || item->height() <= 0)
        return ::testing::AssertionFailure() << what << " is not shown";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult turnsAsTheGamesSpinner(ScreenHarness& harness, QQuickItem* spinner) {
    if (!spinner) return ::testing::AssertionFailure() << "no spinner shows";
    QQuickItem* frame = findItem(spinner, "spinnerFrame");
    if (!frame)
        return ::testing::AssertionFailure()
               << spinner->metaObject()->className() << " is not the game's spinner of painted frames";
    const QString first = artNameOf(frame);
    if (!first.startsWith(QLatin1String("loading_")))
        return ::testing::AssertionFailure() << "its frame is " << first.toStdString();
    harness.settleUntil([&] { return frame->property("status").toInt() != 2; });
    if (auto shown = showsArtPicture(frame, first); !shown) return shown;
    if (!harness.settleUntil([&] { return artNameOf(frame) != first; }))
        return ::testing::AssertionFailure() << "it stands still on " << first.toStdString();
    return showsArtPicture(frame, artNameOf(frame));
}

namespace {

// What `item` and its shown descendants cover in the scene: a card with the marks standing out of
// its corners.
QRectF drawnRect(const QQuickItem* item) {
    QRectF out = sceneRect(item);
    for (const QQuickItem* child : item->childItems())
        if (child->isVisible() && child->opacity() > 0 && child->width() > 0 && child->height() > 0)
            out = out.united(drawnRect(child));
    return out;
}

} // namespace

QStringList overlappingPitchCards(QQuickItem* root) {
    struct Cell {
        int slot;
        QRectF card, label;
    };
    std::vector<Cell> cells;
    for (int slot = 0; slot < 11; ++slot) {
        QQuickItem* cell = findVisibleItem(root, QStringLiteral("fieldSlot%1").arg(slot));
        if (!cell) continue;
        const QQuickItem* card = findItem(cell, "slotCard");
        const QQuickItem* label = findItem(cell, "slotLabel");
        if (card) cells.push_back({slot, drawnRect(card), label ? sceneRect(label) : QRectF()});
    }
    const auto box = [](const QRectF& r) {
        return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    QStringList out;
    for (std::size_t a = 0; a < cells.size(); ++a)
        for (std::size_t b = a + 1; b < cells.size(); ++b) {
            const Cell& one = cells[a];
            const Cell& two = cells[b];
            // Touching edges are no overlap: the intersection must have an area.
            const auto meet = [](const QRectF& x, const QRectF& y) {
                const QRectF both = x.intersected(y);
                return both.width() > 0.5 && both.height() > 0.5;
            };
            if (meet(one.card, two.card) || meet(one.card, two.label) || meet(one.label, two.card) ||
                meet(one.label, two.label))
                out << QStringLiteral("fieldSlot%1 %2 over fieldSlot%3 %4")
                           .arg(one.slot)
                           .arg(box(one.card.united(one.label)))
                           .arg(two.slot)
                           .arg(box(two.card.united(two.label)));
        }
    return out;
}

QString watchMatchToFullTime(ScreenHarness& harness) {
    if (!harness.settleUntil([&] { return harness.item("scoreText") != nullptr; }, 30000)) return {};
    if (!harness.settleUntil([&] { return harness.item("fullTimeContinue") != nullptr; }, 180000)) return {};
    return harness.textOf("scoreText");
}

QQuickItem* loadHomeAfterFirstRun(ScreenHarness& harness) {
    QQuickItem* root = harness.load(QStringLiteral("MainMenuView"), {}, QStringLiteral("Zorv.App"));
    if (!root) return nullptr;
    harness.settle(200);
    for (QObject* object : root->findChildren<QObject*>()) {
        if (QByteArray(object->metaObject()->className()).contains("MainMenuViewModel")) {
            // Swaps the page: items found before this are stale.
            object->setProperty("showStarterPack", false);
            break;
        }
    }
    harness.settle(200);
    return root;
}

double contrastRatio(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double contrastBehind(ScreenHarness& harness, QQuickItem* item, QColor ink) {
    if (!item) {
        ADD_FAILURE() << "no item to read";
        return 0;
    }
    if (!ink.isValid()) ink = item->property("color").value<QColor>();
    // A text paints only its content, aligned in its frame.
    QRectF local(0, 0, item->width(), item->height());
    const QVariant cw = item->property("contentWidth"), ch = item->property("contentHeight");
    if (cw.isValid() && ch.isValid()) {
        const qreal w = std::min(local.width(), cw.toReal()), h = std::min(local.height(), ch.toReal());
        const int ha = item->property("horizontalAlignment").toInt(),
                  va = item->property("verticalAlignment").toInt();
        const qreal x = (ha & Qt::AlignHCenter) ? (local.width() - w) / 2
                        : (ha & Qt::AlignRight) ? local.width() - w
                                                : 0;
        const qreal y = (va & Qt::AlignVCenter)  ? (local.height() - h) / 2
                        : (va & Qt::AlignBottom) ? local.height() - h
                                                 : 0;
        local = QRectF(x, y, w, h);
    }
    const QRect area =
        item->mapRectToScene(local).toAlignedRect().intersected(QRect(QPoint(0, 0), harness.window().size()));
    const qreal opacity = item->opacity();
    item->setOpacity(0);
    harness.settle(100);
    const QImage shot = harness.grab();
    item->setOpacity(opacity);
    const qreal dpr = shot.devicePixelRatio();
    double r = 0, g = 0, b = 0;
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = shot.pixelColor(QPoint(int(x * dpr), int(y * dpr)));
            r += c.redF();
            g += c.greenF();
            b += c.blueF();
            ++n;
        }
    if (n == 0) {
        ADD_FAILURE() << "the item lies off the window";
        return 0;
    }
    return contrastRatio(ink, QColor::fromRgbF(float(r / n), float(g / n), float(b / n)));
}

void expectCaptionClearOfPicture(QQuickItem* tile, const char* name) {
    ASSERT_TRUE(tile) << name;
    auto* caption = findItem(tile, "subMenuCaption");
    auto* picture = findItem(tile, "tilePicture");
    ASSERT_TRUE(caption && picture) << name;
    const qreal captionRight = caption->mapToScene(QPointF(caption->width(), 0)).x();
    const qreal pictureLeft = picture->mapToScene(QPointF(0, 0)).x();
    EXPECT_LE(captionRight, pictureLeft) << name << ": the caption runs under the picture";
}

namespace {

enum class Drawn { Nothing, Text, Picture, Box, Control };

// One visible item in the order the window paints it.
struct Painted {
    QQuickItem* item = nullptr;
    Drawn drawn = Drawn::Nothing;
    QRectF rect;                    // what it paints, in the scene
    QRectF shown;                   // the part every clip above it lets through
    QRectF uncut;                   // the part the clips outside scrolling views let through
    QQuickItem* cutter = nullptr;   // the innermost such clip
    QQuickItem* scroller = nullptr; // the innermost scrolling view it lies in
    QQuickItem* modal = nullptr;    // the modal popup it lies in
    QQuickItem* liesOver = nullptr; // the panel marked to lie over the screen that it lies in
    qreal opacity = 1;
    bool hides = false; // draws enough to hide what lies under it
};

struct Walk {
    qreal opacity = 1;
    QRectF clip;
    QRectF cutClip;
    QQuickItem* cutter = nullptr;
    QQuickItem* scroller = nullptr;
    QQuickItem* modal = nullptr;
    QQuickItem* liesOver = nullptr;
    QSet<const QQuickItem*> behind; // whole views that lie behind the one on show
    QRectF screenRect;
    std::vector<std::size_t>* layers = nullptr; // where whole-window screens begin, in paint order
};

const QRectF kEverywhere(-1e7, -1e7, 2e7, 2e7);

QString typeName(const QObject* object) {
    QString name = QString::fromLatin1(object->metaObject()->className());
    for (const char* suffix : {"_QMLTYPE_", "_QML_"}) {
        const auto at = name.indexOf(QLatin1String(suffix));
        if (at > 0) name.truncate(at);
    }
    if (name.startsWith(QLatin1String("QQuick"))) name = name.mid(6);
    return name;
}

QString rectText(const QRectF& r) {
    return QStringLiteral("(%1,%2 %3x%4)")
        .arg(qRound(r.x()))
        .arg(qRound(r.y()))
        .arg(qRound(r.width()))
        .arg(qRound(r.height()));
}

QString describe(const QQuickItem* item, const QRectF& rect) {
    QString out = typeName(item);
    if (!item->objectName().isEmpty()) out += QStringLiteral(" \"%1\"").arg(item->objectName());
    const QVariant text = item->property("text");
    if (text.isValid() && !text.toString().isEmpty()) {
        QString t = text.toString().simplified();
        if (t.size() > 48) t = t.left(45) + QStringLiteral("...");
        out += QStringLiteral(" '%1'").arg(t);
    }
    const QVariant source = item->property("source");
    if (source.isValid() && !source.toUrl().isEmpty())
        out += QStringLiteral(" <%1>").arg(source.toUrl().toString());
    for (const QQuickItem* p = item->parentItem(); p; p = p->parentItem())
        if (!p->objectName().isEmpty()) {
            out += QStringLiteral(" in \"%1\"").arg(p->objectName());
            break;
        }
    return out + QLatin1Char(' ') + rectText(rect);
}

bool marked(const QQuickItem* item, const char* mark) {
    for (const QQuickItem* p = item; p; p = p->parentItem())
        if (p->property(mark).toBool()) return true;
    return false;
}

QQuickItem* buttonOf(QQuickItem* item) {
    for (QQuickItem* p = item; p; p = p->parentItem())
        if (p->inherits("QQuickAbstractButton")) return p;
    return nullptr;
}

qreal alphaOf(const QQuickItem* item, const char* property) {
    const QVariant colour = item->property(property);
    return colour.isValid() ? colour.value<QColor>().alphaF() : 1.0;
}

// What an image paints: a fitted or padded picture only part of its box.
QRectF pictureRect(const QQuickItem* image) {
    const int fill = image->property("fillMode").toInt();
    constexpr int kPreserveAspectFit = 1, kPad = 6;
    if (fill != kPreserveAspectFit && fill != kPad) return QRectF(0, 0, image->width(), image->height());
    const qreal w = image->property("paintedWidth").toReal(), h = image->property("paintedHeight").toReal();
    const int hAlign = image->property("horizontalAlignment").toInt();
    const int vAlign = image->property("verticalAlignment").toInt();
    const qreal x = (hAlign & Qt::AlignLeft)    ? 0
                    : (hAlign & Qt::AlignRight) ? image->width() - w
                                                : (image->width() - w) / 2;
    const qreal y = (vAlign & Qt::AlignTop)      ? 0
                    : (vAlign & Qt::AlignBottom) ? image->height() - h
                                                 : (image->height() - h) / 2;
    return QRectF(x, y, w, h);
}

void classify(Painted& p) {
    QQuickItem* item = p.item;
    if (item->inherits("QQuickText") || item->inherits("QQuickTextInput") ||
        item->inherits("QQuickTextEdit")) {
        if (item->property("text").toString().trimmed().isEmpty() || alphaOf(item, "color") <= 0.05) return;
        p.drawn = Drawn::Text;
        // A line's box holds the leading and the room below the baseline: the letters fill about
        // the middle two thirds of its height.
        QRectF box = item->boundingRect();
        const qreal line = box.height() / std::max(1, item->property("lineCount").toInt());
        box.adjust(0, line * 0.17, 0, -line * 0.17);
        p.rect = item->mapRectToScene(box);
        p.hides = p.opacity * alphaOf(item, "color") >= 0.5;
    } else if (item->inherits("QQuickImageBase")) {
        constexpr int kReady = 1;
        if (item->property("status").toInt() != kReady) return;
        p.drawn = Drawn::Picture;
        p.rect = item->mapRectToScene(pictureRect(item));
        p.hides = p.opacity >= 0.5;
    } else if (item->inherits("QQuickPaintedItem")) {
        // The game's painted art: badges, stadiums, draft balls.
        p.drawn = Drawn::Picture;
        p.rect = sceneRect(item);
        p.hides = p.opacity >= 0.5;
    } else if (item->inherits("QQuickRectangle")) {
        p.drawn = Drawn::Box;
        p.rect = sceneRect(item);
        const bool gradient =
            !item->property("gradient").isNull() && item->property("gradient").value<QObject*>();
        p.hides = p.opacity * (gradient ? 1.0 : alphaOf(item, "color")) >= 0.5;
        // A round box leaves its corners bare.
        const qreal inset =
            std::min(item->property("radius").toReal(), std::min(item->width(), item->height()) / 2) * 0.3;
        p.rect.adjust(inset, inset, -inset, -inset);
    } else if (item->inherits("QQuickControl")) {
        p.drawn = Drawn::Control;
        p.rect = sceneRect(item);
    }
}

void paintOrder(QQuickItem* item, Walk walk, const QSet<const QQuickItem*>& layered,
                std::vector<Painted>& out) {
    if (!item->isVisible() || item->opacity() <= 0.0 || walk.behind.contains(item)) return;
    walk.opacity *= item->opacity();
    // A clipping item, or one drawn through a layer, cuts what it and its children paint to its box.
    if (item->clip() || layered.contains(item)) {
        const QRectF box = sceneRect(item);
        walk.clip &= box;
        walk.cutClip &= box;
        walk.cutter = item;
    }
    if (item->inherits("QQuickPopupItem") && item->parent() && item->parent()->property("modal").toBool())
        walk.modal = item;
    if (item->property("liesOver").toBool()) walk.liesOver = item;
    Walk inner = walk;
    // A scrolling view shows its content through its box, whether it clips or not: what lies past
    // it is scrolled out, and cutting at its edges is what scrolling looks like.
    if (item->inherits("QQuickFlickable")) {
        inner.clip &= sceneRect(item);
        inner.cutClip = kEverywhere;
        inner.cutter = nullptr;
        inner.scroller = item;
    }
    QList<QQuickItem*> children = item->childItems();
    std::stable_sort(children.begin(), children.end(),
                     [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
    auto child = children.begin();
    for (; child != children.end() && (*child)->z() < 0; ++child)
        paintOrder(*child, inner, layered, out);
    // A screen a Loader shows over the whole window lies over all that was drawn before it.
    if (item->parentItem() && item->parentItem()->inherits("QQuickLoader") && walk.screenRect.isValid()) {
        const QRectF box = sceneRect(item);
        if (box.left() <= 1 && box.right() >= walk.screenRect.right() - 1 &&
            box.height() >= 0.85 * walk.screenRect.height())
            walk.layers->push_back(out.size());
    }
    Painted self;
    self.item = item;
    self.opacity = walk.opacity;
    self.scroller = walk.scroller;
    self.modal = walk.modal;
    self.liesOver = walk.liesOver;
    classify(self);
    if (self.drawn != Drawn::Nothing && !self.rect.isEmpty()) {
        self.shown = self.rect & walk.clip;
        self.uncut = self.rect & walk.cutClip;
        self.cutter = walk.cutter;
        out.push_back(self);
    }
    for (; child != children.end(); ++child)
        paintOrder(*child, inner, layered, out);
}

void collectLayered(QQuickItem* item, QSet<const QQuickItem*>& layered) {
    // An item's layer is a texture source beside it; the item is drawn only within its box.
    if (item->inherits("QQuickShaderEffectSource"))
        if (auto* source = item->property("sourceItem").value<QQuickItem*>())
            if (source->parentItem() == item->parentItem()) layered.insert(source);
    for (auto* child : item->childItems())
        collectLayered(child, layered);
}

QString screenName(QQuickWindow& window) {
    QString name;
    std::function<void(QQuickItem*)> look = [&](QQuickItem* item) {
        if (!item->isVisible()) return;
        if (item->inherits("QQuickStackView"))
            if (auto* top = item->property("currentItem").value<QQuickItem*>()) name = typeName(top);
        for (auto* child : item->childItems())
            look(child);
    };
    const auto children = window.contentItem()->childItems();
    if (!children.isEmpty()) name = typeName(children.first());
    look(window.contentItem());
    QStringList popups;
    for (auto* child : children)
        if (child->inherits("QQuickOverlay"))
            for (auto* popup : child->childItems())
                if (popup->isVisible() && popup->parent() && popup->inherits("QQuickPopupItem"))
                    popups.append(typeName(popup->parent()));
    return popups.isEmpty() ? name : name + QStringLiteral(" + ") + popups.join(QStringLiteral(" + "));
}

bool within(const QRectF& inner, const QRectF& outer, qreal slack) {
    return outer.adjusted(-slack, -slack, slack, slack).contains(inner);
}

} // namespace

QStringList layoutFaults(QQuickWindow& window) {
    QSet<const QQuickItem*> layered;
    collectLayered(window.contentItem(), layered);
    std::vector<Painted> order;
    Walk start;
    start.clip = kEverywhere;
    start.cutClip = kEverywhere;
    // A test that loads a second view into the window shows that one: the first lies behind it.
    QQuickItem* content = window.contentItem();
    QList<QQuickItem*> hidden;
    QQuickItem* shownRoot = nullptr;
    for (auto* child : content->childItems())
        if (!child->inherits("QQuickOverlay") && child->isVisible()) {
            if (shownRoot) hidden.append(shownRoot);
            shownRoot = child;
        }
    start.behind = QSet<const QQuickItem*>(hidden.begin(), hidden.end());
    std::vector<std::size_t> layers;
    start.screenRect = QRectF(QPointF(0, 0), window.size());
    start.layers = &layers;
    paintOrder(content, start, layered, order);

    const QRectF screen(QPointF(0, 0), window.size());
    // What a whole-window panel or dimmer is drawn over belongs to the screen behind it.
    std::size_t first = layers.empty() ? 0 : *std::max_element(layers.begin(), layers.end());
    for (std::size_t i = 0; i < order.size(); ++i) {
        const Painted& p = order[i];
        const bool filled = p.drawn == Drawn::Picture ||
                            (p.drawn == Drawn::Box && p.opacity * alphaOf(p.item, "color") > 0.05);
        // Whole-window: all of its width and most of its height (a banner may keep a strip).
        const bool whole = p.shown.left() <= 1 && p.shown.right() >= screen.right() - 1 &&
                           p.shown.height() >= 0.85 * screen.height();
        if (filled && whole) first = i + 1;
    }

    const QString where = screenName(window);
    QStringList faults;
    const auto fault = [&](const QString& what) {
        const QString line = where + QStringLiteral(": ") + what;
        if (!faults.contains(line)) faults.append(line);
    };
    for (std::size_t i = first; i < order.size(); ++i) {
        const Painted& a = order[i];
        if (a.shown.width() < 1 || a.shown.height() < 1 || a.opacity < 0.1) continue;
        const bool content = a.drawn == Drawn::Text || a.drawn == Drawn::Picture;
        // A card growing in a pulse or a zoom is mid-animation: only its resting size counts.
        bool scaled = false;
        for (const QQuickItem* p = a.item; p && !scaled; p = p->parentItem())
            scaled = !qFuzzyCompare(p->scale(), 1.0);
        if (scaled) continue;
        // A background picture as wide as the window may run past it.
        const bool backdrop =
            a.drawn == Drawn::Picture && a.shown.left() <= 0 && a.shown.right() >= screen.right();
        // Wholly outside, it is parked off screen (a drawer, the next page); partly, the edge cuts it.
        if ((content || a.drawn == Drawn::Control) && !backdrop && !within(a.shown, screen, 1) &&
            a.shown.intersects(screen))
            fault(describe(a.item, a.shown) + QStringLiteral(" lies past the window's edge"));
        // A button is checked for what covers it, as its own texts and pictures are.
        const bool button = a.item->inherits("QQuickAbstractButton");
        if (!content && !button) continue;
        // Painted art is framed by its clip (an avatar's bust in its square); a text or an image
        // running out of its box is cut.
        const bool framedArt = a.item->inherits("QQuickPaintedItem");
        if (content && !framedArt &&
            (a.uncut.width() < a.rect.width() - 1.5 || a.uncut.height() < a.rect.height() - 1.5))
            fault(describe(a.item, a.rect) + QStringLiteral(" is cut by ") +
                  (a.cutter ? describe(a.cutter, sceneRect(a.cutter)) : QStringLiteral("its box")));
        if (content && a.drawn == Drawn::Text && a.item->property("truncated").toBool() &&
            !marked(a.item, "mayElide"))
            fault(describe(a.item, a.rect) + QStringLiteral(" is elided"));
        // A panel that slides out from under a bar is partly under it by design, as an item set
        // below its neighbours (a shadow) and a scene picture that things are drawn on.
        if (marked(a.item, "tucked") || a.item->z() < 0) continue;
        if (a.drawn == Drawn::Picture &&
            a.shown.width() * a.shown.height() >= 0.2 * screen.width() * screen.height())
            continue;
        QQuickItem* ownButton = buttonOf(a.item);
        for (std::size_t j = i + 1; j < order.size(); ++j) {
            const Painted& b = order[j];
            if (!b.hides || b.drawn == Drawn::Control) continue;
            if (a.item->isAncestorOf(b.item) || b.item->isAncestorOf(a.item)) continue;
            // A sheet, a drawer or a modal dialog lies over the screen behind it by design.
            if (b.shown.width() * b.shown.height() >= 0.35 * screen.width() * screen.height()) continue;
            if (b.modal && b.modal != a.modal) continue;
            if (b.liesOver && !b.liesOver->isAncestorOf(a.item)) continue;
            // Content scrolls under the bars fixed around its view.
            if (a.scroller && a.scroller != b.scroller && !a.scroller->isAncestorOf(b.item)) continue;
            if (ownButton && ownButton == buttonOf(b.item)) continue;
            const QRectF over = a.shown & b.shown;
            if (over.width() < 3 || over.height() < 3) continue;
            // A picture is the ground of what is drawn wholly inside it, and a large picture's
            // margins are mostly see-through: a corner of a photo under a rating is no fault; an
            // icon under anything is.
            const bool icon = a.shown.width() <= 40 && a.shown.height() <= 40;
            // Painted art (an avatar framed on a card) leaves its box's edges bare: mostly inside
            // the picture, it is drawn on it.
            const bool artOnPicture =
                b.item->inherits("QQuickPaintedItem") &&
                over.width() * over.height() >= 0.9 * b.shown.width() * b.shown.height();
            if (a.drawn == Drawn::Picture &&
                (within(b.shown, a.shown, 3) || artOnPicture ||
                 (!icon && over.width() * over.height() < 0.08 * a.shown.width() * a.shown.height())))
                continue;
            // A large picture's see-through margin may lie over an icon beside it.
            if (b.drawn == Drawn::Picture && b.shown.width() > 40 &&
                (over.width() <= 0.1 * b.shown.width() || over.height() <= 0.1 * b.shown.height()))
                continue;
            // A text drawn twice is its own shadow or outline.
            if (a.drawn == Drawn::Text && b.drawn == Drawn::Text &&
                a.item->property("text").toString() == b.item->property("text").toString())
                continue;
            fault(describe(a.item, a.shown) + QStringLiteral(" lies under ") + describe(b.item, b.shown));
            break;
        }
    }
    return faults;
}

QVariantList listedFaces(QQuickItem* list) {
    QVariantList faces;
    for (int i = 0;; ++i) {
        QQuickItem* cell = findItem(list, QStringLiteral("cardCell%1").arg(i));
        if (!cell) return faces;
        faces.push_back(cell->parentItem()->property("face"));
    }
}

QQuickItem* cellWith(QQuickItem* list, const char* key, qint64 value) {
    for (int i = 0;; ++i) {
        QQuickItem* cell = findItem(list, QStringLiteral("cardCell%1").arg(i));
        if (!cell) return nullptr;
        if (cell->parentItem()->property("face").toMap().value(key).toLongLong() == value) return cell;
    }
}

} // namespace zorv::test
