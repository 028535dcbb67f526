// FrmZahlenraum: the number-range chooser, opened by the operation chooser's six operations.
#include "common/screens/screen_registry.h"
#include "practice/rules/chooser_tables.h"
#include "practice/screens/chooser_screen.h"

class FrmZahlenraum : public ChooserScreen {
public:
    FrmZahlenraum() : ChooserScreen(rangeChooserTable(currentChooserEdition())) {}
};

REGISTER_SCREEN(FrmZahlenraum, "FrmZahlenraum")
