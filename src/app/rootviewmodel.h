#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace zorv::app {

// What the root view decides on: the version check until it has passed once, then the game.
class RootViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        bool checkInProgress READ checkInProgress WRITE setCheckInProgress NOTIFY checkInProgressChanged)

public:
    explicit RootViewModel(QObject* parent = nullptr);

    bool checkInProgress() const { return m_checkInProgress; }
    void setCheckInProgress(bool value);

    // The starter gift of the very first run.
    Q_INVOKABLE void giveFirstRunPacks();

Q_SIGNALS:
    void checkInProgressChanged();

private:
    bool m_checkInProgress;
};

} // namespace zorv::app
