# The library's sources, listed once for the normal build and the libFuzzer build of the codec
# parsers (fuzz/codec-parsers), which instruments them with the parsers built on them.
set(NAL_UNITS_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/HevcParameterSets.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NalUnits.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Internal/PacketBuilder.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Internal/RbspReader.cpp)
