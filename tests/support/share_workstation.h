#pragma once
// A workstation on a share, as the tests of the shared result file play it: the file opened anew
// by each transaction (through `vfs`, SQLite's default when empty), its own clock, and no renewal
// thread (a frozen workstation renews nothing; the test moves its time).
#include "results/store/result_database.h"
#include "results/store/share_lock.h"
#include "tests/support/stepping_clock.h"

#include <QString>

struct Workstation {
    explicit Workstation(const QString& vfs = {})
    {
        if (!vfs.isEmpty()) db.setSqliteVfs(vfs);
        db.setConnectionRule(ResultDatabase::ConnectionRule::ReopenEachCall);
        db.setWaitClock(clock);
        db.shareLock().setRenewalThread(false);
    }
    SteppingClock clock;
    ResultDatabase db;
};
