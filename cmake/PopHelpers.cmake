# SPDX-License-Identifier: GPL-3.0-or-later
# Helpers to register the project's tests in one way.

# The window tests see the programs' Russian source texts whatever the locale of the machine that
# runs them (the language tests set their own locale).
set(POP_TEST_LOCALE "LANGUAGE=unset:;LC_ALL=unset:;LC_MESSAGES=unset:;LANG=set:C.UTF-8")

# pop_add_gtest(NAME <name> SOURCES <files...> LIBS <targets...>)
# A GoogleTest binary for window-free code; each test case becomes a ctest test.
function(pop_add_gtest)
  cmake_parse_arguments(ARG "" "NAME" "SOURCES;LIBS" ${ARGN})
  if(NOT POP_BUILD_TESTS)
    return()
  endif()
  add_executable(${ARG_NAME} ${ARG_SOURCES})
  target_link_libraries(${ARG_NAME} PRIVATE ${ARG_LIBS} poptesting GTest::gtest GTest::gtest_main GTest::gmock)
  gtest_discover_tests(${ARG_NAME} DISCOVERY_MODE PRE_TEST PROPERTIES LABELS gtest)
endfunction()

# pop_offscreen_platform(<variable> <width>x<height>)
# The QT_QPA_PLATFORM value of an offscreen screen of that size (96 dpi), whose configuration file
# is written into the build tree.
function(pop_offscreen_platform variable screen)
  if(NOT screen MATCHES "^([0-9]+)x([0-9]+)$")
    message(FATAL_ERROR "pop_offscreen_platform: '${screen}' is not WIDTHxHEIGHT")
  endif()
  set(file "${CMAKE_BINARY_DIR}/offscreen/${screen}.json")
  file(CONFIGURE OUTPUT "${file}" CONTENT [[{
    "screens": [
        {"name": "@screen@", "x": 0, "y": 0, "width": @CMAKE_MATCH_1@, "height": @CMAKE_MATCH_2@,
         "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}
    ]
}
]] @ONLY)
  set(${variable} "offscreen:configfile=${file}" PARENT_SCOPE)
endfunction()

# pop_add_qttest(NAME <name> SOURCES <files...> LIBS <targets...> [SCREENS <width>x<height>...])
# A QtTest binary for widgets and windows, run under the offscreen platform: on its default
# screen (800x600), or with SCREENS once on a screen of each size (tests <name>_<width>x<height>).
function(pop_add_qttest)
  cmake_parse_arguments(ARG "" "NAME" "SOURCES;LIBS;SCREENS" ${ARGN})
  if(NOT POP_BUILD_TESTS)
    return()
  endif()
  add_executable(${ARG_NAME} ${ARG_SOURCES})
  set_target_properties(${ARG_NAME} PROPERTIES AUTOMOC ON)
  target_link_libraries(${ARG_NAME} PRIVATE ${ARG_LIBS} poptestingqt Qt6::Test Qt6::Widgets)
  if(NOT ARG_SCREENS)
    set(ARG_SCREENS default)
  endif()
  foreach(screen IN LISTS ARG_SCREENS)
    if(screen STREQUAL "default")
      set(test ${ARG_NAME})
      set(platform offscreen)
    else()
      set(test ${ARG_NAME}_${screen})
      pop_offscreen_platform(platform ${screen})
    endif()
    add_test(NAME ${test} COMMAND ${ARG_NAME})
    # Qt and fontconfig keep process-lifetime caches that LeakSanitizer reports as leaks;
    # the window-free tests keep leak detection on.
    set_tests_properties(${test} PROPERTIES LABELS qttest
      ENVIRONMENT "QT_QPA_PLATFORM=${platform};ASAN_OPTIONS=detect_leaks=0;QT_ASSUME_STDERR_HAS_CONSOLE=1"
      ENVIRONMENT_MODIFICATION "${POP_TEST_LOCALE}")
  endforeach()
endfunction()

# pop_add_x11test(NAME <name> SOURCES <files...> LIBS <targets...> [SCREEN <width>x<height>])
# pop_add_x11test(NAME <name> COMMAND <program> [<args...>] [SCREEN <width>x<height>])
# A test of what only a real window system shows: activation and focus as a window manager gives
# them, its maximise and resize, the pixels on the screen. shared/testing/x11_session.sh runs it on
# a private X server (Xvfb, 1280x1024 unless SCREEN says otherwise) with openbox, on the xcb
# platform. With SOURCES it is a QtTest binary linking the X test support (testing/x11_desktop.h);
# with COMMAND any program, a target's name standing for its file.
function(pop_add_x11test)
  cmake_parse_arguments(ARG "" "NAME;SCREEN" "SOURCES;LIBS;COMMAND" ${ARGN})
  if(NOT POP_BUILD_TESTS)
    return()
  endif()
  if(NOT ARG_SCREEN)
    set(ARG_SCREEN 1280x1024)
  endif()
  if(ARG_SOURCES)
    add_executable(${ARG_NAME} ${ARG_SOURCES})
    set_target_properties(${ARG_NAME} PROPERTIES AUTOMOC ON)
    target_link_libraries(${ARG_NAME} PRIVATE ${ARG_LIBS} poptestingx11 Qt6::Test Qt6::Widgets)
    set(ARG_COMMAND ${ARG_NAME})
  endif()
  list(POP_FRONT ARG_COMMAND program)
  if(TARGET ${program})
    set(program $<TARGET_FILE:${program}>)
  endif()
  add_test(NAME ${ARG_NAME}
    COMMAND ${PROJECT_SOURCE_DIR}/shared/testing/x11_session.sh --screen ${ARG_SCREEN}
      -- ${program} ${ARG_COMMAND})
  # As the offscreen window tests: Qt's and fontconfig's process-lifetime caches are no leaks.
  set_tests_properties(${ARG_NAME} PROPERTIES LABELS x11test TIMEOUT 300
    ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0;QT_ASSUME_STDERR_HAS_CONSOLE=1"
    ENVIRONMENT_MODIFICATION "${POP_TEST_LOCALE}")
endfunction()
