"""Every text the wizard shows, letter for letter, read from the table the native tests use
(test_support/shown_texts.h), so each text is written out once in the tests and never taken from
the program itself."""

import ast
import re

import winenv

_ENTRY = re.compile(r'inline constexpr std::string_view (k\w+) =((?:\s*"(?:[^"\\\n]|\\.)*")+);')
_PIECE = re.compile(r'"((?:[^"\\\n]|\\.)*)"')


def read_shown_texts(path=winenv.REPO / "test_support" / "shown_texts.h"):
    source = path.read_text(encoding="utf-8")
    # The C++ escapes used there (\" \r \\) mean the same in a Python string literal.
    texts = {name: "".join(ast.literal_eval('"' + piece + '"') for piece in _PIECE.findall(pieces))
             for name, pieces in _ENTRY.findall(source)}
    if len(texts) != source.count("inline constexpr std::string_view"):
        raise RuntimeError(f"a text in {path} is not written as one plain literal")
    return texts


SHOWN = read_shown_texts()
