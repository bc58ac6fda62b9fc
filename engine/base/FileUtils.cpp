#include "engine/base/FileUtils.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include <unistd.h>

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
    if (!fs::is_directory(folder)) {
        log("engine: cannot create the writable folder %s: %s", folder.c_str(), error.message().c_str());
        return false;
    }
    m_writablePath = withTrailingSlash(folder);
    return true;
}

void FileUtils::addSearchPath(const std::string& folder)
{
    m_searchPaths.push_back(withTrailingSlash(folder));
}

void FileUtils::setSearchPaths(const std::vector<std::string>& folders)
{
    m_searchPaths.clear();
    for (const auto& folder : folders) {
        addSearchPath(folder);
    }
}

std::string FileUtils::fullPathForFilename(const std::string& name) const
{
    if (name.empty()) {
        return {};
    }
    if (name.front() == '/') {
        return isFileExist(name) ? name : std::string();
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

std::optional<std::string> FileUtils::readFile(const std::string& path) const
{
    const std::string full = path.empty() || path.front() == '/' ? path : fullPathForFilename(path);
    if (full.empty()) {
        return std::nullopt;
    }
    std::ifstream in(full, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) {
        return std::nullopt;
    }
    return content.str();
}

bool FileUtils::writeFileAtomically(const std::string& path, const std::string& content) const
{
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) {
            log("engine: cannot write %s", temporary.c_str());
            return false;
        }
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        out.flush();
        if (!out) {
            log("engine: writing %s failed", temporary.c_str());
            return false;
        }
    }
    std::error_code error;
    fs::rename(temporary, path, error);
    if (error) {
        log("engine: cannot replace %s: %s", path.c_str(), error.message().c_str());
        fs::remove(temporary, error);
        return false;
    }
    return true;
}

std::string FileUtils::executableFolder()
{
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (error) {
        return withTrailingSlash(fs::current_path(error).string());
    }
    return withTrailingSlash(self.parent_path().string());
}

std::string FileUtils::defaultWritableFolder(const std::string& appName)
{
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome) {
        return withTrailingSlash(std::string(dataHome)) + appName + "/";
    }
    const char* home = std::getenv("HOME");
    if (home && *home) {
        return withTrailingSlash(std::string(home)) + ".local/share/" + appName + "/";
    }
    return withTrailingSlash(fs::temp_directory_path().string()) + appName + "/";
}

} // namespace engine
