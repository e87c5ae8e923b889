#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace zorv::platform {

// The mail composer a feature opens for feedback. There is no in-app composer here: the message
// is handed to the desktop's mail handler, which counts as the composer finishing, so `didFinish`
// runs right after the hand-over whatever its outcome (sent, saved, cancelled and failed are alike
// to the caller).
struct MailComposeViewController {
    // Opens the desktop's composer with the recipients and the body; true when a handler took it.
    using Composer = std::function<bool(const QStringList& recipients, const QString& body)>;

    QStringList toRecipients;
    // HTML is accepted; mail handlers reached through a mailto: link receive it as plain text.
    QString mailBody;
    std::function<void()> didFinish;

    // Returns whether a handler took the message. `composer` defaults to SystemLinks::composeMail.
    bool present(const Composer& composer = {}) const;
};

} // namespace zorv::platform
