# SPDX-License-Identifier: MIT
"""Pictures of the screen as the tests read them: PPM and PNG files read into
a Picture, compared, cropped and searched, and the game's well read from
its window's picture."""
import subprocess


def parse_ppm(data):
    """A PPM file's bytes as a Picture."""
    parts = []
    i = 0
    while len(parts) < 4:
        while data[i:i + 1].isspace():
            i += 1
        j = i
        while not data[j:j + 1].isspace():
            j += 1
        parts.append(data[i:j])
        i = j
    i += 1
    w, h = int(parts[1]), int(parts[2])
    return Picture(w, h, data[i:i + w * h * 3])


def read_png(path, *options):
    """A picture file as a Picture, with ImageMagick's options applied (to
    flatten a transparent one onto a background, say)."""
    return parse_ppm(subprocess.run(["convert", path, *options, "-depth", "8", "ppm:-"], capture_output=True,
                                    check=True, timeout=20).stdout)


def write_png(picture, path):
    subprocess.run(["convert", "ppm:-", path], input=b"P6\n%d %d\n255\n" % (picture.w, picture.h) + picture.rgb,
                   check=True, timeout=20)


class Picture:
    """8-bit RGB pixels, row after row."""

    def __init__(self, w, h, rgb):
        self.w, self.h, self.rgb = w, h, rgb

    def at(self, x, y):
        o = (y * self.w + x) * 3
        return tuple(self.rgb[o:o + 3])

    def count(self, x0, y0, x1, y1, predicate):
        return sum(1 for y in range(y0, y1) for x in range(x0, x1) if predicate(self.at(x, y)))


def find_picture(screen, picture, rows=None):
    """Where picture's top-left corner lies on screen, judged by the given
    whole rows of it (by default all); None where it is not shown."""
    rows = rows or range(picture.h)
    first = picture.rgb[rows[0] * picture.w * 3:(rows[0] + 1) * picture.w * 3]
    at = screen.rgb.find(first)
    while at != -1:
        if at % 3 == 0:
            x, y = at // 3 % screen.w, at // 3 // screen.w - rows[0]
            if x + picture.w <= screen.w and all(
                    0 <= y + r < screen.h and screen.rgb[((y + r) * screen.w + x) * 3:((y + r) * screen.w + x + picture.w) * 3]
                    == picture.rgb[r * picture.w * 3:(r + 1) * picture.w * 3] for r in rows):
                return x, y
        at = screen.rgb.find(first, at + 1)
    return None


def crop(pic, x, y, w, h):
    return Picture(w, h, b"".join(pic.rgb[((y + r) * pic.w + x) * 3:((y + r) * pic.w + x + w) * 3] for r in range(h)))


def differing_pixels(a, b):
    """How many pixels of two pictures of one size differ."""
    return sum(1 for i in range(0, len(a.rgb), 3) if a.rgb[i:i + 3] != b.rgb[i:i + 3])


# Well geometry in window coordinates.
WELL_X, WELL_Y, CELL = 109, 58, 20


def cell_centre(c, r):
    return WELL_X + (c - 1) * CELL + 10, WELL_Y + (r - 1) * CELL + 10


def read_cells(pic):
    """{(c, r): colour} of every cell showing a picture (cell centres are
    never black in any tile)."""
    cells = {}
    for r in range(1, 22):
        for c in range(1, 13):
            p = pic.at(*cell_centre(c, r))
            if p != (0, 0, 0):
                cells[(c, r)] = p
    return cells


def game_running(pic):
    """Whether a game runs (or is paused): the pause button's caption is
    dark only then; at game over it turns grey. Nothing that falls in the
    well reaches the toolbar."""
    return pic.count(60, 24, 120, 42, lambda p: sum(p) < 250) > 20


def well_occupancy(pic):
    """21 strings of 12: '#' where a cell shows a picture, '.' where it is black."""
    cells = read_cells(pic)
    return ["".join("#" if (c, r) in cells else "." for c in range(1, 13)) for r in range(1, 22)]
