#include "clans/clanchatserver.h"
#include "backend/payloadreader.h"
#include "backend/serverclock.h"
#include "clans/clancalllimit.h"
#include "clans/clanmemberships.h"
#include "clans/graphemes.h"

#include "backend/backend.h"
#include "backend/inputchecks.h"
#include "backend/storedrecords.h"

#include <QString>
#include <QTextBoundaryFinder>
#include <QtDebug>

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <variant>
#include <vector>

namespace zorv::clans::server {

namespace {

using backend::Json;

constexpr std::int64_t kMessageKind = 100;

enum Role : std::int64_t { kMember = 0, kCoLeader = 2, kLeader = 3 };

Json res(std::int64_t code) {
    return Json{{"res", code}};
}

std::string textField(const Json& doc, const char* key, const std::string& where) {
    if (!doc.is_object()) throw backend::DamagedRecord(where);
    const auto it = doc.find(key);
    if (it == doc.end()) return {};
    if (!it->is_string()) throw backend::DamagedRecord(where);
    return it->get<std::string>();
}

// A write that the store refuses fails the whole call (it rolls back), rather than answering a
// success for a change that was never made.
void must(const std::optional<backend::FunctionError>& error) {
    if (error) throw std::runtime_error(error->message);
}

std::string logPath(const std::string& clanId) {
    return "ClanLog/" + clanId + "/Log";
}

// The caller as the clan's records know it.
struct Caller {
    std::string clanId;
    std::string uid;
    std::string lgn;
    std::int64_t role = kMember;
};

// A chat message of the caller's clan, as stored.
struct Line {
    std::string path;
    Json data;
    bool deleted() const { return data.contains("clrLgn"); }
};

struct Chat {
    backend::Backend& backend;
    FunctionOptions options;

    std::int64_t now() const { return backend::millisecondsNow(options.clock); }

    std::shared_ptr<ClanCallLimit> limit;

    // True when the player has made too many of this function in the last minute.
    bool overLimit(const std::string& function, const std::string& uid) {
        return limit->overLimit(function, uid, now());
    }

    // The caller as a member of the clan the payload names (`sent`, empty when it names none), or
    // the code to answer.
    std::variant<Caller, std::int64_t> caller(const std::string& sent, const std::string& uid) {
        const std::string memberPath = "ClanMembers/" + uid;
        const auto membership = backend.documents().get(memberPath);
        const std::string mine = membership ? textField(*membership, "clanId", memberPath) : std::string();
        if (mine.empty()) return kNotInClan;
        if (sent.empty() || sent != mine) return kOtherClan;
        const std::string clanPath = "Clans/" + mine;
        const auto clan = backend.documents().get(clanPath);
        if (!clan) return kNotInClan;
        const auto members = clan->find("members");
        if (members == clan->end() || !members->is_array()) throw backend::DamagedRecord(clanPath);
        for (const auto& m : *members) {
            if (textField(m, "uid", clanPath) != uid) continue;
            return Caller{mine, uid, textField(m, "lgn", clanPath),
                          backend::integerField(m, "role", kMember, clanPath)};
        }
        return kNotInClan; // a membership the clan no longer holds
    }

    // The chat message the payload's "msgId" names in the caller's clan.
    std::optional<Line> message(const Caller& me, backend::PayloadReader& in) {
        const auto msgId = in.id("msgId");
        if (!in.ok()) return std::nullopt;
        Line line{logPath(me.clanId) + "/" + msgId, {}};
        auto doc = backend.documents().get(line.path);
        if (!doc || !doc->is_object()) return std::nullopt;
        if (backend::integerField(*doc, "actionNum", -1, line.path) != kMessageKind) return std::nullopt;
        line.data = std::move(*doc);
        return line;
    }

    Json sendMsgToClan(backend::PayloadReader& in, const Caller& me) {
        const auto msg = in.text("msg");
        if (!in.ok()) return res(kMsgBadInput);
        const std::string kept = cutToGraphemes(msg, kMaxChatGraphemes, kMaxChatBytes);
        if (QString::fromStdString(kept).trimmed().isEmpty()) return res(kMsgBadInput);
        const auto added = addLogLine(
            backend, me.clanId,
            Json{{"actionNum", kMessageKind}, {"msg", kept}, {"memberId", me.uid}, {"lgn1", me.lgn}}, now(),
            LogTrim::InTheUnit);
        if (!added) throw std::runtime_error("no message line in " + logPath(me.clanId));
        return res(kOk);
    }

    // One reaction per member and message: a new one replaces the member's earlier one, none takes
    // it back. The message's counts and the member's reaction change in this call's transaction.
    Json setReaction(backend::PayloadReader& in, const Caller& me) {
        // None (or null): the member's reaction goes.
        const auto reaction = in.maybeText("reaction");
        if (reaction && !isOneReaction(*reaction)) in.refuse("reaction", "is not one reaction");
        if (!in.ok()) return res(kMsgBadInput);
        auto line = message(me, in);
        if (!line || line->deleted()) return res(kMsgNotFound);
        const std::string minePath = line->path + "/Reactions/" + me.uid;
        std::optional<std::string> old;
        if (const auto doc = backend.documents().get(minePath)) {
            auto text = textField(*doc, "reaction", minePath);
            if (!text.empty()) old = std::move(text);
        }
        if (old == reaction) return res(kOk);

        Json counts = Json::object();
        if (const auto it = line->data.find("reactions"); it != line->data.end()) {
            if (!it->is_object()) throw backend::DamagedRecord(line->path);
            for (const auto& [emoji, count] : it->items()) {
                if (!count.is_number_integer()) throw backend::DamagedRecord(line->path);
                if (count.get<std::int64_t>() > 0) counts[emoji] = count.get<std::int64_t>();
            }
        }
        if (old && counts.contains(*old)) {
            const auto left = counts[*old].get<std::int64_t>() - 1;
            if (left > 0)
                counts[*old] = left;
            else
                counts.erase(*old);
        }
        if (reaction) counts[*reaction] = counts.value(*reaction, std::int64_t(0)) + 1;

        must(backend.documents().update(line->path, Json{{"reactions", counts}}));
        if (reaction)
            must(backend.documents().set(
                minePath,
                Json{{"memberId", me.uid}, {"lgn1", me.lgn}, {"reaction", *reaction}, {"date", now()}}));
        else
            must(backend.documents().remove(minePath));
        return res(kOk);
    }

    Json getReactionsToMsg(backend::PayloadReader& in, const Caller& me) {
        const auto line = message(me, in);
        if (!line) return res(kMsgNotFound);
        Json reactions = Json::array();
        for (const auto& doc : backend.documents().list(line->path + "/Reactions")) {
            const auto& d = doc.data;
            const auto text = [&](const char* key) -> Json {
                const auto it = d.find(key);
                return it != d.end() && it->is_string() ? *it : Json();
            };
            if (!d.is_object() || text("reaction").is_null()) continue; // nothing to show for it
            reactions.push_back(
                Json{{"lgn1", text("lgn1")}, {"memberId", text("memberId")}, {"reaction", text("reaction")}});
        }
        return Json{{"res", kOk}, {"reactions", reactions}};
    }

    // The author deletes their own message; the leader and co-leaders any. The line stays, marked
    // with the deleter's name, and its text is gone from what the members can read.
    Json clearClanMsg(backend::PayloadReader& in, const Caller& me) {
        const auto line = message(me, in);
        if (!line) return res(kMsgNotFound);
        if (line->deleted()) return res(kOk);
        const bool author = textField(line->data, "memberId", line->path) == me.uid;
        if (!author && me.role != kLeader && me.role != kCoLeader) return res(kMsgNoPermission);
        must(backend.documents().update(line->path, Json{{"clrLgn", me.lgn}, {"msg", ""}}));
        return res(kOk);
    }

    // A report keeps the message as it was, for whoever reviews it; a member's second report of the
    // same message replaces the first.
    Json reportClanMsg(backend::PayloadReader& in, const Caller& me) {
        const auto line = message(me, in);
        if (!line || line->deleted()) return res(kMsgNotFound);
        const std::string msgId = line->path.substr(line->path.rfind('/') + 1);
        must(backend.documents().set(
            "ClanReports/" + me.clanId + "/Msgs/" + msgId + "/By/" + me.uid,
            Json{{"clanId", me.clanId},
                 {"msgId", msgId},
                 {"reporter", me.uid},
                 {"reporterLgn", me.lgn},
                 {"memberId", textField(line->data, "memberId", line->path)},
                 {"lgn1", textField(line->data, "lgn1", line->path)},
                 {"msg", textField(line->data, "msg", line->path)},
                 {"msgDate", backend::integerField(line->data, "date", 0, line->path)},
                 {"date", now()}}));
        return res(kOk);
    }
};

using Method = Json (Chat::*)(backend::PayloadReader&, const Caller&);

} // namespace

namespace {
// Drops the log's lines past the newest kLogLinesKept, with their reactions. The newest are the
// last written: a line's date is its writing's time, and of several lines one call writes in the
// same millisecond the last written is the newest.
void trimLog(backend::DocumentStore& docs, const std::string& clanId) {
    docs.trim(logPath(clanId), kLogLinesKept, "Reactions");
}

// The lock that orders a clan's chat messages across servers (see registerChatFunctions).
std::string logLock(const std::string& clanId) {
    return "clans:log:" + clanId;
}
} // namespace

std::optional<std::string> addLogLine(backend::Backend& backend, const std::string& clanId, Json line,
                                      std::int64_t nowMs, LogTrim trim) {
    auto& docs = backend.documents();
    auto& store = backend.store();
    line["date"] = nowMs;
    auto id = docs.add(logPath(clanId), line);
    if (!id) return std::nullopt;
    if (trim == LogTrim::InTheUnit || !store.sharedAcrossProcesses() || !store.inTransaction()) {
        trimLog(docs, clanId);
        return id;
    }
    // In a serializable unit on a store that servers share, the trim commits by itself once the
    // line has: there, its read of the whole log would hold one lock on the whole table under
    // PostgreSQL's default limits, and every line would collide with every unrelated write made
    // meanwhile. It needs no serializable check: it is one statement that removes what is past
    // the newest lines as it reads them, and a line that two trims at once both find past them
    // is removed once (the second finds it gone). A chat message's unit is ordered by the log's
    // lock instead (see registerChatFunctions) and trims in the unit.
    store.afterCommit([&backend, clanId] {
        for (int attempt = 1;; ++attempt) {
            try {
                trimLog(backend.documents(), clanId);
                return;
            } catch (const backend::StoreConflict& e) {
                // Two trims deleting the same lines in another order (a deadlock): once more.
                if (attempt < 3) continue;
                qWarning().noquote() << "clans: trimming the log of" << QString::fromStdString(clanId)
                                     << "failed:" << e.what();
            } catch (const std::exception& e) {
                // The line stands; the clan's next line trims the log again.
                qWarning().noquote() << "clans: trimming the log of" << QString::fromStdString(clanId)
                                     << "failed:" << e.what();
            }
            return;
        }
    });
    return id;
}

std::string cutToGraphemes(const std::string& text, int graphemes, std::size_t maxBytes) {
    const QString s = QString::fromStdString(text);
    qsizetype end = 0;
    std::size_t bytes = 0;
    int seen = 0;
    for (const qsizetype next : graphemeEnds(s)) {
        if (seen == graphemes) break;
        const auto size = std::size_t(QStringView(s).mid(end, next - end).toUtf8().size());
        if (bytes + size > maxBytes) break;
        bytes += size;
        end = next;
        ++seen;
    }
    return s.left(end).toStdString();
}

bool isOneReaction(const std::string& text) {
    if (text.empty() || text.size() > kMaxReactionBytes) return false;
    const QString s = QString::fromStdString(text);
    if (s.contains(QChar::ReplacementCharacter)) return false;
    if (graphemeEnds(s) != std::vector<qsizetype>{s.size()}) return false;
    const char32_t first = s.toUcs4().value(0);
    return !QChar::isSpace(first) && QChar::category(first) != QChar::Other_Control;
}

void registerChatFunctions(backend::Backend& backend, const FunctionOptions& options,
                           std::shared_ptr<ClanMemberships> members) {
    // The log is the server's to write; the members of the clan in the path read and watch it
    // (a member who leaves stops seeing it at once, one who joins sees what came before). A new
    // watch of the log (no line named) is checked against the store as it is now; each line it
    // is then shown against the member's watched membership, which his leave or kick moves.
    backend.rules().add({"ClanLog/*/Log/*", backend::Access::Server, backend::Access::Server,
                         backend::Access::Server, backend::Access::Checked,
                         [members](const std::string& uid, const std::vector<std::string>& segments) {
                             if (segments.size() != 4 || !backend::isValidId(segments[1])) return false;
                             return segments[3].empty() ? members->isMemberNow(uid, segments[1])
                                                        : members->isMember(uid, segments[1]);
                         }});
    auto chat = std::make_shared<Chat>(Chat{backend, options});
    chat->limit = ClanCallLimit::of(backend, options.callsPerMinute);
    backend.onForget([limit = std::weak_ptr(chat->limit), clock = options.clock](const auto& present) {
        if (const auto l = limit.lock()) l->forgetAbsent(present, backend::millisecondsNow(clock));
    });
    // A message's unit is ordered by its clan's log lock rather than by the serializable check,
    // so that it can trim the log in the same commit: a trim in a serializable unit would read
    // the whole log under predicate locks (see addLogLine). Each statement then reads what was
    // committed before it; the lock, taken before anything is read, makes the clan's messages
    // from every server take turns, so each trim sees the lines of the messages before it and
    // the log keeps exactly its newest lines. Nothing a message checks needs more: the caller's
    // membership is read once, and a kick committed after that read orders the message before
    // the kick, as the serializable check would have let it.
    const auto add = [&](const std::string& name, Method method, bool byLogLock = false) {
        backend.functions().add(name, [chat, name, method, byLogLock](const Json& payload,
                                                                      const backend::CallerContext& context) {
            if (context.uid.empty())
                return backend::CallResult::failure(backend::errc::unauthenticated, "UNAUTHENTICATED");
            return backend::readingRecords([&] {
                if (chat->overLimit(name, context.uid)) return res(kOperationLimit);
                backend::PayloadReader in(payload);
                const auto sent = in.id("clanId");
                // A clan id that names no clan is refused by the caller's check below.
                if (byLogLock && in.ok()) {
                    auto& store = chat->backend.store();
                    store.orderByLocks();
                    store.lockKey(logLock(sent));
                }
                auto who = chat->caller(in.ok() ? sent : std::string(), context.uid);
                if (const auto* code = std::get_if<std::int64_t>(&who)) return res(*code);
                return ((*chat).*method)(in, std::get<Caller>(who));
            });
        });
    };
    add("sendMsgToClan", &Chat::sendMsgToClan, true);
    // The clients call the reaction function by this name.
    add("setRectionToClanMsg", &Chat::setReaction);
    add("getReactionsToMsg", &Chat::getReactionsToMsg);
    add("clearClanMsg", &Chat::clearClanMsg);
    add("reportClanMsg", &Chat::reportClanMsg);
}

} // namespace zorv::clans::server
