#pragma once

#include <string>
#include <vector>

// The audio engine hands its backend the full path of a shipped file; tests name the asset path.
inline bool isAssetPath(const std::string& fullPath, const std::string& assetPath)
{
    return fullPath.size() >= assetPath.size() &&
           fullPath.compare(fullPath.size() - assetPath.size(), assetPath.size(), assetPath) == 0;
}

inline int countOf(const std::vector<std::string>& fullPaths, const std::string& assetPath)
{
    int count = 0;
    for (const auto& path : fullPaths) count += isAssetPath(path, assetPath) ? 1 : 0;
    return count;
}
