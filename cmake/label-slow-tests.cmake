# Run by ctest after a folder's GoogleTest cases are discovered: gives the slow ones listed in
# SolvariSlowTests.cmake the label "slow" and their time as COST. Names of other folders' cases
# are ignored.
include(${CMAKE_CURRENT_LIST_DIR}/SolvariSlowTests.cmake)
set(_solvari_slow ${SOLVARI_SLOW_TESTS})
while(_solvari_slow)
    list(POP_FRONT _solvari_slow _solvari_test _solvari_seconds)
    set_tests_properties(${_solvari_test} PROPERTIES LABELS slow COST ${_solvari_seconds})
endwhile()
