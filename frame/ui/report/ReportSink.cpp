/*
 * Measures report fonts in page units, records report drawing, and paints recorded reports onto
 * paged devices. Text is measured on a 1200 dpi off-screen reference image through cached font
 * metrics, so widths in 1/100 inch do not depend on the screen. RecordingSink stores every text,
 * rule and grid mark with its font; it can regroup the texts into lines or replay them into
 * another sink. PainterSink turns replayed items into painter calls, with page breaks and footers.
 * It keeps the header of the current grid so that the header can be drawn again at the top of each
 * page the grid's rows continue on. Its count-only mode runs the same page-break logic without
 * drawing.
 */
#include "frame/ui/report/ReportSink.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace velmora {

namespace {

// Fonts are measured against a fine reference device so that widths do not
// depend on the screen; 1200 dots per inch, 12 dots to a page unit.
constexpr double ReferenceDpi = 1200.0;
// Page units are hundredths of an inch, so one unit is 12 dots of the reference device.
constexpr double UnitsPerInch = 100.0;
// This is 0.05 inch, taken off the right edge of right-aligned text.
constexpr int RightTextInset = 5;

// Report layouts are fixed in Arial's metrics. Where Arial itself is not
// installed, a metric-compatible face keeps every measured width; a plain
// fallback to the desktop's sans-serif runs wider and columns collide.
QStringList ReportFamilies(const QString& name) {
    if (name.compare(QStringLiteral("Arial"), Qt::CaseInsensitive) == 0)
        return {name, QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")};
    return {name};
}

QFont ToQFont(const ReportFont& f) {
    QFont font;
    font.setFamilies(ReportFamilies(f.name));
    font.setBold(f.bold);
    font.setItalic(f.italic);
    // Sizes below one point are raised to 1, which also covers sizes clamped to 0 by SetPrintFont.
    font.setPointSizeF(std::max(1.0, f.size));
    font.setStyleHint(QFont::SansSerif);
    return font;
}

const QFontMetricsF& MetricsFor(const ReportFont& f) {
    static QImage reference = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        // This is about 47244 dots per meter, the reference DPI converted for QImage, which stores
        // resolution per meter.
        const int dpm = static_cast<int>(std::lround(ReferenceDpi / 0.0254));
        image.setDotsPerMeterX(dpm);
        image.setDotsPerMeterY(dpm);
        return image;
    }();
    struct Key {
        ReportFont f;
        bool operator<(const Key& o) const {
            return std::tie(f.name, f.bold, f.italic, f.size) < std::tie(o.f.name, o.f.bold, o.f.italic, o.f.size);
        }
    };
    // std::map keeps element addresses stable when new fonts are inserted, so the returned
    // reference and the last pointer stay valid.
    static std::map<Key, QFontMetricsF> cache;
    // Reports measure long runs of text in one font: keep the last one at hand.
    static const QFontMetricsF* last = nullptr;
    static ReportFont lastFont;
    // A repeat of the previous font skips the map lookup.
    if (last && lastFont == f) return *last;
    auto it = cache.find(Key{f});
    if (it == cache.end()) it = cache.emplace(Key{f}, QFontMetricsF(ToQFont(f), &reference)).first;
    last = &it->second;
    lastFont = f;
    return it->second;
}

// This rounds up to whole units, after removing a tiny epsilon so that exact multiples are not
// pushed up by rounding error. For example, 240 dots give 20 units and 241 dots give 21.
int ToUnitsCeil(double dots) { return static_cast<int>(std::ceil(dots * UnitsPerInch / ReferenceDpi - 1e-9)); }

}  // namespace

int MeasureTextWidth(const ReportFont& font, const QString& text) {
    // Empty text is 0 wide without touching the metrics cache.
    if (text.isEmpty()) return 0;
    return ToUnitsCeil(MetricsFor(font).horizontalAdvance(text));
}

int MeasureTextHeight(const ReportFont& font, const QString& /*text*/) {
    // The text is ignored: every line in a font has that font's full height.
    return ToUnitsCeil(MetricsFor(font).height());
}

QString ReportLine::Joined(const QString& separator) const {
    QStringList parts;
    for (const ReportItem* item : items) parts << item->text;
    return parts.join(separator);
}

// Starting a document discards everything recorded before it.
void RecordingSink::BeginDocument() { items_.clear(); }

void RecordingSink::DrawText(const ReportRect& rect, const QString& text, ReportAlign align) {
    items_.push_back({ReportItem::Text, rect, text, align, font_});
}

void RecordingSink::DrawRule(const ReportRect& rect) { items_.push_back({ReportItem::Rule, rect, {}, {}, font_}); }

void RecordingSink::GridMark(GridPart part) {
    const ReportItem::Kind kind = part == GridPart::Header ? ReportItem::GridHeader
                                  : part == GridPart::Rows ? ReportItem::GridRows
                                                           : ReportItem::GridEnd;
    items_.push_back({kind, {}, {}, {}, font_});
}

std::vector<ReportLine> RecordingSink::Lines() const {
    std::vector<ReportLine> lines;
    std::map<int, size_t> byTop;
    for (const ReportItem& item : items_) {
        if (item.kind != ReportItem::Text) continue;
        // Texts are grouped by exact top coordinate. A new top gets the next line index, and a top
        // seen before joins its line.
        auto [it, added] = byTop.try_emplace(item.rect.top, lines.size());
        if (added) lines.push_back({item.rect.top, {}});
        lines[it->second].items.push_back(&item);
    }
    // The sorts are stable, so lines and items with equal positions keep their recording order.
    std::stable_sort(lines.begin(), lines.end(), [](const ReportLine& a, const ReportLine& b) { return a.top < b.top; });
    for (ReportLine& line : lines)
        std::stable_sort(line.items.begin(), line.items.end(),
                         [](const ReportItem* a, const ReportItem* b) { return a->rect.left < b->rect.left; });
    return lines;
}

std::vector<QString> RecordingSink::LineTexts(const QString& separator) const {
    std::vector<QString> out;
    for (const ReportLine& line : Lines()) out.push_back(line.Joined(separator));
    return out;
}

void RecordingSink::ReplayInto(ReportSink& sink) const {
    sink.BeginDocument();
    for (const ReportItem& item : items_) {
        // Each item carries the font it was recorded in. The target's font is changed only when it
        // differs, which avoids a painter font change per item.
        if (!(sink.Font() == item.font)) sink.SetFont(item.font);
        switch (item.kind) {
        case ReportItem::Text: sink.DrawText(item.rect, item.text, item.align); break;
        case ReportItem::Rule: sink.DrawRule(item.rect); break;
        case ReportItem::GridHeader: sink.GridMark(GridPart::Header); break;
        case ReportItem::GridRows: sink.GridMark(GridPart::Rows); break;
        case ReportItem::GridEnd: sink.GridMark(GridPart::End); break;
        }
    }
    // EndDocument lets a painting sink draw the footer of the last page.
    sink.EndDocument();
}

PainterSink::PainterSink(QPainter& painter, QPagedPaintDevice& device) : painter_(painter), device_(device) {
    // A device reporting no DPI falls back to 100, which makes one page unit one device dot.
    dpi_ = device.logicalDpiY() > 0 ? device.logicalDpiY() : 100;
    const QRectF paint = device.pageLayout().paintRect(QPageLayout::Inch);
    // This is the printable height inside the margins, in page units, never below 100. For
    // example, Letter with half-inch margins gives 10 inches, or 1000 units.
    pageHeight_ = std::max(100, static_cast<int>(std::floor(paint.height() * UnitsPerInch)));
    pageWidth_ = std::max(100, static_cast<int>(std::floor(paint.width() * UnitsPerInch)));
}

void PainterSink::BeginDocument() {
    pageTop_ = 0;
    // Both passes start on page one at offset 0, so the count and the drawing break pages at the
    // same places.
    pages_ = 1;
    SetFont(font_);
}

void PainterSink::EndDocument() { DrawPageFooter(); }

void PainterSink::SetFont(const ReportFont& font) {
    ReportSink::SetFont(font);
    // Count-only mode never begins its painter, so only the sink's own font is updated. The
    // device-bound QFont makes point sizes resolve at the device's resolution.
    if (!countOnly_) painter_.setFont(QFont(ToQFont(font), &device_));
}

void PainterSink::DrawPageFooter() {
    // A one-page report, and the counting pass whose total is still 0, draw no footer.
    if (countOnly_ || pageTotal_ <= 1) return;
    // In the bottom margin, so the footer never moves a page break.
    const ReportFont footerFont{QStringLiteral("Arial"), false, false, 8};
    const QString text = QStringLiteral("Page %1 of %2").arg(pages_).arg(pageTotal_);
    // The footer starts 15 units below the printable area, inside the 50-unit bottom margin.
    const int top = pageHeight_ + 15;
    const int height = MeasureTextHeight(footerFont, text);
    const ReportFont was = font_;
    SetFont(footerFont);
    painter_.drawText(QRectF(0, ToDevice(top), ToDevice(pageWidth_), ToDevice(height)),
                      Qt::TextSingleLine | Qt::TextDontClip | Qt::AlignTop | Qt::AlignHCenter, text);
    // The previous font is restored, so the items after the break keep their own font.
    SetFont(was);
}

double PainterSink::ToDevice(int units) const { return units * dpi_ / UnitsPerInch; }

void PainterSink::GridMark(GridPart part) {
    gridPart_ = part;
    // The header is cleared when a grid starts and when it ends, so a break outside any grid never
    // repeats an old header.
    if (part == GridPart::Header) gridHeader_.clear();
    if (part == GridPart::End) gridHeader_.clear();
}

void PainterSink::PlaceOnPage(const ReportRect& rect) {
    // A line that would cross the bottom margin starts a new page at the top margin.
    if (rect.bottom - pageTop_ <= pageHeight_ || rect.top <= pageTop_) return;
    DrawPageFooter();
    if (!countOnly_) device_.newPage();
    ++pages_;
    // The item that did not fit becomes the top of the new page.
    pageTop_ = rect.top;
    if (gridPart_ != GridPart::Rows || gridHeader_.empty()) return;
    // Inside a grid's rows: its header heads the new page, and the rows follow below it.
    int headerTop = gridHeader_.front().rect.top, headerBottom = headerTop;
    for (const ReportItem& item : gridHeader_) {
        headerTop = std::min(headerTop, item.rect.top);
        headerBottom = std::max(headerBottom, item.rect.bottom);
    }
    const int headerHeight = headerBottom - headerTop + 5;
    // A header as tall as half a page or more is not repeated, so the rows keep most of the page.
    if (headerHeight >= pageHeight_ / 2) return;
    const ReportFont font = font_;
    const int rowsTop = pageTop_;
    pageTop_ = headerTop;  // the header's own positions land at the page top
    for (const ReportItem& item : gridHeader_) {
        SetFont(item.font);
        Draw(item);
    }
    // For example, with a header from 300 to 317 (22 units with the gap) and a row at 1050 that
    // broke the page, the offset becomes 1028, so the row lands 22 units below the repeated
    // header.
    pageTop_ = rowsTop - headerHeight;
    SetFont(font);
}

void PainterSink::Draw(const ReportItem& item) {
    // In count-only mode only page breaking happens; nothing reaches the painter.
    if (countOnly_) return;
    const ReportRect& rect = item.rect;
    if (item.kind == ReportItem::Rule) {
        // The rule's height is at least one device dot, so a one-unit rule still shows at any
        // resolution.
        const QRectF target(ToDevice(rect.left), ToDevice(rect.top - pageTop_), ToDevice(rect.right - rect.left),
                            std::max(1.0, ToDevice(rect.bottom - rect.top)));
        painter_.fillRect(target, Qt::black);
        return;
    }
    // Right-aligned text keeps a hair's space from whatever starts at its right edge (a unit after a value).
    const int inset = item.align == ReportAlign::Right ? RightTextInset : 0;
    const QRectF target(ToDevice(rect.left), ToDevice(rect.top - pageTop_), ToDevice(rect.right - rect.left - inset),
                        ToDevice(rect.bottom - rect.top));
    const int flags = Qt::TextSingleLine | Qt::TextDontClip | Qt::AlignTop |
                      (item.align == ReportAlign::Right ? Qt::AlignRight : Qt::AlignLeft);
    painter_.drawText(target, flags, item.text);
}

void PainterSink::DrawText(const ReportRect& rect, const QString& text, ReportAlign align) {
    PlaceOnPage(rect);
    const ReportItem item{ReportItem::Text, rect, text, align, font_};
    // While a grid's header is being drawn, each item is also kept for repeating after a later
    // page break.
    if (gridPart_ == GridPart::Header) gridHeader_.push_back(item);
    Draw(item);
}

void PainterSink::DrawRule(const ReportRect& rect) {
    // A rule goes through the same page check as text. In a header, it is kept with the captions.
    PlaceOnPage(rect);
    const ReportItem item{ReportItem::Rule, rect, {}, ReportAlign::Left, font_};
    if (gridPart_ == GridPart::Header) gridHeader_.push_back(item);
    Draw(item);
}

}  // namespace velmora
