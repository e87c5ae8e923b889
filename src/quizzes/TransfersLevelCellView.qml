import QtQuick
import Zorv.Quizzes

// One transfers level: the logo quiz's level cell over the 20 footballers of a level.
LogoLevelCellView {
    allChallenges: 20
}
