#pragma once

// Reader of data/geodesy_reference.txt: points with their geocentric
// coordinates on the four ellipsoids and their Gauss–Krüger coordinates on
// Krasovsky, made with GeographicLib and PROJ (commands in the file's header).

#include <array>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace zx::test {

struct ReferencePoint {
    long double latDeg, lonDeg, h;
    std::array<std::array<long double, 3>, 4> xyz;  // Bessel, Krasovsky, WGS84, GRS80
    long double zone, gkX, gkY;
    bool insideBox;  // 48-51.5 N, 11.5-19.5 E
};

inline std::vector<ReferencePoint> LoadGeodesyReference() {
    std::ifstream in(ZX_TEST_DATA_DIR "/geodesy_reference.txt");
    std::vector<ReferencePoint> points;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        ReferencePoint p{};
        fields >> p.latDeg >> p.lonDeg >> p.h;
        for (auto& xyz : p.xyz) fields >> xyz[0] >> xyz[1] >> xyz[2];
        fields >> p.zone >> p.gkX >> p.gkY;
        if (!fields) return {};
        p.insideBox = p.latDeg >= 48 && p.latDeg <= 51.5 && p.lonDeg >= 11.5 && p.lonDeg <= 19.5;
        points.push_back(p);
    }
    return points;
}

} // namespace zx::test
