// The retouch benchmarks' ratios to their peers, measured in one process.

#include <RunTimesReporter.h>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// Runs the registered benchmarks, then prints for each engine and peer pair in the table how many
// times longer the engine took. The two halves are joined only by name: the table's strings are
// looked up in the seconds the reporter holds after the run, so the run has to come first. The
// wanted limit is printed beside the ratio but not compared with it, and the exit code is 0 either
// way.
struct Pair
{
    // Must equal the reporter's key exactly, arguments included: Arg(60) gives
    // BM_EngineBlemishClick/60. A renamed benchmark or changed argument drops its row without a
    // message.
    const char* engine;
    const char* peer;
    const char* what;
    // Upper limit of engine time over peer time: 3.0 lets the engine take three times as long.
    double wanted;
};

const Pair kPairs[] = {
    {"BM_EngineBlemishClick/60", "BM_TeleaOnFrame/60", "blemish click, brush 60 / cv::inpaint (Telea) on the frame",
     3.0},
    {"BM_EngineBlemishClick/60", "BM_TeleaOnPatch/60", "blemish click, brush 60 / cv::inpaint (Telea) on the patch",
     3.0},
    {"BM_EngineBlemishClick/315", "BM_TeleaOnPatch/315", "blemish click, brush 315 / cv::inpaint (Telea) on the patch",
     3.0},
    {"BM_EngineBlemishClickOnTheFacesEdge/333", "BM_TeleaOnPatchOnTheFacesEdge/333",
     "blemish click on the face's edge, brush 333 / cv::inpaint (Telea) on the patch", 3.0},
    {"BM_EngineBlemishClickBesideTheFold/333", "BM_TeleaOnPatchBesideTheFold/333",
     "blemish click beside the smile fold, brush 333 / cv::inpaint (Telea) on the patch", 3.0},
    {"BM_EngineBlemishClickAboveTheCrease/157", "BM_TeleaOnPatchAboveTheCrease/157",
     "blemish click above the smile crease, brush 157 / cv::inpaint (Telea) on the patch", 3.0},
    {"BM_InpaintEffectAlone/60", "BM_TeleaOnPatch/60", "inpainting effect, brush 60 / cv::inpaint (Telea) on the patch",
     3.0},
    {"BM_EngineSkinIntensityStep/4000/3000", "BM_AddWeighted/4000/3000/0", "skin intensity step / cv::addWeighted",
     1.5},
    {"BM_EngineSkinIntensityStep/6000/4000", "BM_AddWeighted/6000/4000/0",
     "skin intensity step (24 MP) / cv::addWeighted", 1.5},
    {"BM_EngineSkinIntensityChange", "BM_AddWeighted/6000/4000/1", "skin intensity change (24 MP) / cv::addWeighted",
     3.0},
    {"BM_EngineLipstickFirstStroke", "BM_ColourReplacedByOpenCV",
     "first lipstick stroke (24 MP) / the colour replaced by OpenCV", 3.0},
    {"BM_EngineFingerMove", "BM_RemapOfTheMoveRectangle", "finger move / cv::remap of the move's rectangle", 3.0},
};

} // namespace

int main(int argc, char** argv)
{
    // Takes the library's own flags out of argv, so it must precede the run; a filter given here
    // leaves some pairs without times.
    benchmark::Initialize(&argc, argv);
    Zantro::Bench::RunTimesReporter reporter(Zantro::Bench::RunTimesReporter::Clock::Wall);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const Pair& pair : kPairs) {
        const auto engine = reporter.seconds.find(pair.engine);
        const auto peer = reporter.seconds.find(pair.peer);
        // Skips pairs of which either half did not run, and a zero divisor. An engine at 0.030 s
        // against a peer at 0.012 s prints 2.50.
        if (engine != reporter.seconds.end() && peer != reporter.seconds.end() && peer->second > 0)
            std::printf("%s: %.2f (at most %.1f wanted)\n", pair.what, engine->second / peer->second, pair.wanted);
    }
    benchmark::Shutdown();
    return 0;
}
