// A second reference for the start-up benchmark: a window with a menu, one label and one text box
// in the program's Comic font, that is what any window with text costs beyond an empty one.
#include "bench/first_paint.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv)
{
    FirstPaint::reportWhenShown();
    QApplication app(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("Einstellungen"));
    auto* area = new QWidget;
    window.setCentralWidget(area);
    QFont font(QStringLiteral("Comic Sans MS"));
    font.setFamilies({QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue")});
    font.setPointSize(24);
    auto* label = new QLabel(QStringLiteral("Vorname:"), area);
    label->setFont(font);
    label->setGeometry(8, 8, 144, 40);
    auto* box = new QLineEdit(area);
    box->setFont(font);
    box->setGeometry(152, 8, 304, 52);
    window.resize(800, 600);
    window.show();
    return app.exec();
}
