#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Draws Lumivar's logo, AppSymbol2x.png (256 x 256): a rounded monitor face lit by two light
areas, warm on the left and cool on the right, split by a bright vertical line a little right of
the centre. Standard library only; run it to regenerate the file beside it."""
import os
import struct
import zlib

SIZE = 256
SAMPLES = 4  # supersampling per axis, for smooth edges

FRAME = (38, 41, 48)
WARM = (255, 176, 92)
COOL = (118, 170, 255)
LINE = (255, 255, 255)

MARGIN = 10.0
RADIUS = 46.0
BEZEL = 14.0
SPLIT = 142.0
LINE_HALF = 3.0


def inside_rounded(x, y, left, top, right, bottom, radius):
    cx = min(max(x, left + radius), right - radius)
    cy = min(max(y, top + radius), bottom - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2


def sample(x, y):
    """Colour and coverage (0 or 1) of one sample point."""
    outer = (MARGIN, MARGIN, SIZE - MARGIN, SIZE - MARGIN)
    if not inside_rounded(x, y, *outer, RADIUS):
        return (0, 0, 0), 0.0
    inner = (MARGIN + BEZEL, MARGIN + BEZEL, SIZE - MARGIN - BEZEL, SIZE - MARGIN - BEZEL)
    if not inside_rounded(x, y, *inner, RADIUS - BEZEL):
        return FRAME, 1.0
    if abs(x - SPLIT) <= LINE_HALF:
        return LINE, 1.0
    base = WARM if x < SPLIT else COOL
    # A soft glow towards the dividing line.
    glow = max(0.0, 1.0 - abs(x - SPLIT) / 110.0) * 0.35
    return tuple(round(c + (255 - c) * glow) for c in base), 1.0


def pixel(px, py):
    r = g = b = a = 0.0
    for sy in range(SAMPLES):
        for sx in range(SAMPLES):
            colour, cover = sample(px + (sx + 0.5) / SAMPLES, py + (sy + 0.5) / SAMPLES)
            r += colour[0] * cover
            g += colour[1] * cover
            b += colour[2] * cover
            a += cover
    if a == 0:
        return (0, 0, 0, 0)
    return (round(r / a), round(g / a), round(b / a), round(255 * a / SAMPLES ** 2))


def png(width, height, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    raw = b"".join(b"\x00" + bytes(v for p in row for v in p) for row in rows)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    rows = [[pixel(x, y) for x in range(SIZE)] for y in range(SIZE)]
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "AppSymbol2x.png")
    with open(out, "wb") as f:
        f.write(png(SIZE, SIZE, rows))


if __name__ == "__main__":
    main()
