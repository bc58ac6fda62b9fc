// datacheck <game> <save.db>: exits 0 when both files keep every rule the game relies on, and
// otherwise prints one line per broken rule and exits 1.
#include "DataChecker.h"
#include "SqliteFile.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: datacheck <game> <save.db>\n");
        return 2;
    }
    const SqliteFile game(argv[1]);
    const SqliteFile save(argv[2]);
    const auto failures = DataChecker(game, save).run();
    for (const auto& f : failures)
        std::fprintf(stderr, "datacheck: rule %s broken: %s\n", f.rule.c_str(), f.detail.c_str());
    if (!failures.empty()) {
        std::fprintf(stderr, "datacheck: %zu problem(s) in %s / %s\n", failures.size(), argv[1], argv[2]);
        return 1;
    }
    std::printf("datacheck: %s and %s keep every rule\n", argv[1], argv[2]);
    return 0;
}
