/*
 * Builds the About and licence windows, placing every child at positions given in twips and
 * converted to pixels. It keeps at most one of each through guarded pointers, which clear
 * themselves when a window deletes itself on close. Showing a window creates it when its pointer
 * is null, then restores, raises and activates it. Both the About window's licence button and its
 * Esc key open the licence window. The licence window reads license.txt from the program folder,
 * decodes its bytes one character each, then joins hard-wrapped lines into paragraphs so the
 * read-only box wraps them to its own width.
 */
#include "frame/ui/AboutWindows.h"

#include "frame/ui/CaptionStrip.h"
#include "frame/ui/FormBorder.h"
#include "frame/ui/Help.h"
#include "frame/ui/ToolTable.h"

#include <QFile>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>

#include <algorithm>

namespace velmora {

namespace {

// Converts twips to pixels at 15 twips a pixel, rounded to the nearest pixel: Tw(570) = 577 / 15 =
// 38, and Tw(4005) = 4012 / 15 = 267.
constexpr int Tw(int twips) { return (twips + 7) / 15; }

// Each pointer is null until its window is built, and null again once that window is deleted,
// because QPointer clears itself; ShowAbout and ShowLicense test this.
QPointer<frmAbout> g_about;
QPointer<frmLicense> g_license;

void MakeWhite(QWidget* w) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, Qt::white);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

QFrame* GreyLine(QWidget* parent, int y, int x1, int x2) {
    auto* line = new QFrame(parent);
    // The width is the difference of the two converted ends, so the line's ends match widgets
    // placed at those twips; GreyLine(this, 3480, 120, 5580) spans x 8 to 372 at y 232.
    line->setGeometry(Tw(x1), Tw(y), Tw(x2) - Tw(x1), 1);
    line->setFrameShape(QFrame::NoFrame);
    line->setAutoFillBackground(true);
    QPalette pal = line->palette();
    pal.setColor(QPalette::Window, QColor(128, 128, 128));
    line->setPalette(pal);
    return line;
}

void BringForward(QWidget* w) {
    // A minimised window is restored to its normal state before it is shown, raised and activated.
    if (w->isMinimized()) w->showNormal();
    w->show();
    w->raise();
    w->activateWindow();
}

// Bytes 0x80-0x9F of the Windows western code page; the five it leaves unused keep their own value.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace

QString DecodeLicenseBytes(const QByteArray& bytes) {
    QString text;
    text.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b == '\r') {
            text += QLatin1Char('\n');
            // A CR LF pair gives one line feed, and so does a lone CR; a lone LF falls to the last
            // branch and stays as it is. For example, the bytes "a\r\nb\rc" decode to "a\nb\nc".
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        } else if (b >= 0x80 && b <= 0x9F) {
            text += QChar(kHighControls[b - 0x80]);
        } else {
            // Every other byte keeps its value as the code point, so 0xA0 to 0xFF come out as the
            // same Latin-1 characters.
            text += QChar(static_cast<char16_t>(b));
        }
    }
    return text;
}

QString ReflowLicenseText(const QString& text) {
    // A list line starts with one of four things followed by a blank: a blank itself, a dash, star
    // or bullet, a number followed by "." or ")", or a bracketed group of letters or digits.
    static const QRegularExpression listItem(QStringLiteral("^(\\s|[-*\\x{2022}]\\s|\\d+[.)]\\s|\\([A-Za-z0-9]+\\)\\s)"));
    QStringList paragraphs;
    QString current;
    const auto flush = [&] {
        if (!current.isEmpty()) paragraphs << current;
        current.clear();
    };
    for (const QString& raw : text.split(QLatin1Char('\n'))) {
        // A line made only of blanks counts as blank and ends the paragraph.
        const QString line = raw.trimmed().isEmpty() ? QString() : raw;
        if (line.isEmpty()) {
            flush();
            continue;
        }
        if (current.isEmpty()) {
            current = line;
        } else if (listItem.match(line).hasMatch()) {
            current += QLatin1Char('\n') + line;
        } else {
            // Trailing blanks of the broken line go; the join is one blank.
            while (!current.isEmpty() && current.back().isSpace()) current.chop(1);
            current += QLatin1Char(' ') + line.trimmed();
        }
    }
    flush();
    // One blank line separates the paragraphs, however many stood between them. For example,
    // "A\nB\n\n\n1. C\n2. D" becomes "A B\n\n1. C\n2. D".
    return paragraphs.join(QStringLiteral("\n\n"));
}

// ---------------------------------------------------------------------------

frmAbout::frmAbout(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmAbout"));
    AddHelpIndexKey(this);
    setWindowTitle(QStringLiteral("About Velmora 4.1"));
    MakeWhite(this);
    // The window is fixed at 397 by 267 pixels, and the caption strip takes its full width and 38
    // pixels at the top.
    setFixedSize(Tw(5955), Tw(4005));

    Picture1 = new CaptionStrip(windowTitle(), this);
    Picture1->setGeometry(0, 0, width(), Tw(570));

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(Tw(60), Tw(660), Tw(4485), Tw(1590));
    Image1->setText(QStringLiteral("<div style='color:#990033; font-size:30pt; font-weight:bold;'>VELMORA</div>"
                                   "<div style='color:#555555; font-size:10pt;'>Engineering calculators for "
                                   "streets, earthwork, CoGo, hydraulics, math and costs</div>"));
    Image1->setWordWrap(true);
    // The artwork stands in from the window's edge, in line with the notice,
    // the separator and the version below it.
    Image1->setContentsMargins(Tw(120) - Tw(60), 0, 0, 0);
    // Mouse presses on the artwork pass through the label to the window beneath it.
    Image1->setAttribute(Qt::WA_TransparentForMouseEvents);

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(Tw(60), Tw(2340), Tw(5655), Tw(1035));
    Text1->setFrameShape(QFrame::NoFrame);
    Text1->setReadOnly(true);
    Text1->setPlainText(QStringLiteral(
        "Velmora gathers fifty calculators for street design, earthwork, coordinate geometry, hydraulics, "
        "mathematics and engineering economy. Check its results against the standards that govern your work."));

    GreyLine(this, 3480, 120, 5580);

    Label1 = new QLabel(QStringLiteral("Version 4.1"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(Tw(120), Tw(3660));
    Label1->adjustSize();

    Command1 = new QPushButton(QStringLiteral("View License Agreement"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    // Right edge as designed; wider to the left when the font needs it.
    const int commandWidth = std::max(Tw(2100), Command1->sizeHint().width());
    // The x position is the designed right edge, Tw(2040) + Tw(2100) = 276, less the width. A
    // 160-pixel hint starts the button at 116, while a smaller hint keeps it 140 wide from 136.
    Command1->setGeometry(Tw(2040) + Tw(2100) - commandWidth, Tw(3600), commandWidth, Tw(345));
    // The lambda captures nothing: it opens, or brings forward, the one licence window, which is a
    // window of its own.
    connect(Command1, &QPushButton::clicked, this, [] { ShowLicense(); });

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(Tw(4260), Tw(3600), Tw(1260), Tw(345));
    connect(cmdOK, &QPushButton::clicked, this, [this] { close(); });

    // The load: placed, then made borderless with a fixed size.
    PlaceToolForm(this);
    // The frame must exist before Attach, because Attach does nothing with a null frame.
    border_ = CFormBorder::Install(this, false);
    Picture1->Attach(border_);
    // Closing deletes the window, which clears g_about when ShowAbout made it, so the next
    // ShowAbout builds a fresh one.
    setAttribute(Qt::WA_DeleteOnClose);
    RegisterLoadedWindow(this);
}

void frmAbout::keyPressEvent(QKeyEvent* event) {
    // Esc presses the cancel button, "View License Agreement".
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Only a bare Esc does this; Esc with any modifier, and every other key, goes to the base
        // handler.
        Command1->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

frmLicense::frmLicense(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmLicense"));
    AddHelpIndexKey(this);
    setWindowTitle(QStringLiteral("About Velmora 4.0"));
    MakeWhite(this);
    setFixedSize(Tw(7305), Tw(4590));

    Picture1 = new CaptionStrip(windowTitle(), this);
    Picture1->setGeometry(0, 0, width(), Tw(570));

    txtText = new QPlainTextEdit(this);
    txtText->setObjectName(QStringLiteral("txtText"));
    txtText->setGeometry(Tw(120), Tw(660), Tw(7035), Tw(3195));
    txtText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Read-only, and no text cursor: the mouse selects text to copy, the keys scroll.
    txtText->setReadOnly(true);
    txtText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    txtText->setLineWrapMode(QPlainTextEdit::WidgetWidth);

    GreyLine(this, 3960, 60, 7200);

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(Tw(5880), Tw(4080), Tw(1260), Tw(345));
    connect(cmdOK, &QPushButton::clicked, this, [this] { close(); });

    PlaceToolForm(this);
    border_ = CFormBorder::Install(this, false);
    Picture1->Attach(border_);
    setAttribute(Qt::WA_DeleteOnClose);
    RegisterLoadedWindow(this);
    // The text is loaded last, once txtText exists.
    LoadLicenseText();
}

void frmLicense::LoadLicenseText() {
    const QString path = ProgramFolder() + QStringLiteral("/license.txt");
    QFile file(path);
    // A missing or unreadable file leaves a message in the box that names the folder searched, and
    // the window still opens.
    if (!file.open(QIODevice::ReadOnly)) {
        // The window stays usable; the user learns where the file was expected.
        txtText->setPlainText(QStringLiteral("The licence agreement could not be shown: the file \"license.txt\" "
                                             "was not found or could not be read in %1.")
                                  .arg(ProgramFolder()));
        return;
    }
    const QByteArray bytes = file.readAll();
    // The whole file is decoded first and then reflowed; an empty file gives an empty box.
    txtText->setPlainText(ReflowLicenseText(DecodeLicenseBytes(bytes)));
}

frmAbout* ShowAbout() {
    // The window is built without a parent, so it is a top-level window of its own.
    if (!g_about) g_about = new frmAbout;
    BringForward(g_about);
    return g_about;
}

frmLicense* ShowLicense() {
    if (!g_license) g_license = new frmLicense;
    BringForward(g_license);
    return g_license;
}

// Each returns null when its window was never shown or has since closed.
frmAbout* OpenAboutWindow() { return g_about.data(); }
frmLicense* OpenLicenseWindow() { return g_license.data(); }

}  // namespace velmora
