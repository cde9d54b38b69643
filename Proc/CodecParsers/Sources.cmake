# The library's sources, listed once for the normal build and the libFuzzer build (fuzz/CodecParsers).
set(CODEC_PARSERS_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/H264_HEVC_Common.cpp
    ${CMAKE_CURRENT_LIST_DIR}/H264CodecParser.cpp
    ${CMAKE_CURRENT_LIST_DIR}/H264PTSRestorer.cpp)
