#pragma once
// The unit kinds of both races as the game loads them: folder, file stem, shipped variants and
// the frame event a ranged kind shoots with.

#include <string>
#include <vector>

namespace assettest {

struct UnitKind {
    std::string race, folder, file;
    std::vector<int> variants;
    std::string shot;  // frame event of a ranged kind's "attack1"
};

inline const std::vector<UnitKind>& unitKinds()
{
    static const std::vector<UnitKind> kinds = {
        {"human", "solider", "solider", {0, 3, 4, 5}, ""},   {"human", "archer", "archer", {0, 3, 4, 5}, "archer"},
        {"human", "assassin", "assassin", {0, 3, 4, 5}, ""}, {"human", "wizard", "wizard", {0, 3, 4, 5}, "wizard"},
        {"human", "paladin", "paladin", {0, 3, 4, 5}, ""},   {"human", "pikeman", "pikema", {0, 3, 4, 5}, ""},
        {"human", "believer", "believer", {0, 3, 4, 5}, ""}, {"secret", "dragon", "dragon", {0, 4, 5}, ""},
        {"secret", "drake", "drake", {0, 4, 5}, ""},         {"secret", "gnome", "gnome", {0, 4, 5}, ""},
        {"secret", "goblin", "goblin", {0, 4, 5}, ""},       {"secret", "guard", "guard", {0, 4, 5}, ""},
        {"secret", "master", "master", {0, 4, 5}, "master"}, {"secret", "shooter", "shooter", {0, 4, 5}, "shooter"},
    };
    return kinds;
}

inline std::string unitExport(const UnitKind& k, int variant)
{
    return "Animation/" + k.race + "/" + k.folder + "/" + k.file + std::to_string(variant) + ".ExportJson";
}

} // namespace assettest
