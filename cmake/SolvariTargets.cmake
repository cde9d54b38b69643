# Helpers that give every deliverable the same shape.
#
#   solvari_add_library(Name [MODULE] [STATIC] SOURCES ... [PUBLIC_LIBS ...] [PRIVATE_LIBS ...])
#       A shared library (or, with MODULE, a plug-in loaded by name at run time). Its public
#       include root is the folder above its own, so callers write #include <Name/Header.h>.
#   solvari_add_tests(Name PREFIX Prefix. SOURCES ... [LIBS ...] [MODULES ...])
#       A GoogleTest executable whose cases are registered with ctest under Prefix. MODULES are
#       targets the tests load at run time (effect libraries, plug-ins, programs): built first.
#   solvari_add_benchmark(Name SOURCES ... [LIBS ...] [MODULES ...])
#       A Google Benchmark executable, left out of the default build: the target "benchmarks"
#       builds them all, ./solvari bench builds and runs them. Never run by the tests.
#   solvari_add_area_library(Name AREAS ... [LIBS ...] [PRIVATE_LIBS ...])
#       A shared library whose areas (sub-folders) list their own sources and tests.
#
# Qt's AUTOMOC, AUTORCC and AUTOUIC are on for every target (top-level CMakeLists.txt).
#
# A fresh build must fit a small machine, so every library and test executable compiles in unity
# batches (SOLVARI_UNITY_BUILD, SOLVARI_UNITY_BATCH_SIZE in the top-level CMakeLists.txt). A
# source that does not fit a batch (macros or file-local names that clash with a neighbour) is
# listed in SolvariUnityExclusions.cmake, which keeps it out of every batch.

# The sample photos of the end-to-end tests and benchmarks (python3-skimage).
find_path(SKIMAGE_DATA_DIR chelsea.png PATHS /usr/lib/python3/dist-packages/skimage/data NO_DEFAULT_PATH REQUIRED)

function(solvari_add_library name)
    cmake_parse_arguments(ARG "MODULE;STATIC" "" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
    if(ARG_MODULE)
        add_library(${name} MODULE ${ARG_SOURCES})
    elseif(ARG_STATIC)
        add_library(${name} STATIC ${ARG_SOURCES})
    else()
        add_library(${name} SHARED ${ARG_SOURCES})
    endif()
    get_filename_component(include_root ${CMAKE_CURRENT_SOURCE_DIR} DIRECTORY)
    target_include_directories(${name} PUBLIC $<BUILD_INTERFACE:${include_root}>)
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
    # Fail at link time, not at load time, when a symbol is missing.
    target_link_options(${name} PRIVATE -Wl,--no-undefined)
endfunction()

function(solvari_add_tests name)
    cmake_parse_arguments(ARG "" "PREFIX" "SOURCES;LIBS;MODULES;LABELS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gmock GTest::gtest_main)
    # Test programs keep functions and lines for backtraces but not local variables, in a Debug
    # build too (every RelWithDebInfo target has -g1): their debug information was about a third
    # of their compile time. What they test is in the libraries, optimised in full; their own
    # code, fixtures and oracles, compiles with -O1 in a RelWithDebInfo build, which takes a
    # quarter less time than -O2.
    target_compile_options(${name} PRIVATE $<$<CONFIG:Debug>:-g1> $<$<CONFIG:RelWithDebInfo>:-O1>)
    set(properties ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    # Long tests carry a label ("slow") so that a quick run can leave them out with -LE, and the
    # time they need.
    if(ARG_LABELS)
        list(APPEND properties LABELS "${ARG_LABELS}" TIMEOUT 3000)
    endif()
    if(ARG_MODULES)
        add_dependencies(${name} ${ARG_MODULES})
    endif()
    # Every case runs in folders of its own (see run-isolated-test).
    set_target_properties(${name} PROPERTIES
        RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests
        CROSSCOMPILING_EMULATOR ${CMAKE_SOURCE_DIR}/cmake/run-isolated-test)
    gtest_discover_tests(${name}
        TEST_PREFIX ${ARG_PREFIX}
        DISCOVERY_MODE PRE_TEST
        WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
        PROPERTIES ${properties})
    # Once per folder, after its last test: the slow cases get their label and cost.
    get_directory_property(slow_tests_hooked SOLVARI_SLOW_TESTS_HOOKED)
    if(NOT slow_tests_hooked)
        set_directory_properties(PROPERTIES SOLVARI_SLOW_TESTS_HOOKED ON)
        cmake_language(DEFER CALL _solvari_label_slow_tests)
    endif()
endfunction()

# The cases listed in SolvariSlowTests.cmake get the label "slow" (ctest -L slow, ctest -LE slow)
# and their time as COST, so that a parallel run without earlier timings starts them first. The
# GoogleTest cases are known only when ctest runs, so ctest labels them (label-slow-tests.cmake,
# included after the folder's discovered cases); the folder's other tests are labelled here.
function(_solvari_label_slow_tests)
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${CMAKE_SOURCE_DIR}/cmake/label-slow-tests.cmake)
    include(SolvariSlowTests)
    set(slow ${SOLVARI_SLOW_TESTS})
    while(slow)
        list(POP_FRONT slow test seconds)
        if(TEST ${test})
            set_property(TEST ${test} APPEND PROPERTY LABELS slow)
            set_property(TEST ${test} PROPERTY COST ${seconds})
        endif()
    endwhile()
endfunction()

function(solvari_add_benchmark name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;MODULES" ${ARGN})
    add_executable(${name} EXCLUDE_FROM_ALL ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main)
    if(ARG_MODULES)
        add_dependencies(${name} ${ARG_MODULES})
    endif()
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
    set_property(GLOBAL APPEND PROPERTY SOLVARI_BENCHMARKS ${name})
endfunction()

# Adds every direct sub-folder that has a CMakeLists.txt, in name order, so that a new library
# needs no edit of its parent folder.
macro(solvari_add_subdirectories)
    file(GLOB _solvari_children CONFIGURE_DEPENDS LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
         ${CMAKE_CURRENT_SOURCE_DIR}/*)
    list(SORT _solvari_children)
    foreach(_solvari_child ${_solvari_children})
        if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${_solvari_child}
           AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${_solvari_child}/CMakeLists.txt)
            add_subdirectory(${_solvari_child})
        endif()
    endforeach()
endmacro()

# solvari_add_area_library(Name AREAS area... LIBS lib... PRIVATE_LIBS lib...)
#   A shared library made of areas (sub-folders). Each area lists its files in
#   <area>/Sources*.cmake, appending to <NAME>_SOURCES, to <NAME>_PUBLIC_LIBS what its headers
#   expose and to <NAME>_LIBS what only its sources use (NAME upper-cased), and keeps its tests in
#   <area>/tests/ or in sub-folders of it, each with its own CMakeLists.txt. LIBS start the public
#   link list and PRIVATE_LIBS the private one, so callers get only what the headers need.
function(solvari_add_area_library name)
    cmake_parse_arguments(ARG "" "" "AREAS;LIBS;PRIVATE_LIBS" ${ARGN})
    string(TOUPPER ${name} upper)
    set(${upper}_SOURCES)
    set(${upper}_PUBLIC_LIBS ${ARG_LIBS})
    set(${upper}_LIBS ${ARG_PRIVATE_LIBS})
    foreach(area ${ARG_AREAS})
        file(GLOB area_lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${area}/Sources*.cmake)
        foreach(list_file ${area_lists})
            include(${list_file})
        endforeach()
    endforeach()
    list(REMOVE_DUPLICATES ${upper}_PUBLIC_LIBS)
    list(REMOVE_DUPLICATES ${upper}_LIBS)
    if(${upper}_PUBLIC_LIBS AND ${upper}_LIBS)
        list(REMOVE_ITEM ${upper}_LIBS ${${upper}_PUBLIC_LIBS})
    endif()

    solvari_add_library(${name} SOURCES ${${upper}_SOURCES} PUBLIC_LIBS ${${upper}_PUBLIC_LIBS}
                        PRIVATE_LIBS ${${upper}_LIBS})

    foreach(area ${ARG_AREAS})
        file(GLOB test_lists CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
             ${CMAKE_CURRENT_SOURCE_DIR}/${area}/tests/CMakeLists.txt
             ${CMAKE_CURRENT_SOURCE_DIR}/${area}/tests/*/CMakeLists.txt)
        foreach(test_list ${test_lists})
            get_filename_component(test_dir ${test_list} DIRECTORY)
            add_subdirectory(${test_dir})
        endforeach()
    endforeach()
endfunction()

# Marks the sources listed in SolvariUnityExclusions.cmake SKIP_UNITY_BUILD_INCLUSION in every
# folder of the tree, so that they compile alone in whichever target lists them. Called once,
# after every folder has been added.
function(solvari_keep_out_of_unity_batches)
    include(SolvariUnityExclusions)
    set(folders ${CMAKE_SOURCE_DIR})
    set(pending ${CMAKE_SOURCE_DIR})
    while(pending)
        list(POP_FRONT pending folder)
        get_directory_property(children DIRECTORY ${folder} SUBDIRECTORIES)
        list(APPEND folders ${children})
        list(APPEND pending ${children})
    endwhile()
    set(paths)
    foreach(source IN LISTS SOLVARI_UNITY_EXCLUDED)
        if(NOT EXISTS ${CMAKE_SOURCE_DIR}/${source})
            message(WARNING "SolvariUnityExclusions.cmake lists ${source}, which does not exist")
        endif()
        list(APPEND paths ${CMAKE_SOURCE_DIR}/${source})
    endforeach()
    if(paths)
        set_source_files_properties(${paths} DIRECTORY ${folders} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
endfunction()
