#pragma once
// The "Pumped Systems" window: the operating point of a pump driving water
// through one pipe against a static head, with buttons that open a
// polynomial window (to fit a pump curve) and the shared series-pipe window.
#include "frame/ui/ToolForm.h"
#include "frame/ui/report/FormReport.h"

#include <QPointer>

class QPushButton;

namespace velmora {

class PumpedSystems : public ToolForm, public ReportingForm {
    Q_OBJECT
public:
    explicit PumpedSystems(QWidget* parent = nullptr);

    QPushButton* cmdPolyOpen() const { return cmdPolyOpen_; }
    QPushButton* cmdSeriesPipes() const { return cmdSeriesPipes_; }

    // A new polynomial window, 33 px right of and below this window's corner.
    void OpenPolynomialWindow();
    // The one series-pipe window these buttons share, program-wide.
    void ShowSeriesPipes();
    static QPointer<QWidget>& SharedSeriesWindow();

    void WriteReport(ReportWriter& writer) override;

protected:
    void Calculate() override;
    void OnLoad() override;
    void OnUnitsSwitched(const QString& key) override;

private:
    void SetUnitsColumn();
    void SetResults(const QString& text);

    QPushButton* cmdPolyOpen_ = nullptr;
    QPushButton* cmdSeriesPipes_ = nullptr;
    // The system the pump coefficients are in; they convert only when it changes.
    int coefficientSystem_ = 1;
};

QWidget* CreatePumpedSystems();

}  // namespace velmora
