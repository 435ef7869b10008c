"""The formula objects of the environmental-noise report, read with an independent compound-file reader.

The objects are written by our own writer and LibreOffice accepts much that Word refuses, so each object is read
here with Debian's olefile and taken apart by the published layouts: the OLE 1.0 record that \\objdata holds, the
compound file inside it (no defect, the equation editor's class id, exactly the streams a real equation editor
writes), the "\\1CompObj" and "\\1Ole" streams, and the "Equation Native" header with its MTEF version 3 equation.
A shared misunderstanding of the format by our writer and our own reader would not pass this.
"""

import re
import struct
import unittest

import templateset as ts

try:
    import olefile
except ImportError:  # Debian's python3-olefile is installed for /usr/bin/python3, not every interpreter
    olefile = None

DOCUMENTS = ("HSROWSTEPF", "HalasSrodowiskowy")
FORMULAS = 10
EQUATION_CLASS_ID = "0002CE02-0000-0000-C000-000000000046"
STREAMS = {"\x01CompObj", "\x01Ole", "\x03ObjInfo", "Equation Native"}
PROG_ID, USER_TYPE, CLIPBOARD_FORMAT = "Equation.3", "Microsoft Equation 3.0", "DS Equation"
UNICODE_MARKER = 0x71B239F4
EMBEDDED = 2
MTEF_HEADER = 28
MTEF_END = 0


class Reader:
    """Little-endian fields from a byte string; reading past its end raises ValueError."""

    def __init__(self, data):
        self.data, self.at = data, 0

    def take(self, count):
        if self.at + count > len(self.data):
            raise ValueError(f"{count} bytes wanted at offset {self.at}, only {len(self.data) - self.at} left")
        part = self.data[self.at:self.at + count]
        self.at += count
        return part

    def u16(self):
        return struct.unpack("<H", self.take(2))[0]

    def u32(self):
        return struct.unpack("<I", self.take(4))[0]

    def ansi(self):
        """A length-prefixed string whose length counts its closing NUL."""
        size = self.u32()
        text = self.take(size)
        if size and text[-1:] != b"\0":
            raise ValueError(f"string {text!r} lacks its closing NUL")
        return text[:-1].decode("cp1252")

    def left(self):
        return len(self.data) - self.at


def objects_of(src):
    """The bytes of each \\objdata of an RTF document, in document order."""
    return [bytes.fromhex(re.sub(r"\s", "", hex_text))
            for hex_text in re.findall(r"\{\\\*\\objdata\s([0-9a-fA-F\s]+)\}", src)]


def compound_file_of(record):
    """The compound file held in an OLE 1.0 embedded-object record; ValueError when the record is malformed."""
    r = Reader(record)
    r.u32()  # the OLE version the writer ran; any value is allowed
    if r.u32() != EMBEDDED:
        raise ValueError("the record does not hold an embedded object")
    if (name := r.ansi()) != PROG_ID:
        raise ValueError(f"the record names the class {name!r}, not {PROG_ID!r}")
    if r.ansi() or r.ansi():
        raise ValueError("an embedded object has no topic or item name")
    storage = r.take(r.u32())
    # The presentation that may follow: an empty one (no format) is all there is, the RTF carries the picture.
    r.u32()
    if r.u32() != 0 or r.left():
        raise ValueError("unexpected data after the object's storage")
    return storage


def comp_obj_problems(data):
    r = Reader(data)
    r.take(28)  # header: reserved, version, reserved
    found = (r.ansi(), r.ansi(), r.ansi())
    if found != (USER_TYPE, CLIPBOARD_FORMAT, PROG_ID):
        return [f"\\1CompObj names {found}, not {(USER_TYPE, CLIPBOARD_FORMAT, PROG_ID)}"]
    if r.left() and r.u32() != UNICODE_MARKER:
        return ["\\1CompObj: the Unicode part lacks its marker"]
    return []


def ole_stream_problems(data):
    r = Reader(data)
    version, flags = r.u32(), r.u32()
    if version != 0x02000001:
        return [f"\\1Ole version {version:#x}"]
    if flags & 1:
        return ["\\1Ole says the object is linked, not embedded"]
    return []


def equation_native_problems(data):
    r = Reader(data)
    size, version = r.u16(), r.u32()
    r.u16()  # the clipboard format the editor registered: a number of its session, any value
    length = r.u32()
    problems = []
    if size != MTEF_HEADER or version != 0x00020000:
        problems.append(f"Equation Native header of {size} bytes, version {version:#x}")
    r.take(MTEF_HEADER - 12)
    mtef = r.take(r.left())
    if length != len(mtef):
        problems.append(f"Equation Native header gives {length} bytes of equation, the stream holds {len(mtef)}")
    if mtef[:1] != b"\x03":
        problems.append(f"equation format version {mtef[:1].hex()}, expected 03")
    if mtef[-1:] != bytes([MTEF_END]):
        problems.append("the equation does not end with its END record")
    return problems


def object_problems(record):
    """What is wrong with one \\objdata record, as messages (empty when nothing)."""
    try:
        storage = compound_file_of(record)
        if not olefile.isOleFile(storage):
            return ["the object's storage is not a compound file"]
        # Every defect olefile can tell, not only the fatal ones, makes reading fail.
        ole = olefile.OleFileIO(storage, raise_defects=olefile.DEFECT_INCORRECT)
        try:
            problems = []
            if ole.root.clsid != EQUATION_CLASS_ID:
                problems.append(f"root storage class id {ole.root.clsid!r}, not {EQUATION_CLASS_ID}")
            streams = {"/".join(path) for path in ole.listdir(streams=True, storages=True)}
            if streams != STREAMS:
                return problems + [f"streams {sorted(streams)}, expected {sorted(STREAMS)}"]
            for name in STREAMS:
                if len(ole.openstream(name).read()) != ole.get_size(name):
                    problems.append(f"stream {name!r} reads shorter than its size")
            problems += comp_obj_problems(ole.openstream("\x01CompObj").read())
            problems += ole_stream_problems(ole.openstream("\x01Ole").read())
            problems += equation_native_problems(ole.openstream("Equation Native").read())
            return problems
        finally:
            ole.close()
    except (OSError, ValueError, struct.error) as error:
        # olefile reports a defect as OSError (IOError in its older releases).
        return [f"unreadable: {error}"]


@unittest.skipIf(olefile is None, "olefile is not importable; run with /usr/bin/python3 (Debian python3-olefile)")
class FormulaObjectsInIndependentReader(unittest.TestCase):
    def test_every_formula_object_is_the_storage_an_equation_editor_writes(self):
        sources = ts.read_sources()
        for name in DOCUMENTS:
            with self.subTest(document=name):
                records = objects_of(sources[name])
                self.assertEqual(len(records), FORMULAS)
                problems = [f"object {n}: {p}" for n, record in enumerate(records, 1) for p in object_problems(record)]
                self.assertEqual(problems, [])

    def test_a_damaged_object_is_found(self):
        good = objects_of(ts.read_sources()[DOCUMENTS[0]])[0]
        self.assertEqual(object_problems(good), [])
        native = good.index(b"\x1c\x00\x00\x00\x02\x00")
        storage = good.index(bytes.fromhex("d0cf11e0a1b11ae1"))
        cases = {  # damage: how it is done to a good record
            "storage cut short": lambda d: d[:len(d) // 2],
            "compound file header with a wrong byte order": lambda d: d[:storage + 28] + b"\xff\xfe" + d[storage + 30:],
            "stream renamed": lambda d: d.replace("Equation Native".encode("utf-16-le"),
                                                  "Equation Nativf".encode("utf-16-le")),
            "root class id of another program": lambda d: d.replace(b"\x02\xce\x02\x00", b"\x03\xce\x02\x00", 1),
            "equation format version 5": lambda d: d[:native + 28] + b"\x05" + d[native + 29:],
            "linked, not embedded": lambda d: d[:4] + b"\x01\x00\x00\x00" + d[8:],
            "user type misspelt": lambda d: d.replace(USER_TYPE.encode(), b"Microsoft Equation 3.1"),
        }
        for damage, how in cases.items():
            with self.subTest(damage=damage):
                self.assertNotEqual(object_problems(how(good)), [])


if __name__ == "__main__":
    unittest.main()
