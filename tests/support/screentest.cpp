#include "screentest.h"

#include "art/artimageprovider.h"
#include "ui/kitqml.h"
#include "zorv_qml_plugins.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QTest>
#include <QWheelEvent>
#include <QtDebug>

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>

namespace zorv::test {
namespace {

ScreenHarness* g_current = nullptr;
QtMessageHandler g_previous = nullptr;

bool isScreenWarning(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtDebugMsg || type == QtInfoMsg) return false;
    const QByteArray category = context.category ? QByteArray(context.category) : QByteArray();
    if (category == "qml" || category == "js" || category.startsWith("qt.qml")) return true;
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
                if (g_current && isScreenWarning(type, context, text)) g_current->recordWarning(text);
                if (g_previous) g_previous(type, context, text);
            });
    });
    g_current = this;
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
    const QPoint at = restingCentre(find);
    if (at.x() < 0) return false;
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
    QQuickItem* shown = item(name);
    QQuickItem* top = topItemAt(centre);
    return shown && top && (top == shown || shown->isAncestorOf(top));
}

QImage ScreenHarness::grab() {
    return m_window->grabWindow();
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

} // namespace zorv::test
