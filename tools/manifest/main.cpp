// Writes the manifest of a built asset tree into it: `asset-manifest ROOT [--optional NAME]...`.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/base/AssetManifest.h"
#include "engine/base/FileUtils.h"

// Collects the optional names, has AssetManifest::describe build the whole text in memory, and
// writes it under ROOT only if no problem came back, so a failed description leaves a manifest
// already there untouched. The exit code is 2 when ROOT is missing and 1 when describing or
// writing fails.
int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: asset-manifest ROOT [--optional NAME]...\n");
        return 2;
    }
    const std::string root = argv[1];
    std::vector<std::string> optional;
    for (int i = 2; i + 1 < argc; i += 2) {
        if (std::string(argv[i]) == "--optional") {
            optional.push_back(argv[i + 1]);
        }
    }
    std::string problem;
    const std::string manifest = engine::AssetManifest::describe(root, optional, problem);
    if (!problem.empty()) {
        std::fprintf(stderr, "asset-manifest: %s\n", problem.c_str());
        return 1;
    }
    const std::string path = root + "/" + engine::AssetManifest::kFileName;
    if (!engine::FileUtils::getInstance()->writeFileAtomically(path, manifest)) {
        std::fprintf(stderr, "asset-manifest: cannot write %s\n", path.c_str());
        return 1;
    }
    return 0;
}
