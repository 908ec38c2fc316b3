# The game looks for its data at ../share/orvessa from its executable, in the build tree as when installed.
set(ORVESSA_DATA_DIR ${PROJECT_BINARY_DIR}/share/orvessa)

# Everything that writes into ORVESSA_DATA_DIR hangs from this target.
add_custom_target(orvessa_data ALL)

# orvessa_sources(<variable> <folder>): every source below the folder, without its main.cpp and without
# the sub-folders that have a CMakeLists.txt of their own.
function(orvessa_sources variable folder)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER found EXCLUDE REGEX "/main\\.cpp$")
  file(GLOB_RECURSE nested_lists ${folder}/*/CMakeLists.txt)
  foreach(nested_list ${nested_lists})
    get_filename_component(nested ${nested_list} DIRECTORY)
    file(GLOB_RECURSE nested_sources ${nested}/*.cpp)
    list(REMOVE_ITEM found ${nested_sources})
  endforeach()
  set(${variable} ${found} PARENT_SCOPE)
endfunction()

# orvessa_layer(<name> [PUBLIC ...] [PRIVATE ...]): the library orvessa_<name>, from the current folder.
function(orvessa_layer name)
  orvessa_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
  if(NOT sources)
    set(sources ${CMAKE_CURRENT_BINARY_DIR}/empty.cpp)
    file(CONFIGURE OUTPUT ${sources} CONTENT "")
  endif()
  add_library(orvessa_${name} STATIC ${sources})
  target_include_directories(orvessa_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(orvessa_${name} ${ARGN})
endfunction()

# orvessa_tests(<folder> <libraries>...): the test program test_<folder>, from tests/<folder>.
function(orvessa_tests folder)
  orvessa_sources(sources ${PROJECT_SOURCE_DIR}/tests/${folder})
  if(NOT sources)
    return()
  endif()
  add_executable(test_${folder} ${sources})
  target_include_directories(test_${folder} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(test_${folder} PRIVATE ${ARGN} GTest::gmock GTest::gtest_main)
  gtest_discover_tests(test_${folder} TEST_PREFIX ${folder}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} PROPERTIES LABELS ${folder} TIMEOUT 600)
endfunction()

# orvessa_play_tests(<label> <driver program> <folder>): a test for every .play script below the folder.
# Their screenshots land in shots/ of the build folder.
function(orvessa_play_tests label program folder)
  file(GLOB_RECURSE scripts CONFIGURE_DEPENDS RELATIVE ${folder} ${folder}/*.play)
  file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/shots)
  foreach(script ${scripts})
    string(REGEX REPLACE "\\.play$" "" name ${label}.${script})
    add_test(NAME ${name} COMMAND ${program} ${folder}/${script} WORKING_DIRECTORY ${PROJECT_BINARY_DIR}/shots)
    set_tests_properties(${name} PROPERTIES LABELS ${label} TIMEOUT 600)
  endforeach()
endfunction()
