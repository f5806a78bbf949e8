#pragma once
// A calculator window's report from its Print button: the print dialog, then
// the title and header, the blocks the window writes, and a preview or copies.
#include "frame/ui/report/ReportEngine.h"
#include "frame/ui/report/ReportRoutines.h"

#include <functional>

class QLabel;
class QWidget;

namespace velmora {

// Handed to the window's report body: writes blocks at the running position.
class ReportWriter {
public:
    ReportWriter(const ReportWindow& window, ReportSink& sink) : window_(window), sink_(sink) {}

    int& Y() { return y_; }
    const ReportWindow& Window() const { return window_; }
    ReportSink& Sink() { return sink_; }

    void Title(const QString& heading, const QString& subheading) { PrintTitle(window_, sink_, y_, heading, subheading); }
    void Header() { PrintReportHeader(window_, sink_, y_, window_.caption); }
    void SectionHeading(const QString& text) { PrintSectionHeading(window_, sink_, y_, text); }
    void TextLine(const QString& text) { PrintTextLine(window_, sink_, y_, text); }
    void TextLineAt(const QString& text, int x) { PrintTextLineAt(window_, sink_, y_, text, x); }
    // Lines of the block being built; DataLines prints and empties them.
    void Line(const QString& description, const QString& value, const QString& unit);
    void Line(const QLabel* description, const QWidget* editor, const QLabel* unit);
    void LineNoUnit(const QLabel* description, const QWidget* editor);
    void DataLines() { PrintDataLines(window_, sink_, y_); }
    void Grid(const ReportGrid& grid) { PrintResultsGrid(window_, sink_, y_, grid); }

private:
    const ReportWindow& window_;
    ReportSink& sink_;
    int y_ = 0;
};

enum class ReportOrder { TitleFirst, HeaderFirst };

// Builds the whole report into the engine without any dialog or output: title and header in the given order,
// then the body.
void BuildReport(ReportEngine& engine, const ReportWindow& window, const std::function<void(ReportWriter&)>& body,
                 ReportOrder order = ReportOrder::TitleFirst);

// The Print button's chain: dialog (nothing more on Cancel), the report, then PrintOrPreview.
// The window may close while the dialog waits; then nothing is printed. True when a report was made.
bool RunToolReport(QWidget* window, ReportEngine& engine, const std::function<ReportWindow()>& describe,
                   const std::function<void(ReportWriter&)>& body, ReportOrder order = ReportOrder::TitleFirst);

}  // namespace velmora
