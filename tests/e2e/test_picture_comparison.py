"""The tolerance of the visual comparison, tried on the reference pictures themselves: the noise a
run may bring passes, and each fault the comparison is there for fails it. No Wine needed."""

import random
import unittest
from pathlib import Path

from PIL import Image

import appearance
import pictures

FIXTURES = Path(__file__).resolve().parent / "fixtures"
NAVY, YELLOW, SILVER, IMAGE2_KEY = (0, 0, 128), (255, 255, 0), (192, 192, 192), (195, 195, 195)
CLIENT = (666, 206)  # the form's client area at 96 DPI


def client_origin(image, dpi):
    """Where the client area starts in a screenshot of the whole window: the frame is as wide on
    every side, and the caption adds to the top."""
    frame = (image.width - appearance.scaled(CLIENT[0], dpi)) // 2
    return frame, image.height - appearance.scaled(CLIENT[1], dpi) - frame


def recolour(mapping, left, top, width, height):
    """A change that repaints some colours inside a rectangle of the client area."""
    def change(image, dpi):
        x0, y0 = client_origin(image, dpi)
        pixels = image.load()
        for y in range(y0 + top, y0 + top + height):
            for x in range(x0 + left, x0 + left + width):
                pixels[x, y] = mapping.get(pixels[x, y], pixels[x, y])
    return change


def paste_fixture(name, left, top):
    def change(image, dpi):
        x0, y0 = client_origin(image, dpi)
        with Image.open(FIXTURES / name) as part:
            image.paste(part.convert("RGB"), (x0 + left, y0 + top))
    return change


def unscaled_image1(image, dpi):
    """Image1 drawn at its 96-DPI size on the navy panel, as before the pictures grew with the window."""
    small = pictures.read(appearance.reference_path("page1", 96)).image
    sx, sy = client_origin(small, 96)
    x0, y0 = client_origin(image, dpi)
    left, size = appearance.scaled(8, dpi), appearance.scaled(32, dpi)
    image.paste(NAVY, (x0 + left, y0 + left, x0 + left + size, y0 + left + size))
    image.paste(small.crop((sx + 8, sy + 8, sx + 40, sy + 40)), (x0 + left, y0 + left))


def stray_pixels(count):
    def change(image, dpi):
        chance = random.Random(count)
        for _ in range(count):
            image.putpixel((chance.randrange(image.width), chance.randrange(image.height)), (0, 0, 0))
    return change


def lighten(step):
    def change(image, dpi):
        image.paste(image.point(lambda v: min(255, v + step)))
    return change


def pixel(x, y, colour):
    def change(image, dpi):
        image.putpixel((x, y), colour)
    return change


def scribble_in_mask(image, dpi):
    """Draws over everything the reference masks, as another prefix's folder tree would."""
    pixels = image.load()
    for y in range(image.height):
        for x in range(image.width):
            if pixels[x, y] == pictures.MASK:
                pixels[x, y] = (x * 7 % 256, y * 5 % 256, 0)


# (what happened, screen, DPI, change applied to its reference, still matches)
CASES = [
    ("every shade a little lighter", "page1", 96, lighten(4), True),
    ("the folder tree shows other folders", "folder-dialog", 96, scribble_in_mask, True),
    # The edge of a letter of the caption as the 32-bit Wine smooths it, (30, 90, 150) in the reference.
    ("the caption drawn by the 32-bit Wine", "page1", 192, pixel(203, 32, (32, 98, 163)), True),
    ("a stray pixel", "page1", 96, stray_pixels(1), False),
    ("the name in a substitute font (no Carlito)", "page1", 96,
     paste_fixture("name-in-a-substitute-font-96dpi.png", 48, 6), False),
    ("the name silver on yellow", "page1", 96, recolour({YELLOW: SILVER, SILVER: YELLOW}, 48, 6, 137, 34), False),
    ("Image2 drawn opaque", "page1", 96, recolour({NAVY: IMAGE2_KEY}, 132, 56, 48, 48), False),
    ("the introduction on white", "page1", 96, recolour({(245, 245, 245): (255, 255, 255)}, 185, 4, 473, 153),
     False),
    ("the side panel in blue", "page2", 96, recolour({NAVY: (0, 0, 255)}, 0, 0, 185, 206), False),
    # "instalatora" drawn as "lnstalatora" by the real program: two pixels at 96 DPI, four at 144.
    ("one letter changed", "page3", 96, paste_fixture("one-letter-changed-page3-96dpi.png", 486, 22), False),
    ("one letter changed", "page3", 144, paste_fixture("one-letter-changed-page3-144dpi.png", 732, 33), False),
    ("Image1 at its 96-DPI size", "page1", 192, unscaled_image1, False),
    # The last of six lines of the shortened path's page, "Naciśnij przycisk…", pushed out of the box.
    ("the last line of page 2 out of view", "page2-long-path", 96,
     recolour({(0, 0, 0): (245, 245, 245)}, 193, 112, 461, 16), False),
    # Our own text with the misspelling it copied from the not-found text: "Sorvnik", drawn by the real
    # program, one letter shorter.
    ("Sorvanik misspelt in our own text", "page2-unreadable", 96,
     paste_fixture("misspelt-name-page2-unreadable-96dpi.png", 193, 48), False),
]


class PictureComparisonTest(unittest.TestCase):
    def test_tolerance_passes_noise_and_catches_each_fault(self):
        for what, screen, dpi, change, matches in CASES:
            with self.subTest(what, dpi=dpi):
                reference = pictures.read(appearance.reference_path(screen, dpi))
                if screen == "folder-dialog":
                    self.assertIn(pictures.MASK, reference.colours(), "the reference masks the tree")
                image = reference.image.copy()
                change(image, dpi)
                changed = pictures.Picture(image)
                self.assertFalse(changed.same_as(reference), "the change changed something")
                comparison = pictures.Comparison(reference, changed)
                self.assertEqual(comparison.passes, matches, comparison.describe())

    def test_a_picture_of_another_size_never_matches(self):
        reference = pictures.read(appearance.reference_path("page1", 96))
        wider = Image.new("RGB", (reference.width + 1, reference.height), NAVY)
        wider.paste(reference.image, (0, 0))
        comparison = pictures.Comparison(reference, pictures.Picture(wider))
        self.assertFalse(comparison.passes)
        self.assertIn("size", comparison.describe())


if __name__ == "__main__":
    unittest.main()
