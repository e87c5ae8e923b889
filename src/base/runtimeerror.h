#pragma once

#include <stdexcept>
#include <string>

namespace zorv::base {

// The error that catalogue builders and list helpers throw; the message names the problem and,
// where there is one, the offending value ("Unknown club: [12]").
struct RuntimeError : std::runtime_error {
    explicit RuntimeError(const std::string& message)
        : std::runtime_error(message) {}
    std::string message() const { return what(); }
};

} // namespace zorv::base
