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
    if (data.is_null()) return true;
    if (!data.is_object()) return false;
    const auto it = data.find("players");
    if (it == data.end() || !it->is_array()) return false;
    for (const auto& player : *it)
        if (player.is_string() && player.get<std::string>() == uid) return true;
    return false;
}
} // namespace

const AccessRule* AccessRules::match(const std::string& documentPath, std::string* owner) const {
    const auto parts = split(documentPath);
    for (const auto& rule : m_rules) {
        const auto pattern = split(rule.pattern);
        if (pattern.size() != parts.size()) continue;
        std::string bound;
        bool matches = true;
        for (std::size_t i = 0; i < parts.size() && matches; ++i) {
            if (pattern[i] == "{owner}")
                bound = parts[i];
            else if (pattern[i] != "*" && pattern[i] != parts[i])
                matches = false;
        }
        if (!matches) continue;
        if (owner) *owner = bound;
        return &rule;
    }
    return nullptr;
}

bool AccessRules::allows(DocumentOp op, const std::string& documentPath, const std::string& uid,
                         const Json& data) const {
    if (uid.empty()) return false;
    std::string owner;
    const AccessRule* rule = match(documentPath, &owner);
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
        return !owner.empty() && owner == uid;
    case Access::Paired:
        return pairs(data, uid);
    case Access::Checked:
        return rule->check && rule->check(uid, split(documentPath));
    }
    return false;
}

bool AccessRules::mayWatch(const std::string& collectionPath, const std::string& uid) const {
    if (uid.empty()) return false;
    // Any id stands for the collection's documents; the listener then sees only those it may read.
    const std::string sample = collectionPath + "/{id}";
    const auto parts = split(sample);
    for (const auto& rule : m_rules) {
        const auto pattern = split(rule.pattern);
        if (pattern.size() != parts.size() || rule.read == Access::Server) continue;
        bool matches = true;
        bool ownerOk = rule.read != Access::Owner;
        for (std::size_t i = 0; i < parts.size() && matches; ++i) {
            const bool last = i + 1 == parts.size();
            if (pattern[i] == "{owner}") {
                if (last || parts[i] == uid) ownerOk = true;
            } else if (pattern[i] != "*" && !last && pattern[i] != parts[i]) {
                matches = false;
            } else if (last && pattern[i] != "*") {
                matches = false;
            }
        }
        if (!matches || !ownerOk) continue;
        if (rule.read == Access::Checked) {
            auto segments = split(collectionPath);
            segments.emplace_back(); // any document of the collection
            if (!rule.check || !rule.check(uid, segments)) continue;
        }
        return true;
    }
    return false;
}

} // namespace zorv::backend
