#pragma once

#include <QLoggingCategory>
#include <QStringList>
#include <QtGlobal>

namespace zorv::test {

// Collects the log lines written while it lives (the ad objects report through the log).
class LogCapture {
public:
    LogCapture() {
        // The game's own info and debug lines are off unless a rule switches them on.
        QLoggingCategory::setFilterRules(QStringLiteral("zorv.*=true"));
        s_current = this;
        m_previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
            if (s_current) s_current->lines << text;
        });
    }
    ~LogCapture() {
        qInstallMessageHandler(m_previous);
        QLoggingCategory::setFilterRules(QString());
        s_current = nullptr;
    }
    bool has(const QString& line) const { return lines.contains(line); }
    void clear() { lines.clear(); }

    QStringList lines;

private:
    static inline LogCapture* s_current = nullptr;
    QtMessageHandler m_previous = nullptr;
};

} // namespace zorv::test
