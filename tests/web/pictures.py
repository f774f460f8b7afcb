"""Screenshots compared loosely: the same size, not blank, and how alike two
pictures are once both are reduced to a coarse grid of mean colours (1.0 is
the same picture; a page and a native window drawing one scene come close,
different scenes do not). Plain PNG (8-bit RGB or RGBA, not interlaced), the
kind Chromium and the game write; no imaging library needed.
"""
import struct
import zlib


def read_png(path):
    """Returns (width, height, rows): rows[y] is a bytes of RGB triples."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG")
    at, idat, header = 8, b"", None
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        raise ValueError(f"{path}: only 8-bit RGB or RGBA, not interlaced")
    bpp = 3 if colour == 2 else 4
    raw, stride = zlib.decompress(idat), width * bpp
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            left = line[x - bpp] if x >= bpp else 0
            up, corner = previous[x], previous[x - bpp] if x >= bpp else 0
            if kind == 1:
                line[x] = (line[x] + left) & 255
            elif kind == 2:
                line[x] = (line[x] + up) & 255
            elif kind == 3:
                line[x] = (line[x] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[x] = (line[x] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        previous = line
        rows.append(bytes(line) if bpp == 3 else bytes(b for i, b in enumerate(line) if i % 4 != 3))
    return width, height, rows


def grid(path, cols=32, lines=18):
    """The picture as cols x lines cells of mean (r, g, b), and its size."""
    width, height, rows = read_png(path)
    cells = []
    for cy in range(lines):
        for cx in range(cols):
            x0, x1 = cx * width // cols, (cx + 1) * width // cols
            y0, y1 = cy * height // lines, (cy + 1) * height // lines
            total, n = [0, 0, 0], 0
            for y in range(y0, y1, 2):
                row = rows[y]
                for x in range(x0, x1, 2):
                    total[0] += row[3 * x]
                    total[1] += row[3 * x + 1]
                    total[2] += row[3 * x + 2]
                    n += 1
            cells.append(tuple(t / max(n, 1) for t in total))
    return (width, height), cells


def spread(cells):
    """How much the cells differ from their mean (0 for a blank picture), 0..255."""
    mean = [sum(c[i] for c in cells) / len(cells) for i in range(3)]
    return sum(sum(abs(c[i] - mean[i]) for i in range(3)) / 3 for c in cells) / len(cells)


def similarity(a, b):
    """1 - the mean difference of two grids' cells, scaled to 0..1."""
    diff = sum(sum(abs(x[i] - y[i]) for i in range(3)) / 3 for x, y in zip(a, b)) / len(a)
    return 1 - diff / 255
