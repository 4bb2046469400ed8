# Build helpers: folders are globbed so that adding a source file needs no CMake edit.

# A library made of every .cpp under FOLDER (recursively); headers are included as "FOLDER/...".
function(kestrune_folder_library FOLDER)
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${FOLDER}/*.cpp)
  if(_srcs)
    add_library(${FOLDER} STATIC ${_srcs})
    # Compiled eight sources at a time: most of a source's time was spent reading the same standard
    # and Boost headers. Names at file scope must therefore differ between a folder's sources.
    set_target_properties(${FOLDER} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
    target_include_directories(${FOLDER} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${FOLDER} PUBLIC ${ARGN})
  else()
    add_library(${FOLDER} INTERFACE)
    target_include_directories(${FOLDER} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${FOLDER} INTERFACE ${ARGN})
  endif()
endfunction()

# tests/support: the harness, the UI driver and the loopback test servers.
function(kestrune_test_support)
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/support/*.cpp)
  add_library(test_support STATIC ${_srcs})
  target_include_directories(test_support PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(test_support PUBLIC kestrune_game GTest::gtest GTest::gmock PkgConfig::HTTPLIB Threads::Threads)
  if(TARGET sample_server)
    target_link_libraries(test_support PUBLIC sample_server)
  endif()
endfunction()

# Every folder under tests/ (but support) that holds .cpp files is one GoogleTest suite.
function(kestrune_test_suites)
  file(GLOB_RECURSE _all CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/*.cpp)
  set(_dirs "")
  foreach(_f ${_all})
    get_filename_component(_d ${_f} DIRECTORY)
    file(RELATIVE_PATH _rel ${CMAKE_SOURCE_DIR}/tests ${_d})
    if(NOT _rel MATCHES "^support")
      list(APPEND _dirs ${_rel})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES _dirs)
  foreach(_rel ${_dirs})
    file(GLOB _srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${_rel}/*.cpp)
    string(REPLACE "/" "_" _name "tests_${_rel}")
    add_executable(${_name} ${_srcs})
    target_link_libraries(${_name} PRIVATE test_support GTest::gtest_main)
    # The suites' own code needs no full optimisation (the game's libraries keep theirs): -O1 takes
    # a quarter less time to compile them.
    target_compile_options(${_name} PRIVATE $<$<CONFIG:RelWithDebInfo>:-O1>)
    gtest_discover_tests(${_name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
      PROPERTIES TIMEOUT 300)
  endforeach()
endfunction()

# Every bench/*.cpp is one Google Benchmark program.
function(kestrune_benchmarks)
  file(GLOB _srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/*.cpp)
  foreach(_src ${_srcs})
    get_filename_component(_n ${_src} NAME_WE)
    add_executable(bench_${_n} ${_src})
    target_link_libraries(bench_${_n} PRIVATE test_support benchmark::benchmark)
    if(TARGET kestrune_app)
      target_link_libraries(bench_${_n} PRIVATE kestrune_app)
    endif()
    if(simdjson_FOUND)
      target_link_libraries(bench_${_n} PRIVATE simdjson::simdjson)
      target_compile_definitions(bench_${_n} PRIVATE KESTRUNE_HAVE_SIMDJSON=1)
    endif()
  endforeach()
endfunction()
