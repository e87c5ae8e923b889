#pragma once

// The rules of the clan chat that need no screen: the lines a listener's deliveries add up to,
// who may delete a message, where the message overlay goes, and the emoji picker's catalogue.

#include "clans/clanlog.h"
#include "cloud/transport.h"

#include <QString>
#include <QStringList>

#include <map>
#include <vector>

namespace zorv::clans {

class Clan;

// The chat shows this many of the newest lines.
inline constexpr int kChatLineLimit = 50;

// Where a clan's log lines are stored.
QString clanLogPath(const QString& clanId);

// The documents of a watched log collection, kept from one delivery to the next: the first
// snapshot (also the first after a reconnect) lists every document, later ones only the changes.
class ChatLogDocuments {
public:
    void apply(const cloud::DocumentSnapshot& snapshot);
    // The `limit` newest documents by their "date", newest first; equal dates by id, so the order
    // never depends on the container. A document without an integer "date" is not among them.
    std::vector<ClanLogDocument> newest(int limit = kChatLineLimit) const;
    std::size_t size() const { return m_documents.size(); }

private:
    std::map<QString, cloud::Json> m_documents; // by document id
};

// The lines the chat shows for the documents held: the newest `limit`, oldest first.
std::vector<ClanLog> chatLines(const ChatLogDocuments& documents, bool showChatMessages,
                               int limit = kChatLineLimit);

// The player's member id in the clan, "" when the player has no entry.
QString playerMemberId(const Clan& clan);
// A line written by the player (a line without a member id, or with an empty one, is nobody's).
bool isOwnLine(const Clan& clan, const ClanLog& line);
// The player may delete own messages, and a leader or co-leader every message; without a member
// entry nothing.
bool mayDeleteLine(const Clan& clan, const ClanLog& line);

// The top of the message overlay: the row's own top `y`, but never closer than 5 to the top of a
// screen `screenHeight` high, and with the overlay's bottom (it is `overlayHeight` high) 5 above
// the screen's bottom. An overlay taller than the screen less 10 keeps its bottom on screen and
// starts above 5, possibly above the top.
double validOffset(double screenHeight, double overlayHeight, double y);

// The emoji the picker offers, in its order.
const QStringList& emojiCatalogue();
// The six quick reactions of the overlay, in order.
const QStringList& quickReactions();

} // namespace zorv::clans
