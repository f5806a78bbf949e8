#include "tools/math/Conversions2.h"

#include "frame/core/EntryText.h"
#include "frame/core/Checked.h"
#include "frame/core/EntryRules.h"
#include "frame/core/NumberText.h"
#include "frame/ui/AppState.h"
#include "frame/ui/Grid.h"
#include "frame/ui/QtText.h"
#include "frame/ui/ToolTable.h"
#include "tools/math/Conversions2Calc.h"
#include "tools/math/ConversionUnitsCalc.h"
#include "tools/math/MathLayout.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <cmath>
#include <optional>

namespace velmora {

namespace {

ToolDeclaration Conversions2Declaration() {
    ToolDeclaration d;
    d.caption = "Conversions";
    d.toolKey = "MathConversions";
    d.helpPage = "conversions.html";
    d.designSize = QSize(5445 / 15, 6495 / 15);
    d.hasUnits = false;
    d.clearsEditorsAtLoad = false;
    d.hasCalculateButton = false;
    d.recalculateCaption = false;
    d.entryHeading = QString();
    d.gridColumns = {{"From", {}, 160, true}, {"To", {}, 160, true}};
    d.hasGrid = true;
    // Print prints the list, never the pair being typed.
    d.printsRecords = true;
    return d;
}

}  // namespace

Conversions2::Conversions2(QWidget* parent) : ToolForm(Conversions2Declaration(), parent) {
    setObjectName("Conversions2");

    auto* frame = new QGroupBox("Conversion Type  ", this);
    frame->setObjectName("Frame1");
    auto* types = new QGridLayout(frame);
    const auto& categories = ConversionCategories();
    for (int i = 0; i < static_cast<int>(categories.size()); ++i) {
        auto* option = new QRadioButton(Qs(categories[static_cast<std::size_t>(i)].name), frame);
        option->setObjectName(QStringLiteral("optConversionType(%1)").arg(i));
        types->addWidget(option, i % 5, i / 5, Qt::AlignLeft);
        options_.push_back(option);
        connect(option, &QRadioButton::clicked, this, [this, i] { CategoryChosen(i); });
    }
    EntryExtras()->addWidget(frame);

    auto* fields = new QGridLayout();
    auto addRow = [this, fields](int row, const QString& caption, const char* labelName, QWidget* field) {
        auto* label = new QLabel(caption, this);
        label->setObjectName(labelName);
        label->setBuddy(field);
        field->setAccessibleName(caption);
        fields->addWidget(label, row, 0);
        fields->addWidget(field, row, 1);
    };
    auto makePick = [this](const char* name) {
        auto* pick = new PickEditor(this);
        pick->setObjectName(name);
        // A unit can be typed or emptied by hand; it counts only when it names a listed unit exactly.
        pick->setEditable(true);
        pick->setInsertPolicy(QComboBox::NoInsert);
        pick->setCompleter(nullptr);
        connect(pick, &PickEditor::ValueChanged, this, [this] {
            if (!filling_) Convert();
        });
        return pick;
    };
    pickFrom_ = makePick("dxPickFrom");
    pickTo_ = makePick("dxPickTo");
    spinFrom_ = new ValueEditor(ValueEditor::Role::Entry, this);
    spinFrom_->setObjectName("dxSpinFrom");
    spinFrom_->SetTag("MathNumber");
    spinTo_ = new ValueEditor(ValueEditor::Role::Result, this);
    spinTo_->setObjectName("dxSpinTo");
    spinTo_->SetTag("MathNumber");
    addRow(0, "From Unit", "lblFromUnit", pickFrom_);
    addRow(1, "To Unit", "lblToUnit", pickTo_);
    addRow(2, "From Value", "lblFromValue", spinFrom_);
    addRow(3, "To Result", "lblToResult", spinTo_);
    EntryExtras()->addLayout(fields);

    // Negative temperatures are everyday values; no other quantity takes a minus sign.
    AddEntryHandling(spinFrom_, {.gotFocus = GotFocusRule::SelectAllOnly,
                                 .leave = LeaveRule::Nothing,
                                 .keyFilter = [this](char16_t key) -> char16_t {
                                     if (key == u'-' && category_ == QLatin1String(TemperatureCategory)) return key;
                                     return AllowUnsignedDecimal(key);
                                 }});
    RegisterEditor(spinTo_);
    connect(spinFrom_, &ValueEditor::ValueChanged, this, &Conversions2::Convert);
    // A value held back (a refused key cut it) converts once its fix is taken.
    connect(this, &ToolForm::RefusalChanged, this, &Conversions2::Convert);

    btnAddToList_ = new QPushButton("Add to List", this);
    btnAddToList_->setObjectName("btnAddToList");
    btnAddToList_->setAutoDefault(false);
    connect(btnAddToList_, &QPushButton::clicked, this, &Conversions2::AddToList);
    EntryExtras()->addWidget(btnAddToList_, 0, Qt::AlignRight);

    Grid* grid = dxGrid1();
    grid->setAccessibleName("Conversions List");
    AddGridHeading(*grid, "Conversions List", "Label1");
    // 500 twips taller than the frame's grid; it grows with the window and never shrinks below that.
    grid->setMinimumHeight(grid->minimumHeight() + 500 / 15);
}

QRadioButton* Conversions2::optConversionType(int i) const {
    return i >= 0 && i < static_cast<int>(options_.size()) ? options_[static_cast<std::size_t>(i)] : nullptr;
}

void Conversions2::OnLoad() {
    // Opens centred, also from New Problem: a pending restart place is dropped.
    App().SavedToolPlace.reset();
    PlaceToolForm(this);
    btnPrint()->setEnabled(false);
    CategoryChosen(0);
}

void Conversions2::CategoryChosen(int i) {
    const auto& categories = ConversionCategories();
    if (i < 0 || i >= static_cast<int>(categories.size())) return;
    if (!options_[static_cast<std::size_t>(i)]->isChecked()) options_[static_cast<std::size_t>(i)]->setChecked(true);
    const velmora::ConversionCategory& category = categories[static_cast<std::size_t>(i)];
    {
        filling_ = true;
        for (PickEditor* pick : {pickFrom_, pickTo_}) {
            pick->ClearItems();
            for (const ConversionUnit& unit : category.units) pick->AddItem(Qs(unit.name));
            pick->setCurrentIndex(-1);
            pick->setEditText(QString());
        }
        filling_ = false;
    }
    category_ = Qs(category.name);
    Convert();
}

void Conversions2::Convert() {
    SetStatusText(QString());
    // A from value beyond the largest shown is the entry's refusal, and one a
    // refused key cut is not what the user typed: no conversion beside either.
    const QString from = InputOf(spinFrom_);
    if (BeyondLargestShown(Std(from))) {
        spinTo_->SetWrittenText(QString());
        return;
    }
    // No unit, no number, no factor: no result, rather than the last one beside new entries.
    spinTo_->SetWrittenText(Qs(ConversionResultText(Std(category_), Std(pickFrom_->EditValue()),
                                                    Std(pickTo_->EditValue()), Std(from))));
}

void Conversions2::AddToList() {
    // Only a value From took is listed, converted as it stands now.
    if (!EntriesAccepted({spinFrom_})) return;
    Convert();
    Grid* grid = dxGrid1();
    int row = -1;
    AddRecord([&] {
        row = grid->AppendRow();
        grid->SetCellValue(row, 0, spinFrom_->EditValue() + " " + pickFrom_->EditValue());
        grid->SetCellValue(row, 1, spinTo_->DisplayText() + " " + pickTo_->EditValue());
    });
    grid->scrollTo(grid->model()->index(row, 0));
    EnablePrint();
}

void Conversions2::WriteReport(ReportWriter& writer) {
    writer.SectionHeading(QStringLiteral("Conversions List"));
    writer.Grid(GridForReport(*dxGrid1()));
}

QWidget* CreateConversions2() { return new Conversions2(); }

}  // namespace velmora
