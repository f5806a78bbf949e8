#pragma once
// The grid tables of the Math fuzz targets: a row count byte, then each cell
// as a length byte (0 to 31) and that many raw bytes, so a seed file spells
// out its rows as text.
#include "FuzzSupport.h"
#include "tools/math/MathGridRows.h"

#include <string>
#include <vector>

namespace velmora::fuzz {

inline std::string Cell(Input& in) {
    const std::size_t n = in.Byte() % 32;
    std::string s;
    for (std::size_t i = 0; i < n && !in.Empty(); ++i) s.push_back(static_cast<char>(in.Byte()));
    return s;
}

// Up to 120 rows: more than the window's 101.
inline std::vector<MathTextRow> Rows(Input& in) {
    const std::size_t count = in.Byte() % 121;
    std::vector<MathTextRow> rows;
    for (std::size_t r = 0; r < count && !in.Empty(); ++r) {
        std::string a = Cell(in);
        rows.push_back({a, Cell(in)});
    }
    return rows;
}

}  // namespace velmora::fuzz
