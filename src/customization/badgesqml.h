#pragma once

#include "customization/badgeeditor.h"

#include <QColor>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace zorv::customization {

// The badge creator's state: the badge being edited (drawn from its three words), the colour
// slots and layer counts of both kinds, and the colour dialog's flag and target. Built on a preset
// (`presetId`) or on an owner's badge (the clan screens, in C++), edited in place.
class CustomBadgeObservableObject : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int presetId READ presetId WRITE setPresetId NOTIFY badgeChanged)
    Q_PROPERTY(qint64 badge1 READ badge1 NOTIFY badgeChanged)
    Q_PROPERTY(qint64 badge2 READ badge2 NOTIFY badgeChanged)
    Q_PROPERTY(qint64 badge3 READ badge3 NOTIFY badgeChanged)
    Q_PROPERTY(int x READ x NOTIFY badgeChanged)
    Q_PROPERTY(int y READ y NOTIFY badgeChanged)
    Q_PROPERTY(int scale READ scale NOTIFY badgeChanged)
    Q_PROPERTY(bool flipped READ flipped NOTIFY badgeChanged)
    Q_PROPERTY(QVariantList patternSlots READ patternSlots NOTIFY badgeChanged)
    Q_PROPERTY(QVariantList shapeSlots READ shapeSlots NOTIFY badgeChanged)
    Q_PROPERTY(int patternLayers READ patternLayers NOTIFY badgeChanged)
    Q_PROPERTY(int shapeLayers READ shapeLayers NOTIFY badgeChanged)
    Q_PROPERTY(bool showColorDailog MEMBER m_showColorDialog NOTIFY showColorDailogChanged)

public:
    explicit CustomBadgeObservableObject(QObject* parent = nullptr);
    // `presetId`: the preset the owner's badge was made from, -1 for none.
    CustomBadgeObservableObject(ui::CustomBadge& owned, int presetId = -1, QObject* parent = nullptr);

    int presetId() const { return m_presetId; }
    void setPresetId(int id);
    qint64 badge1() const { return m_editor->badge().packPartInfos(); }
    qint64 badge2() const { return m_editor->badge().packColors(ui::BadgePartType::PATTERN); }
    qint64 badge3() const { return m_editor->badge().packColors(ui::BadgePartType::SHAPE); }
    int x() const;
    int y() const;
    int scale() const;
    bool flipped() const;
    const ui::CustomBadge& badge() const { return m_editor->badge(); }
    QVariantList patternSlots() const { return slotColors(0); }
    QVariantList shapeSlots() const { return slotColors(1); }
    int patternLayers() const { return colorsCount(0); }
    int shapeLayers() const { return colorsCount(1); }

    // kind: 0 the pattern, 1 the shape.
    Q_INVOKABLE QStringList partNames(int kind) const;
    Q_INVOKABLE int colorsCount(int kind) const;
    Q_INVOKABLE QVariantList slotColors(int kind) const;
    Q_INVOKABLE void selectPart(int kind, const QString& name);
    Q_INVOKABLE void armColor(int kind, int slot);
    Q_INVOKABLE void chooseColor(const QColor& color);
    Q_INVOKABLE void tick(bool right, bool left, bool up, bool down);
    Q_INVOKABLE void setScale(double sliderValue);
    Q_INVOKABLE void toggleFlip();

Q_SIGNALS:
    void badgeChanged();
    void showColorDailogChanged();

private:
    const ui::BadgePartOnMyBadge& pattern() const;

    ui::CustomBadge m_ownBadge;
    std::unique_ptr<BadgeEditor> m_editor;
    int m_presetId = -1;
    int m_kind = 0;
    int m_slot = -1;
    bool m_showColorDialog = false;
};

} // namespace zorv::customization
