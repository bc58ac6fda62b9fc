#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The list of the shipped files with their sizes and hashes, written into the shipped tree by the
// asset build, so that a start can tell a whole install from one with a file missing, cut short
// or changed. One line per file: the FNV-1a 64 hash in hexadecimal, the size in bytes and the
// path relative to the tree ('/' between folders), in the order of the paths.
class AssetManifest {
public:
    static constexpr const char* kFileName = "asset-manifest.txt";

    static std::uint64_t hashOf(std::string_view bytes);

    // The manifest of every regular file under `root` (the manifest itself and the names in
    // `optional` left out: files the game does without). Empty, with `problem` set, when a file
    // cannot be read.
    static std::string describe(const std::string& root, const std::vector<std::string>& optional,
                                std::string& problem);
    // What keeps the tree under `root` from matching its manifest, one line per file missing or
    // differing (a missing or unreadable manifest is one such line); empty when all is whole.
    static std::vector<std::string> problems(const std::string& root);

private:
    struct Entry {
        std::uint64_t hash = 0;
        std::uintmax_t size = 0;
        std::string path;
    };
    static bool parseLine(const std::string& line, Entry& entry);
};

} // namespace engine
