# The clan leaderboards, as lists the clans module's zorv_module() takes: the server functions
# (they read the weekend league's day results), the two models and their screens.
set(ZORV_CLANS_LEADERBOARD_CORE_SOURCES
  leaderboardserver.cpp leaderboardserver.h
  clanboardtables.cpp clanboardtables.h)
set(ZORV_CLANS_LEADERBOARD_CORE_DEPS
  zorv_weekendleague_core)
set(ZORV_CLANS_LEADERBOARD_QML_SOURCES
  clanleaderboard.cpp clanleaderboard.h)
set(ZORV_CLANS_LEADERBOARD_QML_FILES
  ClanLeaderboardView.qml
  ClanLeaderboardInnerView.qml
  ClanTop100YesterdayView.qml
  ClanTop100YesterdayLeaderboardInnerView.qml
  ClanLeaderboardHeaderView.qml
  ClanLeaderboardCellView.qml
  ClanLeaderboardListArea.qml
  BoardText.qml)
