#pragma once

#include "cardviews/allcardsdataset.h"
#include "cardviews/cardfilters.h"
#include "cardviews/cardlistmodel.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickImageProvider>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>

class QQmlEngine;
class QJSEngine;

namespace zorv::cardviews {

struct CardFiltersInfoForeign {
    Q_GADGET
    QML_FOREIGN(zorv::cardviews::CardFiltersInfo)
    QML_NAMED_ELEMENT(CardFiltersInfo)
};

struct ClubFiltersInfoForeign {
    Q_GADGET
    QML_FOREIGN(zorv::cardviews::ClubFiltersInfo)
    QML_NAMED_ELEMENT(ClubFiltersInfo)
};

struct CardListModelForeign {
    Q_GADGET
    QML_FOREIGN(zorv::cardviews::CardListModel)
    QML_NAMED_ELEMENT(CardListModel)
    QML_UNCREATABLE("made by the browsers")
};

// The card faces and cell rules for the views: everything a view binds to comes from here, so the
// views only place what they are given.
class CardFaces : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool realPictures READ realPictures CONSTANT)

public:
    using QObject::QObject;
    static bool realPictures();

    Q_INVOKABLE QVariantMap card(qint64 cardId) const;
    // The highest-rated catalogue card of a kind (a fixture's "card of every look").
    Q_INVOKABLE QVariantMap sampleOfKind(const QString& cardType) const;
    // An owned copy of a catalogue card; evolvedType "" and evolvedOverall -1 mean not evolved.
    Q_INVOKABLE QVariantMap inventory(qint64 cardId, bool favorite = false, bool onSale = false,
                                      bool firstOwner = true, int evolvedOverall = -1,
                                      const QString& evolvedType = {}) const;
    Q_INVOKABLE QVariantMap badge(qint64 clubId) const;
    // A manager slot: its kind's artwork, league, nation and name.
    Q_INVOKABLE QVariantMap manager(qint64 managerId, const QString& name, qint64 nationId, qint64 leagueId,
                                    const QString& cardType) const;
    Q_INVOKABLE QStringList allKinds() const;
    Q_INVOKABLE bool knowsArt(const QString& name) const;

    // playerChemistry: undefined or -1 for none. {show, name}
    Q_INVOKABLE QVariantMap chemistryMarker(const QVariant& playerChemistry, bool okPosition,
                                            int subsIcon) const;
    Q_INVOKABLE QString staminaColor(int stamina) const;
    Q_INVOKABLE QString statusIcon(const QVariant& mask) const;
    Q_INVOKABLE QString countLine(int have, int all, bool showHave) const;
    Q_INVOKABLE QString countUpText(qint64 value, double t) const;
    Q_INVOKABLE QString favouritesIcon(int option) const;
    Q_INVOKABLE QString genderLabel(int option) const;
    Q_INVOKABLE int nextGender(int option) const;
    Q_INVOKABLE QString normalizeSearchText(const QString& text) const;
    Q_INVOKABLE QString lookColor(const QString& cardType, const QString& which) const;
};

// The filter states that outlive a screen, as the screens ask for them: the state the run keeps for
// a screen key, and the trade chooser's. Where nothing is wired (a test's engine, the screenshot
// tool) this engine's own states stand in, kept as long as the engine.
class CardFilterStates : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(zorv::cardviews::CardFiltersInfo* tradeOwnCards READ tradeOwnCards CONSTANT)

public:
    using QObject::QObject;
    Q_INVOKABLE zorv::cardviews::CardFiltersInfo* forScreen(const QString& key);
    CardFiltersInfo* tradeOwnCards();

private:
    FiltersCache m_ownCache;
    AdditionalFilters m_ownAdditional;
};

// The all-cards browser's list and its filter choices: the data set, the model the grid shows, the
// search and the quick-menu rules.
class AllCardsBrowserModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zorv::cardviews::CardFiltersInfo* filters READ filters WRITE setFilters NOTIFY filtersChanged)
    Q_PROPERTY(zorv::cardviews::CardListModel* cards READ cards CONSTANT)
    Q_PROPERTY(QVariantList excludePlayerIds MEMBER m_excludePlayerIds)
    Q_PROPERTY(QVariantList excludeCardIds MEMBER m_excludeCardIds)
    // When not empty, the browser lists only these catalogue cards (a quiz's own offer).
    Q_PROPERTY(QVariantList onlyCardIds MEMBER m_onlyCardIds)
    Q_PROPERTY(bool quickOptionActive READ quickOptionActive NOTIFY filtersChanged)
    Q_PROPERTY(int refreshCount READ refreshCount NOTIFY refreshed)

public:
    explicit AllCardsBrowserModel(QObject* parent = nullptr);

    CardFiltersInfo* filters() const { return m_filters; }
    void setFilters(CardFiltersInfo* filters);
    CardListModel* cards() const { return m_model.get(); }
    bool quickOptionActive() const;
    int refreshCount() const { return m_refreshCount; }

    Q_INVOKABLE void refresh();
    // Writes the folded text into the name filter and refreshes after this turn of the event loop.
    Q_INVOKABLE void search(const QString& text);
    Q_INVOKABLE void clearSearch();
    // Choices of one chooser ("position", "overall", "cardtype", "nation", "league", "club"):
    // [{value, label, image}]
    Q_INVOKABLE QVariantList choices(const QString& which) const;
    Q_INVOKABLE void choose(const QString& which, const QVariant& value);
    Q_INVOKABLE void toggleOnlyNotOwned();
    Q_INVOKABLE void toggleZoom();
    Q_INVOKABLE void cycleGender();
    // The quick menu's sort item: clears a chosen sort (true) or asks for the sort chooser (false).
    Q_INVOKABLE bool sortItemClears(bool sortChooserOpen);
    Q_INVOKABLE QVariantMap faceAt(int row) const;

Q_SIGNALS:
    void filtersChanged();
    void refreshed();

private:
    void ensureDataSet();

    QPointer<CardFiltersInfo> m_filters;
    std::unique_ptr<CardFiltersInfo> m_ownFilters;
    std::unique_ptr<CardListModel> m_model;
    std::unique_ptr<AllCardsDataSet> m_dataSet;
    QVariantList m_excludePlayerIds;
    QVariantList m_excludeCardIds;
    QVariantList m_onlyCardIds;
    QMetaObject::Connection m_filtersConnection;
    int m_refreshCount = 0;
};

// The downloaded in-action photo of one card view. When the view appears it takes the photo from
// the image cache, else downloads "players/<id>.png" once; `source` is set once the bytes decode.
// `waiting` is true while a cached photo is on its way in (the view then shows no photo at all).
class InActionPhoto : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(qint64 cardId READ cardId WRITE setCardId NOTIFY changed)
    // Not "onServer": QML tools read a name of "on" and a capital as a signal handler.
    Q_PROPERTY(bool photoOnServer READ onServer WRITE setOnServer NOTIFY changed)
    Q_PROPERTY(QString source READ source NOTIFY changed)
    Q_PROPERTY(bool waiting READ waiting NOTIFY changed)

public:
    using QObject::QObject;
    qint64 cardId() const { return m_cardId; }
    void setCardId(qint64 id);
    bool onServer() const { return m_onServer; }
    void setOnServer(bool value);
    QString source() const { return m_source; }
    bool waiting() const { return m_waiting; }

    void classBegin() override {}
    void componentComplete() override;

    // The decoded photos of this run, for the image provider (bounded; oldest leave first).
    static QImage decoded(const QString& key);

Q_SIGNALS:
    void changed();

private:
    void load();
    void take(const QByteArray& bytes);

    qint64 m_cardId = 0;
    bool m_onServer = false;
    bool m_complete = false;
    QString m_source;
    bool m_waiting = false;
};

// Answers image://cardphoto/<bare name> with a bundled photo (real pictures on only).
class CardPhotoImageProvider : public QQuickImageProvider {
public:
    CardPhotoImageProvider();
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};
void installCardPhotoProvider(QQmlEngine& engine);

} // namespace zorv::cardviews
