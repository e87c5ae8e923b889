# One helper makes every module look the same:
#   zorv_module(<name>
#     CORE_SOURCES ...   rules, records, services, table owners (Qt Core at most)
#     CORE_DEPS ...      what the core library links
#     QML_SOURCES ...    observable screen objects (QML_ELEMENT classes)
#     QML_FILES ...      views
#     RESOURCES ...      images and other files the views load through qrc
#     QML_DEPS ...)      what the QML module links
# gives zorv_<name>_core (a static library) and zorv_<name> (the QML module Zorv.<Name>).

add_library(zorv_warnings INTERFACE)
target_compile_options(zorv_warnings INTERFACE -Wall -Wextra -Wno-missing-field-initializers)
target_compile_definitions(zorv_warnings INTERFACE QT_NO_KEYWORDS)
# Every target of the build links zorv_warnings (the modules, their tests, benchmarks and tools).
if(ZORV_WERROR)
  target_compile_options(zorv_warnings INTERFACE -Werror)
endif()

set_property(GLOBAL PROPERTY ZORV_QML_PLUGINS "")

# Zorv.Builtins exists for qmllint only: a qmldir and a type description, no plugin, never imported.
# Qt 6.4's qmllint knows no 64-bit integer, which our C++ properties use for ids, coins and points;
# every module depends on this one, so qmllint checks bindings to such properties as numbers.
# (The engine ignores a qmldir's "depends" lines.)
set(ZORV_QML_BUILTINS_DIR ${CMAKE_BINARY_DIR}/qml/Zorv/Builtins)
configure_file(${CMAKE_CURRENT_LIST_DIR}/qmllint/int64.qmltypes ${ZORV_QML_BUILTINS_DIR}/int64.qmltypes COPYONLY)
file(WRITE ${ZORV_QML_BUILTINS_DIR}/qmldir "module Zorv.Builtins\ntypeinfo int64.qmltypes\n")

# Debian 12's Qt5Compat.GraphicalEffects ships its private part without a type description, and
# qmllint fails the first file of a module that imports the effects on that alone. The build's
# import path, searched first and by the QML tools only, gets a copy of that part with an empty one.
set(zorv_qt5compat_private ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_QML}/Qt5Compat/GraphicalEffects/private)
if(EXISTS ${zorv_qt5compat_private}/qmldir AND NOT EXISTS ${zorv_qt5compat_private}/plugins.qmltypes)
  file(COPY ${zorv_qt5compat_private}/ DESTINATION ${CMAKE_BINARY_DIR}/qml/Qt5Compat/GraphicalEffects/private
       FILES_MATCHING PATTERN "*.qml" PATTERN "qmldir")
  file(WRITE ${CMAKE_BINARY_DIR}/qml/Qt5Compat/GraphicalEffects/private/plugins.qmltypes
       "import QtQuick.tooling 1.2\n\nModule {}\n")
endif()

function(zorv_module name)
  cmake_parse_arguments(M "" "" "CORE_SOURCES;CORE_DEPS;QML_SOURCES;QML_FILES;RESOURCES;QML_DEPS" ${ARGN})
  set(core zorv_${name}_core)
  if(M_CORE_SOURCES)
    add_library(${core} STATIC ${M_CORE_SOURCES})
    target_link_libraries(${core} PUBLIC zorv_warnings Qt6::Core ${M_CORE_DEPS})
  else()
    add_library(${core} INTERFACE)
    target_link_libraries(${core} INTERFACE zorv_warnings Qt6::Core ${M_CORE_DEPS})
  endif()
  if(M_CORE_SOURCES)
    target_include_directories(${core} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    # QML modules register core classes as foreign types and name them as properties' types and
    # prototypes: their metatypes let the type registrar describe them (properties, methods, bases)
    # to qmllint instead of as empty value types.
    qt_extract_metatypes(${core})
    # A build tree configured before this keeps moc output without metatypes, and moc reruns only
    # when its stamp is gone: the collection of the metatypes would fail on the missing files.
    set(core_autogen ${CMAKE_CURRENT_BINARY_DIR}/${core}_autogen)
    if(EXISTS ${core_autogen}/timestamp)
      file(GLOB_RECURSE core_mocs ${core_autogen}/moc_*.cpp)
      file(GLOB_RECURSE core_metatypes ${core_autogen}/moc_*.cpp.json)
      if(core_mocs AND NOT core_metatypes)
        file(REMOVE ${core_autogen}/timestamp)
      endif()
    endif()
  else()
    target_include_directories(${core} INTERFACE ${CMAKE_SOURCE_DIR}/src)
  endif()

  if(M_QML_SOURCES OR M_QML_FILES)
    string(SUBSTRING ${name} 0 1 first)
    string(TOUPPER ${first} first)
    string(SUBSTRING ${name} 1 -1 rest)
    set(uri "Zorv.${first}${rest}")
    set(target zorv_${name})
    qt_add_library(${target} STATIC)
    string(REPLACE "." "/" uri_path ${uri})
    set(extra)
    if(M_RESOURCES)
      list(APPEND extra RESOURCES ${M_RESOURCES})
    endif()
    if(M_QML_SOURCES)
      list(APPEND extra SOURCES ${M_QML_SOURCES})
    endif()
    if(M_QML_FILES)
      list(APPEND extra QML_FILES ${M_QML_FILES})
    endif()
    # The qmldir names the QML modules this one builds on (QtQuick for the Qt types our C++ types
    # derive from, Zorv.Builtins, and every Zorv module it links), so qmllint resolves the C++
    # types one module's properties and bases take from another instead of reporting them missing.
    set(qml_dependencies QtQuick Zorv.Builtins)
    foreach(dep IN LISTS M_QML_DEPS)
      if(TARGET ${dep})
        get_target_property(dep_uri ${dep} QT_QML_MODULE_URI)
        if(dep_uri)
          list(APPEND qml_dependencies ${dep_uri})
        endif()
      endif()
    endforeach()
    list(REMOVE_DUPLICATES qml_dependencies)
    qt_add_qml_module(${target}
      URI ${uri}
      DEPENDENCIES ${qml_dependencies}
      VERSION 1.0
      RESOURCE_PREFIX /qt/qml
      OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/qml/${uri_path}
      ${extra})
    target_link_libraries(${target} PUBLIC ${core} zorv_warnings Qt6::Quick Qt6::QuickControls2 ${M_QML_DEPS})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
    string(REPLACE "." "_" plugin_class ${uri})
    set_property(GLOBAL APPEND PROPERTY ZORV_QML_PLUGINS "${target}plugin|${plugin_class}Plugin|${uri}")
  endif()
endfunction()

# After every module is added: one interface target that links every QML plugin, and one header
# that imports them, so the game, the screen tests and the screenshot tool see all views.
function(zorv_finish_qml_plugins)
  get_property(plugins GLOBAL PROPERTY ZORV_QML_PLUGINS)
  add_library(zorv_qml_all INTERFACE)
  set(header "// Generated by CMake: imports every QML module of the game.\n#pragma once\n#include <QtQml/qqmlextensionplugin.h>\n")
  foreach(entry IN LISTS plugins)
    string(REPLACE "|" ";" parts ${entry})
    list(GET parts 0 plugin_target)
    list(GET parts 1 plugin_class)
    list(GET parts 2 uri)
    target_link_libraries(zorv_qml_all INTERFACE ${plugin_target})
    string(APPEND header "Q_IMPORT_QML_PLUGIN(${plugin_class})\n")
    string(APPEND uris "\"${uri}\", ")
  endforeach()
  string(APPEND header "inline constexpr const char* kZorvQmlModules[] = {${uris}nullptr};\n")
  string(APPEND header "#include <QtQml/qqmlengine.h>\n// Static QML modules live under qrc:/qt/qml.\ninline void zorvSetupQmlEngine(QQmlEngine& engine) { engine.addImportPath(QStringLiteral(\"qrc:/qt/qml\")); }\n")
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/generated/zorv_qml_plugins.h CONTENT "${header}")
  target_include_directories(zorv_qml_all INTERFACE ${CMAKE_BINARY_DIR}/generated)
endfunction()

# zorv_test(<module> SOURCES ... DEPS ... [SCREEN] [LAYOUT <gtest filter>])
# One test executable per module; every test carries the module's name as its CTest label.
# SCREEN tests load views: they run on the xcb platform with Mesa's OpenGL, under Xvfb.
# LAYOUT names the journeys among them: they run a second time, as layout.<test> with the label
# `layout`, and the screen harness checks the layout of every screen they reach.
function(zorv_test module)
  cmake_parse_arguments(T "SCREEN" "NAME;LAYOUT" "SOURCES;DEPS" ${ARGN})
  set(exe test_${module})
  if(T_NAME)
    set(exe test_${T_NAME})
  endif()
  add_executable(${exe} ${T_SOURCES})
  target_link_libraries(${exe} PRIVATE zorv_test_support GTest::gtest GTest::gmock ${T_DEPS})
  set(env "ZORV_DATA_DIR=${ZORV_DATA_DIR}")
  if(T_SCREEN)
    target_link_libraries(${exe} PRIVATE zorv_screen_test_support zorv_qml_all)
    list(APPEND env "QT_QPA_PLATFORM=xcb" "LIBGL_ALWAYS_SOFTWARE=1" "QT_QUICK_BACKEND=")
  else()
    list(APPEND env "QT_QPA_PLATFORM=offscreen")
  endif()
  # The environment reaches each test through a launcher: gtest_discover_tests keeps only the first
  # variable of an ENVIRONMENT list, which left the platform unset and the tests connecting to
  # the X server at random.
  set_target_properties(${exe} PROPERTIES CROSSCOMPILING_EMULATOR "${CMAKE_COMMAND};-E;env;${env}")
  gtest_discover_tests(${exe}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES LABELS ${module})
  if(T_LAYOUT)
    gtest_discover_tests(${exe}
      DISCOVERY_MODE PRE_TEST
      TEST_PREFIX layout.
      TEST_FILTER "${T_LAYOUT}"
      EXTRA_ARGS --layout-check
      PROPERTIES LABELS layout)
  endif()
endfunction()
