// Built with ThreadSanitizer: the workers of the max-flow, with and without stop requests,
// must run without a data race. A race ends the test with a failure.

#include "RandomGrid.h"
#include "TestProgress.h"

#include <TestSupport/SoakRun.h>

#include <gtest/gtest.h>

#include <random>
#include <vector>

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

// Grids of several blocks in both directions, with narrower last ones, and one smaller than a
// block; the long form (./solvari soak) runs grids ten times as wide in blocks of 640 and 64.
std::vector<Size> Sizes()
{
    if (Zantro::Soak::Requested())
        return {{8, 8}, {639, 639}, {641, 641}, {1281, 641}};
    return {{8, 8}, {63, 63}, {65, 65}, {129, 65}};
}
std::vector<int> Blocks()
{
    if (Zantro::Soak::Requested())
        return {640, 64};
    return {64, 16};
}
// One worker has nobody to race with: its runs are the oracle test's.
const int THREADS[] = {2, 12};
// Terminals as sparse as a user's scribbles keep the instrumented full-size runs short; the small
// grids need denser ones to have flow to push across the block borders.
int Sparseness()
{
    return Zantro::Soak::Requested() ? 9999 : 95;
}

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
    for (const Size& size : Sizes()) {
        const Grid grid = RandomGrid(size.width, size.height, seed++, Sparseness());
        std::int64_t expected = -1;
        for (const int threads : THREADS)
            for (const int block : Blocks()) {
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
    for (const Size& size : Sizes()) {
        const Grid grid = RandomGrid(size.width, size.height, seed++, Sparseness());
        std::uniform_int_distribution<long long> stopAt(0, 4LL * size.width * size.height / 64 + 64);
        for (const int threads : THREADS) {
            for (const int block : Blocks()) {
                const long long at = stopAt(random);
                Solve(grid, threads, block, at);
                SUCCEED() << "stopped at poll " << at;
            }
        }
    }
}

} // namespace
