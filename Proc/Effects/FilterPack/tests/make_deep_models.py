#!/usr/bin/env python3
"""Writes the model folders of the deep effects' tests: each folder holds tiny networks under
the file names of the download table ("<resource name>.dat"), with outputs a test can predict.

usage: make_deep_models.py OUTPUT_DIR NEURAL_TEST_MODELS_SCRIPT_DIR
"""

import os
import sys

# The aligner's output that means +2.5 degrees on a square frame.
TILT = (2.5 + 13.2463) / 26.4926


def main():
    out, script_dir = sys.argv[1], sys.argv[2]
    sys.path.insert(0, script_dir)
    import make_test_models as m

    steady_quality = m.constant(3, 224, [0.5])
    folders = {
        "adjuster-0": {"DeepAdjuster256": m.constant(3, 256, [0.0] * 6), "ImageQualityAssessment": steady_quality},
        "adjuster-half": {"DeepAdjuster256": m.constant(3, 256, [0.5] * 6), "ImageQualityAssessment": steady_quality},
        "adjuster-1": {"DeepAdjuster256": m.constant(3, 256, [1.0] * 6), "ImageQualityAssessment": steady_quality},
        # Quality is the mean brightness: darkening every value costs quality.
        "adjuster-darkening": {"DeepAdjuster256": m.constant(3, 256, [1.0] * 6),
                               "ImageQualityAssessment": m.mean_score(3, 224)},
        "adjuster-short": {"DeepAdjuster256": m.constant(3, 256, [0.5] * 5), "ImageQualityAssessment": steady_quality},
        "aligner-tilted": {"DeepHorizonDetector": m.constant(1, 256, [0.0, 1.0]),
                           "DeepAligner": m.constant(1, 256, [TILT])},
        "aligner-level": {"DeepHorizonDetector": m.constant(1, 256, [1.0, 0.0]),
                          "DeepAligner": m.constant(1, 256, [TILT])},
        "aligner-no-detector": {"DeepAligner": m.constant(1, 256, [TILT])},
        # The general model inverts, the dehazing one gives the picture back.
        "enhancer-clear": {"DeepHazeDetector256": m.constant(3, 256, [0.0]),
                           "DeepEnhancerJedi": m.one_minus(3, 64), "DeepEnhancerSyth": m.identity(3, 64)},
        "enhancer-hazy": {"DeepHazeDetector256": m.constant(3, 256, [1.0]),
                          "DeepEnhancerJedi": m.one_minus(3, 64), "DeepEnhancerSyth": m.identity(3, 64)},
        # Every front end's model inverts, so a test sees which ran and how often.
        "front-ends": {name: m.one_minus(channels, 64) for name, channels in (
            ("DeepDenoiser", 3), ("DeepDeblurer", 3), ("DeepLumaUpscaler", 1), ("DeepMotionDeblurer", 3),
            ("DeepRestorerEntire", 1), ("DeepRestorer", 1), ("DeepSuperResolutor", 3))},
        # The benchmark's blend path: no haze, a general network that changes nothing.
        "enhancer-identity": {"DeepHazeDetector256": m.constant(3, 256, [0.0]), "DeepEnhancerJedi": m.identity(3, 64)},
        # The adjust tool's packs: predictions that map exactly, a steady quality, an inverting
        # general enhancer and no haze.
        "adjust-tool": {"DeepAdjuster256": m.constant(3, 256, [0.25, 0.375, 0.5, 0.625, 0.25, 0.75]),
                        "ImageQualityAssessment": steady_quality,
                        "DeepEnhancerJedi": m.one_minus(3, 64), "DeepEnhancerSyth": m.identity(3, 64),
                        "DeepHazeDetector256": m.constant(3, 256, [0.0])},
    }
    for folder, models in folders.items():
        os.makedirs(os.path.join(out, folder), exist_ok=True)
        for name, graph in models.items():
            m.save(graph, os.path.join(out, folder, name + ".dat"))
    # A detector file the runtime cannot load.
    os.makedirs(os.path.join(out, "aligner-broken-detector"), exist_ok=True)
    m.save(m.constant(1, 256, [TILT]), os.path.join(out, "aligner-broken-detector", "DeepAligner.dat"))
    with open(os.path.join(out, "aligner-broken-detector", "DeepHorizonDetector.dat"), "w") as broken:
        broken.write("not a network\n")


if __name__ == "__main__":
    main()
