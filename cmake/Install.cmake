# `cmake --install` to any prefix: the executable in <prefix>/bin, the assets with the built assets
# merged into one folder, <prefix>/share/elementlines/assets, and beside them the Java SDK stand-in's jar,
# <prefix>/share/elementlines/elementlines-sdk.jar (for --sdk jvm), which the game finds from its own
# executable (app/AssetLocation.h holds the same relative paths).
set(GAME_INSTALL_BIN_DIR "bin")
set(GAME_INSTALL_ASSET_DIR "share/elementlines/assets")
set(GAME_INSTALL_SDK_JAR_DIR "share/elementlines")

if(TARGET game_app)
  install(TARGETS game_app RUNTIME DESTINATION "${GAME_INSTALL_BIN_DIR}")
endif()
install(DIRECTORY "${GAME_ASSET_DIR}/" DESTINATION "${GAME_INSTALL_ASSET_DIR}")
if(TARGET built_assets)
  install(DIRECTORY "${GAME_BUILT_ASSET_DIR}/" DESTINATION "${GAME_INSTALL_ASSET_DIR}")
endif()
# The jar is made by the java/ folder (added after app/), always at this path of the build tree.
install(FILES "${CMAKE_BINARY_DIR}/java/elementlines-sdk.jar" DESTINATION "${GAME_INSTALL_SDK_JAR_DIR}")
