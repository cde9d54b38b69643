#!/usr/bin/env python3
"""Writes the tiny segmentation models of the segmentation effect's tests: constant 512 x 512
maps either side of the mask threshold, and a model whose output is far too short.

usage: make_segmentation_models.py OUTPUT_DIR NEURAL_TEST_MODELS_SCRIPT_DIR
"""

import os
import sys


def main():
    out, script_dir = sys.argv[1], sys.argv[2]
    sys.path.insert(0, script_dir)
    import make_test_models as m

    os.makedirs(out, exist_ok=True)
    models = {
        "map-0900": m.constant_map(3, 512, 0.9),
        "map-0902": m.constant_map(3, 512, 0.902),
        "map-below": m.constant_map(3, 512, -0.5),
        "map-above": m.constant_map(3, 512, 1.5),
        "short": m.constant(3, 512, [0.5]),
    }
    for name, graph in models.items():
        m.save(graph, os.path.join(out, name + ".onnx"))


if __name__ == "__main__":
    main()
