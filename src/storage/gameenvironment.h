#pragma once

#include "storage/gameenvironmentdata.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace zorv::storage {

// The coin balance, badge and kit for the views: `GameEnvironment.coins` in the navigation bar
// follows every change made anywhere, because it forwards the one shared instance.
class GameEnvironment : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(qint64 coins READ coins NOTIFY coinsChanged)
    Q_PROPERTY(qint64 badge READ badge NOTIFY badgeChanged)
    Q_PROPERTY(qint64 kitId READ kitId NOTIFY kitIdChanged)

public:
    explicit GameEnvironment(QObject* parent = nullptr)
        : GameEnvironment(GameEnvironmentData::shared(), parent) {}
    GameEnvironment(GameEnvironmentData& data, QObject* parent = nullptr)
        : QObject(parent)
        , m_data(data) {
        connect(&m_data, &GameEnvironmentData::coinsChanged, this, &GameEnvironment::coinsChanged);
        connect(&m_data, &GameEnvironmentData::badgeChanged, this, &GameEnvironment::badgeChanged);
        connect(&m_data, &GameEnvironmentData::kitIdChanged, this, &GameEnvironment::kitIdChanged);
    }

    qint64 coins() const { return m_data.coins(); }
    qint64 badge() const { return m_data.badge(); }
    qint64 kitId() const { return m_data.kitId(); }

Q_SIGNALS:
    void coinsChanged();
    void badgeChanged();
    void kitIdChanged();

private:
    GameEnvironmentData& m_data;
};

} // namespace zorv::storage
