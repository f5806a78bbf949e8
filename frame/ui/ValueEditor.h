#pragma once
// The editors of the calculator windows. A ValueEditor is one line edit that
// holds a value (a text), the kind of quantity it holds (its Tag) and a
// display format: while it has the focus it shows the value itself for
// editing; otherwise it shows the value through the display format. Text a
// calculation writes with SetWrittenText is shown exactly as written.
// Every write of the value, typed or from code, emits ValueChanged.
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QString>

#include <functional>

class QKeyEvent;

namespace velmora {

class ValueEditor : public QLineEdit {
    Q_OBJECT
    // What a report prints: the shown text, also while the entry is being edited.
    Q_PROPERTY(QString displayText READ DisplayText)
public:
    enum class Role { Entry, Result };

    explicit ValueEditor(Role role = Role::Entry, QWidget* parent = nullptr);

    Role EditorRole() const { return role_; }
    bool IsResult() const { return role_ == Role::Result; }

    // The value kind ("Length", "Station", ...).
    QString Tag() const { return tag_; }
    void SetTag(const QString& kind) { tag_ = kind; }

    QString EditValue() const { return value_; }
    void SetEditValue(const QString& value);  // shown through the display format
    void SetEditValue(double value);          // full precision, never in exponent form
    void SetWrittenText(const QString& text);  // shown exactly as written
    // Keeps the full value but shows it through this format until the value
    // is set again (a solved quantity written with its own format).
    void SetEditValueShownAs(const QString& value, const QString& format);
    void Clear() { SetEditValue(QString()); }
    // The same value converted to the other system's unit: a solved value
    // stays one, shown through the format it was solved with.
    void SetConvertedValue(const QString& value);
    // Set aside, the editor holds nothing and takes no value written to it,
    // and nothing that follows it is told; put back, it holds again what it
    // held. A units switch converts around a text an entry refused this way.
    void SetAside(bool aside);
    // The value is a number a calculation found (SetEditValue of a double, or
    // SetEditValueShownAs), not one typed or written as a text.
    bool IsSolved() const { return solved_; }
    bool IsEmpty() const { return value_.isEmpty(); }

    QString DisplayFormat() const { return format_; }
    void SetDisplayFormat(const QString& format);

    // The text shown while the editor does not have the focus.
    QString DisplayText() const;
    // The text in the box right now.
    QString Text() const { return text(); }
    void SelectAll() { selectAll(); }

    // A field that holds a result it cannot be edited in: read-only, in the
    // normal text colour, clicked into to copy from, passed by Tab and Enter.
    void SetLocked(bool locked);
    bool IsLocked() const { return isReadOnly(); }

    // Called for every key press before the editor sees it; true eats the key.
    std::function<bool(QKeyEvent*)> keyHook;

    // True while the steps of losing the focus run (LostFocus and all it does):
    // what they write is the leave's own, not a change the user made next.
    bool IsLeaving() const { return leaving_; }

signals:
    void ValueChanged();
    void GotFocus(Qt::FocusReason reason);
    void LostFocus(Qt::FocusReason reason);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Refresh();
    void SetSolvedValue(const QString& value, const QString& format, bool followsFormat);

    Role role_;
    QString tag_;
    QString value_;
    QString format_;
    QString shownAs_;
    // The solved value is shown through the display format, and follows it.
    bool followsFormat_ = false;
    bool writtenAsIs_ = false;
    bool solved_ = false;
    bool editing_ = false;
    bool aside_ = false;
    QString asideValue_;
    // The click that gave the focus keeps the whole text selected.
    bool selectOnClick_ = false;
    bool leaving_ = false;
};

// Pick list: a fixed list of texts; the value is the chosen item's text.
class PickEditor : public QComboBox {
    Q_OBJECT
public:
    explicit PickEditor(QWidget* parent = nullptr);
    QString Tag() const { return tag_; }
    void SetTag(const QString& kind) { tag_ = kind; }
    QString EditValue() const { return currentText(); }
    void SetEditValue(const QString& value);
    void AddItem(const QString& text) { addItem(text); }
    void ClearItems() { clear(); }
    int ItemCount() const { return count(); }
    QString ItemText(int index) const { return itemText(index); }

signals:
    void ValueChanged();

private:
    QString tag_;
};

// Spin editor: a whole number with bounds (the print dialog's copies).
class SpinEditor : public QSpinBox {
    Q_OBJECT
public:
    explicit SpinEditor(QWidget* parent = nullptr);
    QString Tag() const { return tag_; }
    void SetTag(const QString& kind) { tag_ = kind; }
    QString EditValue() const { return QString::number(value()); }
    void SetEditValue(const QString& value);

signals:
    void ValueChanged();

private:
    QString tag_;
};

// Multi-line text box.
class MemoEditor : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit MemoEditor(QWidget* parent = nullptr);
    QString EditValue() const { return toPlainText(); }
    void SetEditValue(const QString& value) { setPlainText(value); }

signals:
    void ValueChanged();
};

}  // namespace velmora
