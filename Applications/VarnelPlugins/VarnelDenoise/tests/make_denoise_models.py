#!/usr/bin/env python3
"""Writes the denoise tool's test models: identity networks under the deep denoiser's file names,
so the automatic denoise gives its input back.

usage: make_denoise_models.py OUTPUT_DIR NEURAL_TEST_MODELS_SCRIPT_DIR
"""

import os
import sys


def main():
    out, script_dir = sys.argv[1], sys.argv[2]
    sys.path.insert(0, script_dir)
    import make_test_models as m

    os.makedirs(out, exist_ok=True)
    for name in ("DeepDenoiser", "DeepDeblurer"):
        m.save(m.identity(3, 64), os.path.join(out, name + ".dat"))


if __name__ == "__main__":
    main()
