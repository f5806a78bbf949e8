#pragma once
// The area enclosed by corners typed as North and East texts, one corner a
// row: the row check, the crossing test and the area texts. Qt-free.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

inline constexpr const char* IncompleteRowsText = "Incomplete rows. Awaiting valid data ...";
inline constexpr const char* LinesIntersectText = "Lines interesect.  Solution not determined .";
// What the two result fields show when the calculation faults.
inline constexpr const char* CoordinateFaultTexts[2] = {"Awaiting valid", "data entry..."};

enum class CoordinateAreaOutcome {
    Measured,    // texts hold the area; Print enabled
    Incomplete,  // a row with one number
    TooFew,      // fewer than three complete rows: nothing shown
    Crossing,    // two sides cross
    Fault        // arithmetic failure: the fault texts in the result fields
};

struct CoordinateAreaResult {
    CoordinateAreaOutcome outcome = CoordinateAreaOutcome::TooFew;
    std::string status;                   // the status bar text ("" unless a message)
    std::string results[2];               // the two result fields
    int corners = 0;
    double area = 0;
};

// A cell is filled when its text, blanks trimmed, reads as a number (an
// exponent form is read whole).
bool IsFilledCoordinate(const std::string& text);

// rows: (North text, East text) in grid order. The corners are the complete
// rows wherever they stand; rows with no number are passed over. Never throws.
CoordinateAreaResult CalculateCoordinateArea(const std::vector<std::pair<std::string, std::string>>& rows,
                                             std::int32_t system);

}  // namespace velmora
