#pragma once
// What the screens would show while the program waits: the texts begun, how many are open, and
// the signs of life (each lets the window paint).
#include "common/rules/busy_notice.h"

#include <QStringList>

class RecordedNotice : public BusyNotice {
public:
    void begin(const QString& text) override
    {
        texts << text;
        ++open;
    }
    void progress(qint64, qint64) override { ++signs; }
    void end() override { --open; }
    QStringList texts;
    int open = 0;
    int signs = 0;
};
