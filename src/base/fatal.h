#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zorv::base {

// Every "this cannot go on" in the game ends here: broken shipped data, a database that cannot be
// written, an impossible state. The default handler logs and aborts; tests install one that throws
// so the message can be checked.
[[noreturn]] void fatalStop(std::string_view message);

using FatalStopHandler = std::function<void(const std::string& message)>;

// Installs a handler and returns the previous one. A handler that returns still ends in abort().
FatalStopHandler setFatalStopHandler(FatalStopHandler handler);

// Thrown by the handler tests install.
struct FatalStopError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Stops with `message` unless `condition` holds.
inline void require(bool condition, std::string_view message) {
    if (!condition) fatalStop(message);
}

} // namespace zorv::base
