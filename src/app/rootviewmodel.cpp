#include "app/rootviewmodel.h"

#include "app/appmanager.h"
#include "base/userdefaults.h"

namespace zorv::app {

RootViewModel::RootViewModel(QObject* parent)
    : QObject(parent)
    , m_checkInProgress(!AppManager::shared().defaults().boolean(QStringLiteral("checked_23"))) {}

void RootViewModel::setCheckInProgress(bool value) {
    if (m_checkInProgress == value) return;
    m_checkInProgress = value;
    Q_EMIT checkInProgressChanged();
}

void RootViewModel::giveFirstRunPacks() {
    // The starter packs are stored by the pack storage once it exists.
}

} // namespace zorv::app
