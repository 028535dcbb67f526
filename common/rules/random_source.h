#pragma once
// The program's one random generator, seeded once from a high-resolution clock.
// The old code reseeded from the clock before many draws; those steps are no-ops here.
// Tests replace the source with a seeded or scripted one.
#include <functional>
#include <memory>
#include <vector>

namespace Random {
// r in [0, 1)
double next();
// The draw Int(Rnd * n) + k.
int draw(int n, int k);
// Former reseeding points; kept so the call sites read like the rules they follow.
inline void reseed() {}

void setSeed(unsigned seed);
// Values returned in turn (each in [0, 1)); after the last one the list starts again.
void setScript(std::vector<double> values);
void setSource(std::function<double()> source);
void useDefault();
}
