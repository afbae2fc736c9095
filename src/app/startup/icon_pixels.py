#!/usr/bin/env python3
"""Writes the header that carries the window icon's pixels, decoded from the icon's PNGs, so that
the program sets its window icon at start without decoding a PNG. The build runs it.
Usage: icon_pixels.py OUTPUT SIZE=PNG...
"""
import pathlib
import struct
import sys
import zlib


def rgba_rows(path, size):
    """The PNG's pixels as RGBA bytes; only 8-bit RGBA, not interlaced, as the icons are."""
    data = path.read_bytes()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(f"{path}: not a PNG")
    pos, header, compressed = 8, None, b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            compressed += body
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if (width, height, depth, colour, interlace) != (size, size, 8, 6, 0):
        sys.exit(f"{path}: not a {size}-pixel square 8-bit RGBA PNG without interlacing")
    raw = zlib.decompress(compressed)
    stride, pixels, previous = 4 * size, bytearray(), bytearray(4 * size)
    for row in range(size):
        start = row * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            left = line[i - 4] if i >= 4 else 0
            up = previous[i]
            up_left = previous[i - 4] if i >= 4 else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                guess = left + up - up_left
                near = min((abs(guess - left), 0, left), (abs(guess - up), 1, up),
                           (abs(guess - up_left), 2, up_left))
                line[i] = (line[i] + near[2]) & 0xFF
            elif kind != 0:
                sys.exit(f"{path}: unknown row filter {kind}")
        pixels += line
        previous = line
    return bytes(pixels)


def header_text(pictures):
    out = ["// The window icon's pixels, decoded from the program's PNG icons as it was built: each",
           "// size as RGBA bytes, row by row.",
           "#pragma once", "", "namespace quadrel::icon_pixels {", ""]
    for size, png in pictures:
        pixels = rgba_rows(png, size)
        out.append(f"alignas(4) inline constexpr unsigned char Rgba{size}[] = {{")
        for i in range(0, len(pixels), 24):
            out.append("    " + " ".join(f"{b}," for b in pixels[i:i + 24]))
        out += ["};", ""]
    out += ["struct Picture {", "  int Size;", "  const unsigned char* Rgba;", "};", "",
            "inline constexpr Picture Pictures[] = {"]
    out += [f"    {{{size}, Rgba{size}}}," for size, _ in pictures]
    out += ["};", "", "}  // namespace quadrel::icon_pixels", ""]
    return "\n".join(out)


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    pictures = []
    for argument in sys.argv[2:]:
        size, _, png = argument.partition("=")
        pictures.append((int(size), pathlib.Path(png)))
    pathlib.Path(sys.argv[1]).write_text(header_text(pictures))


main()
