# Every subsystem folder is one static library of the .cpp files in it and in
# its subfolders (drivers per family, ...), all but its ui/ folder, which is a
# second one. New files are picked up on the next build, so adding a source
# never needs an edit here.
#
# A core library links Qt Core, Xml and Network only: a bare widget header
# (<QPushButton>) does not even resolve there, and one named by its module path
# (<QtWidgets/QPushButton>) meets the guard in cmake/widget_guard.
#
# With ARVENTO_SHARED_LIBS the libraries are shared objects instead, so that a
# build of every edition and every test binary holds the code once, not once
# per executable.

function(arvento_library target dir)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  file(GLOB_RECURSE _sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  file(GLOB_RECURSE _headers CONFIGURE_DEPENDS ${dir}/*.h)
  list(FILTER _sources EXCLUDE REGEX "^${dir}/(.*/)?ui/")
  list(FILTER _headers EXCLUDE REGEX "^${dir}/(.*/)?ui/")
  if(_sources)
    if(ARVENTO_SHARED_LIBS)
      add_library(${target} SHARED ${_sources} ${_headers})
    else()
      add_library(${target} STATIC ${_sources} ${_headers})
    endif()
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${ARG_LINKS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} INTERFACE ${ARG_LINKS})
  endif()
endfunction()

function(arvento_widget_guard target)
  target_include_directories(${target} BEFORE PRIVATE ${PROJECT_SOURCE_DIR}/cmake/widget_guard)
endfunction()

function(arvento_core_library target dir)
  arvento_library(${target} ${dir} LINKS Qt6::Core Qt6::Xml Qt6::Network ${ARGN})
  get_target_property(_kind ${target} TYPE)
  if(NOT _kind STREQUAL "INTERFACE_LIBRARY")
    arvento_widget_guard(${target})
  endif()
endfunction()

function(arvento_ui_library target dir)
  arvento_library(${target} ${dir} LINKS Qt6::Widgets ${ARGN})
endfunction()

# Outside reference data of the tests; a worktree elsewhere can point at it.
set(ARVENTO_REFERENCE_DIR "${PROJECT_SOURCE_DIR}/../shared/reference" CACHE PATH
    "Folder of the outside reference data the tests read")

# One GoogleTest executable per test folder and its subfolders but ui/ (which
# has its own) and fixtures/. GUI tests run offscreen.
function(arvento_test target dir)
  cmake_parse_arguments(ARG "GUI" "" "LINKS" ${ARGN})
  file(GLOB_RECURSE _sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  list(FILTER _sources EXCLUDE REGEX "^${dir}/(.*/)?(ui|fixtures|fuzz)/")
  if(NOT _sources)
    return()
  endif()
  if(ARG_GUI)
    set(_main ${PROJECT_SOURCE_DIR}/tests/support/Test_Main_Gui.cpp)
    set(_qt Qt6::Widgets Qt6::Test)
  else()
    set(_main ${PROJECT_SOURCE_DIR}/tests/support/Test_Main_Core.cpp)
    set(_qt Qt6::Core Qt6::Test)
  endif()
  add_executable(${target} ${_sources} ${_main})
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/src)
  target_compile_definitions(${target} PRIVATE
    ARVENTO_FIXTURE_DIR="${dir}/fixtures"
    ARVENTO_REFERENCE_DIR="${ARVENTO_REFERENCE_DIR}")
  target_link_libraries(${target} PRIVATE ${ARG_LINKS} arvento_test_support ${_qt} GTest::gtest GTest::gmock)
  # Parameterised tests are named by their name generators alone: the printed
  # parameter holds addresses that change from build to build.
  gtest_discover_tests(${target}
    DISCOVERY_TIMEOUT 60
    NO_PRETTY_VALUES
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=0")
endfunction()
