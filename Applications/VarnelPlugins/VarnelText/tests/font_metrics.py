# Prints the design metrics of a font file as "unitsPerEm ascent descent xHeight averageWidth".
import sys

from fontTools.ttLib import TTFont

font = TTFont(sys.argv[1])
os2 = font["OS/2"]
x_height = getattr(os2, "sxHeight", 0) if os2.version >= 2 else 0
if not x_height:
    glyph = font["glyf"][font.getBestCmap()[ord("x")]]
    x_height = glyph.yMax
print(font["head"].unitsPerEm, font["hhea"].ascent, -font["hhea"].descent, x_height, os2.xAvgCharWidth)
