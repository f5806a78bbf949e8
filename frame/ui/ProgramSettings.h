#pragma once
// The program's options in the per-user settings store (INI format): the
// file "Velmora 4.0.1 BETA.ini" in the folder "Velmora" of the user's
// configuration folder, with sections "Window" and "Colors" and the main
// toolbar's layout beside them.
#include <QColor>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

class QPalette;

namespace velmora {

inline constexpr const char* SettingsOrganization = "Velmora";
inline constexpr const char* SettingsApplication = "Velmora 4.0.1 BETA";

inline constexpr std::int32_t DefaultDesktopColor = -2147483633;  // the button-face system colour
inline constexpr std::int32_t LightGreyColor = 12632256;          // red, green and blue 192

// The store is read when a value is asked for and written only when a value
// changes: a start and quit that change nothing leave the file untouched. A
// file above 1 MB was not written by the program; it is renamed with
// ".too-large" added (kept for the user) and the defaults apply.

// Reads a text value, the default when the key is missing.
QString GetSetting(const QString& section, const QString& key, const QString& defaultValue);
// Writes a value when it differs from the stored text.
void SaveSetting(const QString& section, const QString& key, const QString& value);
// The full path of the store's file.
QString SettingsFilePath();
// Whether a write failed (a read-only folder) since the last call; clears the record.
bool TakeSettingsWriteFailure();

// The number at the start of a text once every character but digits, "-" and
// "." is dropped: "" and texts without digits read 0, "1.2.3" 1.2, "12-3" 12.
double SettingNumber(const QString& text);

struct ProgramSettings {
    std::int32_t DesktopColor = DefaultDesktopColor;
    int Units = 1;  // a 16-bit number; 1 English, 2 Metric, others kept as read
    bool PrintPreviewOn = true;
};

// "Colors"/"Desktop", "Window"/"Units", "Window"/"PrintPreviewOn"; a text
// that cannot be read takes its default.
ProgramSettings LoadSettings();
// Writes the three values that differ from the stored ones.
void SaveSettings(const ProgramSettings& settings);

// The colour a stored colour number stands for: red + 256 green + 65536 blue,
// or, with the top bit set, a system colour by its index.
QColor ColorFromStored(std::int32_t stored, const QPalette& palette);

// The main toolbar's layout: the six group buttons in order, each shown or hidden.
struct ToolbarEntry {
    QString name;
    bool visible = true;
    bool operator==(const ToolbarEntry&) const = default;
};
using ToolbarLayout = std::vector<ToolbarEntry>;

ToolbarLayout DesignedToolbarLayout();
// "Streets,Earthwork,-CoGo,...": a hidden button carries a leading "-".
QString FormatToolbarLayout(const ToolbarLayout& layout);
// Empty for a text naming an unknown or repeated button; missing buttons are added at the end.
std::optional<ToolbarLayout> ParseToolbarLayout(const QString& text);
// The saved layout; empty when none was saved or it cannot be read.
std::optional<ToolbarLayout> ReadToolbarLayout();
void WriteToolbarLayout(const ToolbarLayout& layout);

}  // namespace velmora
