#pragma once

#include <fstream>
#include <string>

namespace zorv::test {

// The resident memory of a process ("self": this one), in MB; 0 when it cannot be read.
inline double residentMegabytes(const std::string& pid = "self") {
    std::ifstream status("/proc/" + pid + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

} // namespace zorv::test
