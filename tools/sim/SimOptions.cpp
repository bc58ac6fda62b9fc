/*
 * Turns the simulator's command line into a checked SimOptions, or into one message for the user.
 * The parser walks the arguments once from left to right, and each option's value passes through
 * strict text helpers that accept a whole piece of text or reject it. Roster and formation lists
 * are split at commas and share one parser for their hero:quality pairs. Rules that span several
 * options are checked only after the walk, so the order in which options are given does not matter
 * to them. Failure travels as an empty optional with the reason in the caller's error string.
 */
#include "SimOptions.h"

#include <charconv>
#include <climits>

#include "Classes/data/CampaignDifficulty.h"

namespace {

// Must equal the size of FormationSlots: parseFormation checks the number of parts against this
// value and then indexes the array without another check.
constexpr int kSlots = 20;
// This limit and the two below are also written out as digits in the error messages and the help
// text, so a change here has to be made there too.
constexpr int kMaxLevel = 15;
constexpr int kMaxDifficulty = 8;
constexpr int kMaxJobs = 64;

// Succeeds only if the entire text is one decimal number within the inclusive range; on failure
// out keeps its old value.
bool parseLong(std::string_view text, long minimum, long maximum, long& out)
{
    long value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The ptr test rejects trailing characters: for "12a" from_chars reads 12 and stops at the
    // 'a', short of end. A leading space or plus sign fails as well, because from_chars accepts
    // neither, and a number too large for long comes back through ec.
    if (text.empty() || ec != std::errc() || ptr != end || value < minimum || value > maximum) {
        return false;
    }
    out = value;
    return true;
}

bool parseInt(std::string_view text, int minimum, int maximum, int& out)
{
    long value = 0;
    if (!parseLong(text, minimum, maximum, value)) {
        return false;
    }
    // The cast loses nothing, since parseLong has already held the value between two int bounds.
    out = static_cast<int>(value);
    return true;
}

// The parts are views into text, so the characters behind it must outlive the result. Empty pieces
// are kept: "a,,b" gives three parts, "a," gives two, and empty text gives one empty part, so the
// result is never an empty vector.
std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) {
            return parts;
        }
        // After a trailing separator start equals the text's length, which substr still allows; it
        // yields the final empty part and the loop ends.
        start = end + 1;
    }
}

// "hero:quality", quality 1..5.
std::optional<Recruit> parseRecruit(std::string_view text)
{
    const std::size_t colon = text.find(':');
    Recruit recruit;
    // The npos test has to come first, because colon + 1 would otherwise wrap to 0. Only the first
    // colon splits, so "100:2:3" leaves "2:3" as the quality, which parseInt refuses.
    if (colon == std::string_view::npos || !parseInt(text.substr(0, colon), 0, INT_MAX, recruit.heroId) ||
        !parseInt(text.substr(colon + 1), 1, 5, recruit.quality)) {
        return std::nullopt;
    }
    return recruit;
}

// Matching is exact and case-sensitive; the digits are accepted as alternatives to the names.
std::optional<int> parseGod(const std::string& name)
{
    if (name == "minotaur" || name == "0") {
        return 0;
    }
    if (name == "prometheus" || name == "1") {
        return 1;
    }
    return std::nullopt;
}

// Returns the message for the first rule broken, or an empty string if the combination is
// acceptable.
std::string checkCombination(const SimOptions& options)
{
    // Counts the player sources in use. An empty roster can stand for "not given" because
    // parseRoster never succeeds with zero rows.
    const int players = (options.saveFile.empty() ? 0 : 1) + (options.roster.empty() ? 0 : 1) +
                        (options.formation ? 1 : 0) + (options.campaign ? 1 : 0);
    if (players > 1) {
        return "give only one of --save, --roster, --formation and --campaign";
    }
    if (players == 0) {
        return "say who fights: --save FILE, --roster LIST, --formation SLOTS or --campaign (see --help)";
    }
    if (options.city && options.taskDifficulty) {
        return "give either --city or --task, not both";
    }
    // A campaign needs no enemy option, so it returns before the check that demands one. A city
    // may accompany it and narrows the run to that city.
    if (options.campaign) {
        if (options.taskDifficulty) {
            return "--campaign runs the cities; it takes no --task";
        }
        return {};
    }
    if (!options.city && !options.taskDifficulty) {
        return "say whom to fight: --city ID or --task DIFFICULTY (see --help)";
    }
    return {};
}

} // namespace

std::string SimOptions::usage()
{
    // The defaults quoted here are plain text, separate from the initialisers in SimOptions, and
    // must be kept in step with them; the frame limit of 18000, for example, is 60 * 300 there.
    return "Usage: zorvanel-sim ENEMY PLAYER [options]\n"
           "Fights battles headless with the shipped data and animations and prints win rates.\n"
           "\n"
           "Enemy:\n"
           "  --city ID            the army of city ID (1000..1140)\n"
           "  --task DIFFICULTY    a god-task army of difficulty 1..8, generated anew for every battle\n"
           "  --god NAME           the god of --task: minotaur (default) or prometheus\n"
           "\n"
           "Player (exactly one):\n"
           "  --save FILE          the remembered formation and the roster of a save.db\n"
           "  --roster LIST        a roster dealt out as the automatic formation does it;\n"
           "                       LIST is hero:quality x count, e.g. 100:1x4,102:1x3\n"
           "  --formation SLOTS    20 comma-separated slots, hero:quality or - for empty; slot s is\n"
           "                       lane s/4 (top first), column s%4 (column 3 is the front)\n"
           "  --campaign           every city of the campaign plan with the roster and level the plan\n"
           "                       gives for it (with --city ID only that city)\n"
           "\n"
           "Options:\n"
           "  --level N            player level 1..15 (default 1); ignored by --campaign\n"
           "  --difficulty D       the campaign's difficulty: easy, normal (default) or hard, as the\n"
           "                       game file's table campaign_difficulty moves the cities' armies\n"
           "  --battles N          battles per run (default 200)\n"
           "  --seed S             battle i is seeded with S + i (default 1)\n"
           "  --jobs J             fight in J processes at once (default 1); results do not depend on J\n"
           "  --frame-limit N      cut a battle still undecided after N frames (default 18000, 5 minutes)\n"
           "  --assets DIR         the shipped asset tree (default: assets/ next to the executable)\n"
           "  --plan FILE          the campaign plan (default: assets/data/campaign.json of the sources)\n"
           "  --help               print this help and exit\n"
           "\n"
           "Locked slots follow the game: column 3 up to city 1050, columns 2 and 3 for task difficulty 1,\n"
           "column 3 for difficulty 2. A battle is won with three lanes or more. Bad arguments exit with 2.\n";
}

// One bad entry rejects the whole list. Rows keep their order, and repeated heroes stay separate
// rows instead of being added together.
std::optional<std::vector<RosterEntry>> SimOptions::parseRoster(const std::string& text, std::string& error)
{
    std::vector<RosterEntry> roster;
    for (std::string_view part : split(text, ',')) {
        const std::size_t times = part.find('x');
        RosterEntry entry;
        // For "100:1x4" times is 5, so "100:1" goes to parseRecruit and "4" becomes the count.
        // Without an 'x' times is npos, substr takes the whole part, and the count stays at its
        // default of 1.
        std::optional<Recruit> recruit = parseRecruit(part.substr(0, times));
        if (!recruit || (times != std::string_view::npos && !parseInt(part.substr(times + 1), 1, 1000, entry.count))) {
            error = "--roster expects hero:quality x count entries such as 100:1x4,102:2x1 (quality 1..5), not '" +
                    std::string(part) + "'";
            return std::nullopt;
        }
        entry.hero = *recruit;
        roster.push_back(entry);
    }
    return roster;
}

std::optional<FormationSlots> SimOptions::parseFormation(const std::string& text, std::string& error)
{
    const std::vector<std::string_view> parts = split(text, ',');
    // Checking the count first keeps every index below inside the array. Empty slots need their
    // "-", since split also counts empty pieces.
    if (parts.size() != kSlots) {
        error = "--formation expects 20 comma-separated slots, not " + std::to_string(parts.size());
        return std::nullopt;
    }
    FormationSlots slots;
    for (std::size_t slot = 0; slot < parts.size(); ++slot) {
        if (parts[slot] == "-") {
            continue;
        }
        // A failed parse looks the same as an empty slot, which is why "-" is skipped beforehand;
        // here an empty optional can only mean bad text. The slot number in the message counts
        // from 0.
        slots[slot] = parseRecruit(parts[slot]);
        if (!slots[slot]) {
            error = "--formation slot " + std::to_string(slot) + " must be hero:quality (quality 1..5) or -, not '" +
                    std::string(parts[slot]) + "'";
            return std::nullopt;
        }
    }
    return slots;
}

// Writes the form that parseRoster reads, always with the count: a row entered as "100:1" comes
// out as "100:1x1". An empty roster gives empty text.
std::string SimOptions::rosterText(const std::vector<RosterEntry>& roster)
{
    std::string text;
    for (const RosterEntry& entry : roster) {
        text += (text.empty() ? "" : ",") + std::to_string(entry.hero.heroId) + ":" +
                std::to_string(entry.hero.quality) + "x" + std::to_string(entry.count);
    }
    return text;
}

// A repeated option overwrites its earlier value, so the last one wins.
std::optional<SimOptions> SimOptions::parse(const std::vector<std::string>& args, std::string& error)
{
    SimOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        std::string text;
        // Takes the next argument as the option's value, whatever it looks like, even if it starts
        // with dashes. Advancing i keeps the loop from reading it again as an option, while arg
        // still refers to the option itself for later messages.
        auto value = [&]() {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value (see --help)";
                return false;
            }
            text = args[++i];
            return true;
        };
        // Fetches and range-checks in one step. It sets the error itself, so callers only have to
        // return.
        auto number = [&](int minimum, int maximum, int& out, const char* what) {
            if (!value()) {
                return false;
            }
            if (!parseInt(text, minimum, maximum, out)) {
                error = arg + " expects " + what + ", not '" + text + "'";
                return false;
            }
            return true;
        };
        // The city and task fields are optionals, while number writes to a plain int, so their
        // values pass through here.
        int parsed = 0;
        if (arg == "--help" || arg == "-h") {
            options.showHelp = true;
            // Help returns at once and skips the combination check, so it works without an enemy
            // or a player. A bad argument before it still fails first.
            return options;
        } else if (arg == "--city") {
            if (!number(0, INT_MAX, parsed, "a city id such as 1040")) return std::nullopt;
            options.city = parsed;
        } else if (arg == "--task") {
            if (!number(1, kMaxDifficulty, parsed, "a difficulty from 1 to 8")) return std::nullopt;
            options.taskDifficulty = parsed;
        } else if (arg == "--god") {
            if (!value()) return std::nullopt;
            const std::optional<int> kind = parseGod(text);
            if (!kind) {
                error = "--god expects minotaur or prometheus, not '" + text + "'";
                return std::nullopt;
            }
            options.taskKind = *kind;
        } else if (arg == "--difficulty") {
            if (!value()) return std::nullopt;
            const std::optional<int> level = CampaignDifficulty::levelNamed(text);
            if (!level) {
                error = "--difficulty expects easy, normal or hard, not '" + text + "'";
                return std::nullopt;
            }
            options.difficulty = *level;
        } else if (arg == "--save") {
            if (!value()) return std::nullopt;
            options.saveFile = text;
        } else if (arg == "--roster") {
            if (!value()) return std::nullopt;
            std::optional<std::vector<RosterEntry>> roster = parseRoster(text, error);
            if (!roster) return std::nullopt;
            options.roster = *roster;
        } else if (arg == "--formation") {
            if (!value()) return std::nullopt;
            options.formation = parseFormation(text, error);
            if (!options.formation) return std::nullopt;
        } else if (arg == "--campaign") {
            options.campaign = true;
        } else if (arg == "--level") {
            if (!number(1, kMaxLevel, options.level, "a level from 1 to 15")) return std::nullopt;
        } else if (arg == "--battles") {
            if (!number(1, INT_MAX, options.battles, "a positive number")) return std::nullopt;
        } else if (arg == "--seed") {
            if (!value()) return std::nullopt;
            // Half of long's range leaves room for the battle index that is added to the seed;
            // with a 64-bit long, adding any int cannot overflow.
            if (!parseLong(text, LONG_MIN / 2, LONG_MAX / 2, options.seed)) {
                error = "--seed expects a whole number, not '" + text + "'";
                return std::nullopt;
            }
        } else if (arg == "--jobs") {
            if (!number(1, kMaxJobs, options.jobs, "a number of processes from 1 to 64")) return std::nullopt;
        } else if (arg == "--frame-limit") {
            if (!number(1, INT_MAX, options.frameLimit, "a positive number of frames")) return std::nullopt;
        } else if (arg == "--assets") {
            if (!value()) return std::nullopt;
            options.assetsDir = text;
        } else if (arg == "--plan") {
            if (!value()) return std::nullopt;
            options.planFile = text;
        } else {
            error = "unknown option '" + arg + "' (see --help)";
            return std::nullopt;
        }
    }
    // This assignment also clears any text the caller had left in error when the combination is
    // accepted.
    error = checkCombination(options);
    if (!error.empty()) {
        return std::nullopt;
    }
    return options;
}
