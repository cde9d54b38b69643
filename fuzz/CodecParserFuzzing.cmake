# The codec parsers' fuzz targets. In this build they join the corpus replay, and their corpora
# are replayed once more under ASan and UBSan (only the parsers' own sources are instrumented;
# the layers below are this build's libraries). ./solvari soak builds them apart with clang and
# libFuzzer (codec-parsers/) and fuzzes each for a bounded time.
include(codec-parsers/Targets.cmake)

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

# A sanitizer build instruments everything already, and the whole-tree clang build has its
# binaries.
if(CMAKE_CXX_FLAGS MATCHES "-fsanitize")
    return()
endif()

# One replay program a target: the parsers and their targets under gcc's ASan and UBSan, each
# input given run once. vptr checks would need the type information of the uninstrumented libraries.
include(${CMAKE_SOURCE_DIR}/Platform/NalUnits/Sources.cmake)
include(${CMAKE_SOURCE_DIR}/Proc/CodecParsers/Sources.cmake)
set(codec_sanitizers -fsanitize=address,undefined -fno-sanitize=vptr -fno-sanitize-recover=undefined
    -fno-omit-frame-pointer)
add_library(CodecParsersSanitized STATIC ${NAL_UNITS_SOURCES} ${CODEC_PARSERS_SOURCES} CodecParserTargets.cpp
                                         CodecParserTargets.h)
# The NAL unit sources and the parsers on them share file-local names: each compiles alone.
set_target_properties(CodecParsersSanitized PROPERTIES UNITY_BUILD OFF)
target_compile_options(CodecParsersSanitized PUBLIC ${codec_sanitizers})
target_link_options(CodecParsersSanitized PUBLIC ${codec_sanitizers})
target_include_directories(CodecParsersSanitized PUBLIC ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/Proc
                                                         ${CMAKE_SOURCE_DIR}/Platform)
target_link_libraries(CodecParsersSanitized PUBLIC ProcIface ConfIface MediaKinds AvBridge ZantroIO
                                                   PkgConfig::FFMPEG Boost::headers)
set(codec_replays)
foreach(entry IN LISTS SOLVARI_CODEC_FUZZ_TARGETS)
    string(REPLACE " " ";" entry "${entry}")
    list(GET entry 0 target)
    list(GET entry 1 function)
    add_executable(replay_${target} ReplayMain.cpp)
    target_compile_definitions(replay_${target} PRIVATE SOLVARI_FUZZ_FUNCTION=${function}
                                                        SOLVARI_FUZZ_HEADER="CodecParserTargets.h")
    target_link_libraries(replay_${target} PRIVATE CodecParsersSanitized)
    set_target_properties(replay_${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
    list(APPEND codec_replays ${target})
endforeach()
add_test(NAME Fuzz.CodecParsers.SanitizedCorpusReplay
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/codec-parsers/run-fuzz replay ${CMAKE_SOURCE_DIR}
                 ${CMAKE_BINARY_DIR}/fuzz ${codec_replays})
