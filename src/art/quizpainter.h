#pragma once

#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace zorv::art {

// The quiz screens' own pictures: the two wallpapers behind their lists ("background_logoquiz",
// "background_maziaje2"), the padlock of a closed level ("lock"), the gift of a reward list
// ("present_icon") and the ten scratch covers over an unsolved logo ("scratch0".."scratch9",
// transparent where the badge shows through).
bool isQuizArt(const QString& name);
void paintQuizArt(QPainter& p, const QRectF& r, const QString& name);
const QStringList& quizArtNames();

} // namespace zorv::art
