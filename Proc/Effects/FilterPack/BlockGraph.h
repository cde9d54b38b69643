#pragma once

// Minimum source/sink cut of a 4-connected pixel grid, solved block by block on worker threads:
// the blocks first on their own with the edges between them switched off, then neighbouring
// regions merged one shared border at a time, keeping the flow and search trees already built.

#include <CoreIface/IProgressController.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <memory>

namespace Zantro::Proc::GridGraph {

class BlockGraph
{
public:
    // The tree a node ends in.
    enum Tree : std::uint8_t
    {
        FREE = 0,
        SOURCE = 1,
        SINK = 2,
    };

    // One shared border of two neighbouring blocks: the nodes of the first block's last node
    // column (direction 1, the second block to its right) or last node row (direction 0, the
    // second block below).
    struct Boundary
    {
        int firstBlock;
        int secondBlock;
        int direction;
        int count;
        std::uint32_t* nodes;
    };

    // width x height pixels; threads workers, started by every Compute; square blocks of
    // blockSize nodes. The controller gets the maximum (blocks plus boundaries) at once, one
    // step per solved block or merged border, and is asked whether to stop; it must take calls
    // from several threads. Throws std::bad_alloc when the memory cannot be had.
    BlockGraph(int width, int height, int threads, int blockSize,
               boost::intrusive_ptr<Core::IProgressController> progress);
    ~BlockGraph();
    BlockGraph(const BlockGraph&) = delete;
    BlockGraph& operator=(const BlockGraph&) = delete;

    // Six arrays of width x height values indexed y * width + x: the terminal capacities of each
    // pixel and the capacities of its edges to the left, right, upper and lower neighbour.
    void SetCapacities(const std::int16_t* source, const std::int16_t* sink, const std::int16_t* left,
                       const std::int16_t* right, const std::int16_t* up, const std::int16_t* down);

    // The whole max-flow; returns when every worker has ended. After a stop request the labels
    // are partial.
    void Compute();

    // The tree of pixel (x, y) after Compute: SINK ones are cut off from the source.
    Tree GetLabel(int x, int y) const;

    int GetBlockCount() const;
    int GetBoundaryCount() const;
    // Of the workers' time in the last Compute, the share spent merging regions (0 to 1).
    double GetMergeShare() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Proc::GridGraph
