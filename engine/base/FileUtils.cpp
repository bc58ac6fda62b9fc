/*
 * Finds and reads files, and replaces them so that a crash leaves the old content or the new.
 * Reading first turns a relative name into a full path through the search paths, while writing
 * takes its path as given. New content goes to a temporary sibling, is forced to the disk and
 * renamed into place, and then the folder holding the entry is synced; writing a folder builds on
 * writing files in the same order. The single instance holds the writable folder and the search
 * paths, whose trailing slash lets a name be appended directly.
 */
#include "engine/base/FileUtils.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include "engine/base/BrowserStorage.h"
#include "engine/base/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
std::string withTrailingSlash(std::string folder)
{
    if (!folder.empty() && folder.back() != '/') {
        folder.push_back('/');
    }
    return folder;
}
} // namespace

FileUtils* FileUtils::getInstance()
{
    static FileUtils s_instance;
    return &s_instance;
}

FileUtils::FileUtils()
{
    m_writablePath = withTrailingSlash(fs::temp_directory_path().string());
}

bool FileUtils::setWritablePath(const std::string& folder)
{
    std::error_code error;
    fs::create_directories(folder, error);
    // The folder itself is tested, because create_directories also returns false for one that
    // exists already. On failure the former writable path stays in use.
    if (!fs::is_directory(folder)) {
        log("engine: cannot create the writable folder %s: %s", folder.c_str(), error.message().c_str());
        return false;
    }
    m_writablePath = withTrailingSlash(folder);
    return true;
}

void FileUtils::addSearchPath(const std::string& folder)
{
    // Kept absolute: a relative folder would be looked up again under itself when a found path is
    // read, and would move with every change of the working folder.
    std::error_code error;
    // An empty folder stays empty, so names are then tried against the working folder. Otherwise
    // "/game/bin/../data" is stored as "/game/data/"; the ".." is folded by text alone, without
    // looking at links.
    const fs::path absolute = folder.empty() ? fs::path(folder) : fs::absolute(folder, error);
    m_searchPaths.push_back(withTrailingSlash(error ? folder : absolute.lexically_normal().string()));
}

void FileUtils::setSearchPaths(const std::vector<std::string>& folders)
{
    m_searchPaths.clear();
    for (const auto& folder : folders) {
        addSearchPath(folder);
    }
}

bool FileUtils::isPackagedName(std::string_view name)
{
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos) {
        return false;
    }
    std::size_t start = 0;
    // Segments are compared whole, so "a/../b" is refused at its second one while "..a" passes.
    // The last segment has no slash after it: min turns npos into the length, which moves `start`
    // past the end and stops the loop.
    while (start <= name.size()) {
        const std::size_t slash = std::min(name.find('/', start), name.size());
        if (name.substr(start, slash - start) == "..") {
            return false;
        }
        start = slash + 1;
    }
    return true;
}

std::string FileUtils::fullPathForFilename(const std::string& name) const
{
    if (name.empty()) {
        return {};
    }
    // An absolute path skips the name check and the search: it only has to be an existing regular
    // file.
    if (name.front() == '/') {
        return isFileExist(name) ? name : std::string();
    }
    if (!isPackagedName(name)) {
        log("engine: refused the file name '%s': shipped files are named by paths inside the asset tree, "
            "without backslashes or \"..\"",
            name.c_str());
        return {};
    }
    for (const auto& folder : m_searchPaths) {
        std::string candidate = folder + name;
        if (isFileExist(candidate)) {
            return candidate;
        }
    }
    return {};
}

bool FileUtils::isFileExist(const std::string& path) const
{
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool FileUtils::isFileReadable(const std::string& path) const
{
    std::FILE* file = std::fopen(path.c_str(), "r");
    if (!file) {
        return false;
    }
    std::fclose(file);
    return true;
}

bool FileUtils::isLinkLeavingItsFolder(const std::string& path)
{
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(path, error))) {
        return false;
    }
    // Both sides are resolved, so a folder that is itself reached through a link still compares
    // equal. A link in /data to /data/b.json stays inside; one to /etc/b.json has the parent /etc
    // and leaves. What cannot be resolved counts as leaving.
    const fs::path folder = fs::canonical(fs::path(path).parent_path(), error);
    if (error) {
        return true;
    }
    const fs::path target = fs::canonical(path, error);
    return error || target.parent_path() != folder;
}

bool FileUtils::isLinkOutOfWritableFolder(const std::string& path) const
{
    // The writable path ends with a slash, so the parent_path of "/data/game/" is "/data/game",
    // just as for "/data/game/a.json": the link test applies to files lying directly in that
    // folder.
    return fs::path(path).parent_path() == fs::path(m_writablePath).parent_path() && isLinkLeavingItsFolder(path);
}

std::optional<std::string> FileUtils::readFile(const std::string& path) const
{
    const std::string full = path.empty() || path.front() == '/' ? path : fullPathForFilename(path);
    if (full.empty()) {
        return std::nullopt;
    }
    if (isLinkOutOfWritableFolder(full)) {
        log("engine: refused to read %s: it is a link leading out of the data folder", full.c_str());
        return std::nullopt;
    }
    std::ifstream in(full, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    // Inserting an empty file sets only the fail bit of `content`, which is not tested, so an
    // empty file gives an empty string and not nothing.
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) {
        return std::nullopt;
    }
    return content.str();
}

namespace {
// Writes all of `content` to the open descriptor and forces it to the disk.
bool writeAndSync(int descriptor, const std::string& content)
{
    std::size_t written = 0;
    while (written < content.size()) {
        // One call may take only part: when 4096 of 10000 bytes are accepted, the next starts at
        // offset 4096 with 5904 left. A call interrupted by a signal before it wrote anything is
        // repeated.
        const ssize_t n = ::write(descriptor, content.data() + written, content.size() - written);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return ::fsync(descriptor) == 0;
}

// The rename itself lives in the folder's entry list, which reaches the disk with the folder.
void syncFolderOf(const std::string& path)
{
    const std::string folder = fs::path(path).parent_path().string();
    const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}
} // namespace

bool FileUtils::writeFileAtomically(const std::string& path, const std::string& content) const
{
    // The new content is on the disk before it takes the old file's name, so a crash or a power
    // cut leaves the old file or the new one; a failed write leaves no temporary file behind.
    const std::string temporary = path + ".tmp";
    // A new file of our own, never one that stands there already: a temporary file left by a
    // crash goes, and a link put in its place is neither followed nor written through.
    ::unlink(temporary.c_str());
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        log("engine: cannot write %s: %s", temporary.c_str(), std::strerror(errno));
        return false;
    }
    const bool written = writeAndSync(descriptor, content);
    // Saved at once, since close may overwrite errno.
    const int writeError = errno;
    const bool closed = ::close(descriptor) == 0;
    std::error_code error;
    if (!written || !closed) {
        log("engine: writing %s failed: %s; %s is unchanged", temporary.c_str(),
            std::strerror(written ? errno : writeError), path.c_str());
        fs::remove(temporary, error);
        return false;
    }
    // The temporary file lies in the same folder, so the rename stays within one file system and
    // replaces the old file in one step.
    fs::rename(temporary, path, error);
    if (error) {
        log("engine: cannot replace %s: %s", path.c_str(), error.message().c_str());
        fs::remove(temporary, error);
        return false;
    }
    syncFolderOf(path);
#ifdef __EMSCRIPTEN__
    BrowserStorage::keepWrites();
#endif
    return true;
}

bool FileUtils::writeFolderAtomically(const std::string& folder,
                                      const std::vector<std::pair<std::string, std::string>>& files) const
{
    std::error_code error;
    // symlink_status looks at the entry itself, so even a link to nowhere counts as existing.
    if (fs::exists(fs::symlink_status(folder, error))) {
        log("engine: cannot make the folder %s: it exists already", folder.c_str());
        return false;
    }
    const std::string temporary = folder + ".tmp";
    // Leftovers must go first: create_directories returns false for a folder that is already
    // there, which counts as a failure here.
    fs::remove_all(temporary, error);
    if (!fs::create_directories(temporary, error)) {
        log("engine: cannot make the folder %s: %s", temporary.c_str(), error.message().c_str());
        return false;
    }
    bool written = true;
    for (const auto& [name, content] : files) {
        // After the first failure the short circuit skips the remaining files. The names must be
        // plain, as no subfolders are made for them.
        written = written && writeFileAtomically(temporary + "/" + name, content);
    }
    if (written) {
        // The parent_path of "save.tmp/." is "save.tmp", so this syncs the new folder itself,
        // before it gets its final name.
        syncFolderOf(temporary + "/.");
        fs::rename(temporary, folder, error);
        if (error) {
            log("engine: cannot make the folder %s: %s", folder.c_str(), error.message().c_str());
        }
    }
    if (!written || error) {
        fs::remove_all(temporary, error);
        return false;
    }
    syncFolderOf(folder);
    return true;
}

std::vector<std::string> FileUtils::folderNames(const std::string& folder)
{
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        // is_directory follows links, hence the second test.
        if (entry->is_directory(error) && !entry->is_symlink(error)) {
            names.push_back(entry->path().filename().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool FileUtils::removeAll(const std::string& path)
{
    std::error_code error;
    // A path that does not exist is no error here, so removing it returns true.
    fs::remove_all(path, error);
    if (error) {
        log("engine: cannot remove %s: %s", path.c_str(), error.message().c_str());
        return false;
    }
    syncFolderOf(path);
    return true;
}

std::string FileUtils::timeStamp()
{
    char stamp[32];
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d-%H%M%S", &local);
    return stamp;
}

std::string FileUtils::datedName(const std::string& path)
{
    const std::string dated = path + ".damaged-" + timeStamp();
    std::string aside = dated;
    std::error_code error;
    // Two files set aside within one second would get the same name; the later ones end in "-2",
    // "-3" and so on.
    for (int copy = 2; fs::exists(fs::symlink_status(aside, error)); ++copy) {
        aside = dated + "-" + std::to_string(copy);
    }
    return aside;
}

std::optional<std::string> FileUtils::moveAside(const std::string& path, std::string& problem) const
{
    const std::string aside = datedName(path);
    std::error_code error;
    fs::rename(path, aside, error);
    if (error) {
        problem = error.message();
        return std::nullopt;
    }
    return aside;
}

std::optional<std::string> FileUtils::keepCopy(const std::string& path, std::string& problem) const
{
    const std::string copy = datedName(path);
    std::error_code error;
    // Without options copy_file fails when the target exists, so no earlier copy is overwritten.
    fs::copy_file(path, copy, error);
    if (error) {
        problem = error.message();
        return std::nullopt;
    }
    return copy;
}

std::string FileUtils::executableFolder()
{
    std::error_code error;
    // On Linux this link names the running program; where it cannot be read, the working folder
    // stands in.
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (error) {
        return withTrailingSlash(fs::current_path(error).string());
    }
    return withTrailingSlash(self.parent_path().string());
}

std::optional<std::string> FileUtils::homeFolder()
{
    const char* home = std::getenv("HOME");
    if (home && *home) {
        return std::string(home);
    }
    const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when it knows no limit; the buffer then starts at 16384 bytes, and it
    // doubles for as long as the entry does not fit (ERANGE).
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    while (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE) {
        buffer.resize(buffer.size() * 2);
    }
    if (!found || !found->pw_dir || *found->pw_dir == '\0') {
        return std::nullopt;
    }
    // Copied out, because pw_dir points into the local buffer.
    return std::string(found->pw_dir);
}

std::optional<std::string> FileUtils::defaultWritableFolder(const std::string& appName)
{
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome) {
        return withTrailingSlash(std::string(dataHome)) + appName + "/";
    }
    const auto home = homeFolder();
    if (!home) {
        return std::nullopt;
    }
    // With the home "/home/user" and the name "game" this gives "/home/user/.local/share/game/".
    // Nothing is created here; setWritablePath does that.
    return withTrailingSlash(*home) + ".local/share/" + appName + "/";
}

} // namespace engine
