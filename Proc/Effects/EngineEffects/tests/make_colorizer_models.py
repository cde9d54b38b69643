#!/usr/bin/env python3
"""Writes the deep colorizer's test models, each folder holding "DeepChromatron.dat":

  neutral: two 256 x 256 chroma planes of 0.5 (neutral chroma, whatever the luma)
  tinted:  a blue difference of 0.45 and a red difference of 0.55 (a light warm tint)
  short:   one plane only (half the values the colorizer needs)

usage: make_colorizer_models.py OUTPUT_DIR NEURAL_TEST_MODELS_SCRIPT_DIR
"""

import os
import sys

import numpy as np


def main():
    out, script_dir = sys.argv[1], sys.argv[2]
    sys.path.insert(0, script_dir)
    import make_test_models as m
    from onnx import helper

    def planes(values):
        # A 1x1 convolution of weight 0 with one bias per output plane.
        node, init = m.conv("chroma", "input", "output", np.zeros((len(values), 1, 1, 1)), values)
        return helper.make_graph([node], "chroma", [m.image_input(1, 256)],
                                 [m.output("output", [1, len(values), 256, 256])], init)

    for folder, values in {"neutral": [0.5, 0.5], "tinted": [0.45, 0.55], "short": [0.5]}.items():
        os.makedirs(os.path.join(out, folder), exist_ok=True)
        m.save(planes(values), os.path.join(out, folder, "DeepChromatron.dat"))


if __name__ == "__main__":
    main()
