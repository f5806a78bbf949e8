#pragma once
// The About window and the licence window. Each exists at most once: showing
// it again brings the open one forward.
#include <QByteArray>
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace velmora {

class CaptionStrip;
class CFormBorder;

class frmAbout : public QWidget {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

    CaptionStrip* Picture1 = nullptr;
    QLabel* Image1 = nullptr;
    QPlainTextEdit* Text1 = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* Command1 = nullptr;  // "View License Agreement", pressed by Esc
    QPushButton* cmdOK = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    CFormBorder* border_ = nullptr;
};

class frmLicense : public QWidget {
    Q_OBJECT
public:
    explicit frmLicense(QWidget* parent = nullptr);

    // Reads license.txt beside the program again into the box.
    void LoadLicenseText();

    CaptionStrip* Picture1 = nullptr;
    QPlainTextEdit* txtText = nullptr;
    QPushButton* cmdOK = nullptr;

private:
    CFormBorder* border_ = nullptr;
};

// Show the window, creating it when it is not open.
frmAbout* ShowAbout();
frmLicense* ShowLicense();
// The open window, or null.
frmAbout* OpenAboutWindow();
frmLicense* OpenLicenseWindow();

// The licence file's bytes as text, one character per byte of the Windows
// western code page; line ends become line feeds.
QString DecodeLicenseBytes(const QByteArray& bytes);
// A hard-wrapped text as paragraphs: the lines of a paragraph (up to a blank
// line) joined into one, so the box wraps them to its own width. A line that
// is indented or starts a list item keeps its own line; blank lines between
// paragraphs become one.
QString ReflowLicenseText(const QString& text);

}  // namespace velmora
