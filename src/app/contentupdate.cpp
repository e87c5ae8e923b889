/*
 * Connects the downloaded-content service to the game's catalogues, challenge and evolution
 * services, cloud functions and toasts. A check goes to that service, which works through the
 * sinks and callbacks assembled in the constructor and answers with a status that is passed on as
 * text. The sinks and callbacks borrow the game's objects, so those must outlive this one. Toasts
 * pass through a forwarder, so their receiver can be installed or changed after construction.
 */
#include "app/contentupdate.h"

#include "app/gameconfig.h"
#include "cloud/cloudfunctionexecutor.h"
#include "evolutions/evolutionpackage.h"
#include "packs/packdao.h"
#include "sbc/additionalsbc.h"
#include "sbc/sbcservice.h"
#include "storage/stateservice.h"

#include <QCoreApplication>
#include <QtDebug>

namespace zorv::app {

// The package's challenges in the challenge service's own record, read through their common JSON
// form so both sides keep their own field types.
class ContentUpdate::ChallengesSink final : public packs::ContentChallengesSink {
public:
    // The lambda holds the pack catalogue by reference, as the members hold the other two, so all
    // three must outlive the sink.
    ChallengesSink(sbc::SBCService& service, const cards::CardLookupProvider& cards, packs::PackDao& packs)
        : m_service(service)
        , m_cards(cards)
        , m_packExists([&packs](const QString& code) { return packs.getPack(code) != nullptr; }) {}

    // A returned error text becomes a ContentError, the type convert also throws, so the caller
    // meets one exception type for unreadable and for refused challenges.
    void check(const std::vector<packs::AdditionalSBC>& sbcs) override {
        if (auto error = sbc::checkAdditionalSBCs(m_service, convert(sbcs), m_cards, m_packExists))
            throw packs::ContentError(*error);
    }
    // A refused import is only logged, so the caller gets no sign of it; a failed conversion still
    // throws.
    void add(const std::vector<packs::AdditionalSBC>& sbcs) override {
        const auto result = sbc::importAdditionalSBCs(m_service, convert(sbcs), m_cards, m_packExists);
        // The checks ran just before; a refusal here means the two disagree, which is ours to fix.
        if (result.error)
            qCritical().noquote() << "Checked challenges refused:" << QString::fromStdString(*result.error);
    }

private:
    // Writes one record type to JSON and reads the other from it, so both must agree on keys and
    // value kinds. The compiler can't see a mismatch; it surfaces here at run time.
    static std::vector<sbc::AdditionalSBC> convert(const std::vector<packs::AdditionalSBC>& sbcs) {
        try {
            return nlohmann::json(sbcs).get<std::vector<sbc::AdditionalSBC>>();
        } catch (const nlohmann::json::exception& e) {
            throw packs::ContentError(std::string("Unreadable challenge: ") + e.what());
        }
    }

    sbc::SBCService& m_service;
    const cards::CardLookupProvider& m_cards;
    std::function<bool(const QString&)> m_packExists;
};

// Hands the toasts to whatever the screens installed; none installed, none shown.
class ContentUpdate::Toasts final : public packs::ContentToasts {
public:
    // Borrowed, and null until setToasts is called. Calls made while it is null are dropped, not
    // kept for a later target.
    packs::ContentToasts* target = nullptr;

    void setNewCards(const std::vector<cards::CardPtr>& cards) override {
        if (target) target->setNewCards(cards);
    }
    void setChallengeCards(const std::vector<cards::CardPtr>& cards) override {
        if (target) target->setChallengeCards(cards);
    }
    void setObjectiveCards(const std::vector<cards::CardPtr>& cards) override {
        if (target) target->setObjectiveCards(cards);
    }
    void showTopToast() override {
        if (target) target->showTopToast();
    }
    void showTopSBCToast() override {
        if (target) target->showTopSBCToast();
    }
    void showTopObjsToast() override {
        if (target) target->showTopObjsToast();
    }
    void showEvoToast() override {
        if (target) target->showEvoToast();
    }
};

// The service is created last because it takes the addresses of the store, sinks and toast
// forwarder built in the initializer list.
ContentUpdate::ContentUpdate(Services services, packs::ContentObjectivesSink* objectives)
    : m_store(std::make_unique<packs::SqliteContentStore>())
    , m_challenges(std::make_unique<ChallengesSink>(services.sbcService, services.cardDao, services.packDao))
    , m_evolutions(std::make_unique<evolutions::EvolutionsContentSink>(services.evolutions))
    , m_toasts(std::make_unique<Toasts>()) {
    // Lets the lambda below refer to the catalogue itself and not to the services parameter, which
    // ends with the constructor.
    packs::PackDao& packDao = services.packDao;
    packs::AdditionalPackService::Targets targets{services.cardDao,
                                                  services.references,
                                                  [&packDao](const QString& code) { return packDao.getPack(code); },
                                                  m_challenges.get(),
                                                  objectives,
                                                  m_evolutions.get()};
    packs::AdditionalPackService::Settings settings;
    settings.functionName = GameConfig::contentUpdateFunction;
    settings.testFunctionName = GameConfig::contentUpdateTestFunction;
    // Passed as a function, not a value, so the mode can be read at the time it is needed.
    settings.testMode = [] { return isTestMode(); };
    settings.appVersionNumber =
        packs::AdditionalPackService::appVersionNumber(QCoreApplication::applicationVersion());

    auto cloud = [](const QString& function, const nlohmann::json& payload,
                    std::function<void(std::optional<nlohmann::json>)> completion) {
        // Without a backend the completion runs at once, inside this call, with no answer.
        if (!cloud::BackendApp::app()) {
            completion(std::nullopt);
            return;
        }
        cloud::CloudFunctionExecutor().call(
            function, payload,
            [completion](const std::optional<cloud::Json>& answer) { completion(answer); });
    };
    // The images come from the backend's content files, by the plain names the answer gives.
    auto downloader = [](const QString& fileName, qint64 maxBytes,
                         std::function<void(std::optional<QByteArray>, QString)> completion) {
        if (!cloud::BackendApp::app()) {
            completion(std::nullopt, QStringLiteral("no backend"));
            return;
        }
        const nlohmann::json payload = {{"name", fileName.toStdString()}, {"maxBytes", maxBytes}};
        cloud::CloudFunctionExecutor().call(
            QStringLiteral("contentFile"), payload,
            [fileName, maxBytes, completion](const std::optional<cloud::Json>& answer) {
                // The order matters: reading a missing key from a constant JSON object is
                // undefined, so contains must come before the lookup, and the type test before the
                // string is taken.
                if (!answer || !answer->contains("data") || !(*answer)["data"].is_string()) {
                    completion(std::nullopt, QStringLiteral("cannot download %1").arg(fileName));
                    return;
                }
                const auto text = QByteArray::fromStdString((*answer)["data"].get<std::string>());
                // By default Qt skips invalid base64 characters and would return damaged bytes;
                // this option makes the result test false instead.
                const auto decoded =
                    QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
                if (!decoded) {
                    completion(std::nullopt, QStringLiteral("%1 is no base64 text").arg(fileName));
                } else if (decoded.decoded.size() > maxBytes) {
                    // The limit applies to the decoded bytes, not to the longer base64 text: 3000
                    // bytes travel as 4000 characters and pass a limit of 3000. A file of exactly
                    // maxBytes is accepted.
                    completion(std::nullopt,
                               QStringLiteral("%1 is over %2 bytes").arg(fileName).arg(maxBytes));
                } else {
                    completion(decoded.decoded, {});
                }
            });
    };
    m_service = std::make_unique<packs::AdditionalPackService>(std::move(targets), *m_store,
                                                               std::move(settings), std::move(cloud),
                                                               std::move(downloader), m_toasts.get());
}

// Defined here because destroying the owned sink and forwarder needs their complete types, which
// only this file has.
ContentUpdate::~ContentUpdate() = default;

// Ownership stays with the caller. Passing null detaches the receiver, which must happen before it
// is destroyed.
void ContentUpdate::setToasts(packs::ContentToasts* toasts) {
    m_toasts->target = toasts;
}

// An empty callback is allowed: the check still runs and its status is dropped.
void ContentUpdate::check(std::function<void(const QString& status)> done) {
    m_service->checkForCards([done](packs::CheckForUpdateStatus status) {
        if (done) done(statusName(status));
    });
}

// Only the variable's presence counts, so setting it to 0 or to nothing also turns test mode on.
// The stored setting is read only when the variable is absent.
bool ContentUpdate::isTestMode() {
    return qEnvironmentVariableIsSet("ZORV_CONTENT_TEST") || storage::StateService().isTestMode();
}

QString ContentUpdate::functionName() {
    return isTestMode() ? GameConfig::contentUpdateTestFunction : GameConfig::contentUpdateFunction;
}

// With no default case, compilers can warn when a new status isn't handled. The error status, and
// a value outside the enumeration, reach the final return.
QString ContentUpdate::statusName(packs::CheckForUpdateStatus status) {
    switch (status) {
    case packs::CheckForUpdateStatus::upgrade:
        return QStringLiteral("upgrade");
    case packs::CheckForUpdateStatus::upToDate:
        return QStringLiteral("upToDate");
    case packs::CheckForUpdateStatus::cardsUpdating:
        return QStringLiteral("cardsUpdating");
    case packs::CheckForUpdateStatus::error:
        break;
    }
    return QStringLiteral("error");
}

} // namespace zorv::app
