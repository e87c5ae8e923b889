/*
 * Supplies a preset with many caps zeroed, and resolves thread counts left at 0 or below from the
 * machine's cores.
 */
#include "backend/server/serverlimits.h"

#include <QThread>

#include <algorithm>

namespace zorv::backend {

ServerLimits ServerLimits::uncapped() {
    // Whatever is not zeroed below keeps its default: maxReceiveBytesPerPlayer, for one, stays at
    // 8 MiB.
    ServerLimits limits;
    limits.maxConnectionsPerAddress = 0;
    limits.maxUnsignedPerAddress = 0;
    limits.maxListenersPerConnection = 0;
    limits.maxMessagesPerSecond = 0;
    limits.maxNewPlayersPerAddressPerMinute = 0;
    limits.maxNewPlayersPerPrefixPerMinute = 0;
    limits.maxNewPlayersPerMinute = 0;
    limits.maxConnectionsPerPlayer = 0;
    limits.maxCallsPerPlayer = 0;
    limits.turnsPerPlayerPerMinute = 0;
    return limits;
}

int ServerLimits::workerCount() const {
    if (workers > 0) return workers;
    return std::max(1, QThread::idealThreadCount());
}

int ServerLimits::socketThreadCount() const {
    if (socketThreads > 0) return socketThreads;
    // With both settings at 0, 2 cores give 4 socket threads and 16 give 16.
    return std::max(defaultSocketThreads, workerCount());
}

} // namespace zorv::backend
