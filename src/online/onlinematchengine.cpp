/*
 * Takes one player from sign-in to the start of an online match. A session signs in, follows the
 * road of its invitation type (queue, invite or accept), waits on a response document under a key
 * it made itself, sends its squad once paired, and then watches the match document until the
 * opponent's side is there. The order of steps rests on a chain of callbacks, where one step
 * starts in the answer of the step before. The DAO holds one session at a time, and a stopped
 * session ignores late answers to its guarded callbacks.
 */
#include "online/onlinematchengine.h"

#include "backend/documentstore.h"
#include "backend/inputchecks.h"
#include "backend/payloadreader.h"
#include "base/localization.h"
#include "online/onlinelog.h"
#include "online/proentry.h"

#include <QTimer>

namespace zorv::online {

using cloud::Json;

namespace {
// The server's answers are read loosely: a field sent as something else reads as absent, which
// each step answers as it answers the field's absence.
constexpr backend::ReadRules kLoose{.wrongTypeIsAbsent = true};

// A missing "res" counts as 0, so an answer without the field goes on like a queued one instead of
// failing.
std::int64_t resOf(const Json& answer) {
    return backend::PayloadReader(answer, kLoose).integerOr("res", 0);
}
} // namespace

// The state of one search. The DAO holds the lasting shared_ptr while guarded callbacks hold weak
// ones, so an outstanding cloud call does not keep a replaced session alive. It has to be created
// through make_shared, because weak_from_this yields nothing otherwise.
struct FirebaseDraftFriendlySimulationDao::Session : std::enable_shared_from_this<Session> {
    EngineDependencies deps;
    std::shared_ptr<const FirestoreMatchConfig> config;
    squad::SquadBuilderPtr squad;
    OwnSide side;
    EngineCallbacks callbacks;
    InvitationType invitationType;

    std::optional<QString> firestoreUid;
    // This player's side of the match, 1 or 2, taken from the response. It decides which numbered
    // fields of the match document are the opponent's.
    std::optional<std::int64_t> matchNum;
    std::optional<QString> matchId;
    // Empty until a road makes one. A non-empty key is what lets stopResponseListener delete the
    // response document.
    QString responseKey;
    std::int64_t randValue = 0;
    std::optional<OnlineCloud::Token> responseRegistration;
    std::optional<OnlineCloud::Token> matchListenerRegistration;
    // Path of the invitation this session sent, set after the server accepted it. Its presence
    // tells cancel that there is an invitation to remove.
    std::optional<QString> documentInvitationReference;
    bool matchStarted = false;
    // Shared by fail and upgrade: the first of them reports to the caller, and whatever goes wrong
    // later in the same session stays silent.
    bool errorShown = false;
    bool stopped = false;

    OnlineCloud& cloud() { return *deps.cloud; }
    QString responsePath() const { return config->responseCollection() + QLatin1Char('/') + responseKey; }
    // The remainder keeps a non-negative source value within 0..999999, so 1234567 becomes 234567.
    // Without a source the value is 0.
    std::int64_t nextRand() { return deps.nextRand ? deps.nextRand() % 1000000 : 0; }
    // True from the start of listening until the response has been read. Before that and after it,
    // cancel has no queue entry or invitation to withdraw.
    bool searching() const { return !responseKey.isEmpty() && responseRegistration.has_value(); }

    // A late answer of a session that was replaced or cancelled finds it stopped.
    template <typename F> auto guarded(F f) {
        return [weak = weak_from_this(), f = std::move(f)](auto&&... args) {
            // The locked pointer also keeps the session alive while f runs, so a callback that
            // makes the DAO replace the session does not destroy it under its own feet.
            auto self = weak.lock();
            if (!self || self->stopped) return;
            f(*self, std::forward<decltype(args)>(args)...);
        };
    }

    void progress(const QString& key, const QString& arg = {}) {
        if (!callbacks.onProgress) return;
        // A null argument selects the plain text. An empty but non-null one still goes through
        // format.
        callbacks.onProgress(arg.isNull() ? base::Localization::text(key)
                                          : base::Localization::format(key, {arg}));
    }

    void fail(const QString& messageKey, const QString& titleKey = QStringLiteral("error")) {
        if (errorShown) return;
        errorShown = true;
        if (callbacks.onFailedToStartMatch)
            callbacks.onFailedToStartMatch(base::Localization::text(titleKey),
                                           base::Localization::text(messageKey));
    }

    void upgrade() {
        if (errorShown) return;
        errorShown = true;
        if (callbacks.onShouldUpgradeApp) callbacks.onShouldUpgradeApp();
    }

    // The listener goes first, so that the session does not listen to its own deletion. The
    // deletion depends on the key alone and goes out even when no listener was registered yet, as
    // after a cancel during the queue call.
    void stopResponseListener() {
        if (responseRegistration) cloud().removeListener(*responseRegistration);
        responseRegistration.reset();
        if (!responseKey.isEmpty()) cloud().deleteDocument(responsePath());
    }

    void stopMatchListener() {
        if (matchListenerRegistration) cloud().removeListener(*matchListenerRegistration);
        matchListenerRegistration.reset();
    }

    void stopListeners() {
        stopResponseListener();
        stopMatchListener();
    }

    Json withProFields(Json payload) const {
        // Fields of the pro-player payload replace fields of the same name in the request, so the
        // two sets of names have to stay apart.
        if (side.withPro && deps.proPlayerPayload) payload.update(deps.proPlayerPayload());
        return payload;
    }

    // A queue or invitation answer with "res" -1 carries the server's pro-player record: it
    // replaces the device's before the search goes on.
    void takeServersProPlayer(const Json& answer) const {
        // An absent "res" differs from -1 as well, so such an answer leaves the device's record
        // untouched.
        if (backend::PayloadReader(answer, kLoose).maybeInteger("res") != -1) return;
        qCInfo(lc::online) << "update pro";
        if (deps.applyProPlayerResult) deps.applyProPlayerResult(answer);
    }

    void begin() {
        cloud().signIn(guarded([](Session& s, const std::optional<QString>& uid) {
            if (!uid) {
                qCInfo(lc::online) << "failed to login...";
                return s.fail(QStringLiteral("draftmaster_error1"));
            }
            qCInfo(lc::online) << "login success...";
            // Stored before the road is chosen, because the inviting road builds its document path
            // from it. The visit picks the road overload by the type held, so a new invitation
            // type needs an overload of its own to compile.
            s.firestoreUid = uid;
            std::visit([&s](const auto& road) { s.road(road); }, s.invitationType);
        }));
    }

    // A key belongs to the first caller who names it, so a new one is made for each search. The
    // random value is kept because leaving the queue has to send the same key and value as joining
    // it.
    void newResponse() {
        responseKey = newDocumentId();
        randValue = nextRand();
    }

    void road(const RandomPlayer&) {
        qCInfo(lc::online) << "searchForOpponent...";
        newResponse();
        const Json payload = withProFields(Json{{"responseKey", responseKey.toStdString()},
                                                {"version", deps.appVersion},
                                                {"rand", randValue},
                                                {"withPro", side.withPro},
                                                {"ovr", side.savedSquadRating}});
        // The server may pair the caller within this very call and write the response before
        // anyone listens. The listener registered afterwards therefore has to report a document
        // that already exists.
        cloud().call(
            config->queueFunction(), payload, guarded([](Session& s, const std::optional<Json>& answer) {
                if (!answer) {
                    qCInfo(lc::online) << "function result error";
                    return s.fail(QStringLiteral("draftmaster_error1"));
                }
                const std::int64_t res = resOf(*answer);
                // 1 and 2 end the search before any listener exists. -1 is no failure: the
                // server's record is taken over and the search goes on as with 0.
                if (res == 1)
                    return s.fail(QStringLiteral("draftmaster_maintenance"), QStringLiteral("dialog_info"));
                if (res == 2) return s.upgrade();
                s.takeServersProPlayer(*answer);
                qCInfo(lc::online) << "added:";
                s.listenForResponse();
                s.progress(QStringLiteral("draftmaster_connected"));
            }));
    }

    void road(const Inviting& inviting) {
        newResponse();
        const Json payload = withProFields(Json{{"code", inviting.secondTraderCode.toUpper().toStdString()},
                                                {"responseKey", responseKey.toStdString()},
                                                {"name", side.loginName.toStdString()},
                                                {"badgeId", side.badgeId},
                                                {"withPro", side.withPro}});
        qCInfo(lc::online) << "FirebaseFriendlyDraftDao addInvitation";
        cloud().call(QStringLiteral("startPreInvitation"), payload,
                     guarded([](Session& s, const std::optional<Json>& answer) {
                         qCInfo(lc::online) << "startPreInvitation start";
                         if (!answer) {
                             qCInfo(lc::online) << "problem with startPreInvitation";
                             return s.fail(QStringLiteral("draftmaster_error1"));
                         }
                         // Returns before the invitation path is stored, so a later cancel does
                         // not try to remove an invitation.
                         if (resOf(*answer) == 3) return s.fail(QStringLiteral("cant_invite_yourself"));
                         s.takeServersProPlayer(*answer);
                         const auto& inv = std::get<Inviting>(s.invitationType);
                         // Has to name the document the server wrote, hence the same upper-casing
                         // as in the request. Code "ab12" sent by uid "u7" gives the invitations
                         // collection, then AB12, the subcollection and u7.
                         s.documentInvitationReference =
                             s.config->invitationsCollection() + QLatin1Char('/') +
                             inv.secondTraderCode.toUpper() + QLatin1Char('/') +
                             s.config->invitationsSubcollection() + QLatin1Char('/') + *s.firestoreUid;
                         s.listenForResponse();
                         s.progress(QStringLiteral("connecting_to_second_player"),
                                    inv.secondTraderName.value_or(inv.secondTraderCode));
                     }));
    }

    void road(const Invited& invited) {
        qCInfo(lc::online) << "Friedly accept invitation";
        newResponse();
        const auto& inv = invited.friendlyInvitation;
        // The server removes the invitation once the match exists, so a failed accept leaves it
        // for another try and the inviter still waiting.
        const Json payload = withProFields(Json{{"uid1", inv.uid.toStdString()},
                                                {"responseKey", responseKey.toStdString()},
                                                {"withPro", side.withPro},
                                                {"withProOpponent", inv.withPro}});
        cloud().call(QStringLiteral("acceptInvitation"), payload,
                     guarded([name = inv.name](Session& s, const std::optional<Json>& answer) {
                         if (answer) s.takeServersProPlayer(*answer);
                         // The id serves here as proof that the match was created. The one used
                         // later comes from the response document, together with the side number.
                         const auto match = answer
                                                ? backend::PayloadReader(*answer, kLoose).maybeText("matchId")
                                                : std::nullopt;
                         if (!match) {
                             // Without a match there is no response to clean up, and the empty key
                             // keeps stopResponseListener from asking for a deletion.
                             s.responseKey.clear();
                             return s.fail(QStringLiteral("draftmaster_error1"));
                         }
                         s.listenForResponse();
                         s.progress(QStringLiteral("connecting_to_second_player"), name);
                     }));
    }

    void listenForResponse() {
        responseRegistration = cloud().listen(
            responsePath(),
            guarded([](Session& s, const cloud::DocumentSnapshot& snapshot) { s.onResponse(snapshot); }));
    }

    void onResponse(const cloud::DocumentSnapshot& snapshot) {
        // A snapshot still on its way when the listener was removed is dropped, so one response is
        // not handled twice.
        if (!responseRegistration) return;
        if (!snapshot.error.isEmpty()) {
            qCInfo(lc::online).noquote() << "Error fetching document: " << snapshot.error;
            stopResponseListener();
            return fail(QStringLiteral("draftmaster_error2"));
        }
        // The usual state while nobody has answered yet: the listener stays and the search goes
        // on.
        if (!snapshot.data) {
            qCInfo(lc::online) << "Document data was empty.";
            return;
        }
        qCInfo(lc::online).noquote() << "Current data: " << QString::fromStdString(snapshot.data->dump());
        const auto response = decodeMatchResponse(*snapshot.data);
        // The response is decoded by now, so its document can go. From here searching() is false,
        // and a cancel no longer asks the server to leave the queue.
        stopResponseListener();
        // Checked before the ids, because a rejection carries neither a number nor a match id and
        // would otherwise be reported as an undecodable response.
        if (response && response->reject) return fail(QStringLiteral("invitation_rejected"));
        // Ids from a document become path segments: only plain ids pass.
        if (!response || !response->num || !response->matchId ||
            !backend::isValidId(response->matchId->toStdString()) ||
            (*response->num != 1 && *response->num != 2)) {
            qCInfo(lc::online) << "undecodable response";
            return fail(QStringLiteral("draftmaster_error2"));
        }
        qCInfo(lc::online).noquote() << "Matchnum: " << *response->num << "MatchId: " << *response->matchId;
        matchNum = response->num;
        matchId = response->matchId;
        // A response without a uid passes this test, since firestoreUid is set by now. The
        // opponent's uid is then handed on as an empty text.
        if (response->uid == firestoreUid) return fail(QStringLiteral("draftmaster_same_player"));
        progress(QStringLiteral("draftmaster_opponent_found"));
        // The time runs from the pairing and includes sending the own part: 30000 leaves 30
        // seconds until the match must have started. Zero or less sets no limit. The timer is not
        // cancelled, so it checks matchStarted when it fires.
        if (deps.opponentTimeoutMs > 0)
            QTimer::singleShot(deps.opponentTimeoutMs, guarded([](Session& s) {
                                   if (s.matchStarted) return;
                                   qCInfo(lc::online) << "the opponent's part never came";
                                   s.stopMatchListener();
                                   s.fail(QStringLiteral("draftmaster_error3"));
                               }));
        sendOwnPart(response->uid.value_or(QString()));
    }

    void sendOwnPart(const QString& opponentUid) {
        const auto bytes = config->encodeSquad(*squad);
        if (!bytes) return fail(QStringLiteral("draftmaster_error4"));
        const Json payload{{"kind", config->kind() == SquadKind::Friendly ? "friendly" : "draft"},
                           {"matchId", matchId->toStdString()},
                           {"nam", side.loginName.toStdString()},
                           {"badge", side.badgeId},
                           {"kit", side.kitId},
                           {"kitCd", side.kitCdId},
                           {"squad", backend::bytesValue(bytes->toStdString())}};
        cloud().call(QStringLiteral("sendMatchPart"), payload,
                     guarded([opponentUid](Session& s, const std::optional<Json>& answer) {
                         if (!answer) {
                             qCInfo(lc::online) << "Error writing document: ";
                             return s.fail(QStringLiteral("draftmaster_error4"));
                         }
                         s.progress(QStringLiteral("draftmaster_hello_send"));
                         // Listening begins after the server has taken the own part, so this
                         // side's fields are already in the document. The opponent's may still be
                         // missing, which onMatch answers by waiting.
                         s.matchListenerRegistration = s.cloud().listen(
                             s.config->matchCollection() + QLatin1Char('/') + *s.matchId,
                             s.guarded([opponentUid](Session& t, const cloud::DocumentSnapshot& snapshot) {
                                 t.onMatch(snapshot, opponentUid);
                             }));
                     }));
    }

    // Ends in one of three ways: it waits for the next snapshot while the document or the
    // opponent's name is missing, fails on data it cannot use, or starts the match.
    void onMatch(const cloud::DocumentSnapshot& snapshot, const QString& opponentUid) {
        // Once the match runs, nothing the document does can take it away: logged only.
        if (matchStarted) {
            qCInfo(lc::online) << "match snapshot after the start ignored";
            return;
        }
        if (!snapshot.error.isEmpty()) {
            qCInfo(lc::online).noquote() << "Error fetching document: " << snapshot.error;
            stopMatchListener();
            return fail(QStringLiteral("draftmaster_error3"));
        }
        if (!snapshot.data) {
            qCInfo(lc::online) << "Document data was empty.";
            return;
        }
        const auto match = decodeFriendlyDraftMatch(*snapshot.data);
        if (!match) {
            stopMatchListener();
            return fail(QStringLiteral("draftmaster_error3"));
        }
        if (!matchNum) return;
        // With matchNum 2 the opponent is side 1: nam1, badge1, kit1 and squad1 are read as the
        // opponent's, and nam2 as the own name.
        const bool opponentIsOne = *matchNum == 2;
        const auto& name = opponentIsOne ? match->nam1 : match->nam2;
        if (!name) {
            qCInfo(lc::online) << "Opponent not found!";
            return;
        }
        const Json* squadField =
            backend::PayloadReader(*snapshot.data).value(opponentIsOne ? "squad1" : "squad2");
        const auto bytes = squadField ? backend::bytesOf(*squadField) : std::nullopt;
        // A side is merged into the match as a whole, so once the name is there a missing squad
        // will not follow later and counts as an error. The seed is one field shared by both
        // sides.
        if (!bytes || !match->seed) {
            stopMatchListener();
            return fail(QStringLiteral("draftmaster_error3"));
        }
        FriendlyDraftSimulationPlayer opponent;
        opponent.name = name;
        opponent.badgeId = opponentIsOne ? match->badge1 : match->badge2;
        opponent.kitId = (opponentIsOne ? match->kit1 : match->kit2).value_or(0);
        opponent.kitCdId = (opponentIsOne ? match->kitCd1 : match->kitCd2).value_or(0);
        opponent.seed = match->seed;
        opponent.uid = opponentUid;
        opponent.ownUid = firestoreUid.value_or(QString());
        opponent.matchId = *matchId;
        // Written by this device's own part before it listened; the name it sent otherwise.
        opponent.ownName = (opponentIsOne ? match->nam2 : match->nam1).value_or(side.loginName);
        opponent.ownSquad = squad;
        // The explicit length keeps zero bytes inside the squad, where a plain C string would end
        // at the first one.
        const QByteArray buffer(bytes->data(), qsizetype(bytes->size()));
        // An entry this device cannot read plays as the default card.
        const auto proOf = [&](int side) {
            return config->proCardOf(proEntryFrom(*snapshot.data, friendlyProKeys(side)));
        };
        if (config->kind() == SquadKind::Friendly) {
            const int opponentSide = opponentIsOne ? 1 : 2;
            // Turns 1 into 2 and 2 into 1.
            const int ownSide = 3 - opponentSide;
            // The opponent's pro entry is read when the squad has a slot for it. The own one is
            // recognised by the rating the server put into the document, so the match uses the
            // card as the server rated it.
            if (friendlyProSlots(buffer) > 0) opponent.opponentProCard = proOf(opponentSide);
            if (snapshot.data->contains(friendlyProKeys(ownSide).ovr)) opponent.ownProCard = proOf(ownSide);
        }
        // Comes after the pro card was read, because decoding needs that card for the squad's pro
        // slot. In a draft it stays unset.
        opponent.squadBuilder = config->decodeSquad(buffer, opponent.opponentProCard);
        if (!opponent.squadBuilder || !config->isSquadComplete(*opponent.squadBuilder)) {
            stopMatchListener();
            return fail(QStringLiteral("unknown_card"));
        }
        progress(QStringLiteral("draftmaster_start_match"));
        startMatch(opponent, opponentUid);
    }

    void startMatch(const FriendlyDraftSimulationPlayer& opponent, const QString& opponentUid) {
        if (matchStarted) return;
        // Only an inviter holds the other player's code, so the meeting is recorded on this road
        // alone, with the code upper-cased as it was sent.
        if (const auto* inviting = std::get_if<Inviting>(&invitationType);
            inviting && deps.recordPlayedPlayer) {
            PlayedPlayer met;
            met.code = inviting->secondTraderCode.toUpper();
            met.uid = opponentUid;
            met.name = opponent.name.value_or(QString());
            met.badgeId = opponent.badgeId.value_or(0);
            deps.recordPlayedPlayer(met);
        }
        // Set before the callback runs, so that whatever the callback sets off, later snapshots
        // and the opponent timer find the match already running.
        matchStarted = true;
        stopMatchListener();
        if (callbacks.onMatchStart) callbacks.onMatchStart(opponent);
    }

    void cancel() {
        // Has to be asked before stopListeners, which resets the registration that searching()
        // looks at.
        if (searching()) {
            if (documentInvitationReference) {
                qCInfo(lc::online) << "Friendly during search - from invitation - remove";
                cloud().deleteDocument(*documentInvitationReference);
            } else if (!std::holds_alternative<Inviting>(invitationType)) {
                // This callback is left unguarded because the session is stopped a few lines
                // below, and a guarded one would drop the answer unlogged. It touches no session
                // state.
                cloud().call(config->cancelQueueFunction(),
                             Json{{"responseKey", responseKey.toStdString()}, {"rand", randValue}},
                             [](const std::optional<Json>& answer) {
                                 qCInfo(lc::online)
                                     << (answer ? "Cancel add to query ok" : "Cancel add to query false");
                             });
            }
        }
        stopListeners();
        // Answers still outstanding, such as that of a queue call, now end in guarded. The session
        // object stays with the DAO, and cancelling it again sends no second request to leave the
        // queue.
        stopped = true;
    }
};

FirebaseDraftFriendlySimulationDao::FirebaseDraftFriendlySimulationDao(EngineDependencies dependencies)
    : m_dependencies(std::move(dependencies)) {}

// Stops listening and deletes the response document. Leaving the queue or removing an invitation
// is the work of cancelSearch.
FirebaseDraftFriendlySimulationDao::~FirebaseDraftFriendlySimulationDao() {
    if (!m_session) return;
    m_session->stopListeners();
    m_session->stopped = true;
}

void FirebaseDraftFriendlySimulationDao::start(std::shared_ptr<const FirestoreMatchConfig> config,
                                               squad::SquadBuilderPtr squad, OwnSide side,
                                               EngineCallbacks callbacks, InvitationType invitationType) {
    // Marking the old session as stopped matters even though it is replaced next: start may be
    // called from one of its own callbacks, which keeps it alive until that callback returns.
    if (m_session) {
        m_session->stopListeners();
        m_session->stopped = true;
    }
    m_session = std::make_shared<Session>();
    auto& s = *m_session;
    // Copied rather than moved, since the DAO needs its dependencies again for the next search.
    s.deps = m_dependencies;
    s.config = std::move(config);
    s.squad = std::move(squad);
    s.side = std::move(side);
    s.callbacks = std::move(callbacks);
    s.invitationType = std::move(invitationType);
    // Comes last, because the sign-in answer goes straight on to a road that reads the
    // configuration, the own side and the invitation type.
    s.begin();
}

void FirebaseDraftFriendlySimulationDao::cancelSearch() {
    if (m_session) m_session->cancel();
}

} // namespace zorv::online
