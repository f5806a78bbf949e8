#pragma once
// The "Conversions" window: a value in one unit converted into another unit
// of the same kind of quantity at every keystroke, and a list of converted
// pairs to print.
#include "frame/ui/ToolForm.h"
#include "frame/ui/report/FormReport.h"

class QButtonGroup;
class QGroupBox;
class QRadioButton;

namespace velmora {

class PickEditor;

class Conversions2 : public ToolForm, public ReportingForm {
    Q_OBJECT
public:
    explicit Conversions2(QWidget* parent = nullptr);

    QRadioButton* optConversionType(int i) const;
    PickEditor* dxPickFrom() const { return pickFrom_; }
    PickEditor* dxPickTo() const { return pickTo_; }
    ValueEditor* dxSpinFrom() const { return spinFrom_; }
    ValueEditor* dxSpinTo() const { return spinTo_; }
    QPushButton* btnAddToList() const { return btnAddToList_; }
    QString ConversionCategory() const { return category_; }

    // The click of category option i: both unit lists refilled, no unit chosen.
    void CategoryChosen(int i);
    // The value of From Value or of a unit box changed: "To Result" anew.
    void Convert();
    // "Add to List": the shown pair as a new row of the list.
    void AddToList();

    void WriteReport(ReportWriter& writer) override;

protected:
    void Calculate() override { Convert(); }
    void OnLoad() override;

private:
    std::vector<QRadioButton*> options_;
    PickEditor* pickFrom_ = nullptr;
    PickEditor* pickTo_ = nullptr;
    ValueEditor* spinFrom_ = nullptr;
    ValueEditor* spinTo_ = nullptr;
    QPushButton* btnAddToList_ = nullptr;
    QString category_;
    bool filling_ = false;  // the unit lists are being refilled
};

QWidget* CreateConversions2();

}  // namespace velmora
