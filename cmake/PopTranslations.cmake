# SPDX-License-Identifier: GPL-3.0-or-later
# The programs' translations: the shipped languages, lupdate and lrelease through Qt's
# LinguistTools, and the check that stops the build on an entry left to translate.
#
# The texts are written in Russian, the source language. translations/popmodels_<lang>.ts holds
# one language for both programs (most texts live in shared/ and appear in both); the Russian file
# holds only the plural forms, which a source text cannot carry. Translators update the files with
#   cmake --build --preset dev --target update_translations
# and translate them with Qt Linguist; the build compiles them with lrelease into the programs.

# The languages the programs ship, the source language first. A language added here needs its
# translations/popmodels_<lang>.ts, complete: the build fails on an entry left unfinished.
set(POP_LANGUAGES ru en)
set(POP_SOURCE_LANGUAGE ru)

find_package(Qt6 6.4 REQUIRED COMPONENTS LinguistTools)
find_program(POP_PERL perl REQUIRED)

set(POP_TS_TOOL ${CMAKE_CURRENT_LIST_DIR}/pop_ts.pl)
set(POP_TS_CHECK ${CMAKE_CURRENT_LIST_DIR}/pop_ts_check.cmake)
# How lupdate reads our sources: window-free code writes its texts through pop::UserText, whose
# arguments are those of QCoreApplication::translate, and marks those it keeps in tables with
# pop::UserTextNoop, whose arguments are those of QT_TRANSLATE_NOOP.
set(POP_LUPDATE_OPTIONS -tr-function-alias translate+=UserText,QT_TRANSLATE_NOOP+=UserTextNoop
  -source-language ru -locations
  relative -no-obsolete)

list(LENGTH POP_LANGUAGES POP_LANGUAGE_COUNT)
list(TRANSFORM POP_LANGUAGES PREPEND "\"" OUTPUT_VARIABLE _pop_quoted)
list(TRANSFORM _pop_quoted APPEND "\"")
list(JOIN _pop_quoted ", " POP_LANGUAGE_LITERALS)
configure_file(${CMAKE_CURRENT_LIST_DIR}/pop_languages.h.in
  ${CMAKE_BINARY_DIR}/generated/pop_languages.h @ONLY)

# pop_add_russian_plural_forms(<target> TS <file.ts> VARIABLE <name>)
# Compiles the finished plural entries of <file.ts> into <target> as the C++ table
# `const std::span<const pop::RussianPluralForms> pop::<name>` (see shared/core/user_text_plurals.h).
function(pop_add_russian_plural_forms target)
  cmake_parse_arguments(ARG "" "TS;VARIABLE" "" ${ARGN})
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${ARG_VARIABLE}.cpp)
  add_custom_command(OUTPUT ${out}
    COMMAND ${POP_PERL} ${POP_TS_TOOL} plurals ${ARG_TS} ${ARG_VARIABLE} ${out}
    DEPENDS ${ARG_TS} ${POP_TS_TOOL}
    COMMENT "Russian plural forms of ${ARG_TS}"
    VERBATIM)
  target_sources(${target} PRIVATE ${out})
endfunction()

# pop_translation_scope(<sources_var> <includes_var> TARGETS <targets...>)
# The project's own source files of <targets> and of every target they link, directly or through
# others (what the programs can show), and the folders of those targets, for lupdate.
function(pop_translation_scope sources_var includes_var)
  cmake_parse_arguments(ARG "" "" "TARGETS" ${ARGN})
  set(pending ${ARG_TARGETS})
  set(seen "")
  set(sources "")
  set(includes "")
  while(pending)
    list(POP_FRONT pending target)
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" target "${target}")
    if(target IN_LIST seen OR NOT TARGET ${target})
      continue()
    endif()
    list(APPEND seen ${target})
    get_target_property(imported ${target} IMPORTED)
    if(imported)
      continue()
    endif()
    get_target_property(dir ${target} SOURCE_DIR)
    list(APPEND includes ${dir})
    get_target_property(files ${target} SOURCES)
    foreach(file IN LISTS files)
      cmake_path(ABSOLUTE_PATH file BASE_DIRECTORY ${dir} NORMALIZE)
      cmake_path(IS_PREFIX PROJECT_SOURCE_DIR "${file}" in_tree)
      cmake_path(IS_PREFIX PROJECT_BINARY_DIR "${file}" in_build)
      if(in_tree AND NOT in_build AND file MATCHES "\\.(cpp|h)$")
        list(APPEND sources ${file})
      endif()
    endforeach()
    foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
      get_target_property(links ${target} ${property})
      if(links)
        list(APPEND pending ${links})
      endif()
    endforeach()
  endwhile()
  list(REMOVE_DUPLICATES sources)
  list(SORT sources)
  list(REMOVE_DUPLICATES includes)
  set(${sources_var} ${sources} PARENT_SCOPE)
  set(${includes_var} ${includes} PARENT_SCOPE)
endfunction()

# pop_check_translation_command(<stamp> TS <file.ts> LIST <sources.lst> [PLURAL_ONLY] DEPENDS ...)
# A build step that fails, naming the entries, when <file.ts> lacks a text of the sources in
# <sources.lst> (an lupdate list file) or leaves one unfinished; <stamp> marks its success.
function(pop_check_translation_command stamp)
  cmake_parse_arguments(ARG "PLURAL_ONLY" "TS;LIST" "DEPENDS" ${ARGN})
  set(options ${POP_LUPDATE_OPTIONS})
  if(ARG_PLURAL_ONLY)
    list(APPEND options -pluralonly)
  endif()
  list(JOIN options " " options_text)
  get_filename_component(name ${ARG_TS} NAME)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DLUPDATE=$<TARGET_FILE:Qt6::lupdate> -DPERL=${POP_PERL}
      -DTOOL=${POP_TS_TOOL} -DTS=${ARG_TS} -DLIST=${ARG_LIST} "-DOPTIONS=${options_text}"
      -DWORK=${stamp}.ts -DSTAMP=${stamp} -P ${POP_TS_CHECK}
    DEPENDS ${ARG_TS} ${ARG_LIST} ${ARG_DEPENDS} ${POP_TS_TOOL} ${POP_TS_CHECK} Qt6::lupdate
    COMMENT "Checking that ${name} translates every text"
    VERBATIM)
endfunction()
