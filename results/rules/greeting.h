#pragma once
// The greeting of a finished game on the evaluation and green-list screens: a text and a picture
// chosen by the score band H = Int(Punkte / 10). Some bands show only the picture.
#include <QString>

struct Greeting {
    QString text;     // empty: the text label is hidden
    QString picture;  // file in the program folder
};

Greeting greetingFor(int punkte, const QString& vorname);
