#!/usr/bin/env python3
"""Writes the tiny network the download tests fetch as a model pack: the image-quality pack's
model, a score of 0.5 for any 3-channel 224 x 224 patch.

usage: make_pack_model.py OUTPUT_FILE NEURAL_TEST_MODELS_SCRIPT_DIR
"""

import os
import sys


def main():
    out, script_dir = sys.argv[1], sys.argv[2]
    sys.path.insert(0, script_dir)
    import make_test_models as m

    os.makedirs(os.path.dirname(out), exist_ok=True)
    m.save(m.constant(3, 224, [0.5]), out)


if __name__ == "__main__":
    main()
