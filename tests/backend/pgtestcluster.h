#pragma once

// The one throwaway PostgreSQL cluster of a test program: started by the first test that needs
// it, stopped when the program's tests end.

#include "pgcluster.h"

#include <gtest/gtest.h>

namespace zorv::test {

inline PgCluster& sharedCluster() {
    static PgCluster instance;
    return instance;
}

// False (the reason in sharedCluster().error()) when PostgreSQL is not installed or does not start.
inline bool sharedClusterUp() {
    static const bool started = sharedCluster().start();
    return started;
}

namespace detail {
class SharedClusterEnvironment : public ::testing::Environment {
public:
    void TearDown() override { sharedCluster().stop(); }
};
inline ::testing::Environment* const kSharedClusterEnvironment =
    ::testing::AddGlobalTestEnvironment(new SharedClusterEnvironment);
} // namespace detail

} // namespace zorv::test
