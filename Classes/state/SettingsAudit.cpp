/*
 * Checks each stored number against its range and replaces those outside with the nearer end,
 * gathering one text that describes them all. Only if something was changed does it copy the file,
 * flush the store, log the text and return it. It has to run before GameConst is built, since
 * GameConst reads these keys in its constructor.
 */
#include "Classes/state/SettingsAudit.h"

#include <climits>
#include <optional>

#include "Classes/state/GameConst.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/UserDefault.h"

namespace {

struct KeyRange {
    const char* key;
    int lowest;
    int highest;
};

// Both ends belong to the range, and INT_MAX as the highest value means there is no upper limit.
constexpr KeyRange kRanges[] = {
    {kKeyCoin, 0, INT_MAX},          {kKeyDiamond, 0, INT_MAX},        {kKeyLevel, 1, kMaxGameLevel},
    {kKeyExp, 0, INT_MAX},           {kKeyDay, 1, kDaysPerMonth},      {kKeyMonth, 1, kMonthsPerYear},
    {kKeyYear, kFirstYear, INT_MAX},
};

// A value that no key holds, to tell a missing key from a stored one.
constexpr int kAbsent = INT_MIN;

} // namespace

std::vector<std::string> SettingsAudit::run()
{
    auto* store = engine::UserDefault::getInstance();
    std::string held;
    for (const KeyRange& range : kRanges) {
        const int value = store->getIntegerForKey(range.key, kAbsent);
        if (value == kAbsent || (value >= range.lowest && value <= range.highest)) {
            continue;
        }
        // A stored day of 45 is held at 30, a day of 0 at 1.
        const int inRange = value < range.lowest ? range.lowest : range.highest;
        held += std::string(held.empty() ? "" : ", ") + "\"" + range.key + "\" " + std::to_string(value) +
                " held at " + std::to_string(inRange);
        store->setIntegerForKey(range.key, inRange);
    }
    if (held.empty()) {
        return {};
    }
    const std::string path = store->getFilePath();
    std::string failure;
    // The copy has to come before the flush, which overwrites the file with the changed values. A
    // failed copy does not stop the flush; it is only told in the text.
    const std::optional<std::string> copy = engine::FileUtils::getInstance()->keepCopy(path, failure);
    const bool written = store->flush();
    const std::string fault =
        "values out of their range: " + held +
        (copy ? " (the file before was kept as \"" + *copy + "\")" : " (no copy could be kept: " + failure + ")") +
        (written ? "" : "; the mended values could not be written and hold for this run only");
    engine::log("SettingsAudit: \"%s\": %s", path.c_str(), fault.c_str());
    return {fault};
}
