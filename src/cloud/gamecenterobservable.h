#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace zorv::cloud {

// Game Center for the views: the sign-in state, leaderboard requests and score reports. A view
// that needs the leaderboard screen places GameCenterOverlay, which shows it on request.
class GameCenterObservable : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(GameCenter)
    QML_SINGLETON
    Q_PROPERTY(bool enabled READ enabled NOTIFY enabledChanged)
    Q_PROPERTY(bool identified READ identified NOTIFY enabledChanged)
    Q_PROPERTY(QString playerName READ playerName CONSTANT)

public:
    explicit GameCenterObservable(QObject* parent = nullptr);

    bool enabled() const;
    bool identified() const;
    QString playerName() const;

    Q_INVOKABLE void authenticate();
    // Posts the leaderboard request ("Achivements" opens the achievements instead).
    Q_INVOKABLE void showLeaderboard(const QString& leaderboardId);
    // Posts the sign-in request of features that found no identified player.
    Q_INVOKABLE void requestSignIn();
    Q_INVOKABLE void submitScore(const QString& leaderboardId, qint64 score);

Q_SIGNALS:
    void enabledChanged();
    // A leaderboard request that may be shown (the player is signed in).
    void leaderboardRequested(const QString& leaderboardId);

private:
    void onNotification(const QString& name, const QVariantMap& userInfo);
};

} // namespace zorv::cloud
