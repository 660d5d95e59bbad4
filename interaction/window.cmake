# SPDX-License-Identifier: GPL-3.0-or-later
# popinteract's windows: the main window library, the program and the window tests.
add_library(interactun STATIC
  ${CMAKE_CURRENT_SOURCE_DIR}/InteractUn.cpp ${CMAKE_CURRENT_SOURCE_DIR}/InteractUn.h)
if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/interaction_about.cpp)
  target_sources(interactun PRIVATE
    ${CMAKE_CURRENT_SOURCE_DIR}/interaction_about.cpp ${CMAKE_CURRENT_SOURCE_DIR}/interaction_about.h)
endif()
target_include_directories(interactun PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(interactun
  PUBLIC Qt6::Widgets popapp popabout
  PRIVATE interaction_model popcells popchart popcore)
set_target_properties(interactun PROPERTIES AUTOMOC ON)

add_executable(popinteract ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
target_link_libraries(popinteract PRIVATE interactun popapp popabout popinteract_assets)
install(TARGETS popinteract)

pop_add_qttest(NAME interact_window_test
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tests/interact_window_test.cpp
  LIBS interactun interaction_model popcells popchart popapp popcore popinteract_assets)
