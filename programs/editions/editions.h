#pragma once
// The two editions, as each program's main() picks one (and a test that runs as that program).
#include "common/rules/edition.h"

Edition morlaEdition();
Edition tiboEdition();
