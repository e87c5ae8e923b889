# The draft screens' thin view objects and what the views link. Kept apart from the draft core's
# own lists in CMakeLists.txt (every *.qml file of the folder is a view of the module).
set(draft_screen_sources
  views/draftpaint.cpp views/draftpaint.h
  views/draftviewobjects.cpp views/draftviewobjects.h
)
set(draft_screen_deps zorv_base zorv_storage zorv_ui zorv_audio zorv_cardviews zorv_squad zorv_packs zorv_matchview zorv_club
  zorv_squad_core zorv_packs_core zorv_cards_core)
