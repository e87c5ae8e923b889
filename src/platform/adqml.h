#pragma once

#include "platform/adprovider.h"

#include <QObject>
#include <QString>
#include <QtQml/qqml.h>

namespace zorv::platform {

// The simulated advert on screen, as the advert views see it.
struct AdPresentationForeign {
    Q_GADGET
    QML_FOREIGN(zorv::platform::AdPresentation)
    QML_NAMED_ELEMENT(AdPresentation)
    QML_UNCREATABLE("made by the ad service when an advert is presented")
};

// The ad service for views: the window's advert host attaches itself here and shows `presentation`.
class AdService : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(zorv::platform::AdPresentation* presentation READ presentation NOTIFY presentationChanged)
    Q_PROPERTY(bool fillEnabled READ fillEnabled NOTIFY fillEnabledChanged)
    // The ad unit of the main-menu banner (a setting).
    Q_PROPERTY(QString bannerUnitId READ bannerUnitId CONSTANT)

public:
    explicit AdService(QObject* parent = nullptr);

    AdPresentation* presentation() const { return m_provider.presentation(); }
    bool fillEnabled() const { return m_provider.fillEnabled(); }
    QString bannerUnitId() const { return AdUnits::banner(); }

    Q_INVOKABLE void attachHost() { m_provider.attachHost(); }
    Q_INVOKABLE void detachHost() { m_provider.detachHost(); }

Q_SIGNALS:
    void presentationChanged();
    void fillEnabledChanged();

private:
    AdProvider& m_provider;
};

// The banner of an AdView: asks for tracking permission, then loads one banner for `bannerId`.
// Later changes do not reload it. A banner that fails to load stays empty.
class BannerLoader : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString bannerId READ bannerId WRITE setBannerId NOTIFY bannerIdChanged)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)

public:
    enum Status { Idle, Loading, Loaded, Failed };
    Q_ENUM(Status)

    explicit BannerLoader(QObject* parent = nullptr);

    QString bannerId() const { return m_bannerId; }
    void setBannerId(const QString& id);
    Status status() const { return m_status; }

    Q_INVOKABLE void load();

Q_SIGNALS:
    void bannerIdChanged();
    void statusChanged();

private:
    void setStatus(Status status);

    QString m_bannerId;
    Status m_status = Idle;
};

} // namespace zorv::platform
