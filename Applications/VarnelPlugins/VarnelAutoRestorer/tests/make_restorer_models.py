#!/usr/bin/env python3
"""Writes the auto-restore tool's test models into one folder under the packs' file names:
"DeepRestorerEntire.dat", a one-channel identity network (the restoration gives its grey
input back), and "DeepChromatron.dat", the colorizer's neutral network (chroma 0.5 whatever the
luma), copied from the colorizer's own test models.

usage: make_restorer_models.py OUTPUT_DIR NEURAL_TEST_MODELS_SCRIPT_DIR COLORIZER_MODELS_DIR
"""

import os
import shutil
import sys


def main():
    out, script_dir, colorizer_dir = sys.argv[1], sys.argv[2], sys.argv[3]
    sys.path.insert(0, script_dir)
    import make_test_models as m

    os.makedirs(out, exist_ok=True)
    m.save(m.identity(1, 64), os.path.join(out, "DeepRestorerEntire.dat"))
    shutil.copyfile(os.path.join(colorizer_dir, "neutral", "DeepChromatron.dat"), os.path.join(out, "DeepChromatron.dat"))


if __name__ == "__main__":
    main()
