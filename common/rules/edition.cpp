#include "common/rules/edition.h"

#include <QtGlobal>
#include <optional>

namespace {
// Empty until main() (or a test's set-up) picks the edition: no edition is the silent default.
std::optional<Edition>& chosenEdition()
{
    static std::optional<Edition> e;
    return e;
}
}

const Edition& edition()
{
    if (!chosenEdition()) qFatal("No edition chosen: call setEdition() before anything asks edition()");
    return *chosenEdition();
}

void setEdition(const Edition& e) { chosenEdition() = e; }
