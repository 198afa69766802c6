# Binary assets built from text sources under assets/ into ${GAME_BUILT_ASSET_DIR}. Each asset is one
# add_custom_command whose output is appended to GAME_BUILT_ASSET_FILES; the built_assets target (below,
# keep it last) builds them all.
set(GAME_BUILT_ASSET_FILES)

# Packed configuration tables. The file name is ConfigManager::CfgDataFileName (data/ConfigManager.h).
if(TARGET pack_tables)
  set(GAME_TABLES_SOURCE_DIR "${CMAKE_SOURCE_DIR}/assets/tables")
  set(GAME_TABLES_FILE "${GAME_BUILT_ASSET_DIR}/cfgdata.bytes")
  file(GLOB GAME_TABLES_SOURCES CONFIGURE_DEPENDS "${GAME_TABLES_SOURCE_DIR}/*.tsv")
  add_custom_command(
    OUTPUT "${GAME_TABLES_FILE}"
    COMMAND pack_tables "${GAME_TABLES_SOURCE_DIR}" "${GAME_TABLES_FILE}"
    DEPENDS pack_tables ${GAME_TABLES_SOURCES}
    COMMENT "Packing configuration tables into ${GAME_TABLES_FILE}"
    VERBATIM)
  list(APPEND GAME_BUILT_ASSET_FILES "${GAME_TABLES_FILE}")
endif()

add_custom_target(built_assets ALL DEPENDS ${GAME_BUILT_ASSET_FILES})
