#include "RandomGrid.h"
#include "TestProgress.h"

#include <TestSupport/SoakRun.h>

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/boykov_kolmogorov_max_flow.hpp>

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <memory>
#include <utility>
#include <vector>

using namespace Zantro;
using namespace Zantro::Proc::GridGraph;
using namespace Zantro::Proc::GridGraph::Testing;

namespace {

using Traits = boost::adjacency_list_traits<boost::vecS, boost::vecS, boost::directedS>;
using FlowGraph = boost::adjacency_list<
    boost::vecS, boost::vecS, boost::directedS,
    boost::property<boost::vertex_color_t, boost::default_color_type,
                    boost::property<boost::vertex_distance_t, long,
                                    boost::property<boost::vertex_predecessor_t, Traits::edge_descriptor>>>,
    boost::property<boost::edge_capacity_t, long,
                    boost::property<boost::edge_residual_capacity_t, long,
                                    boost::property<boost::edge_reverse_t, Traits::edge_descriptor>>>>;

// Boost.Graph's Boykov-Kolmogorov max-flow of the same grid: the oracle.
long BoostMaxFlow(const Grid& g)
{
    const std::size_t pixels = g.source.size();
    FlowGraph graph(pixels + 2);
    const auto source = FlowGraph::vertex_descriptor(pixels);
    const auto sink = FlowGraph::vertex_descriptor(pixels + 1);
    auto capacity = boost::get(boost::edge_capacity, graph);
    auto reverse = boost::get(boost::edge_reverse, graph);
    // Each pair of opposite edges is its own reverse.
    const auto pair = [&](std::size_t u, std::size_t v, long uv, long vu) {
        const auto a = boost::add_edge(u, v, graph).first;
        const auto b = boost::add_edge(v, u, graph).first;
        capacity[a] = uv;
        capacity[b] = vu;
        reverse[a] = b;
        reverse[b] = a;
    };
    for (int y = 0; y < g.height; ++y) {
        for (int x = 0; x < g.width; ++x) {
            const std::size_t i = g.At(x, y);
            if (g.source[i] > 0)
                pair(source, i, g.source[i], 0);
            if (g.sink[i] > 0)
                pair(i, sink, g.sink[i], 0);
            if (x + 1 < g.width)
                pair(i, i + 1, g.right[i], g.left[i + 1]);
            if (y + 1 < g.height)
                pair(i, i + std::size_t(g.width), g.down[i], g.up[i + std::size_t(g.width)]);
        }
    }
    return long(boost::boykov_kolmogorov_max_flow(graph, source, sink));
}

struct Size
{
    int width;
    int height;
};

struct Solve
{
    Size size;
    int threads;
    int block;
};

// The padded grid is 8 * floor((w + 1) / 8) + 8 nodes across: with blocks of 64, 62 pixels fill
// one block, 63 and 65 spill into a second one, 129 x 65 makes three by two; the blocks of 640
// the effects use split 641 pixels in two. Each size samples the thread counts and block sizes;
// the long form (./solvari soak) crosses every one with grids ten times as wide.
std::vector<Solve> Solves()
{
    if (Zantro::Soak::Requested()) {
        std::vector<Solve> runs;
        for (const Size size : {Size{8, 8}, Size{639, 639}, Size{641, 641}, Size{1281, 641}})
            for (const int threads : {1, 2, 12})
                for (const int block : {640, 64})
                    runs.push_back({size, threads, block});
        return runs;
    }
    return {
        {{8, 8}, 1, 640},   {{8, 8}, 12, 16},    {{62, 62}, 2, 64},  {{63, 63}, 12, 64},    {{65, 65}, 1, 16},
        {{129, 65}, 2, 16}, {{129, 65}, 12, 64}, {{129, 65}, 1, 64}, {{641, 120}, 12, 640}, {{641, 120}, 2, 64},
    };
}

TEST(BlockGraph, MinimumCutEqualsBoostMaxFlowForSampledThreadCountsAndBlockSizes)
{
    // One grid and its oracle per size.
    std::map<std::pair<int, int>, std::pair<Grid, long>> grids;
    unsigned seed = 1;
    for (const Solve& run : Solves()) {
        auto [entry, added] = grids.try_emplace({run.size.width, run.size.height});
        if (added) {
            entry->second.first = RandomGrid(run.size.width, run.size.height, seed++);
            entry->second.second = BoostMaxFlow(entry->second.first);
        }
        const auto& [grid, expected] = entry->second;
        BlockGraph graph(run.size.width, run.size.height, run.threads, run.block, new TestProgress);
        Load(graph, grid);
        graph.Compute();
        EXPECT_EQ(CutValue(grid, graph), expected)
            << run.size.width << " x " << run.size.height << ", " << run.threads << " threads, blocks of " << run.block;
    }
}

// Blocks and boundaries of the padded grid (8 * floor((w + 1) / 8) + 8 nodes across) make the
// progress maximum; every step is reported by the end.
TEST(BlockGraph, ProgressCountsBlocksAndBoundaries)
{
    struct Case
    {
        Size size;
        int block;
        int blocks;
        int boundaries;
    };
    const Case cases[] = {
        {{1, 1}, 640, 1, 0},      {{638, 638}, 640, 1, 0}, {{639, 638}, 640, 2, 1},
        {{1281, 641}, 640, 6, 7}, {{100, 70}, 64, 4, 4},
    };
    for (const Case& c : cases) {
        const boost::intrusive_ptr<TestProgress> progress(new TestProgress);
        BlockGraph graph(c.size.width, c.size.height, 4, c.block, progress);
        EXPECT_EQ(graph.GetBlockCount(), c.blocks) << c.size.width << " x " << c.size.height;
        EXPECT_EQ(graph.GetBoundaryCount(), c.boundaries) << c.size.width << " x " << c.size.height;
        EXPECT_EQ(progress->Maximum(), c.blocks + c.boundaries);
        EXPECT_EQ(progress->Progress(), 0);
        Load(graph, RandomGrid(c.size.width, c.size.height, 5, 999));
        graph.Compute();
        EXPECT_EQ(progress->Progress(), c.blocks + c.boundaries) << c.size.width << " x " << c.size.height;
    }
}

TEST(BlockGraph, TerminalsDecideTheLabelsOfSinglePixels)
{
    struct Case
    {
        std::int16_t source, sink;
        BlockGraph::Tree label;
    };
    const Case cases[] = {
        {1024, 0, BlockGraph::SOURCE}, {0, 1024, BlockGraph::SINK},  {700, 300, BlockGraph::SOURCE},
        {300, 700, BlockGraph::SINK},  {500, 500, BlockGraph::FREE}, {0, 0, BlockGraph::FREE},
        {-5, 7, BlockGraph::SINK},     {-5, -7, BlockGraph::FREE},
    };
    for (const Case& c : cases) {
        BlockGraph graph(1, 1, 12, 640, new TestProgress);
        const std::int16_t zero = 0;
        graph.SetCapacities(&c.source, &c.sink, &zero, &zero, &zero, &zero);
        EXPECT_EQ(graph.GetLabel(0, 0), c.label) << c.source << " / " << c.sink << " after loading";
        graph.Compute();
        EXPECT_EQ(graph.GetLabel(0, 0), c.label) << c.source << " / " << c.sink;
    }
}

// A row source | free | sink: the cut passes through the weaker edge, the free pixel joins
// the side it is tied to more strongly, over a block border too.
TEST(BlockGraph, AFreePixelGoesWithTheStrongerEdge)
{
    for (const int block : {640, 8}) {
        const int w = 12;
        Grid g{w, 1, {}, {}, {}, {}, {}, {}};
        for (auto* a : {&g.source, &g.sink, &g.left, &g.right, &g.up, &g.down})
            a->assign(w, 0);
        g.source[0] = 1024;
        g.sink[w - 1] = 1024;
        for (int x = 0; x + 1 < w; ++x)
            g.right[std::size_t(x)] = g.left[std::size_t(x) + 1] = x == 8 ? 10 : 1000;
        BlockGraph graph(w, 1, 2, block, new TestProgress);
        Load(graph, g);
        graph.Compute();
        for (int x = 0; x < w; ++x)
            EXPECT_EQ(graph.GetLabel(x, 0) == BlockGraph::SINK, x > 8) << "pixel " << x << ", blocks of " << block;
        EXPECT_EQ(CutValue(g, graph), 10);
    }
}

TEST(BlockGraph, WithoutTerminalsEveryPixelStaysFree)
{
    Grid g = RandomGrid(70, 50, 3);
    g.source.assign(g.source.size(), 0);
    g.sink.assign(g.sink.size(), 0);
    BlockGraph graph(70, 50, 3, 16, new TestProgress);
    Load(graph, g);
    graph.Compute();
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 70; ++x)
            ASSERT_EQ(graph.GetLabel(x, y), BlockGraph::FREE) << x << ", " << y;
}

// A stop request before the first block: no block is solved, nothing merged.
TEST(BlockGraph, AStopBeforeTheWorkersStartSolvesNothing)
{
    const boost::intrusive_ptr<TestProgress> progress(new TestProgress(0));
    BlockGraph graph(300, 200, 12, 64, progress);
    Load(graph, RandomGrid(300, 200, 9));
    graph.Compute();
    EXPECT_EQ(progress->Progress(), 0);
}

// A stop asked early in a solve (while the blocks are solved) or late (while they merge) ends it
// at once: each worker asks again a few times at most on its way out, and reports at most the
// block or the merge it was in and its last block's step. The stop is asked at a share of the
// progress, which every run passes through: workers waiting for each other's blocks poll as
// often as the scheduler lets them, so a run with many workers on few cores may poll half as
// often as the last.
TEST(BlockGraph, AStopEndsTheSolveWithinAFewPollsAWorker)
{
    const Grid grid = RandomGrid(320, 240, 11);
    for (const int threads : {1, 4, 12}) {
        const boost::intrusive_ptr<TestProgress> whole(new TestProgress);
        BlockGraph unstopped(320, 240, threads, 32, whole);
        Load(unstopped, grid);
        unstopped.Compute();
        for (const int share : {16, 2}) {
            const long long stopAt = whole->Maximum() / share;
            const boost::intrusive_ptr<TestProgress> progress(
                new TestProgress(std::numeric_limits<long long>::max(), stopAt));
            BlockGraph graph(320, 240, threads, 32, progress);
            Load(graph, grid);
            graph.Compute();
            const std::string run = std::to_string(threads) + " threads, stopped at progress " +
                                    std::to_string(stopAt) + " of " + std::to_string(whole->Maximum());
            ASSERT_GE(progress->ReportsAtStop(), 0) << run << ": the solve never asked to stop there";
            EXPECT_LE(progress->Polls() - progress->PollAtStop(), 4 * threads) << run;
            EXPECT_LE(progress->Reports() - progress->ReportsAtStop(), 2 * threads) << run;
        }
    }
}

} // namespace
