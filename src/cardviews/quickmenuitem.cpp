/*
 * Runs an entry's script functions; one that is not callable reads as unchecked or does nothing.
 */
#include "cardviews/quickmenuitem.h"

namespace zorv::cardviews {

bool QuickMenuItem::isChecked() const {
    if (!m_checkedFun.isCallable()) return false;
    return QJSValue(m_checkedFun).call().toBool();
}

void QuickMenuItem::run() const {
    if (m_action.isCallable()) QJSValue(m_action).call();
}

} // namespace zorv::cardviews
