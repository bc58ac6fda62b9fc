#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// Thrown inside our readers when a file breaks its format; every reader catches it at its entry
// point, logs it and returns an empty result, so it never reaches a caller.
class FormatError : public std::runtime_error {
public:
    explicit FormatError(const std::string& problem) : std::runtime_error(problem) {}
};

} // namespace engine
