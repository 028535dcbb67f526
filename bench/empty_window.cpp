// The baseline of the start-up benchmark: a Qt Widgets program that only shows an empty window.
#include "bench/first_paint.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    FirstPaint::reportWhenShown();
    QApplication app(argc, argv);
    QWidget window;
    window.resize(800, 600);
    window.show();
    return app.exec();
}
