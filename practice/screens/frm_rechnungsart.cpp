// FrmRechnungsart: the operation chooser, the first screen of the practice path.
#include "common/screens/screen_registry.h"
#include "practice/rules/chooser_tables.h"
#include "practice/screens/chooser_screen.h"

class FrmRechnungsart : public ChooserScreen {
public:
    FrmRechnungsart() : ChooserScreen(operationChooserTable(currentChooserEdition())) {}
};

REGISTER_SCREEN(FrmRechnungsart, "FrmRechnungsart")
