/*
 * Computes local transformation parameters from a list of identical points and checks them. The
 * list comes either from the point database, searched within a radius around a centre or inside
 * the user frame, or from an .idb file. Ticks made in the check list or on the sketch choose the
 * points that take part. Button2 passes the ticked points to ComputeLocalParameters, stores the
 * result in localParamState, and shows the set and the XYZ check for the chosen direction. The
 * window works on shared state (identList, localParamState, localParams, settings,
 * selectionFrames, flags) and reaches other windows only through the Links callbacks, each of
 * which is tested before it is called. ShowFromMainWindow arms a single rebuild, which the next
 * FormActivate performs.
 */
#include "localparams/ui/local_param_window.h"

#include "core/c_format.h"
#include "core/computed_points.h"
#include "core/file_choice.h"
#include "core/ident_bin_file.h"
#include "core/local_param_sets.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "localparams/idb_file.h"
#include "localparams/ident_selection.h"
#include "localparams/local_param_state.h"
#include "localparams/lpf_file.h"
#include "localparams/parameter_text.h"
#include "localparams/selection_frame.h"
#include "localparams/ui/check_table_window.h"
#include "localparams/ui/local_param_texts.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/text_qt.h"
#include "widgets/float_edit.h"
#include "widgets/rs_graphic_controls.h"
#include "widgets/window_offset.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

#include <cstdio>

namespace zx {

using namespace Qt::StringLiterals;

namespace {

// Converts CP1250 text from the core routines into a QString. Every core text shown in the window
// passes through here.
QString Q(const std::string& text) { return Cp1250ToQString(text); }

QToolButton* Tool(const QString& text, const QString& hint)
{
    auto* button = new QToolButton;
    button->setText(text);
    button->setToolTip(hint);
    return button;
}

// A list of XYZ check lines that shows the longest of them whole: the
// number of the last point the list can hold, three coordinates and the
// mark of the farthest point.
QListWidget* XyzList()
{
    auto* list = new QListWidget;
    // The sample line is measured in the list's own font. The scroll bar extent and the frame
    // widths are added so that the line is not clipped when the scroll bar appears.
    const int line = list->fontMetrics().horizontalAdvance(u"[400] 3970489.495  1024276.622  4868454.462 §§"_s);
    list->setMinimumWidth(line + list->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4 * list->frameWidth());
    return list;
}

TrsGraphicEdit* ValueEdit(int width)
{
    auto* edit = new TrsGraphicEdit;
    // The fixed height of 21 is the same as that of the edits in the settings window.
    edit->setFixedSize(width, 21);
    return edit;
}

// Formats one long double with a C format. For example, "%5.3Lf" turns 0.5 into "0.500" and
// 12.34567 into "12.346".
QString Fixed(const char* format, long double value)
{
    return QString::fromStdString(FormatInC(format, value));
}


} // namespace

// checkTable_ is kept as a reference, so the table window must outlive this one. Qt::Window makes
// this widget a top-level window although it has a parent.
TForm15::TForm15(TForm16& checkTable, QWidget* parent) : QWidget(parent, Qt::Window), checkTable_(checkTable)
{
    setWindowTitle(u"Výpočet lokálních transformačních parametrů"_s);

    // Group "Identické body".
    CheckListBox1 = new QListWidget;
    CheckListBox1->setStyleSheet(u"QListWidget::item:selected { background: rgb(11, 80, 196); color: white; }"_s);
    CheckListBox1->setMinimumWidth(230);
    FloatEdit3 = new TFloatEdit;
    FloatEdit3->setFixedWidth(70);
    Button3 = new QPushButton(u"Načíst body z DBP"_s);
    Button3->setToolTip(u"načtení z databáze bodových polí"_s);
    rsGraphicEdit1 = ValueEdit(50);
    // This edit shows the number of ticked points and starts at zero.
    rsGraphicEdit1->SetText(u"0"_s);
    SpeedButton1 = Tool(u"vše"_s, u"vybrat všechny body"_s);
    SpeedButton2 = Tool(u"nic"_s, u"zrušit výběr všech bodů"_s);
    SpeedButton5 = Tool(u"načíst"_s, u"načtení identických bodů ze souboru"_s);
    SpeedButton6 = Tool(u"uložit"_s, u"uložení identických bodů do souboru"_s);
    SpeedButton7 = Tool(u"rámec"_s, u"uživatelský rámec výběru identických bodů"_s);
    SpeedButton8 = Tool(u"info"_s, u"charakteristiky identických bodů"_s);
    SpeedButton10 = Tool(u"filtr"_s, u"filtr identických bodů"_s);
    // Narrow rows, so that the three columns of the window fit a laptop screen.
    auto* radius = new QHBoxLayout;
    radius->addWidget(new QLabel(u"Max. vzdálenost [km]"_s));
    radius->addWidget(FloatEdit3);
    auto* listTools = new QGridLayout;
    QToolButton* const tools[] = {SpeedButton1, SpeedButton2, SpeedButton5, SpeedButton6,
                                  SpeedButton7, SpeedButton8, SpeedButton10};
    // With k / 4 and k % 4, the first four tools fill row 0 and the other three fill columns 0 to
    // 2 of row 1. The ticked-count edit then takes column 3 of row 1.
    for (int k = 0; k < 7; ++k)
        listTools->addWidget(tools[k], k / 4, k % 4);
    listTools->addWidget(rsGraphicEdit1, 1, 3, Qt::AlignRight);
    auto* pointsLayout = new QVBoxLayout;
    pointsLayout->addLayout(radius);
    pointsLayout->addWidget(Button3);
    pointsLayout->addWidget(CheckListBox1, 1);
    pointsLayout->addLayout(listTools);
    auto* pointsGroup = new QGroupBox(u"Identické body"_s);
    pointsGroup->setLayout(pointsLayout);

    // Group "Transformační parametry".
    ComboBox1 = new QComboBox;
    ComboBox1->addItems(DirectionItems());
    auto* parameters = new QGridLayout;
    parameters->addWidget(ComboBox1, 0, 0, 1, 2);
    const QString labels[] = {u"Tx [m]"_s, u"Ty [m]"_s, u"Tz [m]"_s, QString(), QString(), QString(), u"m"_s};
    // ParameterEdits is filled in the order Tx, Ty, Tz, ex, ey, ez, m. ShowLocalParameters writes
    // its values[] array in exactly this order.
    for (int i = 0; i < 7; ++i) {
        auto* label = new QLabel(labels[i]);
        if (i >= 3 && i <= 5)
            RotationLabels[i - 3] = label;
        ParameterEdits.push_back(ValueEdit(170));
        parameters->addWidget(label, 1 + i, 0);
        parameters->addWidget(ParameterEdits.back(), 1 + i, 1);
    }
    CheckBox1 = new QCheckBox(RotationUnitCaption());
    Button2 = new QPushButton(u"Výpočet parametrů"_s);
    SpeedButton3 = Tool(u"uložit sadu"_s, u"Uložit sadu parametrů do souboru"_s);
    parameters->addWidget(CheckBox1, 8, 1);
    parameters->addWidget(Button2, 9, 0);
    parameters->addWidget(SpeedButton3, 9, 1);
    auto* parameterGroup = new QGroupBox(u"Transformační parametry"_s);
    parameterGroup->setLayout(parameters);

    // Group "Kontrolní výpočet XYZ souřadnic".
    ListBox1 = XyzList();
    ListBox2 = XyzList();
    rsGraphicEdit9 = ValueEdit(80);
    rsGraphicEdit10 = ValueEdit(80);
    SpeedButton4 = Tool(u"tabulka"_s, u"Kontrolní výpočet identických bodů"_s);
    auto* check = new QGridLayout;
    check->addWidget(new QLabel(u"XYZ identických bodů výstupního systému"_s), 0, 0);
    check->addWidget(ListBox1, 1, 0);
    check->addWidget(new QLabel(u"XYZ vypočtených bodů výstupního systému"_s), 2, 0);
    check->addWidget(ListBox2, 3, 0);
    auto* errors = new QGridLayout;
    errors->addWidget(new QLabel(u"průměrná chyba xyz [cm]"_s), 0, 0);
    errors->addWidget(rsGraphicEdit9, 0, 1);
    errors->addWidget(new QLabel(u"maximální chyba xyz [cm]"_s), 1, 0);
    errors->addWidget(rsGraphicEdit10, 1, 1);
    errors->addWidget(SpeedButton4, 1, 2);
    errors->setColumnStretch(3, 1);
    check->addLayout(errors, 4, 0);
    auto* checkGroup = new QGroupBox(u"Kontrolní výpočet XYZ souřadnic"_s);
    checkGroup->setLayout(check);

    // The sketch and the window's own buttons.
    Image1 = new IdentSketchView;
    // The bar runs from 0 to 100 and is visible only while Button2Click computes.
    ProgressBar1 = new QProgressBar;
    ProgressBar1->setRange(0, 100);
    ProgressBar1->hide();
    SpeedButton9 = Tool(u"mapa"_s, u"zobrazit body v reálné mapě"_s);
    SpeedButton26 = Tool(u"hlavní"_s, u"přepnout do hlavní obrazovky"_s);
    SpeedButton27 = Tool(u"mapová"_s, u"přepnout do mapové obrazovky"_s);
    SpeedButton11 = Tool(u"soubor"_s, u"zobrazit/skrýt body vypočtené ze souboru"_s);
    Button1 = new QPushButton(u"Zavřít"_s);
    auto* bottom = new QHBoxLayout;
    for (QToolButton* b : {SpeedButton9, SpeedButton26, SpeedButton27, SpeedButton11})
        bottom->addWidget(b);
    bottom->addWidget(ProgressBar1, 1);
    bottom->addStretch();
    bottom->addWidget(Button1);
    // Three columns, the sketch in the middle at its full size: stacked
    // under it, the groups would not fit the height of a laptop screen.
    auto* right = new QVBoxLayout;
    right->addWidget(parameterGroup);
    right->addWidget(checkGroup, 1);
    auto* columns = new QHBoxLayout;
    columns->addWidget(pointsGroup, 1);
    // AlignTop keeps the sketch at its own size, so it does not stretch with the column.
    columns->addWidget(Image1, 0, Qt::AlignTop);
    columns->addLayout(right);
    auto* main = new QVBoxLayout(this);
    main->addLayout(columns);
    main->addLayout(bottom);

    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    connect(CheckListBox1, &QListWidget::itemChanged, this,
            [this](QListWidgetItem* item) { CheckListBox1ClickCheck(CheckListBox1->row(item)); });
    // A click on a check box arrives here too. The checkClicked_ flag set by
    // CheckListBox1ClickCheck makes this handler skip that click.
    connect(CheckListBox1, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { CheckListBox1Click(CheckListBox1->row(item)); });
    connect(ListBox1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { ListBox1Click(ListBox1->row(item)); });
    // Both XYZ lists use the same handler, because their lines are numbered alike through
    // TickedListIndex.
    connect(ListBox2, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { ListBox1Click(ListBox2->row(item)); });
    const std::pair<QToolButton*, void (TForm15::*)()> buttons[] = {
        {SpeedButton1, &TForm15::SpeedButton1Click},   {SpeedButton2, &TForm15::SpeedButton2Click},
        {SpeedButton3, &TForm15::SpeedButton3Click},   {SpeedButton4, &TForm15::SpeedButton4Click},
        {SpeedButton5, &TForm15::SpeedButton5Click},   {SpeedButton6, &TForm15::SpeedButton6Click},
        {SpeedButton7, &TForm15::SpeedButton7Click},   {SpeedButton8, &TForm15::SpeedButton8Click},
        {SpeedButton9, &TForm15::SpeedButton9Click},   {SpeedButton10, &TForm15::SpeedButton10Click},
        {SpeedButton11, &TForm15::SpeedButton11Click}, {SpeedButton26, &TForm15::SpeedButton26Click},
        {SpeedButton27, &TForm15::SpeedButton27Click},
    };
    // The member pointer is captured by value, so each lambda calls its own handler.
    for (auto [button, handler] : buttons)
        connect(button, &QToolButton::clicked, this, [this, handler] { (this->*handler)(); });
    Image1->OnMouseDown = [this](Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y) { Image1MouseDown(b, s, x, y); };
    Image1->OnMouseMove = [this](Qt::KeyboardModifiers s, int x, int y) { Image1MouseMove(s, x, y); };
    Image1->OnMouseUp = [this](Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y) { Image1MouseUp(b, s, x, y); };

    // Only the children that exist at this point get the key filter. A widget created later would
    // not pass its keys to FormKeyDown.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);

    // FormCreate.
    ComboBox1->setCurrentIndex(0);
    // The edit and the search radius both start at the default, so ReadRadius and the sketch agree
    // before the first search.
    FloatEdit3->SetText(Q(RadiusText(identList.IdentDefaultRadius)));
    identList.IdentSearchRadius = identList.IdentDefaultRadius;
    // Entry 0 lies outside directions 1 to kLocalDirections, which are the only ones
    // ShowLocalParameters displays.
    localParamState.LastComputation.Sets[0] = StandardLocalParamSet();
    SetRotationLabels(RotationLabels, false);
    // These controls wait for a list, a computation or a batch selection. AfterListLoaded,
    // Button2Click and FormActivate enable them.
    for (QWidget* w : std::initializer_list<QWidget*>{SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton6,
                                                      SpeedButton8, SpeedButton9, SpeedButton11, SpeedButton27, Button2})
        w->setEnabled(false);
    Redraw();
    // The window is sized before the offset is taken, so that the centring uses its final size.
    // The offset is also kept in ParamFormOffsetX and ParamFormOffsetY.
    adjustSize();
    const QPoint offset = CentredWindowOffset(*this);
    ParamFormOffsetX = offset.x();
    ParamFormOffsetY = offset.y();
    MoveWindowToOffset(*this, offset);
}

// ---- Opening, activation, closing ----------------------------------------

void TForm15::ShowFromMainWindow(bool keepPoints, const IdentPoint& lastPoint)
{
    keepPoints_ = keepPoints;
    SelectionFrameRecord& frame = selectionFrames.IdentSelectionFrame;
    // An active user frame is dropped unless the points are kept. The list is then marked
    // outdated, and the radius edit returns to the default for the next search.
    if (frame.Active && !keepPoints) {
        flags.IdentListOutdated = true;
        frame.Active = false;
        FloatEdit3->SetText(Q(RadiusText(identList.IdentDefaultRadius)));
    }
    // On the first opening, or whenever points are not kept, the centre moves to lastPoint. The
    // database button is then enabled, and any batch selection is marked as not relevant.
    if (!(openedOnce_ && keepPoints)) {
        identList.IdentSelectionCentre = lastPoint;
        Button3->setEnabled(true);
        computedPointFlags.RelevantIdentSelection = false;
    }
    identList.IdentSelectionFromMap = false;
    // This flag lets the next FormActivate rebuild the list once, and it clears the flag again.
    mayRebuild_ = true;
    openedOnce_ = true;
    showNormal();
    raise();
    activateWindow();
}

void TForm15::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // ActivationChange is sent both when the window gains focus and when it loses it. Checking
    // isActiveWindow limits the handler to gaining focus.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void TForm15::FormActivate()
{
    SpeedButton9->setEnabled(environment.OnlineAvailable && bool(Links.ShowIdenticalPointsMap) && listLoaded_);
    SpeedButton11->setEnabled(computedPointFlags.RelevantIdentSelection);
    // While this window is active, conversions run without local parameters.
    settings.LocalParamMode = 0;
    // The flag set at the end of this method makes later activations stop here. Only
    // ShowFromMainWindow or FormClose clears it again.
    if (identList.IdentSelectionFromMap)
        return;
    if (mayRebuild_) {
        mayRebuild_ = false;
        // A rebuild is due on the very first activation, or when the list is outdated and the
        // caller did not ask to keep points. For example, reopening with keepPoints false after an
        // .idb load reloads from the database.
        const bool due = !firstActivationDone_ || (flags.IdentListOutdated && !keepPoints_);
        firstActivationDone_ = true;
        if (due) {
            flags.IdentListOutdated = false;
            LoadIdentPointsFromDatabase();
        }
    }
    if (Links.EnableMainSwitch)
        Links.EnableMainSwitch(true);
    if (Links.EnableMapSwitch)
        Links.EnableMapSwitch(true);
    identList.IdentSelectionFromMap = true;
}

void TForm15::closeEvent(QCloseEvent* event)
{
    FormClose();
    QWidget::closeEvent(event);
}

void TForm15::FormClose()
{
    // Clearing the flag lets the next activation run in full, including enabling the switches
    // again.
    identList.IdentSelectionFromMap = false;
    if (Links.EnableMapHandOver)
        Links.EnableMapHandOver(false);
    if (Links.EnableMainSwitch)
        Links.EnableMainSwitch(false);
    if (Links.EnableMapSwitch)
        Links.EnableMapSwitch(false);
}

void TForm15::keyPressEvent(QKeyEvent* event)
{
    // A key that FormKeyDown does not consume falls through to the base handler.
    if (!FormKeyDown(event->key(), event->modifiers()))
        QWidget::keyPressEvent(event);
}

// The window sees every key before its controls do: the list would take
// Shift+U as a search for an item.
bool TForm15::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (FormKeyDown(key->key(), key->modifiers()))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

bool TForm15::FormKeyDown(int key, Qt::KeyboardModifiers shift)
{
    // A bare Alt press is consumed.
    if (key == Qt::Key_Alt)
        return true;
    // Only Shift on its own counts, so Ctrl+Shift+U is not a shortcut.
    const Qt::KeyboardModifiers held = shift & (Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier);
    if (held != Qt::ShiftModifier)
        return false;
    if (key == Qt::Key_U) {
        SpeedButton26Click();
        return true;
    }
    if (key == Qt::Key_M) {
        SpeedButton27Click();
        return true;
    }
    return false;
}

void TForm15::Button1Click() { close(); }

// ---- The list ------------------------------------------------------------

bool TForm15::ReadRadius(long double& radiusKm, bool report)
{
    long double value = 0;
    // A text that fails to parse, or zero, is rejected with no change. A negative value is taken
    // as its absolute value, so "-3" gives 3 km. A valid value is also stored as the search
    // radius.
    if (!TextToReal(QStringToCp1250(FloatEdit3->Text()), value) || value == 0) {
        if (report)
            platform::ShowErrorMessage("Max. vzdálenost musí být číslo větší než 0 km");
        return false;
    }
    radiusKm = value < 0 ? -value : value;
    identList.IdentSearchRadius = radiusKm;
    return true;
}

std::vector<SketchPixel> TForm15::Pixels() const
{
    // The hit-test pixels use the current centre and the stored radius. The index of each pixel is
    // the index of its point in the list.
    return IdentSketchPixels(identList.IdentSelectionCentre, identList.IdentPointList, identList.IdentSearchRadius);
}

void TForm15::Redraw()
{
    std::vector<SketchPixel> batch;
    SketchModel model;
    model.Centre = &identList.IdentSelectionCentre;
    model.Points = &identList.IdentPointList;
    model.RadiusKm = identList.IdentSearchRadius;
    model.Frame = &selectionFrames.IdentSelectionFrame;
    model.Highlight = highlight_;
    model.SymbolHalfSize = identList.IdentSymbolHalfSize;
    if (showBatch_) {
        // Batch points are projected at the scale of the search radius around the same centre. The
        // loop runs from 1, stops at the smaller of the count and kComputedPointCapacity, and
        // indexes ComputedPointsXY from 1.
        const long double scale = SketchScale(identList.IdentSearchRadius);
        const IdentPoint& c = identList.IdentSelectionCentre;
        for (int i = 1; i <= computedPoints.ComputedPointCount && i <= kComputedPointCapacity; ++i) {
            const ComputedPointXY& p = computedPoints.ComputedPointsXY[static_cast<std::size_t>(i)];
            batch.push_back(SketchPixelOf(p.X, p.Y, c.X, c.Y, scale));
        }
        model.BatchPixels = &batch;
    }
    // The whole picture is rendered again on every call, so any change to the list, the highlight
    // or the frame needs only this call.
    Image1->SetPicture(RenderIdentSketch(model));
}

void TForm15::DrawIdentPointSketch(bool databaseReading)
{
    // The blocker keeps clear() from sending itemChanged to CheckListBox1ClickCheck.
    if (databaseReading) {
        const QSignalBlocker blocker(CheckListBox1);
        CheckListBox1->clear();
    }
    // The results of an earlier computation no longer match the list, so the check lines, the
    // parameters and the save and table buttons are reset.
    ListBox1->clear();
    ListBox2->clear();
    SpeedButton3->setEnabled(false);
    SpeedButton4->setEnabled(false);
    for (TrsGraphicEdit* edit : ParameterEdits)
        edit->SetText(QString());
    highlight_ = -1;
    // The list is marked as changed. SpeedButton9Click clears this mark when it hands the points
    // to the map.
    identList.IdentListChanged = true;
    if (Links.EnableMapHandOver)
        Links.EnableMapHandOver(false);
    Redraw();
}

void TForm15::FillListBox()
{
    const QSignalBlocker blocker(CheckListBox1);
    CheckListBox1->clear();
    const auto& points = identList.IdentPointList;
    for (std::size_t k = 0; k < points.size(); ++k) {
        // Items are numbered from 1, while k is the list index from 0.
        auto* item = new QListWidgetItem(Q(IdentListItemText(static_cast<int>(k) + 1, points[k])));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(points[k].Tick ? Qt::Checked : Qt::Unchecked);
        // A point whose Mxy is above settings.IdentIndicationLimit is shown in red.
        item->setForeground(points[k].Mxy > settings.IdentIndicationLimit ? QColor(Qt::red) : QColor(Qt::black));
        CheckListBox1->addItem(item);
    }
}

void TForm15::AfterListLoaded(bool keepButton8)
{
    FillListBox();
    const bool any = !identList.IdentPointList.empty();
    listLoaded_ = true;
    // Sets computed before this load no longer belong to the list or to its ticks.
    localParamState.SetsBelongToList = localParamState.SetsBelongToTicks = false;
    identList.IdentMapPoints = IdentMapRecords(identList.IdentSelectionCentre, identList.IdentPointList);
    highlight_ = any ? 0 : -1;
    Redraw();
    SpeedButton1->setEnabled(any);
    SpeedButton2->setEnabled(any);
    SpeedButton6->setEnabled(any);
    // An .idb load passes true here, which leaves the info button in the state it already had.
    if (!keepButton8)
        SpeedButton8->setEnabled(any);
    // listLoaded_ has just been set, so the map button needs only the online and link checks here.
    SpeedButton9->setEnabled(environment.OnlineAvailable && bool(Links.ShowIdenticalPointsMap));
    if (any) {
        const QSignalBlocker blocker(CheckListBox1);
        CheckListBox1->setCurrentRow(0);
    }
    rsGraphicEdit9->SetText(QString());
    rsGraphicEdit10->SetText(QString());
    // This refreshes the count, the compute button and the collected ticked points for the new
    // list.
    CountTickedIdentPoints();
}

void TForm15::LoadIdentPointsFromDatabase()
{
    long double radius = 0;
    // An invalid radius reports the problem and leaves the list as it is.
    if (!ReadRadius(radius, true))
        return;
    DrawIdentPointSketch(true);
    // The list is emptied before the search, so a failed search leaves an empty list.
    identList.IdentPointList.clear();
    IdentSearch search;
    search.Centre = identList.IdentSelectionCentre;
    search.RadiusKm = radius;
    search.Frame = &selectionFrames.IdentSelectionFrame;
    search.LimitXY = settings.PostCorrLimitXY;
    search.LimitH = settings.PostCorrLimitH;
    search.IndicationLimit = settings.IdentIndicationLimit;
    IdentSelection selection;
    // An empty database path is treated as a file that cannot be opened and is reported the same
    // way.
    if (environment.IdentBinPath.empty())
        selection.Status = IdentBinStatus::CannotOpen;
    else
        selection = zx::LoadIdentPointsFromDatabase(environment.IdentBinPath, search);
    // After an error the returned points, possibly none, are still taken and the list is finished
    // as usual.
    if (selection.Status != IdentBinStatus::Ok)
        platform::ShowErrorMessage(IdentBinStatusMessage(selection.Status));
    identList.IdentPointList = std::move(selection.Points);
    // The search may return a smaller radius. The edit and the state take that radius, and the
    // sketch is redrawn at its scale before the list is filled.
    if (selection.RadiusShrunk) {
        FloatEdit3->SetText(Q(RadiusText(selection.ShrunkRadiusKm)));
        identList.IdentSearchRadius = selection.ShrunkRadiusKm;
        DrawIdentPointSketch(false);
    }
    AfterListLoaded(false);
}

void TForm15::Button3Click()
{
    // The database button always searches by radius, so any user frame is dropped first.
    selectionFrames.IdentSelectionFrame.Active = false;
    LoadIdentPointsFromDatabase();
}

void TForm15::LoadIdentPointsForUserFrame()
{
    const SelectionFrameRecord& frame = selectionFrames.IdentSelectionFrame;
    // The edit must be set before the load, because LoadIdentPointsFromDatabase reads the radius
    // back through ReadRadius.
    identList.IdentSelectionCentre = CentreAt(frame.CentreX, frame.CentreY, settings.DefaultHeight);
    FloatEdit3->SetText(Q(RadiusText(frame.DistanceKm)));
    LoadIdentPointsFromDatabase();
}

void TForm15::CountTickedIdentPoints()
{
    const int n = CountTicked(identList.IdentPointList);
    identList.UsedIdentPointCount = n;
    rsGraphicEdit1->SetText(QString::number(n));
    // The message in Button2Click gives this range as 4 to 200 points.
    Button2->setEnabled(n >= kMinTickedPoints && n <= kMaxTickedPoints);
    // The ticked points are collected into localParamState on every count.
    CollectTickedIdentPoints(identList.IdentPointList, localParamState);
}

void TForm15::SetTick(int index, bool on)
{
    // An index outside the list is ignored. The blocker keeps the check change from coming back
    // through CheckListBox1ClickCheck.
    if (index < 0 || index >= static_cast<int>(identList.IdentPointList.size()))
        return;
    identList.IdentPointList[static_cast<std::size_t>(index)].Tick = on;
    const QSignalBlocker blocker(CheckListBox1);
    if (QListWidgetItem* item = CheckListBox1->item(index))
        item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}

void TForm15::TicksChanged()
{
    Redraw();
    CountTickedIdentPoints();
    // The sets stop belonging to the ticks only after the new count has been made.
    localParamState.SetsBelongToTicks = false;
}

void TForm15::SetAllIdentPointTicks(bool on)
{
    for (int k = 0; k < static_cast<int>(identList.IdentPointList.size()); ++k)
        SetTick(k, on);
    // Each caller runs TicksChanged afterwards, which redraws once more.
    Redraw();
}

void TForm15::ApplyIdentSelection(const std::vector<bool>& selection)
{
    // Points beyond the end of the selection keep their ticks. Extra entries are dropped by
    // SetTick's range check.
    for (std::size_t k = 0; k < selection.size(); ++k)
        SetTick(static_cast<int>(k), selection[k]);
    TicksChanged();
}

void TForm15::SpeedButton1Click()
{
    SetAllIdentPointTicks(true);
    TicksChanged();
}

void TForm15::SpeedButton2Click()
{
    SetAllIdentPointTicks(false);
    TicksChanged();
}

void TForm15::CheckListBox1ClickCheck(int index)
{
    // Setting the flag makes the next CheckListBox1Click return at once, so toggling a box does
    // not also move the highlight. The flag is set even when the index is rejected below.
    checkClicked_ = true;
    QListWidgetItem* item = CheckListBox1->item(index);
    if (!item || index >= static_cast<int>(identList.IdentPointList.size()))
        return;
    identList.IdentPointList[static_cast<std::size_t>(index)].Tick = item->checkState() == Qt::Checked;
    TicksChanged();
}

void TForm15::CheckListBox1Click(int index)
{
    if (checkClicked_) {
        checkClicked_ = false;
        return;
    }
    if (index < 0 || index >= static_cast<int>(identList.IdentPointList.size()))
        return;
    // HighlightIdentPoint takes the point number from 1.
    HighlightIdentPoint(index + 1);
    // XYZ lines exist only for points that were used, and only while the sets belong to the list.
    if (!identList.IdentPointList[static_cast<std::size_t>(index)].Used || !localParamState.SetsBelongToList)
        return;
    const auto& ticked = localParamState.LastComputation.TickedListIndex;
    for (std::size_t line = 0; line < ticked.size(); ++line)
        if (ticked[line] == index) {
            ListBox1->setCurrentRow(static_cast<int>(line));
            ListBox2->setCurrentRow(static_cast<int>(line));
        }
}

void TForm15::ListBox1Click(int line)
{
    const auto& ticked = localParamState.LastComputation.TickedListIndex;
    if (line < 0 || line >= static_cast<int>(ticked.size()))
        return;
    ListBox1->setCurrentRow(line);
    ListBox2->setCurrentRow(line);
    // This is the reverse lookup, from a check line to the point in the check list.
    const int index = ticked[static_cast<std::size_t>(line)];
    HighlightIdentPoint(index + 1);
    const QSignalBlocker blocker(CheckListBox1);
    CheckListBox1->setCurrentRow(index);
}

void TForm15::HighlightIdentPoint(int k)
{
    // The number from 1 becomes the highlight index from 0, so 0 gives -1, which highlights
    // nothing.
    highlight_ = k - 1;
    Redraw();
}

// ---- The computation -----------------------------------------------------

void TForm15::SetControlsEnabled(bool enabled)
{
    // Each control's enabled state is remembered, so that re-enabling restores it exactly rather
    // than enabling everything.
    if (!enabled) {
        disabledForComputation_.clear();
        for (QWidget* w : std::initializer_list<QWidget*>{Button3, SpeedButton5, SpeedButton4, Button2, SpeedButton3, Button1,
                                                          SpeedButton1, SpeedButton2, SpeedButton6, SpeedButton7, SpeedButton8}) {
            disabledForComputation_.emplace_back(w, w->isEnabled());
            w->setEnabled(false);
        }
        return;
    }
    for (auto [w, was] : disabledForComputation_)
        w->setEnabled(was);
    disabledForComputation_.clear();
}

void TForm15::Button2Click()
{
    for (TrsGraphicEdit* edit : ParameterEdits)
        edit->SetText(QString());
    rsGraphicEdit9->SetText(QString());
    rsGraphicEdit10->SetText(QString());
    SetControlsEnabled(false);
    // The cursor is restored after the computation in both outcomes, before any message is shown.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ListBox1->clear();
    ListBox2->clear();
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    LocalParamComputation computation;
    const LocalParamOutcome outcome =
        ComputeLocalParameters(identList.IdentPointList, identList.IdentSelectionCentre, identList.IdentSearchRadius,
                               computation, [this](int position) { ProgressBar1->setValue(position); });
    ProgressBar1->hide();
    QApplication::restoreOverrideCursor();
    // On failure the controls come back, the cleared results stay empty and nothing is stored. The
    // Singular outcome gets its own message, and every other outcome gets the count message.
    if (outcome != LocalParamOutcome::Computed) {
        SetControlsEnabled(true);
        platform::ShowErrorMessage(outcome == LocalParamOutcome::Singular
                      ? "Z vybraných identických bodů nelze parametry určit: body leží na přímce nebo se opakují. "
                        "Parametry nebyly vypočteny."
                      : "Pro výpočet parametrů je třeba vybrat 4 až 200 identických bodů.");
        return;
    }
    // The computation is moved into the shared state before the parameters are shown or the check
    // table is refilled from it.
    StoreComputation(localParamState, localParams, std::move(computation));
    ShowLocalParameters();
    checkTable_.FillLocalTable();
    checkTable_.ShowFirstPage();
    // The controls return to their earlier state first, and only then are saving and the table
    // enabled.
    SetControlsEnabled(true);
    SpeedButton3->setEnabled(true);
    SpeedButton4->setEnabled(true);
    const auto& ticked = localParamState.LastComputation.TickedListIndex;
    // After a computation, the first ticked point is highlighted and selected in the check list.
    if (!ticked.empty()) {
        HighlightIdentPoint(ticked.front() + 1);
        const QSignalBlocker blocker(CheckListBox1);
        CheckListBox1->setCurrentRow(ticked.front());
    }
}

void TForm15::ShowLocalParameters()
{
    const int d = ComboBox1->currentIndex() + 1;
    const LocalParamComputation& c = localParamState.LastComputation;
    // With no triples computed there is nothing to show, so the edits keep their text.
    if (d < 1 || d > kLocalDirections || c.Triples.empty())
        return;
    const LocalParamSet& set = c.Sets[static_cast<std::size_t>(d)];
    const bool seconds = CheckBox1->isChecked();
    const long double values[] = {set.tx,
                                  set.ty,
                                  set.tz,
                                  seconds ? set.rxSeconds : set.rx,
                                  seconds ? set.rySeconds : set.ry,
                                  seconds ? set.rzSeconds : set.rz,
                                  set.s};
    for (std::size_t i = 0; i < ParameterEdits.size(); ++i)
        ParameterEdits[i]->SetText(Q(ParameterText(values[i])));
    SetRotationLabels(RotationLabels, seconds);
    // The XYZ check is computed for the chosen direction d, so switching the direction changes
    // both lists and both errors.
    const XyzCheck check = ComputeXyzCheck(c, d);
    ListBox1->clear();
    ListBox2->clear();
    for (const std::string& line : check.TargetLines)
        ListBox1->addItem(Q(line));
    for (const std::string& line : check.ComputedLines)
        ListBox2->addItem(Q(line));
    rsGraphicEdit9->SetText(Fixed("%5.3Lf", check.MeanCm));
    rsGraphicEdit10->SetText(Fixed("%5.3Lf", check.MaxCm));
}

void TForm15::ComboBox1Change()
{
    // An empty Tx edit means no computation is shown, so a change of direction does nothing.
    if (ParameterEdits[0]->Text().isEmpty())
        return;
    ShowLocalParameters();
    const auto& ticked = localParamState.LastComputation.TickedListIndex;
    if (!ticked.empty())
        HighlightIdentPoint(ticked.front() + 1);
}

void TForm15::CheckBox1Click()
{
    SetRotationLabels(RotationLabels, CheckBox1->isChecked());
    // The unit labels always follow the check box. The values are refilled only when a computation
    // is shown.
    if (!ParameterEdits[0]->Text().isEmpty())
        ShowLocalParameters();
}

// ---- Files and other windows ---------------------------------------------

void TForm15::SpeedButton3Click()
{
    platform::FileDialogRequest request;
    request.save = true;
    request.title = "Soubor sady lokálních parametrů";
    request.filter = "soubory lokálních parametrů (*.lpf)|*.lpf";
    // The file that the save will write is reported to the chooser as the chosen path with the
    // .lpf extension.
    request.writtenFiles = [](const std::filesystem::path& chosen, int) { return std::vector{WithLpfExtension(chosen)}; };
    std::filesystem::path path;
    if (!ChooseFile(request, path))
        return;
    std::string message;
    // On success the message from SaveLpfFile is shown as information.
    if (!SaveLpfFile(path, ComputedLpfContent(localParamState, localParams), message)) {
        platform::ShowErrorMessage(message);
        return;
    }
    platform::ShowOkMessage(platform::MessageIcon::Info, "Informace", message);
}

void TForm15::SpeedButton4Click()
{
    if (Links.ShowCheckTable)
        Links.ShowCheckTable();
}

void TForm15::SpeedButton5Click()
{
    platform::FileDialogRequest request;
    request.title = "Načtení identických bodů ze souboru";
    request.filter = "soubor identických bodů (*.idb)|*.idb";
    std::filesystem::path path;
    if (!ChooseFile(request, path))
        return;
    IdbList list;
    std::string message;
    if (!LoadIdbFile(path, settings.DefaultHeight, list, message)) {
        platform::ShowErrorMessage(message);
        return;
    }
    // The list is marked outdated so that the next opening without keepPoints reloads it from the
    // database. The user frame is dropped because the file defines its own centre and radius.
    flags.IdentListOutdated = true;
    selectionFrames.IdentSelectionFrame.Active = false;
    identList.IdentSelectionCentre = list.Centre;
    identList.IdentPointList = std::move(list.Points);
    FloatEdit3->SetText(Q(RadiusText(list.RadiusKm)));
    identList.IdentSearchRadius = list.RadiusKm;
    DrawIdentPointSketch(true);
    AfterListLoaded(true);
}

void TForm15::SpeedButton6Click()
{
    platform::FileDialogRequest request;
    request.save = true;
    request.title = "Uložení identických bodů do souboru";
    request.filter = "soubor identických bodů (*.idb)|*.idb";
    request.writtenFiles = [](const std::filesystem::path& chosen, int) { return std::vector{WithIdbExtension(chosen)}; };
    std::filesystem::path path;
    if (!ChooseFile(request, path))
        return;
    std::string message;
    // Only a failure is reported.
    if (!SaveIdbFile(path, identList.IdentPointList, message))
        platform::ShowErrorMessage(message);
}

void TForm15::SpeedButton7Click()
{
    if (!Links.ShowUserFrame)
        return;
    Links.ShowUserFrame();
    // After the user-frame window closes, an active frame reloads the list around the frame's
    // centre.
    if (selectionFrames.IdentSelectionFrame.Active)
        LoadIdentPointsForUserFrame();
}

void TForm15::SpeedButton8Click()
{
    if (Links.ShowPointInfo)
        Links.ShowPointInfo(ComputeIdentPointSetCharacteristics(identList.IdentPointList, localParamState));
}

void TForm15::SpeedButton9Click()
{
    if (!Links.ShowIdenticalPointsMap)
        return;
    // The map points are rebuilt and the change mark is cleared just before the map is shown.
    identList.IdentMapPoints = IdentMapRecords(identList.IdentSelectionCentre, identList.IdentPointList);
    identList.IdentListChanged = false;
    Links.ShowIdenticalPointsMap();
}

void TForm15::SpeedButton10Click()
{
    if (Links.ShowFilter)
        Links.ShowFilter();
}

void TForm15::SpeedButton11Click()
{
    showBatch_ = !showBatch_;
    Redraw();
}

void TForm15::SpeedButton26Click()
{
    if (Links.ShowMainWindow)
        Links.ShowMainWindow();
}

void TForm15::SpeedButton27Click()
{
    if (Links.SwitchToMapView)
        Links.SwitchToMapView();
}

// ---- The sketch's mouse --------------------------------------------------

void TForm15::MoveCentre(const IdentPoint& centre)
{
    identList.IdentSelectionCentre = centre;
    // Every move of the centre runs a new database search with the radius in the edit.
    LoadIdentPointsFromDatabase();
}

void TForm15::Image1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)
{
    // Mouse presses do nothing until a list has been loaded.
    if (!listLoaded_)
        return;
    const Qt::KeyboardModifiers held = shift & (Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier);
    // current_ is -1 when there is no point under the cursor.
    current_ = FindIdentPointAtCursor(Pixels(), x, y);
    const bool any = !identList.IdentPointList.empty();
    // A plain left click toggles the point under the cursor. A plain right click moves the centre.
    // Ctrl or Alt with the left button starts an outline, but only when the list has points.
    if (button == Qt::LeftButton && held == Qt::NoModifier) {
        if (current_ < 0)
            return;
        SetTick(current_, !identList.IdentPointList[static_cast<std::size_t>(current_)].Tick);
        TicksChanged();
    } else if (button == Qt::RightButton && held == Qt::NoModifier) {
        if (current_ >= 0) {
            MoveCentre(identList.IdentPointList[static_cast<std::size_t>(current_)]);
            return;
        }
        long double radius = 0;
        if (!ReadRadius(radius, true))
            return;
        const IdentPoint& c = identList.IdentSelectionCentre;
        long double cx, cy;
        // SketchPointAt turns the pixel back into coordinates around the current centre, at the
        // scale of the radius just read.
        SketchPointAt({x, y}, c.X, c.Y, SketchScale(radius), cx, cy);
        MoveCentre(CentreAt(cx, cy, settings.DefaultHeight));
    } else if (button == Qt::LeftButton && (held == Qt::ControlModifier || held == Qt::AltModifier) && any) {
        // Ctrl draws a rectangle (kind 1) and Alt draws a circle (kind 2). The outline starts with
        // both corners at the press.
        outline_ = {held == Qt::ControlModifier ? 1 : 2, QPoint(x, y), QPoint(x, y)};
        outlineMoves_ = 0;
        Image1->SetOutline(outline_);
    }
}

void TForm15::Image1MouseMove(Qt::KeyboardModifiers, int x, int y)
{
    // While an outline is being drawn, a move only drags its corner and skips the hover test.
    if (outline_.Kind != 0) {
        outline_.Corner = QPoint(x, y);
        ++outlineMoves_;
        Image1->SetOutline(outline_);
        return;
    }
    current_ = listLoaded_ ? FindIdentPointAtCursor(Pixels(), x, y) : -1;
    if (current_ < 0) {
        Image1->setToolTip(QString());
        Image1->unsetCursor();
        return;
    }
    // The tooltip gives the point number from 1.
    Image1->setToolTip(u"Bod "_s + QString::number(current_ + 1));
    Image1->setCursor(Qt::PointingHandCursor);
}

void TForm15::Image1MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)
{
    // A release with no outline being drawn does nothing.
    if (outline_.Kind == 0)
        return;
    outline_.Corner = QPoint(x, y);
    // Every point is given a new tick: points inside the outline are ticked and all others are
    // unticked.
    const std::vector<bool> ticks = TicksInsideOutline(outline_, Pixels());
    // The outline is cleared and removed from the sketch before the ticks are applied.
    outline_ = {};
    Image1->SetOutline(outline_);
    for (std::size_t k = 0; k < ticks.size(); ++k)
        SetTick(static_cast<int>(k), ticks[k]);
    TicksChanged();
}

} // namespace zx
