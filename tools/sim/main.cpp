/*
 * Passes the arguments, without the program name, to SimCommand and returns its result.
 */
#include <iostream>

#include "SimCommand.h"

int main(int argc, char** argv)
{
    return SimCommand::main(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
