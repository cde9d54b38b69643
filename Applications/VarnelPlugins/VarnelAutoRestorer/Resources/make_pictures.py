#!/usr/bin/python3
"""Draws the tool's pictures beside this script: the pin of the tip text (a 16 x 16 PNG) and the
tip's animation (a 120 x 80 GIF whose frames fade an old grey photo into its restored look)."""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))


def png(path, width, height, pixel):
    rows = b"".join(b"\0" + b"".join(bytes(pixel(x, y)) for x in range(width)) for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(rows, 9)))
        out.write(chunk(b"IEND", b""))


def pin(x, y):
    # A red round head on a grey needle.
    dx, dy = x - 8, y - 6
    if dx * dx + dy * dy <= 20:
        return (210, 50, 40, 255)
    if 7 <= x <= 8 and 10 <= y <= 15:
        return (120, 120, 120, 255)
    return (0, 0, 0, 0)


def lzw(indexes):
    # 8-bit codes with a clear code before every 254 pixels: the code size never grows.
    clear, end = 256, 257
    codes = []
    for i, value in enumerate(indexes):
        if i % 254 == 0:
            codes.append(clear)
        codes.append(value)
    codes.append(end)
    bits, count, data = 0, 0, bytearray()
    for code in codes:
        bits |= code << count
        count += 9
        while count >= 8:
            data.append(bits & 0xFF)
            bits >>= 8
            count -= 8
    if count:
        data.append(bits & 0xFF)
    return bytes(data)


def gif(path, width, height, frames, palette):
    out = bytearray(b"GIF89a" + struct.pack("<HHBBB", width, height, 0xF7, 0, 0))
    for colour in palette:
        out += bytes(colour)
    out += b"\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00"
    for frame in frames:
        out += b"\x21\xF9\x04\x00" + struct.pack("<H", 40) + b"\x00\x00"
        out += b"\x2C" + struct.pack("<HHHHB", 0, 0, width, height, 0) + b"\x08"
        data = lzw(frame)
        for i in range(0, len(data), 255):
            part = data[i:i + 255]
            out += bytes([len(part)]) + part
        out += b"\x00"
    out += b"\x3B"
    with open(path, "wb") as f:
        f.write(out)


def main():
    png(os.path.join(HERE, "ToolTip", "Pin", "tooltipPin.png"), 16, 16, pin)
    # Palette: 128 greys, then 128 warm tones of the restored photo.
    palette = [(2 * i, 2 * i, 2 * i) for i in range(128)]
    palette += [(min(255, 2 * i + 40), min(255, 2 * i + 10), max(0, 2 * i - 30)) for i in range(128)]
    width, height = 120, 80
    frames = []
    for step in range(8):
        frame = []
        for y in range(height):
            for x in range(width):
                shade = (x * 90 // width + y * 30 // height) % 128
                scratch = (x + 3 * y) % 37 == 0
                restored = x < step * width // 7
                frame.append(128 + shade if restored else (127 if scratch else shade))
        frames.append(frame)
    gif(os.path.join(HERE, "RestorerToolTip.gif"), width, height, frames, palette)


if __name__ == "__main__":
    main()
