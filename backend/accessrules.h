#pragma once

#include "backend/callresult.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zorv::backend {

// Who may do something to a document from a client (functions, running on the server, may do
// anything): nobody but the server, the signed-in user named by the path's {owner} segment, the
// signed-in users listed in the document's "players" array (the players it pairs), or whoever the
// row's own check lets in (the module that owns the collection knows, say, who belongs to a group
// named in the path).
enum class Access { Server, Owner, Paired, Checked };
enum class DocumentOp { Create, Update, Delete, Read };

// The test of an Access::Checked row: the signed-in caller and the document path's segments. When
// a client watches or queries a whole collection, the last segment (the document id) is empty.
using AccessCheck = std::function<bool(const std::string& uid, const std::vector<std::string>& segments)>;

// One row: documents whose path matches `pattern` ("trades/*/messages/*": "*" matches any id,
// "{owner}" any id that is then the owner's uid).
struct AccessRule {
    std::string pattern;
    Access create = Access::Server;
    Access update = Access::Server;
    Access remove = Access::Server;
    Access read = Access::Server;
    AccessCheck check; // for Access::Checked; a Checked row without one lets nobody in
};

// The rules of one app, the same for the embedded backend and the server. A document no row
// matches is the server's alone: the backend's own records (daily rewards, redeemed codes, the
// camp) stay out of clients' reach.
class AccessRules {
public:
    void add(AccessRule rule);

    // `data`: the stored document for update, delete and read, the new one for create; null when
    // there is none (a missing document pairs nobody and hides nothing).
    bool allows(DocumentOp op, const std::string& documentPath, const std::string& uid,
                const Json& data) const;
    // Whether some row lets signed-in users read documents of the collection at all.
    bool mayWatch(const std::string& collectionPath, const std::string& uid) const {
        return readReach(collectionPath, uid) != ReadReach::None;
    }
    // Which of the collection's documents the caller may read, as a read of the whole collection
    // finds them: none; every one (each still checked); those that pair him (Access::Paired);
    // only the one whose id is his (an {owner} document id).
    enum class ReadReach { None, Every, Paired, OwnDocument };
    ReadReach readReach(const std::string& collectionPath, const std::string& uid) const;

private:
    const AccessRule* match(const std::vector<std::string_view>& parts, std::string_view* owner) const;

    std::vector<AccessRule> m_rules;
    // Each row's pattern, split once: every read of a document a listener may see asks here, and
    // splitting every pattern again on each ask was a twentieth of the server's time.
    std::vector<std::vector<std::string>> m_patterns;
};

} // namespace zorv::backend
