# Project-wide warning and sanitizer flags, applied through one interface target.
add_library(game_flags INTERFACE)
target_compile_options(game_flags INTERFACE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
# GCC 12's -Wrestrict, -Wstringop-overflow, -Wstringop-overread and -Warray-bounds misread libstdc++'s own string building (operator+ and
# replace) once it is inlined at -O2 and above, and report overlaps of 2^63 bytes in correct code; GCC 13
# no longer does. They stay on for other compilers.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(game_flags INTERFACE -Wno-restrict -Wno-stringop-overflow -Wno-stringop-overread -Wno-array-bounds)
endif()
if(GAME_WERROR)
  target_compile_options(game_flags INTERFACE -Werror)
endif()
if(GAME_SANITIZE)
  target_compile_options(game_flags INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(game_flags INTERFACE -fsanitize=address,undefined)
endif()

# Debug information as line tables only (-g1): stack traces, sanitizer reports and profiles keep their
# file and line, at a fraction of the compile and link cost of full debug information.
foreach(config RELWITHDEBINFO DEBUG)
  string(REGEX REPLACE "(^| )-g( |$)" "\\1-g1\\2" CMAKE_CXX_FLAGS_${config} "${CMAKE_CXX_FLAGS_${config}}")
endforeach()

# Links with lld where it is installed: several times faster than the default linker on these programs.
include(CheckLinkerFlag)
check_linker_flag(CXX "-fuse-ld=lld" GAME_HAVE_LLD)
if(GAME_HAVE_LLD)
  add_link_options("-fuse-ld=lld")
endif()

# Test and benchmark programs: in an optimised build with debug information their own code is compiled
# for debugging (-Og), which costs far less to compile; the runtime and the game they link keep -O2.
add_library(game_test_flags INTERFACE)
target_link_libraries(game_test_flags INTERFACE game_flags)
target_compile_options(game_test_flags INTERFACE $<$<CONFIG:RelWithDebInfo>:-Og>
  # Test programs are built a few files to a unit; a fixture in a file's anonymous namespace is then
  # no longer in the main file, which this warning would report for every TEST_F.
  -Wno-subobject-linkage)
