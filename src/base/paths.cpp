#include "base/paths.h"

#include "base/localization.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#ifndef ZORV_DEFAULT_DATA_DIR
#define ZORV_DEFAULT_DATA_DIR "data"
#endif

namespace zorv::base {
namespace {
QString& bundleOverride() {
    static QString dir;
    return dir;
}
QString& documentsOverride() {
    static QString dir;
    return dir;
}
} // namespace

QString Paths::bundleDir() {
    if (!bundleOverride().isEmpty()) return bundleOverride();
    const QByteArray env = qgetenv("ZORV_DATA_DIR");
    if (!env.isEmpty()) return QString::fromLocal8Bit(env);
    return QStringLiteral(ZORV_DEFAULT_DATA_DIR);
}

QString Paths::documentsDir() {
    QString dir = documentsOverride();
    if (dir.isEmpty()) {
        const QByteArray env = qgetenv("ZORV_HOME");
        dir = env.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                            : QString::fromLocal8Bit(env);
        if (dir.isEmpty()) dir = QDir::homePath() + QStringLiteral("/.zorv");
    }
    // Asked for on every database operation: the folder is made once per thread and path.
    thread_local QString made;
    if (made != dir) {
        QDir().mkpath(dir);
        made = dir;
    }
    return dir;
}

QString Paths::bundleResource(const QString& name, const QString& extension) {
    const QString file = extension.isEmpty() ? name : name + QLatin1Char('.') + extension;
    const QString path = QDir(bundleDir()).filePath(file);
    return QFileInfo::exists(path) ? path : QString();
}

void Paths::setBundleDir(const QString& dir) {
    if (bundleOverride() == dir) return;
    bundleOverride() = dir;
    // The text tables are those of the bundle: a new folder brings its own on the next lookup.
    Localization::reload();
}
void Paths::setDocumentsDir(const QString& dir) {
    documentsOverride() = dir;
}

} // namespace zorv::base
