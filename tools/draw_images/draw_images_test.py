"""Checks the committed artwork: that it is what the script draws, and that each file has the
form the program relies on (sizes, colour depth, the icon's palette and mask, the grey that
Image2 leaves undrawn)."""

import os
import struct
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import draw_images  # noqa: E402

RESOURCES = os.path.normpath(draw_images.OUT_DIR)
NAMES = ["image1.bmp", "image2.bmp", "mainicon.ico"]


def read(name, folder=RESOURCES):
    with open(os.path.join(folder, name), "rb") as f:
        return f.read()


def bmp_info(data):
    """(width, height, bits per pixel, compression, pixel offset) of a BMP file."""
    magic, _, _, _, offset = struct.unpack_from("<2sIHHI", data, 0)
    assert magic == b"BM"
    _, width, height, _, bits, compression = struct.unpack_from("<IiiHHI", data, 14)
    return width, height, bits, compression, offset


class ArtworkTest(unittest.TestCase):
    def test_committed_files_are_what_the_script_draws(self):
        with tempfile.TemporaryDirectory() as folder:
            draw_images.main(folder)
            for name in NAMES:
                with self.subTest(name=name):
                    self.assertEqual(read(name, folder), read(name), "run tools/draw_images/draw_images.py")

    def test_pictures_are_uncompressed_24_bit_bitmaps_of_their_size(self):
        for name, size in [("image1.bmp", 32), ("image2.bmp", 48)]:
            with self.subTest(name=name):
                width, height, bits, compression, _ = bmp_info(read(name))
                self.assertEqual((width, height, bits, compression), (size, size, 24, 0))

    def test_image2_bottom_left_pixel_is_the_undrawn_grey(self):
        data = read("image2.bmp")
        *_, offset = bmp_info(data)
        # Rows are stored bottom-up, so the first pixel of the data is the bottom-left one (BGR).
        self.assertEqual(tuple(data[offset:offset + 3]), (195, 195, 195))

    def test_icon_is_one_32x32_16_colour_image_with_standard_palette_and_mask(self):
        data = read("mainicon.ico")
        reserved, kind, count = struct.unpack_from("<HHH", data, 0)
        self.assertEqual((reserved, kind, count), (0, 1, 1))
        width, height, colours, _, planes, bits, size, offset = struct.unpack_from("<BBBBHHII", data, 6)
        self.assertEqual((width, height, colours, planes, bits), (32, 32, 16, 1, 4))
        header_size, dib_width, dib_height, _, dib_bits = struct.unpack_from("<IiiHH", data, offset)
        self.assertEqual((dib_width, dib_height, dib_bits), (32, 64, 4))  # height covers image and mask
        palette_at = offset + header_size
        palette = [tuple(data[palette_at + 4 * i:palette_at + 4 * i + 3][::-1]) for i in range(16)]
        self.assertEqual(palette, draw_images.STANDARD_16)
        image_bytes = 32 * 32 // 2
        mask_bytes = 32 * 32 // 8
        self.assertEqual(size, header_size + 16 * 4 + image_bytes + mask_bytes)


if __name__ == "__main__":
    unittest.main()
