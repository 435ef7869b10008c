#pragma once
// The introduction on page 1.

#include "forms/control.h"

namespace wizard {

// Writes the text the way it has always been built: the first piece replaces the caption, and
// each later step reads the caption back whole and writes it back with its pieces appended.
void WriteIntroText(forms::StaticText& text);

}  // namespace wizard
