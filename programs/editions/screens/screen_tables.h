#pragma once
// The screens of each edition as rows {name, kind, parts} (the tables beside this header), written
// with the helpers of the kinds' wings (quizRow, auswertRow, frmAlleRow, chooserRow): each
// program's main() hands its table to the registry. A button whose screen is in no row opens
// nothing.
#include "common/screens/screen_registry.h"

const ScreenTable& morlaScreens();
const ScreenTable& tiboScreens();
