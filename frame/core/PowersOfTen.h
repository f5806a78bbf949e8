#pragma once
// The powers of ten the number texts and the exact decimals work with,
// written once for both.
#include <array>
#include <cstddef>
#include <cstdint>

namespace velmora {

__extension__ typedef unsigned __int128 WideWhole;

// 10^k for every k a 128-bit whole number holds (10^38 < 2^128 < 10^39).
inline constexpr std::array<WideWhole, 39> WholePowersOfTen = [] {
    std::array<WideWhole, 39> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
    return p;
}();

// 10^k as a 64-bit whole number, k from 0 to 19.
constexpr std::uint64_t TenTo64(int k) { return static_cast<std::uint64_t>(WholePowersOfTen[static_cast<std::size_t>(k)]); }

// The powers of ten a double holds exactly: 10^0 to 10^22 (5^22 < 2^53).
inline constexpr std::array<double, 23> ExactPowersOfTen = [] {
    std::array<double, 23> p{};
    for (std::size_t i = 0; i < p.size(); ++i) p[i] = static_cast<double>(WholePowersOfTen[i]);
    return p;
}();

// The double nearest 10^k, k from -22 to 22: exact from 0 up, and below it one
// correctly rounded quotient of two exact doubles, so the very double the
// literal 1e-k names.
constexpr double NearestPowerOfTen(int k) {
    return k >= 0 ? ExactPowersOfTen[static_cast<std::size_t>(k)] : 1.0 / ExactPowersOfTen[static_cast<std::size_t>(-k)];
}

}  // namespace velmora
