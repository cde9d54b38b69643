# Writes a copy of a font file under another family name: "rename_family.py IN OUT FAMILY".
import sys

from fontTools.ttLib import TTFont

source, target, family = sys.argv[1:4]
font = TTFont(source)
names = font["name"]
for record in list(names.names):
    if record.nameID in (1, 16):
        record.string = family
    elif record.nameID in (4, 18):
        record.string = family + " Book"
    elif record.nameID == 6:
        record.string = family.replace(" ", "") + "-Book"
font.save(target)
