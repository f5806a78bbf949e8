#pragma once
// The "Vertical Sight Distance" window: the lengths of vertical curve that
// give a fixed series of sight distances over a crest or a sag. The grades
// are locked first (Lock Grades decides crest or sag and fills in default
// heights); every entry left afterwards recalculates the table.
#include "frame/ui/ToolForm.h"
#include "frame/ui/report/FormReport.h"
#include "tools/vertical/VerticalSightDistanceCalc.h"

namespace velmora {

class VerticalSightDistance : public ToolForm, public ReportingForm {
    Q_OBJECT
public:
    explicit VerticalSightDistance(QWidget* parent = nullptr);

    QPushButton* btnLockGrades() const { return btnLockGrades_; }
    // The hidden labels that hold the current default texts of entries 2 and 3.
    QLabel* Label1(int i) const;
    bool Locked() const { return locked_; }
    int GradeSign() const { return sign_; }
    double GradeDifference() const { return difference_; }

    void LockGrades();

    void WriteReport(ReportWriter& writer) override;

protected:
    void Calculate() override;
    void OnUnitsSwitched(const QString& key) override;

private:
    void UpdateLockButton();
    void SetDefaultTexts(SightCurveMode mode);

    QPushButton* btnLockGrades_ = nullptr;
    QLabel* defaultHeight_ = nullptr;  // Label1(2)
    QLabel* defaultObject_ = nullptr;  // Label1(3)
    bool locked_ = false;
    int sign_ = 0;
    double difference_ = 0.0;
};

QWidget* CreateVerticalSightDistance();

}  // namespace velmora
