#include "backend/store.h"

namespace zorv::backend {

void Store::begin() {
    if (m_depth == 0) {
        m_failed = false;
        // Counted only once it has begun: a BEGIN that gives up (a busy file, a lost connection)
        // must not leave every later unit taken for a nested one that never commits.
        beginWork();
    }
    ++m_depth;
}

void Store::commit() {
    if (m_depth <= 0) return;
    if (--m_depth > 0) return;
    if (m_failed) {
        // An inner scope rolled back: the whole unit goes.
        rollbackWork();
        m_afterCommit.clear();
        return;
    }
    try {
        commitWork();
    } catch (...) {
        m_afterCommit.clear();
        throw;
    }
    auto work = std::exchange(m_afterCommit, {});
    for (auto& w : work)
        w();
}

void Store::rollback() {
    if (m_depth <= 0) return;
    m_failed = true;
    if (--m_depth > 0) return;
    m_afterCommit.clear();
    rollbackWork();
}

void Store::afterCommit(std::function<void()> work) {
    if (m_depth == 0)
        work();
    else
        m_afterCommit.push_back(std::move(work));
}

} // namespace zorv::backend
