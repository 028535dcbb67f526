#pragma once
// The tables the editions choose (programs/editions/morla_*.cpp, tibo_*.cpp): editions.cpp puts them into
// the editions; a test that checks a table itself names it here.
#include "start_screen/rules/mode_catalogue.h"
#include "start_screen/rules/player_codes.h"
#include "start_screen/rules/result_views.h"

// Morla99's sixteen mode buttons and the texts of their empty-name reactions.
const ModeCatalogueTable& morlaModeCatalogue();
// Tibo99's twenty.
const ModeCatalogueTable& tiboModeCatalogue();

// The start screen's result-list menus of each edition.
const ResultListTable& morlaResultLists();
const ResultListTable& tiboResultLists();

namespace PlayerCodes {
// Morla99's special player codes, rows in the order they are tested.
const QList<Row>& morlaTable();
// Tibo99's, with the edition's two hidden codes (Edition::hiddenPlayerCodes).
const QList<Row>& tiboTable();
}
