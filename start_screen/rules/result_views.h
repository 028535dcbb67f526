#pragma once
// The start screen's ways to look at stored results without playing: the menu "Die Liste der
// Besten", the green list from the menu bar and from two labels, and the right clicks on the
// mode buttons. Each copies the name boxes, sets `Punkte` to 0 (view only: nothing is stored),
// and names the table, title and colour of the screen it hands over to. Each edition brings its
// own menus (Edition::resultLists; Morla99's: programs/editions/morla_result_lists.cpp).
#include "start_screen/rules/mode_catalogue.h"
#include "start_screen/rules/name_boxes.h"

#include <vector>

struct ListMenuEntry {
    QString action;    // objectName of the menu entry (of the submenu, where it holds one)
    QString caption;
    QString shortcut;  // e.g. "F4"; empty: none
    ResultView view;
    std::vector<ListMenuEntry> submenu;  // not empty: the entry is a submenu of these, with no view of its own
};

// An edition's result-list menus.
struct ResultListTable {
    std::vector<ListMenuEntry> bestListMenu;  // "Die Liste der Besten", in menu order
    ResultView greenListFromMenuBar;          // "Die grüne Liste" of the menu bar
    ResultView greenListFromLabel;            // the right button released over "Rechenwettbewerbe:" or "Vorname:"
};

// The green-list screen for viewing, with its table, colour and title.
ResultView greenListView(const ColourRef& colour, const QString& liste, const QString& titleForm);

namespace ResultViews {
// The running edition's menus (empty ones for an edition without).
const ResultListTable& table();
// The entries of "Die Liste der Besten", in menu order.
const std::vector<ListMenuEntry>& bestListMenu();
// "Die grüne Liste" on the menu bar.
const ResultView& greenListFromMenuBar();
// A right click on the labels "Rechenwettbewerbe:" and "Vorname:".
const ResultView& greenListFromLabel();

// Writes the game state of a view hand-over: the names from the boxes as typed (the teacher's
// access code, or a mistyped one, is never handed on), `Punkte` 0, the table, title, colour and,
// where the view says so, `Spielmodus` and `MitNamen`.
void prepare(GameState& s, const NameBoxes& boxes, const ResultView& view);
}
