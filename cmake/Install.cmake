# `cmake --install` to any prefix: the executable in <prefix>/bin, and the assets with the built assets
# merged into one folder, <prefix>/share/elementlines/assets, which the game finds from its own executable
# (app/AssetLocation.h holds the same relative path).
set(GAME_INSTALL_BIN_DIR "bin")
set(GAME_INSTALL_ASSET_DIR "share/elementlines/assets")

if(TARGET game_app)
  install(TARGETS game_app RUNTIME DESTINATION "${GAME_INSTALL_BIN_DIR}")
endif()
install(DIRECTORY "${GAME_ASSET_DIR}/" DESTINATION "${GAME_INSTALL_ASSET_DIR}")
if(TARGET built_assets)
  install(DIRECTORY "${GAME_BUILT_ASSET_DIR}/" DESTINATION "${GAME_INSTALL_ASSET_DIR}")
endif()
