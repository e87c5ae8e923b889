/*
 * Serves the menus' QML with tabs, tiles, tile pictures and the screens that tiles lead to, and
 * handles link taps and the reward advert. Static tables supply the layout, while live content
 * comes through the menu sources found for this object, most of them optional. One answer, whether
 * the version check has passed, decides tile variants, card names and club badges throughout. A
 * destination id is first resolved to a description, from which both the component to create and
 * the properties to push are derived, so the two agree on whether the real screen or the
 * coming-soon one opens.
 */
#include "menus/menuqml.h"

#include "base/localization.h"
#include "cards/carddao.h"
#include "cards/cardpresentation.h"
#include "cards/contentswitch.h"
#include "cards/lookimages.h"
#include "club/collectionprogress.h"
#include "menus/bestfirst.h"
#include "menus/menusources.h"
#include "menus/menutable.h"
#include "platform/device.h"
#include "platform/rewarded.h"
#include "storage/gameenvironmentdata.h"
#include "storage/ledger.h"
#include "storage/stateservice.h"
#include "ui/ontheflyobservable.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QTimer>

#include <optional>

namespace zorv::menus {

namespace {

// The menus' log lines; off unless "zorv.menus.info=true" is among the logging rules.
Q_LOGGING_CATEGORY(lcMenus, "zorv.menus", QtWarningMsg)

// Real names only once the version check has passed.
QVariantMap cardFace(const cards::Card& card, bool checkPassed) {
    return {{QStringLiteral("look"), cards::miniCardImageSource(card.cardType)},
            {QStringLiteral("overall"), qint64(card.overall)},
            {QStringLiteral("position"), card.position.value_or(QString())},
            {QStringLiteral("textColor"), cards::findPresentation(card.cardType).overallAndPositionColor},
            {QStringLiteral("name"), checkPassed ? card.name : QString()},
            {QStringLiteral("id"), qint64(card.id)}};
}

// Missing cards are left out, so the result can be shorter than the list and its indexes need not
// match.
QVariantList cardFaces(const std::vector<cards::CardPtr>& list, bool checkPassed) {
    QVariantList out;
    for (const cards::CardPtr& card : list)
        if (card) out.append(cardFace(*card, checkPassed));
    return out;
}

// The toast of the home screen, half a second after the text is set; raised while an advert is on
// screen (its reward), it waits for the advert to close, so the player sees what was earned.
void mainMenuToast(const ui::OnTheFlyObservable* toast, const QString& key) {
    // Callers may hand over a guarded pointer that was cleared while the advert was showing.
    if (!toast) return;
    const QString text = base::Localization::text(key);
    platform::AdProvider::shared().afterPresentation(toast, [toast, text] {
        toast->setMainMenuToastText(text);
        // The toast object is the timer's context, so Qt drops the call if the object is destroyed
        // within the delay.
        QTimer::singleShot(ui::OnTheFlyObservable::kMainMenuToastAfterMs, toast,
                           [toast] { toast->setShowMainMenuToast(true); });
    });
}

// Coins credited for one watched advert.
constexpr qint64 kRewardVideoCoins = 30000;

// Sets its text at once instead of waiting for an advert to close, and takes text that is already
// localized.
void mainMenuToastText(const ui::OnTheFlyObservable* toast, const QString& text) {
    if (!toast) return;
    toast->setMainMenuToastText(text);
    QTimer::singleShot(ui::OnTheFlyObservable::kMainMenuToastAfterMs, toast,
                       [toast] { toast->setShowMainMenuToast(true); });
}

} // namespace

MenuCatalogue::MenuCatalogue(QObject* parent)
    : QObject(parent) {}

// An answer set on this catalogue wins; until then the content switch is asked on every call.
bool MenuCatalogue::versionCheckPassed() const {
    return m_versionCheckOverride.value_or(cards::realContentEnabled());
}

void MenuCatalogue::setVersionCheckPassed(bool passed) {
    const bool before = versionCheckPassed();
    // Kept even when it matches the check: the answer set is this catalogue's from now on.
    m_versionCheckOverride = passed;
    // Compares the effective answers, so setting true while the check already says true stores the
    // override without a signal.
    if (before != passed) Q_EMIT versionCheckPassedChanged();
}

int MenuCatalogue::initialTab() const {
    return kInitialTab;
}

QVariantList MenuCatalogue::tabs() const {
    QVariantList out;
    for (const MainTab& tab : mainTabs())
        out.append(QVariantMap{{QStringLiteral("title"), tab.title},
                               {QStringLiteral("icon"), tab.icon},
                               {QStringLiteral("iconFilled"), tab.iconFilled},
                               {QStringLiteral("page"), tab.page}});
    return out;
}

// The list is built afresh for each call, from the variant that fits the current version check. A
// tile with no variant for that state is left out of the page.
QVariantList MenuCatalogue::tiles(const QString& page, qint64 badge) const {
    QVariantList out;
    for (const MenuTile& t : tilesOf(page)) {
        const std::optional<TileVariant>& v = t.variant(versionCheckPassed());
        if (!v) continue;
        QString img = v->image;
        // Only the image name carries the placeholder: with badge 7, a name ending in "{badge}"
        // ends in "7".
        img.replace(QStringLiteral("{badge}"), QString::number(badge));
        out.append(QVariantMap{
            {QStringLiteral("id"), t.id},
            {QStringLiteral("kind"), rawValue(t.kind)},
            {QStringLiteral("title"), base::Localization::text(v->titleKey, t.table).toUpper()},
            {QStringLiteral("left"), v->rect.left},
            {QStringLiteral("top"), v->rect.top},
            {QStringLiteral("width"), v->rect.width},
            {QStringLiteral("height"), v->rect.height},
            {QStringLiteral("img"), img},
            {QStringLiteral("destination"), v->destination},
            {QStringLiteral("action"), v->action},
            {QStringLiteral("url"), v->url},
            {QStringLiteral("padding"), t.padding},
            {QStringLiteral("overlayPercent"), overlayPercent(t.kind)},
            {QStringLiteral("pictures"), v->pictures},
        });
    }
    return out;
}

// An unknown id still gives a full description, with the same keys as a known one, so callers need
// no special case. It leads to the coming-soon screen and uses the id itself as the feature's
// name.
QVariantMap MenuCatalogue::destination(const QString& id) const {
    const Destination* d = findDestination(id);
    if (!d)
        return {{QStringLiteral("id"), id},
                {QStringLiteral("feature"), id},
                {QStringLiteral("built"), false},
                {QStringLiteral("qmlType"), kComingSoonType},
                {QStringLiteral("module"), kMenusModule},
                {QStringLiteral("properties"), QVariantMap()}};
    // A known destination that is not built keeps its localized feature name but swaps both type
    // and module for the coming-soon screen. The two must change together, because the component
    // imports the module to find the type.
    return {{QStringLiteral("id"), d->id},
            {QStringLiteral("feature"), base::Localization::text(d->featureKey)},
            {QStringLiteral("built"), d->built()},
            {QStringLiteral("qmlType"), d->built() ? d->qmlType : kComingSoonType},
            {QStringLiteral("module"), d->built() ? d->module : kMenusModule},
            {QStringLiteral("properties"), d->properties}};
}

QQmlComponent* MenuCatalogue::component(const QString& id) {
    const QVariantMap d = destination(id);
    // Keyed by screen rather than by id, so destinations with the same type share one component,
    // and those not yet built share the coming-soon one.
    const QString key = d.value(QStringLiteral("module")).toString() + QLatin1Char('/') +
                        d.value(QStringLiteral("qmlType")).toString();
    if (auto it = m_components.find(key); it != m_components.end()) return it->second;
    QQmlEngine* engine = qmlEngine(this);
    // Nothing is stored in this case, so a later call can succeed once the object belongs to an
    // engine.
    if (!engine) return nullptr;
    // The screen's module is resolved when it is first opened, so the menus need not link the
    // features they lead to.
    auto* component = new QQmlComponent(engine, this);
    const QString source =
        QStringLiteral("import %1\n%2 {}\n")
            .arg(d.value(QStringLiteral("module")).toString(), d.value(QStringLiteral("qmlType")).toString());
    // The source is generated in memory; the address gives it a name for error messages and a base
    // for relative paths.
    component->setData(source.toUtf8(), QUrl(QStringLiteral("qrc:/zorv/menus/destination/%1.qml").arg(id)));
    if (component->isError()) qWarning().noquote() << "Menu destination" << id << component->errorString();
    // A component with errors is stored as well, so later calls return it without compiling again
    // or repeating the warning.
    m_components.emplace(key, component);
    return component;
}

QVariantMap MenuCatalogue::pushProperties(const QString& id) const {
    // Tested before the built flag, so this screen gets its badge property whichever way the flag
    // stands.
    const QVariantMap d = destination(id);
    if (id == QLatin1String("myClub")) {
        // The club's badge tile shows the neutral badge until the start-up check has passed.
        QVariantMap properties = d.value(QStringLiteral("properties")).toMap();
        properties.insert(QStringLiteral("realBadges"), versionCheckPassed());
        return properties;
    }
    if (d.value(QStringLiteral("built")).toBool()) return d.value(QStringLiteral("properties")).toMap();
    // The coming-soon screen needs only the feature's name, so the destination's own properties
    // are not passed on.
    return {{QStringLiteral("featureName"), d.value(QStringLiteral("feature"))}};
}

// The name of a source selects where a tile's pictures come from. A source that is not connected,
// or a name not handled here, gives an empty list; the three packs instead fall back to today's
// pack images. Card names in the result follow the version check as it stands at the call.
QVariantList MenuCatalogue::pictures(const QString& source) const {
    const MenuSources& s = MenuSources::of(this);
    const bool checked = versionCheckPassed();
    if (source == QLatin1String("todaysPacks")) return QVariant(todaysPackImages()).toList();
    if (source == QLatin1String("threePacks"))
        return QVariant(s.threePackImages ? s.threePackImages() : todaysPackImages()).toList();
    if (source == QLatin1String("latest"))
        return s.cardDao ? cardFaces(latestThreeCards(*s.cardDao), checked) : QVariantList();
    if (source == QLatin1String("season"))
        return s.cardDao ? cardFaces(seasonCards(*s.cardDao), checked) : QVariantList();
    if (source == QLatin1String("sbcRewards"))
        return s.sbcRewardCards ? cardFaces(s.sbcRewardCards(), checked) : QVariantList();
    if (source == QLatin1String("bestOwned"))
        return s.bestOwnedCards ? cardFaces(s.bestOwnedCards(), checked) : QVariantList();
    if (source == QLatin1String("proCard")) {
        if (!s.proCard) return {};
        const std::optional<cards::Card> card = s.proCard();
        // The provider can be connected and still have no card to give, which also yields an empty
        // list.
        return card ? QVariantList{cardFace(*card, checked)} : QVariantList();
    }
    return {};
}

QVariantMap MenuCatalogue::tradeGate() const {
    // The namespace is needed: inside the class the plain name would find this method instead of
    // the free function.
    const TradeGate gate = menus::tradeGate(storage::StateService().openedPacks());
    return {{QStringLiteral("open"), gate.open}, {QStringLiteral("packsToOpen"), gate.packsToOpen}};
}

// Reading the value also reports it, so each call may notify the achievements.
int MenuCatalogue::collectionPermille() const {
    const MenuSources& s = MenuSources::of(this);
    // One count for the tile's ring and the collection achievements it reports to.
    const int value = s.collectionPermille ? s.collectionPermille() : 0;
    // Whole percent, rounded down: 456 per mille reports 45, and 100 is reached only at 1000. The
    // 0 used when no source is connected is not reported.
    if (s.onCollectionPercent && s.collectionPermille) s.onCollectionPercent(value / 10);
    return value;
}

QString MenuCatalogue::formatPerMille(int perMille) const {
    return club::formatPerMille(perMille);
}

qint64 MenuCatalogue::packAndPlayForm() const {
    return storage::StateService().packAndPlayForm();
}

bool MenuCatalogue::openLink(const QString& url) {
    static const QRegularExpression web(QStringLiteral("^https?://\\S+$"));
    if (!web.match(url).hasMatch()) return false;
    // A connected opener replaces the platform's and its result decides which message is shown.
    const auto& opener = MenuSources::of(this).openLink;
    const bool opened = opener ? opener(url) : platform::SystemLinks::openUrl(url);
    // A device without a browser takes the tap and shows nothing: the player is told either way.
    mainMenuToastText(&ui::OnTheFlyObservable::of(this),
                      base::Localization::format(opened ? QStringLiteral("link_opening")
                                                        : QStringLiteral("link_not_opened"),
                                                 {url}));
    return opened;
}

// Shows a reward advert if one is ready and otherwise asks for a retry. The coins are paid from
// the callback handed to the advert, not when the tap is handled. That callback captures guarded
// pointers rather than this catalogue, so it does not depend on the catalogue still existing.
void MenuCatalogue::watchRewardVideo() {
    platform::Rewarded* ad = MenuSources::of(this).rewardAd;
    // The toasts this menu's screens show; the advert may outlast them.
    const QPointer<const ui::OnTheFlyObservable> toast = &ui::OnTheFlyObservable::of(this);
    // The balance this menu's screens show; it too may go before the advert closes.
    const QPointer<const storage::GameEnvironmentData> wallet = &storage::GameEnvironmentData::of(this);
    const auto payout = [toast, wallet] {
        // With the balance object gone there is nothing to credit, and no toast claims otherwise.
        if (!wallet) return;
        // One ledger unit: a refused credit (the device full, the balance at its largest) pays
        // nothing and says so, with the storage toast or here.
        const auto refused =
            storage::Ledger::run([&](storage::Connection&) { wallet->addCoins(kRewardVideoCoins); });
        // An empty result means the credit went through, so the success toast is raised only after
        // the ledger unit has finished.
        if (!refused)
            mainMenuToast(toast, QStringLiteral("coins_has_been_added"));
        else if (refused->kind() != storage::LedgerError::Kind::Storage)
            mainMenuToast(toast, refused->textKey());
    };
    if (ad && ad->hasAd()) {
        ad->showAd(payout);
        return;
    }
    qCInfo(lcMenus) << "Ad not ready";
    if (ad) ad->retryAfterError();
    // Asked again because the retry may leave an advert ready at once; it is then shown for this
    // same tap.
    if (ad && ad->hasAd()) {
        ad->showAd(payout);
        return;
    }
    // Reached when no advert source is connected, or when the retry brought nothing in time; no
    // coins are paid on this path.
    mainMenuToast(toast, QStringLiteral("ads_not_ready"));
}

} // namespace zorv::menus
