/*
 * Lists a shipped tree and checks it against that list. Describing walks the tree, reads each
 * listed file whole and turns it into one text line; checking goes from the lines back to the
 * files on disk, so a file that no line names is not reported. Both directions share the hash and
 * the file reader, and the line writer and the parser must keep to one format. Nothing is kept
 * between calls.
 */
#include "engine/base/AssetManifest.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "engine/base/FileUtils.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t kFnvOffset = 0xcbf29ce484222325ull;
constexpr std::uint64_t kFnvPrime = 0x100000001b3ull;

std::optional<std::string> contentOf(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::string bytes;
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (!error) {
        bytes.resize(static_cast<std::size_t>(size));
        file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        bytes.resize(static_cast<std::size_t>(file.gcount()));
    }
    return bytes;
}

std::string lineOf(std::uint64_t hash, std::uintmax_t size, const std::string& path)
{
    // Holds the longest head: 16 hash digits, a space, up to 20 digits of a 64-bit size, a space
    // and the closing NUL make 39.
    char head[48];
    std::snprintf(head, sizeof head, "%016" PRIx64 " %ju ", hash, size);
    return head + path + "\n";
}

} // namespace

std::uint64_t AssetManifest::hashOf(std::string_view bytes)
{
    std::uint64_t hash = kFnvOffset;
    for (unsigned char byte : bytes) {
        // The xor comes before the multiplication, as FNV-1a needs, and the product wraps modulo
        // 2^64. The bytes are unsigned because a sign-extended one would flip the upper bits too.
        // No bytes give kFnvOffset itself, so an empty file is listed as cbf29ce484222325 with
        // size 0.
        hash = (hash ^ byte) * kFnvPrime;
    }
    return hash;
}

std::string AssetManifest::describe(const std::string& root, const std::vector<std::string>& optional,
                                    std::string& problem)
{
    std::vector<std::string> paths;
    std::error_code error;
    // A root that cannot be opened and a step that fails both end the loop with the error set, so
    // a list cut short never passes for a whole one.
    for (fs::recursive_directory_iterator it(root, fs::directory_options::follow_directory_symlink, error), end;
         !error && it != end; it.increment(error)) {
        if (!it->is_regular_file()) {
            continue;
        }
        const std::string path = it->path().lexically_relative(root).generic_string();
        if (path != kFileName && std::find(optional.begin(), optional.end(), path) == optional.end()) {
            paths.push_back(path);
        }
    }
    if (error) {
        problem = "cannot list " + root + ": " + error.message();
        return {};
    }
    // Directory order is unspecified; sorting gives the same tree the same text.
    std::sort(paths.begin(), paths.end());
    std::string manifest;
    for (const std::string& path : paths) {
        const std::optional<std::string> bytes = contentOf(fs::path(root) / path);
        if (!bytes) {
            problem = "cannot read " + path;
            return {};
        }
        manifest += lineOf(hashOf(*bytes), bytes->size(), path);
    }
    return manifest;
}

std::vector<std::string> AssetManifest::problems(const std::string& root)
{
    const std::optional<std::string> manifest = contentOf(fs::path(root) / kFileName);
    if (!manifest) {
        return {std::string(kFileName) + " (the list of the shipped files) is missing from " + root};
    }
    std::vector<std::string> found;
    std::istringstream lines(*manifest);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        Entry entry;
        if (!parseLine(line, entry)) {
            found.push_back(std::string(kFileName) + " is damaged at line " + std::to_string(number));
            continue;
        }
        const fs::path path = fs::path(root) / entry.path;
        std::error_code error;
        const std::uintmax_t size = fs::file_size(path, error);
        if (error) {
            found.push_back(entry.path + " is missing");
        } else if (size != entry.size) {
            found.push_back(entry.path + " has " + std::to_string(size) + " bytes instead of " + std::to_string(entry.size));
        } else {
            const std::optional<std::string> bytes = contentOf(path);
            if (!bytes || hashOf(*bytes) != entry.hash) {
                found.push_back(entry.path + (bytes ? " differs from the shipped file" : " cannot be read"));
            }
        }
    }
    // Without this an empty manifest would report nothing wrong. Damaged lines count too, as they
    // have their own message.
    if (number == 0) {
        found.push_back(std::string(kFileName) + " lists no file");
    }
    return found;
}

// "<16 hex digits> <size> <path>", the path a name that stays inside the tree.
bool AssetManifest::parseLine(const std::string& line, Entry& entry)
{
    std::istringstream fields(line);
    std::string hash;
    // Exactly one space is taken after the size and the rest of the line is the path, so
    // "cbf29ce484222325 0 a b.png" gives the path "a b.png".
    if (!(fields >> hash >> entry.size) || hash.size() != 16 || fields.get() != ' ') {
        return false;
    }
    std::getline(fields, entry.path);
    char* end = nullptr;
    // strtoull stops at the first character that is no hex digit, so a hash ending in g leaves
    // `end` one short and the line is refused.
    entry.hash = std::strtoull(hash.c_str(), &end, 16);
    return end == hash.c_str() + hash.size() && FileUtils::isPackagedName(entry.path);
}

} // namespace engine
