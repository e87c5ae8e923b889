#pragma once

// What heavy readers cost everyone else on a full store: a few accounts on many connections ask
// one read or call back to back while an honest player reads his own document; and many players
// who each load their clan once a second, as the clan screen does while it is open.

#include "wireclient.h"

#include <QtGlobal>

#include <functional>
#include <string>
#include <vector>

namespace zorv::bench {

// One read or call the accounts repeat: made on the account's own connection (signed in, in a
// clan of his own), it returns the server's answer.
struct PressureCase {
    std::string name;
    std::function<WireClient::Json(WireClient&)> ask;
};

struct PressureRow {
    std::string name;
    double theirPerSecond = 0;    // their requests answered a second, all connections together
    long theirFailed = 0;         // answered with an error (a bound refusing them counts here)
    std::vector<double> honestMs; // the honest player's reads, one after another, meanwhile
};

struct PressureShape {
    int accounts = 2;
    int connections = 8; // each account's
    double seconds = 3;
    // What a new account founds before it starts (the payload of "createClan").
    WireClient::Json clanLook;
};

// Each case in turn: `accounts` new accounts on `connections` connections each (a thread each),
// every connection repeating the case's request as soon as the last is answered, for `seconds`.
std::vector<PressureRow> underPressure(quint16 port, const std::string& project,
                                       const std::vector<PressureCase>& cases, const PressureShape& shape);

struct ClanLoads {
    std::vector<double> ms; // every "getMyClan", answered or not
    long failed = 0;
};

// `players` new players in clans of ten (the first of each founds it with `clanLook`, the other
// nine join it), on a connection each, each loading his clan once a second for `seconds`.
ClanLoads clanLoadsEverySecond(quint16 port, const std::string& project, int players, double seconds,
                               const WireClient::Json& clanLook);

} // namespace zorv::bench
