/*
 * Turns the command-line arguments into a LaunchOptions in one pass, and holds the help text. Each
 * argument is compared with the option names; an option with a value also consumes the argument
 * after it, and numbers and window sizes go through the two local helpers. Combinations are
 * checked only after the pass, when everything given is known. The first failure puts a message in
 * error and drops the whole result, so a caller gets a complete set of options or none.
 */
#include "LaunchOptions.h"

#include <charconv>
#include <climits>

#include "Classes/data/CampaignDifficulty.h"

namespace {

// Succeeds only when the whole text is one decimal number of at least minimum; out is left alone
// otherwise. std::from_chars skips no spaces and takes no plus sign, so " 5" and "+5" are refused.
bool parseLong(const std::string& text, long minimum, long& out)
{
    long value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Three separate refusals: no number or one too large for a long (ec), trailing characters,
    // and a value under the minimum. For "12a" the number 12 is read but ptr stops at the "a",
    // short of end.
    if (ec != std::errc() || ptr != end || value < minimum) {
        return false;
    }
    out = value;
    return true;
}

// Splits at the first lower-case x: "1280x720" gives "1280" and "720". In "1280x720x2" the second
// half is "720x2", which parseLong refuses for its trailing characters, and "x720" fails on its
// empty first half.
bool parseWindowSize(const std::string& text, int& width, int& height)
{
    const auto x = text.find('x');
    if (x == std::string::npos) {
        return false;
    }
    long w = 0;
    long h = 0;
    // Both sides must lie in 1 to 16384, which also keeps the casts to int below from losing
    // anything.
    if (!parseLong(text.substr(0, x), 1, w) || !parseLong(text.substr(x + 1), 1, h) || w > 16384 || h > 16384) {
        return false;
    }
    // Written only once both halves have passed, so a bad size never changes just one of them.
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

} // namespace

// Adjacent literals join into one string. Nothing here is derived from parse or from the field
// defaults, so a new option, or a changed default such as 960x720, has to be edited in this text
// as well.
std::string LaunchOptions::usage()
{
    return "Usage: zorvanel [options]\n"
           "  --help               print this help and exit\n"
           "  --version            print the version and exit\n"
           "  --data-dir DIR       folder for progress (default ~/.local/share/zorvanel/); one game\n"
           "                       at a time runs on a folder\n"
           "  --assets DIR         folder of the shipped files (default: next to the executable)\n"
           "  --window WxH         open a window of WxH pixels (default: as it was left, else 960x720);\n"
           "                       the game's picture keeps this shape when the window is resized\n"
           "  --fullscreen         start full screen (default: as it was left)\n"
           "  --headless           no window and no audio device (needed where there is no display)\n"
           "  --frames N           run N frames, then exit (with --autoplay too)\n"
           "  --seed N             seed the random generator with N instead of the time\n"
           "  --screenshot FILE    with --headless --frames N, write the last frame as a PNG picture\n"
           "  --demo NAME          show an engine demo scene (widgets)\n"
           "  --autoplay           the automatic player plays the campaign (watch it, or --headless)\n"
           "  --report FILE        with --autoplay, append one JSON line a month and one at the end\n"
           "  --years N            with --autoplay, play N in-game years instead of until the end picture\n"
           "  --player NAME        with --autoplay, strategist (default) or classic, the first policy\n"
           "  --difficulty NAME    with --autoplay, easy, normal or hard, chosen on the camp selection\n"
           "  --renderer NAME      auto, software or opengl: what draws the window, kept for the next\n"
           "                       launches (default auto: SDL's software renderer where OpenGL is\n"
           "                       itself drawn by the processor, OpenGL elsewhere)\n"
           "  --frame-times FILE   write one line a frame: the scene's name and the frame's time\n"
           "  --verbose            log the game's trace lines too (by default only warnings and errors)\n"
           "  --log FILE           append the log to FILE instead of printing it (a symbolic link or\n"
           "                       anything but a plain file is refused)\n"
           "\n"
           "Keys:\n"
           "  Escape               the back key: closes the pop-up, card or panel that is open as its\n"
           "                       close button does; otherwise the menu asks before closing, the map\n"
           "                       goes back to the menu and the formation board back to the map;\n"
           "                       the camp selection goes back to the menu; a battle pauses\n"
           "  P, Pause             on the map and in a battle, pause and resume (the Paused panel, with\n"
           "                       Resume, Settings and Quit)\n"
           "  Space                on the map, switch the calendar between X1 and X2\n"
           "  arrows, W A S D      on the map, scroll while held\n"
           "  wheel, Shift+wheel   on the map, scroll up and down, left and right\n"
           "  click, Space, Enter  during the logos (Escape too), go on to the menu at once\n"
           "  F1                   show the keys over any scene (F1 or Escape takes them away)\n"
           "  F11, Alt+Enter       switch between window and full screen\n"
           "  F12                  save a screenshot in the data folder's screenshots/ (the log names it)\n"
           "\n"
           "Settings: the menu's SETTINGS button and the map's option buttons open them: full screen,\n"
           "window size, music and effects volume, battle speed, renderer (from the next start), the\n"
           "keys, and NEW CAMPAIGN, which keeps the campaign in play as a dated backup in the data\n"
           "folder's backups/ before it starts afresh; RESTORE brings the newest backup back.\n"
           "\n"
           "SIGTERM and SIGINT (Ctrl+C) close the game as its window's close button does; it exits\n"
           "with 128 and the signal's number (143, 130).\n";
}

// Expects the arguments without the program's name: the loop starts at index 0 and would refuse
// that name as an unknown option. A repeated option overwrites its earlier value, and error is not
// touched on success.
std::optional<LaunchOptions> LaunchOptions::parse(const std::vector<std::string>& args, std::string& error)
{
    LaunchOptions options;
    // classicPlayer is false both for "strategist" and when --player is absent, so the check after
    // the loop needs this flag to tell them apart.
    bool playerGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Moves i onto the value so that the loop's own increment steps past it. With "--seed -5"
        // at index 0, the value is read at index 1 and the loop goes on at 2. The next argument is
        // taken even when it starts with a dash, which lets a negative seed through. When nothing
        // follows, error is filled here and the callers just return.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string text;
        if (arg == "--help" || arg == "-h") {
            // Only a flag: parsing goes on, so a bad argument after --help still fails the parse.
            options.showHelp = true;
        } else if (arg == "--version") {
            options.showVersion = true;
        } else if (arg == "--fullscreen") {
            options.fullscreen = true;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--autoplay") {
            options.autoplay = true;
        } else if (arg == "--report") {
            if (!value(options.reportPath)) return std::nullopt;
        } else if (arg == "--years") {
            if (!value(text)) return std::nullopt;
            // The minimum of 1 keeps 0 free to mean that no --years was given, which the final
            // check relies on.
            if (!parseLong(text, 1, options.autoplayYears)) {
                error = "--years expects a positive number, not '" + text + "'";
                return std::nullopt;
            }
        } else if (arg == "--player") {
            if (!value(text)) return std::nullopt;
            if (text != "strategist" && text != "classic") {
                error = "--player expects strategist or classic, not '" + text + "'";
                return std::nullopt;
            }
            options.classicPlayer = text == "classic";
            playerGiven = true;
        } else if (arg == "--difficulty") {
            if (!value(text)) return std::nullopt;
            const std::optional<int> level = CampaignDifficulty::levelNamed(text);
            if (!level) {
                error = "--difficulty expects easy, normal or hard, not '" + text + "'";
                return std::nullopt;
            }
            options.autoplayDifficulty = *level;
        } else if (arg == "--renderer") {
            if (!value(text)) return std::nullopt;
            engine::WindowRendererKind kind = engine::WindowRendererKind::Auto;
            if (!engine::WindowRendererChoice::kindByName(text, kind)) {
                error = "--renderer expects auto, software or opengl, not '" + text + "'";
                return std::nullopt;
            }
            // Set only after the name is recognised; left empty, the optional means that no
            // renderer was asked for.
            options.renderer = kind;
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else if (arg == "--log") {
            if (!value(options.logPath)) return std::nullopt;
        } else if (arg == "--frame-times") {
            if (!value(options.frameTimesPath)) return std::nullopt;
        } else if (arg == "--data-dir") {
            if (!value(options.dataDir)) return std::nullopt;
        } else if (arg == "--assets") {
            if (!value(options.assetsDir)) return std::nullopt;
        } else if (arg == "--screenshot") {
            if (!value(options.screenshot)) return std::nullopt;
        } else if (arg == "--demo") {
            if (!value(options.demo)) return std::nullopt;
            if (options.demo != "widgets") {
                error = "unknown demo '" + options.demo + "' (the demos are: widgets)";
                return std::nullopt;
            }
        } else if (arg == "--window") {
            if (!value(text)) return std::nullopt;
            if (!parseWindowSize(text, options.windowWidth, options.windowHeight)) {
                error = "--window expects WIDTHxHEIGHT, for example 1280x720, not '" + text + "'";
                return std::nullopt;
            }
            // The size fields hold 960x720 by default, so they cannot show by themselves whether a
            // size was asked for.
            options.windowGiven = true;
        } else if (arg == "--frames") {
            if (!value(text)) return std::nullopt;
            // Accepted counts start at 1, so the default of -1 still marks a run without --frames.
            if (!parseLong(text, 1, options.frames)) {
                error = "--frames expects a positive number, not '" + text + "'";
                return std::nullopt;
            }
        } else if (arg == "--seed") {
            if (!value(text)) return std::nullopt;
            long seed = 0;
            // LONG_MIN as the minimum turns off the lower limit: any number that fits a long is a
            // seed, negative ones and 0 included.
            if (!parseLong(text, LONG_MIN, seed)) {
                error = "--seed expects a whole number, not '" + text + "'";
                return std::nullopt;
            }
            options.seed = seed;
        } else {
            // Plain words such as a file name end here too, since no positional arguments are
            // taken.
            error = "unknown option '" + arg + "' (see --help)";
            return std::nullopt;
        }
    }
    // Checked after the loop so that the options may come in any order; a negative frames means
    // --frames was absent.
    if (!options.screenshot.empty() && (options.frames < 0 || !options.headless)) {
        // Only the offscreen renderer keeps the finished frame to write out.
        error = "--screenshot needs --headless and --frames N";
        return std::nullopt;
    }
    // Each term detects one option by a value its default cannot have. Difficulty is compared with
    // >= 0 because easy is level 0 and -1 stands for not given; "--years 3" alone makes
    // autoplayYears 3 and is refused here.
    if ((!options.reportPath.empty() || options.autoplayYears > 0 || playerGiven || options.autoplayDifficulty >= 0) &&
        !options.autoplay) {
        error = "--report, --years, --player and --difficulty belong to --autoplay";
        return std::nullopt;
    }
    return options;
}
