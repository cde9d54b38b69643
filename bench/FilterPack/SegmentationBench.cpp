// The graph cut's max-flow beside Boost.Graph's Boykov-Kolmogorov max-flow on the same grid:
// the capacities of a real photo (coffee.png scaled) with synthetic marks, a background frame
// along the border and a foreground ring in the middle. BM_BlockGraph reports the speed-up
// over the peer (1920 x 1080 only) and the share of the workers' time spent merging;
// BM_BlockGraphLoad building and loading the graph; BM_PrepareCapacities the preparation, items being pixels
// (items_per_second reads as megapixels per second). A 2-core machine shows no speed-up from the threads: run by hand.

#include <FilterPack/BlockGraph.h>
#include <FilterPack/CutCapacities.h>

#include <CoreIface/ProgressControllerStub.h>

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/boykov_kolmogorov_max_flow.hpp>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>

using namespace Zantro;
using namespace Zantro::Proc::GridGraph;

namespace {

// Times a graph cut over pixel grids and checks its answer against Boost's max-flow. SceneOf makes
// the photo, marks and capacities once per size, and the benchmarks draw on that cache directly or
// through PeerOf, which builds and times the Boost graph once per size. BM_BlockGraph loads the
// capacities into a new graph in each iteration, times Compute alone and then sums the cut with
// CutValue. At 1920 x 1080 that sum has to equal the peer's flow, so Load, CutValue and PeerOf
// must read the capacity arrays in the same way.
struct Scene
{
    cv::Mat photo;
    cv::Mat marks;
    std::unique_ptr<Capacities> capacities;
};

// The returned reference stays valid when other sizes are added later, since a std::map does not
// move its elements.
const Scene& SceneOf(int width, int height)
{
    static std::map<std::pair<int, int>, Scene> scenes;
    Scene& scene = scenes[{width, height}];
    // The lookup above inserts an empty scene for a new size, so a set capacities pointer is the
    // sign that the scene was built by an earlier call.
    if (scene.capacities)
        return scene;
    const cv::Mat coffee = cv::imread(std::string(SAMPLE_PHOTOS_DIR) + "/coffee.png", cv::IMREAD_COLOR);
    cv::resize(coffee, scene.photo, cv::Size(width, height), 0, 0, cv::INTER_CUBIC);
    // 128 is neither of the two mark values handed to PrepareCapacities below (255 and 0), so
    // whatever the strokes do not cover stays unmarked.
    scene.marks = cv::Mat(height, width, CV_8U, cv::Scalar(128));
    // The stroke grows with the picture: 4 at width 640, 12 at 1920, 25 at 4000.
    const int stroke = std::max(4, width / 160);
    // The line is centred on the outline, so about half the stroke falls outside the image and is
    // clipped.
    cv::rectangle(scene.marks, cv::Rect(0, 0, width, height), cv::Scalar(0), stroke);
    // Only the outline is drawn, with half-axes of 384 and 216 at 1920 x 1080; the inside of the
    // ring is left for the cut to decide.
    cv::ellipse(scene.marks, cv::Point(width / 2, height / 2), cv::Size(width / 5, height / 5), 0, 0, 360,
                cv::Scalar(255), stroke);
    scene.capacities = std::make_unique<Capacities>(width, height);
    const WeightImage image{scene.photo.data, std::ptrdiff_t(scene.photo.step), 3, 0, true};
    // The temporary progress controller lives until the end of this statement, so the reference to
    // it holds for the whole call.
    PrepareCapacities(image, scene.marks.data, std::ptrdiff_t(scene.marks.step), 255, 0,
                      *Core::ProgressControllerStub::Create(), *scene.capacities);
    return scene;
}

void Load(BlockGraph& graph, const Capacities& c)
{
    graph.SetCapacities(c.source.data(), c.sink.data(), c.left.data(), c.right.data(), c.up.data(), c.down.data());
}

// Sums the capacities of the edges that lead from the source side to the sink side. Take two
// pixels side by side, the left one on the source side with sink 3 and right 5, the right one on
// the sink side with source 2: the cut is 3 + 5 + 2 = 10. The right pixel's left capacity is not
// added, as that edge runs back towards the source side.
std::int64_t CutValue(const Capacities& c, const BlockGraph& graph)
{
    std::int64_t cut = 0;
    // Every label but SINK counts as the source side, so each pixel falls on exactly one side and
    // the sum is that of a real cut.
    const auto sourceSide = [&graph](int x, int y) {
        return graph.GetLabel(x, y) != BlockGraph::SINK;
    };
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) {
            const std::size_t i = std::size_t(y) * std::size_t(c.width) + std::size_t(x);
            // A sink-side pixel is severed from the source only. Its edges to neighbours never
            // lead from the source side to the sink side, hence the continue.
            if (!sourceSide(x, y)) {
                cut += c.source[i];
                continue;
            }
            cut += c.sink[i];
            if (x + 1 < c.width && !sourceSide(x + 1, y))
                cut += c.right[i];
            if (y + 1 < c.height && !sourceSide(x, y + 1))
                cut += c.down[i];
            if (x > 0 && !sourceSide(x - 1, y))
                cut += c.left[i];
            if (y > 0 && !sourceSide(x, y - 1))
                cut += c.up[i];
        }
    return cut;
}

using Traits = boost::adjacency_list_traits<boost::vecS, boost::vecS, boost::directedS>;
using FlowGraph = boost::adjacency_list<
    boost::vecS, boost::vecS, boost::directedS,
    boost::property<boost::vertex_color_t, boost::default_color_type,
                    boost::property<boost::vertex_distance_t, long,
                                    boost::property<boost::vertex_predecessor_t, Traits::edge_descriptor>>>,
    boost::property<boost::edge_capacity_t, long,
                    boost::property<boost::edge_residual_capacity_t, long,
                                    boost::property<boost::edge_reverse_t, Traits::edge_descriptor>>>>;

// The peer's graph of the same capacities, built once: its max-flow starts from the capacities
// on every call.
struct Peer
{
    FlowGraph graph;
    FlowGraph::vertex_descriptor source = 0, sink = 0;
    // The value of a maximum flow is unique, so it does not matter which of the runs in PeerOf set
    // it last.
    long flow = 0;
    double seconds = 0.0;
};

// Returns a mutable Peer because the max-flow writes residual capacities, colours and predecessors
// into the graph it works on.
Peer& PeerOf(int width, int height)
{
    static std::map<std::pair<int, int>, std::unique_ptr<Peer>> peers;
    std::unique_ptr<Peer>& peer = peers[{width, height}];
    if (peer)
        return *peer;
    peer = std::make_unique<Peer>();
    const Capacities& c = *SceneOf(width, height).capacities;
    const std::size_t pixels = c.source.size();
    FlowGraph& g = peer->graph;
    // Pixels take the vertices from 0 on, and the two terminals follow: at 1920 x 1080 the source
    // is 2073600 and the sink 2073601.
    g = FlowGraph(pixels + 2);
    peer->source = pixels;
    peer->sink = pixels + 1;
    auto capacity = boost::get(boost::edge_capacity, g);
    auto reverse = boost::get(boost::edge_reverse, g);
    // Boost's max-flow needs a reverse edge for every edge, with the two pointing at each other,
    // so edges are only ever added in pairs.
    const auto pair = [&](std::size_t u, std::size_t v, long uv, long vu) {
        const auto a = boost::add_edge(u, v, g).first;
        const auto b = boost::add_edge(v, u, g).first;
        capacity[a] = uv;
        capacity[b] = vu;
        reverse[a] = b;
        reverse[b] = a;
    };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::size_t i = std::size_t(y) * std::size_t(width) + std::size_t(x);
            // An edge of zero capacity can carry no flow and is left out. The reverse of a
            // terminal edge gets capacity 0, as nothing may flow back into the source or out of
            // the sink.
            if (c.source[i] > 0)
                pair(peer->source, i, c.source[i], 0);
            if (c.sink[i] > 0)
                pair(i, peer->sink, c.sink[i], 0);
            // Each pixel links only to its right and lower neighbours, because a pair already
            // holds both directions: left[i + 1] is the way back from i + 1 to i. Linking left and
            // up as well would count every capacity twice.
            if (x + 1 < width)
                pair(i, i + 1, c.right[i], c.left[i + 1]);
            if (y + 1 < height)
                pair(i, i + std::size_t(width), c.down[i], c.up[i + std::size_t(width)]);
        }
    // The best of three runs.
    peer->seconds = 1e30;
    for (int run = 0; run < 3; ++run) {
        const auto start = std::chrono::steady_clock::now();
        peer->flow = long(boost::boykov_kolmogorov_max_flow(g, peer->source, peer->sink));
        peer->seconds =
            std::min(peer->seconds, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return *peer;
}

// Args: width, height, threads. Only Compute is timed, as only the peer's max-flow is: the
// graph is built and loaded beforehand.
void BM_BlockGraph(benchmark::State& state)
{
    const int w = int(state.range(0)), h = int(state.range(1)), threads = int(state.range(2));
    const Scene& scene = SceneOf(w, h);
    double merge = 0.0, seconds = 0.0;
    std::int64_t cut = 0;
    for (auto _ : state) {
        // A new graph for each iteration, so that no run starts from the result of the one before.
        BlockGraph graph(w, h, threads, 640, Core::ProgressControllerStub::Create());
        Load(graph, *scene.capacities);
        const auto start = std::chrono::steady_clock::now();
        graph.Compute();
        const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // Under UseManualTime this is the time reported, which leaves building, loading and
        // CutValue out of it.
        state.SetIterationTime(elapsed);
        seconds += elapsed;
        merge += graph.GetMergeShare();
        cut = CutValue(*scene.capacities, graph);
    }
    state.counters["merge_share"] = merge / double(state.iterations());
    state.SetItemsProcessed(state.iterations() * std::int64_t(w) * h);
    // The peer is built after the timed loop, by the first run that gets here; later thread counts
    // reuse it.
    if (w == 1920 && h == 1080) {
        const Peer& peer = PeerOf(w, h);
        // The smallest cut equals the largest flow, so equality shows that the cut found is a
        // minimum one.
        if (cut != peer.flow)
            state.SkipWithError("the cut differs from the peer's flow");
        // A peer time of 0.6 s over a mean Compute of 0.3 s gives 2.0.
        state.counters["speedup_vs_boost"] = peer.seconds / (seconds / double(state.iterations()));
    }
}
// Each ArgsProduct call adds to the list: five thread counts for each of three sizes, 15 runs in
// all.
BENCHMARK(BM_BlockGraph)
    ->ArgsProduct({{640}, {480}, {1, 2, 4, 8, 12}})
    ->ArgsProduct({{1920}, {1080}, {1, 2, 4, 8, 12}})
    ->ArgsProduct({{4000}, {3000}, {1, 2, 4, 8, 12}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

// Building and loading the graph, per pixel.
void BM_BlockGraphLoad(benchmark::State& state)
{
    const Scene& scene = SceneOf(1920, 1080);
    for (auto _ : state) {
        // The graph is also destroyed inside the loop body, so its destructor counts in the time.
        BlockGraph graph(1920, 1080, 12, 640, Core::ProgressControllerStub::Create());
        Load(graph, *scene.capacities);
    }
    state.SetItemsProcessed(state.iterations() * 1920 * 1080);
}
BENCHMARK(BM_BlockGraphLoad)->Unit(benchmark::kMillisecond);

// The peer alone, on the graph built once.
void BM_BoostBoykovKolmogorov(benchmark::State& state)
{
    // Fetched before the loop, so that building the graph and its three first runs stay untimed.
    Peer& peer = PeerOf(1920, 1080);
    for (auto _ : state)
        benchmark::DoNotOptimize(boost::boykov_kolmogorov_max_flow(peer.graph, peer.source, peer.sink));
    state.SetItemsProcessed(state.iterations() * 1920 * 1080);
}
BENCHMARK(BM_BoostBoykovKolmogorov)->Unit(benchmark::kMillisecond)->UseRealTime();

// Args: width, height.
void BM_PrepareCapacities(benchmark::State& state)
{
    const int w = int(state.range(0)), h = int(state.range(1));
    const Scene& scene = SceneOf(w, h);
    const WeightImage image{scene.photo.data, std::ptrdiff_t(scene.photo.step), 3, 0, true};
    const auto progress = Core::ProgressControllerStub::Create();
    for (auto _ : state) {
        // Allocating the arrays is part of each iteration's time, unlike the progress controller,
        // which is made once above.
        Capacities capacities(w, h);
        PrepareCapacities(image, scene.marks.data, std::ptrdiff_t(scene.marks.step), 255, 0, *progress, capacities);
        benchmark::DoNotOptimize(capacities.source.data());
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(w) * h);
}
BENCHMARK(BM_PrepareCapacities)->Args({1920, 1080})->Args({4000, 3000})->Unit(benchmark::kMillisecond);

} // namespace
