# Helpers that give every library of the project the same shape:
#   <Dir>/            sources and headers, one folder per component
#   <Dir>/tests/      GoogleTest sources, one executable per library
#   <Dir>/fuzz/       fuzz targets, compiled in every build so they never rot
# Include paths start at the library's parent folder.

set(VD_WARNINGS -Wall -Wextra -Werror -Wno-unused-parameter)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # libstdc++ silences these three around its string copies with diagnostic pragmas, which GCC does not
  # keep in a precompiled header (below): without them the inlined copies give false reports. Out-of-bounds
  # access is what the sanitizer build checks.
  list(APPEND VD_WARNINGS -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread)
endif()
if(VD_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC 12 reports values as maybe used uninitialised where the sanitizers' checks split the flow; the
  # normal build keeps the warning.
  list(APPEND VD_WARNINGS -Wno-maybe-uninitialized)
endif()
if(VD_FUZZ)
  # Another compiler's warnings: reported, not fatal (the normal build holds the line).
  list(REMOVE_ITEM VD_WARNINGS -Werror)
endif()

# Precompiled headers (cmake/pch/): the standard library and Boost.JSON headers that most sources include,
# and GoogleTest for the tests, are parsed once per build instead of once per source. Two carriers, because
# a library's sources (-fPIC) and an executable's (-fPIE) need their own; every library and test executable
# reuses them.
file(WRITE ${PROJECT_BINARY_DIR}/pch/library.cpp "// Carries the libraries' precompiled headers.\n")
file(WRITE ${PROJECT_BINARY_DIR}/pch/tests.cpp "// Carries the tests' precompiled headers.\nint main() { return 0; }\n")
add_library(VDPrecompiledLibrary OBJECT ${PROJECT_BINARY_DIR}/pch/library.cpp)
target_compile_options(VDPrecompiledLibrary PRIVATE ${VD_WARNINGS})
target_link_libraries(VDPrecompiledLibrary PRIVATE Boost::json)
target_precompile_headers(VDPrecompiledLibrary PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch/Common.h)
add_executable(VDPrecompiledTests ${PROJECT_BINARY_DIR}/pch/tests.cpp)
target_compile_options(VDPrecompiledTests PRIVATE ${VD_WARNINGS})
target_link_libraries(VDPrecompiledTests PRIVATE Boost::json GTest::gmock)
target_precompile_headers(VDPrecompiledTests PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch/Tests.h)

# vd_library(<target> [DEPS <libs...>] [TEST_DEPS <libs...>])
# Builds the library from the .cpp files under the current folder (tests/ and fuzz/ excluded),
# and its test executable from tests/*.cpp when that folder exists.
function(vd_library target)
  cmake_parse_arguments(ARG "" "" "DEPS;TEST_DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/(tests|fuzz)/")
  if(NOT sources)
    message(STATUS "${target}: no sources yet, skipped")
    return()
  endif()
  add_library(${target} SHARED ${sources})
  get_filename_component(parent ${CMAKE_CURRENT_SOURCE_DIR} DIRECTORY)
  target_include_directories(${target} PUBLIC ${parent})
  target_compile_options(${target} PRIVATE ${VD_WARNINGS})
  target_precompile_headers(${target} REUSE_FROM VDPrecompiledLibrary)
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  # Paths inside the source tree are given relative to it (resolved by platform::sourceTreePath), so that a
  # source compiles to the same object in every checkout and the compiler cache serves them all.
  file(RELATIVE_PATH source_folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  target_compile_definitions(${target} PRIVATE
    VD_LIBRARY_NAME="${target}"
    VD_LIBRARY_RESOURCES="${source_folder}/Resources")

  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/tests)
    file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
    if(test_sources)
      add_executable(${target}_tests ${test_sources})
      target_compile_options(${target}_tests PRIVATE ${VD_WARNINGS})
      target_precompile_headers(${target}_tests REUSE_FROM VDPrecompiledTests)
      target_include_directories(${target}_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests)
      target_link_libraries(${target}_tests PRIVATE ${target} ${ARG_TEST_DEPS} PlatformTesting GTest::gmock)
      target_compile_definitions(${target}_tests PRIVATE
        VD_TEST_FIXTURES="${source_folder}/tests/fixtures")
      gtest_discover_tests(${target}_tests DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
    endif()
  endif()

  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/fuzz)
    file(GLOB fuzz_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/*.cpp)
    foreach(fuzz_source ${fuzz_sources})
      get_filename_component(fuzz_name ${fuzz_source} NAME_WE)
      # A plain driver replays the files named on its command line, so the targets build with g++;
      # built with clang and -fsanitize=fuzzer they become libFuzzer targets.
      add_executable(${target}_${fuzz_name} ${fuzz_source} ${PROJECT_SOURCE_DIR}/tools/fuzz/FuzzDriver.cpp)
      target_compile_options(${target}_${fuzz_name} PRIVATE ${VD_WARNINGS})
      target_link_libraries(${target}_${fuzz_name} PRIVATE ${target})
      if(VD_FUZZ)
        target_compile_definitions(${target}_${fuzz_name} PRIVATE VD_LIBFUZZER)
        target_link_options(${target}_${fuzz_name} PRIVATE -fsanitize=fuzzer)
      endif()
      # scripts/fuzz reads the list: the target, its seeds, the folder for what the fuzzer finds.
      file(APPEND ${PROJECT_BINARY_DIR}/fuzz-targets.txt
           "${target}_${fuzz_name} ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/corpus/${fuzz_name} ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/found/${fuzz_name}\n")
      # The seeds in fuzz/corpus/<name>/ are replayed as a test.
      file(GLOB seeds CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/corpus/${fuzz_name}/*)
      if(seeds)
        add_test(NAME ${target}.fuzz.${fuzz_name} COMMAND ${target}_${fuzz_name} ${seeds})
      endif()
    endforeach()
  endif()
endfunction()
