#!/usr/bin/python3
"""Draws the effect groups' pictures beside this script: for each group a tile in its own two
colours with a soft light, darker along the lower band where the chooser writes the name
(DropDown, 120 x 68), and the same picture small for the chooser's button (Mini, 32 x 18)."""
import os

import numpy as np
from skimage import io, transform

W, H = 120, 68
GROUPS = {
    "All effects": ((40, 90, 160), (200, 120, 60)),
    "Favourite effects": ((150, 40, 70), (240, 190, 80)),
    "Popular effects": ((30, 120, 110), (220, 210, 120)),
    "Development": ((50, 50, 50), (180, 180, 170)),
    "Classic": ((90, 60, 40), (210, 180, 130)),
    "Colored Glasses": ((20, 100, 170), (150, 220, 200)),
    "Textures": ((80, 70, 60), (170, 150, 120)),
    "Vignette": ((10, 10, 20), (200, 200, 210)),
    "Art": ((120, 30, 140), (250, 150, 60)),
    "Vintage": ((110, 80, 50), (230, 200, 150)),
    "LightLeaks": ((60, 20, 10), (255, 170, 60)),
    "ColorFantasy": ((30, 40, 150), (230, 60, 160)),
    "Creative": ((20, 110, 60), (240, 230, 70)),
}


def picture(first, second):
    yy, xx = np.mgrid[0:H, 0:W]
    t = ((xx / W) * 0.6 + (yy / H) * 0.4)[..., None]
    image = (1 - t) * np.array(first) + t * np.array(second)
    light = np.exp(-(((xx - 86) / 22.0) ** 2 + ((yy - 20) / 16.0) ** 2))[..., None]
    image = image + light * (255 - image) * 0.6
    band = (yy >= 40)[..., None]
    image = np.where(band, image * 0.55, image)
    return np.clip(image, 0, 255).astype(np.uint8)


here = os.path.dirname(os.path.abspath(__file__))
for name, (first, second) in GROUPS.items():
    tile = picture(first, second)
    for kind, size in (("DropDown", (H, W)), ("Mini", (18, 32))):
        folder = os.path.join(here, kind, name)
        os.makedirs(folder, exist_ok=True)
        image = tile if kind == "DropDown" else (transform.resize(tile, size, anti_aliasing=True) * 255).astype(np.uint8)
        io.imsave(os.path.join(folder, "normal.png"), image, check_contrast=False)
