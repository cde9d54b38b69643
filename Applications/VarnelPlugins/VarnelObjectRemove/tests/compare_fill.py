"""Compares an object removal with the photo before the object was put on it.

Usage: compare_fill.py ORIGINAL MARKED MASK FILLED OUTPUT_FOLDER

Prints the structural similarity (scikit-image) of the filled box against the original photo's
same box, and that of scikit-image's biharmonic inpainting of the same hole, for a person to
compare; the biharmonic result is written beside the others in OUTPUT_FOLDER.
"""
import sys

import numpy as np
from skimage import io
from skimage.metrics import structural_similarity
from skimage.restoration import inpaint_biharmonic


def box_of(mask):
    ys, xs = np.nonzero(mask)
    return slice(ys.min(), ys.max() + 1), slice(xs.min(), xs.max() + 1)


def ssim(a, b):
    return structural_similarity(a, b, channel_axis=2, data_range=255)


def main():
    original, marked, mask, filled, folder = sys.argv[1:6]
    original = io.imread(original)[:, :, :3]
    marked = io.imread(marked)[:, :, :3]
    mask = io.imread(mask) > 0
    filled = io.imread(filled)[:, :, :3]
    box = box_of(mask)
    biharmonic = inpaint_biharmonic(marked, mask, channel_axis=-1)
    biharmonic = (np.clip(biharmonic, 0, 1) * 255).round().astype(np.uint8)
    io.imsave(folder + "/biharmonic.png", biharmonic, check_contrast=False)
    print("%.4f %.4f" % (ssim(filled[box], original[box]), ssim(biharmonic[box], original[box])))


if __name__ == "__main__":
    main()
