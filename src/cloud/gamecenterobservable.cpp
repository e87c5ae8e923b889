/*
 * Gives QML one object over GameKitHelper and the app's notifications. State reads, authentication
 * and score reports go straight to the shared helper, while leaderboard and sign-in requests are
 * posted as notifications. onNotification listens for leaderboard posts, whoever sent them, and
 * turns them into the leaderboardRequested signal.
 */
#include "cloud/gamecenterobservable.h"

#include "cloud/gamekithelper.h"
#include "platform/notificationcenter.h"

namespace zorv::cloud {

GameCenterObservable::GameCenterObservable(QObject* parent)
    : QObject(parent) {
    connect(&GameKitHelper::shared(), &GameKitHelper::enabledChanged, this,
            &GameCenterObservable::enabledChanged);
    connect(&platform::NotificationCenter::shared(), &platform::NotificationCenter::posted, this,
            &GameCenterObservable::onNotification);
}

bool GameCenterObservable::enabled() const {
    return GameKitHelper::shared().enabled();
}
bool GameCenterObservable::identified() const {
    return GameKitHelper::shared().isIdentified();
}
QString GameCenterObservable::playerName() const {
    return GameKitHelper::shared().localPlayer().displayName;
}

void GameCenterObservable::authenticate() {
    GameKitHelper::shared().authenticateLocalPlayer();
}

void GameCenterObservable::showLeaderboard(const QString& leaderboardId) {
    PopupControllerMessage::leaderboardNotification(PopupControllerMessage::LeaderBoardGameCenter,
                                                    leaderboardId);
}

void GameCenterObservable::requestSignIn() {
    PopupControllerMessage::postNotification(PopupControllerMessage::PresentAuthentication);
}

void GameCenterObservable::submitScore(const QString& leaderboardId, qint64 score) {
    GameKitHelper::shared().submitScore(leaderboardId, score);
}

void GameCenterObservable::onNotification(const QString& name, const QVariantMap& userInfo) {
    if (PopupControllerMessage::fromRawValue(name) != PopupControllerMessage::LeaderBoardGameCenter) return;
    // A request that arrives while the helper has no view controller is dropped, not kept, so it
    // must be posted again to be shown.
    if (!GameKitHelper::shared().gameCenterViewController()) return;
    const QVariant id = userInfo.value(QStringLiteral("leaderboardId"));
    // A missing or non-string id, such as the number 7, is sent on as an empty string, so the
    // request still reaches the views.
    Q_EMIT leaderboardRequested(id.typeId() == QMetaType::QString ? id.toString() : QString());
}

} // namespace zorv::cloud
