#pragma once

// The lightning rounds on the device: a period, announced by the backend, in which the player may
// open up to a given number of each of a list of catalogue packs. One model for the solo round and
// one for the round of the player's clan, both kept by the game's rounds; the round screen shows
// one, and the pack screens ask it whether a further round pack may be opened.

#include "clans/lightningstate.h"
#include "packs/pack.h"
#include "packs/packsource.h"

#include <nlohmann/json.hpp>

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace zorv::packs {
class PackDao;
}

namespace zorv::clans {

using LightningJson = nlohmann::json;
using LightningAnswer = std::function<void(const std::optional<LightningJson>& answer)>;

// What the clan round needs of the clans: the player's current clan and the simulation app's
// sign-in and functions.
class ClanRoundSource {
public:
    virtual ~ClanRoundSource() = default;
    // "" when the player is in no clan (or it is not known yet).
    virtual QString currentClanId() const = 0;
    virtual void signIn(std::function<void(bool success)> done) = 0;
    virtual void call(const QString& name, const LightningJson& payload, LightningAnswer done) = 0;
};

// The clan round as the backend reports it under "packs" of a successful answer.
struct ClanRoundAnswer {
    std::optional<QString> roundId;
    std::optional<std::int64_t> remaining;
    std::optional<std::vector<LightningPack>> packs;
};
struct ClanRoundOutcome {
    std::int64_t code = 0;
    bool failed = true;
    std::optional<ClanRoundAnswer> answer;
};
// Reads a "checkClanLightingRound" answer: nothing or no integer "res" fails; a non-zero "res" is
// passed on; with 0, "packs" must be a map whose present fields have the right types.
ClanRoundOutcome readClanRoundAnswer(const std::optional<LightningJson>& answer);

// What the models borrow: the game's (below) or a test's fakes.
struct LightningRoundServices {
    // The catalogue pack of a code; nothing for a code the catalogue lacks.
    std::function<packs::PackPtr(const QString& code)> packOf;
    // "checkLightingRound" on the quizzes' app (no sign-in first).
    std::function<void(const LightningJson& payload, LightningAnswer done)> callSolo;
    std::function<std::int64_t()> appVersionNumber;
    std::shared_ptr<ClanRoundSource> clanSource;
    // Seconds on a clock that only moves forward: a change of the device's clock must not move
    // the end of a round.
    std::function<std::int64_t()> monotonicSeconds;
};
// The game's own: the app's catalogue, the cloud apps, the process's monotonic clock. The clan
// source is the simulation app's, with the clan id given by `clanId` (empty: no clan).
LightningRoundServices gameLightningRoundServices(const packs::PackDao& catalogue,
                                                  std::function<QString()> clanId);

class LightningRoundContext;

class LightningRoundObservableObject : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The lightning round models are made by their rounds")
    Q_PROPERTY(bool forClan READ forClan CONSTANT)
    Q_PROPERTY(QString clanId READ clanIdText CONSTANT)
    Q_PROPERTY(bool inProgress READ inProgress NOTIFY inProgressChanged)
    Q_PROPERTY(QString error READ errorText NOTIFY errorChanged)
    Q_PROPERTY(QVariantList packs READ packsVariant NOTIFY packsChanged)
    Q_PROPERTY(QVariantMap counts READ counts NOTIFY countsChanged)
    // The pack list's source: PackOpeningSession.LightningRound or LightningRoundClan.
    Q_PROPERTY(int packSource READ packSource CONSTANT)

public:
    // A model of `rounds` (nothing: the solo round; a clan id: that clan's round), which it asks at
    // each check; `rounds` outlives it (it owns its models).
    LightningRoundObservableObject(LightningRoundContext& rounds, std::optional<QString> clanId,
                                   QObject* parent = nullptr);

    bool forClan() const { return m_forClan; }
    const std::optional<QString>& clanId() const { return m_clanId; }
    QString clanIdText() const { return m_clanId.value_or(QString()); }
    const QString& round() const { return m_round; }
    std::int64_t remaining() const { return m_remaining; }
    std::int64_t requestUpTime() const { return m_requestUpTime; }
    bool inProgress() const { return m_inProgress; }
    const std::optional<QString>& error() const { return m_error; }
    QString errorText() const { return m_error.value_or(QString()); }
    const std::vector<packs::PackPtr>& packs() const { return m_packs; }
    QVariantList packsVariant() const;
    QVariantMap counts() const { return m_counts; }
    int packSource() const;

    Q_INVOKABLE void checkRound();
    void checkSoloRound();
    void checkClanRound();
    void applySoloAnswer(const std::optional<LightningJson>& answer);
    void applyClanAnswer(std::int64_t code, bool failed, const std::optional<ClanRoundAnswer>& result);

    std::pair<std::vector<packs::PackPtr>, std::vector<std::int64_t>>
    computeAvailablePacks(const std::vector<LightningPack>& entries) const;
    std::int64_t secondsRemaining() const;
    Q_INVOKABLE QString remainingTimeText() const;

    Q_INVOKABLE void markPackOpened(const QString& packCode);
    // Packs of the code still to open in this round. Nothing when the code is not offered, and,
    // once the round is over, nothing with both lists emptied: a tile tapped late opens nothing.
    std::optional<std::int64_t> availableCount(const QString& packCode);

Q_SIGNALS:
    void inProgressChanged();
    void errorChanged();
    void packsChanged();
    void countsChanged();

private:
    void setError(std::optional<QString> error);
    void setInProgress(bool value);
    void clearLists();
    void applyRound(const QString& round, std::int64_t remaining, const std::vector<LightningPack>& entries);

    LightningRoundContext& m_rounds;
    LightningStateService m_lightningStateService;
    bool m_forClan;
    std::optional<QString> m_clanId;
    QString m_round;
    std::int64_t m_remaining = 0;
    std::int64_t m_requestUpTime = 0;
    bool m_inProgress = true;
    std::optional<QString> m_error;
    std::vector<packs::PackPtr> m_packs;
    QVariantMap m_counts;
};

// The lightning rounds of one game: what they borrow and their models, one for the solo round and
// one for the round of the player's clan. The clans' wiring owns the game's and hands it to the
// screens (through their engine) and to the pack screens' round hooks; its models go with it.
class LightningRoundContext {
public:
    explicit LightningRoundContext(LightningRoundServices services = {});
    ~LightningRoundContext();
    LightningRoundContext(const LightningRoundContext&) = delete;
    LightningRoundContext& operator=(const LightningRoundContext&) = delete;

    const LightningRoundServices& services() const { return m_services; }

    LightningRoundObservableObject& solo();
    LightningRoundObservableObject& clan();
    // Nothing: the solo model; a clan id: the clan model when it is that clan's, else a new model
    // for it, which becomes the clan model.
    LightningRoundObservableObject& instanceFor(const std::optional<QString>& clanId);
    // The solo round's source: the solo model. The clan round's: the model of the player's current
    // clan, so a player who changed clans never opens packs of the old clan's round.
    LightningRoundObservableObject& instanceForSource(packs::PackSource source);

    // Now, on the services' monotonic clock (the process's own without one).
    std::int64_t currentTimeSeconds() const;

private:
    std::unique_ptr<LightningRoundObservableObject> makeModel(std::optional<QString> clanId);

    LightningRoundServices m_services;
    std::unique_ptr<LightningRoundObservableObject> m_solo;
    std::unique_ptr<LightningRoundObservableObject> m_clan;
    // Models replaced by another clan's stay alive for whoever still shows them.
    std::vector<std::unique_ptr<LightningRoundObservableObject>> m_retired;
};

// The game's lightning rounds as its screens find them; a screen nobody wired has none and its
// rounds singleton keeps rounds of its own.
struct GameLightningRounds {
    LightningRoundContext* rounds = nullptr;
    static const GameLightningRounds& of(const QObject* screenObject);
};

// The models for the screens: `solo` and the model of a clan by id, those of the rounds its
// engine's screen services hold, else of rounds of its own over no services (every check then
// fails as without a network).
class LightningRounds : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(zorv::clans::LightningRoundObservableObject* solo READ solo CONSTANT)

public:
    // No default constructor: the engine would make the singleton with it and never call create.
    explicit LightningRounds(QObject* parent);
    ~LightningRounds() override;
    // The engine's own, a child of the engine, so it finds the engine's screen services.
    static LightningRounds* create(QQmlEngine* engine, QJSEngine*);

    LightningRoundObservableObject* solo() const;
    // The clan model for that clan (the round of "" is refused by the backend).
    Q_INVOKABLE zorv::clans::LightningRoundObservableObject* instanceFor(const QString& clanId) const;

private:
    // Looked up at each use: the engine may be handed another set after it made this.
    LightningRoundContext& rounds() const;

    std::unique_ptr<LightningRoundContext> m_own;
};

} // namespace zorv::clans
