import QtQuick
import Zorv.Quizzes

// The scratch cover over an unsolved logo (`logo`): one of the painted masks "scratch0" to
// "scratch9" (`mask`), grey strokes cut to the badge's outline that hide part of it and let the
// rest show through.
LogoScratchMask {
}
