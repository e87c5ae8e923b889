#pragma once

#include "backend/backend.h"
#include "cloud/transport.h"

#include <QMap>
#include <QString>

namespace zorv::cloud {

// The options of one backend app. They are settings, never constants in the source.
struct BackendOptions {
    QString appId;
    QString senderId;
    QString apiKey;
    QString projectId;
    QString databaseUrl;
};

struct GameCenterSettings {
    QString playerId;    // empty: a new id is made once per install
    QString displayName; // empty: a name is made from the id
    bool failSignIn = false;
};

// Where the cloud stand-ins take their settings from: a JSON file (ZORV_CLOUD_CONFIG, else
// cloud/config.json in the bundle folder, else built-in defaults without keys), with a few
// switches overridable from the environment for manual runs:
//   ZORV_CLOUD_REMOTE=ws://host:port, ZORV_CLOUD_OFFLINE=1, ZORV_CLOUD_LATENCY_MS=<ms>,
//   ZORV_BACKEND_SAYHI_NEUTRAL=1, ZORV_GAMECENTER_FAIL=1, ZORV_GAMECENTER_PLAYER_ID,
//   ZORV_GAMECENTER_PLAYER_NAME.
//
// {
//   "transport": "embedded" | "remote",
//   "remoteUrl": "ws://127.0.0.1:8765",
//   "backendDir": "<folder of the embedded backend's files; default <documents>/backend>",
//   "offline": false,
//   "latencyMs": 0,
//   "apps": {"[DEFAULT]": {...}, "secondary": {...}, "mainZorv": {...}, "secondaryExchanges": {...},
//            each {"appId", "senderId", "apiKey", "projectId", "databaseUrl"}},
//   "backend": {"sayHiNeutral", "sayHiNeutralFromVersion", "contentDir", "testContentDir",
//               "contentUpgradeBelow"},
//   "gameCenter": {"playerId", "displayName", "failSignIn"}
// }
struct CloudConfiguration {
    static inline const QString defaultAppName = QStringLiteral("[DEFAULT]");
    static inline const QString gameCenterAppName = QStringLiteral("[GAMECENTER]");

    QString transport = QStringLiteral("embedded"); // or "remote"
    QString remoteUrl;                              // ws://host:port of the standalone server
    QString backendDir;
    bool offline = false;
    int latencyMs = 0;
    QMap<QString, BackendOptions> apps;
    backend::BackendSettings backend;
    GameCenterSettings gameCenter;

    // The options of the named app; an app the file does not list gets a project of its own name.
    BackendOptions app(const QString& name) const;

    // Reads the file (and the environment). A broken file is reported and ignored.
    static CloudConfiguration load();
    static CloudConfiguration fromJson(const QByteArray& json, QString* error = nullptr);

    // The configuration of this process: loaded on first use; tests replace it. Kept for the
    // process: which servers the game talks to is chosen at launch, before any graph exists.
    static const CloudConfiguration& current();
    static void setCurrent(const CloudConfiguration& configuration);
    static void resetCurrent();
};

} // namespace zorv::cloud
