#pragma once
// The design of the fill-in screens: the reference quiz's controls, placed for an equation in
// which the answer box stands in place of a number. The task line of each layout is its own
// function, so the signed fill-in screens can stand their equations the same way.
#include "quiz/rules/equation_shapes.h"
#include "quiz/screens/quiz_screen.h"

// One task line: LblZahl1, LblRechnung, LblMal, TxtErgebnis, LblErgebnis and LblZahl2 on line
// 1080, 36 pt: their left edges and widths, the raised times sign's top and size, and how the two
// numbers align.
struct TaskLine {
    int zahl1Left, zahl1Width;
    int rechnungLeft;
    int malLeft, malTop, malWidth;
    double malPointSize;
    int boxLeft, boxWidth;
    int gleichLeft;
    int zahl2Left, zahl2Width;
    Qt::Alignment zahl1Align, zahl2Align;
};
void placeTaskLine(QuizLayout& layout, const TaskLine& line);

//   frmEinsetzen   1 + [?] = 2     frmEinsetzen2   2 = 1 + [?]     frmEinsetzen3   [?] + 1 = 2
void placeFillInTaskLine(QuizLayout& layout, FillInLayout shape);

QuizLayout einsetzenLayout(FillInLayout shape);
// The three screens' layouts as the screen tables name them.
QuizLayout frmEinsetzenLayout();
QuizLayout frmEinsetzen2Layout();
QuizLayout frmEinsetzen3Layout();
