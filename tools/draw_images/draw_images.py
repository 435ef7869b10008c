#!/usr/bin/env python3
"""Draws the program's artwork into app/resources/: the emblem (Image1, 32x32, 24-bit BMP), the
same emblem as the application icon (MAINICON, 32x32, 16 colours with a 1-bit mask) and the
picture of an open software box beside a compact disc (Image2, 48x48, 24-bit BMP, on light grey
195,195,195, the colour the program leaves undrawn).

Standard library only; run it again after changing a shape and commit its output:
    python3 tools/draw_images/draw_images.py [output folder]
"""

import os
import struct
import sys

OUT_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "app", "resources")

# The standard 16-colour palette, in the order Windows gives its indexes.
STANDARD_16 = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128),
    (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255),
    (255, 0, 255), (0, 255, 255), (255, 255, 255),
]

NAVY = (0, 0, 128)
TRANSPARENT_GREY = (195, 195, 195)


class Canvas:
    """Pixels as rows from the top; colours are (r, g, b), None is transparent."""

    def __init__(self, width, height, colour):
        self.width = width
        self.height = height
        self.pixels = [[colour] * width for _ in range(height)]

    def put(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = colour

    def fill(self, inside, colour):
        """Sets every pixel whose centre satisfies inside(x, y)."""
        for y in range(self.height):
            for x in range(self.width):
                if inside(x + 0.5, y + 0.5):
                    self.pixels[y][x] = colour

    def rect(self, left, top, right, bottom, colour):
        self.fill(lambda x, y: left <= x < right and top <= y < bottom, colour)

    def polygon(self, points, colour):
        self.fill(lambda x, y: inside_polygon(points, x, y), colour)

    def polygon_outline(self, points, colour):
        for i, start in enumerate(points):
            self.line(start, points[(i + 1) % len(points)], colour)

    def circle(self, cx, cy, radius, colour):
        self.fill(lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius, colour)

    def ring(self, cx, cy, inner, outer, colour):
        def inside(x, y):
            d = (x - cx) ** 2 + (y - cy) ** 2
            return inner * inner <= d <= outer * outer
        self.fill(inside, colour)

    def line(self, start, end, colour):
        (x0, y0), (x1, y1) = start, end
        steps = int(max(abs(x1 - x0), abs(y1 - y0)) * 2) + 1
        for i in range(steps + 1):
            t = i / steps
            self.put(int(x0 + (x1 - x0) * t), int(y0 + (y1 - y0) * t), colour)

    def stroke(self, points, width, colour):
        """A pen of the given width drawn along a polyline."""
        radius = width / 2.0
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            def near(x, y, x0=x0, y0=y0, x1=x1, y1=y1):
                dx, dy = x1 - x0, y1 - y0
                length = dx * dx + dy * dy
                t = 0.0 if length == 0 else max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / length))
                px, py = x0 + t * dx, y0 + t * dy
                return (x - px) ** 2 + (y - py) ** 2 <= radius * radius
            self.fill(near, colour)


def inside_polygon(points, x, y):
    inside = False
    j = len(points) - 1
    for i, (xi, yi) in enumerate(points):
        xj, yj = points[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            inside = not inside
        j = i
    return inside


def bezier(p0, p1, p2, p3, steps=24):
    result = []
    for i in range(steps + 1):
        t = i / steps
        u = 1 - t
        result.append((
            u ** 3 * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t ** 3 * p3[0],
            u ** 3 * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t ** 3 * p3[1],
        ))
    return result


def draw_emblem(square, frame, letter, corner):
    """The emblem: a script S in the letter colour on a square with a frame and rounded corners.
    corner is the colour outside the rounding (None: transparent)."""
    canvas = Canvas(32, 32, square)
    canvas.rect(0, 0, 32, 2, frame)
    canvas.rect(0, 30, 32, 32, frame)
    canvas.rect(0, 0, 2, 32, frame)
    canvas.rect(30, 0, 32, 32, frame)
    for x, y in [(0, 0), (1, 0), (0, 1), (31, 0), (30, 0), (31, 1), (0, 31), (1, 31), (0, 30), (31, 31), (30, 31),
                 (31, 30)]:
        canvas.put(x, y, corner)
    # The letter leans right like handwriting: an upper bowl, a spine, a lower bowl ending in a
    # flourish that runs back under it.
    path = (bezier((22.5, 8.5), (20, 4.5), (11, 5), (11.5, 10.5))
            + bezier((11.5, 10.5), (12, 14.5), (20.5, 15), (20, 20.5))
            + bezier((20, 20.5), (19.5, 26.5), (9, 27.5), (7.5, 22.5))
            + bezier((7.5, 22.5), (7, 20.5), (9.5, 20), (10.5, 21.5)))
    canvas.stroke(path, 3.2, letter)
    # A short stroke across the spine, the mark of a script capital.
    canvas.stroke([(12.5, 16.5), (19.5, 14.5)], 1.6, letter)
    return canvas


def draw_box_and_disc():
    canvas = Canvas(48, 48, TRANSPARENT_GREY)
    outline = (0, 0, 0)
    # The compact disc behind, to the right.
    cx, cy = 34.5, 27.5
    canvas.circle(cx, cy, 13.2, outline)
    canvas.circle(cx, cy, 12.2, (222, 224, 232))
    for radius, colour in [(11.0, (178, 214, 240)), (9.5, (236, 208, 240)), (8.0, (240, 240, 196))]:
        canvas.ring(cx, cy, radius - 1.2, radius, colour)
    # A light streak across the disc.
    canvas.fill(lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= 12.2 ** 2 and abs((x - cx) + (y - cy)) < 1.4
                and (x - cx) ** 2 + (y - cy) ** 2 >= 5 ** 2, (255, 255, 255))
    canvas.circle(cx, cy, 4.5, (150, 150, 160))
    canvas.circle(cx, cy, 3.5, (205, 205, 214))
    canvas.circle(cx, cy, 1.8, TRANSPARENT_GREY)  # the hole lets the panel show through

    # The open box in front, to the left: front, side, the inside seen over the front edge, and
    # two flaps standing open.
    front = [(2, 25), (18, 25), (18, 45), (2, 45)]
    side = [(18, 25), (24, 20), (24, 40), (18, 45)]
    inside = [(2, 25), (8, 20), (24, 20), (18, 25)]
    left_flap = [(2, 25), (8, 20), (4, 11), (0, 15)]
    right_flap = [(18, 25), (24, 20), (28, 12), (22, 16)]
    canvas.polygon(inside, (60, 40, 20))
    canvas.polygon(left_flap, (230, 170, 40))
    canvas.polygon_outline(left_flap, outline)
    canvas.polygon(right_flap, (200, 140, 30))
    canvas.polygon_outline(right_flap, outline)
    canvas.polygon(side, (30, 60, 150))
    canvas.polygon(front, (40, 90, 210))
    # A label band and a small disc drawn on the box's front.
    canvas.rect(2, 37, 18, 41, (250, 250, 250))
    canvas.circle(10, 31, 3.5, (250, 250, 250))
    canvas.circle(10, 31, 1.2, (40, 90, 210))
    for shape in (front, side, inside):
        canvas.polygon_outline(shape, outline)
    return canvas


def bmp_24(canvas):
    row_size = (canvas.width * 3 + 3) & ~3
    image_size = row_size * canvas.height
    header = struct.pack("<2sIHHI", b"BM", 14 + 40 + image_size, 0, 0, 14 + 40)
    info = struct.pack("<IiiHHIIiiII", 40, canvas.width, canvas.height, 1, 24, 0, image_size, 2835, 2835, 0, 0)
    rows = []
    for y in reversed(range(canvas.height)):
        row = bytearray()
        for r, g, b in canvas.pixels[y]:
            row += bytes((b, g, r))
        row += b"\0" * (row_size - len(row))
        rows.append(bytes(row))
    return header + info + b"".join(rows)


def nearest_index(colour):
    return min(range(16), key=lambda i: sum((a - b) ** 2 for a, b in zip(colour, STANDARD_16[i])))


def ico_16_colours(canvas):
    """One 32x32 image, 4 bits per pixel with the standard palette, and its 1-bit AND mask."""
    width, height = canvas.width, canvas.height
    xor_row = (width // 2 + 3) & ~3
    and_row = ((width + 31) // 32) * 4
    xor = bytearray()
    mask = bytearray()
    for y in reversed(range(height)):
        row = bytearray(xor_row)
        bits = bytearray(and_row)
        for x in range(width):
            colour = canvas.pixels[y][x]
            index = 0 if colour is None else nearest_index(colour)
            row[x // 2] |= index << (4 if x % 2 == 0 else 0)
            if colour is None:
                bits[x // 8] |= 0x80 >> (x % 8)
        xor += row
        mask += bits
    palette = b"".join(bytes((b, g, r, 0)) for r, g, b in STANDARD_16)
    info = struct.pack("<IiiHHIIiiII", 40, width, height * 2, 1, 4, 0, len(xor) + len(mask), 0, 0, 16, 0)
    image = info + palette + bytes(xor) + bytes(mask)
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", width, height, 16, 0, 1, 4, len(image), 6 + 16)
    return directory + entry + image


def main(out_dir=OUT_DIR):
    os.makedirs(out_dir, exist_ok=True)
    light_blue, dark_blue = (168, 208, 248), (16, 32, 160)
    emblem = draw_emblem(light_blue, dark_blue, NAVY, NAVY)  # the corners take the panel's navy
    # The icon has only the standard colours: aqua is its light blue, navy its dark blue.
    icon = draw_emblem((0, 255, 255), NAVY, NAVY, None)
    for name, data in [("image1.bmp", bmp_24(emblem)), ("image2.bmp", bmp_24(draw_box_and_disc())),
                       ("mainicon.ico", ico_16_colours(icon))]:
        with open(os.path.join(out_dir, name), "wb") as out:
            out.write(data)
        print("wrote", os.path.normpath(os.path.join(out_dir, name)))


if __name__ == "__main__":
    main(*sys.argv[1:2])
