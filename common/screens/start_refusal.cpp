/*
 * Writes the reason to standard error before the modal box opens, and returns the exit code once
 * the box is answered.
 */
#include "common/screens/start_refusal.h"

#include "common/screens/message_box.h"

#include <cstdio>

int refuseToStart(const QString& programName, const QString& reason)
{
    const QString text = programName + QStringLiteral(" kann nicht starten: ") + reason;
    std::fprintf(stderr, "%s\n", text.toUtf8().constData());
    std::fflush(stderr);
    MessageBox::show(nullptr, text, MessageBox::Kind::Exclamation);
    return 1;
}
