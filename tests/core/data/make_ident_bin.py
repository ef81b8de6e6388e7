#!/usr/bin/env python3
# Writes the small Ident.bin fixtures of ident_bin/ (fuzz seeds and reader
# tests), independently of the program's codec:
#   python3 tests/core/data/make_ident_bin.py tests/core/data/ident_bin
import math
import struct
import sys
from pathlib import Path


def extended(v):
    """x87 80-bit little-endian: 64-bit significand with integer bit, exponent bias 16383."""
    if v == 0:
        return bytes(10)
    sign = 0x8000 if v < 0 else 0
    m, e = math.frexp(abs(v))  # v = m * 2**e, 0.5 <= m < 1
    return struct.pack('<QH', int(m * 2**64), sign | (e - 1 + 16383))


def short_string(text, capacity):
    raw = text.encode('cp1250')[:capacity]
    return bytes([len(raw)]) + raw + bytes(capacity - len(raw))


def record(ident, kind, usable, x, y, h, b, l, hel, dx=0.01, dy=-0.02, dh=0.03):
    reals = [x, y, h, b, l, hel, x - dx, y - dy, h + dh, b + 1e-7, l - 1e-7, hel + 0.02, dh,
             100 * math.hypot(dx, dy)]
    out = short_string(ident, 12) + short_string(kind, 4) + bytes([1 if usable else 0, 0])
    return out + b''.join(extended(v) for v in reals)


def band(y):
    return int((y - 400000) // 5000)


def database(points):
    points = sorted(points, key=lambda p: band(p[4]))
    header = []
    nxt = len(points)
    for b in range(111, -1, -1):
        for k, p in enumerate(points):
            if band(p[4]) == b:
                nxt = k + 1
                break
        header.append(nxt)
    header.reverse()
    return struct.pack('<112i', *header) + b''.join(record(*p) for p in points)


POINTS = [
    ('4010', 'TB', True, 1041000.5, 742100.25, 351.2, 49.61, 15.58, 396.1),
    ('ABCDEFGHIJKL', 'ZhB', True, 1120000.0, 520000.0, 480.0, 49.92, 14.39, 525.0, 0.15, 0.12, -0.25),
    ('Říp 1', 'TB', False, 1019000.0, 742900.0, 455.0, 50.39, 14.30, 500.0),
    ('900000', 'RTK', True, 1200000.0, 404999.99, 600.0, 48.80, 13.00, 645.0),
]


def main(folder):
    out = Path(folder)
    out.mkdir(parents=True, exist_ok=True)
    whole = database(POINTS)
    (out / 'four_points.bin').write_bytes(whole)
    (out / 'cut_tail.bin').write_bytes(whole[:-70])
    (out / 'empty.bin').write_bytes(database([]))


if __name__ == '__main__':
    main(sys.argv[1])
