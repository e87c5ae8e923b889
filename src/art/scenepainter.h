#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

namespace zorv::art {

// The scenes the screens stand on and dress with: the full-screen backgrounds ("background_seasons",
// "background_clans", ...) and home stadiums ("stadium1".."stadium5"), the pitch seen from above and
// its layers ("boiskozcieniem", "field", "grass_lines", "dots_stadium", the formation overlays), the
// walkout's tunnels ("tunel_*"), stage, podiums ("dol_podest*"), triangles ("triangles_*",
// "triangle_right") and hanging banners, the bars, sheets and shadows of the screens, the goal
// overlays and the keeper, the loading frames "loading_0".."loading_18" and a few menu pictures of
// the draft and the store, the draft's prize balls "win0".."win4" and the rail "line" of its
// progress dots.
bool isSceneArt(const QString& name);
// `kit` dresses the penalty keepers ("goal0".."goal7") in their side's colour; the others ignore it.
void paintSceneArt(QPainter& p, const QRectF& r, const QString& name, const QColor& kit = {});
// The keepers' shirt when no side's kit is given.
inline QColor keeperKit() {
    return QColor(0x1b, 0xb3, 0x4a);
}
QSize sceneArtSize(const QString& name);
// The closed names of the family, the pictures of every formation of the catalogue among them.
const QStringList& sceneArtNames();

} // namespace zorv::art
