// FrmEinmaleins: the times-table row chooser, opened by the operation chooser and by the start
// screen's times-table entries.
#include "common/screens/screen_registry.h"
#include "practice/rules/chooser_tables.h"
#include "practice/screens/chooser_screen.h"

class FrmEinmaleins : public ChooserScreen {
public:
    FrmEinmaleins() : ChooserScreen(rowChooserTable(currentChooserEdition())) {}
};

REGISTER_SCREEN(FrmEinmaleins, "FrmEinmaleins")
