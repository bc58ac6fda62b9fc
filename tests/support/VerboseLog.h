#pragma once

#include "engine/base/Log.h"

// The game's trace lines are logged only with verbose output on (--verbose): a test that reads
// them turns it on for as long as it lives.
class VerboseLog {
public:
    VerboseLog() : m_wasVerbose(engine::isVerbose()) { engine::setVerbose(true); }
    ~VerboseLog() { engine::setVerbose(m_wasVerbose); }
    VerboseLog(const VerboseLog&) = delete;
    VerboseLog& operator=(const VerboseLog&) = delete;

private:
    bool m_wasVerbose;
};
