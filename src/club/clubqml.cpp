/*
 * Backs the club screens with QObject models: the owned card list with its filters, ticks and card
 * detail, sales by category, collection progress with claimable rewards, and the statistics rows.
 * A screen model built without services starts empty and picks up ClubServices in classBegin(),
 * while the constructors taking services are ready for use at once. In MyCardsModel, refresh()
 * hands the filters to CardDataSet, whose dataChanged signal resets the list model, and the ticks
 * live apart from it as inventory ids. Bulk sales run in a SellJob that reports back through
 * signals, and the coins of sales and rewards are booked through ClubServices::addCoins().
 */
#include "club/clubqml.h"

#include "art/artpainter.h"
#include "base/collectionutils.h"
#include "base/localization.h"
#include "base/logging.h"
#include "base/random.h"
#include "base/screenservices.h"
#include "base/userdefaults.h"
#include "cards/cardtype.h"
#include "cards/collectionrewards.h"
#include "cards/contentswitch.h"
#include "cardviews/cardsource.h"
#include "cardviews/cellrules.h"
#include "club/collectionprogress.h"
#include "club/collectionrewards.h"
#include "packs/cardservice.h"
#include "packs/playerstats.h"
#include "storage/gameenvironmentdata.h"
#include "storage/stateservice.h"
#include "storage/traderlevellimits.h"

#include <QElapsedTimer>
#include <QLocale>

#include <algorithm>
#include <map>
#include <set>

namespace zorv::club {

namespace {
// An image the painted art has; nothing (no image shown) for a name it lacks.
QString art(const QString& name) {
    return art::ArtPainter::knowsName(name) ? QStringLiteral("image://art/") + name : QString();
}

// A tile's picture: an art name as its source, or a source already made (a card kind's look).
QString tilePicture(const QString& image) {
    // A string that already has the scheme passes through untouched; prefixing it again would make
    // a name the painter does not know, and the picture would vanish.
    return image.startsWith(QLatin1String("image://")) ? image : art(image);
}
} // namespace

const ClubServices& ClubServices::of(const QObject* screenObject) {
    return base::serviceOf<ClubServices>(screenObject);
}

// Does nothing without an environment, so the closures built over a copied ClubServices can be
// called even for an empty club.
void ClubServices::addCoins(std::int64_t coins) const {
    if (!environment) return;
    // Inside the caller's unit of work: published once it commits.
    environment->addCoinsNoAchievements(coins);
}

// ---------------------------------------------------------------------------------------------

OwnedCardListModel::OwnedCardListModel(const CardDataSet* dataSet, const ObservableCardSet* checked,
                                       QObject* parent)
    : QAbstractListModel(parent)
    , m_dataSet(dataSet)
    , m_checked(checked) {}

// A missing data set counts as an empty list, which lets the bounds check in data() and the range
// in checksChanged() rely on this one number.
int OwnedCardListModel::count() const {
    return m_dataSet ? static_cast<int>(m_dataSet->data().size()) : 0;
}

int OwnedCardListModel::rowCount(const QModelIndex& parent) const {
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : count();
}

QVariant OwnedCardListModel::data(const QModelIndex& index, int role) const {
    if (!m_dataSet || index.row() < 0 || index.row() >= count()) return {};
    const auto& copy = m_dataSet->data()[static_cast<size_t>(index.row())];
    switch (role) {
    case FaceRole:
        return cardviews::inventoryFace(*copy, cardviews::CardSource::of(this));
    case InventoryIdRole:
        // A copy without an inventory id reads as -1 here. Such a copy also reports unchecked
        // below, since ticks are kept by inventory id.
        return QVariant::fromValue<qint64>(copy->inventoryId.value_or(-1));
    case CheckedRole:
        return m_checked && copy->inventoryId && m_checked->contains(*copy->inventoryId);
    default:
        return {};
    }
}

QHash<int, QByteArray> OwnedCardListModel::roleNames() const {
    return {{FaceRole, "face"}, {InventoryIdRole, "inventoryId"}, {CheckedRole, "checked"}};
}

// Called once the data set has already changed, so nothing happens between begin and end; the pair
// only makes views read every row again. The count is announced each time, even when it stayed the
// same.
void OwnedCardListModel::reset() {
    beginResetModel();
    endResetModel();
    Q_EMIT countChanged();
}

// Signals the checked role alone over the whole range, so the views keep their cells and position
// where a reset would rebuild them. The guard matters for an empty list, whose last index would be
// row -1.
void OwnedCardListModel::checksChanged() {
    if (count() > 0) Q_EMIT dataChanged(index(0), index(count() - 1), {CheckedRole});
}

// ---------------------------------------------------------------------------------------------

namespace {
// An empty club for screens opened before the game installed its services.
class EmptyPresenter : public cards::MyCardsPresenter {
public:
    // The actions do nothing and the lists are empty, so MyCardsModel can call its presenter
    // without testing whether the services have arrived.
    void setFavorite(const cards::InventoryCardPtr&, bool) override {}
    void sellCard(const cards::InventoryCardPtr&) override {}
    std::vector<cards::CardPtr> catalogueCards() const override { return {}; }
    std::vector<cards::InventoryCardPtr> loadCards() const override { return {}; }
    std::vector<cards::CardPtr> choosableCards() const override { return {}; }
    bool showsOwnedCards() const override { return true; }
    bool offersCardActions() const override { return true; }
    bool withProValue() const override { return false; }
};
// One shared instance is enough because the presenter holds no state. Being static, it outlives
// the data sets that are handed a reference to it.
EmptyPresenter& emptyPresenter() {
    static EmptyPresenter presenter;
    return presenter;
}
} // namespace

MyCardsModel::MyCardsModel(QObject* parent)
    : MyCardsModel(ClubServices{}, parent) {
    // Runs after the delegated constructor, so build() has already made the empty club. The flag
    // tells classBegin() to look for the real services; a model given its services directly leaves
    // it unset and keeps them.
    m_findsServices = true;
}

MyCardsModel::MyCardsModel(const ClubServices& services, QObject* parent)
    : QObject(parent)
    , m_services(services) {
    build();
}

MyCardsModel::~MyCardsModel() = default;

void MyCardsModel::classBegin() {
    // Before any property is set, so the empty club built above is simply replaced.
    if (!m_findsServices) return;
    m_services = ClubServices::of(this);
    build();
}

// Creates the presenter, data set, ticks, list model and own filters from m_services, and wires
// them together. It runs once in the constructor and again from classBegin() when the services are
// found, so whatever was set on the earlier objects is lost with them.
void MyCardsModel::build() {
    cards::MyCardsPresenter* presenter = &emptyPresenter();
    if (m_services.ready()) {
        // The closure takes its own copy of the services rather than this model, so paying coins
        // does not depend on m_services staying unchanged.
        const ClubServices services = m_services;
        m_presenter = std::make_unique<ClubPresenter>(
            *m_services.cardService, [services](std::int64_t coins) { services.addCoins(coins); },
            m_withProCard);
        presenter = m_presenter.get();
    }
    m_dataSet = std::make_unique<CardDataSet>(*presenter, std::unordered_set<std::int64_t>{},
                                              std::unordered_set<std::int64_t>{}, m_services.proCard);
    m_checked = std::make_unique<ObservableCardSet>();
    // The list model keeps plain pointers to the data set and the ticks, so it has to be made
    // after both and replaced whenever either of them is.
    m_model = std::make_unique<OwnedCardListModel>(m_dataSet.get(), m_checked.get(), this);
    m_ownFilters = std::make_unique<cardviews::CardFiltersInfo>();
    m_filters = m_ownFilters.get();
    m_dataSet->setFilters(m_filters);
    // New data resets the whole list, while a changed tick refreshes only the checked role and
    // tells the screen that its tick-dependent values moved.
    connect(m_dataSet.get(), &CardDataSet::dataChanged, this, [this] { m_model->reset(); });
    connect(m_checked.get(), &ObservableCardSet::changed, this, [this] {
        m_model->checksChanged();
        Q_EMIT checksChanged();
    });
    // The connection is kept so that setFilters() can cut exactly this one when another filter
    // object takes over.
    m_filtersConnection =
        connect(m_filters, &cardviews::CardFiltersInfo::changed, this, &MyCardsModel::filtersChanged);
}

// Lets a screen share a filter object; null goes back to the model's own. A shared object is held
// as a plain pointer and must live as long as it is set here. The old connection is cut first, or
// changes to the former filters would still be announced as this model's. Since the new object may
// hold quite different values, the list is filtered again at once.
void MyCardsModel::setFilters(cardviews::CardFiltersInfo* filters) {
    if (!filters) filters = m_ownFilters.get();
    if (filters == m_filters) return;
    disconnect(m_filtersConnection);
    m_filters = filters;
    m_dataSet->setFilters(filters);
    m_filtersConnection =
        connect(m_filters, &cardviews::CardFiltersInfo::changed, this, &MyCardsModel::filtersChanged);
    Q_EMIT filtersChanged();
    refresh();
}

// True when a quick option differs from its resting state: zoom, favourites, duplicates, a sort
// other than OVR, or gender. Gender counts only while its option is shown, so a hidden setting
// cannot light the marker. A chosen position, league or club is not considered here.
bool MyCardsModel::quickOptionActive() const {
    const auto& f = *m_filters;
    return f.zoomed() || f.favorites() != cardviews::FavouritesOption::BOTH_FAVOURITES || f.duplicates() ||
           f.makeGridSort().gridSortType != cards::GridSortType::OVR ||
           (!f.hideGenderOption() && f.genderOption() != cardviews::GenderOption::BOTH_GENDERS);
}

QVariantMap MyCardsModel::inspected() const {
    if (!m_inspected || !m_inspected->card) return cardviews::emptyFace();
    return cardviews::inventoryFace(*m_inspected, cardviews::CardSource::of(this));
}

// Limits the list to the given inventory ids. An undefined or null value lifts the limit, whereas
// an empty list is passed on as a limit holding no ids, so the two are not interchangeable.
void MyCardsModel::setOnlyInventoryIds(const QVariant& ids) {
    if (ids == m_onlyInventoryIds) return;
    m_onlyInventoryIds = ids;
    std::optional<std::unordered_set<std::int64_t>> only;
    if (ids.isValid() && !ids.isNull()) {
        only.emplace();
        for (const QVariant& id : ids.toList())
            only->insert(id.toLongLong());
    }
    m_dataSet->setOnlyInventoryIds(std::move(only));
    Q_EMIT filtersChanged();
    refresh();
}

void MyCardsModel::setWithProCard(bool with) {
    if (with == m_withProCard) return;
    m_withProCard = with;
    // The presenter exists only once services were there. Before that the flag alone is stored,
    // and build() hands it to the presenter it creates.
    if (m_presenter) m_presenter->setWithProValue(with);
    Q_EMIT filtersChanged();
    refresh();
}

// Applies the filters and then points the open detail at the fresh object for the same copy. If
// the filters now hide that copy, no match is found and the detail keeps the object it had.
void MyCardsModel::refresh() {
    m_dataSet->applyFilters(*m_filters);
    // The detail on show follows what changed on its card meanwhile (a market mark).
    if (!m_inspected) return;
    if (m_inspected->inventoryId)
        for (const auto& copy : m_dataSet->data())
            if (copy->inventoryId == m_inspected->inventoryId) {
                m_inspected = copy;
                break;
            }
    Q_EMIT inspectedChanged();
}

// The text is normalized before it becomes a filter, so the stored card name can differ from what
// was typed.
void MyCardsModel::search(const QString& text) {
    m_filters->setCardName(cardviews::normalizeSearchText(text));
    refresh();
}

void MyCardsModel::clearSearch() {
    m_filters->setCardName(QString());
    refresh();
}

// Handles a tap on a row in both modes. Normally it opens the card and returns "inspect", which
// tells the screen to show the detail. In tick mode it flips the tick and returns an empty string,
// as it does for a row out of range.
QString MyCardsModel::tap(int row) {
    const auto& data = m_dataSet->data();
    if (row < 0 || row >= static_cast<int>(data.size())) return {};
    const auto& copy = data[static_cast<size_t>(row)];
    if (!m_multiclickMode) {
        m_inspected = copy;
        Q_EMIT inspectedChanged();
        return QStringLiteral("inspect");
    }
    if (!copy->inventoryId) return {};
    // canBeTicked() is asked only when adding. A copy that is already ticked can therefore be
    // unticked even if it no longer qualifies.
    if (m_checked->contains(*copy->inventoryId))
        m_checked->remove(*copy->inventoryId);
    else if (canBeTicked(*copy))
        m_checked->insert(*copy->inventoryId);
    return {};
}

void MyCardsModel::longPress(int row) {
    if (!m_multiSellModeEnabled) return;
    // Set before the tap so that the next selectAllToggle() ticks everything instead of clearing.
    // The mode must also change before tap(), which would otherwise open the card rather than tick
    // it.
    m_shouldCheckAllCards = true;
    m_multiclickMode = true;
    Q_EMIT modeChanged();
    tap(row);
}

// Alternates between two steps: after a long press the first call ticks each listed copy that may
// be ticked, the second clears all ticks, the third ticks again. Only rows passing the current
// filters are added, but clearing also drops ticks on copies the filters hide.
void MyCardsModel::selectAllToggle() {
    if (m_shouldCheckAllCards) {
        m_shouldCheckAllCards = false;
        for (const auto& copy : m_dataSet->data()) {
            if (copy->inventoryId && canBeTicked(*copy)) m_checked->insert(*copy->inventoryId);
        }
    } else {
        m_shouldCheckAllCards = true;
        m_checked->clear();
    }
}

void MyCardsModel::closeMultiSelect() {
    m_checked->clear();
    m_multiclickMode = false;
    Q_EMIT modeChanged();
}

// Gathers what decideCardAction() needs at this moment: droppable cards, the challenge reward
// test, the trade level and its limits. It is built anew on each call, so a trade level that rose
// meanwhile counts on the next action.
ActionContext MyCardsModel::actionContext() const {
    ActionContext context;
    if (m_services.cardDao) {
        for (auto id : m_services.cardDao->droppableInforms())
            context.droppableInforms.insert(id);
    }
    context.isChallengeReward = m_services.isChallengeReward;
    if (!context.isChallengeReward) {
        // The catalogue marks challenge reward cards itself.
        const auto* dao = m_services.cardDao;
        // Captures the catalogue pointer, not the model. Without a catalogue, or for an id it does
        // not have, the card counts as no challenge reward.
        context.isChallengeReward = [dao](std::int64_t id) {
            if (!dao) return false;
            auto card = dao->cardLookup(id);
            return card && card->usedInSBC;
        };
    }
    context.tradeLevel = base::UserDefaults::standard().integer(QStringLiteral("trade_level"));
    context.limits = storage::TraderLevelLimits::of(this);
    return context;
}

// Stat lines belong to an owned copy, so a card without an inventory id yields an empty list. The
// service gets a lookup from card id to inventory id, which answers "none" while there is no club.
// A missing position is treated as an outfield player's.
QVariantList MyCardsModel::inspectedStats() const {
    QVariantList lines;
    if (!m_inspected || !m_inspected->card || !m_inspected->inventoryId) return lines;
    const auto* service = m_services.cardService;
    const packs::PlayerStatsService stats([service](std::int64_t cardId) -> std::optional<std::int64_t> {
        return service ? service->findInventoryIdByCardId(cardId) : std::nullopt;
    });
    const bool keeper = m_inspected->card->position.value_or(QString()) == QLatin1String("GK");
    for (const auto& line : stats.findStats(*m_inspected->inventoryId).makeStatLines(keeper))
        lines << QVariantMap{{QStringLiteral("name"), line.name}, {QStringLiteral("stat"), line.stat}};
    return lines;
}

// Decides an action on the inspected card and returns kind, flag and text for the screen to act
// on. Only the favourite toggle changes anything here; the dialog and refusal kinds are merely
// described. With no card, or one with id -1, the map is empty and even "kind" is missing.
QVariantMap MyCardsModel::action(int code) {
    if (!m_inspected || !m_inspected->card || m_inspected->card->id == -1) return {};
    const auto outcome = decideCardAction(code, *m_inspected, actionContext());
    QVariantMap out;
    switch (outcome.kind) {
    case ActionOutcome::Kind::Nothing:
        out["kind"] = QString();
        break;
    case ActionOutcome::Kind::Dialog:
        out["kind"] = QStringLiteral("dialog");
        break;
    case ActionOutcome::Kind::Refusal:
        out["kind"] = QStringLiteral("refusal");
        break;
    case ActionOutcome::Kind::ToggleFavourite:
        out["kind"] = QStringLiteral("favourite");
        // The flag is turned over through the presenter, then both the detail and the list are
        // told to read the card again, because this path does not go through refresh().
        m_dataSet->presenter().setFavorite(m_inspected, !m_inspected->favorite);
        Q_EMIT inspectedChanged();
        m_model->reset();
        break;
    }
    out["flag"] = outcome.flag;
    QString text = outcome.textKey.isEmpty() ? QString() : base::Localization::text(outcome.textKey);
    // This message has a place for a number, the highest overall the player may list, so it is
    // formatted a second time with that value; the other keys are used as plain text.
    if (outcome.textKey == QLatin1String("put_on_sale_over_max_overall"))
        text = base::Localization::format(outcome.textKey,
                                          {QString::number(actionContext().maxListableOverall())});
    out["text"] = text;
    return out;
}

void MyCardsModel::quickSellInspected() {
    if (!m_inspected || !m_inspected->inventoryId) return;
    // Holds its own pointer to the copy, so the steps after the sale still speak of the same card
    // even if the inspected one changes while the sale is carried out.
    const auto copy = m_inspected;
    m_dataSet->presenter().sellCard(copy);
    // A sale the device refused (no space left) kept the card in the club and paid nothing: the
    // list keeps it too, and the storage toast says why.
    if (m_services.ready() && m_services.cardService->myCards().count(*copy->inventoryId)) return;
    m_dataSet->removeFirst(copy->inventoryId);
    // The tick has to go with the card, or the set would keep the id of a copy that is no longer
    // in the club.
    m_checked->remove(*copy->inventoryId);
}

// Turns the ticked ids into copies by looking them up in the whole club, not in the filtered list.
// A copy ticked before a filter hid it is therefore still included, while an id that has left the
// club is skipped.
std::vector<packs::InventoryCardPtr> MyCardsModel::tickedCopies() const {
    std::vector<packs::InventoryCardPtr> ticked;
    if (!m_services.ready()) return ticked;
    const auto& club = m_services.cardService->myCards();
    for (auto id : m_checked->values()) {
        auto it = club.find(id);
        if (it != club.end() && it->second.inventoryCard) ticked.push_back(packs::ownedCopy(it->second));
    }
    return ticked;
}

// Asks the card service for the warning about either the ticked copies or the inspected one. Going
// through tickedCopies() keeps the question about the same cards startMultiSell() would sell.
QString MyCardsModel::leavingWarning(bool ticked) const {
    if (!m_services.ready()) return {};
    std::vector<std::int64_t> ids;
    if (ticked) {
        for (const auto& copy : tickedCopies())
            if (copy->inventoryId) ids.push_back(*copy->inventoryId);
    } else if (m_inspected && m_inspected->inventoryId) {
        ids.push_back(*m_inspected->inventoryId);
    }
    return m_services.cardService->leavingWarning(ids);
}

// Adds up the prices of the ticked copies: two copies at 150 and 300 give 450. Two copies of the
// same card count twice, since each has its own inventory id.
qint64 MyCardsModel::checkedCoins() const {
    qint64 coins = 0;
    // The sale pays each copy its card's price, so the question names the same sum.
    for (const auto& copy : tickedCopies())
        if (copy->card) coins += copy->card->price;
    return coins;
}

void MyCardsModel::startMultiSell() {
    // A running sale blocks a new one, because assigning m_job below destroys the previous job.
    if (!m_services.ready() || selling()) return;
    std::vector<packs::InventoryCardPtr> ticked = tickedCopies();
    const ClubServices services = m_services;
    m_job = std::make_unique<SellJob>(*m_services.cardService, m_services.cardService->inventoryItemDao(),
                                      [services](std::int64_t coins) { services.addCoins(coins); });
    // addCoins() books the money without touching achievements, so the check for them is handed to
    // the job separately.
    m_job->afterSale = m_services.checkCoinAchievements;
    connect(m_job.get(), &SellJob::progressChanged, this, &MyCardsModel::saleChanged);
    connect(m_job.get(), &SellJob::finished, this, [this](int sold, int total) {
        Q_EMIT saleChanged();
        Q_EMIT saleFinished(sold, total);
    });
    m_job->start(std::move(ticked));
    // Announced once more after the start, so that the screen reads the new selling state without
    // waiting for the first progress signal.
    Q_EMIT saleChanged();
}

void MyCardsModel::cancelSale() {
    if (m_job) m_job->cancel();
}

// Steps from both to only favourites, then to those that are not favourites, and back to both.
void MyCardsModel::cycleFavourites() {
    using F = cardviews::FavouritesOption;
    const auto now = m_filters->favorites();
    m_filters->setFavorites(now == F::ONLY_FAVOURITES  ? F::NOT_FAVOURITES
                            : now == F::NOT_FAVOURITES ? F::BOTH_FAVOURITES
                                                       : F::ONLY_FAVOURITES);
    refresh();
}

void MyCardsModel::toggleDuplicates() {
    m_filters->setDuplicates(!m_filters->duplicates());
    refresh();
}

// Unlike the toggles beside it, this one does not run the filters again.
void MyCardsModel::toggleZoom() {
    m_filters->setZoomed(!m_filters->zoomed());
}

void MyCardsModel::cycleGender() {
    m_filters->setGenderOption(cardviews::nextGenderOption(m_filters->genderOption()));
    refresh();
}

// Drops the chosen sort and returns true when a sort other than OVR is active or the chooser is
// open. False means there was nothing to clear, which leaves the caller free to open the chooser.
bool MyCardsModel::sortItemClears(bool sortChooserOpen) {
    if (m_filters->makeGridSort().gridSortType != cards::GridSortType::OVR || sortChooserOpen) {
        m_filters->setGridSortType(std::nullopt);
        refresh();
        return true;
    }
    return false;
}

// Lists the values a filter can take, each with its label, counts and perhaps a picture. An
// unknown name or a club without services gives an empty list. The "value" of an entry is what
// choose() takes back for the same name.
QVariantList MyCardsModel::choices(const QString& which) const {
    // The choices come from the player's own cards, as the collection counts do.
    QVariantList out;
    if (!m_services.ready()) return out;
    const auto owned = m_dataSet->presenter().loadCards();
    std::vector<cards::CardPtr> ownedCards;
    ownedCards.reserve(owned.size());
    for (const auto& copy : owned)
        ownedCards.push_back(copy->card);
    // The owned cards also serve as the catalogue here, so the choices are drawn from what the
    // player has. CollectionsModel::groups() passes the full catalogue instead.
    const ProgressItemsCreator creator(ownedCards,
                                       {m_services.nationDao, m_services.clubDao, m_services.leagueDao});
    std::vector<ProgressItem> items;
    if (which == QLatin1String("position"))
        items = creator.makePositionProgressItems(owned);
    else if (which == QLatin1String("overall"))
        items = creator.makeProgressItems(owned);
    else if (which == QLatin1String("cardtype"))
        items = creator.makeCardTypeProgressItems(owned);
    else if (which == QLatin1String("nation"))
        items = creator.makeNationProgressItems(owned);
    else if (which == QLatin1String("league"))
        items = creator.makeLeagueProgressItems(owned);
    else if (which == QLatin1String("club"))
        // The clubs of the league the filters hold (every club while none is chosen).
        items = creator.makeClubProgressItems(m_filters->league() ? m_filters->league()->id : std::nullopt,
                                              owned);
    for (const auto& item : items) {
        QVariantMap entry{{"value", item.obj},
                          {"label", item.name.isEmpty() ? item.value.value_or(QString()) : item.name},
                          {"display", item.value.value_or(QString())},
                          {"have", QVariant::fromValue<qint64>(item.have)},
                          {"all", QVariant::fromValue<qint64>(item.all)}};
        // The key is left out altogether when no picture can be shown, so the screen can test for
        // its presence.
        if (item.image && !tilePicture(*item.image).isEmpty()) entry["image"] = tilePicture(*item.image);
        out.append(entry);
    }
    return out;
}

// Turns the value of a choice back into a filter. Nations, leagues and clubs arrive as ids and are
// looked up in their catalogue; if that catalogue is absent, no branch matches and the filters
// stay as they are. The list is refreshed either way.
void MyCardsModel::choose(const QString& which, const QVariant& value) {
    auto& f = *m_filters;
    if (which == QLatin1String("position"))
        f.setPosition(value.toString());
    else if (which == QLatin1String("overall"))
        f.setOverall(value.toLongLong());
    else if (which == QLatin1String("cardtype"))
        f.setCardType(cards::cardTypeFromRawValue(value.toString()));
    else if (which == QLatin1String("nation") && m_services.nationDao)
        f.setNation(m_services.nationDao->findById(value.toLongLong()));
    else if (which == QLatin1String("league") && m_services.leagueDao)
        f.setLeague(m_services.leagueDao->findById(value.toLongLong()));
    else if (which == QLatin1String("club") && m_services.clubDao)
        f.setClub(m_services.clubDao->findById(value.toLongLong()));
    else if (which == QLatin1String("sort"))
        f.selectSort(value.toString());
    refresh();
}

// ---------------------------------------------------------------------------------------------

MultiSellModel::MultiSellModel(QObject* parent)
    : MultiSellModel(ClubServices{}, parent) {
    m_findsServices = true;
}

MultiSellModel::MultiSellModel(const ClubServices& services, QObject* parent)
    : QObject(parent)
    , m_services(services) {
    refresh();
}

MultiSellModel::~MultiSellModel() = default;

void MultiSellModel::classBegin() {
    if (!m_findsServices) return;
    m_services = ClubServices::of(this);
    refresh();
}

// Rebuilds one entry for each category, in the order of the category index, so an entry's position
// is the number sell() expects. Without services the default stats stay, and the screen still
// shows all categories with nothing to sell.
void MultiSellModel::refresh() {
    m_categories.clear();
    std::vector<MultiSellStats> stats(MultiSellService::kCategoryCount);
    if (m_services.ready()) stats = MultiSellService(*m_services.cardService).computeStats();
    for (int i = 0; i < MultiSellService::kCategoryCount; ++i) {
        const auto& s = stats[static_cast<size_t>(i)];
        QVariantMap entry{{"key", QString::fromLatin1(MultiSellService::categoryKey(i))},
                          {"count", QVariant::fromValue<qint64>(s.howManyCards)},
                          {"coins", QVariant::fromValue<qint64>(s.howManySc)},
                          {"coinsShort", formatShortNumber(s.howManySc)}};
        // The picture is the best card if there is one, else the badge of the best club, else an
        // empty face, so "bestFace" is present in each entry.
        if (s.bestCard)
            entry["bestFace"] = cardviews::inventoryFace(*s.bestCard, cardviews::CardSource::of(this));
        else if (s.bestClub && s.bestClub->club)
            entry["bestFace"] = cardviews::badgeFace(*s.bestClub->club);
        else
            entry["bestFace"] = cardviews::emptyFace();
        m_categories.append(entry);
    }
    Q_EMIT statsChanged();
}

// Starts the sale of one category and returns whether it began. The lists are gathered anew
// instead of being taken from the shown stats, so the sale covers what the club holds now. Badges
// and cards are sold through different arguments of the job, and just one of the two lists is
// filled.
bool MultiSellModel::sell(int index) {
    if (!m_services.ready() || selling()) return false;
    const MultiSellService service(*m_services.cardService);
    std::vector<packs::InventoryCardPtr> cards;
    std::vector<cards::InventoryItemPtr> badges;
    if (index == MultiSellService::kBadgeCategory)
        badges = service.listBadgeDuplicates();
    else
        cards = service.listCardsToSell(index);
    if (cards.empty() && badges.empty()) return false;
    const ClubServices services = m_services;
    m_job = std::make_unique<SellJob>(*m_services.cardService, m_services.cardService->inventoryItemDao(),
                                      [services](std::int64_t coins) { services.addCoins(coins); });
    m_job->afterSale = m_services.checkCoinAchievements;
    connect(m_job.get(), &SellJob::progressChanged, this, &MultiSellModel::saleChanged);
    connect(m_job.get(), &SellJob::finished, this, [this](int sold, int total) {
        // The counts are refreshed before the signals go out, so a screen reacting to the end of
        // the sale already reads the remaining cards.
        refresh();
        Q_EMIT saleChanged();
        Q_EMIT saleFinished(sold, total);
    });
    m_job->start(std::move(cards), std::move(badges));
    Q_EMIT saleChanged();
    return true;
}

void MultiSellModel::cancelSale() {
    if (m_job) m_job->cancel();
}

// ---------------------------------------------------------------------------------------------

CollectionsModel::CollectionsModel(QObject* parent)
    : QObject(parent)
    , m_findsServices(true) {}

CollectionsModel::CollectionsModel(const ClubServices& services, QObject* parent)
    : QObject(parent)
    , m_services(services) {}

void CollectionsModel::classBegin() {
    if (m_findsServices) m_services = ClubServices::of(this);
}

// Returns a have, all and percent triple for each collection, with zero counts while the club or
// its club catalogue is absent. The percentage is formatted from parts per thousand.
QVariantMap CollectionsModel::progress() const {
    CollectionProgress p;
    if (m_services.ready() && m_services.clubDao)
        p = CollectionProgress::compute(*m_services.cardService, *m_services.cardDao, *m_services.clubDao);
    auto pair = [](std::int64_t have, std::int64_t all) {
        return QVariantMap{{"have", QVariant::fromValue<qint64>(have)},
                           {"all", QVariant::fromValue<qint64>(all)},
                           {"percent", formatPerMille(perMille(have, all))}};
    };
    return {{"cards", pair(p.cards, p.cardsAll)},
            {"badges", pair(p.badges, p.badgesAll)},
            {"leagues", pair(p.leagues, p.leaguesAll)},
            {"nations", pair(p.nations, p.nationsAll)},
            {"cardTypes", pair(p.cardTypes, p.cardTypesAll)},
            {"overalls", pair(p.overalls, p.overallsAll)},
            {"total", pair(p.cardsAndBadges, p.cardsAndBadgesAll)},
            {"counter", m_counter}};
}

// Lists the groups of one collection with their progress. Copies without a card are left out
// before counting, and an unknown collection name gives an empty list.
QVariantList CollectionsModel::groups(const QString& collectionType) const {
    QVariantList out;
    const auto type = collectionTypeFromRawValue(collectionType);
    if (!type || !m_services.ready()) return out;
    std::vector<cards::InventoryCardPtr> owned;
    for (const auto& [id, info] : m_services.cardService->myCards())
        if (info.inventoryCard && info.inventoryCard->card) owned.push_back(info.inventoryCard);
    const ProgressItemsCreator creator(m_services.cardDao->cards(),
                                       {m_services.nationDao, m_services.clubDao, m_services.leagueDao});
    std::vector<ProgressItem> items;
    switch (*type) {
    case CollectionType::LEAGUES:
        items = creator.makeLeagueProgressItems(owned);
        break;
    case CollectionType::NATIONS:
        items = creator.makeNationProgressItems(owned);
        break;
    case CollectionType::CARDTYPES:
        items = creator.makeCardTypeProgressItems(owned);
        break;
    case CollectionType::POSITIONS:
        items = creator.makePositionProgressItems(owned);
        break;
    case CollectionType::OVERALLS:
        items = creator.makeProgressItems(owned);
        break;
    }
    const CollectionCardTypeRewardDao rewards;
    for (const auto& item : items) {
        QVariantMap entry{{"key", item.obj},
                          {"have", QVariant::fromValue<qint64>(item.have)},
                          {"all", QVariant::fromValue<qint64>(item.all)},
                          {"value", item.value.value_or(QString())},
                          {"name", item.name},
                          {"image", item.image ? tilePicture(*item.image) : QString()},
                          {"percent", formatPerMille(perMille(item.have, item.all))}};
        bool reward = false, claimed = false, canClaim = false;
        // Rewards exist for card types alone, and only for those with a reward defined; other
        // groups keep all three flags false. A type at 11 of 12 shows its reward but cannot be
        // claimed, at 12 of 12 it can, and once recorded as claimed it cannot again.
        if (*type == CollectionType::CARDTYPES) {
            const auto kind = cards::cardTypeFromRawValue(item.obj.toString());
            if (kind && !cards::makeCollectionRewards(*kind).empty()) {
                reward = true;
                claimed = rewards.hasCardType(item.obj.toString());
                canClaim = !claimed && item.have == item.all;
            }
        }
        entry["reward"] = reward;
        entry["claimed"] = claimed;
        entry["canClaim"] = canClaim;
        out.append(entry);
    }
    return out;
}

// Pays the reward of a complete card type and returns whether it was paid. Completeness is counted
// again here and does not rely on the "canClaim" the screen was given earlier.
bool CollectionsModel::claim(const QString& cardType) {
    const auto kind = cards::cardTypeFromRawValue(cardType);
    if (!kind || !m_services.ready() || !m_services.myPacksDao) return false;
    std::int64_t have = 0, all = 0;
    for (const auto& info : m_services.cardService->countCardsByCardType()) {
        if (info.cardType == *kind) {
            have = info.have;
            all = info.all;
        }
    }
    // A type that the count does not list leaves both numbers at zero. Without the first test zero
    // of zero would pass as complete.
    if (all == 0 || have != all) return false;
    const ClubServices services = m_services;
    const bool paid = claimCollectionReward(*kind, CollectionCardTypeRewardDao(), *m_services.myPacksDao,
                                            [services](std::int64_t coins) { services.addCoins(coins); });
    if (paid) refresh();
    return paid;
}

void CollectionsModel::refresh() {
    ++m_counter;
    Q_EMIT changed();
}

// Names without painted art are dropped first, so fewer than three flags may come back. With no
// random source, the first three in the order of the list are used.
QStringList CollectionsModel::nationFlags() const {
    static const char* const names[] = {"poland", "england", "spain",    "france", "argentina",
                                        "brazil", "germany", "portugal", "italy"};
    std::vector<QString> urls;
    for (const char* name : names)
        if (auto url = art(QStringLiteral("circle_flag_") + QLatin1String(name)); !url.isEmpty())
            urls.push_back(url);
    // Three of the nine, drawn afresh at each showing from the game's own source.
    if (m_services.random && urls.size() >= 3)
        urls = base::CollectionUtils::randomListItems(urls, 3, *m_services.random);
    QStringList out;
    for (size_t i = 0; i < urls.size() && i < 3; ++i)
        out << urls[i];
    return out;
}

// ---------------------------------------------------------------------------------------------

std::int64_t ClubStatsModel::percent(std::int64_t have, std::int64_t all) {
    // Cuts off the fraction instead of rounding: 199 of 200 is 99.5 and shows as 99, so 100 is not
    // reached early. An empty catalogue gives 0 and avoids dividing by zero.
    return all == 0 ? 0
                    : static_cast<std::int64_t>(static_cast<double>(have) * 100.0 / static_cast<double>(all));
}

ClubStatsModel::ClubStatsModel(QObject* parent)
    : QObject(parent)
    , m_findsServices(true) {}

ClubStatsModel::ClubStatsModel(const ClubServices& services, QObject* parent)
    : QObject(parent) {
    count(services);
}

void ClubStatsModel::classBegin() {
    if (m_findsServices) count(ClubServices::of(this));
}

// Counts everything once and stores finished rows, so the figures are a snapshot and do not follow
// later changes to the club. Without services the club figures are zero, while the number of
// opened packs is still read from the stored state.
void ClubStatsModel::count(const ClubServices& services) {
    qCDebug(lc::club).noquote() << "Przeliczamy!!!!!!";
    std::int64_t allCards = 0, myCards = 0, cardsCount = 0, clubValue = 0, bestPack = 0, badges = 0,
                 myBadges = 0, allBadges = 0;
    if (services.ready()) {
        const auto& service = *services.cardService;
        allCards = static_cast<std::int64_t>(services.cardDao->cards().size());
        myCards = static_cast<std::int64_t>(service.collectOwnedCardIds().size());
        cardsCount = static_cast<std::int64_t>(service.myCards().size());
        clubValue = service.computeClubValue(service.myCards());
        // Both the best pack and its price may be missing; the row then shows 0.
        if (service.bestPack() && service.bestPack()->price) bestPack = *service.bestPack()->price;
        // Badges are counted twice over: each one for the total, and each club once for the unique
        // row. Three badges from two clubs give 3 and 2, and a badge without a club id adds to the
        // total only.
        std::set<std::int64_t> clubIds;
        for (const auto& badge : service.inventoryItemDao().loadAll()) {
            ++badges;
            if (badge->club && badge->club->id) clubIds.insert(*badge->club->id);
        }
        myBadges = static_cast<std::int64_t>(clubIds.size());
        if (services.clubDao) allBadges = static_cast<std::int64_t>(services.clubDao->clubs().size());
    }
    const std::int64_t openedPacks = storage::StateService().openedPacks();
    const QLocale locale;
    auto n = [&](std::int64_t v) { return locale.toString(static_cast<qlonglong>(v)); };
    auto row = [](const char* img, const QString& value, const QString& text) {
        return QVariantMap{{"img", QString::fromLatin1(img)}, {"value", value}, {"text", text}};
    };
    auto t = [](const char* key) { return base::Localization::text(QString::fromLatin1(key)); };
    // The order here is the order of the rows. Numbers are grouped by the player's locale, while
    // the percentages in the labels are plain digits.
    m_rows = {row("icon_duplicates", n(cardsCount), t("cards")),
              row("menu_icon_2", n(myCards) + "/" + n(allCards),
                  t("unique_cards") + " (" + QString::number(percent(myCards, allCards)) + "%)"),
              row("icon_coins_cards", n(clubValue), t("sc_in_cards")),
              row("menu_icon_1", n(openedPacks), t("opened_packs")),
              row("favourites_icon", n(bestPack), t("best_pack")),
              row("icon_badges", n(badges), t("badges")),
              row("icon_club", n(myBadges) + "/" + n(allBadges),
                  t("unique_badges") + " (" + QString::number(percent(myBadges, allBadges)) + "%)")};
}

} // namespace zorv::club
