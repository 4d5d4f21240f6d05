# Compiler settings shared by every target, and the functions that declare one.

option(ORBFATE_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

find_program(CCACHE ccache)
if(CCACHE)
  # Relative paths let several checkouts share one cache; the sloppiness lets it cache precompiled headers, and
  # the inode cache saves hashing those anew for every source.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# Sources are named from the checkout's root ("tests/core/ServerTest.cpp"), so that what a test or a log names is a file
# of the checkout that built it, even when the object came from a cache that another checkout filled.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=)

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# A PvP replay must reach the server's winner to the last bit, so no fused multiply-add.
add_compile_options(-ffp-contract=off)
# GCC 12 reports false -Wrestrict and -Wmaybe-uninitialized findings inside std::string and std::optional.
add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Werror
                    -Wno-missing-field-initializers -Wno-restrict -Wno-maybe-uninitialized)

# Applies the preset's checks and the precompiled standard headers to a target of the game.
function(orbfate_settings target)
  if(ORBFATE_SANITIZE)
    set(checks -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    target_compile_options(${target} PRIVATE ${checks} -fno-omit-frame-pointer)
    target_link_options(${target} PRIVATE ${checks})
  endif()
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PRIVATE fmt::fmt)
  target_precompile_headers(${target} PRIVATE
    <algorithm> <array> <cmath> <filesystem> <functional> <map> <memory> <numeric> <optional> <set> <span> <string>
    <string_view> <typeindex> <utility> <unordered_map> <variant> <vector> <fmt/format.h> ${ARGN})
endfunction()

# Collects the sources under the given folders.
function(orbfate_sources result)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${patterns})
  set(${result} ${found} PARENT_SCOPE)
endfunction()
