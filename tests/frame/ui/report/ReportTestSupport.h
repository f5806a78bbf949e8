#pragma once
// Shared set-up for the report tests: a clean print state, a counting
// printer, a recorded preview, and reading a PDF back as text.
#include "frame/ui/report/PrintBox.h"
#include "frame/ui/report/PrintData.h"
#include "frame/ui/report/ReportEngine.h"

#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QString>

#include <gtest/gtest.h>

namespace velmora::test {

class PrintFixture : public ::testing::Test {
protected:
    void SetUp() override {
        savedHooks_ = PrintHooksInUse();
        ResetPrintState();
        PrintState().PreviewTicked = [this] { return previewTicked; };
        ClearPrintLines();
        PrintHooksInUse().printerAvailable = [this] { return printerThere; };
        PrintHooksInUse().printJob = [this](const ReportEngine& engine) {
            ++printJobs;
            lastPrinted = engine.LineTexts();
            return true;
        };
        PrintHooksInUse().preview = [this](const ReportEngine& engine, QWidget*) {
            ++previews;
            lastPreviewed = engine.LineTexts();
        };
    }
    void TearDown() override {
        PrintHooksInUse() = savedHooks_;
        PrintBoxShownHook() = nullptr;
        ResetPrintState();
        ClearPrintLines();
    }

    // Answers the next print dialog: fills it in, then presses Print or Cancel.
    void AnswerDialog(const QString& heading, const QString& subheading, int copies, bool print) {
        PrintBoxShownHook() = [=, this](PrintBox& box) {
            dialogCopiesVisible = !box.CopiesEdit()->isHidden();
            dialogCopiesLabel = box.CopiesLabel()->text();
            dialogHeadingShown = box.HeadingEdit()->text();
            box.HeadingEdit()->setText(heading);
            box.SubheadingEdit()->setText(subheading);
            box.CopiesEdit()->setValue(copies);
            (print ? box.PrintButton() : box.CancelButton())->click();
        };
    }

    bool previewTicked = false;
    bool printerThere = true;
    int printJobs = 0;
    int previews = 0;
    std::vector<QString> lastPrinted;
    std::vector<QString> lastPreviewed;
    bool dialogCopiesVisible = false;
    QString dialogCopiesLabel;
    QString dialogHeadingShown;

private:
    PrintHooks savedHooks_;
};

inline QString PdfText(const QString& path) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!p.waitForFinished(30000)) return {};
    // Ligatures such as "fi" come back as one character: fold them to their letters.
    return QString::fromUtf8(p.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
}

}  // namespace velmora::test
