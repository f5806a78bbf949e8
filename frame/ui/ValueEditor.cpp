#include "frame/ui/ValueEditor.h"

#include "frame/core/EntryText.h"
#include "frame/core/NumberText.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalBlocker>

#include <utility>

namespace velmora {

ValueEditor::ValueEditor(Role role, QWidget* parent) : QLineEdit(parent), role_(role) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (role_ == Role::Entry) setMaxLength(MaxEntryChars);
    if (role_ == Role::Result) {
        setReadOnly(true);
        // Results can be clicked into to copy them, but Tab and Enter pass them by.
        setFocusPolicy(Qt::ClickFocus);
    }
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
        value_ = text;
        writtenAsIs_ = false;
        solved_ = false;
        shownAs_.clear();
        emit ValueChanged();
    });
}

void ValueEditor::SetEditValue(const QString& value) {
    if (aside_) return;
    value_ = value;
    writtenAsIs_ = false;
    solved_ = false;
    shownAs_.clear();
    Refresh();
    emit ValueChanged();
}

// A number a calculation found is shown like a solved quantity, through the
// display format, also while the entry has the focus: the full value stays,
// only the shown digits are the format's.
void ValueEditor::SetEditValue(double value) {
    SetSolvedValue(QString::fromStdString(ShortestText(value)), format_, true);
}

void ValueEditor::SetWrittenText(const QString& text) {
    if (aside_) return;
    value_ = text;
    writtenAsIs_ = true;
    solved_ = false;
    shownAs_.clear();
    Refresh();
    emit ValueChanged();
}

// A format given with the value is the value's own, whatever the system.
void ValueEditor::SetEditValueShownAs(const QString& value, const QString& format) { SetSolvedValue(value, format, false); }

void ValueEditor::SetSolvedValue(const QString& value, const QString& format, bool followsFormat) {
    if (aside_) return;
    value_ = value;
    writtenAsIs_ = false;
    solved_ = true;
    shownAs_ = format;
    followsFormat_ = followsFormat;
    Refresh();
    emit ValueChanged();
}

void ValueEditor::SetConvertedValue(const QString& value) {
    if (solved_ && !value.isEmpty()) {
        SetSolvedValue(value, shownAs_.isEmpty() ? format_ : shownAs_, followsFormat_ || shownAs_.isEmpty());
        return;
    }
    SetEditValue(value);
}

void ValueEditor::SetAside(bool aside) {
    if (aside == aside_) return;
    const QSignalBlocker unseen(this);
    if (aside) {
        asideValue_ = std::exchange(value_, QString());
    } else {
        value_ = std::exchange(asideValue_, QString());
    }
    aside_ = aside;
    Refresh();
}

void ValueEditor::SetDisplayFormat(const QString& format) {
    // A solved value shown through the display format follows it.
    if (!shownAs_.isEmpty() && followsFormat_) shownAs_ = format;
    format_ = format;
    Refresh();
}

QString ValueEditor::DisplayText() const {
    const QString& format = shownAs_.isEmpty() ? format_ : shownAs_;
    if (writtenAsIs_ || format.isEmpty()) return value_;
    // A number beyond the largest any field shows is refused in every entry:
    // the entry shows it as the user typed it, with or without the focus, in
    // either system, never rewritten in a display format as if accepted.
    if (role_ == Role::Entry && !solved_ && BeyondLargestShown(value_.toStdString())) return value_;
    const std::string shown = FormatPattern(value_.toStdString(), format.toStdString());
    // A text no check accepts ("1E+200") stays as it was typed: written out in
    // full it runs to hundreds of digits, and an entry cut at its bound would
    // show another number.
    if (role_ == Role::Entry && shown.size() > static_cast<size_t>(MaxEntryChars)) return value_;
    return QString::fromStdString(shown);
}

void ValueEditor::Refresh() {
    // A solved value (one with a format of its own) keeps the solve's digits
    // while edited, until the user types or it is set again.
    const QString shown = editing_ && shownAs_.isEmpty() ? value_ : DisplayText();
    if (text() != shown) setText(shown);
    // A number too long for the box shows its beginning, its most significant digits.
    if (!hasFocus()) setCursorPosition(0);
}

void ValueEditor::SetLocked(bool locked) {
    setReadOnly(locked);
    // A result the user may type into is bounded like an entry; locked again,
    // it shows whatever a calculation writes.
    if (role_ == Role::Result) setMaxLength(locked ? 32767 : MaxEntryChars);
    setFocusPolicy(locked ? Qt::ClickFocus : Qt::StrongFocus);
}

void ValueEditor::focusInEvent(QFocusEvent* event) {
    selectOnClick_ = event->reason() == Qt::MouseFocusReason;
    QLineEdit::focusInEvent(event);
    if (!isReadOnly()) {
        editing_ = true;
        Refresh();
    }
    emit GotFocus(event->reason());
}

void ValueEditor::focusOutEvent(QFocusEvent* event) {
    selectOnClick_ = false;
    QLineEdit::focusOutEvent(event);
    // A popup (the box's own context menu) takes the focus only for a moment:
    // the entry stays in editing form and is not left.
    if (event->reason() == Qt::PopupFocusReason) return;
    editing_ = false;
    const int cursor = cursorPosition();
    const QString before = text();
    Refresh();
    // Another window taking the focus leaves the cursor where the user was typing.
    if (event->reason() == Qt::ActiveWindowFocusReason && text() == before) setCursorPosition(cursor);
    // What leaving it runs may close its window.
    const QPointer<ValueEditor> self(this);
    leaving_ = true;
    emit LostFocus(event->reason());
    if (self) leaving_ = false;
}

void ValueEditor::keyPressEvent(QKeyEvent* event) {
    if (keyHook && keyHook(event)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

// An entry is selected whole when it takes the focus, by mouse as by keyboard,
// so the digits typed next replace the old value instead of landing in it.
void ValueEditor::mousePressEvent(QMouseEvent* event) {
    QLineEdit::mousePressEvent(event);
    if (selectOnClick_ && event->button() == Qt::LeftButton) selectAll();
}

void ValueEditor::mouseMoveEvent(QMouseEvent* event) {
    if (selectOnClick_ && event->buttons().testFlag(Qt::LeftButton)) return;
    QLineEdit::mouseMoveEvent(event);
}

void ValueEditor::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    if (selectOnClick_ && event->button() == Qt::LeftButton) {
        selectAll();
        selectOnClick_ = false;
    }
}

// ---------------------------------------------------------------------------

PickEditor::PickEditor(QWidget* parent) : QComboBox(parent) {
    connect(this, &QComboBox::currentTextChanged, this, [this] { emit ValueChanged(); });
}

void PickEditor::SetEditValue(const QString& value) {
    const int index = findText(value);
    if (index >= 0) {
        setCurrentIndex(index);
    } else if (isEditable()) {
        setEditText(value);
    } else if (value.isEmpty()) {
        setCurrentIndex(-1);
    }
}

SpinEditor::SpinEditor(QWidget* parent) : QSpinBox(parent) {
    connect(this, &QSpinBox::valueChanged, this, [this] { emit ValueChanged(); });
}

void SpinEditor::SetEditValue(const QString& value) {
    bool ok = false;
    const double v = value.trimmed().toDouble(&ok);
    if (ok) setValue(static_cast<int>(qBound<double>(minimum(), v, maximum())));
}

MemoEditor::MemoEditor(QWidget* parent) : QPlainTextEdit(parent) {
    connect(this, &QPlainTextEdit::textChanged, this, [this] { emit ValueChanged(); });
}

}  // namespace velmora
