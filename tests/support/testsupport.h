#pragma once

#include "base/fatal.h"

#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zorv::test {

// Expects `statement` to reach fatalStop with a message that contains `text`.
#define EXPECT_FATAL_STOP(statement, text)                                                                   \
    do {                                                                                                     \
        try {                                                                                                \
            statement;                                                                                       \
            ADD_FAILURE() << "expected a fatal stop containing: " << (text);                                 \
        } catch (const ::zorv::base::FatalStopError& e) {                                                    \
            EXPECT_NE(std::string(e.what()).find(text), std::string::npos) << "message: " << e.what();       \
        }                                                                                                    \
    } while (0)

// A fresh documents folder for one test: the database and the defaults file start empty.
class TempHome {
public:
    TempHome();
    ~TempHome();
    QString path() const { return m_dir.path(); }
    QString file(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
};

// The folder of the shared test fixtures (tests/fixtures).
QString fixturesDir();

} // namespace zorv::test
