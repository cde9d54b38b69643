#!/usr/bin/env python3
"""Writes Denoise-utf8-photo.json, the denoise presets, beside this script.

The file is in the presets library's form: effects and sliders are objects whose "@class" is the
engine effect. Run it after changing a preset; the file in the repository is its output.
"""
import json
import os

ADAPTIVE = "EFFECT_BLUR_ADAPTIVE"
CHROMA_LUMA = "EFFECT_DENOISE_CHROMA_LUMA"
DCT = "EFFECT_DENOISE_DCT"
WAVELET = "EFFECT_DENOISE_OVERCOMPLETE_WAVELET"
SMART = "EFFECT_SMARTBLUR"


def slider(effect, title, begin, end, *variables):
    return {"sliderSetting": {"@class": effect, "title": title, "begin": begin, "end": end,
                              "variables": [{"setting": s, "begin": b, "end": e} for s, b, e in variables]}}


def effect(class_id, **members):
    item = {"@class": class_id}
    item.update(members)
    return {"EFFECT": item}


def preset(name, preset_id, image, *effects):
    return {"name": name, "id": preset_id, "image": image, "EFFECTS": list(effects)}


def sharpen(amount):
    return effect(SMART, LUMA_SHARPEN=amount, CHROMA_SHARPEN=amount)


SLIDERS = [
    slider(CHROMA_LUMA, "Luminance denoise", 1, 100, ("LumaStrength", 1, 100)),
    slider(CHROMA_LUMA, "Chromatic denoise", 1, 120, ("ChromaStrength", 1, 120)),
    slider(ADAPTIVE, "Radius", 1, 20, ("Radius", 1, 10)),
    slider(ADAPTIVE, "Sigma", 1, 120, ("Sigma", 1, 120)),
    slider(DCT, "Sigma", 1, 100, ("Sigma", 1, 100)),
    slider(WAVELET, "Luminance denoise", 1, 100, ("LumaStrength", 1, 100)),
    slider(WAVELET, "Chromatic denoise", 1, 120, ("ChromaStrength", 1, 120)),
    slider(SMART, "Sharpen", 0, 100, ("LumaSharpen", 0, 100), ("ChromaSharpen", 0, 100),
           ("LumaRadius", 100, 100), ("ChromaRadius", 100, 100)),
]

PRESETS = [
    preset("Illuminated Room", "0cdce6c5-40ac-41d3-a409-6db01f3fa221", "0.png",
           effect(ADAPTIVE, Radius=2.9, Sigma=70.0), effect(CHROMA_LUMA, LumaStrength=8.0, ChromaStrength=8.0),
           sharpen(0)),
    preset("Faint Lamplight", "c0626006-9864-4e37-96e8-61685ead636a", "1.png",
           effect(ADAPTIVE, Radius=2.9, Sigma=70.0), effect(CHROMA_LUMA, LumaStrength=20.0, ChromaStrength=8.0),
           sharpen(0)),
    preset("Dusk", "a33f57ac-1049-49d4-b2af-cc5f33e31d94", "2.png",
           effect(DCT, Sigma=20.0), effect(CHROMA_LUMA, LumaStrength=5.0, ChromaStrength=5.0), sharpen(0)),
    preset("Party", "ca32d876-bb99-4b71-bae5-ebb3347fa8a0", "3.png",
           effect(DCT, Sigma=20.0), effect(CHROMA_LUMA, LumaStrength=15.0, ChromaStrength=15.0), sharpen(0)),
    preset("Concert", "03abc19c-b50c-4379-ad44-5b04cb8da635", "4.png",
           effect(WAVELET, Depth=8, LumaStrength=15.0, ChromaStrength=45.0), sharpen(30)),
    preset("Night Scene", "dc286936-fe57-4bc2-9b02-f6726cbdb168", "5.png",
           effect(WAVELET, Depth=8, LumaStrength=22.0, ChromaStrength=65.0), sharpen(30)),
]


def main():
    config = {"config": {"schemaVersion": 0, "sliderSettings": SLIDERS,
                         "groups": [{"name": "Main presets", "intensity": {"type": 1}, "items": PRESETS}]}}
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "Denoise-utf8-photo.json")
    with open(path, "w", encoding="utf-8") as out:
        json.dump(config, out, indent=4, ensure_ascii=False)
        out.write("\n")


if __name__ == "__main__":
    main()
