#pragma once

#include <QPainter>
#include <QRectF>
#include <QSize>
#include <QString>

namespace zorv::art {

// The pro player's avatar pictures: every layer of the one 1 : 2.1 figure ("pro_man_*",
// "pro_woman_*", the boots "shoe1_*"/"shoe2_*", the balls "ball_*"). Each picture is painted in
// the box its layer is given on the figure, so the layers stacked by the avatar view line up.
// Colour layers are plain alpha masks (the view tints them); outlines, kit, boots and balls keep
// their own colours.
bool isAvatarPart(const QString& name);
QSize avatarPartSize(const QString& name);
void paintAvatarPart(QPainter& p, const QRectF& r, const QString& name);

} // namespace zorv::art
