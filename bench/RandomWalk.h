#pragma once

// The data every line benchmark draws: a random walk of N points at X = 0, 1, 2, ..., the
// same for a given seed in every benchmark and every library.

#include <algorithm>
#include <map>
#include <random>
#include <utility>
#include <vector>

namespace lxbench {

struct TWalk
{
    std::vector<double> X;
    std::vector<double> Y;
    double YMin = 0;
    double YMax = 0;
};

inline const TWalk &Walk(int N, unsigned Seed = 1)
{
    static std::map<std::pair<int, unsigned>, TWalk> cache;
    TWalk &w = cache[{N, Seed}];
    if (!w.X.empty())
        return w;
    std::mt19937 random(Seed);
    std::normal_distribution<double> step(0, 1);
    double y = 0;
    for (int i = 0; i < N; ++i) {
        w.X.push_back(i);
        w.Y.push_back(y);
        w.YMin = std::min(w.YMin, y);
        w.YMax = std::max(w.YMax, y);
        y += step(random);
    }
    return w;
}

// The X range shown: everything, or 1 % of it in the middle.
inline std::pair<double, double> XRange(int N, bool Zoomed)
{
    if (!Zoomed)
        return {0, N - 1.0};
    const double lo = 0.45 * (N - 1);
    return {lo, lo + 0.01 * (N - 1)};
}

} // namespace lxbench
