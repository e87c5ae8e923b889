/*
 * Decides what a signed-in user may do to a document, from an ordered table of rows. add() stores
 * each row beside its split pattern, allows() takes the first row that fits the path and applies
 * its access for the operation, and readReach() walks the same rows for a whole collection, using
 * a placeholder id. Both answer no for an empty uid or when no row fits.
 */
#include "backend/accessrules.h"

#include <sstream>

namespace zorv::backend {
namespace {
std::vector<std::string> split(const std::string& path) {
    std::vector<std::string> out;
    std::stringstream in(path);
    std::string part;
    while (std::getline(in, part, '/'))
        out.push_back(part);
    return out;
}

bool pairs(const Json& data, const std::string& uid) {
    // With no document there is no list to look in, so reading a missing one on a Paired row
    // succeeds instead of being denied.
    if (data.is_null()) return true;
    if (!data.is_object()) return false;
    const auto it = data.find("players");
    if (it == data.end() || !it->is_array()) return false;
    for (const auto& player : *it)
        if (player.is_string() && player.get<std::string>() == uid) return true;
    return false;
}
// The segments as split() gives them (no last empty one after a closing '/'), as views into `path`.
std::vector<std::string_view> segmentViews(const std::string& path) {
    std::vector<std::string_view> out;
    out.reserve(8);
    const std::string_view whole(path);
    std::size_t start = 0;
    // For "a/b/" start goes 0, 2, 4 and stops at the size, so no empty segment follows the last
    // slash; "a//b" still gives an empty middle one.
    while (start < whole.size()) {
        const std::size_t slash = whole.find('/', start);
        if (slash == std::string_view::npos) {
            out.push_back(whole.substr(start));
            break;
        }
        out.push_back(whole.substr(start, slash - start));
        start = slash + 1;
    }
    return out;
}
} // namespace

void AccessRules::add(AccessRule rule) {
    // Split before the move below empties the rule; both vectors grow together, so index r means
    // the same row in each.
    m_patterns.push_back(split(rule.pattern));
    m_rules.push_back(std::move(rule));
}

// Row order matters: the first fit wins, even if a later row would grant more. The result points
// into m_rules, so a later add() may invalidate it, and `owner` views the caller's path.
const AccessRule* AccessRules::match(const std::vector<std::string_view>& parts,
                                     std::string_view* owner) const {
    for (std::size_t r = 0; r < m_rules.size(); ++r) {
        const auto& pattern = m_patterns[r];
        // A "*" stands for exactly one segment, never for a deeper path.
        if (pattern.size() != parts.size()) continue;
        std::string_view bound;
        bool matches = true;
        for (std::size_t i = 0; i < parts.size() && matches; ++i) {
            if (pattern[i] == "{owner}")
                bound = parts[i];
            else if (pattern[i] != "*" && pattern[i] != parts[i])
                matches = false;
        }
        if (!matches) continue;
        if (owner) *owner = bound;
        return &m_rules[r];
    }
    return nullptr;
}

bool AccessRules::allows(DocumentOp op, const std::string& documentPath, const std::string& uid,
                         const Json& data) const {
    if (uid.empty()) return false;
    const auto parts = segmentViews(documentPath);
    std::string_view owner;
    const AccessRule* rule = match(parts, &owner);
    if (!rule) return false;
    Access access = Access::Server;
    switch (op) {
    case DocumentOp::Create:
        access = rule->create;
        break;
    case DocumentOp::Update:
        access = rule->update;
        break;
    case DocumentOp::Delete:
        access = rule->remove;
        break;
    case DocumentOp::Read:
        access = rule->read;
        break;
    }
    switch (access) {
    case Access::Server:
        return false;
    case Access::Owner:
        // A pattern without "{owner}" leaves this empty, which denies everyone.
        return !owner.empty() && owner == uid;
    case Access::Paired:
        return pairs(data, uid);
    case Access::Checked:
        return rule->check && rule->check(uid, std::vector<std::string>(parts.begin(), parts.end()));
    }
    return false;
}

AccessRules::ReadReach AccessRules::readReach(const std::string& collectionPath,
                                              const std::string& uid) const {
    if (uid.empty()) return ReadReach::None;
    // Any id stands for the collection's documents; the listener then sees only those it may read.
    const std::string sample = collectionPath + "/{id}";
    const auto parts = split(sample);
    for (std::size_t r = 0; r < m_rules.size(); ++r) {
        const AccessRule& rule = m_rules[r];
        const auto& pattern = m_patterns[r];
        if (pattern.size() != parts.size() || rule.read == Access::Server) continue;
        bool matches = true;
        bool ownerOk = rule.read != Access::Owner;
        bool ownDocument = false;
        for (std::size_t i = 0; i < parts.size() && matches; ++i) {
            const bool last = i + 1 == parts.size();
            if (pattern[i] == "{owner}") {
                if (last) ownDocument = true;
                if (last || parts[i] == uid) ownerOk = true;
            } else if (pattern[i] != "*" && !last && pattern[i] != parts[i]) {
                matches = false;
            } else if (last && pattern[i] != "*") {
                // A row naming one fixed document says nothing about the rest of its collection,
                // so it opens no collection read.
                matches = false;
            }
        }
        if (!matches || !ownerOk) continue;
        if (rule.read == Access::Checked) {
            auto segments = split(collectionPath);
            segments.emplace_back(); // any document of the collection
            // A refusal here only drops this row; later rows may still give a reach.
            if (!rule.check || !rule.check(uid, segments)) continue;
        }
        if (rule.read == Access::Paired) return ReadReach::Paired;
        if (rule.read == Access::Owner && ownDocument) return ReadReach::OwnDocument;
        return ReadReach::Every;
    }
    return ReadReach::None;
}

} // namespace zorv::backend
