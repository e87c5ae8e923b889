/*
 * Connects QML to the card rules, the catalogue and the card pictures. Face helpers look up a
 * card, club or manager and return a plain map for a delegate. The browser model writes each
 * choice into its current filters, then refreshes a data set whose result goes to the list model.
 * In-action photos are decoded into one shared store before their address is published, and the
 * "cardphoto" image provider reads that store, the downloaded looks or the bundle, depending on
 * the prefix of the requested id.
 */
#include "cardviews/cardviewsqml.h"

#include "art/artpainter.h"
#include "art/portraitpainter.h"
#include "base/localization.h"
#include "base/logging.h"
#include "cards/cardpresentation.h"
#include "cards/contentswitch.h"
#include "cards/lookimages.h"
#include "cardviews/cardphoto.h"
#include "cardviews/cardsource.h"
#include "cardviews/cellrules.h"
#include "storage/firebaseimagecache.h"

#include <QDebug>
#include <QHash>
#include <QQmlEngine>
#include <QTimer>

#include <algorithm>
#include <map>
#include <set>

namespace zorv::cardviews {

namespace {

// Duplicates collapse into one entry, and a value that does not convert to a number goes in as 0.
std::unordered_set<std::int64_t> idSet(const QVariantList& list) {
    std::unordered_set<std::int64_t> ids;
    for (const QVariant& v : list)
        ids.insert(v.toLongLong());
    return ids;
}

QString art(const QString& name) {
    return QStringLiteral("image://art/") + name;
}

} // namespace

bool CardFaces::realPictures() {
    return cards::realContentEnabled();
}

CardFiltersInfo* CardFilterStates::forScreen(const QString& key) {
    // Without a shared cache in FilterStates the filters come from this object's own one. Both
    // sides of the conditional are existing objects, so nothing is copied and the address taken
    // here stays valid.
    FiltersCache* cache = FilterStates::of(this).cache;
    CardFiltersInfo* filters = &(cache ? *cache : m_ownCache).findFilters(key);
    // The state outlives every screen that shows it: QML must not take it over.
    QQmlEngine::setObjectOwnership(filters, QQmlEngine::CppOwnership);
    return filters;
}

CardFiltersInfo* CardFilterStates::tradeOwnCards() {
    AdditionalFilters* additional = FilterStates::of(this).additional;
    CardFiltersInfo* filters = &(additional ? *additional : m_ownAdditional).cardFiltersInfoForResult();
    // QML takes over a parentless object returned by an invokable method unless told otherwise,
    // and its garbage collector could then delete filters that are still in use.
    QQmlEngine::setObjectOwnership(filters, QQmlEngine::CppOwnership);
    return filters;
}

QVariantMap CardFaces::card(qint64 cardId) const {
    const CardSource& source = CardSource::of(this);
    const cards::CardPtr c = source.catalogue().cardDao->cardLookup(cardId);
    return c ? cardFace(*c, source) : emptyFace();
}

QVariantMap CardFaces::sampleOfKind(const QString& cardType) const {
    const auto kind = cards::cardTypeFromRawValue(cardType);
    if (!kind) return emptyFace();
    const CardSource& source = CardSource::of(this);
    const auto& all = source.catalogue().cardDao->cards();
    cards::CardPtr best;
    // The strict comparison keeps the first card among equals: with overalls 88, 91 and 91 the
    // earlier 91 wins, so the sample is stable for a given catalogue order.
    for (const cards::CardPtr& c : all)
        if (c->cardType == *kind && (!best || c->overall > best->overall)) best = c;
    if (best) return cardFace(*best, source);
    // A kind no shipped card has yet (downloaded content brings them): a gold card in its look.
    for (const cards::CardPtr& c : all)
        if (c->cardType == cards::CardType::RARE_GOLD && (!best || c->overall > best->overall)) best = c;
    if (!best) return emptyFace();
    // Works on a copy, since the catalogue's card is shared and changing its kind in place would
    // show up wherever that card is used.
    cards::Card stand = *best;
    stand.cardType = *kind;
    return cardFace(stand, source);
}

QVariantMap CardFaces::inventory(qint64 cardId, bool favorite, bool onSale, bool firstOwner,
                                 int evolvedOverall, const QString& evolvedType) const {
    const CardSource& source = CardSource::of(this);
    cards::InventoryCard copy;
    copy.card = source.catalogue().cardDao->cardLookup(cardId);
    // No inventory entry stands behind this face, so the catalogue id fills in as the inventory
    // id.
    copy.inventoryId = cardId;
    copy.favorite = favorite;
    copy.onSale = onSale;
    copy.firstOwner = firstOwner;
    // A negative overall means not evolved, while 0 already counts as evolved. Each face statistic
    // moves by the same difference: a card of 80 evolved to 84 turns a 77 into 81, and a missing
    // statistic counts as 0 and becomes 4.
    if (evolvedOverall >= 0) {
        copy.evolved = true;
        copy.evolvedOverall = evolvedOverall;
        // An evolution lifts every statistic alike here; the evolution screens pass their own values.
        if (copy.card)
            for (const cards::Stat s : kFaceStats)
                copy.evolvedStats[static_cast<size_t>(s)] =
                    copy.card->vals.get(s).value_or(0) + (evolvedOverall - copy.card->overall);
    }
    // Applied apart from the overall, so a copy can take on an evolved kind without being marked
    // evolved. Text that names no kind gives no evolved kind.
    if (!evolvedType.isEmpty()) copy.evolvedCardType = cards::cardTypeFromRawValue(evolvedType);
    return inventoryFace(copy, source);
}

QVariantMap CardFaces::badge(qint64 clubId) const {
    const auto club = CardSource::of(this).catalogue().clubDao->findById(clubId);
    return club ? badgeFace(*club) : emptyFace();
}

QVariantMap CardFaces::manager(qint64 managerId, const QString& name, qint64 nationId, qint64 leagueId,
                               const QString& cardType) const {
    const cards::CardType kind = cards::cardTypeFromRawValue(cardType).value_or(cards::CardType::RARE_GOLD);
    // The text colours are taken from rare gold whatever kind is passed; only the mini card image
    // follows the kind.
    const cards::CardPresentation& gold = cards::findPresentation(cards::CardType::RARE_GOLD);
    const bool real = cards::realContentEnabled();
    const QString photoName = QStringLiteral("man%1").arg(managerId);
    // Without a shipped photo a manager gets a painted face, as every player card does: the
    // portraits take ids of up to nine digits, so managers have theirs far above the players'.
    constexpr qint64 kManagerPortraitIds = 900'000'000;
    // Manager 42 becomes portrait 900000042 and is shown as "player_900000042".
    const qint64 portraitId = kManagerPortraitIds + managerId;
    // Also false while real content is off, because the loader then returns nothing; the manager
    // falls through to the painted portrait.
    const bool shipped = loadBundledImage(photoName).has_value();
    // Registered before the map below hands out the portrait's name, so the nation is on record by
    // the time a view asks for the picture. An id of 0 or less gets no portrait and shows the
    // placeholder "0".
    if (!shipped && managerId > 0) art::rememberPlayer(portraitId, {0, nationId, false, true});
    return {{QStringLiteral("valid"), true},
            {QStringLiteral("miniCardImage"), cards::miniCardImageSource(kind)},
            {QStringLiteral("leagueImage"),
             art(real ? QStringLiteral("l_%1").arg(leagueId) : QStringLiteral("club_0"))},
            {QStringLiteral("flagImage"), art(QStringLiteral("f_%1").arg(nationId))},
            {QStringLiteral("upperName"), name.toUpper()},
            {QStringLiteral("nameColor"), gold.nameColor},
            {QStringLiteral("overallColor"), gold.overallAndPositionColor},
            {QStringLiteral("letter"), base::Localization::text(QStringLiteral("M"))},
            {QStringLiteral("photo"), shipped         ? QStringLiteral("image://cardphoto/") + photoName
                                      : managerId > 0 ? art(QStringLiteral("player_%1").arg(portraitId))
                                                      : art(QStringLiteral("0"))}};
}

QStringList CardFaces::allKinds() const {
    QStringList kinds;
    for (const cards::CardType t : cards::allCardTypes())
        kinds.append(cards::rawValueString(t));
    return kinds;
}

bool CardFaces::knowsArt(const QString& name) const {
    return art::ArtPainter::knowsName(name);
}

QVariantMap CardFaces::chemistryMarker(const QVariant& playerChemistry, bool okPosition, int subsIcon) const {
    std::optional<int> chemistry;
    // Null or undefined from QML means no chemistry value at all, which is passed on as an empty
    // optional and not as 0.
    if (playerChemistry.isValid() && !playerChemistry.isNull()) chemistry = playerChemistry.toInt();
    const auto marker = chemistryMarkerImage(chemistry, okPosition, subsIcon);
    return {{QStringLiteral("show"), marker.has_value()},
            {QStringLiteral("name"), marker.value_or(QString())}};
}

QString CardFaces::staminaColor(int stamina) const {
    return cardviews::staminaColor(stamina);
}

QString CardFaces::statusIcon(const QVariant& mask) const {
    // An absent mask gives no icon here, while a mask of 0 is still passed to the icon rule.
    if (!mask.isValid() || mask.isNull()) return {};
    return statusIconName(mask.toInt());
}

QString CardFaces::countLine(int have, int all, bool showHave) const {
    return cardviews::countLine(have, all, showHave);
}

QString CardFaces::countUpText(qint64 value, double t) const {
    return cardviews::countUpText(value, t);
}

QString CardFaces::favouritesIcon(int option) const {
    // QML can pass any int, so it is brought into the enum's range before the cast: -1 becomes 0
    // and 7 becomes 2.
    return favouritesIconName(static_cast<FavouritesOption>(std::clamp(option, 0, 2)));
}

QString CardFaces::genderLabel(int option) const {
    return base::Localization::text(genderLabelKey(static_cast<GenderOption>(std::clamp(option, 0, 2))));
}

int CardFaces::nextGender(int option) const {
    return static_cast<int>(nextGenderOption(static_cast<GenderOption>(std::clamp(option, 0, 2))));
}

QString CardFaces::normalizeSearchText(const QString& text) const {
    return cardviews::normalizeSearchText(text);
}

QString CardFaces::lookColor(const QString& cardType, const QString& which) const {
    const auto kind = cards::cardTypeFromRawValue(cardType);
    // Unknown kinds get white, so a binding always receives a usable colour. For a known kind, a
    // name other than "name" or "properties" falls to the overall and position colour.
    if (!kind) return QStringLiteral("#ffffff");
    const cards::CardPresentation& look = cards::findPresentation(*kind);
    if (which == QLatin1String("name")) return look.nameColor;
    if (which == QLatin1String("properties")) return look.propertiesColor;
    return look.overallAndPositionColor;
}

// The list model is both a child of this object and held by a unique_ptr. Members are destroyed
// before the QObject base deletes its children, so the model has already left the child list and
// is freed once.
AllCardsBrowserModel::AllCardsBrowserModel(QObject* parent)
    : QObject(parent)
    , m_ownFilters(std::make_unique<CardFiltersInfo>())
    , m_model(std::make_unique<CardListModel>(this)) {
    // Gives m_filters its first value; the other methods dereference it without a null check.
    setFilters(m_ownFilters.get());
}

// Null switches back to the browser's own filters, so m_filters never becomes null here. The list
// is not rebuilt by the switch: the new filters take effect on it at the next refresh.
void AllCardsBrowserModel::setFilters(CardFiltersInfo* filters) {
    if (!filters) filters = m_ownFilters.get();
    if (m_filters == filters) return;
    // Without this, changes to the previous filters would still be announced as changes of the
    // current ones. On the first call the connection is empty and this does nothing.
    QObject::disconnect(m_filtersConnection);
    m_filters = filters;
    m_filtersConnection =
        connect(filters, &CardFiltersInfo::changed, this, &AllCardsBrowserModel::filtersChanged);
    Q_EMIT filtersChanged();
}

bool AllCardsBrowserModel::quickOptionActive() const {
    const CardFiltersInfo& f = *m_filters;
    // The gender choice counts only while its option is shown, so a hidden setting cannot light
    // the indicator.
    return f.zoomed() || f.onlyNotOwned() || f.makeGridSort().gridSortType != cards::GridSortType::OVR ||
           (f.genderOption() != GenderOption::BOTH_GENDERS && !f.hideGenderOption());
}

// Runs its body once and then reuses the data set. The id lists are copied into sets at that
// moment, so the data set works with what they held then.
void AllCardsBrowserModel::ensureDataSet() {
    if (m_dataSet) return;
    // The data set lives in this browser, so its readers may look through it for the catalogue.
    AllCardsDataSet::LoadAllCards load = [this] { return CardSource::of(this).catalogue().cardDao->cards(); };
    // An empty list means no restriction, not an empty result. Otherwise the filter keeps the
    // catalogue's order.
    if (!m_onlyCardIds.isEmpty())
        load = [this, only = idSet(m_onlyCardIds)] {
            std::vector<cards::CardPtr> out;
            for (const cards::CardPtr& card : CardSource::of(this).catalogue().cardDao->cards())
                if (only.count(card->id)) out.push_back(card);
            return out;
        };
    // Owned ids are passed as a function and not as a set, so they are collected when the data set
    // asks for them and are not frozen here.
    m_dataSet =
        std::make_unique<AllCardsDataSet>(std::move(load), idSet(m_excludePlayerIds), idSet(m_excludeCardIds),
                                          [this] { return OwnedCardIds::of(this)(); });
    // Set before refresh() first runs the data set, so its first result already reaches the list
    // model.
    m_dataSet->onChanged = [this](const std::vector<cards::CardPtr>& data) { m_model->setCards(data); };
}

void AllCardsBrowserModel::refresh() {
    ensureDataSet();
    m_dataSet->refresh(*m_filters);
    // Raised before the signal, so a handler that reads the count sees the new value.
    ++m_refreshCount;
    Q_EMIT refreshed();
}

void AllCardsBrowserModel::search(const QString& text) {
    qCDebug(lc::cards).noquote() << text;
    m_filters->setCardName(cardviews::normalizeSearchText(text));
    // The filter changes at once, but the list is rebuilt only when control returns to the event
    // loop. With this as the context object, a pending refresh is dropped if the browser is
    // destroyed first.
    QTimer::singleShot(0, this, &AllCardsBrowserModel::refresh);
}

void AllCardsBrowserModel::clearSearch() {
    m_filters->setCardName(QString());
    refresh();
}

// Each entry's "value" is in the form that choose() takes back for the same name. An unknown name
// gives an empty list.
QVariantList AllCardsBrowserModel::choices(const QString& which) const {
    QVariantList out;
    const auto& cat = CardSource::of(this).catalogue();
    const auto& cards = cat.cardDao->cards();
    if (which == QLatin1String("position")) {
        // A fixed list in display order, not read from the cards, so a position is offered even if
        // no card plays it. "GK" takes its label from the text "pos_gk".
        static const QStringList order = {"GK",  "RB", "RWB", "CB", "LB", "LWB", "CDM", "CM",
                                          "CAM", "RM", "LM",  "RW", "LW", "CF",  "ST"};
        for (const QString& p : order)
            out.append(QVariantMap{{"value", p}, {"label", base::Localization::text("pos_" + p.toLower())}});
    } else if (which == QLatin1String("overall")) {
        // Removes duplicates and sorts from high to low in one step: 84, 91, 84 gives 91, 84.
        std::set<std::int64_t, std::greater<>> ratings;
        for (const auto& c : cards)
            ratings.insert(c->overall);
        for (const std::int64_t r : ratings)
            out.append(QVariantMap{{"value", static_cast<qint64>(r)}, {"label", QString::number(r)}});
    } else if (which == QLatin1String("cardtype")) {
        // Collecting indices lists the kinds in the order of allCardTypes(), which depends on
        // cardTypeIndex() being the position in that list.
        std::set<int> used;
        for (const auto& c : cards)
            used.insert(cards::cardTypeIndex(c->cardType));
        for (const int i : used) {
            const cards::CardType t = cards::allCardTypes()[static_cast<size_t>(i)];
            out.append(QVariantMap{{"value", cards::rawValueString(t)},
                                   {"label", cards::findPresentation(t).name.trimmed()},
                                   {"image", cards::miniCardImageSource(t)}});
        }
    } else if (which == QLatin1String("nation") || which == QLatin1String("league") ||
               which == QLatin1String("club")) {
        // Only what some card belongs to, most cards first.
        std::map<std::int64_t, int> counts;
        for (const auto& c : cards)
            ++counts[which == QLatin1String("nation")   ? c->nationId
                     : which == QLatin1String("league") ? c->leagueId
                                                        : c->clubId];
        std::vector<std::pair<std::int64_t, int>> sorted(counts.begin(), counts.end());
        // The map hands over ids in ascending order and the stable sort keeps that order for ties:
        // counts of 3 for id 7, 5 for id 12 and 3 for id 20 give 12, 7, 20.
        std::stable_sort(sorted.begin(), sorted.end(), [](auto& a, auto& b) { return a.second > b.second; });
        const bool real = cards::realContentEnabled();
        for (const auto& [id, n] : sorted) {
            QString label;
            QString image;
            if (which == QLatin1String("nation")) {
                const auto nation = cat.nationDao->findById(id);
                // An id on a card without a matching record has nothing to show and is left out;
                // the same holds for leagues and clubs below.
                if (!nation) continue;
                // The stored nation name is used as a text key and translated, whereas leagues and
                // clubs show their stored names directly.
                label = base::Localization::text(nation->name.value_or(QString()));
                image = art(QStringLiteral("f_%1").arg(id));
            } else if (which == QLatin1String("league")) {
                const auto league = cat.leagueDao->findById(id);
                if (!league) continue;
                label = league->name.value_or(league->code.value_or(QString()));
                image = art(real ? QStringLiteral("l_%1").arg(id) : QStringLiteral("club_0"));
            } else {
                const auto club = cat.clubDao->findById(id);
                if (!club) continue;
                label = club->shortName.value_or(QString());
                image = art(real ? QStringLiteral("club_%1").arg(id) : QStringLiteral("club_0"));
            }
            out.append(QVariantMap{{"value", static_cast<qint64>(id)}, {"label", label}, {"image", image}});
        }
    }
    return out;
}

void AllCardsBrowserModel::choose(const QString& which, const QVariant& value) {
    const auto& cat = CardSource::of(this).catalogue();
    CardFiltersInfo& f = *m_filters;
    if (which == QLatin1String("position"))
        f.setPosition(value.toString());
    else if (which == QLatin1String("overall"))
        f.setOverall(value.toLongLong());
    else if (which == QLatin1String("cardtype"))
        f.setCardType(cards::cardTypeFromRawValue(value.toString()));
    else if (which == QLatin1String("nation"))
        f.setNation(cat.nationDao->findById(value.toLongLong()));
    else if (which == QLatin1String("league"))
        f.setLeague(cat.leagueDao->findById(value.toLongLong()));
    else if (which == QLatin1String("club"))
        f.setClub(cat.clubDao->findById(value.toLongLong()));
    else if (which == QLatin1String("sort"))
        f.selectSort(value.toString());
    // Runs for each choice, even when the name matched nothing above and the filters are
    // unchanged.
    refresh();
}

void AllCardsBrowserModel::toggleOnlyNotOwned() {
    m_filters->setOnlyNotOwned(!m_filters->onlyNotOwned());
    refresh();
}

void AllCardsBrowserModel::toggleZoom() {
    m_filters->setZoomed(!m_filters->zoomed()); // the grid's look only: no new list
}

void AllCardsBrowserModel::cycleGender() {
    m_filters->setGenderOption(nextGenderOption(m_filters->genderOption()));
    refresh();
}

// Returns true if it cleared the sort and rebuilt the list, which happens when a sort other than
// OVR is set or the chooser is open. On false the filters are untouched.
bool AllCardsBrowserModel::sortItemClears(bool sortChooserOpen) {
    if (m_filters->makeGridSort().gridSortType != cards::GridSortType::OVR || sortChooserOpen) {
        m_filters->setGridSortType(std::nullopt);
        refresh();
        return true;
    }
    return false;
}

QVariantMap AllCardsBrowserModel::faceAt(int row) const {
    // A row outside the list produces an invalid index, for which data() returns nothing, so the
    // result is an empty map.
    return m_model->data(m_model->index(row), CardListModel::FaceRole).toMap();
}

namespace {

// Both members hold the same keys; order records when each was first added, so the oldest can be
// dropped. A change to one must be matched in the other.
struct DecodedPhotos {
    QHash<QString, QImage> images;
    QStringList order;
};
DecodedPhotos& decodedPhotos() {
    static DecodedPhotos photos;
    return photos;
}
constexpr int kKeptInActionPhotos = 300;

} // namespace

void InActionPhoto::setCardId(qint64 id) {
    if (m_cardId == id) return;
    m_cardId = id;
    // Cleared before load(), which stops when a source is already set. The signal in between lets
    // the view drop the previous card's photo while the new one is fetched.
    m_source.clear();
    Q_EMIT changed();
    load();
}

void InActionPhoto::setOnServer(bool value) {
    if (m_onServer == value) return;
    m_onServer = value;
    Q_EMIT changed();
    load();
}

void InActionPhoto::componentComplete() {
    m_complete = true;
    // Every card view holds one of these, so the photo provider is in place before any photo loads.
    if (QQmlEngine* engine = qmlEngine(this)) installCardPhotoProvider(*engine);
    load();
}

// Tries the cheapest place first: the decoded store, then the cached bytes, then a download. It is
// called after each property change, and the guard stops it until the component is complete, the
// photo is on the server, the id is positive and no source is set yet.
void InActionPhoto::load() {
    if (!m_complete || !m_onServer || m_cardId <= 0 || !m_source.isEmpty()) return;
    const QString key = QString::number(m_cardId);
    if (decodedPhotos().images.contains(key)) {
        m_source = QStringLiteral("image://cardphoto/inaction/") + key;
        Q_EMIT changed();
        return;
    }
    storage::FirebaseImageCache& cache = storage::FirebaseImageCache::shared();
    if (cache.cacheStorage()) {
        if (const auto bytes = cache.cachedImage(key)) {
            m_waiting = true;
            take(*bytes);
            return;
        }
    }
    // The download can finish after this object is gone or has moved to another card. The guarded
    // pointer covers the first case and the id comparison the second: bytes for card 10 are
    // ignored once the view shows card 25.
    QPointer<InActionPhoto> self(this);
    const qint64 requested = m_cardId;
    cache.downloadImage(key, [self, requested](const QByteArray& bytes) {
        if (self && self->m_cardId == requested) self->take(bytes);
    });
}

void InActionPhoto::take(const QByteArray& bytes) {
    // The key comes from the current card and not from the bytes, so a caller must make sure that
    // the bytes belong to m_cardId.
    const QString key = QString::number(m_cardId);
    const QImage image = QImage::fromData(bytes);
    m_waiting = false;
    if (image.isNull()) {
        // Not an image after all: the view keeps its shipped photo.
        qCInfo(lc::cards).noquote() << "In-action photo of card" << key << "does not decode";
        Q_EMIT changed();
        return;
    }
    DecodedPhotos& photos = decodedPhotos();
    // A key enters the order only once, even if two views fetch the same card. The 301st photo
    // pushes out the one added first, however recently it was shown; the new key sits at the end
    // and is never the one dropped.
    if (!photos.images.contains(key)) {
        photos.order.append(key);
        if (photos.order.size() > kKeptInActionPhotos) photos.images.remove(photos.order.takeFirst());
    }
    photos.images.insert(key, image);
    // Published only after the image is stored, since the signal can make a view request it
    // straight away.
    m_source = QStringLiteral("image://cardphoto/inaction/") + key;
    Q_EMIT changed();
}

QImage InActionPhoto::decoded(const QString& key) {
    return decodedPhotos().images.value(key);
}

CardPhotoImageProvider::CardPhotoImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Image) {}

QImage CardPhotoImageProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    // The numbers are the prefix lengths: "inaction/512" is looked up as "512" and "look/ab12" as
    // "ab12". An id without either prefix is a bundle name such as "man42". A miss in each case
    // gives a null image.
    QImage image = id.startsWith(QLatin1String("inaction/")) ? InActionPhoto::decoded(id.mid(9))
                   : id.startsWith(QLatin1String("look/"))   ? downloadedLookImage(id.mid(5))
                                                             : loadBundledImage(id).value_or(QImage());
    // An image not laid out yet asks for 0 by 0: it gets the picture unscaled, not a null image.
    if (!image.isNull() && requestedSize.width() > 0 && requestedSize.height() > 0)
        image = image.scaled(requestedSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (size) *size = image.size();
    return image;
}

// Runs for every completed photo component, so it must bear repetition: the provider is added once
// per engine, which then owns it, and setting the look source again installs the same function.
void installCardPhotoProvider(QQmlEngine& engine) {
    if (!engine.imageProvider(QStringLiteral("cardphoto")))
        engine.addImageProvider(QStringLiteral("cardphoto"), new CardPhotoImageProvider);
    // From now on every view that shows a kind's background draws its downloaded design from here.
    cards::setDownloadedLookSource([](const QByteArray& encoded) {
        const QString id = downloadedLookImageId(encoded);
        // A refused design must stay an empty text; with the prefix added it would look like a
        // real address and hide the refusal.
        return id.isEmpty() ? QString() : QStringLiteral("image://cardphoto/") + id;
    });
}

} // namespace zorv::cardviews
