#pragma once

#include <fstream>
#include <sstream>
#include <string>

// The content of a file under this folder's fixtures.
inline std::string fixturePath(const std::string& name)
{
    return std::string(ZORVANEL_TEST_FIXTURES) + "/" + name;
}

inline std::string fixtureText(const std::string& name)
{
    std::ifstream in(fixturePath(name), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
