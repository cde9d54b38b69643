# The codec parsers' fuzz targets. In this build they join the corpus replay; the "fuzz" label's
# tests build them apart with clang, libFuzzer, ASan and UBSan (only the parsers' own sources are
# instrumented; the layers below are this build's libraries) and run each for a bounded time.
# Where clang's libFuzzer is missing those tests are skipped.
include(codec-parsers/Targets.cmake)
set(SOLVARI_CODEC_FUZZ_SECONDS 12 CACHE STRING "Seconds each codec parser fuzz target runs in the tests")

add_library(Fuzz_codec_parsers STATIC CodecParserTargets.cpp CodecParserTargets.h)
target_include_directories(Fuzz_codec_parsers PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(Fuzz_codec_parsers PUBLIC CodecParsers MediaKinds AvBridge ZantroIO PkgConfig::FFMPEG)
list(APPEND fuzz_libraries Fuzz_codec_parsers)

# The whole-tree clang build of ./solvari fuzz makes the binaries with the other targets.
if(SOLVARI_FUZZ)
    foreach(entry IN LISTS SOLVARI_CODEC_FUZZ_TARGETS)
        string(REPLACE " " ";" entry "${entry}")
        list(GET entry 0 target)
        list(GET entry 1 function)
        add_executable(fuzz_${target} LibFuzzerMain.cpp)
        target_compile_definitions(fuzz_${target} PRIVATE SOLVARI_FUZZ_FUNCTION=${function})
        target_link_libraries(fuzz_${target} PRIVATE Fuzz_codec_parsers)
        target_link_options(fuzz_${target} PRIVATE -fsanitize=fuzzer)
        set_target_properties(fuzz_${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
    endforeach()
endif()

# A sanitizer build's libraries carry gcc's sanitizer runtime, which cannot share a process with
# clang's; the whole-tree clang build has its binaries already.
if(CMAKE_CXX_FLAGS MATCHES "-fsanitize")
    return()
endif()

set(codec_fuzz_dir ${CMAKE_BINARY_DIR}/fuzz-codec-parsers)
set(codec_fuzz_run ${CMAKE_CURRENT_SOURCE_DIR}/codec-parsers/run-fuzz)
add_test(NAME Fuzz.CodecParsers.Build
         COMMAND ${codec_fuzz_run} build ${CMAKE_SOURCE_DIR} ${codec_fuzz_dir} ${CMAKE_LIBRARY_OUTPUT_DIRECTORY})
set_tests_properties(Fuzz.CodecParsers.Build PROPERTIES
    LABELS fuzz FIXTURES_SETUP CodecParserFuzzBuild SKIP_RETURN_CODE 77 TIMEOUT 1200)
foreach(entry IN LISTS SOLVARI_CODEC_FUZZ_TARGETS)
    string(REPLACE " " ";" entry "${entry}")
    list(GET entry 0 target)
    list(GET entry 1 function)
    add_test(NAME Fuzz.CodecParsers.${target}
             COMMAND ${codec_fuzz_run} run ${CMAKE_SOURCE_DIR} ${codec_fuzz_dir} ${target} ${SOLVARI_CODEC_FUZZ_SECONDS})
    set_tests_properties(Fuzz.CodecParsers.${target} PROPERTIES
        LABELS fuzz FIXTURES_REQUIRED CodecParserFuzzBuild SKIP_RETURN_CODE 77 TIMEOUT 300)
endforeach()
