#pragma once
// The quiz screens as kinds of the editions' screen tables: a row names its screen, its profile
// (what happens in the game) and its layout (where the controls stand), so one class serves
// every name that looks alike. The layouts the tables name are declared here.
#include "common/screens/screen_registry.h"
#include "quiz/screens/quiz_screen.h"

#include <QtGlobal>

// What a quiz kind's row carries.
struct QuizParts {
    QuizProfile (*profile)() = nullptr;  // what happens in the game
    QuizLayout (*layout)() = nullptr;    // where the controls stand
};

// A row of an edition's screen table for a quiz screen of the kind (registered with REGISTER_QUIZ_SCREEN).
inline ScreenRow quizRow(const QString& name, const QString& kind, QuizProfile (*profile)(), QuizLayout (*layout)())
{
    return {name, kind, QuizParts{profile, layout}};
}

// A quiz screen of class T for a row; a row without its profile or layout makes none, loudly.
template <class T>
Screen* makeQuizScreen(const QString& name, const QuizParts& parts)
{
    if (!parts.profile || !parts.layout) {
        qCritical("Quiz screen \"%s\" has no profile or no layout in its row", qPrintable(name));
        return nullptr;
    }
    return new T(name, parts.profile(), parts.layout());
}

// Registers a quiz screen class (constructed from name, profile and layout) as a kind.
#define REGISTER_QUIZ_SCREEN(ClassName, KindText) \
    REGISTER_SCREEN_MAKER(ClassName, KindText, ScreenRegistry::fromParts<QuizParts>(makeQuizScreen<ClassName>), typeid(QuizParts))

// frmDezimalen's: the wide task row and the speed strip across the top.
QuizLayout frmDezimalenLayout();
// Nuxel's: no thermometer and no praise lines, help in a menu of its own.
QuizLayout nuxelLayout();
