#pragma once

#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace zorv::art {

// The pro player's skill pictures "skill_icon_<words>": flat white pictograms on a transparent
// ground, so the skill tree can tint them and set them on its hexagons. The words name the
// glyphs: the first is drawn large, the others as small signs beside it ("ball_fire": a ball with
// a flame badge), and some words change the glyph before or after them ("arrow_left", "hands_tilted",
// "fast_hand", "hand_in_object", "goal2": two goals). A word the painter does not know draws a
// neutral token in its place, so such a name still shows a picture.
bool isSkillIcon(const QString& name);     // a "skill_icon_" name made only of known words
bool isSkillIconName(const QString& name); // any "skill_icon_" name (painted even with unknown words)
void paintSkillIcon(QPainter& p, const QRectF& r, const QString& name);
// The names the skill trees use, sorted.
const QStringList& skillIconNames();

} // namespace zorv::art
