# zwp_library(NAME DEPS...): a static library of every .cpp in the current folder.
function(zwp_library name)
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# zwp_tests(NAME DEPS...): one GoogleTest executable of every .cpp in the current folder.
# Tests run from the runnable tree, so they see exactly what an installed program sees.
function(zwp_tests name)
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${srcs})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    ZWP_STAGE_DIR="${ZWP_STAGE_DIR}" ZWP_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  # ZWP_TEST_ENV_CHANGE, set by the caller, changes the tests' environment further.
  set(change)
  if(ZWP_TEST_ENV_CHANGE)
    set(change ENVIRONMENT_MODIFICATION "${ZWP_TEST_ENV_CHANGE}")
  endif()
  gtest_discover_tests(${name} WORKING_DIRECTORY ${ZWP_STAGE_DIR}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" ${change} DISCOVERY_TIMEOUT 60)
endfunction()
