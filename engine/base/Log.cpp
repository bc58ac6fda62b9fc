/*
 * Formats log lines and sends them either to the capture now in force or to the printed output,
 * where repeats are folded before writing. Finished lines from log, and from trace when verbose,
 * pass through emitLogLine, which makes that choice. The output stream and the folding state of
 * printed lines are shared by the process, so emitting, flushing and switching files take one
 * mutex around them.
 */
#include "engine/base/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/base/LogRepeats.h"

namespace engine {

namespace {

bool s_verbose = false;

std::mutex& outputMutex()
{
    static std::mutex mutex;
    return mutex;
}

// Where printed lines go: stderr until a log file is set.
std::FILE*& output()
{
    static std::FILE* file = stderr;
    return file;
}

void printHeldBackAtExit()
{
    flushLogRepeats();
}

// The folding of the printed lines; what is held back at exit is printed then.
LogRepeats& printedRepeats()
{
    static LogRepeats* repeats = [] {
        std::atexit(&printHeldBackAtExit);
        // Never deleted, so the handler registered above still finds it whole at exit.
        return new LogRepeats();
    }();
    return *repeats;
}

// Call with outputMutex held. Flushing after each write gets the text out of the stream's buffer
// even if the process dies right after.
void print(const std::string& text)
{
    if (!text.empty()) {
        std::fputs(text.c_str(), output());
        std::fflush(output());
    }
}

std::string formatLine(const char* format, va_list args)
{
    va_list copy;
    // The measuring pass uses up its argument list, so it gets a copy and leaves args for the
    // writing pass. For "x=%d" with 42 it measures 4, the buffer gets 5 with the terminator, and 4
    // are kept before the newline.
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string line;
    if (length > 0) {
        std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, args);
        line.assign(buffer.data(), static_cast<std::size_t>(length));
    }
    if (line.empty() || line.back() != '\n') {
        line.push_back('\n');
    }
    return line;
}

// O_NONBLOCK: a pipe named as the log file must not hang the launch waiting for a reader.
int openPlainFileForAppending(const std::string& path, std::string& problem)
{
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0644);
    if (descriptor < 0) {
        // A pipe nobody reads answers ENXIO to a writer that will not wait.
        problem = errno == ELOOP   ? "it is a symbolic link, which is not followed"
                  : errno == ENXIO ? "it is not a plain file"
                                   : std::strerror(errno);
        return -1;
    }
    // Asks the open descriptor, not the path, so the answer is about the very file that will be
    // written. This also catches a pipe that does have a reader.
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        problem = "it is not a plain file";
        ::close(descriptor);
        return -1;
    }
    ::fcntl(descriptor, F_SETFL, O_APPEND);
    // F_SETFL sets the status flags as a whole: naming O_APPEND alone took O_NONBLOCK off again.
    return descriptor;
}

} // namespace

void emitLogLine(const std::string& line)
{
    if (LogCapture* capture = LogCapture::s_current) {
        capture->take(line);
        return;
    }
    const std::lock_guard<std::mutex> lock(outputMutex());
    print(printedRepeats().take(line));
}

void log(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const std::string line = formatLine(format, args);
    va_end(args);
    emitLogLine(line);
}

void trace(const char* format, ...)
{
    if (!s_verbose) {
        return;
    }
    va_list args;
    va_start(args, format);
    const std::string line = formatLine(format, args);
    va_end(args);
    emitLogLine(line);
}

void setVerbose(bool verbose)
{
    s_verbose = verbose;
}

bool isVerbose()
{
    return s_verbose;
}

bool setLogFile(const std::string& path, std::string& problem)
{
    const int descriptor = openPlainFileForAppending(path, problem);
    if (descriptor < 0) {
        return false;
    }
    std::FILE* file = ::fdopen(descriptor, "a");
    if (!file) {
        // Read before close, which may change errno. Once fdopen succeeds, the stream owns the
        // descriptor instead.
        problem = std::strerror(errno);
        ::close(descriptor);
        return false;
    }
    const std::lock_guard<std::mutex> lock(outputMutex());
    // What was held back belongs to where the lines went so far.
    print(printedRepeats().flush());
    // Closes just a file set by an earlier call; stderr is left open.
    if (output() != stderr) {
        std::fclose(output());
    }
    output() = file;
    return true;
}

void flushLogRepeats()
{
    if (LogCapture* capture = LogCapture::s_current) {
        capture->flushRepeats();
        return;
    }
    const std::lock_guard<std::mutex> lock(outputMutex());
    print(printedRepeats().flush());
}

} // namespace engine
