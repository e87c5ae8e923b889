#pragma once

#include "storage/gameenvironmentdata.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QtQml/qqmlregistration.h>

namespace zorv::storage {

// The coin balance, badge and kit for the views: `GameEnvironment.coins` in the navigation bar
// follows every change made anywhere, because it forwards the instance the engine's screens find
// (GameEnvironmentData::of).
class GameEnvironment : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(qint64 coins READ coins NOTIFY coinsChanged)
    Q_PROPERTY(qint64 badge READ badge NOTIFY badgeChanged)
    Q_PROPERTY(qint64 kitId READ kitId NOTIFY kitIdChanged)

public:
    explicit GameEnvironment(const GameEnvironmentData& data, QObject* parent = nullptr)
        : QObject(parent)
        , m_data(&data) {
        connect(&data, &GameEnvironmentData::coinsChanged, this, &GameEnvironment::coinsChanged);
        connect(&data, &GameEnvironmentData::badgeChanged, this, &GameEnvironment::badgeChanged);
        connect(&data, &GameEnvironmentData::kitIdChanged, this, &GameEnvironment::kitIdChanged);
    }

    // One per engine, owned by it, over the instance its screens find.
    static GameEnvironment* create(QQmlEngine* engine, QJSEngine*) {
        return new GameEnvironment(GameEnvironmentData::of(engine), engine);
    }

    // A screen test's instance may go before the engine's last binding: nothing is shown then.
    qint64 coins() const { return m_data ? m_data->coins() : 0; }
    qint64 badge() const { return m_data ? m_data->badge() : 0; }
    qint64 kitId() const { return m_data ? m_data->kitId() : 0; }

Q_SIGNALS:
    void coinsChanged();
    void badgeChanged();
    void kitIdChanged();

private:
    QPointer<const GameEnvironmentData> m_data;
};

} // namespace zorv::storage
