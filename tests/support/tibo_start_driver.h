#pragma once
// Tibo99's start screen in a test: the edition and its screen table, the screen shown as the
// program shows it and made the active window, with helpers to fill and read its name boxes.
#include "programs/editions/editions.h"
#include "common/screens/screen_registry.h"
#include "primary_edition/screens/tibo_begruessung.h"
#include "programs/editions/screens/screen_tables.h"
#include "start_screen/screens/name_area.h"
#include "tests/support/test_support.h"

#include <QApplication>
#include <QLineEdit>
#include <QtTest>

// Tibo99's edition and screens in place of Morla99's (after the TestWorld is made).
inline void useTibo()
{
    setEdition(tiboEdition());
    ScreenRegistry::useTable(tiboScreens());
}

// The start screen as the program starts it, active; `ms` milliseconds of its start-up have passed.
inline TiboBegrüßung* openTiboStart(TestWorld& world, qint64 ms = 0)
{
    useTibo();
    auto* s = dynamic_cast<TiboBegrüßung*>(ScreenRegistry::showStart());
    if (!s) return nullptr;
    s->activateWindow();
    if (!QTest::qWaitForWindowActive(s)) return nullptr;
    world.advance(ms);
    return s;
}

inline NameBoxes boxes(const QString& v, const QString& f = {}, const QString& k = {}) { return NameBoxes{v, f, k}; }

inline void setBoxes(TiboBegrüßung* s, const NameBoxes& b)
{
    s->names->txtVorname->setText(b.vorname);
    s->names->txtFamilienname->setText(b.familienname);
    s->names->txtKlasse->setText(b.klasse);
}

// A double click as the window system delivers it.
inline void doubleClick(QWidget* w, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mousePress(w, button);
    QTest::mouseRelease(w, button);
    QTest::mouseDClick(w, button);
    QTest::mouseRelease(w, button);
}

// Leaves a box with Tab, as a child does: its focus-loss handler runs.
inline void leaveWithTab(QLineEdit* box)
{
    box->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(box, Qt::Key_Tab);
}

// Types a text key by key, umlauts and ß included (as a German keyboard delivers them).
inline void typeText(QWidget* w, const QString& text)
{
    for (QChar c : text) {
        if (c.unicode() < 0x80) QTest::keyClick(w, c.toLatin1());
        else QTest::sendKeyEvent(QTest::Click, w, static_cast<Qt::Key>(c == u'ß' ? c.unicode() : c.toUpper().unicode()), QString(c), Qt::NoModifier);
    }
}

inline QByteArray line(const QByteArray& value) { return value + "\r\n"; }
