#pragma once
// Where a report is drawn. The report routines lay text out line by line in
// page units (1/100 inch) from a running vertical position; a sink measures
// and places that text. RecordingSink keeps what was drawn (reports are built
// into one, then replayed); PainterSink draws it on a printer or PDF page,
// starting a new page when a line would cross the bottom margin.
#include <QString>

#include <vector>

class QPainter;
class QPagedPaintDevice;

namespace velmora {

enum class ReportAlign { Left = -1, Right = 2 };

struct ReportFont {
    QString name = QStringLiteral("Arial");
    bool bold = false;
    bool italic = false;
    double size = 10;  // points
    bool operator==(const ReportFont&) const = default;
};

// left, top, right, bottom in page units.
struct ReportRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const ReportRect&) const = default;
};

// Text measures in page units, the same for every sink and device.
int MeasureTextWidth(const ReportFont& font, const QString& text);
int MeasureTextHeight(const ReportFont& font, const QString& text);

class ReportSink {
public:
    virtual ~ReportSink() = default;
    virtual void BeginDocument() = 0;
    virtual void EndDocument() {}
    virtual void SetFont(const ReportFont& font) { font_ = font; }
    const ReportFont& Font() const { return font_; }
    // The height of one line of the text in the current font.
    int MeasureHeight(const QString& text) const { return MeasureTextHeight(font_, text); }
    int MeasureWidth(const QString& text) const { return MeasureTextWidth(font_, text); }
    // One line of text, flush with the rectangle's left or right side, never wrapped or clipped.
    virtual void DrawText(const ReportRect& rect, const QString& text, ReportAlign align) = 0;
    // A line across the rectangle.
    virtual void DrawRule(const ReportRect& rect) = 0;
    // Brackets the title lines.
    virtual void TitleSwitch(bool /*on*/) {}
    // A grid's header (captions and rule) follows, then its rows; a page break among the rows repeats the header.
    enum class GridPart { Header, Rows, End };
    virtual void GridMark(GridPart /*part*/) {}

protected:
    ReportFont font_;
};

struct ReportItem {
    enum Kind { Text, Rule, GridHeader, GridRows, GridEnd } kind = Text;
    ReportRect rect;
    QString text;
    ReportAlign align = ReportAlign::Left;
    ReportFont font;
};

// One printed line as read back: the texts drawn at one vertical position, left to right.
struct ReportLine {
    int top = 0;
    std::vector<const ReportItem*> items;
    QString Joined(const QString& separator = QStringLiteral(" | ")) const;
};

class RecordingSink : public ReportSink {
public:
    void BeginDocument() override;
    void DrawText(const ReportRect& rect, const QString& text, ReportAlign align) override;
    void DrawRule(const ReportRect& rect) override;
    void GridMark(GridPart part) override;

    const std::vector<ReportItem>& Items() const { return items_; }
    // The text items grouped by their top, in drawing order of the lines.
    std::vector<ReportLine> Lines() const;
    // Every line joined, one per entry.
    std::vector<QString> LineTexts(const QString& separator = QStringLiteral(" | ")) const;
    // Draws everything recorded onto another sink.
    void ReplayInto(ReportSink& sink) const;

private:
    std::vector<ReportItem> items_;
};

class PainterSink : public ReportSink {
public:
    // Draws inside the device's printable area; the painter must be active on the device.
    PainterSink(QPainter& painter, QPagedPaintDevice& device);
    // Lays the pages out without drawing or starting pages: PageCount() after the replay.
    void CountPagesOnly() { countOnly_ = true; }
    // With more than one page, each page's bottom margin reads "Page N of M".
    void SetPageTotal(int pages) { pageTotal_ = pages; }
    void BeginDocument() override;
    void EndDocument() override;
    void SetFont(const ReportFont& font) override;
    void DrawText(const ReportRect& rect, const QString& text, ReportAlign align) override;
    void DrawRule(const ReportRect& rect) override;
    void GridMark(GridPart part) override;
    int PageCount() const { return pages_; }

private:
    void PlaceOnPage(const ReportRect& rect);
    void Draw(const ReportItem& item);
    void DrawPageFooter();
    double ToDevice(int units) const;

    bool countOnly_ = false;
    int pageTotal_ = 0;
    int pageWidth_ = 0;  // page units

    QPainter& painter_;
    QPagedPaintDevice& device_;
    double dpi_ = 100;
    int pageHeight_ = 0;  // page units
    int pageTop_ = 0;     // report position at the top of the current page
    int pages_ = 1;
    GridPart gridPart_ = GridPart::End;
    std::vector<ReportItem> gridHeader_;  // repeated at the top of a page that breaks a grid's rows
};

}  // namespace velmora
