#pragma once

#include <cstddef>
#include <vector>

namespace bench {

// The measured times of one run, in any one unit, summed up by their median, a percentile and
// the slowest.
class Samples {
public:
    void add(double value) { m_values.push_back(value); }
    std::size_t count() const { return m_values.size(); }
    bool empty() const { return m_values.empty(); }

    // The middle one for an odd count, the mean of the two middle ones for an even count; 0 when
    // there are none (as for the others).
    double median() const;
    // The nearest-rank percentile: the smallest value that `percent` % of the samples do not exceed.
    double percentile(double percent) const;
    double worst() const;
    // The least value: the slowest, where the samples are speeds.
    double smallest() const;
    double total() const;

private:
    std::vector<double> sorted() const;

    std::vector<double> m_values;
};

} // namespace bench
