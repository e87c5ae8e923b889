#pragma once

#include "base/observableobject.h"
#include "clans/clancloudfundao.h"
#include "clans/clanhelper.h"
#include "clans/clanmessages.h"
#include "clans/clanmodel.h"

#include <QAbstractListModel>
#include <QDateTime>
#include <QPointer>
#include <QQmlParserStatus>
#include <QTimer>
#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace zorv::cardviews {
class CardSource;
}

namespace zorv::proplayer {
class ProPlayerClanCache;
}

namespace zorv::clans {

// The clan model lives in the core library; the views name it as a type.
struct ClanForeign {
    Q_GADGET
    QML_FOREIGN(zorv::clans::Clan)
    QML_NAMED_ELEMENT(Clan)
    QML_UNCREATABLE("A clan comes from the clan screens' state.")
};

// Heard by every clan state when the player's chat age has just been stored (the age dialog), so
// what the screens offer for the chat follows at once.
class ChatAgeNotice : public QObject {
    Q_OBJECT
public:
    static ChatAgeNotice& shared();

Q_SIGNALS:
    void stored();
};

// The state behind every clan screen of one visit: is the player in a clan, and which one.
class MainClanObservableObject : public zorv::base::ObservableObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool firstCheck READ firstCheck NOTIFY stateChanged)
    Q_PROPERTY(bool inProgress READ inProgress NOTIFY stateChanged)
    Q_PROPERTY(QString error READ error NOTIFY stateChanged)
    Q_PROPERTY(bool hasError READ hasError NOTIFY stateChanged)
    Q_PROPERTY(bool inClan READ inClan NOTIFY stateChanged)
    Q_PROPERTY(zorv::clans::Clan* clan READ clan NOTIFY clanChanged)
    Q_PROPERTY(qint64 myPointsToDonate READ myPointsToDonate NOTIFY clanChanged)
    Q_PROPERTY(QString notice READ notice NOTIFY noticeChanged)
    // Whether the player has given his chat age (the side menu then offers the clan log).
    Q_PROPERTY(bool chatAgeGiven READ hasChatAge NOTIFY chatAgeChanged)

public:
    explicit MainClanObservableObject(QObject* parent = nullptr);
    ~MainClanObservableObject() override;

    bool firstCheck() const { return m_firstCheck; }
    bool inProgress() const { return m_inProgress; }
    QString error() const { return m_error.value_or(QString()); }
    bool hasError() const { return m_error.has_value(); }
    bool inClan() const { return m_inClan; }
    Clan* clan() const { return m_clan.get(); }
    // The viewer's pro points (the first entry flagged as the viewer), 0 without a pro player.
    qint64 myPointsToDonate() const;

    Q_INVOKABLE void loadMyClan();
    // The entry screen came on screen (it is built, or it is the top screen again): until a lookup
    // has answered, one is sent, unless one is on its way already.
    Q_INVOKABLE void appeared();
    Q_INVOKABLE bool hasChatAge() const;
    Q_INVOKABLE bool isChatAllowed() const;
    void onMyClanResult(std::int64_t code, bool failed, const std::optional<ClanData>& record);
    // Copies a fresh clan into the held one, which stays the same object.
    void updateClan(const Clan& fresh);
    // Tests (and a screen made for a picture) give the state a clan directly.
    void showClan(std::unique_ptr<Clan> clan);
    // A clan answer of a load: the clan shown becomes it.
    void applyRecord(const ClanData& record);
    // The clan as stored (an action's answer, the followed record): the clan shown becomes it,
    // keeping the season's standing the last load gave.
    void applyStoredRecord(ClanData record);

    // While the player is in a clan its stored record is followed, so the screens show what other
    // members do within moments. A change of who is in the clan reads the clan again (for the new
    // members' pro players); a record the player may no longer read means the player was removed.
    void onWatchedClan(const std::optional<Json>& clan);
    // The player leaves or joins on purpose: the end of the old clan's record is no news then.
    void stopWatching();
    void resumeWatching();
    bool watching() const { return !m_watched.isEmpty(); }
    // A notice for the player (removed from the clan); empty when there is none.
    QString notice() const { return m_notice; }
    Q_INVOKABLE void clearNotice();
    // Something the server says shows the player is no longer in the clan.
    void removedFromClan();
    // The own-clan summary each clan answer refreshes: handed in by C++ makers, else the one the
    // screens' engine holds, at each use.
    void setClanCache(const proplayer::ProPlayerClanCache* cache) { m_clanCache = cache; }
    const proplayer::ProPlayerClanCache& clanCache() const;

Q_SIGNALS:
    void stateChanged();
    void clanChanged();
    void noticeChanged();
    void chatAgeChanged();
    // The entry screen is about to show another page (the loading state, an error, the clan or
    // the find-a-clan screen), so the page it shows now goes. The screens opened from that page
    // close first: they were made by it and cannot outlive it.
    void pageReplacing();

private:
    // What the entry screen shows for the state.
    enum class Page { Loading, Error, Clan, FindClan };
    Page page() const;
    void setState(bool inProgress, std::optional<QString> error);
    void watch();
    void refreshQuietly();

    bool m_firstCheck = true;
    bool m_inProgress = true;
    std::optional<QString> m_error;
    bool m_inClan = false;
    Page m_shownPage = Page::Loading;
    std::unique_ptr<Clan> m_clan;
    QMetaObject::Connection m_forwarding;
    // Each lookup's number: only the latest one's answer is applied, so an answer that was
    // overtaken by a join or a leave cannot bring back the clan of before.
    std::uint64_t m_lookup = 0;
    bool m_lookupOnItsWay = false;
    // The pro players of the last clan answer: the stored record does not hold them.
    std::optional<std::vector<ClanProPlayerData>> m_proPlayers;
    const proplayer::ProPlayerClanCache* m_clanCache = nullptr;
    QString m_watched;
    std::function<void()> m_stopWatch;
    QString m_notice;
};

// The clan dialogs' actions: each sends one call, turns its answer into a toast raised 0.6 s
// after the dialog closes, and applies a returned clan to the screens' clan.
class ClanActions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zorv::clans::MainClanObservableObject* mainClanModel READ mainClanModel WRITE setMainClanModel
                   NOTIFY mainClanModelChanged)
    Q_PROPERTY(bool inProgress READ inProgress NOTIFY changed)
    Q_PROPERTY(QString toastText READ toastText NOTIFY changed)
    Q_PROPERTY(bool showToast READ showToast WRITE setShowToast NOTIFY changed)
    Q_PROPERTY(int sentRole READ sentRole NOTIFY changed)
    Q_PROPERTY(QVariantMap foundClan READ foundClan NOTIFY changed)

public:
    static constexpr int kToastDelayMs = 600;
    explicit ClanActions(QObject* parent = nullptr)
        : QObject(parent) {}

    MainClanObservableObject* mainClanModel() const { return m_model; }
    void setMainClanModel(MainClanObservableObject* m);
    bool inProgress() const { return m_inProgress; }
    QString toastText() const { return m_toast; }
    bool showToast() const { return m_showToast; }
    void setShowToast(bool s);
    int sentRole() const { return m_sentRole; }
    QVariantMap foundClan() const { return m_found; }

    Q_INVOKABLE void join(const QString& clanId);
    Q_INVOKABLE void leave();
    Q_INVOKABLE void kick(const QString& memberId, const QString& lgn);
    Q_INVOKABLE void changeRole(const QString& memberId, const QString& lgn, int role);
    Q_INVOKABLE void upgrade(int upgradeNum);
    Q_INVOKABLE void donate(qint64 amount);
    // Opening the donation: false (and the "no points" toast) when there is nothing to give.
    Q_INVOKABLE bool openDonate();
    // Create (empty clan id) or edit the clan with this look.
    Q_INVOKABLE void saveClan(bool editing, qint64 badge1, qint64 badge2, qint64 badge3, qint64 kit1,
                              qint64 kit2, int name1, int name2, int open);
    // A typed code: only a well-formed id is looked up.
    Q_INVOKABLE void findById(const QString& code);
    Q_INVOKABLE void clearFound();

Q_SIGNALS:
    void mainClanModelChanged();
    void changed();
    // The dialog that started the call may close.
    void finished(bool success);

private:
    bool begin();
    void end(const ClanToast& toast, bool success);
    void applyClan(const std::optional<ClanData>& record);
    // The player's own pro points as the clan the server answered with holds them.
    void showServerPoints();
    bool requireSignedIn();

    void endThenReload(const ClanToast& toast, bool success, bool reload);
    QPointer<MainClanObservableObject> m_model;
    bool m_inProgress = false;
    QString m_toast;
    bool m_showToast = false;
    int m_sentRole = -1;
    QVariantMap m_found;
};

// The members of the screens' clan, leader first, for the member list.
class ClanMembersModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zorv::clans::Clan* clan READ clan WRITE setClan NOTIFY clanChanged)
    // Grows each time the moments said relative to now ("Last active 5 minutes ago") are said
    // afresh: the rows' lines change by themselves, a member's card passes it to memberCard.
    Q_PROPERTY(int tick READ tick NOTIFY ticked)

public:
    enum Roles {
        MemberId = Qt::UserRole + 1,
        Lgn,
        Role,
        RoleName,
        DotColor,
        Results,
        Donated,
        Ovr,
        IsMe,
        ProBadgeImage,
        ProOvrColor
    };
    explicit ClanMembersModel(QObject* parent = nullptr);

    Clan* clan() const { return m_clan; }
    int tick() const { return m_tick; }
    // The clock the relative moments are said against, and how often they are said again
    // (tests run their own clock faster).
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }
    void setTickInterval(int ms) { m_ticker.setInterval(ms); }
    void setClan(Clan* clan);
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The member card's choices for the viewer looking at a member: may the viewer kick, change
    // the role of, or donate to this member (all false for the viewer's own card or without a
    // viewer).
    struct Rights {
        bool kick = false;
        bool changeRole = false;
    };
    static Rights rightsOf(const Clan& clan, const QString& memberId);
    // What the member card shows of a member of the clan: the card face of his pro player (the
    // default look with overall 45 when the clan holds none), his name, role, donations and the
    // joined and last-active lines. Empty when the clan has no such member. `source` is the catalogue
    // the card is drawn from.
    static QVariantMap memberCardOf(const Clan& clan, const QString& memberId, const QDateTime& now,
                                    const cardviews::CardSource& source);
    // `tick` is the model's tick, read by the caller so its binding asks again at every tick.
    Q_INVOKABLE QVariantMap memberCard(const QString& memberId, int tick = 0) const;
    Q_INVOKABLE bool mayKick(const QString& memberId) const;
    Q_INVOKABLE bool mayChangeRole(const QString& memberId) const;

Q_SIGNALS:
    void clanChanged();
    void ticked();

private:
    void sayMomentsAgain();

    QPointer<Clan> m_clan;
    QMetaObject::Connection m_watch;
    std::function<QDateTime()> m_clock = [] { return QDateTime::currentDateTimeUtc(); };
    QTimer m_ticker;
    int m_tick = 0;
};

// A list of clans as the find screen shows them.
class ClanOnListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(int count READ count NOTIFY changed)

public:
    enum Roles { ClanId = Qt::UserRole + 1, Name, Members, Badge1, Badge2, Badge3, Kit1, Kit2, Entry };
    using QAbstractListModel::QAbstractListModel;

    bool loading() const { return m_loading; }
    QString error() const { return m_error; }
    int count() const { return int(m_rows.size()); }
    Q_INVOKABLE void loadRandom();
    void setClans(const std::vector<ClanOnListData>& clans);
    static QVariantMap entryOf(const ClanOnListData& c);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void changed();

private:
    bool m_loading = false;
    QString m_error;
    std::vector<QVariantMap> m_rows;
};

// The chat age the player confirms on the age wheel.
class ClanAgeModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
public:
    using QObject::QObject;
    // Stores row % 100 as the age and gives it back.
    Q_INVOKABLE int confirm(int row);
};

} // namespace zorv::clans

namespace zorv::customization {
class CustomBadgeObservableObject;
class CustomKitObservableObject;
} // namespace zorv::customization

namespace zorv::clans {

// The create and edit screen's state: the two name words, the recruitment type, and a badge and a
// kit edited in memory (nothing of them is stored on the device). `changed` compares with what the
// screen started from, so "save" only sends a real edit.
class ClanEditorModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(int name1 READ name1 WRITE setName1 NOTIFY edited)
    Q_PROPERTY(int name2 READ name2 WRITE setName2 NOTIFY edited)
    Q_PROPERTY(int open READ open WRITE setOpen NOTIFY edited)
    Q_PROPERTY(bool editing READ editing NOTIFY edited)
    Q_PROPERTY(bool changed READ isChanged NOTIFY edited)
    Q_PROPERTY(QString fullName READ fullName NOTIFY edited)
    Q_PROPERTY(QStringList words READ words CONSTANT)
    Q_PROPERTY(QStringList typeNames READ typeNames CONSTANT)
    Q_PROPERTY(QObject* badge READ badge NOTIFY edited)
    Q_PROPERTY(QObject* kit READ kit NOTIFY edited)
    Q_PROPERTY(qint64 badge1 READ badge1 NOTIFY edited)
    Q_PROPERTY(qint64 badge2 READ badge2 NOTIFY edited)
    Q_PROPERTY(qint64 badge3 READ badge3 NOTIFY edited)
    Q_PROPERTY(qint64 kit1 READ kit1 NOTIFY edited)
    Q_PROPERTY(qint64 kit2 READ kit2 NOTIFY edited)

public:
    explicit ClanEditorModel(QObject* parent = nullptr);
    ~ClanEditorModel() override;

    int name1() const { return m_name1; }
    int name2() const { return m_name2; }
    int open() const { return m_open; }
    void setName1(int v);
    void setName2(int v);
    void setOpen(int v);
    bool editing() const { return m_editing; }
    bool isChanged() const;
    QString fullName() const { return ClanHelper::fullName(m_name1, m_name2); }
    QStringList words() const;
    QStringList typeNames() const;
    QObject* badge() const;
    QObject* kit() const;
    qint64 badge1() const;
    qint64 badge2() const;
    qint64 badge3() const;
    qint64 kit1() const;
    qint64 kit2() const;

    // Starts from the clan being edited (its words, type, badge and kit).
    Q_INVOKABLE void editClan(zorv::clans::Clan* clan);

    void classBegin() override;
    void componentComplete() override {}

Q_SIGNALS:
    void edited();

private:
    struct Snapshot {
        int name1, name2, open;
        qint64 b1, b2, b3, k1, k2;
        bool operator==(const Snapshot&) const = default;
    };
    Snapshot snapshot() const;
    // A new clan's name and badge from `draws`.
    void drawStart(const ClanDraws& draws);

    ui::CustomBadge m_badge;
    ui::CustomKit m_kit;
    std::unique_ptr<customization::CustomBadgeObservableObject> m_badgeModel;
    std::unique_ptr<customization::CustomKitObservableObject> m_kitModel;
    int m_name1 = 0, m_name2 = 0, m_open = 0;
    bool m_editing = false;
    Snapshot m_start{};
    // The clan being edited: the edits are weighed against it as it stands when the player saves.
    QPointer<Clan> m_clan;
};

} // namespace zorv::clans

namespace zorv::clans {

// The upgrades screen's rows, rebuilt from the clan on every change.
class ClanUpgradesModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zorv::clans::Clan* clan READ clan WRITE setClan NOTIFY clanChanged)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)

public:
    using QObject::QObject;
    Clan* clan() const { return m_clan; }
    void setClan(Clan* clan);
    QVariantList rows() const;

Q_SIGNALS:
    void clanChanged();
    void rowsChanged();

private:
    QPointer<Clan> m_clan;
    QMetaObject::Connection m_watch;
};

// The digit wheels' amount for the views.
class ClanWheels : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    Q_INVOKABLE qint64 amount(const QVariantList& rows);
};

// The clan's shared lists for the pickers: the name words (both wheels pick from the one list) and
// the recruitment types, open first.
class ClanTables : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QStringList clanNameWords READ clanNameWords CONSTANT)
    Q_PROPERTY(QStringList clanTypeNames READ clanTypeNames CONSTANT)
public:
    using QObject::QObject;
    static QStringList clanNameWords();
    static QStringList clanTypeNames();
};

} // namespace zorv::clans
