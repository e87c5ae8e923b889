#pragma once

#include "backend/callresult.h"

#include <optional>
#include <string>
#include <string_view>

namespace zorv::backend {

// Every id that arrives from outside (a document id, a path segment, a project id) before it
// becomes part of a path or a file name: letters, digits, "_" and "-", 1 to 64 of them. A "/"
// would reach another document, "." or ".." another folder.
inline constexpr std::size_t kMaxIdLength = 64;
bool isValidId(std::string_view id);

// Messages nested deeper than this are refused before they are parsed: copying, printing or
// freeing a tree thousands of levels deep runs the stack out.
inline constexpr int kMaxNesting = 64;
// The deepest nesting of arrays and objects in JSON text (brackets inside strings do not count);
// stops counting once past `limit`.
int nestingDepth(std::string_view text, int limit = kMaxNesting);

// The message as JSON, or nothing when it is not JSON or nested too deep.
std::optional<Json> parseBounded(std::string_view text, int limit = kMaxNesting);

} // namespace zorv::backend
