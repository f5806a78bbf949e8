#pragma once
// The bridge between the core's UTF-8 texts and Qt's strings, and the one
// reading of an entry as an optional number that the windows share.
#include "frame/core/NumberText.h"
#include "frame/ui/ValueEditor.h"

#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

inline QString Qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
inline std::string Std(const QString& s) { return s.toStdString(); }

// An empty entry has no value; any other text is read as a number.
inline std::optional<double> EnteredValue(const ValueEditor* editor) {
    if (editor->EditValue().isEmpty()) return std::nullopt;
    return ParseNumber(Std(editor->EditValue()));
}

}  // namespace velmora
