/*
 * Turns the command line into settings, builds one host over the data folder and one server on
 * that host, then hands control to Qt's event loop, whose exit code becomes the program's. Host
 * and server live on main's stack for that whole time; the host is declared first, so it is
 * destroyed after the server that was given it.
 */
#include "backend/server/backendserver.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QtDebug>

#include <set>

// The stand-in backend for several devices on one network:
//   zorv_backend_server --data ~/zorv-backend --port 8765 [--listen 0.0.0.0] [--projects a,b]
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zorv_backend_server"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Stand-in cloud backend of Zorv Games 25"));
    parser.addHelpOption();
    const QCommandLineOption dataOption(
        QStringLiteral("data"), QStringLiteral("Folder of the backend files."), QStringLiteral("folder"),
        QDir::current().filePath(QStringLiteral("backend-data")));
    const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("Port to listen on."),
                                        QStringLiteral("port"), QStringLiteral("8765"));
    const QCommandLineOption listenOption(
        QStringLiteral("listen"), QStringLiteral("Address to listen on (default: this machine only)."),
        QStringLiteral("address"), QStringLiteral("127.0.0.1"));
    const QCommandLineOption projectsOption(
        QStringLiteral("projects"), QStringLiteral("Comma-separated project ids to serve (default: any)."),
        QStringLiteral("ids"));
    const QCommandLineOption neutralOption(QStringLiteral("neutral"), QStringLiteral("Answer sayHi with 0."));
    parser.addOptions({dataOption, portOption, listenOption, projectsOption, neutralOption});
    // Ends the program itself on --help or an unknown option, so past this line the options are
    // known ones and no host has been made yet for a mistyped command.
    parser.process(app);

    zorv::backend::BackendSettings settings;
    settings.sayHiNeutral = parser.isSet(neutralOption);
    const QString folder = parser.value(dataOption);
    settings.contentDir = QDir(folder).filePath(QStringLiteral("content")).toStdString();
    settings.testContentDir = QDir(folder).filePath(QStringLiteral("content-test")).toStdString();
    zorv::backend::BackendHost host(folder.toStdString(), settings);
    // Without the option the host's own default stands. Names are trimmed and repeats fall
    // together in the set: "a, b,a" gives a and b.
    if (parser.isSet(projectsOption)) {
        std::set<std::string> projects;
        for (const QString& id : parser.value(projectsOption).split(QLatin1Char(','), Qt::SkipEmptyParts))
            projects.insert(id.trimmed().toStdString());
        host.setAllowedProjects(std::move(projects));
    }

    zorv::backend::BackendServer server(host);
    // Takes a literal IP address only: a host name such as "localhost" is not looked up, gives a
    // null address and ends in the error below.
    const QHostAddress address(parser.value(listenOption));
    bool portOk = false;
    const quint16 port = static_cast<quint16>(parser.value(portOption).toUInt(&portOk));
    // The order matters: listening is tried only once both address and port have parsed.
    if (address.isNull() || !portOk || !server.listen(address, port)) {
        qCritical().noquote() << "Cannot listen on"
                              << parser.value(listenOption) + ":" + parser.value(portOption);
        return 1;
    }
    qInfo().noquote() << "Backend listening on" << address.toString() + ":" + QString::number(server.port())
                      << "with data in" << folder;
    return QCoreApplication::exec();
}
