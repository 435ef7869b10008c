#pragma once
// Control IDs of the windowed controls, so that tools driving the program from outside find a
// control with GetDlgCtrlID / GetDlgItem of its parent.
//
// Rule: a control's ID is kFirstControlId plus its index in the form's creation order
// (depth first, children in the order they were created; windowless labels and pictures count
// but get no window). IDs therefore start above IDOK (1) and IDCANCEL (2), which the dialog
// manager sends for Enter and Escape and which the program ignores.
//
// For the wizard form this gives (* windowless: painted by Panel1, no window of its own):
//   100 Panel1         111 Panel2          119 BitBtn5 ("...")
//   101 Image1 *       112 PageControl1    120 TabSheet3
//   102 Label1 *       113 TabSheet1       121 StaticText6
//   103 Label2 *       114 StaticText2     122 BitBtn4 ("Zamknij.")
//   104 Label3 *       115 TabSheet2       123 StaticText4
//   105-108 Label4-7 * 116 StaticText1     124 BitBtn3 ("Anuluj")
//   109 Image2 *       117 StaticText3     125 BitBtn1 ("<< Cofnij")
//   110 Label8 *       118 Edit1           126 BitBtn2 ("Dalej >>")

namespace forms::win32 {

inline constexpr int kFirstControlId = 100;

inline constexpr int ControlId(int creation_index) { return kFirstControlId + creation_index; }

}  // namespace forms::win32
