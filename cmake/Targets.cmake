# One target per folder: a folder's CMakeLists.txt names the target and what it stands on.

# Adds every folder under `root` that has a CMakeLists.txt.
function(velk_add_folders root)
  file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${root}/CMakeLists.txt)
  foreach(list ${lists})
    get_filename_component(folder ${list} DIRECTORY)
    add_subdirectory(${folder})
  endforeach()
endfunction()

# The sources in and under the current folder, less main.cpp and the folders that are targets of their own.
function(velk_sources out)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  file(GLOB_RECURSE lists CONFIGURE_DEPENDS CMakeLists.txt)
  list(REMOVE_ITEM lists ${CMAKE_CURRENT_LIST_FILE})
  foreach(list ${lists})
    get_filename_component(folder ${list} DIRECTORY)
    file(GLOB_RECURSE theirs ${folder}/*.cpp)
    list(REMOVE_ITEM sources ${theirs})
  endforeach()
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# velk_library(name [PUBLIC targets...] [PRIVATE targets...])
function(velk_library name)
  cmake_parse_arguments(ARG "" "" "PUBLIC;PRIVATE" ${ARGN})
  velk_sources(sources)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
endfunction()

# velk_test(name LABEL label [THREADED] [USES targets...]); `scripts/test -L label` runs it.
# Only the THREADED ones are built and run under ThreadSanitizer.
function(velk_test name)
  cmake_parse_arguments(ARG "THREADED" "LABEL" "USES" ${ARGN})
  velk_sources(sources)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_USES} velk_test_main)
  if(VELK_SANITIZE STREQUAL "thread" AND NOT ARG_THREADED)
    return()
  endif()
  velk_gather(${name} tests "")
  # The long ones start first.
  set(cost 0)
  if(ARG_LABEL MATCHES "^(game|faults)$")
    set(cost 100)
  endif()
  # Without this option, the leak check can crash on the thread-local storage of an unloaded GL driver.
  set(environment ASAN_OPTIONS=intercept_tls_get_addr=0)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                       PROPERTIES LABELS ${ARG_LABEL} TIMEOUT 1200 COST ${cost} ENVIRONMENT ${environment})
endfunction()

# Makes a program one of those that the target `group` builds into bin/`folder`.
function(velk_gather name group folder)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin/${folder})
  if(NOT TARGET ${group})
    add_custom_target(${group})
  endif()
  add_dependencies(${group} ${name})
endfunction()

# velk_bench(name [USES targets...]): a program that prints `name value` lines; `scripts/bench` runs them all.
function(velk_bench name)
  cmake_parse_arguments(ARG "" "" "USES" ${ARGN})
  velk_sources(sources)
  add_executable(${name} main.cpp ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_USES} velk_bench_support)
  velk_gather(${name} benches bench)
endfunction()

# velk_fuzzer(name [USES targets...]): a libFuzzer target of the "fuzz" preset; `scripts/fuzz` runs them all.
function(velk_fuzzer name)
  if(NOT VELK_FUZZ)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "USES" ${ARGN})
  velk_sources(sources)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_USES})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  velk_gather(${name} fuzzers fuzz)
endfunction()
