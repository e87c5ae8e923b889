#pragma once

#include "evolutions/evolutioncamp.h"

#include <QObject>
#include <QTimer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace zorv::evolutions {

// The training camp screens' model: the camp groups with the server's level and seconds (counted
// on here every second), and the start, speed-up and claim actions. Every failure ends the loading
// state and shows its error; a later success clears it.
class EvolutionCampModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool inProgress READ inProgress NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(QVariantList groups READ groups NOTIFY changed)
    // A rewarded advert is loaded (asked again on every change, so the one-second count keeps it
    // current).
    Q_PROPERTY(bool adReady READ adReady NOTIFY changed)
    // Goes up whenever the stored progress may have moved (a load, start or claim), so views that
    // draw cards from it rebuild them then and not on every second's count.
    Q_PROPERTY(int version READ version NOTIFY versionChanged)
    // Goes up on every `changed` (each second's count, a load, an error): a binding that draws from
    // entry() passes it in, so the binding depends on it in a form the QML compiler keeps.
    Q_PROPERTY(int revision READ revision NOTIFY changed)
    // The last search typed in any camp list; it outlives the list views, which are rebuilt after
    // every reload.
    Q_PROPERTY(
        QString lastSearchText READ lastSearchText WRITE setLastSearchText NOTIFY lastSearchTextChanged)

public:
    explicit EvolutionCampModel(QObject* parent = nullptr);

    bool inProgress() const { return m_inProgress; }
    QString error() const { return m_error; }
    QVariantList groups() const;
    bool adReady() const;
    int version() const { return m_version; }
    int revision() const { return m_revision; }
    static QString lastSearchText();
    void setLastSearchText(const QString& text);

    // What the camp's cells and levels screen draw of one group: the card in training (before,
    // after the level in training, after the whole group), the levels with their bonuses and the
    // card after each, the requirements, the cards that may start it, and for a group not started
    // an example catalogue card with its look after every level.
    // `version` is the caller's `version`, read only so that its binding follows it.
    Q_INVOKABLE QVariantMap detail(qint64 groupId, int version = 0) const;
    // One group's entry of `groups` (empty when the list does not hold it); `revision` is the
    // caller's `revision`, read only so that its binding follows the count.
    Q_INVOKABLE QVariantMap entry(qint64 groupId, int revision = 0) const;
    // The ids of the camp groups whose title holds the search text (any case), in list order;
    // `version` as for detail().
    Q_INVOKABLE QVariantList groupIds(const QString& search, int version = 0) const;

    Q_INVOKABLE void loadCampList();
    Q_INVOKABLE void start(qint64 groupId, qint64 inventoryId);
    // Marks the current level as sped up (after the rewarded advert was watched).
    Q_INVOKABLE void speedUp(qint64 groupId);
    // Before the speed-up control is shown: with no advert loaded logs "Ad not ready" and, after a
    // failed load, starts a new one. True when an advert can be shown.
    Q_INVOKABLE bool prepareSpeedUp();
    // Shows the rewarded advert for a level in training that is not sped up yet; the level is sped
    // up only when the player earns the reward. False when nothing was shown.
    Q_INVOKABLE bool watchAdToSpeedUp(qint64 groupId);
    Q_INVOKABLE void claim(qint64 groupId);

Q_SIGNALS:
    void changed();
    void levelClaimed(qint64 groupId);
    void versionChanged();
    void lastSearchTextChanged();

private:
    void fail(const QString& key, std::optional<std::int64_t> code = std::nullopt);
    bool beginRequest();
    void tick();
    void bumpVersion();
    QVariantMap entryOf(const CampEvoInfo& info) const;
    std::vector<const CampEvoInfo*> listOrder() const;
    QVariantMap example(const EvolutionGroup& group) const;

    bool m_inProgress = true;
    QString m_error;
    std::map<std::int64_t, CampEvoInfo> m_list;
    QTimer m_timer;
    int m_version = 0;
    int m_revision = 0;
    mutable std::map<std::int64_t, QVariantMap> m_examples;
};

} // namespace zorv::evolutions
