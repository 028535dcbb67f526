#pragma once
// The program's pencil pointer over buttons that start something: put its picture into a test's
// program folder, and tell it on a widget.
#include "tests/support/test_support.h"

#include <QCoreApplication>
#include <QCursor>
#include <QFile>
#include <QWidget>

// Copies the built program's pencil picture into the world's program folder.
inline bool givePencilPicture(const TestWorld& world)
{
    return QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/programs/zeiger.png"),
                       world.programDir() + QStringLiteral("/zeiger.png"));
}

// The pencil, its tip the hot spot.
inline bool showsPencil(const QWidget* w)
{
    const QCursor c = w->cursor();
    return c.shape() == Qt::BitmapCursor && c.hotSpot() == QPoint(1, 1) && c.pixmap().size() == QSize(32, 32);
}
