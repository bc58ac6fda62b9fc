#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

// zorvanel-<kind>-<process id>-<suite>-<test> in the temporary folder, emptied of what an earlier
// run left: each test its own, so that tests running side by side never share files. The names
// of parameterised tests hold a '/', which becomes '_'. Header only: every test folder uses it,
// linked with the game or not.
inline std::filesystem::path testFolder(const std::string& kind)
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    for (char& c : name) {
        if (c == '/') {
            c = '_';
        }
    }
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("zorvanel-" + kind + "-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::remove_all(folder);
    return folder;
}
