#include "start_screen/rules/result_views.h"

#include "start_screen/rules/teacher_login.h"

namespace {
const QString kAuswert = QStringLiteral("Auswert");
const QString kGreenList = QStringLiteral("sieger");
const QString kHowManyPlus =
    QStringLiteral("Klicke auf das PLUS-Menü, um herauszufinden, wie viele Plus du verdient hast!");

ResultView greenListView(const QString& title)
{
    ResultView v;
    v.target = QStringLiteral("frmAlle");
    v.colour = farben(4);
    v.liste = kGreenList;
    v.titleForm = title;
    return v;
}

ListMenuEntry modeList(const QString& action, const QString& caption, const QString& liste,
                       const QString& titleForm, const ColourRef& colour)
{
    return {action, caption, {}, auswertView(colour, liste, titleForm)};
}
}

namespace ResultViews {
const std::vector<ListMenuEntry>& bestListMenu()
{
    static const std::vector<ListMenuEntry> entries = {
        {"MnuAlle", "Die grüne Liste", "F4",
         greenListView("Die Plusliste: Klicke auf das PLUS-Menü, um herauszufinden, ob du ein Plus verdient hast!")},
        modeList("MnuNopp99", "Nopp (Das kleine Einmaleins)", "nopp", "Auswertung Nopp:  {V} {F}", farben(18)),
        modeList("MnuSolt99", "Solt99", "solt", "Auswertung Solt 99:  {V} {F}", farben(9)),
        // The entry "Huppa 98" has always been titled "Huppa 99".
        modeList("MnuHuppa99", "Huppa 98", "huppa", "Auswertung Huppa 99:  {V} {F}", farben(6)),
        modeList("MnuKelt98", "Kelt 98", "kelt", "Auswertung Kelt 98:  {V} {F}", farben(20)),
        modeList("MnuLork99", "Lork 99", "lork", "Auswertung Lork 99:  {V} {F}", farben(11)),
        modeList("MnuMorla99", "Morla99", "morla", "Auswertung Morla 99:  {V}", farben(14)),
        modeList("MnuWendo99", "Wendo 99", "wendo", "Auswertung Wendo 99:  {V} {F}", farben(3)),
        modeList("MnuWelo99", "Welo 99", "welo", "Auswertung Welo 99:  {V} {F}", farben(3)),
        modeList("MnuNobe99", "Nobe 99", "nobe", "Auswertung Nobe 99:  {V} {F}", farben(6)),
        modeList("MnuKimpa99", "Kimpa 99", "kimpa", "Auswertung Kimpa 99:  {V} {F}", farben(12)),
        modeList("MnuPelma99", "Pelma 99", "pelma", "Auswertung Pelma 99:  {V} {F}", farben(20)),
        modeList("MnuKravo99", "Kravo 99", "kravo", "Auswertung Kravo 99:  {V} {F}", colourLiteral("&HC0C000")),
        modeList("MnuGroßesEinmaleins", "Das große Einmaleins", "großesEinmaleins",
                 "Auswertung: Das große Einmaleins:  {V} {F}", farben(12)),
        modeList("MnuNuxelFort", "Nuxel98 für Fortgeschrittene", "NuxelFortgeschrittene",
                 "Nuxel98 für Fortgeschrittene: Auswertung: {V} {F}", farben(21)),
        modeList("MnuNfort", "Üben Fortgeschrittene", "fortgeschrittene",
                 "Üben für Fortgeschrittene Auswertung: {V} {F}", farben(10)),
        modeList("MnuNanf", "Üben Anfänger", "anfänger", "Üben für Anfänger: {V} {F}", farben(1)),
        modeList("MnuPimsel", "Pimsel", "pimsel", "Pimsel: {V} {F}", farben(1)),
        modeList("MnuAlt", "Die alte Liste", "alt", "Die alte Liste: {V} {F}", farben(21)),
    };
    return entries;
}

const ResultView& greenListFromMenuBar()
{
    static const ResultView view = [] {
        ResultView v = greenListView(kHowManyPlus);
        v.sound = QStringLiteral("liste.wav");
        v.setsMitNamen = true;
        return v;
    }();
    return view;
}

const ResultView& greenListFromLabel()
{
    static const ResultView view = greenListView(kHowManyPlus);
    return view;
}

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
