# The clan chat: its rules in the core library, its screen objects and views in the QML module.
# Added to the lists the clans module's zorv_module() already takes.
list(APPEND ZORV_CLANS_LIGHTNING_CORE_SOURCES
  clanchat.cpp clanchat.h)
list(APPEND ZORV_CLANS_LIGHTNING_QML_SOURCES
  qml/chatscreens.cpp qml/chatscreens.h)
list(APPEND ZORV_CLANS_LIGHTNING_QML_FILES
  ClanLogView.qml
  ChatView.qml
  ClanLogCellView.qml
  ClanSimpleLogCellView.qml
  ChatMessageOverlay.qml
  EmojiPickerView.qml
  ReactionsListView.qml
  MsgActionView.qml)
