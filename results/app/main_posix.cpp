// ege-results: the class results from a folder of students' reports (see --help).
#include <iostream>
#include <string>
#include <vector>

#include "results/command_line.h"

int main(int argc, char** argv) {
    return results::runCommandLine(std::vector<std::string>(argv + 1, argv + argc), std::cout,
                                   std::cerr);
}
