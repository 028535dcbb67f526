// The name area of the start screen through its real widgets: key sounds, Enter moving on and
// the refused space, the change and double-click handlers, the focus rules of the shortcuts
// (Tab, Enter and clicks expand; opening a menu or switching windows does not), the teacher's
// gestures and masks, the heading shortcuts, the name-slot keys with Ctrl+letters in a box,
// and a working folder that cannot be written.
#include "common/rules/access_code.h"
#include "common/rules/game_state.h"
#include "common/rules/paths.h"
#include "common/screens/screen_registry.h"
#include "common/screens/ui.h"
#include "start_screen/screens/begruessung.h"
#include "tests/support/test_support.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QtTest>
#include <functional>

Q_DECLARE_METATYPE(NameBoxes)

namespace {
NameBoxes boxes(const QString& v, const QString& f = {}, const QString& k = {}) { return NameBoxes{v, f, k}; }

// The start screen, active, 50 ms on: the greeting has played and the focus is in the first-name box.
Begrüßung* openStartScreen(TestWorld& world)
{
    auto* s = dynamic_cast<Begrüßung*>(ScreenRegistry::show(QStringLiteral("Begrüßung")));
    if (!s) return nullptr;
    s->activateWindow();
    if (!QTest::qWaitForWindowActive(s)) return nullptr;
    world.advance(50);
    world.clearRecords();
    return s;
}

// The mode buttons the name area needs, where the mode area has not made them yet.
QPushButton* ensureButton(Begrüßung* s, const QString& name)
{
    if (auto* b = s->findChild<QPushButton*>(name)) return b;
    auto* b = new QPushButton(name, s->FmeMorla[1]);
    b->setObjectName(name);
    b->setGeometry(10, 40, 100, 30);
    b->show();
    return b;
}

// A double click as the window system delivers it.
void doubleClick(QWidget* w, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mousePress(w, button);
    QTest::mouseRelease(w, button);
    QTest::mouseDClick(w, button);
    QTest::mouseRelease(w, button);
}

// Types a text key by key, umlauts and ß included (as a German keyboard delivers them).
void typeText(QWidget* w, const QString& text)
{
    for (QChar c : text) {
        if (c.unicode() < 0x80) QTest::keyClick(w, c.toLatin1());
        else QTest::sendKeyEvent(QTest::Click, w, static_cast<Qt::Key>(c == u'ß' ? c.unicode() : c.toUpper().unicode()), QString(c), Qt::NoModifier);
    }
}

// What an assistive tool does to a box through its accessibility interface: the value written
// whole, a text inserted at the cursor, or all of the box's text replaced.
void writeByAssistiveTool(QLineEdit* box, const QString& way, const QString& text)
{
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(box);
    if (way == u"value") a->setText(QAccessible::Value, text);
    else if (way == u"insert") a->editableTextInterface()->insertText(a->textInterface()->cursorPosition(), text);
    else a->editableTextInterface()->replaceText(0, a->textInterface()->characterCount(), text);
}

// The teacher's steps: "Lehrer" typed, the code "Kugelbahn" put into the family-name box by
// `putCode`, then the holiday date typed over the first name.
void codeThenHolidayDate(Begrüßung* s, const std::function<void(QLineEdit*)>& putCode)
{
    QTest::keyClicks(s->names->txtVorname, QStringLiteral("Lehrer"));
    putCode(s->names->txtFamilienname);
    s->names->txtVorname->selectAll();
    QTest::keyClicks(s->names->txtVorname, QStringLiteral("24.12.2026"));
}

void setBoxes(Begrüßung* s, const NameBoxes& b)
{
    s->names->txtVorname->setText(b.vorname);
    s->names->txtFamilienname->setText(b.familienname);
    s->names->txtKlasse->setText(b.klasse);
}

const char* const kTable = "1;#fb;;Fritzi;Beispiel;Lehrer\r\n"
                           "2;#jm;;J\xf6rg;M\xf6hrenbei\xdf" "er;4b\r\n"
                           "2;#pz;;Paula;Zahlenfee;2a;Paulas & Reihen\r\n";
}

class NamesScreenTest : public QObject {
    Q_OBJECT
private slots:
    void keyRule_data();
    void keyRule();
    void typingUmlautsAndLongNames();
    void enterWalksThroughTheBoxes();
    void typingInTheFirstSecondLeavesTheHolidayDateUnread();
    void changeResetsLeagueAndFrame();
    void doubleClickRecallsTheCurrentPlayer();
    void focusMovesExpand_data();
    void focusMovesExpand();
    void menuOrWindowSwitchDoesNotExpand();
    void clickOnAModeButtonExpandsFirst();
    void personalRowSwapsTheButtons();
    void teacherLabelGestures();
    void familyBoxMaskedWhileLehrer();
    void codeTypedUnderTheMask_data();
    void codeTypedUnderTheMask();
    void codePutInByAnAssistiveTool_data();
    void codePutInByAnAssistiveTool();
    void headingShortcuts();
    void slotKeysWithTheFocusInABox();
    void ctrlLettersLeaveTheClipboardAlone();
    void teacherEmptiesASlotAndNeverStoresTheCode();
    void f2AndF3RecallClearMasks();
    void unwritableWorkingFolderIsSilent();
    void specialCodesEntryPoint();
};

void NamesScreenTest::keyRule_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("sound");
    for (const char* box : {"txtVorname", "txtFamilienname", "txtKlasse"}) {
        const QString b = QString::fromLatin1(box);
        QTest::newRow(qPrintable(b + " space")) << b << int(Qt::Key_Space) << "ab" << "ab" << "typerror.wav";
        QTest::newRow(qPrintable(b + " letter")) << b << int(Qt::Key_Q) << "ab" << "abq" << "klick.wav";
        QTest::newRow(qPrintable(b + " digit")) << b << int(Qt::Key_4) << "" << "4" << "klick.wav";
        QTest::newRow(qPrintable(b + " backspace")) << b << int(Qt::Key_Backspace) << "ab" << "a" << "weiter.wav";
        QTest::newRow(qPrintable(b + " backspace empty")) << b << int(Qt::Key_Backspace) << "" << "" << "weiter.wav";
        QTest::newRow(qPrintable(b + " arrow")) << b << int(Qt::Key_Left) << "ab" << "ab" << "";
    }
}

void NamesScreenTest::keyRule()
{
    QFETCH(QString, box);
    QFETCH(int, key);
    QFETCH(QString, before);
    TestWorld world;
    Begrüßung* s = openStartScreen(world);
    QVERIFY(s);
    auto* edit = s->findChild<QLineEdit*>(box);
    edit->setText(before);
    edit->setFocus();
    world.clearRecords();
    QTest::keyClick(edit, static_cast<Qt::Key>(key));
    QTEST(edit->text(), "after");
    QCOMPARE(QApplication::focusWidget(), edit);
    QFETCH(QString, sound);
    QCOMPARE(world.sounds(), sound.isEmpty() ? QStringList() : QStringList{sound});
}

void NamesScreenTest::typingUmlautsAndLongNames()
{
    TestWorld world;
    Begrüßung* s = openStartScreen(world);
    typeText(s->names->txtVorname, QStringLiteral("Jürgen Weiß"));
    QCOMPARE(s->names->txtVorname->text(), QStringLiteral("JürgenWeiß"));
    QCOMPARE(world.sounds().count(QStringLiteral("typerror.wav")), 1);
    QCOMPARE(world.sounds().count(QStringLiteral("klick.wav")), 10);

    // A very long name is kept whole and stored whole.
    const QString longName = QString(3000, u'ä') + QStringLiteral("ß");
    s->names->txtFamilienname->setText(longName);
    s->names->txtFamilienname->setFocus();
    QTest::keyClick(s->names->txtFamilienname, Qt::Key_F5, Qt::ControlModifier);
    QCOMPARE(world.readWorkFile(QStringLiteral("Famname5.txt")), QByteArray(3000, '\xe4') + "\xdf\r\n");
    QCOMPARE(world.readWorkFile(QStringLiteral("Vorname5.txt")), QByteArray("J\xfcrgenWei\xdf\r\n"));
}

void NamesScreenTest::enterWalksThroughTheBoxes()
{
    TestWorld world;
    Begrüßung* s = openStartScreen(world);
    QPushButton* huppa = ensureButton(s, QStringLiteral("BtnDromo98"));
    s->names->txtVorname->setFocus();
    QTest::keyClick(s->names->txtVorname, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), s->names->txtFamilienname);
    QCOMPARE(world.sounds(), QStringList{QStringLiteral("carriage.wav")});  // an empty first name has no leave sound

    world.clearRecords();
    QTest::keyClick(s->names->txtFamilienname, Qt::Key_Enter);
    QCOMPARE(QApplication::focusWidget(), s->names->txtKlasse);
    QCOMPARE(world.sounds(), QStringList({QStringLiteral("carriage.wav"), QStringLiteral("carriage.wav")}));

    // Enter in the class box moves on to "Huppa 98" and brings the class to its short form.
    s->names->txtKlasse->setText(QStringLiteral("1.A."));
    world.clearRecords();
    QTest::keyClick(s->names->txtKlasse, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), huppa);
    QCOMPARE(s->names->txtKlasse->text(), QStringLiteral("1a"));
    QCOMPARE(world.sounds(), QStringList({QStringLiteral("carriage.wav"), QStringLiteral("carriage.wav")}));

    // Tab out of the class box: the shortcuts of the class box.
    setBoxes(s, boxes("sello", "lxxqn", "x"));
    s->names->txtKlasse->setFocus();
    QTest::keyClick(s->names->txtKlasse, Qt::Key_Tab);
    QCOMPARE(s->names->nameBoxes(), boxes("Palt", "Trautner", "Lehrer"));
    setBoxes(s, boxes("wer", "", "2.B"));
    s->names->txtKlasse->setFocus();
    QTest::keyClick(s->names->txtKlasse, Qt::Key_Backtab);
    QCOMPARE(s->names->nameBoxes(), boxes("Sello", "Kiesgrantler", ""));
}

void NamesScreenTest::typingInTheFirstSecondLeavesTheHolidayDateUnread()
{
    TestWorld world;
    world.writeWorkFile(QStringLiteral("Ferien.txt"), "24.12.2026\r\n");
    Begrüßung* s = openStartScreen(world);
    QTest::keyClick(s->names->txtVorname, Qt::Key_M);
    world.advance(2000);
    QVERIFY(s->Feriendatum.isEmpty());
}

void NamesScreenTest::changeResetsLeagueAndFrame()
{
    TestWorld world;
    Begrüßung* s = openStartScreen(world);
    world.advance(2000);
    state().PunkteFuerPlus = 150;
    s->frames->FmeLiga->show();
    QTest::keyClick(s->names->txtFamilienname, Qt::Key_B);
    QCOMPARE(int(state().PunkteFuerPlus), 60);
    QVERIFY(s->frames->FmeLiga->isVisible());  // the family name leaves the frame
    state().PunkteFuerPlus = 150;
    QTest::keyClick(s->names->txtVorname, Qt::Key_A);
    QCOMPARE(int(state().PunkteFuerPlus), 60);
    QVERIFY(!s->frames->FmeLiga->isVisible());
}

void NamesScreenTest::doubleClickRecallsTheCurrentPlayer()
{
    TestWorld world;
    Begrüßung* s = openStartScreen(world);
    setBoxes(s, boxes("Anna", "Ast", "1a"));
    doubleClick(s->names->txtVorname);
    QCOMPARE(s->names->nameBoxes(), boxes("", "", ""));  // before the first game all three are empty

    // After a game of "g": the launcher copied the boxes, the special codes rewrote them.
    setBoxes(s, boxes("g"));
    state().Vorname = QStringLiteral("g");
    state().Familienname = QStringLiteral("Schüler");
    state().Klasse = QStringLiteral("xy");
    s->names->Alle_Namen_richtig();
    setBoxes(s, boxes("Udo"));
    doubleClick(s->names->txtVorname);
    QCOMPARE(s->names->nameBoxes(), boxes("Gast", "Gastspieler", "guest"));
}

void NamesScreenTest::focusMovesExpand_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Tab") << "tab";
    QTest::newRow("Enter") << "enter";
    QTest::newRow("click into the family-name box") << "mouse";
    QTest::newRow("Backtab") << "backtab";
}

void NamesScreenTest::focusMovesExpand()
{
    QFETCH(QString, how);
    TestWorld world;
    world.writeWorkFile(QStringLiteral("Kuerzelliste.txt"), kTable);
    Begrüßung* s = openStartScreen(world);
    s->names->txtVorname->setText(QStringLiteral("#jm"));
    s->names->txtVorname->setFocus();
    if (how == u"tab") QTest::keyClick(s->names->txtVorname, Qt::Key_Tab);
    else if (how == u"backtab") QTest::keyClick(s->names->txtVorname, Qt::Key_Backtab);
    else if (how == u"enter") QTest::keyClick(s->names->txtVorname, Qt::Key_Return);
    else QTest::mouseClick(s->names->txtFamilienname, Qt::LeftButton);
    QCOMPARE(s->names->nameBoxes(), boxes("Jörg", "Möhrenbeißer", "4b"));
    QVERIFY(world.sounds().startsWith(QStringLiteral("carriage.wav")));
}

void NamesScreenTest::menuOrWindowSwitchDoesNotExpand()
{
    TestWorld world;
    world.writeWorkFile(QStringLiteral("Kuerzelliste.txt"), kTable);
    Begrüßung* s = openStartScreen(world);
    s->names->txtVorname->setText(QStringLiteral("#jm"));
    s->names->txtKlasse->setText(QString());
    s->names->txtVorname->setFocus();

    // A menu opens and closes.
    s->MnuEinstellungen->popup(s->mapToGlobal(QPoint(10, 10)));
    QTRY_VERIFY(s->MnuEinstellungen->isVisible());
    s->MnuEinstellungen->close();
    QCOMPARE(s->names->txtVorname->text(), QStringLiteral("#jm"));

    // Another window takes over and gives the focus back.
    QWidget other;
    other.setWindowTitle(QStringLiteral("anderes Programm"));
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    other.close();
    s->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(s));
    QCOMPARE(s->names->nameBoxes(), boxes("#jm"));
    QVERIFY(!world.sounds().contains(QStringLiteral("carriage.wav")));

    // A class box with a long form stays as it is in the same situations.
    s->names->txtKlasse->setText(QStringLiteral("1.A."));
    s->names->txtKlasse->setFocus();
    s->MnuEinstellungen->popup(s->mapToGlobal(QPoint(10, 10)));
    QTRY_VERIFY(s->MnuEinstellungen->isVisible());
    s->MnuEinstellungen->close();
    QCOMPARE(s->names->txtKlasse->text(), QStringLiteral("1.A."));
    // The next real move expands.
    QTest::keyClick(s->names->txtKlasse, Qt::Key_Tab);
    QCOMPARE(s->names->txtKlasse->text(), QStringLiteral("1a"));
}

void NamesScreenTest::clickOnAModeButtonExpandsFirst()
{
    TestWorld world;
    world.writeWorkFile(QStringLiteral("Kuerzelliste.txt"), kTable);
    Begrüßung* s = openStartScreen(world);
    QPushButton* mode = ensureButton(s, QStringLiteral("TestModus"));
    NameBoxes seenByTheClick;
    QObject::connect(mode, &QPushButton::clicked, s, [&] { seenByTheClick = s->names->nameBoxes(); });
    s->names->txtVorname->setText(QStringLiteral("#fb"));
    s->names->txtKlasse->setText(QStringLiteral("3c"));
    s->names->txtVorname->setFocus();
    QTest::mouseClick(mode, Qt::LeftButton);
    QCOMPARE(seenByTheClick, boxes("Fritzi", "Beispiel", "Lehrer"));

    // A click on a label takes no focus and expands nothing (the motto: a label without a click of its own).
    s->names->txtVorname->setText(QStringLiteral("#jm"));
    s->names->txtKlasse->clear();
    s->names->txtFamilienname->clear();
    s->names->txtVorname->setFocus();
    QTest::mouseClick(s->findChild<QLabel*>(QStringLiteral("lblMotto")), Qt::LeftButton);
    QCOMPARE(s->names->nameBoxes(), boxes("#jm"));
}

void NamesScreenTest::personalRowSwapsTheButtons()
{
    TestWorld world;
    world.writeWorkFile(QStringLiteral("Kuerzelliste.txt"), kTable);
    Begrüßung* s = openStartScreen(world);
    QPushButton* personal = ensureButton(s, QStringLiteral("BtnPZspecial"));
    QPushButton* timesTable = ensureButton(s, QStringLiteral("btnMultiplizieren"));
    personal->hide();
    s->names->txtVorname->setText(QStringLiteral("#pz"));
    s->names->txtVorname->setFocus();
    QTest::keyClick(s->names->txtVorname, Qt::Key_Tab);
    QCOMPARE(s->names->nameBoxes(), boxes("Paula", "Zahlenfee", "2a"));
    QVERIFY(personal->isVisible());
    QVERIFY(!timesTable->isVisible());
    QCOMPARE(personal->text(), QStringLiteral("Paulas && Reihen"));
    QCOMPARE(int(state().PunkteProRechnung), 2);
}

void NamesScreenTest::teacherLabelGestures()
{
    TestWorld world;
    world.writeWorkFile(QStringLiteral("allgem.txt"), (AccessCode::hashLine(QStringLiteral("Zauberwort")) + "\r\n").toLatin1());
    Begrüßung* s = openStartScreen(world);
    QAction* teacherMenu = s->MnuLehrer->menuAction();

    // Before the code has been read nobody logs in.
    setBoxes(s, boxes("Lehrer", "Kugelbahn"));
    QTest::mouseClick(s->names->lblVorname, Qt::LeftButton);
    QVERIFY(!teacherMenu->isVisible());
    QCOMPARE(s->names->nameBoxes(), boxes("", "", ""));
    world.advance(1500);

    // A pupil's names: any of the three labels empties the boxes and puts the focus first.
    for (QLabel* label : {s->names->lblVorname, s->names->lblFamilienname, s->names->lblKlasse}) {
        setBoxes(s, boxes("Anna", "Ast", "1a"));
        s->names->txtKlasse->setFocus();
        QTest::mouseClick(label, Qt::LeftButton);
        QCOMPARE(s->names->nameBoxes(), boxes("", "", ""));
        QCOMPARE(QApplication::focusWidget(), s->names->txtVorname);
    }

    // The masked login: a double click on "Klasse:", the code typed, a click on "Vorname:".
    doubleClick(s->names->lblKlasse);
    QCOMPARE(s->names->nameBoxes(), boxes("Lehrer", "", ""));
    QCOMPARE(s->names->passwordChar(s->names->txtVorname), QStringLiteral("x"));
    QCOMPARE(s->names->passwordChar(s->names->txtFamilienname), QStringLiteral("y"));
    QCOMPARE(s->names->txtVorname->echoMode(), QLineEdit::Password);
    QCOMPARE(s->names->txtVorname->displayText(), QStringLiteral("xxxxxx"));
    QCOMPARE(QApplication::focusWidget(), s->names->txtFamilienname);
    QTest::keyClicks(s->names->txtFamilienname, QStringLiteral("Zauberwort"));
    QCOMPARE(s->names->txtFamilienname->displayText(), QString(10, u'y'));
    QTest::mouseClick(s->names->lblVorname, Qt::LeftButton);
    QVERIFY(teacherMenu->isVisible());
    QCOMPARE(s->names->nameBoxes(), boxes("Lehrer", "Zauberwort", ""));
    QCOMPARE(s->names->passwordChar(s->names->txtVorname), QStringLiteral("x"));  // the masks stay on

    // A class typed, or the code in another case: the check fails, the menu stays as it was.
    s->names->txtKlasse->setText(QStringLiteral("4b"));
    QTest::mouseClick(s->names->lblFamilienname, Qt::LeftButton);
    QCOMPARE(s->names->nameBoxes(), boxes("", "", ""));
    QVERIFY(teacherMenu->isVisible());
    QVERIFY(s->names->passwordChar(s->names->txtVorname).isEmpty());
    QCOMPARE(s->names->txtVorname->echoMode(), QLineEdit::Normal);

    // A right click on "Klasse:" masks the first-name box with "X"; a failing check unmasks it.
    setBoxes(s, boxes("Anna", "Ast", "1a"));
    QTest::mouseClick(s->names->lblKlasse, Qt::RightButton);
    QCOMPARE(s->names->nameBoxes(), boxes("", "", ""));
    QCOMPARE(s->names->passwordChar(s->names->txtVorname), QStringLiteral("X"));
    QTest::keyClicks(s->names->txtVorname, QStringLiteral("Geheim"));
    QCOMPARE(s->names->txtVorname->displayText(), QStringLiteral("XXXXXX"));
    QTest::mouseClick(s->names->lblVorname, Qt::LeftButton);
    QVERIFY(s->names->passwordChar(s->names->txtVorname).isEmpty());
}

void NamesScreenTest::familyBoxMaskedWhileLehrer()
{
    TestWorld world;
    Begrüßung* s = openStartScreen(world);
    QTest::keyClicks(s->names->txtVorname, QStringLiteral("Lehrer"));
    QCOMPARE(s->names->txtFamilienname->echoMode(), QLineEdit::Password);
    QTest::keyClicks(s->names->txtFamilienname, QStringLiteral("Kugelbahn"));
    QVERIFY(!s->names->txtFamilienname->displayText().contains(QStringLiteral("Kugel")));
    s->names->txtVorname->setFocus();
    QTest::keyClick(s->names->txtVorname, Qt::Key_Backspace);  // "Lehre": what was typed under the mask stays masked
    QCOMPARE(s->names->txtFamilienname->echoMode(), QLineEdit::Password);
    QCOMPARE(s->names->txtFamilienname->displayText(), QString(9, u'y'));
    // A child's family name, typed while the first name is no "Lehrer", shows.
    setBoxes(s, boxes("Anna"));
    QTest::keyClicks(s->names->txtFamilienname, QStringLiteral("Ober"));
    QCOMPARE(s->names->txtFamilienname->displayText(), QStringLiteral("Ober"));
}

// The teacher typed the code under the mask and then the holiday date into the first-name box;
// what the next person does to the family-name box. It stays masked while any of the code is left.
void NamesScreenTest::codeTypedUnderTheMask_data()
{
    QTest::addColumn<QString>("then");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("masked");
    QTest::newRow("one character deleted") << "End Backspace" << "Kugelbah" << true;
    QTest::newRow("typed on at the end") << "End s" << "Kugelbahns" << true;
    QTest::newRow("typed on in front") << "Home x" << "xKugelbahn" << true;
    QTest::newRow("a recall that finds no slot (F3)") << "F3" << "Kugelbahn" << true;
    QTest::newRow("all typed over") << "Home Shift+End Ober" << "Ober" << false;
    // The first letter may be the code's own: the box rather stays masked.
    QTest::newRow("all typed over from the code's first letter") << "Home Shift+End Kai" << "Kai" << true;
    QTest::newRow("emptied, then a name typed") << "End Backspace*9 Ober" << "Ober" << false;
    QTest::newRow("Eingabe löschen (F1), then a name typed") << "F1 Ober" << "Ober" << false;
    QTest::newRow("a heading label's names, then a name typed") << "LblMorla Ober" << "Ober" << false;
    // What the program writes shows, even with the code's first letter.
    QTest::newRow("a recalled name slot (F5)") << "F5" << "Kern" << false;
}

void NamesScreenTest::codeTypedUnderTheMask()
{
    QFETCH(QString, then);
    QFETCH(QString, text);
    QFETCH(bool, masked);
    TestWorld world;
    world.writeWorkFile(QStringLiteral("Vorname5.txt"), "Kai\r\n");
    world.writeWorkFile(QStringLiteral("Famname5.txt"), "Kern\r\n");
    world.writeWorkFile(QStringLiteral("Klasse5.txt"), "3c\r\n");
    Begrüßung* s = openStartScreen(world);
    QLineEdit* family = s->names->txtFamilienname;
    codeThenHolidayDate(s, [](QLineEdit* box) { QTest::keyClicks(box, QStringLiteral("Kugelbahn")); });
    QCOMPARE(family->displayText(), QString(9, u'y'));

    family->setFocus();
    for (const QString& step : then.split(u' ')) {
        if (step == u"End") QTest::keyClick(family, Qt::Key_End);
        else if (step == u"Home") QTest::keyClick(family, Qt::Key_Home);
        else if (step == u"Shift+End") QTest::keyClick(family, Qt::Key_End, Qt::ShiftModifier);
        else if (step.startsWith(u"Backspace")) for (int i = step == u"Backspace" ? 1 : step.mid(10).toInt(); i > 0; --i) QTest::keyClick(family, Qt::Key_Backspace);
        else if (step.size() == 2 && step[0] == u'F') QTest::keyClick(family, Qt::Key(Qt::Key_F1 + step[1].digitValue() - 1));
        else if (step == u"LblMorla") QTest::mouseClick(s->LblMorla, Qt::LeftButton);
        else QTest::keyClicks(family, step);
    }
    QCOMPARE(family->text(), text);
    QCOMPARE(family->echoMode() == QLineEdit::Password, masked);
    if (masked) QCOMPARE(family->displayText(), QString(text.size(), u'y'));
    // The box's own undo (its context menu's entry) never brings the code back in clear.
    for (int i = 0; i < 12; ++i) {
        family->undo();
        QVERIFY2(family->echoMode() == QLineEdit::Password || !family->text().contains(QStringLiteral("Kug")), qPrintable(family->text()));
    }
}

// The code put into the family-name box by an assistive tool is as secret as a typed one: the
// holiday date typed afterwards leaves it masked, and so does the tool's next edit that keeps
// some of it, until the tool replaces all of it with a child's name.
void NamesScreenTest::codePutInByAnAssistiveTool_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("typedFirst");  // typed into the family-name box before the tool's edit
    QTest::newRow("the value written") << "value" << "";
    QTest::newRow("the value written over a typed mistake") << "value" << "Kx";
    QTest::newRow("inserted") << "insert" << "";
    QTest::newRow("all replaced") << "replace" << "";
    QTest::newRow("all of a typed mistake replaced") << "replace" << "Kx";
}

void NamesScreenTest::codePutInByAnAssistiveTool()
{
    QFETCH(QString, way);
    QFETCH(QString, typedFirst);
    TestWorld world;
    Begrüßung* s = openStartScreen(world);
    QLineEdit* family = s->names->txtFamilienname;
    codeThenHolidayDate(s, [&](QLineEdit* box) {
        QTest::keyClicks(box, typedFirst);
        writeByAssistiveTool(box, way, QStringLiteral("Kugelbahn"));
    });
    QCOMPARE(family->text(), QStringLiteral("Kugelbahn"));
    QCOMPARE(family->echoMode(), QLineEdit::Password);
    QCOMPARE(family->displayText(), QString(9, u'y'));
    QCOMPARE(s->names->namesForAGame().familienname, QString());

    family->setCursorPosition(0);
    writeByAssistiveTool(family, QStringLiteral("insert"), QStringLiteral("x"));
    QCOMPARE(family->text(), QStringLiteral("xKugelbahn"));
    QCOMPARE(family->echoMode(), QLineEdit::Password);
    writeByAssistiveTool(family, QStringLiteral("value"), QStringLiteral("Ober"));
    QCOMPARE(family->displayText(), QStringLiteral("Ober"));
}

void NamesScreenTest::headingShortcuts()
{
    TestWorld world;
    Begrüßung* s = openStartScreen(world);
    setBoxes(s, boxes("Anna", "Ast", "1a"));
    s->names->txtFamilienname->setFocus();
    QTest::mouseClick(s->LblMorla, Qt::LeftButton);
    QCOMPARE(s->names->nameBoxes(), boxes("Morla"));
    QCOMPARE(QApplication::focusWidget(), s->names->txtFamilienname);
    doubleClick(s->LblMorla);
    QCOMPARE(s->names->nameBoxes(), boxes("Virud", "Testschüler", "Test"));
    // The headings of the practice and fill-in groups, made by the mode area.
    for (const char* name : {"lblÜbungen", "LblFortgeschrittene"})
        if (!s->findChild<QLabel*>(QString::fromUtf8(name))) Ui::label(s->FmeMorla[4], QString::fromUtf8(name), QStringLiteral("x"))->show();
    s->names->hookHeadingShortcuts();
    s->names->hookHeadingShortcuts();
    QTest::mouseClick(s->findChild<QLabel*>(QStringLiteral("LblFortgeschrittene")), Qt::LeftButton);
    QCOMPARE(s->names->nameBoxes(), boxes("sm"));
    QCOMPARE(QApplication::focusWidget(), s->names->txtFamilienname);
    QTest::mouseClick(s->findChild<QLabel*>(QStringLiteral("lblÜbungen")), Qt::LeftButton);
    QCOMPARE(s->names->nameBoxes(), boxes("Morla"));
    doubleClick(s->LblMorla);
    // The next game: "Virud" with 30 points per answer for 10 seconds, class "Test".
    state().PunkteProRechnung = 7;
    state().Spieldauer = 60;
    s->names->Alle_Namen_richtig();
    QCOMPARE(int(state().PunkteProRechnung), 30);
    QCOMPARE(int(state().Spieldauer), 10);
}

void NamesScreenTest::slotKeysWithTheFocusInABox()
{
    TestWorld world;
    Begrüßung* s = openStartScreen(world);
    setBoxes(s, boxes("Bert", "Berg", "2b"));
    s->names->txtFamilienname->setFocus();
    QTest::keyClick(s->names->txtFamilienname, Qt::Key_T, Qt::ControlModifier);
    QCOMPARE(world.readWorkFile(QStringLiteral("Vornamet.txt")), QByteArray("Bert\r\n"));
    QCOMPARE(world.readWorkFile(QStringLiteral("Famnamet.txt")), QByteArray("Berg\r\n"));
    QCOMPARE(world.readWorkFile(QStringLiteral("Klasset.txt")), QByteArray("2b\r\n"));
    QCOMPARE(s->names->nameBoxes(), boxes("Bert", "Berg", "2b"));

    // Taken: the hints, F1 puts the names back, a second F1 empties and focuses the first box.
    setBoxes(s, boxes("Cora", "Cey", "3c"));
    QTest::keyClick(s->names->txtFamilienname, Qt::Key_T, Qt::ControlModifier);
    QCOMPARE(s->names->nameBoxes(), boxes("schon vergeben!", "F1 drücken!", "3c"));
    QCOMPARE(world.readWorkFile(QStringLiteral("Vornamet.txt")), QByteArray("Bert\r\n"));
    QTest::keyClick(s->names->txtFamilienname, Qt::Key_F1);
    QCOMPARE(s->names->nameBoxes(), boxes("Cora", "Cey", "3c"));
    QCOMPARE(QApplication::focusWidget(), s->names->txtFamilienname);
    QTest::keyClick(s->names->txtFamilienname, Qt::Key_F1);
    QCOMPARE(s->names->nameBoxes(), boxes("", "", ""));
    QCOMPARE(QApplication::focusWidget(), s->names->txtVorname);

    // Ctrl+F3 saves into slot "2", F3 fills the boxes from it.
    setBoxes(s, boxes("Dora", "Dach", "4a"));
    QTest::keyClick(s->names->txtVorname, Qt::Key_F3, Qt::ControlModifier);
    QCOMPARE(world.readWorkFile(QStringLiteral("Vorname2.txt")), QByteArray("Dora\r\n"));
    setBoxes(s, boxes(""));
    QTest::keyClick(s->names->txtVorname, Qt::Key_F3);
    QCOMPARE(s->names->nameBoxes(), boxes("Dora", "Dach", "4a"));

    // Ctrl+F2 is never available; "t" typed alone recalls the letter slot when the box is left.
    QTest::keyClick(s->names->txtVorname, Qt::Key_F2, Qt::ControlModifier);
    QVERIFY(!QFile::exists(world.workFile(QStringLiteral("Vorname1.txt"))));
    setBoxes(s, boxes("t"));
    s->names->txtVorname->setFocus();
    QTest::keyClick(s->names->txtVorname, Qt::Key_Tab);
    QCOMPARE(s->names->nameBoxes(), boxes("Bert", "Berg", "2b"));

    // The menu names and captions.
    auto* letterMenu = s->findChild<QMenu*>(QStringLiteral("MnuBuchstabenfestlegen"));
    QVERIFY(letterMenu);
    QCOMPARE(letterMenu->actions().size(), 26);
    QCOMPARE(letterMenu->actions().at(19)->objectName(), QStringLiteral("MnuBuchstabeT"));
    QCOMPARE(letterMenu->actions().at(1)->text(), QStringLiteral("Buchstabe B"));
    const QList<QAction*> settings = s->MnuEinstellungen->actions();
    QCOMPARE(settings.at(0)->text(), QStringLiteral("Eingabe löschen"));
    QCOMPARE(settings.at(1)->text(), QStringLiteral("Automatisch Ausfüllen"));
    QCOMPARE(settings.at(2)->text(), QStringLiteral("Namen speichern"));
    QCOMPARE(settings.at(3), s->MnuLehrer->menuAction());
}

void NamesScreenTest::ctrlLettersLeaveTheClipboardAlone()
{
    TestWorld world;
    Begrüßung* s = openStartScreen(world);
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("Zwischenablage"));
    setBoxes(s, boxes("Eva", "Berg", "1a"));
    s->names->txtVorname->setFocus();
    s->names->txtVorname->selectAll();
    for (Qt::Key key : {Qt::Key_C, Qt::Key_X, Qt::Key_V, Qt::Key_A, Qt::Key_Z}) {
        QTest::keyClick(s->names->txtVorname, key, Qt::ControlModifier);
        QCOMPARE(clipboard->text(), QStringLiteral("Zwischenablage"));
    }
    // Each key saved its slot; nothing was cut, pasted, selected or undone.
    for (const char* f : {"Vornamec.txt", "Vornamex.txt", "Vornamev.txt", "Vornamea.txt", "Vornamez.txt"})
        QCOMPARE(world.readWorkFile(QString::fromLatin1(f)), QByteArray("Eva\r\n"));
    QCOMPARE(s->names->nameBoxes(), boxes("Eva", "Berg", "1a"));
    QCOMPARE(s->names->txtVorname->selectedText(), QStringLiteral("Eva"));
    QVERIFY(!s->names->txtVorname->text().contains(QStringLiteral("Zwischenablage")));
}

void NamesScreenTest::teacherEmptiesASlotAndNeverStoresTheCode()
{
    TestWorld world;
    world.writeWorkFile(QStringLiteral("allgem.txt"), (AccessCode::hashLine(QStringLiteral("Zauberwort")) + "\r\n").toLatin1());
    world.writeWorkFile(QStringLiteral("Vornamea.txt"), "Anna\r\n");
    world.writeWorkFile(QStringLiteral("Famnamea.txt"), "Ast\r\n");
    world.writeWorkFile(QStringLiteral("Klassea.txt"), "1a\r\n");
    Begrüßung* s = openStartScreen(world);
    world.advance(1500);
    setBoxes(s, boxes("Lehrer", "Zauberwort"));
    s->names->txtFamilienname->setFocus();
    QTest::keyClick(s->names->txtFamilienname, Qt::Key_A, Qt::ControlModifier);
    for (const char* f : {"Vornamea.txt", "Famnamea.txt", "Klassea.txt"})
        QCOMPARE(world.readWorkFile(QString::fromLatin1(f)), QByteArray("\r\n"));
    QCOMPARE(s->names->nameBoxes(), boxes("", "", ""));

    // Into a free slot: the teacher's login empties it as well, a mistyped code is not stored.
    setBoxes(s, boxes("Lehrer", "Zauberwort", ""));
    QTest::keyClick(s->names->txtFamilienname, Qt::Key_F6, Qt::ControlModifier);
    QCOMPARE(world.readWorkFile(QStringLiteral("Famname6.txt")), QByteArray("\r\n"));
    setBoxes(s, boxes("Lehrer", "Zauberwirt", ""));
    QTest::keyClick(s->names->txtFamilienname, Qt::Key_F7, Qt::ControlModifier);
    QCOMPARE(world.readWorkFile(QStringLiteral("Vorname7.txt")), QByteArray("Lehrer\r\n"));
    QCOMPARE(world.readWorkFile(QStringLiteral("Famname7.txt")), QByteArray("\r\n"));

    // The teacher's settings view: its boxes hold the folder and the new code; no save at all.
    setBoxes(s, boxes("/srv/rechnen/", "NeuesWort"));
    s->teacher->btnZurück->show();
    QTest::keyClick(s->names->txtFamilienname, Qt::Key_N, Qt::ControlModifier);
    QVERIFY(!QFile::exists(world.workFile(QStringLiteral("Vornamen.txt"))));
    s->teacher->btnZurück->hide();
}

void NamesScreenTest::f2AndF3RecallClearMasks()
{
    TestWorld world;
    Begrüßung* s = openStartScreen(world);
    // No slot files: F3 only clears the masks; F2 right after the start does the same.
    QTest::mouseClick(s->names->lblKlasse, Qt::RightButton);
    setBoxes(s, boxes("Anna"));
    QTest::keyClick(s->names->txtVorname, Qt::Key_F3);
    QCOMPARE(s->names->nameBoxes(), boxes("Anna"));
    QVERIFY(s->names->passwordChar(s->names->txtVorname).isEmpty());
    QTest::mouseClick(s->names->lblKlasse, Qt::RightButton);
    QTest::keyClick(s->names->txtVorname, Qt::Key_F2);
    QVERIFY(s->names->passwordChar(s->names->txtVorname).isEmpty());

    // F2 with slot "1" on disk, then with a player in the game state.
    world.writeWorkFile(QStringLiteral("Vorname1.txt"), "Lena\r\n");
    world.writeWorkFile(QStringLiteral("Famname1.txt"), "Lind\r\n");
    world.writeWorkFile(QStringLiteral("Klasse1.txt"), "4a\r\n");
    QTest::keyClick(s->names->txtVorname, Qt::Key_F2);
    QCOMPARE(s->names->nameBoxes(), boxes("Lena", "Lind", "4a"));
    state().Vorname = QStringLiteral("Max");
    state().Familienname = QStringLiteral("Schüler");
    state().Klasse = QStringLiteral("xy");
    QTest::keyClick(s->names->txtVorname, Qt::Key_F2);
    QCOMPARE(s->names->nameBoxes(), boxes("Max", "Schüler", "xy"));
}

void NamesScreenTest::unwritableWorkingFolderIsSilent()
{
    TestWorld world;
    Begrüßung* s = openStartScreen(world);
    Paths::setWorkingFolder(world.workFile(QStringLiteral("nicht/da")));
    setBoxes(s, boxes("Eva", "Berg", "1a"));
    s->names->txtVorname->setFocus();
    QTest::keyClick(s->names->txtVorname, Qt::Key_B, Qt::ControlModifier);
    QTest::keyClick(s->names->txtVorname, Qt::Key_F5, Qt::ControlModifier);
    QTest::keyClick(s->names->txtVorname, Qt::Key_F5);
    QCOMPARE(s->names->nameBoxes(), boxes("Eva", "Berg", "1a"));
    s->names->txtVorname->setText(QStringLiteral("b"));
    QTest::keyClick(s->names->txtVorname, Qt::Key_Tab);
    QCOMPARE(s->names->txtVorname->text(), QStringLiteral("b"));
    QVERIFY(world.boxes().isEmpty());
    Paths::setWorkingFolder(world.workDir());
}

void NamesScreenTest::specialCodesEntryPoint()
{
    TestWorld world;
    Begrüßung* s = openStartScreen(world);
    world.advance(2000);
    setBoxes(s, boxes("g3"));
    state().Vorname = QStringLiteral("g3");
    state().Familienname = QStringLiteral("Schüler");
    state().Klasse = QStringLiteral("xy");
    state().PunkteFuerPlus = 120;
    s->frames->FmeLiga->show();
    s->names->Alle_Namen_richtig();
    QCOMPARE(s->names->txtVorname->text(), QStringLiteral("Gast 3"));
    QCOMPARE(state().Vorname, QStringLiteral("Gast 3"));
    QCOMPARE(state().Klasse, QStringLiteral("guest"));
    QCOMPARE(int(state().PunkteFuerPlus), 60);  // the box's change handler ran
    QVERIFY(!s->frames->FmeLiga->isVisible());
}

QTEST_MAIN(NamesScreenTest)
#include "test_names_screen.moc"
