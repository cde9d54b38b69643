#!/usr/bin/python3
"""Draws the preset pictures beside this script: for each preset a night-time scene in its own
light, its left half grainy and its right half clean, and a neutral picture for user presets."""
import os

import numpy as np
from skimage import io

W, H = 210, 100
# Sky and ground colours of the presets' scenes, in the preset file's order, then "custom".
SCENES = {
    "0.png": ((70, 60, 40), (200, 170, 110)),
    "1.png": ((40, 30, 25), (150, 110, 60)),
    "2.png": ((60, 50, 110), (230, 140, 90)),
    "3.png": ((90, 20, 90), (40, 160, 200)),
    "4.png": ((20, 20, 60), (200, 60, 140)),
    "5.png": ((5, 10, 30), (60, 80, 140)),
    "custom.png": ((70, 70, 70), (150, 150, 150)),
}


def scene(sky, ground, seed):
    y = np.linspace(0.0, 1.0, H)[:, None, None]
    image = (1 - y) * np.array(sky) + y * np.array(ground)
    image = np.repeat(image, W, axis=1)
    yy, xx = np.mgrid[0:H, 0:W]
    # A round light in the scene.
    light = np.exp(-(((xx - 150) / 18.0) ** 2 + ((yy - 35) / 18.0) ** 2))[..., None]
    image = image + light * (255 - image) * 0.8
    rng = np.random.default_rng(seed)
    grain = rng.normal(0, 28, image.shape)
    image[:, : W // 2] += grain[:, : W // 2]
    return np.clip(image, 0, 255).astype(np.uint8)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    for seed, (name, (sky, ground)) in enumerate(SCENES.items()):
        io.imsave(os.path.join(here, name), scene(sky, ground, seed), check_contrast=False)


if __name__ == "__main__":
    main()
