#pragma once

#include <filesystem>
#include <string>

// Where a benchmark's game keeps its data: a folder of this run, so that a measurement never
// reads nor changes a player's saves and two runs side by side do not share one.
namespace bench {

// zorvanel-<name>-<process id> in the temporary folder, emptied and made anew.
std::filesystem::path runFolder(const std::string& name);
// Points the file utilities and settings at `folder` for what the game writes and at the asset
// tree for what it reads, as a player's installation is laid out; false (with the engine's log
// line) when the folder cannot be written.
bool useFolders(const std::filesystem::path& assets, const std::filesystem::path& folder);
// A fresh install in runFolder(name): copies of the shipped "game" and "save.db", with
// useFolders. Ends the process with a message when the build has no databases; the caller
// removes the folder.
std::filesystem::path freshInstall(const std::filesystem::path& assets, const std::string& name);

} // namespace bench
