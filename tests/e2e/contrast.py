# SPDX-FileCopyrightText: 2026 Quillet developers
# SPDX-License-Identifier: MIT
"""How well each text in a screenshot reads, as the accessibility guidelines measure it.

    contrast.py SHOT.ppm NAME=WxH+X+Y ...

For each named rectangle, which holds one text on its background: the background is
the most common colour in it, the text the colour furthest from it in luminance.
Prints the contrast ratio of each; fails when one is below 4.5:1 (WCAG AA).
"""
import re
import sys
from collections import Counter

LEAST = 4.5


def read_ppm(path):
    with open(path, "rb") as f:
        data = f.read()
    # A binary PPM: "P6", width, height, maximum value, each after white space and
    # comments, then one byte of white space and the pixels.
    fields = []
    at = 2
    while len(fields) < 3:
        match = re.compile(rb"(?:\s|#[^\n]*\n)*(\d+)").match(data, at)
        fields.append(int(match.group(1)))
        at = match.end()
    width, height, top = fields
    if data[:2] != b"P6" or top != 255:
        sys.exit(f"{path}: not an 8-bit binary PPM")
    pixels = data[at + 1 : at + 1 + width * height * 3]
    return width, height, pixels


def luminance(rgb):
    def linear(channel):
        c = channel / 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4

    r, g, b = rgb
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b)


def ratio(one, other):
    a, b = luminance(one), luminance(other)
    return (max(a, b) + 0.05) / (min(a, b) + 0.05)


def main():
    width, height, pixels = read_ppm(sys.argv[1])
    failed = False
    for region in sys.argv[2:]:
        name, geometry = region.split("=", 1)
        w, h, x, y = map(int, re.fullmatch(r"(\d+)x(\d+)\+(\d+)\+(\d+)", geometry).groups())
        if x + w > width or y + h > height:
            sys.exit(f"{name}: {geometry} lies outside the {width}x{height} picture")
        colours = Counter()
        for row in range(y, y + h):
            start = (row * width + x) * 3
            line = pixels[start : start + w * 3]
            colours.update(tuple(line[i : i + 3]) for i in range(0, len(line), 3))
        background = colours.most_common(1)[0][0]
        text = max(colours, key=lambda c: abs(luminance(c) - luminance(background)))
        found = ratio(text, background)
        verdict = "ok  " if found >= LEAST else "FAIL"
        failed |= found < LEAST
        print(f"{verdict} - {name}: {found:.1f}:1 (text #{bytes(text).hex()} on #{bytes(background).hex()})")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
