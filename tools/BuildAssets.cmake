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

# Generated sounds: one WAV per clip name of the game (SoundName::All in framework/SoundName.h; make_sounds
# refuses any other name), loaded as resources audio/<name>.
if(TARGET make_sounds)
  set(GAME_SOUND_NAMES Coin_Get Btn_Click BG_Level BG_Main GameWin GameFail ReleaseSkill Hit_e)
  set(GAME_SOUND_DIR "${GAME_BUILT_ASSET_DIR}/resources/audio")
  set(GAME_SOUND_FILES)
  foreach(sound IN LISTS GAME_SOUND_NAMES)
    list(APPEND GAME_SOUND_FILES "${GAME_SOUND_DIR}/${sound}.wav")
  endforeach()
  add_custom_command(
    OUTPUT ${GAME_SOUND_FILES}
    COMMAND make_sounds "${GAME_SOUND_DIR}" ${GAME_SOUND_NAMES}
    DEPENDS make_sounds
    COMMENT "Generating sounds into ${GAME_SOUND_DIR}"
    VERBATIM)
  list(APPEND GAME_BUILT_ASSET_FILES ${GAME_SOUND_FILES})
endif()

# Masked level-map bundle from the text sources under assets/bundles/levelmap. The resource path is
# ABResourceManager::BundleResourceName (framework/ABResourceManager.h); the mask key is Encypt's.
if(TARGET build_bundle)
  set(GAME_LEVELMAP_SOURCE_DIR "${CMAKE_SOURCE_DIR}/assets/bundles/levelmap")
  set(GAME_LEVELMAP_FILE "${GAME_BUILT_ASSET_DIR}/resources/bundles/levelmap.bytes")
  file(GLOB_RECURSE GAME_LEVELMAP_SOURCES CONFIGURE_DEPENDS "${GAME_LEVELMAP_SOURCE_DIR}/*")
  add_custom_command(
    OUTPUT "${GAME_LEVELMAP_FILE}"
    COMMAND build_bundle "${GAME_LEVELMAP_SOURCE_DIR}" "${GAME_LEVELMAP_FILE}"
    DEPENDS build_bundle ${GAME_LEVELMAP_SOURCES}
    COMMENT "Building the masked level-map bundle ${GAME_LEVELMAP_FILE}"
    VERBATIM)
  list(APPEND GAME_BUILT_ASSET_FILES "${GAME_LEVELMAP_FILE}")
endif()

add_custom_target(built_assets ALL DEPENDS ${GAME_BUILT_ASSET_FILES})

# Reward tables imported from the designers' sheets under assets/tables/mmo into the assets the reward
# module loads (MMOTableBase::TablePathPrefix). Its own target, hung on built_assets.
if(TARGET import_reward_tables)
  set(GAME_REWARD_SHEET_DIR "${CMAKE_SOURCE_DIR}/assets/tables/mmo")
  set(GAME_REWARD_TABLE_DIR "${GAME_BUILT_ASSET_DIR}/resources/mmo/tables")
  file(GLOB GAME_REWARD_SHEETS CONFIGURE_DEPENDS "${GAME_REWARD_SHEET_DIR}/*.tsv" "${GAME_REWARD_SHEET_DIR}/*.csv")
  set(GAME_REWARD_TABLE_FILES)
  foreach(table MMOTableLevelDiamond MMOTableSkin MMOTableTask)
    list(APPEND GAME_REWARD_TABLE_FILES "${GAME_REWARD_TABLE_DIR}/${table}.json")
  endforeach()
  add_custom_command(
    OUTPUT ${GAME_REWARD_TABLE_FILES}
    COMMAND import_reward_tables "${GAME_REWARD_SHEET_DIR}" "${GAME_REWARD_TABLE_DIR}"
    DEPENDS import_reward_tables ${GAME_REWARD_SHEETS}
    COMMENT "Importing the reward table sheets into ${GAME_REWARD_TABLE_DIR}"
    VERBATIM)
  add_custom_target(reward_tables DEPENDS ${GAME_REWARD_TABLE_FILES})
  add_dependencies(built_assets reward_tables)
endif()

# Navigation meshes of the combat maps, baked ahead from the level-map bundle and the combat scene into
# resources/nav (NavMesh::StoredBakePath); a map without a matching bake is baked at run time. Its own
# target, hung on built_assets.
if(TARGET bake_navmesh AND TARGET build_bundle)
  set(GAME_NAV_DIR "${GAME_BUILT_ASSET_DIR}/resources/nav")
  add_custom_command(
    OUTPUT "${GAME_NAV_DIR}/baked.txt"
    COMMAND "${CMAKE_COMMAND}" -E rm -rf "${GAME_NAV_DIR}"
    COMMAND bake_navmesh "${CMAKE_SOURCE_DIR}/assets" "${GAME_BUILT_ASSET_DIR}" "${GAME_NAV_DIR}"
    DEPENDS bake_navmesh "${GAME_LEVELMAP_FILE}" "${CMAKE_SOURCE_DIR}/assets/scenes/Main.json"
    COMMENT "Baking the combat maps' navigation meshes into ${GAME_NAV_DIR}"
    VERBATIM)
  add_custom_target(nav_bakes DEPENDS "${GAME_NAV_DIR}/baked.txt")
  add_dependencies(built_assets nav_bakes)
endif()
