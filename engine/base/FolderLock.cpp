#include "engine/base/FolderLock.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {

FolderLock::FolderLock(const std::string& folder)
    : m_path((std::filesystem::path(folder) / kFileName).string())
{
    // Never through a link: the lock file is ours, in the folder, or there is none.
    m_fd = ::open(m_path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (m_fd < 0) {
        m_problem = std::strerror(errno);
        return;
    }
    if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0) {
        m_state = State::Held;
        writeOwnId();
        return;
    }
    if (errno == EWOULDBLOCK) {
        m_state = State::HeldByAnother;
        noteHolder();
    } else {
        m_problem = std::strerror(errno);
    }
    ::close(m_fd);
    m_fd = -1;
}

FolderLock::~FolderLock()
{
    if (m_fd >= 0) {
        ::close(m_fd);  // releases the lock; the file stays, as harmless as an unlocked one
    }
}

void FolderLock::noteHolder()
{
    char text[32] = {};
    const ssize_t length = ::pread(m_fd, text, sizeof text - 1, 0);
    if (length <= 0) {
        return;
    }
    char* end = nullptr;
    const long pid = std::strtol(text, &end, 10);
    m_holder = end != text && pid > 0 ? pid : 0;
}

void FolderLock::writeOwnId()
{
    const std::string id = std::to_string(::getpid()) + "\n";
    if (::ftruncate(m_fd, 0) != 0 || ::pwrite(m_fd, id.data(), id.size(), 0) != static_cast<ssize_t>(id.size())) {
        m_problem = std::strerror(errno);  // the lock holds all the same; only the holder's name is missing
    }
}

} // namespace engine
