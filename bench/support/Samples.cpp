/*
 * Works out a run's figures from its stored values, which keep the order they were added in:
 * median and percentile sort a copy on each call.
 */
#include "Samples.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace bench {

std::vector<double> Samples::sorted() const
{
    std::vector<double> values = m_values;
    std::sort(values.begin(), values.end());
    return values;
}

double Samples::median() const
{
    if (m_values.empty()) {
        return 0.0;
    }
    const std::vector<double> values = sorted();
    const std::size_t mid = values.size() / 2;
    // 1, 4, 2, 3 sort to 1, 2, 3, 4; mid is 2, which gives (2 + 3) / 2 = 2.5.
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2.0;
}

double Samples::percentile(double percent) const
{
    if (m_values.empty()) {
        return 0.0;
    }
    const std::vector<double> values = sorted();
    const double rank = std::ceil(std::clamp(percent, 0.0, 100.0) / 100.0 * static_cast<double>(values.size()));
    // Ranks count from 1, so 0 % is raised to the first value.
    return values[static_cast<std::size_t>(std::max(rank, 1.0)) - 1];
}

double Samples::worst() const
{
    return m_values.empty() ? 0.0 : *std::max_element(m_values.begin(), m_values.end());
}

double Samples::smallest() const
{
    return m_values.empty() ? 0.0 : *std::min_element(m_values.begin(), m_values.end());
}

double Samples::total() const
{
    return std::accumulate(m_values.begin(), m_values.end(), 0.0);
}

} // namespace bench
