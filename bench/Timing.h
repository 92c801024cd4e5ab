// SPDX-License-Identifier: MIT
#pragma once
// Timing shared by the headless benchmarks.
#include <QElapsedTimer>
#include <algorithm>
#include <functional>
#include <vector>

// Median nanoseconds per call of work, over repeats of a batch of calls.
inline double nanosPerCall(const std::function<void()>& work, int batch, int repeats = 15)
{
    std::vector<double> samples;
    for (int r = 0; r < repeats; ++r) {
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < batch; ++i)
            work();
        samples.push_back(double(clock.nsecsElapsed()) / batch);
    }
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}
