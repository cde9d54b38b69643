#pragma once

// Random grid graphs for the max-flow tests, in the arrays BlockGraph::SetCapacities takes,
// and the value of the cut that a labelling of their pixels makes.

#include "../BlockGraph.h"

#include <cstdint>
#include <random>
#include <vector>

namespace Zantro::Proc::GridGraph::Testing {

struct Grid
{
    int width;
    int height;
    // Indexed y * width + x; the edges of each direction drawn on their own, so the two
    // directions of a pair differ.
    std::vector<std::int16_t> source, sink, left, right, up, down;

    std::size_t At(int x, int y) const { return std::size_t(y) * std::size_t(width) + std::size_t(x); }
};

// Two pixels in (sparseness + 1) tied to each terminal and one more to both; edges from 1 to
// 1025.
inline Grid RandomGrid(int width, int height, unsigned seed, int sparseness = 95)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> terminal(1, 1024), edge(1, 1025), pick(0, sparseness);
    Grid g{width, height, {}, {}, {}, {}, {}, {}};
    const std::size_t n = std::size_t(width) * std::size_t(height);
    for (auto* a : {&g.source, &g.sink, &g.left, &g.right, &g.up, &g.down})
        a->assign(n, 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::size_t i = g.At(x, y);
            const int p = pick(random);
            if (p < 2 || p == 4)
                g.source[i] = std::int16_t(terminal(random));
            if ((p >= 2 && p < 4) || p == 4)
                g.sink[i] = std::int16_t(terminal(random));
            if (x + 1 < width) {
                g.right[i] = std::int16_t(edge(random));
                g.left[i + 1] = std::int16_t(edge(random));
            }
            if (y + 1 < height) {
                g.down[i] = std::int16_t(edge(random));
                g.up[i + std::size_t(width)] = std::int16_t(edge(random));
            }
        }
    }
    return g;
}

inline void Load(BlockGraph& graph, const Grid& g)
{
    graph.SetCapacities(g.source.data(), g.sink.data(), g.left.data(), g.right.data(), g.up.data(), g.down.data());
}

// The capacity of the cut leaving every pixel that is not in the sink tree on the source's side:
// the terminal links cut plus the edges from that side to the other.
inline std::int64_t CutValue(const Grid& g, const BlockGraph& graph)
{
    std::vector<char> sourceSide(g.source.size());
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x)
            sourceSide[g.At(x, y)] = graph.GetLabel(x, y) != BlockGraph::SINK;
    std::int64_t cut = 0;
    for (int y = 0; y < g.height; ++y) {
        for (int x = 0; x < g.width; ++x) {
            const std::size_t i = g.At(x, y);
            if (!sourceSide[i]) {
                cut += g.source[i];
                continue;
            }
            cut += g.sink[i];
            if (x + 1 < g.width && !sourceSide[i + 1])
                cut += g.right[i];
            if (x > 0 && !sourceSide[i - 1])
                cut += g.left[i];
            if (y + 1 < g.height && !sourceSide[i + std::size_t(g.width)])
                cut += g.down[i];
            if (y > 0 && !sourceSide[i - std::size_t(g.width)])
                cut += g.up[i];
        }
    }
    return cut;
}

} // namespace Zantro::Proc::GridGraph::Testing
