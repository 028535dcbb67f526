/*
 * Passes each scope's start, progress and end to the BusyNotice registered when the scope was
 * built, or to nobody.
 */
#include "common/rules/busy_notice.h"

namespace {
BusyNotice* current = nullptr;
}

void setBusyNotice(BusyNotice* notice) { current = notice; }

BusyScope::BusyScope(const QString& text) : notice_(current)
{
    if (notice_) notice_->begin(text);
}

BusyScope::~BusyScope()
{
    if (notice_) notice_->end();
}

void BusyScope::progress(qint64 done, qint64 total) const
{
    if (notice_) notice_->progress(done, total);
}
