/*
 * Reads format files, works out paths named inside them and logs what went wrong, so that the
 * readers share one wording. resolveRelative works on the text of the paths alone: it never asks
 * whether the file exists.
 */
#include "engine/formats/FormatFiles.h"

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

#include <vector>

namespace engine {

namespace {

// Empty pieces are kept, so "a//b/" gives "a", "", "b" and ""; callers skip them. The pieces are
// views into `path` and must not outlive it.
std::vector<std::string_view> splitSegments(std::string_view path)
{
    std::vector<std::string_view> segments;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::size_t end = slash == std::string_view::npos ? path.size() : slash;
        segments.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return segments;
}

std::string_view folderOf(std::string_view file)
{
    const std::size_t slash = file.rfind('/');
    return slash == std::string_view::npos ? std::string_view() : file.substr(0, slash);
}

} // namespace

std::optional<std::string> FormatFiles::read(const std::string& path, const char* kind)
{
    std::optional<std::string> content = FileUtils::getInstance()->readFile(path);
    if (!content) {
        log("cannot read the %s '%s': missing or unreadable file", kind, path.c_str());
    }
    return content;
}

std::optional<std::string> FormatFiles::resolveRelative(const std::string& referringFile, std::string_view relative)
{
    if (relative.empty() || relative.front() == '/' || relative.find('\\') != std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view folder = folderOf(referringFile);
    // The leading '/' is remembered here and put back at the end, since splitting into segments
    // loses it.
    const bool absolute = !folder.empty() && folder.front() == '/';
    std::vector<std::string_view> kept;
    if (!folder.empty()) {
        for (std::string_view segment : splitSegments(absolute ? folder.substr(1) : folder)) {
            if (!segment.empty() && segment != ".") {
                kept.push_back(segment);
            }
        }
    }
    for (std::string_view segment : splitSegments(relative)) {
        if (segment.empty() || segment == ".") {
            continue;
        }
        // Each ".." removes one kept segment. From "a/b/c.fnt", "../x.png" gives "a/x.png", while
        // "../../../x.png" runs out of segments at the third ".." and is refused.
        if (segment == "..") {
            if (kept.empty()) {
                return std::nullopt;
            }
            kept.pop_back();
            continue;
        }
        kept.push_back(segment);
    }
    // Reached when nothing names a file, such as "." in a file without a folder.
    if (kept.empty()) {
        return std::nullopt;
    }
    std::string joined = absolute ? "/" : "";
    for (std::size_t i = 0; i < kept.size(); ++i) {
        joined += (i == 0 ? "" : "/");
        joined += kept[i];
    }
    return joined;
}

void FormatFiles::reportDamaged(const char* kind, const std::string& source, const std::string& problem)
{
    log("damaged %s '%s': %s; nothing loaded", kind, source.c_str(), problem.c_str());
}

} // namespace engine
