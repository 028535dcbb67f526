#pragma once
// The three practice choosers of each edition as tables of buttons (see chooser.h).
#include "practice/rules/chooser.h"
#include "practice/rules/edition_chooser_tables.h"

namespace ChooserScreens {
inline const QString operation = QStringLiteral("FrmRechnungsart");
inline const QString range = QStringLiteral("FrmZahlenraum");
inline const QString row = QStringLiteral("FrmEinmaleins");
// The quiz of a completed choice by Uebungsart: the timed quiz, then the three fill-in layouts.
Targets practiceQuiz();
}
