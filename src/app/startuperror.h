#pragma once

#include "storage/storagefault.h"

#include <QString>

#include <functional>
#include <optional>
#include <string>

namespace zorv::base {
class UserDefaults;
}

namespace zorv::app {

// What the error screen tells the player: the file, the cause and what to do about it.
struct StopNotice {
    QString title;
    QString file; // empty when the stop is not about the save
    QString cause;
    QString advice;
    QString detail; // the engine's or the check's own words, in small print
};

StopNotice describeStop(const std::string& message, const std::optional<storage::StorageFault>& fault);

// The notice of a save rebuilt from its log: what was rebuilt and where the old files are kept.
StopNotice describeRebuild(const storage::SaveRebuilt& rebuilt);
// The notice of a club an earlier version kept aside beside the save the game goes on with.
StopNotice describeKeptClub(const storage::KeptClub& kept);
// Shows that notice, once, when the start-up rebuilt the save, and returns when the player has
// read it (closing it goes on to the game).
void showSaveRebuiltNotice();
// Shows the notice of each club kept aside that the start-up found, once: each is remembered in
// `defaults` once read (the device may refuse that, and the next start names it again).
void showKeptClubNotices(base::UserDefaults& defaults);

// The game's answer to a fatal stop: instead of vanishing, the game hides its windows and shows a
// screen in its own style (a plain window where QML cannot start) that says what happened, then
// leaves through `finish` once the player closes it. Nothing on disk is touched by the screen.
// Stops on another thread than the UI's, or before the application object exists, keep the
// message on standard error only.
void installStopScreen(std::function<void()> finish);

} // namespace zorv::app
