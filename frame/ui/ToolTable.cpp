/*
 * Holds the fixed table of calculators and opens, restarts and tracks their windows. OpenTool
 * finds a row by key regardless of letter case and takes a factory: a registered override first,
 * else the row's own. It builds the window, tags it, enters it in a registry of loaded windows,
 * shows it and emits toolOpened. RestartTool stores the window's tag and position in App(), closes
 * it, and starts a one-shot 10 ms timer whose tick calls OpenTool with the stored key.
 * PlaceToolForm then uses the stored position once, and the registry's QPointers let deleted
 * windows be pruned instead of dereferenced.
 */
#include "frame/ui/ToolTable.h"

#include "frame/ui/AppState.h"
#include "frame/ui/Placement.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <exception>
#include <map>

namespace velmora {

namespace {

// One row a calculator; the second line of each row is its window factory.
const std::vector<ToolInfo> kTools = {
    {ToolGroup::Streets, "Vertical Curves", "StreetsVerticalCurves", "VerticalCurves", "verticalcurves.html",
     CreateVerticalCurves},
    {ToolGroup::Streets, "Intersect Tangents", "StreetsIntersectTangents", "IntersectTangents", "intersecttangents.html",
     CreateIntersectTangents},
    {ToolGroup::Streets, "Curb Radius Grades", "StreetsCurbRadiusGrades", "CurbRadiusGrades", "curbradiusgrades.html",
     CreateCurbRadiusGrades},
    {ToolGroup::Streets, "Asymmetric Vertical Curves", "StreetsAsymmetricVerticalCurves", "AsymmetricVerticalCurves", "unsymmetricverticalcurves.html",
     CreateAsymmetricVerticalCurves},
    {ToolGroup::Streets, "Vertical Sight Distance", "StreetsVerticalSightDistance", "VerticalSightDistance", "verticalsightdistance.html",
     CreateVerticalSightDistance},
    {ToolGroup::Streets, "Horizontal Sight Distances", "StreetsHorizontalSightDistance", "HorizontalSightDistance", "horizontalsightdistance.html",
     CreateHorizontalSightDistance},
    {ToolGroup::Streets, "Curve Calculations", "StreetsCurveCalculations", "CurveCalculations", "curvecalculations.html",
     CreateCurveCalculations},
    {ToolGroup::Streets, "Curve Staking", "StreetsCurveStaking", "CurveStaking", "curvestaking.html",
     CreateCurveStaking},
    {ToolGroup::Streets, "Spiral Calculation", "StreetsSpiralCalculation", "SpiralCalculation", "spiralcalculations.html",
     CreateSpiralCalculation},
    {ToolGroup::Streets, "Spiral Staking", "StreetsSpiralStaking", "SpiralStaking", "spiralstaking.html",
     CreateSpiralStaking},
    {ToolGroup::Streets, "Superelevations", "StreetsSuperelevations", "Superelevations", "superelevations.html",
     CreateSuperelevations},
    {ToolGroup::Earthwork, "Intersect Cross-Sections", "EarthworkIntersectCrossSections", "IntersectCrossSections", "intersectcrosssections.html",
     CreateIntersectCrossSections},
    {ToolGroup::Earthwork, "Earth Volume Calculations", "EarthworkVolumes", "Volumes", "volumes.html",
     CreateVolumes},
    {ToolGroup::Earthwork, "Contours", "EarthworkContours", "Contours", "contours.html",
     CreateContours},
    {ToolGroup::CoGo, "Traverse/Inverse", "CogoTraversesInverses", "TraversesInverses", "traverseinverse.html",
     CreateTraversesInverses},
    {ToolGroup::CoGo, "Intersecting Lines", "CogoIntersectingLines", "IntersectingLines", "intersectlines.html",
     CreateIntersectingLines},
    {ToolGroup::CoGo, "Spiral Intersection", "CogoIntersectingSpirals", "IntersectingSpirals", "intersectspirals.html",
     CreateIntersectingSpirals},
    {ToolGroup::CoGo, "Area by Coordinates", "CogoAreaByCoordinates", "AreaByCoordinates", "areacalculationsbycoordinates.html",
     CreateAreaByCoordinates},
    {ToolGroup::CoGo, "Area by Bearings and Distances", "CogoAreaByBearings", "AreaByBearings", "areacalculationbybearinganddistance.html",
     CreateAreaByBearings},
    {ToolGroup::CoGo, "Area on Spirals", "CogoAreaBySpirals", "AreaBySpirals", "areacalculationsonspirals.html",
     CreateAreaBySpirals},
    {ToolGroup::CoGo, "Three-Point Curve", "Cogo3PointCurve", "ThreePointCurve", "threepointcurve.html",
     CreateThreePointCurve},
    {ToolGroup::CoGo, "Offsets", "CogoOffsets", "Offsets", "offsets.html",
     CreateOffsets},
    {ToolGroup::Hydraulics, "Culverts", "HydraulicsCulverts", "Culverts", "culverts.html",
     CreateCulverts},
    {ToolGroup::Hydraulics, "Sewer Pipes", "HydraulicsSewerPipes", "SewerPipe", "sewerpipes.html",
     CreateSewerPipe},
    {ToolGroup::Hydraulics, "Man-made Channels", "HydraulicsManMadeChannels", "ManMadeChannels", "manmadechannels.html",
     CreateManMadeChannels},
    {ToolGroup::Hydraulics, "Natural Channels", "HydraulicsNaturalChannels", "NaturalChannels", "naturalchannel.html",
     CreateNaturalChannels},
    {ToolGroup::Hydraulics, "Backwater Flow", "HydraulicsBackwaterFlow", "BackwaterFlow", "backwaterflow.html",
     CreateBackwaterFlow},
    {ToolGroup::Hydraulics, "Equivalent Diameters", "HydraulicsEquivalentDiameters", "EquivalentDiameters", "equivalentdiameters.html",
     CreateEquivalentDiameters},
    {ToolGroup::Hydraulics, "Equivalent Lengths", "HydraulicsEquivalentLengths", "EquivalentLength", "equivalentlengths.html",
     CreateEquivalentLength},
    {ToolGroup::Hydraulics, "Orifices", "HydraulicsOrifices", "Orifices", "orifices.html",
     CreateOrifices},
    {ToolGroup::Hydraulics, "Weirs", "HydraulicsWeirs", "Weirs", "weirs.html",
     CreateWeirs},
    {ToolGroup::Hydraulics, "Series Pipes", "HydraulicsSeriesPipes", "SeriesPipe", "seriespipes.html",
     CreateSeriesPipe},
    {ToolGroup::Hydraulics, "Parallel Pipes", "HydraulicsParallelPipes", "ParallelPipes", "parallelpipes.html",
     CreateParallelPipes},
    {ToolGroup::Hydraulics, "Pumped Systems", "HydraulicsPumpedSystems", "PumpedSystems", "pumpedsystems.html",
     CreatePumpedSystems},
    {ToolGroup::Hydraulics, "Pressure Surge", "HydraulicsPressureSurge", "PressureSurge", "pressuresurge.html",
     CreatePressureSurge},
    {ToolGroup::Hydraulics, "Thrust Forces", "HydraulicsThrustForces", "ThrustForces", "thrustforces.html",
     CreateThrustForces},
    {ToolGroup::Hydraulics, "Buoyant Forces", "HydraulicsBuoyantForces", "BuoyantForces", "buoyantforces.html",
     CreateBuoyantForces},
    {ToolGroup::Hydraulics, "Reservoir Routing", "HydraulicsReservoirRouting", "ReservoirRouting", "reservoirrouting.html",
     CreateReservoirRouting},
    {ToolGroup::Math, "Conversions", "MathConversions", "Conversions2", "conversions.html",
     CreateConversions2},
    {ToolGroup::Math, "Weighted Average", "MathWeightedAverage", "WeightedAverage", "weightedaverage.html",
     CreateWeightedAverage},
    {ToolGroup::Math, "Linear Regression", "MathLinearRegression", "LinearRegression", "linearregression.html",
     CreateLinearRegression},
    {ToolGroup::Math, "Polynomial Equations", "MathPolynomialEquations", "PolynomialEquations", "polynomailequation.html",
     CreatePolynomialEquations},
    {ToolGroup::Math, "Triangle Solutions", "MathTriangleSolution", "TriangleSolution", "trianglesolutions.html",
     CreateTriangleSolution},
    {ToolGroup::Math, "Interpolation", "MathInterpolation", "Interpolation", "interpolation.html",
     CreateInterpolation},
    {ToolGroup::Math, "Linear Simultaneous Equations", "MathLinearSimultaneousEquations", "LinearSimultaneousEquations", "linearsimultaneousequations.html",
     CreateLinearSimultaneousEquations},
    {ToolGroup::Math, "Nonlinear Simultaneous Equations", "MathNonlinearSimultaneousEquations", "NonlinearSimultaneousEquations", "nonlinearsimultaneousequations.html",
     CreateNonlinearSimultaneousEquations},
    {ToolGroup::Costs, "Worth Analysis", "CostsWorthAnalysis", "WorthAnalysis", "worthanalysis.html",
     CreateWorthAnalysis},
    {ToolGroup::Costs, "Rate of Return", "CostsRateOfReturn", "RateOfReturn", "rateofreturn.html",
     CreateRateOfReturn},
    {ToolGroup::Costs, "Benefit/Cost Ratio", "CostsBenefitCostRatio", "BenefitCostRatio", "benifitcostratio.html",
     CreateBenefitCostRatio},
    {ToolGroup::Costs, "Payments Analysis", "CostsPaymentsAnalysis", "PaymentsAnalysis", "paymentsanalysis.html",
     CreatePaymentsAnalysis},
};

// One registry entry. The QPointer turns null when its window is deleted, for example by
// WA_DeleteOnClose, and that is how closed windows drop out of the count. countsWhileHidden keeps
// a window listed while it is not visible.
struct LoadedEntry {
    QPointer<QWidget> window;
    bool countsWhileHidden;
};

// A function-local static is built on first use, so the registry exists whatever order other
// files' statics are initialised in.
std::vector<LoadedEntry>& Loaded() {
    static std::vector<LoadedEntry> entries;
    return entries;
}

// Drops entries whose window has been deleted. It runs before the registry is scanned, so later
// code can dereference e.window without meeting a null pointer.
void PruneLoaded() {
    auto& entries = Loaded();
    std::erase_if(entries, [](const LoadedEntry& e) { return e.window.isNull(); });
}

// Consulted before the row's own factory, so a test can put a window of its own in place of any
// calculator's.
std::map<QString, std::function<QWidget*()>>& Overrides() {
    static std::map<QString, std::function<QWidget*()>> overrides;  // keyed by the upper-case key
    return overrides;
}

std::function<QWidget*()> FactoryFor(const ToolInfo& info) {
    auto& overrides = Overrides();
    // Both sides are upper-cased, because RegisterToolFactory stores key.toUpper(). An override
    // registered as "streetsverticalcurves" therefore matches the row "StreetsVerticalCurves".
    auto it = overrides.find(QString::fromLatin1(info.key).toUpper());
    if (it != overrides.end()) return it->second;
    // The row's function pointer becomes a std::function. A null pointer falls through to the
    // empty function, which makes ToolHasFactory false and OpenTool return null.
    if (info.create) return info.create;
    return {};
}

void OpenPendingTool() {
    AppState& app = App();
    // The key is copied and cleared before opening. A tick therefore opens it at most once, and a
    // key set anew while that window is being built is kept for the next tick.
    const QString key = app.PendingToolKey;
    app.PendingToolKey.clear();
    if (!key.isEmpty()) OpenTool(key);
}

}  // namespace

const char* ToolGroupName(ToolGroup group) {
    switch (group) {
        case ToolGroup::Streets: return "Streets";
        case ToolGroup::Earthwork: return "Earthwork";
        case ToolGroup::CoGo: return "CoGo";
        case ToolGroup::Hydraulics: return "Hydraulics";
        case ToolGroup::Math: return "Math";
        case ToolGroup::Costs: return "Costs";
    }
    // Not reached for the six enumerators, only for an out-of-range value such as ToolGroupAt(7).
    return "";
}

// There is no range check. Indices 0 to 5 map to the enumerators in declaration order, and any
// other index gives a value that ToolGroupName turns into "".
ToolGroup ToolGroupAt(int index) { return static_cast<ToolGroup>(index); }

const std::vector<ToolInfo>& ToolTable() { return kTools; }

// A linear search using a Latin-1, case-insensitive comparison, where the first matching row wins.
// The returned pointer points into the static table and stays valid for the life of the program.
const ToolInfo* FindTool(const QString& key) {
    for (const ToolInfo& info : kTools) {
        if (key.compare(QLatin1String(info.key), Qt::CaseInsensitive) == 0) return &info;
    }
    return nullptr;
}

bool ToolHasFactory(const QString& key) {
    const ToolInfo* info = FindTool(key);
    // True only for a key that is in the table and has a factory. An override registered for a key
    // missing from the table does not count, because FindTool fails first.
    return info && FactoryFor(*info);
}

// Registering again for the same key replaces the earlier function. An empty function erases the
// override, so the row's own factory applies again.
void RegisterToolFactory(const QString& key, std::function<QWidget*()> create) {
    const QString upper = key.toUpper();
    if (create) {
        Overrides()[upper] = std::move(create);
    } else {
        Overrides().erase(upper);
    }
}

QWidget* OpenTool(const QString& key) {
    const ToolInfo* info = FindTool(key);
    if (!info) return nullptr;
    const auto factory = FactoryFor(*info);
    if (!factory) return nullptr;
    QWidget* window = nullptr;
    // Only exceptions derived from std::exception are caught here; any other thrown type
    // propagates to the caller.
    try {
        window = factory();
    } catch (const std::exception&) {
        // A window that cannot be built opens nothing; the program carries on.
        return nullptr;
    }
    if (!window) return nullptr;
    // The table's key is the tag only when the factory set none. RestartTool reopens by tag, so a
    // tag a window sets for itself must be a table key for New Problem to reopen anything.
    if (TagOf(window).isEmpty()) SetTag(window, QString::fromLatin1(info->key));
    // Qt deletes the widget when it is closed, which nulls its registry QPointer. The window thus
    // leaves the count without an explicit unregister.
    window->setAttribute(Qt::WA_DeleteOnClose);
    // The entry is registered with countsWhileHidden false, so it is listed only once it is
    // visible; before show() it is not counted.
    RegisterLoadedWindow(window);
    window->show();
    // Emitted after show(), so receivers get a window that is already visible and registered,
    // together with the table's spelling of the key.
    emit ToolNotifier()->toolOpened(window, QString::fromLatin1(info->key));
    return window;
}

void RestartTool(QWidget* window) {
    if (!window) return;
    AppState& app = App();
    // The tag and position are read before close(), because for a window opened by OpenTool,
    // close() deletes the widget.
    app.PendingToolKey = TagOf(window);
    app.SavedToolPlace = window->pos();
    window->close();
    // Reopening is deferred to the event loop. The new window is therefore built only after the
    // close has finished, not inside it.
    StartPendingToolTimer();
}

// Either place ends inside the screen's work area, the window shrunk to it
// where it is larger (see PlaceOnScreen).
void PlaceToolForm(QWidget* window) {
    if (!window) return;
    AppState& app = App();
    // A kept place is used once; it too must land inside the screen.
    const std::optional<QPoint> saved = app.SavedToolPlace;
    // Reset before placing, so only the first window placed after a restart uses the kept place. A
    // window opened from the menu later gets nullopt.
    app.SavedToolPlace.reset();
    PlaceWindowOnScreen(window, saved);
}

QTimer* PendingToolTimer() {
    // Held through a QPointer, so if the timer has been deleted, for example with the application
    // object that parents it, the next call creates a new one.
    static QPointer<QTimer> timer;
    if (!timer) {
        timer = new QTimer(QCoreApplication::instance());
        timer->setSingleShot(true);
        // Single-shot, so each start gives one tick. QTimer::start on a running timer restarts the
        // 10 ms countdown, so two quick restarts give one tick for the last stored key.
        timer->setInterval(10);
        // The timer itself is the connection's context, so the connection goes away with the
        // timer.
        QObject::connect(timer, &QTimer::timeout, timer, [] { OpenPendingTool(); });
    }
    return timer;
}

void StartPendingToolTimer() { PendingToolTimer()->start(); }

void SetTag(QWidget* window, const QString& key) {
    // A null window is ignored. The key is kept as the dynamic property named by TagProperty.
    if (window) window->setProperty(TagProperty, key);
}

// A window without the property yields an invalid QVariant, whose toString() is empty. RestartTool
// would then store an empty key, and the tick would open nothing.
QString TagOf(const QWidget* window) { return window ? window->property(TagProperty).toString() : QString(); }

// Registering a window that is already listed only updates its flag, so each window appears once.
void RegisterLoadedWindow(QWidget* window, bool countsWhileHidden) {
    if (!window) return;
    PruneLoaded();
    for (LoadedEntry& e : Loaded()) {
        if (e.window == window) {
            e.countsWhileHidden = countsWhileHidden;
            return;
        }
    }
    Loaded().push_back({window, countsWhileHidden});
}

void UnregisterLoadedWindow(QWidget* window) {
    // Dead entries are dropped in the same pass, whether or not the given window is found.
    std::erase_if(Loaded(), [window](const LoadedEntry& e) { return e.window.isNull() || e.window == window; });
}

QList<QWidget*> LoadedWindows() {
    PruneLoaded();
    QList<QWidget*> result;
    for (const LoadedEntry& e : Loaded()) {
        // e.window is non-null here because PruneLoaded ran just before, and nothing in the loop
        // deletes widgets.
        if (e.countsWhileHidden || e.window->isVisible()) result.push_back(e.window.data());
    }
    return result;
}

int LoadedWindowCount() { return static_cast<int>(LoadedWindows().size()); }

ToolSignals* ToolNotifier() {
    static QPointer<ToolSignals> notifier;
    // Created without a parent on first use. If it is ever deleted, the QPointer lets a fresh
    // notifier be made, but connections made to the old one are not carried over.
    if (!notifier) notifier = new ToolSignals;
    return notifier;
}

}  // namespace velmora
