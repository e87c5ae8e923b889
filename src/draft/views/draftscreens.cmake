# The draft screens: their QML files and the thin view objects they lean on. Kept apart from the
# draft core's own lists in CMakeLists.txt.
file(GLOB draft_screen_qml CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*.qml)
set(draft_screen_sources
  views/draftpaint.cpp views/draftpaint.h
  views/draftviewobjects.cpp views/draftviewobjects.h
)
set(draft_screen_deps zorv_base zorv_storage zorv_ui zorv_audio zorv_cardviews zorv_squad zorv_packs zorv_matchview zorv_club
  zorv_squad_core zorv_packs_core zorv_cards_core)
