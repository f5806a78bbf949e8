#pragma once
// Shared helpers for the Qt-free calculation tests.
#include <cstdio>
#include <string>

namespace velmora::test {

// An angle as the program writes it: degrees, the degree sign, two-digit
// minutes and seconds.
inline std::string Dms(int d, int m, int s) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d\xC2\xB0%02d'%02d\"", d, m, s);
    return buf;
}

}  // namespace velmora::test
