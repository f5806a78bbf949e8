#pragma once
// Long numeric loops compiled for SSE run several times slower on some x86
// processors when code run before them (a library built for AVX) left the
// upper halves of the vector registers in use: every SSE instruction then
// waits on them. Clearing that state once before such a loop restores the
// loop's speed; it changes no value the loop computes.

namespace velmora {

inline void ClearVectorUpperState() {
#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__))
    static const bool hasAvx = __builtin_cpu_supports("avx");
    if (hasAvx) asm volatile("vzeroupper" ::: "memory");
#endif
}

}  // namespace velmora
