/*
 * Exercises the program's settings store, an INI file at SettingsFilePath(): single keys go
 * through SaveSetting and GetSetting, the three program settings through SaveSettings and
 * LoadSettings, and the toolbar order through the Format/Parse and Write/Read layout functions.
 * The tests write raw file text, often malformed, random or oversized, and check that every reader
 * falls back to its default rather than taking a half-read value. ShellTest cases share the one
 * file, so each writes the whole file itself before loading it.
 */
#include "ShellFixture.h"

#include <QPalette>
#include <QSettings>

#include <random>

using namespace velmora;
using velmora::test::ShellTest;

namespace {

// Returns an empty string when the file cannot be opened, so a following contains() check fails
// instead of erroring.
QString RawFile() {
    QFile f(SettingsFilePath());
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

// Truncate drops any longer earlier content, and mkpath creates the settings folder when a fresh
// test directory has none yet; an ASSERT here only ends this helper, not the calling test.
void WriteRawFile(const QString& text) {
    QFile f(SettingsFilePath());
    QDir().mkpath(QFileInfo(f).absolutePath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.toUtf8());
}

}  // namespace

TEST(SettingNumber, ReadsTheNumberLeftWhenAllButDigitsMinusAndPointAreDropped) {
    // Characters other than digits, '-' and '.' are dropped first, then the leading number is
    // read: "1e5" becomes "15", "0+05.00" becomes "005.00" = 5, "12-3" stops at the minus, and
    // "--1" reads no number and gives 0.
    const std::vector<std::pair<QString, double>> cases = {
        {"0", 0},     {"1", 1},      {"", 0},         {"yes", 0},    {"no digits", 0}, {"1.2.3", 1.2},
        {"12-3", 12}, {"-1", -1},    {"--1", 0},      {"0+05.00", 5}, {"1,234.5", 1234.5}, {" 1 ", 1},
        {"2 apples", 2}, {"True", 0}, {"1e5", 15},
    };
    for (const auto& [text, value] : cases) EXPECT_DOUBLE_EQ(SettingNumber(text), value) << text.toStdString();
}

TEST_F(ShellTest, TheStoreIsTheIniFileOfTheApplicationName) {
    const QString path = SettingsFilePath();
    EXPECT_TRUE(path.startsWith(test::TestSettingsDir())) << path.toStdString();
    EXPECT_TRUE(path.endsWith("/Velmora/Velmora 4.0.1 BETA.ini")) << path.toStdString();
    EXPECT_FALSE(path.contains("VB and VBA")) << path.toStdString();
    SaveSetting("Window", "Multiple Instances", "0");
    EXPECT_TRUE(RawFile().contains("[Window]"));
    EXPECT_EQ(GetSetting("Window", "Multiple Instances", "x"), QString("0"));
    EXPECT_EQ(GetSetting("Window", "Missing", "dflt"), QString("dflt"));
}

TEST_F(ShellTest, AnEmptyStoreGivesTheDefaults) {
    const ProgramSettings s = LoadSettings();
    EXPECT_EQ(s.DesktopColor, -2147483633);
    EXPECT_EQ(s.Units, 1);
    EXPECT_TRUE(s.PrintPreviewOn);
    EXPECT_FALSE(QFile::exists(SettingsFilePath()));  // reading writes nothing
}

// LightGreyColor is stored as red + 256*green + 65536*blue: 192 + 49152 + 12582912 = 12632256.
TEST_F(ShellTest, SavedSettingsComeBackAsWritten) {
    SaveSettings({LightGreyColor, 7, false});
    const QString raw = RawFile();
    EXPECT_TRUE(raw.contains("Desktop=12632256")) << raw.toStdString();
    EXPECT_TRUE(raw.contains("Units=7")) << raw.toStdString();
    EXPECT_TRUE(raw.contains("PrintPreviewOn=False")) << raw.toStdString();
    const ProgramSettings s = LoadSettings();
    EXPECT_EQ(s.DesktopColor, LightGreyColor);
    EXPECT_EQ(s.Units, 7);  // kept as read, even though it is neither system
    EXPECT_FALSE(s.PrintPreviewOn);
}

TEST_F(ShellTest, StoredTextsThatCannotBeReadTakeTheirDefaults) {
    struct Case {
        const char* desktop;
        const char* units;
        const char* preview;
        std::int32_t wantColor;
        int wantUnits;
        bool wantPreview;
    };
    // Colours must fit a 32-bit int and units a 16-bit one, so "4294967296" and "70000" fall back,
    // while the lowest values of each range are kept; "1.5" and "2.0" are not whole numbers and
    // fall back too. For the preview flag "false" turns it off, but "0", "" and "maybe" leave the
    // default on.
    const Case cases[] = {
        {"grey", "metric", "maybe", DefaultDesktopColor, 1, true},
        {"4294967296", "70000", "", DefaultDesktopColor, 1, true},
        {"-2147483648", "-32768", "false", -2147483647 - 1, -32768, false},
        {"255", "2", "TRUE", 255, 2, true},
        {"1.5", "2.0", "0", DefaultDesktopColor, 1, true},
    };
    for (const Case& c : cases) {
        WriteRawFile(QString("[Colors]\nDesktop=%1\n[Window]\nUnits=%2\nPrintPreviewOn=%3\n")
                         .arg(c.desktop, c.units, c.preview));
        const ProgramSettings s = LoadSettings();
        EXPECT_EQ(s.DesktopColor, c.wantColor) << c.desktop;
        EXPECT_EQ(s.Units, c.wantUnits) << c.units;
        EXPECT_EQ(s.PrintPreviewOn, c.wantPreview) << c.preview;
    }
}

TEST_F(ShellTest, CommaListsAndValuesOfAnotherTypeTakeTheirDefaults) {
    // The first file holds comma lists, which QSettings reads as lists; the second holds
    // QSettings' @-typed values. Neither may be read as a plain text.
    const char* files[] = {
        "[Window]\nUnits=2, 1\nPrintPreviewOn=False, True\nMultiple%20Instances=1, 0\n[Colors]\nDesktop=255,0\n",
        "[Window]\nUnits=@Rect(1 2 3 4)\nPrintPreviewOn=@Invalid()\nWarnOnExit=@Size(1 2)\n"
        "Multiple%20Instances=@Point(1 1)\n[Colors]\nDesktop=@Variant(\\0\\0\\0\\x7f\\0\\0)\n"
        "[General]\nToolbar=@Rect(0 0 1 1)\n",
    };
    for (const char* raw : files) {
        WriteRawFile(raw);
        const ProgramSettings s = LoadSettings();
        EXPECT_EQ(s.DesktopColor, DefaultDesktopColor) << raw;
        EXPECT_EQ(s.Units, 1) << raw;
        EXPECT_TRUE(s.PrintPreviewOn) << raw;
    }
    // Read as "" these would have turned the quit question off and refused a second start.
    EXPECT_EQ(GetSetting("Window", "WarnOnExit", "1"), QString("1"));
    EXPECT_EQ(GetSetting("Window", "Multiple Instances", "0"), QString("0"));
    EXPECT_FALSE(ReadToolbarLayout().has_value());
}

TEST_F(ShellTest, ASettingsFileOfRandomBytesGivesReadableValuesOrDefaults) {
    // A fixed seed makes every run write the same 40 files, so a failure can be repeated.
    std::mt19937 random(15);
    for (int round = 0; round < 40; ++round) {
        QByteArray bytes;
        // Random bytes, sometimes around the real section and key names.
        if (round % 2) bytes += "[Window]\nUnits=";
        const int n = static_cast<int>(random() % 3000);
        for (int i = 0; i < n; ++i) bytes += static_cast<char>(random() % 256);
        QFile f(SettingsFilePath());
        QDir().mkpath(QFileInfo(f).absolutePath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        f.close();
        const ProgramSettings s = LoadSettings();
        EXPECT_GE(s.Units, -32768);
        EXPECT_LE(s.Units, 32767);
        // No expectation here: these reads need only finish without a crash.
        for (const char* key : {"WarnOnExit", "Multiple Instances", "Units", "PrintPreviewOn"})
            GetSetting("Window", key, "1");
        // A layout that does read must still hold every designed button.
        if (const auto layout = ReadToolbarLayout()) { EXPECT_EQ(layout->size(), DesignedToolbarLayout().size()); }
    }
}

TEST_F(ShellTest, ASettingsFileAboveOneMegabyteIsSetAsideAndTheDefaultsApply) {
    // "Units" 2 and a padding value, to the byte size wanted.
    auto write = [](qint64 size) {
        // The padding takes the size less the header and the closing newline, so the file is
        // exactly the requested number of bytes.
        QByteArray bytes = "[Window]\nUnits=2\n[Pad]\nPad=";
        bytes += QByteArray(size - bytes.size() - 1, 'x') + "\n";
        QFile f(SettingsFilePath());
        QDir().mkpath(QFileInfo(f).absolutePath());
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        return bytes;
    };
    // 1 << 20 = 1048576 bytes; a file of this size is read, and a file one byte larger is moved
    // aside.
    const qint64 limit = 1 << 20;
    write(limit);
    EXPECT_EQ(LoadSettings().Units, 2);  // at the limit: still read
    EXPECT_FALSE(QFile::exists(SettingsFilePath() + ".too-large"));

    const QByteArray big = write(limit + 1);
    EXPECT_EQ(LoadSettings().Units, 1);
    EXPECT_FALSE(QFile::exists(SettingsFilePath()));
    QFile aside(SettingsFilePath() + ".too-large");
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), big);  // kept whole for the user

    // A fresh store works; a second oversized file is kept beside the first.
    SaveSetting("Window", "Units", "2");
    EXPECT_EQ(LoadSettings().Units, 2);
    // At three times the limit even a single GetSetting moves the file aside and answers with its
    // default; the first set-aside file keeps its size.
    write(3 * limit);
    EXPECT_EQ(GetSetting("Window", "Units", "none"), QString("none"));
    EXPECT_TRUE(QFile::exists(SettingsFilePath() + ".too-large-2"));
    EXPECT_EQ(aside.size(), big.size());
    // Removed here so the set-aside files cannot spill into later tests that share the folder.
    QFile::remove(SettingsFilePath() + ".too-large");
    QFile::remove(SettingsFilePath() + ".too-large-2");
}

TEST(StoredColors, PartsOrASystemColourByIndex) {
    QPalette pal;
    pal.setColor(QPalette::Button, QColor(1, 2, 3));
    // DefaultDesktopColor selects a palette role instead of holding colour parts, so it follows
    // the palette's Button colour.
    EXPECT_EQ(ColorFromStored(DefaultDesktopColor, pal), QColor(1, 2, 3));
    EXPECT_EQ(ColorFromStored(LightGreyColor, pal), QColor(192, 192, 192));
    // Red 153, green 0 and blue 51 are packed as 153 + 256*0 + 65536*51.
    EXPECT_EQ(ColorFromStored(153 + 256 * 0 + 65536 * 51, pal), QColor(153, 0, 51));
    EXPECT_EQ(ColorFromStored(0, pal), QColor(0, 0, 0));
}

TEST(ToolbarLayouts, FormatAndParse) {
    ToolbarLayout layout = DesignedToolbarLayout();
    ASSERT_EQ(layout.size(), 6u);
    EXPECT_EQ(FormatToolbarLayout(layout), QString("Streets,Earthwork,CoGo,Hydraulics,Math,Costs"));
    std::swap(layout[0], layout[5]);
    layout[2].visible = false;
    const QString text = FormatToolbarLayout(layout);
    // A leading '-' marks a hidden button, and the names follow the swapped order.
    EXPECT_EQ(text, QString("Costs,Earthwork,-CoGo,Hydraulics,Math,Streets"));
    EXPECT_EQ(ParseToolbarLayout(text), layout);

    // Missing buttons join at the end; unknown or repeated names spoil the whole text.
    const auto partial = ParseToolbarLayout("Math,-Costs");
    ASSERT_TRUE(partial.has_value());
    // Names left out are appended in the designed order, and shown.
    EXPECT_EQ(FormatToolbarLayout(*partial), QString("Math,-Costs,Streets,Earthwork,CoGo,Hydraulics"));
    EXPECT_FALSE(ParseToolbarLayout("Math,Streets,Math").has_value());
    EXPECT_FALSE(ParseToolbarLayout("Math,Bridges").has_value());
    EXPECT_FALSE(ParseToolbarLayout("").has_value());
    // Names are matched with case, so a lower-case name counts as unknown.
    EXPECT_FALSE(ParseToolbarLayout("streets").has_value());
}

TEST_F(ShellTest, TheToolbarLayoutLivesBesideTheSections) {
    // No file and no Toolbar key gives no layout, so the caller keeps the designed one.
    EXPECT_FALSE(ReadToolbarLayout().has_value());
    ToolbarLayout layout = DesignedToolbarLayout();
    layout[1].visible = false;
    WriteToolbarLayout(layout);
    EXPECT_EQ(ReadToolbarLayout(), layout);
    EXPECT_TRUE(RawFile().contains("Toolbar=")) << RawFile().toStdString();
    // A hand-edited value without quotes still reads whole.
    WriteRawFile("[General]\nToolbar=Costs,Math\n");
    const auto read = ReadToolbarLayout();
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ((*read)[0].name, QString("Costs"));
    // A repeated name spoils the whole value, even in a hand-edited file.
    WriteRawFile("[General]\nToolbar=Costs,Costs\n");
    EXPECT_FALSE(ReadToolbarLayout().has_value());
}
