#pragma once

#include "ui/customartitems.h"

#include <QQuickImageProvider>

class QQmlEngine;

namespace zorv::art {

// Answers image://art/<name> for every view: the pictures are painted, never loaded from files.
// It also paints the masks the kit, badge, avatar and grass drawings of its engine tint.
class ArtImageProvider : public QQuickImageProvider, public ui::LayerMasks {
public:
    ArtImageProvider();
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
    // Painted straight, not kept: the drawings keep their own cache of tinted layers, so the masks
    // are not kept on disk at every size asked.
    QImage mask(const QString& name, QSize size) const override;

    // True when the name has art; an unknown name shows the neutral placeholder.
    static bool knowsName(const QString& name);
};

// Registers the provider under the id "art" (the engine takes ownership; its drawings find their
// masks there) and puts the disk cache in the documents folder.
void installImageProvider(QQmlEngine& engine);

} // namespace zorv::art
