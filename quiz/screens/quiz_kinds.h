#pragma once
// The quiz screens as kinds of the editions' screen tables: a row names its screen, its profile
// (what happens in the game) and its layout (where the controls stand), so one class serves
// every name that looks alike. The layouts the tables name are declared here.
#include "common/screens/screen_registry.h"
#include "quiz/screens/quiz_screen.h"

#include <QtGlobal>

// A quiz screen of class T for a row; a row without its profile or layout makes none, loudly.
template <class T>
Screen* makeQuizScreen(const ScreenRow& row)
{
    if (!row.profile || !row.layout) {
        qCritical("Quiz screen \"%s\" has no profile or no layout in its row", qPrintable(row.name));
        return nullptr;
    }
    return new T(row.name, row.profile(), row.layout());
}

// Registers a quiz screen class (constructed from name, profile and layout) as a kind.
#define REGISTER_QUIZ_SCREEN(ClassName, KindText) REGISTER_SCREEN_MAKER(ClassName, KindText, makeQuizScreen<ClassName>)

// frmDezimalen's: the wide task row and the speed strip across the top.
QuizLayout frmDezimalenLayout();
// Nuxel's: no thermometer and no praise lines, help in a menu of its own.
QuizLayout nuxelLayout();
