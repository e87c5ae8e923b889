#pragma once

#include <QString>
#include <QStringList>

class QProcess;

namespace zorv::test {

// Starts a program the test stops itself: as an unprivileged user when the test runs as root (CI
// does), so a daemon that refuses root, or should not have it, runs all the same.
void startUnprivileged(QProcess& process, const QString& program, const QStringList& arguments);

// A localhost TCP port that was free a moment ago.
quint16 freePort();

// A throwaway PostgreSQL cluster on a Unix socket in a temporary folder, for the tests: initdb
// and pg_ctl run as an unprivileged user when the tests run as root (PostgreSQL refuses root),
// nothing listens on TCP, and stop() (or the destructor) removes it all. Nothing else has to be
// running. A cluster is stopped and removed however its program ends: a signal that ends it
// (SIGTERM from `timeout`, Ctrl-C, an abort) stops its clusters first, and a cluster whose program
// is gone (SIGKILL) is swept away by the next program that starts one.
class PgCluster {
public:
    PgCluster() = default;
    ~PgCluster() { stop(); }
    PgCluster(const PgCluster&) = delete;
    PgCluster& operator=(const PgCluster&) = delete;

    // False (with the reason in error()) when PostgreSQL is not installed or does not start.
    bool start();
    void stop();
    // The two halves of `pg_ctl -m fast restart`, so a test can act while the database is away:
    // every session is ended, then the same cluster starts again on the same socket and port.
    bool stopFast();
    bool startAgain();
    bool running() const { return m_running; }
    const QString& error() const { return m_error; }
    // A libpq connection string for the cluster's superuser.
    QString connection() const;
    // The cluster's folder (its socket's too), owned by the user the cluster runs as.
    const QString& folder() const { return m_dir; }
    int port() const { return m_port; }

    // The binaries of the installed PostgreSQL (empty when none).
    static QString binDir();

private:
    bool run(const QString& program, const QStringList& arguments);
    // Lists the running cluster for the signal handlers, or takes it off their list.
    void markLive(bool live);

    QString m_dir;
    QString m_options;
    int m_port = 0;
    int m_postmaster = 0;
    bool m_running = false;
    QString m_error;
};

} // namespace zorv::test
