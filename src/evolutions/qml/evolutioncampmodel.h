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

public:
    explicit EvolutionCampModel(QObject* parent = nullptr);

    bool inProgress() const { return m_inProgress; }
    QString error() const { return m_error; }
    QVariantList groups() const;
    bool adReady() const;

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

private:
    void fail(const QString& key, std::optional<std::int64_t> code = std::nullopt);
    bool beginRequest();
    void tick();

    bool m_inProgress = true;
    QString m_error;
    std::map<std::int64_t, CampEvoInfo> m_list;
    QTimer m_timer;
};

} // namespace zorv::evolutions
