/*
 * Builds one fixed sentence from the program name, flushes it to standard error, then waits in a
 * message box before returning 1.
 */
#include "common/screens/start_screen_missing.h"

#include "common/screens/message_box.h"

#include <cstdio>

int reportMissingStartScreen(const QString& programName)
{
    const QString text = programName + QStringLiteral(" kann nicht starten: Der Startbildschirm des Programms fehlt.");
    std::fprintf(stderr, "%s\n", text.toUtf8().constData());
    std::fflush(stderr);
    MessageBox::show(nullptr, text, MessageBox::Kind::Exclamation);
    return 1;
}
