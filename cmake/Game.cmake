# The game: one object library from the subsystem folders. Types register themselves from static
# initialisers, so executables link every object file (object libraries, see game_link_whole).
set(GAME_FOLDERS framework data combat lines screens sdk rewards)
set(GAME_SOURCES)
foreach(folder IN LISTS GAME_FOLDERS)
  file(GLOB_RECURSE folder_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${folder}/*.cpp")
  list(APPEND GAME_SOURCES ${folder_sources})
endforeach()
if(GAME_SOURCES)
  add_library(game OBJECT ${GAME_SOURCES})
  target_link_libraries(game PUBLIC engine)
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
