#pragma once
// Playing a quiz screen through its real widgets, as a child does: controls found by name,
// clicks, answers typed and sent with Enter, the texts of labels. And the look check of a
// screen: the texts that do not fit their controls.
#include "common/rules/paths.h"
#include "common/screens/screen.h"
#include "common/screens/screen_registry.h"
#include "common/screens/ui.h"
#include "tests/support/test_support.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QHeaderView>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QtTest>

class QuizDriver {
public:
    explicit QuizDriver(QString screenName) : name_(std::move(screenName)) {}

    const QString& name() const { return name_; }
    Screen* screen() const { return ScreenRegistry::find(name_); }
    Screen* open() const
    {
        Screen* s = ScreenRegistry::show(name_);
        QApplication::setActiveWindow(s);
        return s;
    }

    template <class T = QWidget>
    T* control(const QString& name) const
    {
        T* w = screen() ? screen()->findChild<T*>(name) : nullptr;
        if (!w) qWarning("no control %s", qPrintable(name));
        return w;
    }
    QString text(const QString& label) const { return control<QLabel>(label)->text(); }
    bool visible(const QString& name) const { return control(name)->isVisible(); }
    QLineEdit* answerBox() const { return control<QLineEdit>(QStringLiteral("TxtErgebnis")); }
    // The picture shown in the feedback box.
    QString picture() const { return control(QStringLiteral("PctErgebnis"))->property("picture").toString(); }
    // The expected result the screen keeps with the task.
    QString expected() const { return text(QStringLiteral("LblGeheimergebnis")); }
    // The task as shown: "3,75 . 100 =".
    QString task() const
    {
        const QString sign = visible(QStringLiteral("LblMal")) ? text(QStringLiteral("LblMal")) : text(QStringLiteral("LblRechnung"));
        return text(QStringLiteral("LblZahl1")) + u' ' + sign + u' ' + text(QStringLiteral("LblZahl2"));
    }

    void click(const QString& button) const { QTest::mouseClick(control<QPushButton>(button), Qt::LeftButton); }
    void trigger(const QString& action) const { control<QAction>(action)->trigger(); }
    // Types into the answer box and presses Enter.
    void answer(const QString& typed) const
    {
        answerBox()->setFocus();
        QTest::keyClicks(answerBox(), typed);
        QTest::keyClick(answerBox(), Qt::Key_Return);
    }
    void key(Qt::Key k) const
    {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : screen();
        QTest::keyClick(target, k);
    }

private:
    QString name_;
};

// Keys a child presses while the time-out's rating slides (Enter, F1, a digit): posted, they wait
// until the slides are done.
inline void pressKeysDuringTheSlides(const QuizDriver& quiz)
{
    QWidget* box = quiz.answerBox();
    QCoreApplication::postEvent(box, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
    QCoreApplication::postEvent(box, new QKeyEvent(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier));
    QCoreApplication::postEvent(box, new QKeyEvent(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, QStringLiteral("7")));
}

// The praise of a large range after its slides: the cheer, the headline, and the praise line at
// the end of its slide up.
inline void checkSlidPraise(const QuizDriver& quiz, const QStringList& sounds, const QString& praise)
{
    QCOMPARE(sounds, QStringList{"Cheer2.wav"});
    QCOMPARE(quiz.text(QStringLiteral("lblKommentar")), QStringLiteral("Ich glaube, dieses Spiel ist zu leicht für dich:"));
    auto* comment = quiz.control<QLabel>(QStringLiteral("LblKommentar1"));
    QCOMPARE(comment->text(), praise);
    QCOMPARE(comment->pos(), QPoint(Ui::twips(100), Ui::twips(3000)));
}

// Texts that do not fit their control, as "name: text".
inline QStringList clippedTexts(QWidget* screen)
{
    QStringList out;
    for (QLabel* l : screen->findChildren<QLabel*>()) {
        if (!l->isVisibleTo(screen) || l->text().isEmpty() || l->objectName().isEmpty()) continue;
        const QFontMetrics fm(l->font());
        const QRect need = fm.boundingRect(QRect(0, 0, l->width(), 100000),
                                           int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0), l->text());
        if (need.width() > l->width() + 1 || need.height() > l->height() + 2) out << l->objectName() + ": " + l->text();
    }
    for (QAbstractButton* b : screen->findChildren<QAbstractButton*>()) {
        if (!b->isVisibleTo(screen) || b->text().isEmpty()) continue;
        const QFontMetrics fm(b->font());
        const QRect room = b->rect().adjusted(6, 4, -6, -4);
        const QRect need = fm.boundingRect(QRect(0, 0, room.width(), 100000), Qt::AlignCenter | Qt::TextWordWrap, b->text());
        if (need.width() > room.width() + 1 || need.height() > room.height() + 2) out << b->objectName() + ": " + b->text();
    }
    // Grid cells and headings: a text cut short with "…" is as unreadable as a clipped label.
    for (QTableView* t : screen->findChildren<QTableView*>()) {
        if (!t->isVisibleTo(screen) || !t->model()) continue;
        const QFontMetrics cell(t->font());
        const QFontMetrics heading(t->horizontalHeader()->font());
        for (int c = 0; c < t->model()->columnCount(); ++c) {
            const int room = t->columnWidth(c) - 8;
            const QString title = t->model()->headerData(c, Qt::Horizontal).toString();
            if (heading.horizontalAdvance(title) > room) out << t->objectName() + " heading: " + title;
            for (int r = 0; r < t->model()->rowCount(); ++r) {
                const QString text = t->model()->index(r, c).data().toString();
                if (cell.horizontalAdvance(text) > room) out << t->objectName() + QStringLiteral(" row %1: ").arg(r) + text;
            }
        }
    }
    return out;
}

// Where `w` lies in the stacking order against `other`: true when `other` is painted over it.
inline bool paintedOver(QWidget* w, QWidget* other)
{
    QList<QWidget*> chain;  // w and its ancestors
    for (QWidget* p = w; p; p = p->parentWidget()) chain.prepend(p);
    QWidget* o = other;
    while (o->parentWidget() && !chain.contains(o->parentWidget())) o = o->parentWidget();
    QWidget* common = o->parentWidget();
    if (!common) return false;
    QWidget* mine = chain.value(chain.indexOf(common) + 1);
    if (!mine || mine == o) return false;
    const QObjectList& siblings = common->children();
    return siblings.indexOf(o) > siblings.indexOf(mine);
}

// Label texts that another control covers in part, as "name under other: text". A text covered
// whole is hidden on purpose (a frame in front of a panel); a text cut in two is a fault.
inline QStringList coveredTexts(QWidget* screen)
{
    QStringList out;
    const QList<QWidget*> all = screen->findChildren<QWidget*>();
    for (QLabel* l : screen->findChildren<QLabel*>()) {
        if (!l->isVisibleTo(screen) || l->text().isEmpty() || l->objectName().isEmpty()) continue;
        const QFontMetrics fm(l->font());
        const QRect inLabel = QStyle::alignedRect(l->layoutDirection(), l->alignment(),
                                                  fm.boundingRect(l->contentsRect(), int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0), l->text()).size(),
                                                  l->contentsRect());
        const QRect text(l->mapTo(screen, inLabel.topLeft()), inLabel.size());
        for (QWidget* w : all) {
            if (w == l || !w->isVisibleTo(screen) || w->isAncestorOf(l) || l->isAncestorOf(w) || !w->autoFillBackground()) continue;
            const QRect area(w->mapTo(screen, QPoint(0, 0)), w->size());
            const QRect cut = area.intersected(text);
            if (cut.width() < 3 || cut.height() < 3 || cut == text || !paintedOver(l, w)) continue;
            out << l->objectName() + " under " + w->objectName() + ": " + l->text();
        }
    }
    return out;
}

// The look of a screen at the moments of a game: every text must fit its control. With
// QUIZ_SHOTS=<folder> each moment is also saved as a picture, to be looked at (for instance under
// Xvfb with QT_QPA_PLATFORM=xcb).
class Look {
public:
    Look() : folder_(qEnvironmentVariable("QUIZ_SHOTS"))
    {
        // The program's own pictures, as the build puts them beside the programs.
        const QString assets = QCoreApplication::applicationDirPath() + QStringLiteral("/programs");
        if (QDir(assets).exists()) Paths::setProgramFolder(assets);
    }

    // Whether a control may lie over part of a text: only where the screen puts a frame in front
    // of others on purpose (the start screen's explanation strip, description and credits).
    enum class Covers { Fault, InFrontOnPurpose };

    // Checks and, when asked for, saves the screen as it is now.
    void moment(const QString& name, const QString& screenName = QStringLiteral("frmRechnen"), Covers covers = Covers::Fault)
    {
        Screen* s = ScreenRegistry::find(screenName);
        QVERIFY2(s, qPrintable(name));
        QCoreApplication::processEvents();
        QStringList clipped = clippedTexts(s);
        if (covers == Covers::Fault) clipped += coveredTexts(s);
        QVERIFY2(clipped.isEmpty(), qPrintable(name + ": " + clipped.join(QStringLiteral(" | "))));
        if (!folder_.isEmpty()) {
            QDir().mkpath(folder_);
            s->grab().save(QDir(folder_).filePath(QStringLiteral("%1-%2.png").arg(++count_, 2, 10, QChar(u'0')).arg(name)));
        }
    }

private:
    QString folder_;
    int count_ = 0;
};

// Looks at the moments of a game just started: the first answer typed, a row of right answers,
// a wrong one, the time-out and the count of wrong answers.
inline void lookThroughAGame(const QuizDriver& quiz, Look& look, TestWorld& world, const QString& prefix, const QString& typed)
{
    auto moment = [&](const char* name) { look.moment(prefix + u'-' + QString::fromLatin1(name), quiz.name()); };
    QTest::keyClicks(quiz.answerBox(), typed);
    moment("eingetippt");
    QTest::keyClick(quiz.answerBox(), Qt::Key_Return);
    for (int i = 0; i < 10; ++i) quiz.answer(quiz.expected());
    world.advance(20000);
    moment("richtig");
    quiz.answer(QStringLiteral("x"));
    moment("falsch");
    world.advance((state().Spieldauer + 1) * 1000LL - 20000);
    moment("zeit-aus");
    quiz.click(QStringLiteral("BtnMistake"));
    moment("fehler");
}
