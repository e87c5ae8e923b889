#include "cloud/cloudconfiguration.h"

#include "base/paths.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QtDebug>

#include <algorithm>
#include <memory>

namespace zorv::cloud {
namespace {
QString text(const Json& object, const char* key) {
    const auto it = object.find(key);
    return (it != object.end() && it->is_string()) ? QString::fromStdString(it->get<std::string>())
                                                   : QString();
}

bool flag(const Json& object, const char* key, bool fallback) {
    const auto it = object.find(key);
    return (it != object.end() && it->is_boolean()) ? it->get<bool>() : fallback;
}

bool envFlag(const char* name, bool fallback) {
    const QByteArray value = qgetenv(name);
    if (value.isEmpty()) return fallback;
    return value == "1" || value.compare("true", Qt::CaseInsensitive) == 0;
}

std::unique_ptr<CloudConfiguration>& slot() {
    static std::unique_ptr<CloudConfiguration> configuration;
    return configuration;
}
} // namespace

BackendOptions CloudConfiguration::app(const QString& name) const {
    BackendOptions options = apps.value(name);
    if (options.projectId.isEmpty()) {
        QString local = name;
        local.remove(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")));
        options.projectId = QStringLiteral("local-") + local.toLower();
    }
    return options;
}

CloudConfiguration CloudConfiguration::fromJson(const QByteArray& bytes, QString* error) {
    CloudConfiguration configuration;
    const Json root = Json::parse(bytes.toStdString(), nullptr, false);
    if (!root.is_object()) {
        if (error) *error = QStringLiteral("the cloud configuration is not a JSON object");
        return configuration;
    }
    if (const QString t = text(root, "transport"); !t.isEmpty()) configuration.transport = t;
    configuration.backendDir = text(root, "backendDir");
    configuration.offline = flag(root, "offline", false);
    if (const auto latency = root.find("latencyMs"); latency != root.end() && latency->is_number_integer())
        configuration.latencyMs = std::clamp(latency->get<int>(), 0, 60000);
    if (const auto apps = root.find("apps"); apps != root.end() && apps->is_object()) {
        for (const auto& [name, value] : apps->items()) {
            if (!value.is_object()) continue;
            configuration.apps.insert(QString::fromStdString(name),
                                      BackendOptions{text(value, "appId"), text(value, "senderId"),
                                                     text(value, "apiKey"), text(value, "projectId"),
                                                     text(value, "databaseUrl")});
        }
    }
    if (const auto b = root.find("backend"); b != root.end() && b->is_object()) {
        configuration.backend.sayHiNeutral = flag(*b, "sayHiNeutral", false);
        configuration.backend.sayHiNeutralFromVersion = text(*b, "sayHiNeutralFromVersion").toStdString();
        configuration.backend.contentDir = text(*b, "contentDir").toStdString();
        configuration.backend.testContentDir = text(*b, "testContentDir").toStdString();
        if (const auto below = b->find("contentUpgradeBelow");
            below != b->end() && below->is_number_integer())
            configuration.backend.contentUpgradeBelow = below->get<std::int64_t>();
    }
    if (const auto g = root.find("gameCenter"); g != root.end() && g->is_object()) {
        configuration.gameCenter.playerId = text(*g, "playerId");
        configuration.gameCenter.displayName = text(*g, "displayName");
        configuration.gameCenter.failSignIn = flag(*g, "failSignIn", false);
    }
    return configuration;
}

CloudConfiguration CloudConfiguration::load() {
    QString path = QString::fromLocal8Bit(qgetenv("ZORV_CLOUD_CONFIG"));
    if (path.isEmpty()) path = QDir(base::Paths::bundleDir()).filePath(QStringLiteral("cloud/config.json"));
    CloudConfiguration configuration;
    QFile file(path);
    if (file.exists()) {
        if (file.open(QIODevice::ReadOnly)) {
            QString error;
            configuration = fromJson(file.readAll(), &error);
            if (!error.isEmpty())
                qWarning().noquote() << "Cloud configuration" << path << "ignored:" << error;
        } else {
            qWarning().noquote() << "Cloud configuration" << path << "cannot be read";
        }
    }
    if (configuration.backendDir.isEmpty())
        configuration.backendDir = QDir(base::Paths::documentsDir()).filePath(QStringLiteral("backend"));
    if (configuration.backend.contentDir.empty())
        configuration.backend.contentDir =
            QDir(configuration.backendDir).filePath(QStringLiteral("content")).toStdString();
    if (configuration.backend.testContentDir.empty())
        configuration.backend.testContentDir =
            QDir(configuration.backendDir).filePath(QStringLiteral("content-test")).toStdString();

    configuration.offline = envFlag("ZORV_CLOUD_OFFLINE", configuration.offline);
    if (const QByteArray latency = qgetenv("ZORV_CLOUD_LATENCY_MS"); !latency.isEmpty())
        configuration.latencyMs = std::clamp(latency.toInt(), 0, 60000);
    configuration.backend.sayHiNeutral =
        envFlag("ZORV_BACKEND_SAYHI_NEUTRAL", configuration.backend.sayHiNeutral);
    configuration.gameCenter.failSignIn =
        envFlag("ZORV_GAMECENTER_FAIL", configuration.gameCenter.failSignIn);
    if (const QByteArray id = qgetenv("ZORV_GAMECENTER_PLAYER_ID"); !id.isEmpty())
        configuration.gameCenter.playerId = QString::fromUtf8(id);
    if (const QByteArray name = qgetenv("ZORV_GAMECENTER_PLAYER_NAME"); !name.isEmpty())
        configuration.gameCenter.displayName = QString::fromUtf8(name);
    return configuration;
}

const CloudConfiguration& CloudConfiguration::current() {
    if (!slot()) slot() = std::make_unique<CloudConfiguration>(load());
    return *slot();
}

void CloudConfiguration::setCurrent(const CloudConfiguration& configuration) {
    slot() = std::make_unique<CloudConfiguration>(configuration);
}

void CloudConfiguration::resetCurrent() {
    slot().reset();
}

} // namespace zorv::cloud
