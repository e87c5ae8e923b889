# The lightning rounds and the clan log records, as lists the clans module's zorv_module() takes.
set(ZORV_CLANS_LIGHTNING_CORE_SOURCES
  clanlog.cpp clanlog.h
  lightningstate.cpp lightningstate.h
  lightningserver.cpp lightningserver.h)
set(ZORV_CLANS_LIGHTNING_CORE_DEPS
  zorv_base_core zorv_storage_core zorv_backend_core zorv_cloud_core zorv_packs_core nlohmann_json::nlohmann_json)
set(ZORV_CLANS_LIGHTNING_QML_SOURCES
  lightninground.cpp lightninground.h)
set(ZORV_CLANS_LIGHTNING_QML_FILES
  LightningRoundView.qml)
set(ZORV_CLANS_LIGHTNING_QML_DEPS
  zorv_base zorv_ui zorv_storage zorv_packs zorv_menus)
