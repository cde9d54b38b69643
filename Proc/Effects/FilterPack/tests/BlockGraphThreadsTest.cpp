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
// One worker has nobody to race with: its runs are the oracle test's.
const int THREADS[] = {2, 12};
const int BLOCKS[] = {640, 64};
// Terminals as sparse as a user's scribbles keep the instrumented runs short.
constexpr int SPARSENESS = 9999;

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
        const Grid grid = RandomGrid(size.width, size.height, seed++, SPARSENESS);
        std::int64_t expected = -1;
        for (const int threads : THREADS)
            for (const int block : BLOCKS) {
                const std::int64_t cut = Solve(grid, threads, block, std::numeric_limits<long long>::max());
                if (expected < 0)
                    expected = cut;
                EXPECT_EQ(cut, expected) << size.width << " x " << size.height << ", " << threads
                                         << " threads, blocks of " << block;
            }
    }
}

// Stop requests at random polls: in a block, in adoption, in a merge scan, in the root search.
TEST(BlockGraphThreads, AStopAtAnyPointEndsEveryWorker)
{
    std::mt19937 random(std::random_device{}());
    unsigned seed = 21;
    for (const Size& size : SIZES) {
        const Grid grid = RandomGrid(size.width, size.height, seed++, SPARSENESS);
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
