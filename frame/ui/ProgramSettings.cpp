#include "frame/ui/ProgramSettings.h"

#include "frame/ui/ToolTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPalette>
#include <QSet>
#include <QSettings>
#include <QStringList>

#include <limits>
#include <memory>
#include <utility>

namespace velmora {

namespace {

// A file this large was never written by the program; reading it would take
// seconds and hundreds of megabytes at every start and exit.
constexpr qint64 LargestSettingsFile = qint64(1) << 20;

// A write that failed since the last exit notice.
bool g_writeFailed = false;
// The oversized file that could not be set aside: it is neither read nor written.
QString g_unusableFile;

// The store's file, found without opening it: opening a QSettings reads its
// file, so the folder is learnt from a name that has no file.
QString StoreFilePath() {
    const QSettings probe(QSettings::IniFormat, QSettings::UserScope, QString::fromLatin1(SettingsOrganization),
                          QStringLiteral(" no file"));
    return QFileInfo(probe.fileName()).absoluteDir().filePath(QString::fromLatin1(SettingsApplication) +
                                                               QStringLiteral(".ini"));
}

// Moves an oversized file out of the way under a name of its own, so that the
// defaults apply and the user still has the file.
bool SetAside(const QString& path) {
    for (int n = 1; n < 1000; ++n) {
        const QString aside = path + (n == 1 ? QStringLiteral(".too-large") : QStringLiteral(".too-large-%1").arg(n));
        if (QFileInfo::exists(aside)) continue;
        return QFile::rename(path, aside);
    }
    return false;
}

// The store, or null when its file is too large to read and could not be set aside.
std::unique_ptr<QSettings> Store() {
    const QString path = StoreFilePath();
    const QFileInfo file(path);
    if (file.size() > LargestSettingsFile) {
        if (!SetAside(path)) {
            g_unusableFile = path;
            return nullptr;
        }
    } else if (path == g_unusableFile) {
        g_unusableFile.clear();
    }
    if (path == g_unusableFile) return nullptr;
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                       QString::fromLatin1(SettingsOrganization),
                                       QString::fromLatin1(SettingsApplication));
}

QString KeyPath(const QString& section, const QString& key) {
    return section.isEmpty() ? key : section + QLatin1Char('/') + key;
}

// A hand-edited value with unquoted commas comes back as a list: read it whole.
// A value of another type ("@Rect(1 2 3 4)", "@Invalid()", a damaged
// "@Variant(...)") is no text at all and cannot be read.
std::optional<QString> VariantText(const QVariant& value) {
    switch (value.metaType().id()) {
    case QMetaType::QString: return value.toString();
    case QMetaType::QStringList: return value.toStringList().join(QLatin1Char(','));
    case QMetaType::QByteArray: return QString::fromUtf8(value.toByteArray());
    default: return std::nullopt;
    }
}

std::optional<qint64> WholeNumber(const QString& text) {
    bool ok = false;
    const qint64 n = text.trimmed().toLongLong(&ok);
    if (!ok) return std::nullopt;
    return n;
}

std::optional<QString> StoredText(const QString& path) {
    const auto store = Store();
    if (!store || !store->contains(path)) return std::nullopt;
    return VariantText(store->value(path));
}

// Writes the values that differ from the stored texts, and nothing (no file
// rewritten, no sync) when none does.
void WriteTexts(const std::vector<std::pair<QString, QString>>& values) {
    const auto store = Store();
    if (!store) {
        g_writeFailed = true;
        return;
    }
    bool changed = false;
    for (const auto& [path, text] : values) {
        const QVariant stored = store->value(path);
        if (stored.metaType().id() == QMetaType::QString && stored.toString() == text) continue;
        store->setValue(path, text);
        changed = true;
    }
    if (!changed) return;
    store->sync();
    // A file that reads badly is rewritten whole; only a failed write counts.
    if (store->status() == QSettings::AccessError) g_writeFailed = true;
}

}  // namespace

QString GetSetting(const QString& section, const QString& key, const QString& defaultValue) {
    return StoredText(KeyPath(section, key)).value_or(defaultValue);
}

void SaveSetting(const QString& section, const QString& key, const QString& value) {
    WriteTexts({{KeyPath(section, key), value}});
}

QString SettingsFilePath() { return StoreFilePath(); }

bool TakeSettingsWriteFailure() {
    const bool failed = g_writeFailed;
    g_writeFailed = false;
    return failed;
}

double SettingNumber(const QString& text) {
    QString kept;
    for (QChar c : text) {
        if (c.isDigit() && c.unicode() < 128) kept += c;
        else if (c == QLatin1Char('-') || c == QLatin1Char('.')) kept += c;
    }
    // The longest leading "-digits.digits".
    qsizetype i = 0;
    QString number;
    if (i < kept.size() && kept[i] == QLatin1Char('-')) number += kept[i++];
    while (i < kept.size() && kept[i].isDigit()) number += kept[i++];
    if (i < kept.size() && kept[i] == QLatin1Char('.')) {
        number += kept[i++];
        while (i < kept.size() && kept[i].isDigit()) number += kept[i++];
    }
    bool ok = false;
    const double value = number.toDouble(&ok);
    return ok ? value : 0.0;
}

ProgramSettings LoadSettings() {
    ProgramSettings s;
    const QString colorText =
        GetSetting(QStringLiteral("Colors"), QStringLiteral("Desktop"), QString::number(DefaultDesktopColor));
    if (const auto n = WholeNumber(colorText);
        n && *n >= std::numeric_limits<std::int32_t>::min() && *n <= std::numeric_limits<std::int32_t>::max()) {
        s.DesktopColor = static_cast<std::int32_t>(*n);
    }
    const QString unitsText = GetSetting(QStringLiteral("Window"), QStringLiteral("Units"), QStringLiteral("1"));
    if (const auto n = WholeNumber(unitsText);
        n && *n >= std::numeric_limits<std::int16_t>::min() && *n <= std::numeric_limits<std::int16_t>::max()) {
        s.Units = static_cast<int>(*n);
    }
    const QString previewText =
        GetSetting(QStringLiteral("Window"), QStringLiteral("PrintPreviewOn"), QStringLiteral("True")).trimmed();
    if (previewText.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) s.PrintPreviewOn = false;
    return s;
}

void SaveSettings(const ProgramSettings& settings) {
    WriteTexts({{QStringLiteral("Colors/Desktop"), QString::number(settings.DesktopColor)},
                {QStringLiteral("Window/Units"), QString::number(settings.Units)},
                {QStringLiteral("Window/PrintPreviewOn"),
                 settings.PrintPreviewOn ? QStringLiteral("True") : QStringLiteral("False")}});
}

QColor ColorFromStored(std::int32_t stored, const QPalette& palette) {
    const auto bits = static_cast<std::uint32_t>(stored);
    if (bits & 0x80000000u) {
        // System colours by index; the few that have a palette role of their own.
        switch (bits & 0xFFFFu) {
            case 5: return palette.color(QPalette::Base);              // window
            case 8: return palette.color(QPalette::Text);              // window text
            case 13: return palette.color(QPalette::Highlight);        // highlight
            case 14: return palette.color(QPalette::HighlightedText);  // highlight text
            case 16: return palette.color(QPalette::Dark);             // button shadow
            case 18: return palette.color(QPalette::ButtonText);       // button text
            case 20: return palette.color(QPalette::Light);            // button highlight
            case 24: return palette.color(QPalette::ToolTipBase);      // tooltip
            default: return palette.color(QPalette::Button);           // 15, button face, and the rest
        }
    }
    return QColor(static_cast<int>(bits & 0xFF), static_cast<int>((bits >> 8) & 0xFF),
                  static_cast<int>((bits >> 16) & 0xFF));
}

ToolbarLayout DesignedToolbarLayout() {
    ToolbarLayout layout;
    for (int i = 0; i < ToolGroupCount; ++i) layout.push_back({QString::fromLatin1(ToolGroupName(ToolGroupAt(i))), true});
    return layout;
}

QString FormatToolbarLayout(const ToolbarLayout& layout) {
    QStringList parts;
    for (const ToolbarEntry& e : layout) parts << (e.visible ? e.name : QLatin1Char('-') + e.name);
    return parts.join(QLatin1Char(','));
}

std::optional<ToolbarLayout> ParseToolbarLayout(const QString& text) {
    const ToolbarLayout designed = DesignedToolbarLayout();
    QSet<QString> known;
    for (const ToolbarEntry& e : designed) known.insert(e.name);
    ToolbarLayout layout;
    QSet<QString> seen;
    for (QString part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        part = part.trimmed();
        bool visible = true;
        if (part.startsWith(QLatin1Char('-'))) {
            visible = false;
            part = part.mid(1).trimmed();
        }
        if (!known.contains(part) || seen.contains(part)) return std::nullopt;
        seen.insert(part);
        layout.push_back({part, visible});
    }
    if (layout.empty()) return std::nullopt;
    for (const ToolbarEntry& e : designed) {
        if (!seen.contains(e.name)) layout.push_back(e);
    }
    return layout;
}

std::optional<ToolbarLayout> ReadToolbarLayout() {
    const std::optional<QString> text = StoredText(QStringLiteral("Toolbar"));
    if (!text) return std::nullopt;
    return ParseToolbarLayout(*text);
}

void WriteToolbarLayout(const ToolbarLayout& layout) {
    WriteTexts({{QStringLiteral("Toolbar"), FormatToolbarLayout(layout)}});
}

}  // namespace velmora
