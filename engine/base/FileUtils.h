#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// The game's only way to the file system: the writable folder where progress lives, and the
// search paths where shipped files are found.
class FileUtils {
public:
    static FileUtils* getInstance();

    // Always ends with '/'. Created when missing.
    const std::string& getWritablePath() const { return m_writablePath; }
    bool setWritablePath(const std::string& folder);

    // Search paths are tried in the order they were added, each made absolute when it is added;
    // a name that is already absolute is used as it is.
    void addSearchPath(const std::string& folder);
    void setSearchPaths(const std::vector<std::string>& folders);
    const std::vector<std::string>& getSearchPaths() const { return m_searchPaths; }

    // Whether `name` can name a shipped file: a relative path that stays inside the asset tree
    // (not empty, no leading '/', no backslash, no NUL, no ".." segment). Every reader checks the
    // names its data files hold with it, and every look-up in the search paths does.
    static bool isPackagedName(std::string_view name);

    // The first existing file named `name` in the search paths, or "" when there is none or the
    // name could reach outside them (logged).
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& path) const;
    // Whether the file can be opened for reading now.
    bool isFileReadable(const std::string& path) const;

    // Whether `path` is a symbolic link whose target is not in the folder that holds the link
    // (or is nowhere). Such a file was put there by something else: the game never reads or
    // writes through it.
    static bool isLinkLeavingItsFolder(const std::string& path);

    // The whole content of `path` (a full path, or a name resolved through the search paths);
    // empty when it cannot be read, and when it is a file of the writable folder that links out
    // of it (logged).
    std::optional<std::string> readFile(const std::string& path) const;
    // Writes through a temporary file, forced to the disk, and a rename, so a crash never leaves
    // half a file; a failed write removes the temporary file and leaves the old one.
    bool writeFileAtomically(const std::string& path, const std::string& content) const;

    // Makes the folder `folder` holding `files` (name, content), whole or not at all: the files
    // are written into "<folder>.tmp" (what a kill left there goes first), each forced to the
    // disk, and that folder renamed into place, so `folder` never holds part of them. False
    // (logged) when `folder` exists already or a write fails; nothing is left behind then.
    bool writeFolderAtomically(const std::string& folder,
                               const std::vector<std::pair<std::string, std::string>>& files) const;
    // The names of the folders in `folder`, sorted; links are left out (the game never reads
    // through one). Empty when there are none or it cannot be read.
    static std::vector<std::string> folderNames(const std::string& folder);
    // Removes the file or the folder with all it holds; false (logged) when something stays.
    static bool removeAll(const std::string& path);
    // The local date and time now as "2027-01-04-065300", for names that sort by their age.
    static std::string timeStamp();

    // Renames a damaged file to "<path>.damaged-<local date and time>" (a number added when that
    // name is taken), so that it is kept for a person to look at. The new name, or nothing with
    // `problem` set when the rename failed.
    std::optional<std::string> moveAside(const std::string& path, std::string& problem) const;
    // Copies the file to the same dated name before something mends it in place, so that what
    // was there is kept for a person to look at. The copy's name, or nothing with `problem` set.
    std::optional<std::string> keepCopy(const std::string& path, std::string& problem) const;

    // The folder of the running executable, with a trailing '/'.
    static std::string executableFolder();
    // The default writable folder: $XDG_DATA_HOME/<app>/ or ~/.local/share/<app>/, where ~ is
    // $HOME or, without it, the home the system's user database gives; nothing when neither
    // names one (never a shared folder another user could have made first).
    static std::optional<std::string> defaultWritableFolder(const std::string& appName);
    // $HOME, else the user's home in the system's user database; nothing when neither has one.
    static std::optional<std::string> homeFolder();

private:
    FileUtils();
    // "<path>.damaged-<local date and time>", with a number added when that name is taken.
    static std::string datedName(const std::string& path);
    bool isLinkOutOfWritableFolder(const std::string& path) const;

    std::string m_writablePath;
    std::vector<std::string> m_searchPaths;
};

} // namespace engine
