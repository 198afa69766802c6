# The game: one object library from the subsystem folders. Types register themselves from static
# initialisers, so executables link every object file (object libraries, see game_link_whole).
set(GAME_FOLDERS common data framework rewards sdk combat lines screens flow)
set(GAME_SOURCES)
foreach(folder IN LISTS GAME_FOLDERS)
  file(GLOB_RECURSE folder_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${folder}/*.cpp")
  list(APPEND GAME_SOURCES ${folder_sources})
endforeach()
if(NOT GAME_DEBUG_OPTIONS)
  list(FILTER GAME_SOURCES EXCLUDE REGEX "/flow/DebugOptions\\.cpp$")
endif()
if(GAME_SOURCES)
  add_library(game OBJECT ${GAME_SOURCES})
  target_link_libraries(game PUBLIC engine)
  # Nearly every game unit includes the component header and these library headers: parsed once.
  target_precompile_headers(game PRIVATE <any> <functional> <map> <memory> <string> <vector>
                            "${CMAKE_SOURCE_DIR}/engine/core/Component.h")
  if(GAME_DEBUG_OPTIONS)
    target_compile_definitions(game PUBLIC GAME_DEBUG_OPTIONS=1)
  endif()
endif()

# Links every object of the runtime (and of the game, when it exists), so self-registering types are kept.
function(game_link_whole target)
  target_link_libraries(${target} PRIVATE engine)
  if(TARGET game)
    target_link_libraries(${target} PRIVATE game)
  endif()
  if(TARGET engine_frontend)
    target_link_libraries(${target} PRIVATE engine_frontend)
  endif()
endfunction()
