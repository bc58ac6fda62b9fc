#pragma once

#include <string>

namespace engine {

// Keeps a second process off a folder while this one works in it: an advisory lock (flock) on a
// file in the folder, held from construction to destruction. The system drops it when the process
// ends, however it ends, so a process that was killed never leaves the folder locked. The file
// also names the holder's process id, for the message of the process that is turned away.
class FolderLock {
public:
    static constexpr const char* kFileName = "instance.lock";

    enum class State {
        Held,           // this process holds the folder
        HeldByAnother,  // another process does: getHolder() names it when it could be read
        Unavailable,    // no lock file could be opened (getProblem() says why); nobody holds one
    };

    // Tries once, without waiting. `folder` must exist.
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    State getState() const { return m_state; }
    // The process id written by the process holding the lock; 0 when unknown.
    long getHolder() const { return m_holder; }
    const std::string& getProblem() const { return m_problem; }
    const std::string& getPath() const { return m_path; }

private:
    void noteHolder();
    void writeOwnId();

    std::string m_path;
    int m_fd = -1;
    State m_state = State::Unavailable;
    long m_holder = 0;
    std::string m_problem;
};

} // namespace engine
