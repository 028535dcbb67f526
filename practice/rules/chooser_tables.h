#pragma once
// The three practice choosers of each edition as tables of buttons (see chooser.h).
#include "practice/rules/chooser.h"

enum class ChooserEdition { Morla99, Tibo99 };

// The tables the running edition chooses (Edition::chooserTables).
ChooserEdition currentChooserEdition();

// FrmRechnungsart: the operations, the fill-in layouts and the direct games.
const ChooserTable& operationChooserTable(ChooserEdition e);
// FrmZahlenraum: the number ranges (and in Morla99 the decimal and signed ones).
const ChooserTable& rangeChooserTable(ChooserEdition e);
// FrmEinmaleins: the times-table rows.
const ChooserTable& rowChooserTable(ChooserEdition e);

namespace ChooserScreens {
inline const QString operation = QStringLiteral("FrmRechnungsart");
inline const QString range = QStringLiteral("FrmZahlenraum");
inline const QString row = QStringLiteral("FrmEinmaleins");
// The quiz of a completed choice by Uebungsart: the timed quiz, then the three fill-in layouts.
Targets practiceQuiz();
}
