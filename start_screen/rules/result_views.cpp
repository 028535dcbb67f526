#include "start_screen/rules/result_views.h"

#include "common/rules/edition.h"
#include "start_screen/rules/teacher_login.h"

ResultView greenListView(const ColourRef& colour, const QString& liste, const QString& titleForm)
{
    ResultView v;
    v.target = QStringLiteral("frmAlle");
    v.colour = colour;
    v.liste = liste;
    v.titleForm = titleForm;
    return v;
}

namespace ResultViews {
const ResultListTable& table()
{
    static const ResultListTable none;
    return edition().resultLists ? edition().resultLists() : none;
}

const std::vector<ListMenuEntry>& bestListMenu() { return table().bestListMenu; }

const ResultView& greenListFromMenuBar() { return table().greenListFromMenuBar; }

const ResultView& greenListFromLabel() { return table().greenListFromLabel; }

void prepare(GameState& s, const NameBoxes& boxes, const ResultView& view)
{
    if (view.spielmodus) s.Spielmodus = *view.spielmodus;
    s.Farbe = view.colour.text(s);
    s.Vorname = boxes.vorname;
    // While the boxes hold the teacher's login the family name stays empty, a mistyped code
    // becomes "Schüler": neither shows in the title or serves as a search text.
    s.Familienname = TeacherLogin::familyNameHandedOn(boxes, s.Geheimcode, QString());
    s.Klasse = boxes.klasse;
    if (view.setsMitNamen) s.MitNamen = s.Vorname.isEmpty() ? 0 : 1;
    s.Punkte = 0;
    s.Liste = view.liste;
    s.Titel = expandTitle(view.titleForm, s);
}
}
