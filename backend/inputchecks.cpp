/*
 * Checks ids against a length and an ASCII alphabet, and scans JSON text for its nesting before
 * the parser builds a tree from it.
 */
#include "backend/inputchecks.h"

#include <algorithm>

namespace zorv::backend {

bool isValidId(std::string_view id) {
    if (id.empty() || id.size() > kMaxIdLength) return false;
    return std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-';
    });
}

int nestingDepth(std::string_view text, int limit) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        if (inString) {
            // The character after a backslash cannot end the string: in "a\"[" the inner quote is
            // passed over, so the bracket still counts as text.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            // With a limit of 64, the 65th open bracket returns 65 and the rest goes unread.
            if (deepest > limit) return deepest;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

std::optional<Json> parseBounded(std::string_view text, int limit) {
    if (nestingDepth(text, limit) > limit) return std::nullopt;
    // The last argument turns parse exceptions off; malformed text gives a discarded value
    // instead.
    Json value = Json::parse(text.begin(), text.end(), nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

} // namespace zorv::backend
