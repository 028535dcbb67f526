#pragma once
// Tibo99's quick ways to fill the three name boxes: three heading labels and the label
// "Vorname:" put in fixed test identities and special codes, and the menu "Extras" >
// "Testpiloten" fills in one of the school's test players. Each only writes the boxes (first
// name, family name, class, in this order); what the values then do is the boxes' business.
//
// The test players are the school's data: "Testpiloten.txt" in the working folder, Windows-1252
// (or UTF-8 with a byte-order mark), one menu entry per line in menu order, fields separated by ";":
//   Beschriftung;Vorname;Familienname;Klasse
// A line with the caption alone is an entry without action. Empty lines and lines beginning with
// "//" are ignored. Without the file the submenu has no entries.
#include "start_screen/rules/name_boxes.h"

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <optional>

namespace PrimaryQuickFill {
// A heading label and the identity its click (or double click) puts into the boxes.
struct LabelFill {
    QString label;  // objectName of the label
    bool doubleClick = false;  // the label's own click (the teacher's gesture) comes first
    NameBoxes boxes;
};
const QList<LabelFill>& labelFills();

inline const QString kTestPilotsFile = QStringLiteral("Testpiloten.txt");
inline constexpr int kMaxTestPilots = 40;  // a menu that still fits on the screen

struct TestPilot {
    QString caption;
    std::optional<NameBoxes> boxes;  // none: the entry has no action
};
struct TestPilots {
    QList<TestPilot> entries;
    QStringList problems;  // German texts about lines that were left out
};
TestPilots parseTestPilots(const QByteArray& bytes);
TestPilots loadTestPilots();
}
