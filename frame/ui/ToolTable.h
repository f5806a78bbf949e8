#pragma once
// The fifty calculators as one table, and how their windows are opened,
// restarted, placed and counted.
//
// Giving a calculator its window: define `QWidget* Create<WindowName>()` (declared
// below) in the window's .cpp, and put its name in place of `nullptr` on the
// second line of the calculator's row in ToolTable.cpp. Until then the menu
// item is shown disabled.
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class QTimer;
class QWidget;

namespace velmora {

enum class ToolGroup { Streets, Earthwork, CoGo, Hydraulics, Math, Costs };

inline constexpr int ToolGroupCount = 6;
// "Streets", "Earthwork", "CoGo", "Hydraulics", "Math", "Costs".
const char* ToolGroupName(ToolGroup group);
ToolGroup ToolGroupAt(int index);  // 0..5 in toolbar order

struct ToolInfo {
    ToolGroup group;
    const char* menuText;    // what the toolbar menu shows
    const char* key;         // the ToolKey
    const char* windowName;  // the calculator's window class
    const char* helpPage;    // its page in help/
    QWidget* (*create)();    // builds a new window; null while the calculator is not built yet
};

// Menu order: Streets 11, Earthwork 3, CoGo 8, Hydraulics 16, Math 8, Costs 4.
const std::vector<ToolInfo>& ToolTable();
// Letter case is ignored; null for an unknown key.
const ToolInfo* FindTool(const QString& key);
// Whether the key has a window to open (from the table or a registered factory).
bool ToolHasFactory(const QString& key);

// Replaces the table's factory for one key (tests, and windows built outside
// the table); an empty function removes the replacement.
void RegisterToolFactory(const QString& key, std::function<QWidget*()> create);

// Creates a new top-level window of the calculator and shows it modeless; an
// unknown key, or one without a window, opens nothing and says nothing.
// The window gets its Tag (the table's key) unless it set one itself, deletes
// itself when closed, and is entered in the registry of loaded windows.
QWidget* OpenTool(const QString& key);

// New Problem: remembers the window's Tag and place, closes it, and opens the
// same calculator one timer tick (10 ms) later at that place.
void RestartTool(QWidget* window);

// Called by a window's load once its size is set: at the pending restart place
// (used once), else centred on the screen.
void PlaceToolForm(QWidget* window);

// The one-shot 10 ms opener: on its tick opens App().PendingToolKey, if any,
// and clears it. RestartTool and a command-line start start it.
QTimer* PendingToolTimer();
void StartPendingToolTimer();

// The Tag of a window: its ToolKey, kept as the dynamic property "Tag".
inline constexpr const char* TagProperty = "Tag";
void SetTag(QWidget* window, const QString& key);
QString TagOf(const QWidget* window);

// Registry of the program's loaded windows, which the quit question counts.
// A registered window counts while it exists and is shown (minimised
// included); one registered with countsWhileHidden also while hidden.
void RegisterLoadedWindow(QWidget* window, bool countsWhileHidden = false);
void UnregisterLoadedWindow(QWidget* window);
int LoadedWindowCount();
QList<QWidget*> LoadedWindows();

// Notifications for whoever wants to follow the openings (the tests among them).
class ToolSignals : public QObject {
    Q_OBJECT
signals:
    void toolOpened(QWidget* window, const QString& key);
};
ToolSignals* ToolNotifier();

// Window factories, one per calculator; defined with each calculator's window.
QWidget* CreateVerticalCurves();
QWidget* CreateIntersectTangents();
QWidget* CreateCurbRadiusGrades();
QWidget* CreateAsymmetricVerticalCurves();
QWidget* CreateVerticalSightDistance();
QWidget* CreateHorizontalSightDistance();
QWidget* CreateCurveCalculations();
QWidget* CreateCurveStaking();
QWidget* CreateSpiralCalculation();
QWidget* CreateSpiralStaking();
QWidget* CreateSuperelevations();
QWidget* CreateIntersectCrossSections();
QWidget* CreateVolumes();
QWidget* CreateContours();
QWidget* CreateTraversesInverses();
QWidget* CreateIntersectingLines();
QWidget* CreateIntersectingSpirals();
QWidget* CreateAreaByCoordinates();
QWidget* CreateAreaByBearings();
QWidget* CreateAreaBySpirals();
QWidget* CreateThreePointCurve();
QWidget* CreateOffsets();
QWidget* CreateCulverts();
QWidget* CreateSewerPipe();
QWidget* CreateManMadeChannels();
QWidget* CreateNaturalChannels();
QWidget* CreateBackwaterFlow();
QWidget* CreateEquivalentDiameters();
QWidget* CreateEquivalentLength();
QWidget* CreateOrifices();
QWidget* CreateWeirs();
QWidget* CreateSeriesPipe();
QWidget* CreateParallelPipes();
QWidget* CreatePumpedSystems();
QWidget* CreatePressureSurge();
QWidget* CreateThrustForces();
QWidget* CreateBuoyantForces();
QWidget* CreateReservoirRouting();
QWidget* CreateConversions2();
QWidget* CreateWeightedAverage();
QWidget* CreateLinearRegression();
QWidget* CreatePolynomialEquations();
QWidget* CreateTriangleSolution();
QWidget* CreateInterpolation();
QWidget* CreateLinearSimultaneousEquations();
QWidget* CreateNonlinearSimultaneousEquations();
QWidget* CreateWorthAnalysis();
QWidget* CreateRateOfReturn();
QWidget* CreateBenefitCostRatio();
QWidget* CreatePaymentsAnalysis();

}  // namespace velmora
