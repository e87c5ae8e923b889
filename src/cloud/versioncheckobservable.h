#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace zorv::cloud {

// What the version-check screen shows: connecting, the retry dialog, or done (`passed`).
class VersionCheckObservable : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isActive READ isActive NOTIFY isActiveChanged)
    Q_PROPERTY(bool showError READ showError WRITE setShowError NOTIFY showErrorChanged)
    Q_PROPERTY(bool inFlight READ inFlight NOTIFY inFlightChanged)
    Q_PROPERTY(QString versionName READ versionName WRITE setVersionName NOTIFY versionNameChanged)

public:
    explicit VersionCheckObservable(QObject* parent = nullptr);

    bool isActive() const { return m_isActive; }
    bool showError() const { return m_showError; }
    void setShowError(bool value);
    bool inFlight() const { return m_inFlight; }
    QString versionName() const { return m_versionName; }
    void setVersionName(const QString& value);

    // Greets the backend once; a call already on its way is not doubled.
    Q_INVOKABLE void start();
    // Either button of the error dialog: hide it and greet again.
    Q_INVOKABLE void retry();

Q_SIGNALS:
    void isActiveChanged();
    void showErrorChanged();
    void inFlightChanged();
    void versionNameChanged();
    void passed();

private:
    void onAnswer(qint64 res, bool failed);
    void setInFlight(bool value);

    bool m_isActive = true;
    bool m_showError = false;
    bool m_inFlight = false;
    QString m_versionName;
};

} // namespace zorv::cloud
