"""Screenshots as pixels. wizdrive saves a window as a 24-bit BMP; Pillow reads it, writes the PNG
artifacts and reference pictures, and compares a screenshot with its reference.

Pillow comes from Debian (python3-pil), so these modules run under /usr/bin/python3."""

import subprocess
import tempfile
from pathlib import Path

from PIL import Image, ImageChops

# Pixels of this colour in a reference picture are not compared: they cover what differs from run
# to run by nature, such as the folder tree of the shell's dialog, which lists the prefix's folders.
MASK = (255, 0, 255)

# A pixel differs when one of its channels is further from the reference than this. Xvfb gives the
# same pixels on every run, so this only absorbs a rounding of a smoothed glyph's edge; it must stay
# below the step from the button face to white (10 here), the colour a static text shows when its
# background is painted wrong.
CHANNEL_TOLERANCE = 6
# How many differing pixels a picture may have: none. Xvfb draws the same pixels on every run, and one
# letter changed for another of the same width changes as few as two pixels of a small font ("i" for
# "l"). A wrong font, colour or a lost transparency changes hundreds.
PIXEL_TOLERANCE = 0
# Except a shade: the 32-bit and the 64-bit Wine round a smoothed edge of the caption's letters
# differently at 192 DPI, by up to 13 in one pixel. So a pixel or two may differ by up to a shade,
# which is still too little for a letter (two pixels from text to background) and too few pixels
# for a background painted wrong (hundreds).
SHADE_TOLERANCE = 16
SHADED_PIXELS = 2


class Picture:
    def __init__(self, image):
        self.image = image if image.mode == "RGB" else image.convert("RGB")

    @property
    def width(self):
        return self.image.width

    @property
    def height(self):
        return self.image.height

    @property
    def rows(self):
        """Top row first; each row a bytes object of R, G, B triples."""
        data, stride = self.image.tobytes(), 3 * self.width
        return [data[y * stride:(y + 1) * stride] for y in range(self.height)]

    def pixel(self, x, y):
        return self.image.getpixel((x, y))

    def crop(self, x, y, w, h):
        return Picture(self.image.crop((x, y, x + w, y + h)))

    def colours(self):
        """How many pixels of each colour."""
        return {colour: count for count, colour in self.image.getcolors(self.width * self.height)}

    def same_as(self, other):
        return self.image.size == other.image.size and self.image.tobytes() == other.image.tobytes()

    def extent(self, background):
        """(left, top, right, bottom) of the pixels of any colour but those of `background`, or None."""
        mask = Image.new("1", self.image.size)
        mask.putdata([0 if colour in background else 1 for colour in self.image.getdata()])
        return mask.getbbox()

    def read_text(self, scale=2):
        """The text drawn in the picture, read by Tesseract OCR (Polish) from a copy scaled up, with the
        runs of white space made single spaces."""
        with tempfile.TemporaryDirectory() as folder:
            png = Path(folder) / "text.png"
            self.image.resize((self.width * scale, self.height * scale), Image.LANCZOS).save(png)
            read = subprocess.run(["tesseract", str(png), "-", "-l", "pol", "--psm", "6"], capture_output=True,
                                  text=True, check=True)
        return " ".join(read.stdout.split())

    def masked(self, x, y, w, h):
        """A copy with a rectangle painted in the mask colour."""
        image = self.image.copy()
        image.paste(MASK, (x, y, x + w, y + h))
        return Picture(image)

    def save_png(self, path):
        self.image.save(path, "PNG", optimize=True)


def read(path):
    """Any picture file Pillow knows (the BMP wizdrive saves, the PNG references)."""
    with Image.open(path) as image:
        return Picture(image.convert("RGB"))



class Comparison:
    """How a screenshot differs from its reference, pixel by pixel, outside the masked area."""

    def __init__(self, reference, picture):
        self.reference = reference
        self.picture = picture
        self.same_size = reference.image.size == picture.image.size
        self.differing = None
        if not self.same_size:
            return
        r, g, b = ImageChops.difference(reference.image, picture.image).split()
        largest = ImageChops.lighter(ImageChops.lighter(r, g), b)
        largest.paste(0, mask=_mask_of(reference))
        self._differs = largest.point(lambda v: 255 if v > CHANNEL_TOLERANCE else 0)
        counts = largest.histogram()
        self.differing = sum(counts[CHANNEL_TOLERANCE + 1:])
        self.shaded = sum(counts[CHANNEL_TOLERANCE + 1:SHADE_TOLERANCE + 1])

    @property
    def passes(self):
        if not self.same_size:
            return False
        beyond_a_shade = self.differing - self.shaded
        return beyond_a_shade <= PIXEL_TOLERANCE and self.shaded <= SHADED_PIXELS

    def describe(self):
        if not self.same_size:
            return f"size {self.picture.image.size}, reference {self.reference.image.size}"
        box = self._differs.getbbox()
        where = f" within {box}" if box else ""
        return (f"{self.differing} pixels differ{where}, {self.shaded} of them by a shade (at most "
                f"{PIXEL_TOLERANCE} may differ more, {SHADED_PIXELS} by a shade)")

    def save_difference(self, path):
        """The screenshot, greyed, with the differing pixels in red: what a reviewer looks at."""
        if not self.same_size:
            self.picture.save_png(path)
            return
        shown = Image.blend(self.picture.image, Image.new("RGB", self.picture.image.size, (255, 255, 255)), 0.6)
        shown.paste((255, 0, 0), mask=self._differs)
        shown.save(path, "PNG")


def _mask_of(reference):
    """255 where the reference holds the mask colour, else 0."""
    bands = [band.point(lambda v, want=want: 255 if v == want else 0) for band, want in
             zip(reference.image.split(), MASK)]
    return ImageChops.multiply(ImageChops.multiply(bands[0], bands[1]), bands[2])
