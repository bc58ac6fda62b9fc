#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <vector>

// The warnings and errors in the game's log during a run of battles. The game traces every dodge
// roll, shot and unit it makes; those routine lines are dropped, and every other line (a missing
// movement, a picture that cannot be read, a failed database statement, ...) is counted, so that
// damaged data can never change the figures without a word. Lines are kept once each, in the
// order they first appeared, with how often they came.
class LogDigest {
public:
    static constexpr std::size_t kShownLines = 10;

    struct Line {
        std::string text;
        long count = 0;
    };

    // Every line of a captured log text.
    void take(const std::string& logText);
    // Another digest of the same run (a worker process's).
    void merge(const LogDigest& other);

    long count() const { return m_count; }
    // The first kShownLines different lines.
    const std::vector<Line>& lines() const { return m_lines; }
    // Empty when there is nothing to report; else a count and the first lines, for stderr.
    std::string report(const std::string& prefix) const;

    // As text lines that `read` takes back, for handing a digest from a worker to its parent.
    void write(std::ostream& out) const;
    // True when `line` was one of those lines (then it is taken into this digest); the lines of a
    // damaged worker file are not, and are left to the caller.
    bool read(const std::string& line);

    // The game's own tracing: a line it prints whatever the data, not a warning.
    static bool isRoutine(const std::string& line);

private:
    // Counts a line among the shown ones (the total is kept apart).
    void keep(const std::string& text, long count);
    bool showsEveryLine() const;

    long m_count = 0;
    std::vector<Line> m_lines;
};
