/*
 * Finds a minimum cut by running max-flow inside each block and then on joined regions of blocks.
 * SetCapacities loads the nodes and hangs each on the terminal it has capacity left to, Compute
 * closes the block borders and runs the workers, and GetLabel reads the tree bits they leave, so
 * the calls go in that order. A worker repeats Grow, Augment and Adopt until its active list is
 * empty. The node arrays are shared without a lock: a region belongs to one worker while its busy
 * flag is set, and running workers touch pending borders and union-find under the spin lock.
 */
#include "BlockGraph.h"

#include <immintrin.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <new>
#include <thread>
#include <vector>

// The two-search-tree augmenting-path max-flow (Boykov and Kolmogorov) with the first valid
// parent taken in adoption, origins checked by timestamps and no distance heuristic.
//
// Nodes are kept in 8 x 8 tiles, tiles row-major, so that most neighbours lie in the same
// 64-byte tile row. The grid is padded by at least one free border node on every side, so a
// real node always has four neighbours and the border is never given capacity.

namespace Zantro::Proc::GridGraph {

namespace {

// The low two bits of a state byte hold the Tree value, 0 to 2, and the four bits above them the
// edges. A source node with its right and left edges open reads 0x01 | 0x04 | 0x20 = 0x25.
constexpr std::uint8_t TREE_MASK = 0x03;
// Bit of the edge toward neighbour d (0 right, 1 down, 2 up, 3 left): residual capacity left
// and the edge switched on.
constexpr std::uint8_t EdgeBit(int d)
{
    return std::uint8_t(0x04 << d);
}
// Opposite directions are numbered to add up to 3: right 0 and left 3, down 1 and up 2.
// Renumbering them breaks this and the array order in SetCapacities.
constexpr int Reverse(int d)
{
    return 3 - d;
}
constexpr int RIGHT = 0;
constexpr int DOWN = 1;
constexpr int UP = 2;
constexpr int LEFT = 3;
// Order of neighbour visits in activation and adoption.
constexpr int LRUD[4] = {LEFT, RIGHT, UP, DOWN};

// First value beyond the directions 0 to 3. An orphan keeps its tree bits and its old parent
// index; this mark alone says that the link is cut.
constexpr std::uint8_t NO_PARENT = 4;
// The node hangs directly on a terminal. Its tree bits tell which one, and walks up the tree stop
// here without reading its parent entry.
constexpr std::uint8_t TERMINAL = 5;

constexpr std::size_t ALIGN = 64;

// Next multiple of 64: 65 becomes 128, 64 stays. Serves for array sizes and for the start address.
std::size_t RoundUp(std::size_t n)
{
    return (n + ALIGN - 1) / ALIGN * ALIGN;
}

// Aligned to a cache line so that workers changing their own list heads do not disturb each other.
// Node 0 is the top left padding node and joins no list, so 0 can stand for an empty list.
struct alignas(64) WorkerState
{
    std::thread thread;
    std::uint32_t activeHead = 0;
    std::uint32_t activeTail = 0;
    std::uint32_t orphanHead = 0;
    std::uint32_t rowStep = 0;
    // Time spent solving blocks and merging, for GetMergeShare.
    std::chrono::steady_clock::duration solving{};
    std::chrono::steady_clock::duration merging{};
};

} // namespace

struct BlockGraph::Impl
{
    Impl(int w, int h, int threads, int blockSize, boost::intrusive_ptr<Core::IProgressController> controller);
    ~Impl();

    // Geometry.
    std::uint32_t Index(int x, int y) const
    {
        // Tile number, then row and column inside the tile. With 4 tiles per row, (10, 3) lies in
        // tile 1, row 3, column 2: (1 * 8 + 3) * 8 + 2 = 90.
        return ((std::uint32_t(y / 8) * tilesPerRow + std::uint32_t(x / 8)) * 8 + std::uint32_t(y % 8)) * 8 +
               std::uint32_t(x % 8);
    }
    // Inside a tile a step is 1 or 8. Over a tile's right edge it goes 64 on and 7 columns back,
    // hence 57; over its lower edge one row of tiles on and 7 rows back, hence rowStep = 64 *
    // tilesPerRow - 56. The outer edge of the grid is not checked, so a padding node must not be
    // asked for a neighbour outside it.
    std::uint32_t Neighbour(std::uint32_t i, int d) const
    {
        switch (d) {
        case RIGHT:
            return (i & 7) < 7 ? i + 1 : i + 57;
        case DOWN:
            return ((i >> 3) & 7) < 7 ? i + 8 : i + rowStep;
        case UP:
            return ((i >> 3) & 7) > 0 ? i - 8 : i - rowStep;
        default:
            return (i & 7) > 0 ? i - 1 : i - 57;
        }
    }

    // State bytes of nodes on a switched-off border are read by the worker of the other side:
    // every access is atomic, relaxed (the switched-off bit, the only one that matters there, is
    // not changed while the border is off).
    std::uint8_t State(std::uint32_t i) const { return __atomic_load_n(&state[i], __ATOMIC_RELAXED); }
    void SetState(std::uint32_t i, std::uint8_t v) { __atomic_store_n(&state[i], v, __ATOMIC_RELAXED); }
    int TreeOf(std::uint32_t i) const { return State(i) & TREE_MASK; }
    bool HasBit(std::uint32_t i, int d) const { return (State(i) & EdgeBit(d)) != 0; }
    // A load and then a store, not one atomic step: two workers changing the same byte could lose
    // a bit. A node's state may therefore be written just by the worker that holds its region.
    void SetBit(std::uint32_t i, int d) { SetState(i, State(i) | EdgeBit(d)); }
    void ClearBit(std::uint32_t i, int d) { SetState(i, std::uint8_t(State(i) & ~EdgeBit(d))); }
    void SetTree(std::uint32_t i, int tree) { SetState(i, std::uint8_t((State(i) & ~TREE_MASK) | tree)); }

    bool Stop() const { return progress->CheckForStop(); }

    // Active list of one worker.
    void Activate(WorkerState& ws, std::uint32_t i)
    {
        // A link other than 0 means the node is listed already. The last node links to itself, not
        // to 0, so that this test holds for the tail too.
        if (active[i] != 0)
            return;
        if (ws.activeTail == 0)
            ws.activeHead = i;
        else
            active[ws.activeTail] = i;
        active[i] = i;
        ws.activeTail = i;
    }
    void PopActive(WorkerState& ws)
    {
        const std::uint32_t head = ws.activeHead;
        const std::uint32_t next = active[head];
        active[head] = 0;
        if (next == head)
            ws.activeHead = ws.activeTail = 0;
        else
            ws.activeHead = next;
    }
    // Pushes on a stack, so that within each tree Adopt meets the orphans nearest the terminal
    // first. The tree bits stay, because Adopt looks for a new parent in the old tree.
    void MakeOrphan(WorkerState& ws, std::uint32_t i)
    {
        parentDir[i] = NO_PARENT;
        orphanLink[i] = ws.orphanHead;
        ws.orphanHead = i;
    }

    void SwitchOff(const Boundary& b);
    void EnableBoundary(WorkerState& ws, const Boundary& b);
    void ActivateBlock(WorkerState& ws, int block);
    // The edge where the trees touch: a is in the source tree and b in the sink tree, whichever
    // side Grow was scanning.
    struct Path
    {
        std::uint32_t a, b;
        int direction; // from a to b
    };
    bool Grow(WorkerState& ws, Path& path);
    void Augment(WorkerState& ws, const Path& path);
    bool HasOrigin(std::uint32_t q, std::uint32_t stamp);
    void Adopt(WorkerState& ws, std::uint32_t stamp);
    void MaxFlow(WorkerState& ws, std::uint32_t& counter);
    int FindRoot(int block);
    void Lock();
    void Unlock();
    void Work(int worker);
    void Merge(WorkerState& ws);

    // The constructor's initialisers read earlier members (tilesPerRow needs paddedWidth, blocksX
    // needs blockSize), so the order of these declarations must be kept.
    int width, height, paddedWidth, paddedHeight;
    std::uint32_t tilesPerRow, rowStep;
    int threadCount, blockSize, blocksX, blocksY;
    boost::intrusive_ptr<Core::IProgressController> progress;

    void* memory = nullptr;
    std::uint8_t* state = nullptr;
    std::uint8_t* parentDir = nullptr;
    std::uint32_t* parent = nullptr;
    // Residual capacity by direction and node: what can still flow from the node to that
    // neighbour. The edge bit mirrors whether it is non-zero, except on a switched-off border,
    // where the bit is clear and the capacity is kept.
    std::int16_t* capacity[4] = {};
    // What is left to the source or to the sink, depending on the node's tree. One array is enough
    // because SetCapacities cancels the part common to both.
    std::int16_t* terminal = nullptr;
    std::uint32_t* timestamp = nullptr;
    std::uint32_t* active = nullptr;
    std::uint32_t* orphanLink = nullptr;
    std::uint32_t* queueLink = nullptr;
    std::uint32_t* freedLink = nullptr;
    WorkerState* workers = nullptr;

    std::vector<Boundary> boundaries;
    // Indices into boundaries of the borders not merged yet; spare takes the rebuilt list during a
    // scan and is then swapped in.
    std::vector<int> pending, spare;
    std::vector<int> unionParent;
    // One flag per block, read at the root of a region: 1 while it is unsolved or in work, 0 when
    // it may be merged. All start at 1, so that no border is merged before both its blocks are
    // solved.
    std::unique_ptr<std::atomic<std::uint8_t>[]> busy;
    // The last stamp used in a region, kept at its root. Stamps must keep growing within a region,
    // or HasOrigin would take an old stamp for a new one.
    std::vector<std::uint32_t> stampCounter;

    std::atomic<int> lockWord{1};
    std::atomic<int> blocksHandedOut{0};
};

// Padding rounds up to whole tiles: width 6 gives 8, with columns 0 and 7 as border, and width 7
// already gives 16. Thread count and block size are raised to at least 1.
BlockGraph::Impl::Impl(int w, int h, int threads, int size, boost::intrusive_ptr<Core::IProgressController> controller)
    : width(w), height(h), paddedWidth(8 * ((w + 1) / 8) + 8), paddedHeight(8 * ((h + 1) / 8) + 8),
      tilesPerRow(std::uint32_t(paddedWidth / 8)), rowStep(64 * tilesPerRow - 56), threadCount(std::max(threads, 1)),
      blockSize(std::max(size, 1)), blocksX((paddedWidth + blockSize - 1) / blockSize),
      blocksY((paddedHeight + blockSize - 1) / blockSize), progress(std::move(controller))
{
    const std::size_t nodes = std::size_t(paddedWidth) * std::size_t(paddedHeight);
    const int blocks = blocksX * blocksY;
    // One record per pair of touching blocks: 3 x 2 blocks give 2 * 2 + 3 * 1 = 7. Each has room
    // for blockSize nodes, though blocks cut short at the right or bottom use fewer.
    const std::size_t records =
        std::size_t(blocksX - 1) * std::size_t(blocksY) + std::size_t(blocksX) * std::size_t(blocksY - 1);
    const std::size_t listBytes = RoundUp(records * std::size_t(blockSize) * sizeof(std::uint32_t));
    const std::size_t bytes = RoundUp(nodes) * 2 + RoundUp(nodes * 4) * 7 + RoundUp(nodes * 2) * 5 + listBytes +
                              std::size_t(threadCount) * sizeof(WorkerState) + ALIGN;
    // The zeros matter: state 0 is a free node without edges, active 0 means not listed, and
    // timestamp 0 is older than the first stamp, 1. The extra ALIGN bytes make up for moving the
    // start to a 64-byte address. A new array needs its share in the sum as well as its take call.
    memory = std::calloc(bytes, 1);
    if (!memory)
        throw std::bad_alloc();
    auto* cursor = reinterpret_cast<std::uint8_t*>(RoundUp(reinterpret_cast<std::uintptr_t>(memory)));
    const auto take = [&cursor](std::size_t n) {
        std::uint8_t* p = cursor;
        cursor += RoundUp(n);
        return p;
    };
    state = take(nodes);
    parentDir = take(nodes);
    parent = reinterpret_cast<std::uint32_t*>(take(nodes * 4));
    for (std::int16_t*& c : capacity)
        c = reinterpret_cast<std::int16_t*>(take(nodes * 2));
    terminal = reinterpret_cast<std::int16_t*>(take(nodes * 2));
    timestamp = reinterpret_cast<std::uint32_t*>(take(nodes * 4));
    active = reinterpret_cast<std::uint32_t*>(take(nodes * 4));
    orphanLink = reinterpret_cast<std::uint32_t*>(take(nodes * 4));
    queueLink = reinterpret_cast<std::uint32_t*>(take(nodes * 4));
    freedLink = reinterpret_cast<std::uint32_t*>(take(nodes * 4));
    auto* lists = reinterpret_cast<std::uint32_t*>(take(listBytes));
    workers = reinterpret_cast<WorkerState*>(cursor);
    for (int t = 0; t < threadCount; ++t) {
        // Built in place inside the raw block, so the destructor has to end each one by hand
        // before freeing the memory.
        new (&workers[t]) WorkerState;
        workers[t].rowStep = rowStep;
    }
    std::memset(parentDir, NO_PARENT, nodes);

    boundaries.reserve(records);
    for (int k = 0; k < blocks; ++k) {
        const int bx = k % blocksX;
        const int by = k / blocksX;
        const int x0 = bx * blockSize, x1 = std::min(x0 + blockSize, paddedWidth);
        const int y0 = by * blockSize, y1 = std::min(y0 + blockSize, paddedHeight);
        if (bx < blocksX - 1) {
            Boundary b{k, k + 1, 1, y1 - y0, lists};
            for (int y = y0; y < y1; ++y)
                b.nodes[y - y0] = Index(x1 - 1, y);
            boundaries.push_back(b);
            lists += blockSize;
        }
        if (by < blocksY - 1) {
            Boundary b{k, k + blocksX, 0, x1 - x0, lists};
            for (int x = x0; x < x1; ++x)
                b.nodes[x - x0] = Index(x, y1 - 1);
            boundaries.push_back(b);
            lists += blockSize;
        }
    }
    pending.resize(boundaries.size());
    for (std::size_t i = 0; i < pending.size(); ++i)
        pending[i] = int(i);
    spare.reserve(boundaries.size());
    unionParent.resize(std::size_t(blocks));
    for (int k = 0; k < blocks; ++k)
        unionParent[std::size_t(k)] = k;
    busy.reset(new std::atomic<std::uint8_t>[std::size_t(blocks)]);
    for (int k = 0; k < blocks; ++k)
        busy[std::size_t(k)].store(1, std::memory_order_relaxed);
    stampCounter.assign(std::size_t(blocks), 0);

    progress->SetMaximum(blocks + int(boundaries.size()));
    progress->SetProgress(0);
}

BlockGraph::Impl::~Impl()
{
    for (int t = 0; t < threadCount; ++t)
        workers[t].~WorkerState();
    std::free(memory);
}

// Clears the bits on both sides, since a source tree tests the bit of its own node and a sink tree
// that of the neighbour. The capacities stay, and EnableBoundary restores the bits from them.
void BlockGraph::Impl::SwitchOff(const Boundary& b)
{
    const int d = b.direction == 1 ? RIGHT : DOWN;
    for (int i = 0; i < b.count; ++i) {
        ClearBit(b.nodes[i], d);
        ClearBit(Neighbour(b.nodes[i], d), Reverse(d));
    }
}

// Reopens a border and lists the nodes that can now grow or meet the other tree across it. Both
// bits have to be back before the tests: a source node reaches out over its own bit, a sink node
// is reached over its neighbour's. The active lists of both regions ran empty before, so work
// restarts from the border alone.
void BlockGraph::Impl::EnableBoundary(WorkerState& ws, const Boundary& b)
{
    const int d = b.direction == 1 ? RIGHT : DOWN;
    const int r = Reverse(d);
    for (int i = 0; i < b.count; ++i) {
        const std::uint32_t n = b.nodes[i];
        const std::uint32_t m = Neighbour(n, d);
        if (capacity[d][n] != 0)
            SetBit(n, d);
        if (capacity[r][m] != 0)
            SetBit(m, r);
        const int tn = TreeOf(n), tm = TreeOf(m);
        if ((tn == SOURCE && HasBit(n, d) && tm != SOURCE) || (tn == SINK && HasBit(m, r) && tm != SINK))
            Activate(ws, n);
        if ((tm == SOURCE && HasBit(m, r) && tn != SOURCE) || (tm == SINK && HasBit(n, d) && tn != SINK))
            Activate(ws, m);
    }
}

void BlockGraph::Impl::ActivateBlock(WorkerState& ws, int block)
{
    const int x0 = (block % blocksX) * blockSize, x1 = std::min(x0 + blockSize, paddedWidth);
    const int y0 = (block / blocksX) * blockSize, y1 = std::min(y0 + blockSize, paddedHeight);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const std::uint32_t n = Index(x, y);
            const int tree = TreeOf(n);
            if (tree == FREE || active[n] != 0)
                continue;
            for (const int d : LRUD) {
                const std::uint32_t q = Neighbour(n, d);
                // A source node is listed for a free or a sink neighbour, a sink node for a free
                // one alone: where the trees already touch, the source end finds the contact, and
                // one end is enough.
                const bool join =
                    tree == SOURCE ? HasBit(n, d) && TreeOf(q) != SOURCE : TreeOf(q) == FREE && HasBit(q, Reverse(d));
                if (join) {
                    Activate(ws, n);
                    break;
                }
            }
        }
    }
}

// Takes nodes from the head of the active list until the trees touch. On contact n stays at the
// head, as its remaining neighbours are not looked at yet, and the next call scans it again from
// direction 0. A node leaves the list after a full scan without contact, or unscanned if Adopt has
// freed it meanwhile. False means the list is empty and the region has no augmenting path left.
bool BlockGraph::Impl::Grow(WorkerState& ws, Path& path)
{
    while (ws.activeHead != 0) {
        const std::uint32_t n = ws.activeHead;
        const int tree = TreeOf(n);
        if (tree == SOURCE) {
            for (int d = 0; d < 4; ++d) {
                if (!HasBit(n, d))
                    continue;
                const std::uint32_t q = Neighbour(n, d);
                const int tq = TreeOf(q);
                if (tq == SINK) {
                    path = {n, q, d};
                    return true;
                }
                if (tq == FREE) {
                    SetTree(q, SOURCE);
                    // parentDir points from child to parent, the reverse of the step just taken.
                    parentDir[q] = std::uint8_t(Reverse(d));
                    parent[q] = n;
                    Activate(ws, q);
                }
            }
        } else if (tree == SINK) {
            for (int d = 0; d < 4; ++d) {
                const std::uint32_t q = Neighbour(n, d);
                // Flow runs towards the sink, so what counts is the edge from q into n, and its
                // bit is in q's byte.
                if (!HasBit(q, Reverse(d)))
                    continue;
                const int tq = TreeOf(q);
                if (tq == SOURCE) {
                    path = {q, n, Reverse(d)};
                    return true;
                }
                if (tq == FREE) {
                    SetTree(q, SINK);
                    parentDir[q] = std::uint8_t(Reverse(d));
                    parent[q] = n;
                    Activate(ws, q);
                }
            }
        }
        PopActive(ws);
    }
    return false;
}

// Pushes the bottleneck f along the whole path and makes an orphan of each node whose link towards
// its terminal ran full. With 7 left at the source, 3 from parent to a, 5 from a to b and 4 from b
// to the sink, f is 3: parent to a drops to 0 and a becomes an orphan, while a to b keeps 2.
void BlockGraph::Impl::Augment(WorkerState& ws, const Path& path)
{
    // The bottleneck.
    int f = capacity[path.direction][path.a];
    std::uint32_t n = path.a;
    for (; parentDir[n] != TERMINAL; n = parent[n])
        f = std::min<int>(f, capacity[Reverse(parentDir[n])][parent[n]]);
    f = std::min<int>(f, terminal[n]);
    for (n = path.b; parentDir[n] != TERMINAL; n = parent[n])
        f = std::min<int>(f, capacity[parentDir[n]][n]);
    f = std::min<int>(f, terminal[n]);

    const int ab = path.direction;
    capacity[ab][path.a] = std::int16_t(capacity[ab][path.a] - f);
    capacity[Reverse(ab)][path.b] = std::int16_t(capacity[Reverse(ab)][path.b] + f);
    // f has just been added to the way back, so that edge is open without a test. What one
    // direction loses the other gains, and the sum of the two stays the same.
    SetBit(path.b, Reverse(ab));
    if (capacity[ab][path.a] == 0)
        ClearBit(path.a, ab);

    // Source side: parent to child edges lose f.
    for (n = path.a; parentDir[n] != TERMINAL;) {
        // Both are read before MakeOrphan overwrites parentDir[n]; the walk goes on from p even
        // where the link has just been cut.
        const int d = parentDir[n];
        const std::uint32_t p = parent[n];
        capacity[Reverse(d)][p] = std::int16_t(capacity[Reverse(d)][p] - f);
        capacity[d][n] = std::int16_t(capacity[d][n] + f);
        SetBit(n, d);
        if (capacity[Reverse(d)][p] == 0) {
            ClearBit(p, Reverse(d));
            MakeOrphan(ws, n);
        }
        n = p;
    }
    terminal[n] = std::int16_t(terminal[n] - f);
    if (terminal[n] == 0)
        MakeOrphan(ws, n);

    // Sink side: child to parent edges lose f.
    for (n = path.b; parentDir[n] != TERMINAL;) {
        const int d = parentDir[n];
        const std::uint32_t p = parent[n];
        capacity[d][n] = std::int16_t(capacity[d][n] - f);
        capacity[Reverse(d)][p] = std::int16_t(capacity[Reverse(d)][p] + f);
        SetBit(p, Reverse(d));
        if (capacity[d][n] == 0) {
            ClearBit(n, d);
            MakeOrphan(ws, n);
        }
        n = p;
    }
    terminal[n] = std::int16_t(terminal[n] - f);
    if (terminal[n] == 0)
        MakeOrphan(ws, n);
}

// Tells whether q still hangs on a terminal, by walking up until a node checked under this stamp,
// a terminal or an orphan. Because the orphan being adopted carries NO_PARENT, a walk from one of
// its own descendants ends there and fails, which keeps loops out of the tree.
bool BlockGraph::Impl::HasOrigin(std::uint32_t q, std::uint32_t stamp)
{
    std::uint32_t u = q;
    bool includeLast = false;
    for (;;) {
        if (timestamp[u] == stamp)
            break;
        if (parentDir[u] == NO_PARENT)
            return false;
        if (parentDir[u] == TERMINAL) {
            includeLast = true;
            break;
        }
        u = parent[u];
    }
    // Second walk, after success only: the nodes passed get the stamp, so later walks of the same
    // adoption stop at them early.
    for (std::uint32_t v = q; v != u; v = parent[v])
        timestamp[v] = stamp;
    if (includeLast)
        timestamp[u] = stamp;
    return true;
}

// Gives each orphan a new parent in its old tree or frees it, in which case its children become
// orphans in turn. Freed nodes are chained and looked at again at the end. A stop request leaves
// orphans behind, so the flow must not be continued after it.
void BlockGraph::Impl::Adopt(WorkerState& ws, std::uint32_t stamp)
{
    std::uint32_t queueHead = 0, queueTail = 0, freedHead = 0;
    while (ws.orphanHead != 0 || queueHead != 0) {
        if (Stop())
            return;
        std::uint32_t v;
        // Children of freed nodes wait in a first-in first-out queue that goes before the stack:
        // everything below one orphan is settled before the next orphan of the path is taken.
        if (queueHead != 0) {
            v = queueHead;
            queueHead = queueLink[v];
            if (queueHead == 0)
                queueTail = 0;
        } else {
            v = ws.orphanHead;
            ws.orphanHead = orphanLink[v];
        }
        const int tree = TreeOf(v);
        if (tree != FREE) {
            bool adopted = false;
            for (const int d : LRUD) {
                const std::uint32_t q = Neighbour(v, d);
                // The edge must be open in the direction of flow: from the candidate to v in the
                // source tree, from v to the candidate in the sink tree.
                const bool edge = tree == SOURCE ? HasBit(q, Reverse(d)) : HasBit(v, d);
                if (edge && TreeOf(q) == tree && HasOrigin(q, stamp)) {
                    parent[v] = q;
                    parentDir[v] = std::uint8_t(d);
                    timestamp[v] = stamp;
                    adopted = true;
                    break;
                }
            }
            if (adopted)
                continue;
        }
        SetTree(v, FREE);
        freedLink[v] = freedHead;
        freedHead = v;
        if (tree == FREE)
            continue;
        for (const int d : LRUD) {
            // A child keeps its edge from (source tree) or to (sink tree) its parent; testing that
            // first keeps the look from crossing a switched-off border.
            const std::uint32_t q = Neighbour(v, d);
            const bool edge = tree == SOURCE ? HasBit(v, d) : HasBit(q, Reverse(d));
            if (edge && TreeOf(q) == tree && parentDir[q] == Reverse(d)) {
                // Marked at once, so that walks from other nodes fail here and a second freed
                // neighbour does not queue the child again.
                parentDir[q] = NO_PARENT;
                queueLink[q] = 0;
                if (queueTail == 0)
                    queueHead = q;
                else
                    queueLink[queueTail] = q;
                queueTail = q;
            }
        }
    }
    // Done once all orphans are settled, because a neighbour seen earlier could have been freed
    // afterwards. Tree nodes with an open edge to a freed node are listed, so that Grow can take
    // it again.
    for (std::uint32_t e = freedHead; e != 0; e = freedLink[e]) {
        if (Stop())
            return;
        for (const int d : LRUD) {
            const std::uint32_t q = Neighbour(e, d);
            if (HasBit(q, Reverse(d)) && TreeOf(q) == SOURCE)
                Activate(ws, q);
        }
        for (const int d : LRUD) {
            const std::uint32_t q = Neighbour(e, d);
            if (HasBit(e, d) && TreeOf(q) == SINK)
                Activate(ws, q);
        }
    }
}

// Each path raises the counter before adoption, which gives every Adopt a stamp of its own and
// makes all earlier ones stale. Without a stop it ends with the active and orphan lists empty,
// ready for the worker's next region.
void BlockGraph::Impl::MaxFlow(WorkerState& ws, std::uint32_t& counter)
{
    if (Stop())
        return;
    Path path{};
    while (Grow(ws, path)) {
        ++counter;
        Augment(ws, path);
        Adopt(ws, counter);
        if (Stop())
            return;
    }
}

// Rewrites the links it walks, so Merge calls it with the lock held. With 0 linked to 1 and 1 to
// 3, FindRoot(0) returns 3 and leaves 0 and 1 both linked to 3.
int BlockGraph::Impl::FindRoot(int block)
{
    int root = block;
    while (unionParent[std::size_t(root)] != root)
        root = unionParent[std::size_t(root)];
    // No stop poll here: the walk is short, and a merge scan that had to give up halfway would
    // poll once per pending border and union the wrong roots.
    for (int k = block; k != root;) {
        const int next = unionParent[std::size_t(k)];
        unionParent[std::size_t(k)] = root;
        k = next;
    }
    return root;
}

void BlockGraph::Impl::Lock()
{
    int expected = 1;
    // 1 is free and 2 is held. Acquire here pairs with the release in Unlock, so the new holder
    // sees the lists as the last one left them.
    while (!lockWord.compare_exchange_weak(expected, 2, std::memory_order_acquire, std::memory_order_relaxed)) {
        // A failed exchange stores the value it saw in expected. Left at 2, the next try would
        // match a held lock and enter.
        expected = 1;
        while (lockWord.load(std::memory_order_relaxed) == 2)
            _mm_pause();
    }
}

void BlockGraph::Impl::Unlock()
{
    int expected = 2;
    lockWord.compare_exchange_strong(expected, 1, std::memory_order_release, std::memory_order_relaxed);
}

void BlockGraph::Impl::Work(int worker)
{
    WorkerState& ws = workers[worker];
    if (Stop())
        return;
    const int blocks = blocksX * blocksY;
    const auto start = std::chrono::steady_clock::now();
    for (;;) {
        // Hands each block number to one worker; numbers past the end send the workers on to
        // merging.
        const int k = blocksHandedOut.fetch_add(1);
        if (k >= blocks)
            break;
        ActivateBlock(ws, k);
        MaxFlow(ws, stampCounter[std::size_t(k)]);
        // Release pairs with the acquire in Merge: whoever sees 0 also sees all node data written
        // for this block.
        busy[std::size_t(k)].store(0, std::memory_order_release);
        progress->IncProgress(1);
        if (Stop())
            return;
    }
    const auto merge = std::chrono::steady_clock::now();
    ws.solving = merge - start;
    Merge(ws);
    ws.merging = std::chrono::steady_clock::now() - merge;
}

// Joins two idle regions per round, solves the result and scans again. A worker that finds just
// busy regions can leave: the worker holding one clears its flag before its own next scan, so the
// last of them to finish takes the borders left over.
void BlockGraph::Impl::Merge(WorkerState& ws)
{
    std::vector<int> local;
    local.reserve(boundaries.size());
    const auto isBusy = [this](int root) {
        return busy[std::size_t(root)].load(std::memory_order_acquire) != 0;
    };
    for (;;) {
        local.clear();
        int merged = -1;
        Lock();
        spare.clear();
        const std::size_t before = pending.size();
        for (std::size_t i = 0; i < pending.size(); ++i) {
            // The swap has not happened yet, so leaving here keeps the pending list whole.
            if (Stop()) {
                Unlock();
                return;
            }
            const Boundary& b = boundaries[std::size_t(pending[i])];
            const int first = FindRoot(b.firstBlock);
            const int second = FindRoot(b.secondBlock);
            if (isBusy(first) || isBusy(second)) {
                spare.push_back(pending[i]);
                continue;
            }
            // The roots can be equal already: a border passed over as busy stays in the list even
            // if the region turned idle later in that scan and was merged over another border.
            if (first != second) {
                unionParent[std::size_t(first)] = second;
                // Nodes of both regions keep their stamps. With counters 12 and 30 the next stamp
                // must be 31, since 13 could match an old one.
                stampCounter[std::size_t(second)] =
                    std::max(stampCounter[std::size_t(first)], stampCounter[std::size_t(second)]);
            }
            busy[std::size_t(second)].store(1, std::memory_order_relaxed);
            merged = second;
            local.push_back(pending[i]);
            for (std::size_t j = i + 1; j < pending.size(); ++j) {
                const Boundary& later = boundaries[std::size_t(pending[j])];
                // Further borders between the same two regions are taken along, so they are opened
                // together and solved in one run.
                if (FindRoot(later.firstBlock) == second && FindRoot(later.secondBlock) == second)
                    local.push_back(pending[j]);
                else
                    spare.push_back(pending[j]);
            }
            break;
        }
        pending.swap(spare);
        const std::size_t after = pending.size();
        Unlock();
        if (after < before)
            progress->IncProgress(static_cast<long long>(before - after));
        if (local.empty())
            return;
        // Outside the lock, as the busy flag already reserves the region; other workers can go on
        // merging elsewhere.
        for (const int b : local)
            EnableBoundary(ws, boundaries[std::size_t(b)]);
        MaxFlow(ws, stampCounter[std::size_t(merged)]);
        busy[std::size_t(merged)].store(0, std::memory_order_release);
    }
}

BlockGraph::BlockGraph(int width, int height, int threads, int blockSize,
                       boost::intrusive_ptr<Core::IProgressController> progress)
    : d(std::make_unique<Impl>(width, height, threads, blockSize, std::move(progress)))
{}

BlockGraph::~BlockGraph() = default;

void BlockGraph::SetCapacities(const std::int16_t* source, const std::int16_t* sink, const std::int16_t* left,
                               const std::int16_t* right, const std::int16_t* up, const std::int16_t* down)
{
    // In the order of the direction numbers: right 0, down 1, up 2, left 3.
    const std::int16_t* const edges[4] = {right, down, up, left};
    for (int y = 0; y < d->height; ++y) {
        for (int x = 0; x < d->width; ++x) {
            const std::size_t p = std::size_t(y) * std::size_t(d->width) + std::size_t(x);
            const std::uint32_t n = d->Index(x + 1, y + 1);
            const int s = source[p], t = sink[p];
            std::uint8_t state = FREE;
            int cap = 0;
            if (s > 0 && t > 0) {
                // The smaller capacity can flow straight from source to sink through the pixel, so
                // just the difference is kept: 9 and 4 leave 5 to the source, and equal values
                // leave a free node.
                if (s != t) {
                    state = s > t ? SOURCE : SINK;
                    cap = s > t ? s - t : t - s;
                }
            } else if (s > 0) {
                state = SOURCE;
                cap = s;
            } else if (t > 0) {
                state = SINK;
                cap = t;
            }
            d->terminal[n] = std::int16_t(cap);
            d->parentDir[n] = state == FREE ? NO_PARENT : TERMINAL;
            // Taken as given. Edges that leave the picture must be 0, or a tree could grow into
            // the padding.
            for (int dir = 0; dir < 4; ++dir) {
                d->capacity[dir][n] = edges[dir][p];
                if (edges[dir][p] != 0)
                    state |= EdgeBit(dir);
            }
            d->SetState(n, state);
        }
    }
}

void BlockGraph::Compute()
{
    // Done before any thread exists, so every block starts closed in itself.
    for (const Boundary& b : d->boundaries)
        d->SwitchOff(b);
    d->lockWord.store(1);
    for (int t = 0; t < d->threadCount; ++t)
        d->workers[t].thread = std::thread([this, t] { d->Work(t); });
    for (int t = 0; t < d->threadCount; ++t)
        d->workers[t].thread.join();
}

BlockGraph::Tree BlockGraph::GetLabel(int x, int y) const
{
    // The padding shifts pixels by one. FREE is possible too, for a pixel that neither tree
    // reached.
    return Tree(d->TreeOf(d->Index(x + 1, y + 1)));
}

int BlockGraph::GetBlockCount() const
{
    return d->blocksX * d->blocksY;
}

int BlockGraph::GetBoundaryCount() const
{
    return int(d->boundaries.size());
}

double BlockGraph::GetMergeShare() const
{
    std::chrono::duration<double> solving{}, merging{};
    for (int t = 0; t < d->threadCount; ++t) {
        solving += d->workers[t].solving;
        merging += d->workers[t].merging;
    }
    // 3 seconds of solving and 1 of merging give 0.25; with no time recorded the share is 0. A
    // worker stopped during its blocks returns before storing its times.
    const double total = (solving + merging).count();
    return total > 0.0 ? merging.count() / total : 0.0;
}

} // namespace Zantro::Proc::GridGraph
