# SPDX-License-Identifier: GPL-3.0-or-later
# popgrowth's windows: the main window unit, the program and their tests and benchmark.
set(_growth_window_deps popcells popchart popapp popabout)
set(_growth_window_ready TRUE)
foreach(_dep IN LISTS _growth_window_deps)
  if(NOT TARGET ${_dep})
    message(STATUS "popgrowth window: ${_dep} is not there yet; the window targets are skipped")
    set(_growth_window_ready FALSE)
  endif()
endforeach()

if(_growth_window_ready)
  set(_growthun_sources GrowthUn.cpp GrowthUn.h)
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/growth_about.cpp)
    list(APPEND _growthun_sources growth_about.cpp growth_about.h)
  endif()
  add_library(growthun STATIC ${_growthun_sources})
  target_include_directories(growthun PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(growthun
    PUBLIC popapp Qt6::Widgets
    PRIVATE growth_model popcells popchart popabout)

  # The pictures come from assets/, configured after this folder: link them by name when they
  # exist at generation time.
  set(_growth_assets $<TARGET_NAME_IF_EXISTS:popgrowth_assets>)

  add_executable(popgrowth main.cpp)
  target_link_libraries(popgrowth PRIVATE growthun ${_growth_assets})
  install(TARGETS popgrowth)

  pop_add_qttest(NAME GrowthUn_test SOURCES tests/GrowthUn_test.cpp
    LIBS growthun growth_model popcells popchart popabout popapp ${_growth_assets})
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/tests/popgrowth_startup_test.cpp)
    pop_add_qttest(NAME popgrowth_startup_test SOURCES tests/popgrowth_startup_test.cpp
      LIBS growthun popchart popcells popapp ${_growth_assets})
  endif()

  if(POP_BUILD_BENCHMARKS AND EXISTS ${CMAKE_SOURCE_DIR}/bench/growth_window_bench.cpp)
    add_executable(growth_window_bench ${CMAKE_SOURCE_DIR}/bench/growth_window_bench.cpp)
    target_link_libraries(growth_window_bench PRIVATE growthun growth_model popchart popcells
      popapp ${_growth_assets} benchmark::benchmark Qt6::Test)
  endif()
endif()
