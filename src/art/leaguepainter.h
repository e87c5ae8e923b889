#pragma once

#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace zorv::art {

// The weekend league's pictures: the rank shields "reward1".."reward10", the top-100 tiers "top1",
// "top10", "top25", "top50", "top100", the place shield "fc_shield", the ladder marker
// "fut_champions_small", the home buttons "crown" and "icon_finish" and the screens' wallpapers
// "maziaje2", "tlotest", "background_maziaje".
bool isLeagueArt(const QString& name);
void paintLeagueArt(QPainter& p, const QRectF& r, const QString& name);
const QStringList& leagueArtNames();

} // namespace zorv::art
