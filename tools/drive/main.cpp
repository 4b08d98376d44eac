/*
 * Feeds standard input to one Driver line by line, flushing each reply before the next read. It
 * exits with 0 only if nothing throws and no escapes are counted after Quit.
 */
#include <iostream>

#include "drive/Driver.h"

int main(int argc, char** argv) {
    int lineNumber = 0;
    try {
        lumen::Driver driver({argv + 1, argv + argc});
        for (std::string line; std::getline(std::cin, line);) {
            ++lineNumber;
            std::cout << driver.Run(line) << std::flush;
        }
        driver.Quit();
        if (driver.Escapes() == 0) return 0;
        std::cerr << driver.Escapes() << " exceptions left a hook, routine or task\n";
    } catch (const std::exception& error) {
        // Still 0 if the driver failed to start, so no line is blamed.
        if (lineNumber > 0) std::cerr << "line " << lineNumber << ": ";
        std::cerr << error.what() << '\n';
    }
    return 1;
}
