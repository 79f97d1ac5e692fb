#pragma once

#include <vector>

namespace playtest {

/// On a clock that all processes share.
double NowMilliseconds();

/// The most memory that this process has had resident.
double PeakResidentMegabytes();

/// Readings of one quantity. Asking an empty set for a figure throws.
class Samples {
public:
    void Add(double value) { values_.push_back(value); }
    int Count() const { return static_cast<int>(values_.size()); }

    /// The reading that this share of them, from 0 to 1, does not exceed.
    double Quantile(double share) const;
    double Median() const { return Quantile(0.5); }
    double Most() const { return Quantile(1); }
    double Mean() const;

private:
    void RequireReadings() const;

    std::vector<double> values_;
};

} // namespace playtest
