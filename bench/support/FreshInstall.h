#pragma once

#include <filesystem>
#include <string>

namespace bench {

// Where a benchmark's game keeps its data: a folder of this run, so that a measurement never
// reads nor changes a player's saves and two runs side by side do not share one. The file
// utilities and settings point at it for what the game writes and at the asset tree for what it
// reads, as a player's installation is laid out. The folder is removed with this object.
class FreshInstall {
public:
    // Installed: the shipped databases installed as the game's first launch installs them.
    // Empty: nothing installed, for a benchmark that measures the first launch itself.
    enum class Files { Installed, Empty };

    // zorvanel-<name>-<process id> in the temporary folder, made anew. Ends the process with a
    // message when the folder cannot be written or the asset tree has no databases.
    FreshInstall(const std::filesystem::path& assets, const std::string& name, Files files = Files::Installed);
    ~FreshInstall();
    FreshInstall(const FreshInstall&) = delete;
    FreshInstall& operator=(const FreshInstall&) = delete;

    const std::filesystem::path& folder() const { return m_folder; }

    // Takes "--assets <folder>" out of the arguments; the build's asset tree when there is none.
    static std::filesystem::path takeAssetFolder(int& argc, char** argv);

private:
    [[noreturn]] void fail(const std::string& why);

    std::filesystem::path m_folder;
};

} // namespace bench
