#pragma once

#include <QString>

#include <optional>
#include <string>

namespace zorv::base {

// A text read from a record (UTF-8), as the screens hold it; absent stays absent.
inline std::optional<QString> optionalText(const std::optional<std::string>& text) {
    return text ? std::optional(QString::fromStdString(*text)) : std::nullopt;
}

} // namespace zorv::base
