/*
 * Builds the cloud settings from a JSON file, derived defaults and environment variables, in that
 * order, so the environment has the last word. The parsing step works on bytes alone, while the
 * loading step finds the file and fills the gaps. The result is cached for the process on first
 * use and can be replaced or dropped. Options for an app that the file doesn't describe are made
 * up from its name.
 */
#include "cloud/cloudconfiguration.h"

#include "backend/payloadreader.h"
#include "base/paths.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QtDebug>

#include <algorithm>
#include <memory>

namespace zorv::cloud {
namespace {
// The file is the developer's own: a field written as something else is left at its default.
constexpr backend::ReadRules kLoose{.wrongTypeIsAbsent = true};

// A key that is missing or of another type gives an empty string, which the callers treat as not
// set.
QString text(backend::PayloadReader& in, const char* key) {
    return QString::fromStdString(in.textOr(key, {}));
}

// An unset or empty variable keeps the fallback. Any other value decides by itself: "1" and "TRUE"
// give true, while "0" and "yes" give false even when the file says true.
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

// An unknown name starts from default options. An empty project id is derived from the letters and
// digits of the name, so "secondaryExchanges" becomes local-secondaryexchanges and "my-app 2"
// becomes local-myapp2. The id is thus never empty, which BackendApp::configure() requires.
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
    // Parsing without exceptions turns malformed text into a discarded value. That is not an
    // object either, so broken JSON and a root such as a list take the same error path and return
    // the defaults.
    const Json root = Json::parse(bytes.toStdString(), nullptr, false);
    if (!root.is_object()) {
        if (error) *error = QStringLiteral("the cloud configuration is not a JSON object");
        return configuration;
    }
    backend::PayloadReader in(root, kLoose);
    // An empty or missing value must not wipe the default transport.
    if (const QString t = text(in, "transport"); !t.isEmpty()) configuration.transport = t;
    configuration.remoteUrl = text(in, "remoteUrl");
    configuration.backendDir = text(in, "backendDir");
    configuration.offline = in.flagOr("offline", false);
    // A latency past a minute (or past any whole number's range) is a minute.
    if (const auto latency =
            in.maybeInteger("latencyMs", {.min = 0, .max = 60000, .below = 0, .above = 60000}))
        configuration.latencyMs = int(*latency);
    if (const Json* apps = in.maybeObject("apps")) {
        for (const auto& [name, value] : apps->items()) {
            // An entry that is not an object is skipped, and app() later treats its name as
            // unknown.
            if (!value.is_object()) continue;
            backend::PayloadReader app(value, kLoose);
            configuration.apps.insert(QString::fromStdString(name),
                                      BackendOptions{text(app, "appId"), text(app, "senderId"),
                                                     text(app, "apiKey"), text(app, "projectId"),
                                                     text(app, "databaseUrl")});
        }
    }
    if (const Json* b = in.maybeObject("backend")) {
        backend::PayloadReader options(*b, kLoose);
        configuration.backend.sayHiNeutral = options.flagOr("sayHiNeutral", false);
        configuration.backend.sayHiNeutralFromVersion = options.textOr("sayHiNeutralFromVersion", {});
        configuration.backend.contentDir = options.textOr("contentDir", {});
        configuration.backend.testContentDir = options.textOr("testContentDir", {});
        // Assigned only when the file gives a number, so the backend's own default stays
        // otherwise.
        if (const auto below = options.maybeInteger("contentUpgradeBelow"))
            configuration.backend.contentUpgradeBelow = *below;
    }
    if (const Json* g = in.maybeObject("gameCenter")) {
        backend::PayloadReader player(*g, kLoose);
        configuration.gameCenter.playerId = text(player, "playerId");
        configuration.gameCenter.displayName = text(player, "displayName");
        configuration.gameCenter.failSignIn = player.flagOr("failSignIn", false);
    }
    return configuration;
}

// ZORV_CLOUD_CONFIG names the file; when it is unset or empty, the bundled cloud/config.json is
// used.
CloudConfiguration CloudConfiguration::load() {
    QString path = QString::fromLocal8Bit(qgetenv("ZORV_CLOUD_CONFIG"));
    if (path.isEmpty()) path = QDir(base::Paths::bundleDir()).filePath(QStringLiteral("cloud/config.json"));
    CloudConfiguration configuration;
    QFile file(path);
    // A missing file is normal and leaves the defaults without a warning; a file that exists but
    // can't be opened or parsed is logged, and loading goes on with defaults.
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
    // This must come before the content directories, which are built from it. With a documents
    // directory of /docs and nothing set, they become /docs/backend/content and
    // /docs/backend/content-test.
    if (configuration.backendDir.isEmpty())
        configuration.backendDir = QDir(base::Paths::documentsDir()).filePath(QStringLiteral("backend"));
    if (configuration.backend.contentDir.empty())
        configuration.backend.contentDir =
            QDir(configuration.backendDir).filePath(QStringLiteral("content")).toStdString();
    if (configuration.backend.testContentDir.empty())
        configuration.backend.testContentDir =
            QDir(configuration.backendDir).filePath(QStringLiteral("content-test")).toStdString();

    configuration.offline = envFlag("ZORV_CLOUD_OFFLINE", configuration.offline);
    // The address alone is enough: it also switches the transport to remote, whatever the file
    // chose.
    if (const QByteArray remote = qgetenv("ZORV_CLOUD_REMOTE"); !remote.isEmpty()) {
        configuration.transport = QStringLiteral("remote");
        configuration.remoteUrl = QString::fromUtf8(remote);
    }
    // toInt() gives 0 for text that is not a number, so "abc" means no delay; "-5" also becomes 0
    // and "90000" becomes 60000.
    if (const QByteArray latency = qgetenv("ZORV_CLOUD_LATENCY_MS"); !latency.isEmpty())
        configuration.latencyMs = std::clamp(latency.toInt(), 0, 60000);
    configuration.backend.sayHiNeutral =
        envFlag("ZORV_BACKEND_SAYHI_NEUTRAL", configuration.backend.sayHiNeutral);
    configuration.gameCenter.failSignIn =
        envFlag("ZORV_GAMECENTER_FAIL", configuration.gameCenter.failSignIn);
    // An empty id or name counts as unset and keeps the file's value.
    if (const QByteArray id = qgetenv("ZORV_GAMECENTER_PLAYER_ID"); !id.isEmpty())
        configuration.gameCenter.playerId = QString::fromUtf8(id);
    if (const QByteArray name = qgetenv("ZORV_GAMECENTER_PLAYER_NAME"); !name.isEmpty())
        configuration.gameCenter.displayName = QString::fromUtf8(name);
    return configuration;
}

// Loads on the first call; later changes to the file or the environment are not seen until
// resetCurrent().
const CloudConfiguration& CloudConfiguration::current() {
    if (!slot()) slot() = std::make_unique<CloudConfiguration>(load());
    return *slot();
}

// The old object is destroyed, so a reference kept from current() must not be used after this.
// Call it before the first BackendApp::transport() for the transport settings to take effect.
void CloudConfiguration::setCurrent(const CloudConfiguration& configuration) {
    slot() = std::make_unique<CloudConfiguration>(configuration);
}

// The next current() call loads everything afresh.
void CloudConfiguration::resetCurrent() {
    slot().reset();
}

} // namespace zorv::cloud
