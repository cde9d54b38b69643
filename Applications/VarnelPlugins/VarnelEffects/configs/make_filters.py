#!/usr/bin/env python3
"""Writes Filters-utf8-photo.json, the effects catalogue, beside this script.

Run it after changing a preset; the catalogue in the repository is its output byte for byte
(a test checks that). Objects the catalogue stores are {"name": class id, "data": members};
colours are 32-bit ARGB numbers.
"""
import json
import os
import sys


def obj(name, data):
    return {"name": name, "data": data}


def effect(class_id, **members):
    return {"keyEffectItem": obj(class_id, members)}


def effects(*items):
    return obj("", {"keyEffectsCollection": list(items)})


def argb(r, g, b, a=255):
    return (a << 24) | (r << 16) | (g << 8) | b


def blend(value=None):
    data = {"begin": 0, "end": 127}
    if value is not None:
        data["value"] = value
    return {"type": 1, "blendSetting": obj("", data)}


def slider(begin, end, *variables):
    return {"type": 2, "sliderSetting": obj("", {
        "begin": begin, "end": end,
        "variables": [{"effectID": e, "setting": s, "begin": float(b), "end": float(f)} for e, s, b, f in variables]})}


def preset(name, settings, intensity=None, preview=None, **keys):
    item = {"name": name}
    item.update(keys)
    if intensity is not None:
        item["intensity"] = intensity
    item["settings"] = settings
    if preview is not None:
        item["settings_preview"] = preview
    return item


def balance(brightness=0, contrast=0, saturation=0, hue=0, gamma=0, red=0, green=0, blue=0, weight=0):
    return effect("$$COLOR_BALANCE$$", Brightness=brightness, Contrast=contrast, Saturation=saturation, Hue=hue,
                  Gamma=gamma, GammaRed=red, GammaGreen=green, GammaBlue=blue, GammaWeight=weight)


def toning(first, second):
    return effect("EFFECT_BI_COLOR_TONING", ColorFirst=first, ColorSecond=second)


def tint(temperature=0, tint_=0):
    return effect("EFFECT_TINT_TEMPERATURE", Temperature=temperature, Tint=tint_)


def luma(shadows=0, highlights=0, exposure=0):
    return effect("EFFECT_BALANCE_LUMA", Shadows=shadows, Highlights=highlights, Exposure=exposure, AutoContrast=0)


def gradient(*stops):
    return effect("EFFECT_GRADIENT", Gradient="".join("%d #%02X%02X%02X%02X " % s for s in stops))


def development():
    mask = effect("EFFECT_SHAPE_MASK", Shape=1, X=0.5, Y=0.5, Width=0.6, Height=0.6, Threshold=0.3)
    item = preset("ShapeMask", effects(mask))
    item["sliderSetting"] = obj("", {"begin": 1, "end": 100, "variables": [
        {"effectID": "EFFECT_SHAPE_MASK", "setting": "Threshold", "begin": 0.0, "end": 1.0}]})
    return {"name": "Development", "enabled": False, "items": [item]}


def classic():
    items = [
        preset("Pale", effects(
            toning(4286222560, 4294964177),
            balance(contrast=4),
            effect("EFFECT_INVERSE_DIFFUSION", Algorithm=0, Amplitude=4.0, Edge=0.0, Alpha=0.0, Sigma=0.0)),
            blend()),
        preset("Sandy", effects(toning(argb(120, 90, 50), argb(255, 236, 200)), tint(25)), blend(80)),
        preset("Greenhouse", effects(tint(0, -35), balance(saturation=20)), blend(80)),
        preset("Frost", effects(tint(-45), luma(highlights=30)), blend(80)),
        preset("Pastel", effects(balance(brightness=12, saturation=-45),
                                 effect("EFFECT_SMARTBLUR", LumaRadius=3, ChromaRadius=3, LumaBlur=60, ChromaBlur=60)),
               blend(80)),
        preset("Lamplight", effects(tint(55), effect("EFFECT_VIGNETTE", Width=0.8, Height=0.8, Color=argb(40, 20, 0))), blend(80)),
        preset("Lilac", effects(toning(argb(80, 40, 120), argb(250, 220, 250))), blend(80)),
        preset("Mint", effects(toning(argb(20, 90, 70), argb(220, 255, 235))), blend(80)),
        preset("Crystal", effects(balance(contrast=25, saturation=15),
                                  effect("EFFECT_INVERSE_DIFFUSION", Algorithm=0, Amplitude=6.0, Edge=0.0, Alpha=0.0,
                                         Sigma=0.0)), blend(80)),
        preset("Twilight", effects(toning(argb(30, 40, 110), argb(255, 190, 120)), luma(shadows=-20)), blend(80)),
        preset("Asphalt", effects(effect("EFFECT_GRAYSCALE", Method=1), balance(contrast=30),
                                  effect("EFFECT_NOISE_VIDEO", Amount=12, Method=0)), blend(80)),
        preset("Noir", effects(effect("EFFECT_GRAYSCALE", Method=1), balance(brightness=-10, contrast=45)), blend(80)),
        preset("Dramatic", effects(effect("EFFECT_DETAILS_EX", Strength=70), balance(contrast=20, saturation=-15)),
               blend(80), popular=True),
        preset("Nostalgic", effects(effect("EFFECT_SEPIA", Threshold=15),
                                    effect("EFFECT_NOISE_VIDEO", Amount=8, Method=0)), blend(80)),
        preset("Lomo", effects(balance(contrast=25, saturation=35),
                               effect("EffectVignetteFilter", RInternal=35.0, RExternal=95.0, Color=argb(0, 0, 0))),
               blend(80), popular=True),
        preset("Grayscale", effects(effect("EFFECT_GRAYSCALE", Method=1)), blend(), popular=True),
        preset("Sepia", effects(effect("EFFECT_SEPIA", Threshold=20)), blend()),
        preset("B&W", effects(effect("EFFECT_BLACK_WHITE", Threshold=0.5)),
               slider(-50, 50, ("EFFECT_BLACK_WHITE", "Threshold", 0.3, 0.7))),
    ]
    return {"name": "Classic", "intensity": blend(), "items": items}


GLASSES = [
    ("Monet", (120, 170, 230)), ("Renoir", (255, 170, 150)), ("Degas", (200, 180, 255)),
    ("Cézanne", (230, 200, 120)), ("Matisse", (255, 120, 90)), ("Gauguin", (255, 160, 60)),
    ("Seurat", (150, 220, 200)), ("Pissarro", (190, 230, 140)), ("Sisley", (170, 210, 255)),
    ("Manet", (220, 220, 200)), ("Turner", (255, 210, 110)), ("Constable", (160, 200, 160)),
    ("Vermeer", (120, 160, 255)), ("Rembrandt", (210, 150, 80)), ("Rubens", (255, 150, 130)),
    ("Titian", (230, 130, 90)), ("Raphael", (240, 200, 170)), ("Botticelli", (250, 200, 210)),
    ("Caravaggio", (180, 120, 70)), ("Velázquez", (170, 160, 150)), ("Goya", (190, 170, 110)),
    ("El Greco", (150, 190, 150)), ("Dürer", (200, 190, 160)), ("Bruegel", (200, 220, 150)),
    ("Klimt", (255, 215, 80)), ("Schiele", (230, 170, 120)), ("Munch", (255, 130, 60)),
    ("Kandinsky", (110, 140, 255)), ("Klee", (255, 190, 120)), ("Chagall", (140, 120, 255)),
    ("Modigliani", (240, 160, 110)), ("Miró", (255, 90, 90)), ("Magritte", (140, 200, 255)),
    ("Hopper", (100, 200, 180)), ("Whistler", (170, 170, 200)), ("Sargent", (230, 210, 190)),
]
POPULAR_GLASSES = {"Monet", "Renoir", "Vermeer", "Klimt", "Hopper"}
GLASS_BLEND = {"Turner": 60, "Munch": 60, "Miró": 70}


def colored_glasses():
    items = []
    for i, (name, (r, g, b)) in enumerate(GLASSES):
        keys = {"popular": True} if name in POPULAR_GLASSES else {}
        glass = effect("$$EffectColorFilter$$", Color=argb(r, g, b), Density=45 + (i * 7) % 40)
        items.append(preset(name, effects(glass), blend(GLASS_BLEND.get(name, 80)), **keys))
    return {"name": "Colored Glasses", "intensity": blend(), "items": items}


TEXTURES = ["Stars", "NightLights", "BokehNew", "Bokeh", "Sunshine", "Hearts", "Metal", "Grunge", "Grungy", "Paper",
            "VintageGrunge", "Water"]


def textures():
    items = []
    for i, name in enumerate(TEXTURES):
        if name == "Stars":
            main = effect("EFFECT_TEXTURE", TEXTURE="Stars", Alpha=25.0, effectTransposeAngle=270)
            thumb = effect("EFFECT_TEXTURE", TEXTURE="Stars", Alpha=45.0, PosX=1.0, PosY=0.0, ResizeMode=1)
            intensity = slider(1, 100, ("EFFECT_TEXTURE", "Alpha", 20.0, 60.0))
        else:
            alpha = 30.0 + (i * 5) % 30
            main = effect("EFFECT_TEXTURE", TEXTURE=name, Alpha=alpha, effectTransposeAngle=(i % 4) * 90)
            thumb = effect("EFFECT_TEXTURE", TEXTURE=name, Alpha=alpha + 15.0, PosX=0.5, PosY=0.5, ResizeMode=1)
            intensity = slider(1, 100, ("EFFECT_TEXTURE", "Alpha", alpha - 10.0, alpha + 40.0))
        items.append(preset(name, effects(main), intensity, effects(thumb)))
    return {"name": "Textures", "controller": "textures", "intensity": blend(), "items": items}


def vignette():
    items = []
    for i in range(1, 11):
        inner, outer = 10.0 + 4 * i, 60.0 + 5 * i
        colour = [argb(0, 0, 0), argb(255, 255, 255), argb(40, 20, 10), argb(10, 20, 60), argb(60, 0, 30)][(i - 1) % 5]
        keys = {"popular": True} if i == 1 else {}
        setting = effect("EffectVignetteFilter", RInternal=inner, RExternal=outer, Color=colour)
        intensity = slider(1, 50, ("EffectVignetteFilter", "RInternal", inner + 30.0, inner - 9.0),
                           ("EffectVignetteFilter", "RExternal", outer + 40.0, outer - 20.0))
        items.append(preset("VignetteFilter%d" % i, effects(setting), intensity, **keys))
    return {"name": "Vignette", "intensity": {"type": 0}, "items": items}


def art():
    items = [
        preset("Oil Painting", effects(effect("EFFECT_OIL_PAINT", Radius=4, DynRatio=20)),
               slider(1, 10, ("EFFECT_OIL_PAINT", "Radius", 1.0, 10.0)),
               effects(effect("EFFECT_OIL_PAINT", Radius=2, DynRatio=20))),
        preset("Tilt Shift", effects(effect("EFFECT_TILT_SHIFT", Width=0.5, Height=0.3, Threshold=0.4, Blur=8.0)),
               slider(1, 100, ("EFFECT_TILT_SHIFT", "Width", 0.05, 1.0), ("EFFECT_TILT_SHIFT", "Height", 0.05, 1.0),
                      ("EFFECT_TILT_SHIFT", "Threshold", 0.05, 1.0))),
        preset("FishEye", effects(effect("EffectFishEye", Deviation=60)),
               slider(-100, 100, ("EffectFishEye", "Deviation", -100.0, 100.0))),
        preset("Weak details", effects(effect("EFFECT_DETAILS_EX", Strength=35)), blend()),
        preset("Strong details", effects(effect("EFFECT_DETAILS_EX", Strength=90),
                                         effect("$$EffectColorMixBurn$$", Color=argb(255, 220, 170), Alpha=30)),
               blend()),
        preset("Sketch", effects(effect("EFFECT_SKETCH", Color=argb(40, 40, 40))), blend()),
        preset("Acid", effects(effect("EFFECT_ACID", Radius=3, Sigma=4.0)),
               slider(1, 10, ("EFFECT_ACID", "Sigma", 1.0, 10.0))),
        preset("Gray Acid", effects(effect("EFFECT_GRAYSCALE", Method=1), effect("EFFECT_ACID", Radius=3, Sigma=4.0)),
               slider(1, 10, ("EFFECT_ACID", "Sigma", 1.0, 10.0))),
        preset("Pixelate", effects(effect("EFFECT_PIXELATE", Strength=8.0)),
               slider(1, 20, ("EFFECT_PIXELATE", "Strength", 1.0, 20.0))),
    ]
    return {"name": "Art", "intensity": blend(), "items": items}


def artefacts(seed, scratches, dust):
    return effect("$$Effect_Retro_Artefacts$$", Seed=seed, Scratches=scratches, Dust=dust)


def vintage():
    warm = gradient((0, 40, 20, 10, 255), (128, 170, 120, 80, 255), (255, 255, 240, 200, 255))
    cold = gradient((0, 10, 25, 40, 255), (128, 110, 140, 150, 255), (255, 235, 245, 240, 255))
    items = [
        preset("Vintage1", effects(effect("$$Effect_Retro_Colors$$", Strength=70), artefacts(1, 12, 150)), blend()),
        preset("Vintage2", effects(warm, effect("$$Effect_Retro_Colors$$", Strength=40)), blend()),
        preset("Vintage3", effects(effect("$$Effect_Retro_Colors$$", Strength=85),
                                   effect("$$Effect_Sharpen$$", Amount=0.8, Radius=1.5), artefacts(3, 20, 300)),
               blend(), effects(effect("$$Effect_Retro_Colors$$", Strength=85), artefacts(3, 4, 40))),
        preset("Vintage4", effects(cold, effect("EFFECT_NOISE_VIDEO", Amount=10, Method=0), artefacts(4, 8, 200)),
               blend(), effects(cold, artefacts(4, 2, 30))),
        preset("Vintage5", effects(effect("EFFECT_SEPIA", Threshold=25), artefacts(5, 30, 500)), blend(),
               effects(effect("EFFECT_SEPIA", Threshold=25), artefacts(5, 5, 60))),
        preset("Vintage6", effects(effect("$$Effect_Retro_Colors$$", Strength=100),
                                   effect("$$Effect_Sharpen$$", Amount=1.5, Radius=2.0), artefacts(6, 16, 250)),
               blend(), effects(effect("$$Effect_Retro_Colors$$", Strength=100), artefacts(6, 3, 30))),
    ]
    return {"name": "Vintage", "intensity": blend(), "items": items}


def light_leaks():
    leaks = [((255, 120, 40), 0.0, 0.0), ((255, 60, 90), 1.0, 0.0), ((255, 200, 80), 0.0, 1.0),
             ((230, 80, 200), 1.0, 1.0), ((255, 150, 60), 0.5, 0.0), ((120, 180, 255), 0.0, 0.5),
             ((255, 90, 30), 1.0, 0.5)]
    items = []
    for i, ((r, g, b), x, y) in enumerate(leaks, 1):
        keys = {"popular": True} if i == 1 else {}
        leak = effect("EffectLightLeaks", Color=argb(r, g, b), PosX=x, PosY=y, Radius=0.5 + 0.05 * i, Alpha=75)
        items.append(preset("LightLeaks%d" % i, effects(leak), blend(), **keys))
    return {"name": "LightLeaks", "intensity": blend(), "items": items}


def color_fantasy():
    def fantasy(n, value, *parts):
        return preset("ColorFantasy%d" % n, effects(*parts), blend(value))
    items = [
        fantasy(1, 80, toning(argb(60, 0, 90), argb(255, 200, 60))),
        fantasy(2, None, balance(hue=40, saturation=20)),
        fantasy(7, 60, gradient((0, 20, 0, 60, 255), (255, 255, 230, 120, 255))),
        fantasy(8, None, toning(argb(0, 60, 80), argb(255, 150, 200))),
        fantasy(9, 90, balance(hue=-60, saturation=30)),
        fantasy(10, None, effect("EFFECT_POSTERIZE", ColorsNumber=6, IndexOutput=False), balance(saturation=25)),
        fantasy(3, 80, gradient((0, 80, 0, 40, 255), (128, 255, 100, 0, 255), (255, 255, 255, 160, 255))),
        fantasy(4, None, toning(argb(10, 50, 20), argb(250, 120, 220))),
        fantasy(5, 60, balance(hue=120, saturation=10)),
        fantasy(6, 90, effect("$$EffectColorFilter$$", Color=argb(120, 255, 200), Density=60), balance(contrast=15)),
    ]
    return {"name": "ColorFantasy", "intensity": blend(), "items": items}


def creative():
    items = [
        preset("Creative1", effects(effect("$$EffectHalfTone$$", CellSize=8)), blend()),
        preset("Creative2", effects(effect("effectSettingsTileStub", TileSize=16, Gap=2, GapColor=argb(35, 35, 35))),
               blend()),
        preset("Creative3", effects(effect("EffectPopArt", ColorFirst=argb(30, 20, 90), ColorSecond=argb(230, 30, 110),
                                           ColorThird=argb(250, 170, 30), ColorFourth=argb(250, 250, 160)))),
        preset("Creative4", effects(effect("EFFECT_POSTERIZE", ColorsNumber=4, IndexOutput=False))),
        preset("Creative5", effects(effect("EFFECT_POSTERIZE", ColorsNumber=8, IndexOutput=False),
                                    effect("EffectPopArt", ColorFirst=argb(0, 40, 60), ColorSecond=argb(0, 150, 160),
                                           ColorThird=argb(250, 90, 60), ColorFourth=argb(255, 230, 200)))),
        preset("Creative6", effects(effect("$$EffectHalfTone$$", CellSize=5),
                                    effect("$$EffectColorFilter$$", Color=argb(255, 60, 60), Density=40)),
               previewCropPolicy=0, previewFitPolicy=1),
    ]
    return {"name": "Creative", "items": items}


def catalogue():
    groups = [development(), classic(), colored_glasses(), textures(), vignette(), art(), vintage(), light_leaks(),
              color_fantasy(), creative()]
    return {"config": {"schemaVersion": 0, "settingsEditors": {}, "groups": groups}}


def text():
    return json.dumps(catalogue(), indent="\t", ensure_ascii=False) + "\n"


if __name__ == "__main__":
    target = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                                                "Filters-utf8-photo.json")
    with open(target, "w", encoding="utf-8") as out:
        out.write(text())
