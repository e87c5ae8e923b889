#pragma once

#include <QObject>
#include <QQmlComponent>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <unordered_map>

namespace zorv::menus {

// The menus' table of tiles and screens as the views read it.
class MenuCatalogue : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The start-up version check's answer: passed unless the check switched real content off, or
    // what this catalogue was told instead (a test's engine).
    Q_PROPERTY(bool versionCheckPassed READ versionCheckPassed WRITE setVersionCheckPassed NOTIFY
                   versionCheckPassedChanged)
    Q_PROPERTY(int initialTab READ initialTab CONSTANT)

public:
    explicit MenuCatalogue(QObject* parent = nullptr);

    // The start-up check is one answer per process; an answer set here stays this catalogue's
    // (one per engine), so another engine, or a later test, still follows the check.
    bool versionCheckPassed() const;
    void setVersionCheckPassed(bool passed);
    int initialTab() const;

    // [{title, icon, iconFilled, page}], left to right.
    Q_INVOKABLE QVariantList tabs() const;
    // The page's tiles in drawing order for the current check state: {id, kind, title, left, top,
    // width, height, img, destination, action, url, padding, overlayPercent, pictures}.
    Q_INVOKABLE QVariantList tiles(const QString& page, qint64 badge = 0) const;
    // {id, feature, built, qmlType, module, properties}; an unknown id is the placeholder too.
    Q_INVOKABLE QVariantMap destination(const QString& id) const;
    // The screen to push for a destination (built once per id and kept).
    Q_INVOKABLE QQmlComponent* component(const QString& id);
    // The properties to push the destination's screen with.
    Q_INVOKABLE QVariantMap pushProperties(const QString& id) const;

    // Card faces: [{look, overall, position, name}] for "latest", "season", "sbcRewards",
    // "bestOwned", "proCard"; image names for "threePacks", "todaysPacks".
    Q_INVOKABLE QVariantList pictures(const QString& source) const;

    Q_INVOKABLE QVariantMap tradeGate() const;
    Q_INVOKABLE int collectionPermille() const;
    Q_INVOKABLE QString formatPerMille(int perMille) const;
    Q_INVOKABLE qint64 packAndPlayForm() const;
    // The reward-video tile: shows the ad or tells the player none is ready.
    Q_INVOKABLE void watchRewardVideo();
    // A link tile: opens the outside page in the system's browser and says so, or says that no
    // browser took it (MenuSources::openLink). Only http and https addresses are opened.
    Q_INVOKABLE bool openLink(const QString& url);

Q_SIGNALS:
    void versionCheckPassedChanged();

private:
    std::unordered_map<QString, QQmlComponent*> m_components;
    std::optional<bool> m_versionCheckOverride;
};

} // namespace zorv::menus
