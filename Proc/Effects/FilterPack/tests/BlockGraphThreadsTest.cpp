// Built with ThreadSanitizer: the workers of the max-flow, with and without stop requests,
// must run without a data race. A race ends the test with a failure.

#include "RandomGrid.h"
#include "TestProgress.h"

#include <gtest/gtest.h>

#include <random>

extern "C" const char* __tsan_default_options()
{
    return "halt_on_error=1:exitcode=66";
}

using namespace Zantro;
using namespace Zantro::Proc::GridGraph;
using namespace Zantro::Proc::GridGraph::Testing;

namespace {

struct Size
{
    int width;
    int height;
};

const Size SIZES[] = {{8, 8}, {639, 639}, {641, 641}, {1281, 641}};
const int THREADS[] = {1, 2, 12};
const int BLOCKS[] = {640, 64};

std::int64_t Solve(const Grid& grid, int threads, int block, long long stopAt)
{
    BlockGraph graph(grid.width, grid.height, threads, block, new TestProgress(stopAt));
    Load(graph, grid);
    graph.Compute();
    return CutValue(grid, graph);
}

TEST(BlockGraphThreads, EveryThreadCountAndBlockSizeRunsCleanAndAgrees)
{
    unsigned seed = 11;
    for (const Size& size : SIZES) {
        const Grid grid = RandomGrid(size.width, size.height, seed++);
        const std::int64_t expected = Solve(grid, 1, 640, std::numeric_limits<long long>::max());
        for (const int threads : THREADS)
            for (const int block : BLOCKS)
                EXPECT_EQ(Solve(grid, threads, block, std::numeric_limits<long long>::max()), expected)
                    << size.width << " x " << size.height << ", " << threads << " threads, blocks of " << block;
    }
}

// Stop requests at random polls: in a block, in adoption, in a merge scan, in the root search.
TEST(BlockGraphThreads, AStopAtAnyPointEndsEveryWorker)
{
    std::mt19937 random(std::random_device{}());
    unsigned seed = 21;
    for (const Size& size : SIZES) {
        const Grid grid = RandomGrid(size.width, size.height, seed++);
        std::uniform_int_distribution<long long> stopAt(0, 4LL * size.width * size.height / 64 + 64);
        for (const int threads : THREADS) {
            for (const int block : BLOCKS) {
                const long long at = stopAt(random);
                Solve(grid, threads, block, at);
                SUCCEED() << "stopped at poll " << at;
            }
        }
    }
}

} // namespace
