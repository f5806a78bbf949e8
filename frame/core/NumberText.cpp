#include "frame/core/NumberText.h"

#include "frame/core/Checked.h"
#include "frame/core/EntryText.h"
#include "frame/core/PowersOfTen.h"
#include "frame/core/Units.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <limits>
#include <vector>

namespace velmora {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view t) {
    while (!t.empty() && IsBlank(t.front())) t.remove_prefix(1);
    while (!t.empty() && IsBlank(t.back())) t.remove_suffix(1);
    return t;
}

// One number scanned from the start of a text.
struct Scan {
    bool found = false;   // at least one mantissa digit
    std::size_t end = 0;  // one past the last character of the number
    double value = 0.0;
};

// Reads the bytes [begin, end) holding an unsigned mantissa and optional
// exponent. Locale-free; a magnitude beyond double's range gives infinity,
// one below it gives 0.
double ReadUnsigned(std::string_view s) {
    double v = 0.0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
    if (ec == std::errc()) return v;
    if (ec != std::errc::result_out_of_range) return 0.0;
    // Tell overflow from underflow by the position of the first significant digit.
    long long intDigits = 0;  // digits before the point after leading zeros
    long long leadFrac = 0;   // zeros after the point before the first digit
    std::size_t i = 0;
    bool seenSig = false, inFrac = false;
    for (; i < s.size(); ++i) {
        char c = s[i];
        if (c == '.') { inFrac = true; continue; }
        if (!IsDigit(c)) break;
        if (!inFrac) {
            if (c != '0' || seenSig) { seenSig = true; ++intDigits; }
        } else if (!seenSig) {
            if (c == '0') ++leadFrac; else seenSig = true;
        }
    }
    long long exp10 = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        bool neg = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) neg = s[i++] == '-';
        for (; i < s.size() && IsDigit(s[i]); ++i) {
            if (exp10 < 1000000000LL) exp10 = exp10 * 10 + (s[i] - '0');
        }
        if (neg) exp10 = -exp10;
    }
    const long long magnitude = (intDigits > 0 ? intDigits : -leadFrac) + exp10;
    return magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
}

Scan ScanNumber(std::string_view t, std::size_t pos) {
    Scan r;
    std::size_t i = pos;
    bool negative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
    const std::size_t mantissaStart = i;
    bool digits = false, point = false;
    for (; i < t.size(); ++i) {
        if (IsDigit(t[i])) digits = true;
        else if (t[i] == '.' && !point) point = true;
        else break;
    }
    if (!digits) return r;
    std::size_t end = i;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < t.size() && (t[j] == '+' || t[j] == '-')) ++j;
        if (j < t.size() && IsDigit(t[j])) {
            while (j < t.size() && IsDigit(t[j])) ++j;
            end = j;
        }
    }
    r.found = true;
    r.end = end;
    const double v = ReadUnsigned(t.substr(mantissaStart, end - mantissaStart));
    r.value = negative ? -v : v;
    return r;
}

// A value's 15 significant digits and the count of its digits before the
// point (the decimal exponent plus one). Zero gives 15 zeros and 1.
struct Digits15 {
    char d[15];
    int intDigits;
};

// The 15 significant digits by exact integer arithmetic, for the grids' many
// cells and every typed decimal: with magnitude = M * 2^E, the value
// magnitude * 10^k (k = 14 - e) is M * 5^k * 2^(E + k), whose whole part and
// remainder a 128-bit integer holds exactly for k up to 27. Rounded to
// nearest, that is the correctly rounded 15-digit value. False for an exact
// half (the decimal text settles ties), where 128-bit integers are missing,
// and outside 1e-13 to 1e15.
bool FastFifteenDigits(double magnitude, FifteenDigits& r) {
#if defined(__SIZEOF_INT128__)
    __extension__ typedef unsigned __int128 U128;
    // 5^k for k up to 27, the largest below 2^64.
    static constexpr auto kPowersOf5 = [] {
        std::array<std::uint64_t, 28> p{};
        p[0] = 1;
        for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 5;
        return p;
    }();
    if (!(magnitude >= 1e-13 && magnitude < 1e15)) return false;
    // A normal double's fields: magnitude = mantissa * 2^exponent2, the
    // mantissa of 53 bits with its leading one.
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const std::uint64_t mantissa = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int exponent2 = static_cast<int>(bits >> 52) - 1075;
    const int binary = exponent2 + 53;  // 2^(binary - 1) <= magnitude < 2^binary
    // An estimate of the decimal exponent, at most one too small: the floor
    // of (binary - 1) log10(2), as 78913 / 2^18 gives it for every exponent
    // a double has.
    int e = ((binary - 1) * 78913) >> 18;
    // Mostly settled by one comparison, so one pass below finds the digits
    // (the passes still decide at the edges, where a power of ten is inexact).
    if (e + 1 >= -12 && e + 1 <= 16 && magnitude >= NearestPowerOfTen(e + 1)) ++e;
    for (int pass = 0; pass < 3; ++pass) {
        const int k = 14 - e;
        if (k < 0 || k > 27) return false;
        const U128 product = static_cast<U128>(mantissa) * kPowersOf5[static_cast<std::size_t>(k)];  // < 2^116
        const int shift = exponent2 + k;
        U128 whole;
        bool up = false;
        if (shift >= 0) {
            if (shift > 60) return false;
            whole = product << shift;
        } else {
            if (-shift >= 127) return false;
            const int right = -shift;
            whole = product >> right;
            const U128 rest = product & ((static_cast<U128>(1) << right) - 1);
            const U128 half = static_cast<U128>(1) << (right - 1);
            if (rest == half) return false;
            up = rest > half;
        }
        if (whole >= static_cast<U128>(1000000000000000ULL)) {
            ++e;
            continue;
        }
        if (whole < static_cast<U128>(100000000000000ULL)) {
            --e;
            continue;
        }
        std::uint64_t n = static_cast<std::uint64_t>(whole) + (up ? 1 : 0);
        if (n == 1000000000000000ULL) {  // rounded up into a sixteenth digit
            n = 100000000000000ULL;
            ++e;
        }
        r.digits = n;
        r.exponent = e;
        return true;
    }
    return false;
#else
    (void)magnitude;
    (void)r;
    return false;
#endif
}

// The first `count` significant digits of a positive magnitude, rounded as
// printf rounds, into `out`; returns the count of digits before the point.
int ScientificDigits(double magnitude, int count, char* out) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, count - 1);
    // d.ddd...de[+-]XX
    int k = 0;
    char* p = buf;
    for (; p < res.ptr && *p != 'e'; ++p) {
        if (IsDigit(*p) && k < count) out[k++] = *p;
    }
    while (k < count) out[k++] = '0';
    int exp10 = 0;
    if (p < res.ptr) {
        ++p;
        bool neg = false;
        if (*p == '+' || *p == '-') neg = *p++ == '-';
        std::from_chars(p, res.ptr, exp10);
        if (neg) exp10 = -exp10;
    }
    return exp10 + 1;
}

// With halfUp, an exact tie of the sixteenth digit goes up, as a shown text
// rounds; else to the even digit.
Digits15 ToDigits15(double magnitude, bool halfUp = false) {
    Digits15 r{};
    if (magnitude == 0.0) {
        std::fill(std::begin(r.d), std::end(r.d), '0');
        r.intDigits = 1;
        return r;
    }
    const FifteenDigits reading = halfUp ? ReadFifteenDigitsHalfUp(magnitude) : ReadFifteenDigits(magnitude);
    // Two independent halves of 7 and 8 digits.
    auto high = static_cast<std::uint32_t>(reading.digits / 100000000ULL);
    auto low = static_cast<std::uint32_t>(reading.digits % 100000000ULL);
    for (int i = 7; i >= 0; --i) {
        r.d[7 + i] = static_cast<char>('0' + low % 10);
        low /= 10;
        if (i > 0) {
            r.d[i - 1] = static_cast<char>('0' + high % 10);
            high /= 10;
        }
    }
    r.intDigits = reading.exponent + 1;
    return r;
}

// A value's significant digits, as many as asked for up to 17 (enough to
// tell any two doubles apart), and the count of its digits before the point.
struct DigitsRead {
    char d[17];
    int count;
    int intDigits;
};

DigitsRead ReadDigits(double magnitude, int significant, bool halfUp = false) {
    DigitsRead r{};
    if (significant <= 15 || magnitude == 0.0) {
        const Digits15 dg = ToDigits15(magnitude, halfUp);
        std::copy(std::begin(dg.d), std::end(dg.d), r.d);
        r.count = 15;
        r.intDigits = dg.intDigits;
        return r;
    }
    r.count = std::min(significant, 17);
    r.intDigits = ScientificDigits(magnitude, r.count, r.d);
    return r;
}

// The magnitude rounded to `decimals` places: whole-number digits without
// leading zeros ("" for none) and exactly `decimals` fraction digits. Built in
// place: every cell of a long table goes through here.
struct Fixed {
    // A carry, room for up to 400 zeros of padding, then at most 709 kept
    // digits (309 whole ones and 400 decimals).
    static constexpr std::size_t Capacity = 1 + 400 + 720;
    char buf[Capacity];
    std::size_t begin = 0;  // the first whole-number digit kept
    std::size_t split = 0;  // where the fraction starts
    std::size_t end = 0;
    std::string_view IntPart() const { return std::string_view(buf + begin, split - begin); }
    std::string_view Frac() const { return std::string_view(buf + split, end - split); }
    // The whole-number part has no leading zero: the value is zero when every digit is.
    bool IsZero() const {
        for (std::size_t i = begin; i < end; ++i)
            if (buf[i] != '0') return false;
        return true;
    }
};

// Where a magnitude's tie goes: to the even digit, away from zero, or toward
// it (a negative value's half rounded up).
enum class Tie { Even, Away, TowardZero };

// The kept digits, buf[first, first + size), padded with zeros in front to
// hold every decimal, then split into whole digits (leading zeros dropped)
// and the fraction.
void FinishFixed(Fixed& out, std::size_t first, std::size_t size, int decimals) {
    char* const buf = out.buf;
    if (size < static_cast<std::size_t>(decimals)) {
        const std::size_t pad = static_cast<std::size_t>(decimals) - size;
        first -= pad;
        std::fill(buf + first, buf + first + pad, '0');
        size += pad;
    }
    const std::size_t end = first + size;
    const std::size_t split = end - static_cast<std::size_t>(decimals);
    std::size_t begin = first;
    while (begin < split && buf[begin] == '0') ++begin;
    out.begin = begin;
    out.split = split;
    out.end = end;
}

// Rounding judged on the value's 15-digit text; with readFurther, where that
// text holds fewer than two digits beyond the last kept place, on as many
// more as it takes to hold two, up to the 17 that tell any two doubles apart.
void ToFixed(double magnitude, int decimals, Tie tie, Fixed& out, bool readFurther = false) {
    decimals = std::clamp(decimals, 0, 400);
    // A magnitude below a hundredth of the last place kept rounds to zero
    // whatever its digits: it is written as zero without finding them (the
    // long tail of a decaying table reaches 1e-300 and would take the slow
    // road for every cell).
    if (decimals <= 13 && magnitude < NearestPowerOfTen(-(decimals + 2))) magnitude = 0;
    // The kept digits go after room for a carry and for the zeros that pad
    // the fraction to its length.
    char* const buf = out.buf;
    const std::size_t start = 1 + static_cast<std::size_t>(decimals);
    std::size_t size = 0;
    bool up = false;
    // The 15-digit text a shown figure is judged on is itself rounded as it
    // would be shown, an exact tie up (1000000000032.125 reads ...03213).
    const bool shown = tie == Tie::Away;
    const FifteenDigits reading = magnitude == 0.0 ? FifteenDigits{0, 0}
                                  : shown          ? ReadFifteenDigitsHalfUp(magnitude)
                                                   : ReadFifteenDigits(magnitude);
    const int k15 = reading.exponent + 1 + decimals;
    if (!(readFurther && k15 + 2 > 15) && k15 >= 0 && k15 < 15) {
        // Rounded within the 15 digits: the same decisions on the digits as
        // one whole number, the dropped ones as the remainder.
        const std::uint64_t drop = TenTo64(15 - k15);
        // A division by a constant is a multiplication: one case a power.
        const auto divide = [&]<int P>() {
            constexpr std::uint64_t divisor = TenTo64(P);
            return reading.digits / divisor;
        };
        std::uint64_t q = 0;
        switch (15 - k15) {
            case 1: q = divide.operator()<1>(); break;
            case 2: q = divide.operator()<2>(); break;
            case 3: q = divide.operator()<3>(); break;
            case 4: q = divide.operator()<4>(); break;
            case 5: q = divide.operator()<5>(); break;
            case 6: q = divide.operator()<6>(); break;
            case 7: q = divide.operator()<7>(); break;
            case 8: q = divide.operator()<8>(); break;
            case 9: q = divide.operator()<9>(); break;
            case 10: q = divide.operator()<10>(); break;
            case 11: q = divide.operator()<11>(); break;
            case 12: q = divide.operator()<12>(); break;
            case 13: q = divide.operator()<13>(); break;
            case 14: q = divide.operator()<14>(); break;
            default: q = divide.operator()<15>(); break;
        }
        const std::uint64_t rest = reading.digits - q * drop;
        const std::uint64_t half = drop / 2;
        if (tie == Tie::Away) up = rest >= half;
        else up = rest > half || (rest == half && tie == Tie::Even && (q & 1) != 0);
        if (up) ++q;
        // k15 digits, or one more where the rounding carried into a new one.
        size = static_cast<std::size_t>(k15) + (q >= TenTo64(k15) ? 1 : 0);
        std::size_t first = start + static_cast<std::size_t>(k15) - size;
        // Two digits a step: half the chain of divisions.
        static constexpr auto kPairs = [] {
            std::array<char, 200> t{};
            for (int i = 0; i < 100; ++i) {
                t[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
                t[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
            }
            return t;
        }();
        std::size_t i = first + size;
        for (; i >= first + 2; i -= 2) {
            const auto pair = static_cast<std::size_t>(q % 100) * 2;
            buf[i - 2] = kPairs[pair];
            buf[i - 1] = kPairs[pair + 1];
            q /= 100;
        }
        if (i > first) buf[first] = static_cast<char>('0' + q % 10);
        FinishFixed(out, first, size, decimals);
        return;
    }
    DigitsRead dg = ReadDigits(magnitude, 15, shown);
    if (readFurther && dg.intDigits + decimals + 2 > 15) dg = ReadDigits(magnitude, dg.intDigits + decimals + 2);
    const int count = dg.count;
    const int k = dg.intDigits + decimals;  // digits kept, in units of 10^-decimals
    if (k >= count) {
        std::copy(dg.d, dg.d + count, buf + start);
        std::fill(buf + start + count, buf + start + k, '0');
        size = static_cast<std::size_t>(k);
    } else if (k >= 0) {
        std::copy(dg.d, dg.d + k, buf + start);
        size = static_cast<std::size_t>(k);
        const char next = dg.d[k];
        // Whether a 5 is followed by anything is asked only of a 5 (and not when away).
        const auto restZero = [&] {
            for (int i = k + 1; i < count; ++i)
                if (dg.d[i] != '0') return false;
            return true;
        };
        if (tie == Tie::Away) {
            up = next >= '5';
        } else if (next > '5' || (next == '5' && !restZero())) {
            up = true;
        } else if (next == '5' && tie == Tie::Even) {
            const char last = k > 0 ? dg.d[k - 1] : '0';
            up = ((last - '0') % 2) == 1;
        }
    }
    std::size_t first = start;  // where the kept digits begin
    if (up) {
        std::size_t i = start + size;
        for (; i > start; --i) {
            char& c = buf[i - 1];
            if (c == '9') {
                c = '0';
            } else {
                ++c;
                break;
            }
        }
        if (i == start) {
            buf[--first] = '1';
            ++size;
        }
    }
    FinishFixed(out, first, size, decimals);
}

// A parsed display pattern.
struct Pattern {
    struct Token {
        enum Kind { Zero, Hash, Literal } kind;
        char text;  // the literal character
    };
    std::vector<Token> intTokens;
    std::vector<Token> fracTokens;
    bool grouping = false;
    int intPlaceholders = 0;
    int fracPlaceholders = 0;
    int minIntDigits = 0;
    // The kinds of the fraction placeholders, in order.
    std::vector<Token::Kind> fracKinds;
};

Pattern ParsePattern(std::string_view p) {
    Pattern r;
    bool inFrac = false;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const char c = p[i];
        auto& tokens = inFrac ? r.fracTokens : r.intTokens;
        if (c == '\\') {
            if (i + 1 < p.size()) tokens.push_back({Pattern::Token::Literal, p[++i]});
        } else if (c == '.' && !inFrac) {
            inFrac = true;
        } else if (c == '0' || c == '#') {
            tokens.push_back({c == '0' ? Pattern::Token::Zero : Pattern::Token::Hash, 0});
        } else if (c == ',') {
            if (!inFrac) r.grouping = true;
        } else {
            tokens.push_back({Pattern::Token::Literal, c});
        }
    }
    int index = 0, firstZero = -1;
    for (const auto& t : r.intTokens) {
        if (t.kind == Pattern::Token::Literal) continue;
        if (t.kind == Pattern::Token::Zero && firstZero < 0) firstZero = index;
        ++index;
    }
    r.intPlaceholders = index;
    r.minIntDigits = firstZero < 0 ? 0 : index - firstZero;
    for (const auto& t : r.fracTokens) {
        if (t.kind != Pattern::Token::Literal) r.fracKinds.push_back(t.kind);
    }
    r.fracPlaceholders = static_cast<int>(r.fracKinds.size());
    return r;
}

// Grids format many cells in a few patterns taken in turn (station, length,
// angle): keep the patterns parsed, a handful at most.
const Pattern& CachedPattern(std::string_view p) {
    struct Entry {
        std::string text;
        Pattern pattern;
    };
    constexpr std::size_t Slots = 16;
    thread_local std::vector<Entry> cache;
    for (const Entry& e : cache) {
        if (e.text == p) return e.pattern;
    }
    // The oldest goes; the caller holds only the reference it is given.
    if (cache.size() >= Slots) cache.erase(cache.begin());
    cache.push_back({std::string(p), ParsePattern(p)});
    return cache.back().pattern;
}

// A cell's text built on the stack, a long one spilling into a string: every
// cell of a grid goes through the renderers below, which write into one text
// and allocate nothing of their own.
class CellText {
public:
    void push_back(char c) {
        if (size_ < sizeof buffer_) buffer_[size_++] = c;
        else Spill(c);
    }
    std::string Take() { return spilled_ ? std::move(long_) : std::string(buffer_, size_); }

private:
    void Spill(char c) {
        if (!spilled_) long_.assign(buffer_, size_);
        spilled_ = true;
        long_.push_back(c);
    }
    char buffer_[48];
    std::size_t size_ = 0;
    bool spilled_ = false;
    std::string long_;
};

template <class Out>
void AppendGrouped(Out& out, std::string_view digits) {
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out.push_back(',');
        out.push_back(digits[i]);
    }
}

template <class Out>
void RenderInteger(const Pattern& pat, std::string_view intPart, Out& out) {
    // The digits with the leading zeros the pattern asks for.
    const std::size_t pad =
        static_cast<int>(intPart.size()) < pat.minIntDigits ? static_cast<std::size_t>(pat.minIntDigits) - intPart.size() : 0;
    const std::size_t len = pad + intPart.size();
    auto digit = [&](std::size_t i) { return i < pad ? '0' : intPart[i - pad]; };
    if (pat.intPlaceholders == 0) {
        for (std::size_t i = 0; i < len; ++i) out.push_back(digit(i));
        for (const auto& t : pat.intTokens) out.push_back(t.text);
        return;
    }
    if (pat.grouping) {
        // Literals keep their side of the digits; none stand among them.
        std::string digits;
        for (std::size_t i = 0; i < len; ++i) digits.push_back(digit(i));
        bool before = true;
        std::size_t tailStart = 0;
        for (std::size_t k = 0; k < pat.intTokens.size(); ++k) {
            const auto& t = pat.intTokens[k];
            if (t.kind != Pattern::Token::Literal) {
                before = false;
                tailStart = k + 1;
                continue;
            }
            if (before) out.push_back(t.text);
        }
        AppendGrouped(out, digits);
        for (std::size_t k = tailStart; k < pat.intTokens.size(); ++k) {
            if (pat.intTokens[k].kind == Pattern::Token::Literal) out.push_back(pat.intTokens[k].text);
        }
        return;
    }
    const int n = pat.intPlaceholders;
    const int count = static_cast<int>(len);
    int index = 0;
    for (const auto& t : pat.intTokens) {
        if (t.kind == Pattern::Token::Literal) {
            out.push_back(t.text);
            continue;
        }
        const int pos = count - (n - index);  // digit this placeholder takes
        if (index == 0) {
            for (int i = 0; i < pos; ++i) out.push_back(digit(static_cast<std::size_t>(i)));
        }
        if (pos >= 0) out.push_back(digit(static_cast<std::size_t>(pos)));
        ++index;
    }
}

template <class Out>
void RenderFraction(const Pattern& pat, std::string_view frac, Out& out) {
    if (pat.fracPlaceholders == 0) return;
    // Trailing "#" places holding 0 are not written.
    int lastWritten = pat.fracPlaceholders - 1;
    while (lastWritten >= 0 && pat.fracKinds[static_cast<std::size_t>(lastWritten)] == Pattern::Token::Hash &&
           frac[static_cast<std::size_t>(lastWritten)] == '0') {
        --lastWritten;
    }
    if (lastWritten < 0) return;
    out.push_back('.');
    int j = 0;
    for (const auto& t : pat.fracTokens) {
        if (t.kind == Pattern::Token::Literal) {
            out.push_back(t.text);
            continue;
        }
        if (j <= lastWritten) out.push_back(frac[static_cast<std::size_t>(j)]);
        ++j;
    }
}

// A numeric text, or one whose whole-number part carries thousands commas.
std::optional<double> ReadFormattableText(std::string_view text) {
    if (auto v = ReadNumericText(text)) return v;
    if (text.find(',') == std::string_view::npos) return std::nullopt;
    const std::optional<std::string> plain = WithoutGroupSeparators(Trim(text));
    if (!plain) return std::nullopt;
    return ReadNumericText(*plain);
}

}  // namespace

FifteenDigits ReadFifteenDigits(double magnitude) {
    FifteenDigits r{};
    if (FastFifteenDigits(magnitude, r)) return r;
    char d[15];
    r.exponent = ScientificDigits(magnitude, 15, d) - 1;
    for (char c : d) r.digits = r.digits * 10 + static_cast<std::uint64_t>(c - '0');
    return r;
}

FifteenDigits ReadFifteenDigitsHalfUp(double magnitude) {
    FifteenDigits r{};
    // The quick reading settles every value but an exact tie.
    if (FastFifteenDigits(magnitude, r)) return r;
    r = ReadFifteenDigits(magnitude);
    if (magnitude == 0 || !std::isfinite(magnitude)) return r;
    // magnitude = odd x 2^exponent2. It is the tie just above the digits read,
    // (digits + 1/2) x 10^(exponent - 14), when 2 x magnitude x 10^j is the
    // odd whole number 2 digits + 1, j = 14 - exponent: odd x 5^j x
    // 2^(exponent2 + j + 1) for j >= 0, odd x 2^(exponent2 + j + 1) / 5^-j
    // below. Either way the power of two must be 2^0. A tie the reading
    // already took up (to an even digit) lies below the digits and is no match.
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const int biased = static_cast<int>(bits >> 52);
    std::uint64_t odd = bits & ((std::uint64_t{1} << 52) - 1);
    int exponent2 = biased == 0 ? -1074 : biased - 1075;
    if (biased != 0) odd |= std::uint64_t{1} << 52;
    const int zeros = std::countr_zero(odd);
    odd >>= zeros;
    exponent2 += zeros;
    const int j = 14 - r.exponent;
    if (exponent2 + j + 1 != 0 || j > 22 || j < -22) return r;
    __extension__ typedef unsigned __int128 U128;
    U128 fivePower = 1;
    for (int i = 0; i < (j < 0 ? -j : j); ++i) fivePower *= 5;
    const U128 twiceDigits = static_cast<U128>(r.digits) * 2 + 1;
    const bool tie = j >= 0 ? static_cast<U128>(odd) * fivePower == twiceDigits : static_cast<U128>(odd) == twiceDigits * fivePower;
    if (!tie) return r;
    if (++r.digits == 1000000000000000ULL) {  // up into a sixteenth digit
        r.digits = 100000000000000ULL;
        ++r.exponent;
    }
    return r;
}

std::string GeneralDigitsText(bool negative, FifteenDigits reading) {
    // The significant digits without the zeros that end them.
    char d[15];
    std::uint64_t n = reading.digits;
    for (int i = 14; i >= 0; --i) {
        d[i] = static_cast<char>('0' + n % 10);
        n /= 10;
    }
    int sig = 15;
    while (sig > 1 && d[sig - 1] == '0') --sig;
    const int x = reading.exponent;
    std::string out;
    if (negative) out.push_back('-');
    if (x < -4 || x >= 15) {
        out.push_back(d[0]);
        if (sig > 1) {
            out.push_back('.');
            out.append(d + 1, static_cast<std::size_t>(sig - 1));
        }
        out.push_back('E');
        out.push_back(x < 0 ? '-' : '+');
        const int size = x < 0 ? -x : x;
        if (size < 10) out.push_back('0');
        out += std::to_string(size);
    } else if (x < 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-x - 1), '0');
        out.append(d, static_cast<std::size_t>(sig));
    } else if (sig <= x + 1) {
        out.append(d, static_cast<std::size_t>(sig));
        out.append(static_cast<std::size_t>(x + 1 - sig), '0');
    } else {
        out.append(d, static_cast<std::size_t>(x + 1));
        out.push_back('.');
        out.append(d + x + 1, static_cast<std::size_t>(sig - x - 1));
    }
    return out;
}

bool IsNumericText(std::string_view text) { return ReadNumericText(text).has_value(); }

std::optional<double> ReadNumericText(std::string_view text) {
    const std::string_view t = Trim(text);
    const Scan s = ScanNumber(t, 0);
    if (!s.found || s.end != t.size() || !std::isfinite(s.value)) return std::nullopt;
    return s.value;
}

double LeadingNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    const Scan s = ScanNumber(text, i);
    return s.found ? s.value : 0.0;
}

double ParseNumber(std::string_view text) {
    // A number text is read whole, exponent included, so what an entry shows
    // and what a calculation uses are the same value. One beyond a double's
    // range reads as an infinity, which the checked arithmetic refuses.
    const std::string_view t = Trim(text);
    const Scan whole = ScanNumber(t, 0);
    if (whole.found && whole.end == t.size()) return whole.value;
    std::string kept;
    kept.reserve(text.size());
    for (char c : text) {
        if (IsDigit(c) || c == '-' || c == '.' || c == ',') kept.push_back(c);
    }
    // Thousands separators in their places go; one out of its place ends the
    // number, so "3001,234.5" is never read as 3001234.5.
    if (const std::size_t comma = kept.find(','); comma != std::string::npos) {
        if (std::optional<std::string> plain = WithoutGroupSeparators(kept))
            kept = std::move(*plain);
        else
            kept.erase(comma);
    }
    return LeadingNumber(kept);
}

std::string FormatPattern(double value, std::string_view pattern) {
    if (!std::isfinite(value)) return {};
    const Pattern& pat = CachedPattern(pattern);
    Fixed f;
    ToFixed(std::fabs(value), pat.fracPlaceholders, Tie::Away, f);
    CellText out;
    if (value < 0 && !f.IsZero()) out.push_back('-');
    RenderInteger(pat, f.IntPart(), out);
    RenderFraction(pat, f.Frac(), out);
    return out.Take();
}

std::string FormatPattern(std::string_view text, std::string_view pattern) {
    if (text.empty()) return {};
    if (auto v = ReadFormattableText(text)) return FormatPattern(*v, pattern);
    return std::string(text);
}

namespace {

double RoundReading(double value, int decimals, Tie tie, bool readFurther) {
    if (!std::isfinite(value)) return value;
    Fixed f;
    ToFixed(std::fabs(value), decimals, tie, f, readFurther);
    const std::string_view intPart = f.IntPart();
    const std::string_view frac = f.Frac();
    double magnitude = 0;
    if (frac.empty() && intPart.size() <= 15) {
        // A whole number of at most 15 digits is a double exactly, the one
        // its text reads as.
        std::uint64_t n = 0;
        for (char c : intPart) n = n * 10 + static_cast<std::uint64_t>(c - '0');
        magnitude = static_cast<double>(n);
    } else {
        std::string text = intPart.empty() ? std::string("0") : std::string(intPart);
        if (!frac.empty()) {
            text += '.';
            text += frac;
        }
        magnitude = ReadUnsigned(text);
    }
    // Next to the largest double the 15-digit text lies beyond it: no decimals
    // are left to round there, so the value stays as it is.
    if (!std::isfinite(magnitude)) return value;
    return value < 0 ? -magnitude : magnitude;
}

}  // namespace

double RoundHalfEven(double value, int decimals) { return RoundReading(value, decimals, Tie::Even, false); }

double RoundHalfEvenReadFurther(double value, int decimals) { return RoundReading(value, decimals, Tie::Even, true); }

double RoundHalfAway(double value, int decimals) { return RoundReading(value, decimals, Tie::Away, false); }

double RoundHalfUp(double value, int decimals) {
    return RoundReading(value, decimals, value < 0 ? Tie::TowardZero : Tie::Away, false);
}

std::string ShortestText(double value) {
    if (!std::isfinite(value) || value == 0.0) return std::isfinite(value) ? "0" : "";
    const Digits15 dg = ToDigits15(std::fabs(value));
    int sig = 15;
    while (sig > 1 && dg.d[sig - 1] == '0') --sig;
    std::string out;
    if (value < 0) out.push_back('-');
    const int n = dg.intDigits;
    if (n <= 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-n), '0');
        out.append(dg.d, static_cast<std::size_t>(sig));
    } else if (n >= sig) {
        out.append(dg.d, static_cast<std::size_t>(sig));
        out.append(static_cast<std::size_t>(n - sig), '0');
    } else {
        out.append(dg.d, static_cast<std::size_t>(n));
        out.push_back('.');
        out.append(dg.d + n, static_cast<std::size_t>(sig - n));
    }
    return out;
}

std::string KeptText(double value) { return ShortestText(RoundHalfEven(value, 24)); }

std::string FormatBySystem(double value, std::int32_t system) {
    if (system == 1) return FormatPattern(value, "######0.00");
    if (system == 2) return FormatPattern(value, "######0.000");
    return {};
}

std::string FormatStationBySystem(double value, std::int32_t system) {
    if (system == 1) return FormatPattern(value, "####0\\+00.00");
    if (system == 2) return FormatPattern(value, "####0\\+000.000");
    return {};
}

std::string FormatLength(std::int32_t system, double value) {
    // Looked up once: a long table writes lengths in every row.
    static const ValueKindInfo& length = KindInfo("Length");
    if (system == 1) return FormatPattern(value, length.englishFormat);
    if (system == 2) return FormatPattern(value, length.metricFormat);
    return ShortestText(value);
}

std::string FormatStation(std::int32_t system, double value) {
    return FormatPattern(value, StationFormat(system));
}

std::string StationTextToNumber(std::string_view text, std::int32_t system) {
    const std::size_t plus = text.find('+');
    if (plus == std::string_view::npos) return std::string(text);
    // The count: a whole number (its own sign allowed) before the "+".
    const std::string_view countText = Trim(text.substr(0, plus));
    std::string_view digits = countText;
    bool negative = false;
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    if (digits.empty() || digits.size() > 12 ||
        !std::all_of(digits.begin(), digits.end(), IsDigit)) {
        return std::string(text);
    }
    std::int64_t count = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), count);
    const std::optional<double> rest = ReadNumericText(text.substr(plus + 1));
    if (!rest) return std::string(text);
    const std::int64_t factor = system == 1 ? 100 : 1000;
    // A minus sign belongs to the whole station, as FormatStation writes it:
    // "-12+34.50" is -1234.5 and "-0+50.00" is -50.
    const double magnitude = static_cast<double>(count * factor) + *rest;
    const double result = negative ? -magnitude : magnitude;
    if (!std::isfinite(result)) return std::string(text);
    return ShortestText(result);
}

std::optional<std::string> StationAsNumber(std::string_view text, std::int32_t system) {
    const std::string_view t = Trim(text);
    const auto digitsFrom = [t](std::size_t at) {
        std::size_t n = 0;
        while (at + n < t.size() && IsDigit(t[at + n])) ++n;
        return n;
    };
    const std::size_t sign = !t.empty() && t[0] == '-' ? 1 : 0;
    const std::size_t count = digitsFrom(sign);
    const std::size_t plus = sign + count;
    if (count == 0 || plus >= t.size() || t[plus] != '+') return std::nullopt;
    const std::size_t after = system == 1 ? 2 : 3;
    if (digitsFrom(plus + 1) != after) return std::nullopt;
    // Nothing, or a point and decimals, after the digits of the "+".
    const std::size_t tail = plus + 1 + after;
    if (tail < t.size() && (t[tail] != '.' || digitsFrom(tail + 1) != t.size() - tail - 1)) return std::nullopt;
    std::string digits = std::string(t.substr(sign, count)) + std::string(t.substr(plus + 1));
    // "0+05.00" is 5.00: no leading zeros before the whole feet or metres.
    const std::size_t zeros = std::min(digits.find_first_not_of('0'), std::min(digits.find('.'), digits.size()) - 1);
    digits.erase(0, zeros);
    return std::string(t.substr(0, sign)) + digits;
}

std::string FormatMoney(std::string_view text) { return FormatPattern(text, "#,###.00"); }

std::string GeneralText(double value) {
    if (!std::isfinite(value)) return {};
    if (value == 0) return "0";
    return GeneralDigitsText(value < 0, ReadFifteenDigitsHalfUp(std::fabs(value)));
}

double ReadEntryNumber(std::string_view text) {
    if (text.find_first_of("eE") == std::string_view::npos) return ParseNumber(text);
    const std::optional<double> whole = ReadNumericText(text);
    if (!whole) throw CalcError("not a number");
    return *whole;
}

}  // namespace velmora
