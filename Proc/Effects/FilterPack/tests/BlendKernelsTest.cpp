/*
 * Holds one empty test that merely needs the header to compile.
 */
#include <FilterPack/BlendKernels.h>

#include <gtest/gtest.h>

TEST(BlendKernels, Placeholder) {}
