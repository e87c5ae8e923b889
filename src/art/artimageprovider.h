#pragma once

#include <QQuickImageProvider>

class QQmlEngine;

namespace zorv::art {

// Answers image://art/<name> for every view: the pictures are painted, never loaded from files.
class ArtImageProvider : public QQuickImageProvider {
public:
    ArtImageProvider();
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

    // True when the name has art; an unknown name shows the neutral placeholder.
    static bool knowsName(const QString& name);
};

// Registers the provider under the id "art" (the engine takes ownership) and puts the disk
// cache in the documents folder.
void installImageProvider(QQmlEngine& engine);

} // namespace zorv::art
