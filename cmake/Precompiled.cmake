# Precompiled headers for the test programs: the test framework and the JSON library the tests build their
# data with, parsed once per program instead of once per test file. Test files still include what they
# use; a build with GAME_PCH=OFF is the check of that. The runtime and the game get none, so their units
# keep every warning (see game_precompile).
option(GAME_PCH "Precompile the test framework headers for the test programs" ON)

if(GAME_PCH AND CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
  # ccache caches precompiled-header builds only with these sloppiness settings.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      ${CMAKE_CXX_COMPILER_LAUNCHER})
  add_compile_options(-fpch-preprocess)
endif()

function(game_precompile target)
  if(GAME_PCH)
    target_precompile_headers(${target} PRIVATE ${ARGN})
    # GCC 12 reports false -Warray-bounds, -Wstringop-* and -Wrestrict warnings from std::string's inlined copies once the standard
    # headers come precompiled (they lose their system-header status); the runtime and game code, built
    # without precompiled headers, keep the warning.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${target} PRIVATE -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread -Wno-restrict)
    endif()
  endif()
endfunction()
