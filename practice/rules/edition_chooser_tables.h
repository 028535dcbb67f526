#pragma once
// The chooser tables of each edition, by name: each edition's screen table names the table each
// of its choosers shows (programs/editions/screens/). The tables are written in
// operation_chooser.cpp, range_chooser.cpp and row_chooser.cpp (see chooser.h for a row).
struct ChooserTable;

// FrmRechnungsart: the operations, the fill-in layouts and the direct games.
const ChooserTable& morlaOperationChooserTable();
const ChooserTable& tiboOperationChooserTable();
// FrmZahlenraum: the number ranges (and in Morla99 the decimal and signed ones).
const ChooserTable& morlaRangeChooserTable();
const ChooserTable& tiboRangeChooserTable();
// FrmEinmaleins: the times-table rows.
const ChooserTable& morlaRowChooserTable();
const ChooserTable& tiboRowChooserTable();
