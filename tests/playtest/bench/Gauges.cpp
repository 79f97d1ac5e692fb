/*
 * Reads the steady clock and Linux's record of this process's peak resident memory, and reduces a
 * set of readings to a quantile or a mean.
 */
#include "playtest/bench/Gauges.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <numeric>
#include <stdexcept>
#include <string>

namespace playtest {

double NowMilliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double PeakResidentMegabytes() {
    // Not `getrusage`, whose peak a process inherits from the one that started it.
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        if (double kilobytes = 0; word == "VmHWM:" && status >> kilobytes) {
            return kilobytes / 1024;
        }
    }
    throw std::runtime_error("the system does not tell the resident memory");
}

// Takes the nearest rank and does not interpolate. Of five readings, a share of 0.5 gives
// ceil(2.5) - 1 = 2, the third smallest; a share of 0 would give -1, which is raised to 0.
double Samples::Quantile(double share) const {
    RequireReadings();
    std::vector<double> sorted = values_;
    std::sort(sorted.begin(), sorted.end());
    return sorted[std::max(static_cast<int>(std::ceil(share * Count())) - 1, 0)];
}

double Samples::Mean() const {
    RequireReadings();
    return std::accumulate(values_.begin(), values_.end(), 0.0) / Count();
}

void Samples::RequireReadings() const {
    if (values_.empty()) {
        throw std::runtime_error("nothing was measured");
    }
}

} // namespace playtest
