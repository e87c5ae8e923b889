/*
 * Picks the given composer or the desktop one, then runs didFinish before returning the kept
 * result.
 */
#include "platform/mail.h"

#include "platform/device.h"

namespace zorv::platform {

bool MailComposeViewController::present(const Composer& composer) const {
    const bool handed =
        composer ? composer(toRecipients, mailBody) : SystemLinks::composeMail(toRecipients, mailBody);
    if (didFinish) didFinish();
    return handed;
}

} // namespace zorv::platform
