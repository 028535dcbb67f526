#pragma once
// Playing a quiz screen through its real widgets, as a child does: controls found by name,
// clicks, answers typed and sent with Enter, the texts of labels. And the look check of a
// screen: the texts that do not fit their controls.
#include "common/rules/paths.h"
#include "common/screens/screen.h"
#include "common/screens/screen_registry.h"
#include "tests/support/test_support.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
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

    // Checks and, when asked for, saves the screen as it is now.
    void moment(const QString& name, const QString& screenName = QStringLiteral("frmRechnen"))
    {
        Screen* s = ScreenRegistry::find(screenName);
        QVERIFY2(s, qPrintable(name));
        QCoreApplication::processEvents();
        const QStringList clipped = clippedTexts(s);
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
