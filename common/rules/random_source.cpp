/*
 * Supplies uniform random values from one process-wide state: a 64-bit Mersenne Twister, or a
 * custom function that takes precedence while set. draw() goes through next(), so a seed or script
 * governs both.
 */
#include "common/rules/random_source.h"

#include <chrono>
#include <cmath>
#include <random>

namespace {
struct Source {
    std::mt19937_64 engine{static_cast<unsigned long long>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count())};
    std::function<double()> custom;
};
Source& src()
{
    static Source s;
    return s;
}
}

namespace Random {
double next()
{
    double r = src().custom ? src().custom() : std::uniform_real_distribution<double>(0.0, 1.0)(src().engine);
    // The negated test also catches NaN.
    if (!(r >= 0.0) || r >= 1.0) r = 0.0;  // keep scripted values inside [0, 1)
    return r;
}

// With n = 6 and k = 1, a value of 0.5 gives floor(3.0) + 1 = 4.
int draw(int n, int k) { return static_cast<int>(std::floor(next() * n)) + k; }

void setSeed(unsigned seed)
{
    src().custom = nullptr;
    src().engine.seed(seed);
}

void setScript(std::vector<double> values)
{
    auto shared = std::make_shared<std::vector<double>>(std::move(values));
    // Held by pointer so that copies of the function share one position.
    auto index = std::make_shared<size_t>(0);
    src().custom = [shared, index] {
        if (shared->empty()) return 0.0;
        double v = (*shared)[*index % shared->size()];
        ++*index;
        return v;
    };
}

void setSource(std::function<double()> source) { src().custom = std::move(source); }

void useDefault() { src().custom = nullptr; }
}
