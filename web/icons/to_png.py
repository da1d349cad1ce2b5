#!/usr/bin/env python3
"""Packs raw RGBA rows (square, 8 bits a channel) as a PNG file.
Usage: to_png.py IN.rgba OUT.png"""
import math
import struct
import sys
import zlib


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def main():
    src, dst = sys.argv[1:3]
    raw = open(src, "rb").read()
    side = math.isqrt(len(raw) // 4)
    if side * side * 4 != len(raw):
        sys.exit(f"to_png.py: {src} is not a square of RGBA pixels")
    stride = side * 4
    # Each row starts with filter type 0 (none).
    rows = b"".join(b"\0" + raw[y * stride:(y + 1) * stride] for y in range(side))
    png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", side, side, 8, 6, 0, 0, 0))
           + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))
    with open(dst, "wb") as f:
        f.write(png)


if __name__ == "__main__":
    main()
