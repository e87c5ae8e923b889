/*
 * Holds one process-wide flag in a plain, unsynchronised variable, so access must stay on one
 * thread.
 */
#include "cloud/realcontent.h"

namespace zorv::cloud {
namespace {
bool g_realContentEnabled = true;
}

bool realContentEnabled() {
    return g_realContentEnabled;
}
void switchOffRealContent() {
    g_realContentEnabled = false;
}
void resetRealContentForTests() {
    g_realContentEnabled = true;
}

} // namespace zorv::cloud
