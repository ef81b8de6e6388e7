/*
 * Builds and runs the side panel both map windows share. BuildViewControls creates the type and
 * zoom combos, the zoom, home and pan buttons, the two check boxes and an empty tool grid;
 * AddToolButtons and AddBesideToolButtons then fill that grid. Each handler changes the active
 * view that the subclass supplies and then calls Refresh, which the subclass also supplies.
 * Buttons are kept in speedButtons_ by number, so SetToolEnabled, OnPress and ConnectSharedTools
 * work only after the buttons with those numbers have been added. A PressFilter lets a handler see
 * a mouse press before the button's clicked signal fires.
 */
#include "maps/ui/map_window_base.h"

#include "core/dialog_folder.h"
#include "core/file_choice.h"
#include "core/neighbour_services.h"
#include "core/republic_test.h"
#include "core/settings.h"
#include "mapdata/point_names.h"
#include "maps/map_state.h"
#include "maps/ui/map_picture.h"
#include "maps/ui/map_redraw.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/timer.h"
#include "platform/qt/wheel_hook.h"
#include "platform/qt/picture_print.h"
#include "platform/qt/picture_save.h"
#include "maps/ui/window_text.h"
#include "platform/text_qt.h"
#include "terrain/progress_state.h"
#include "terrain/terrain_grid_3d.h"
#include "widgets/float_edit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>
#include <vector>

namespace zx {

namespace {

// Hands a press with its button and modifiers to the action before the
// button handles it; the action says whether the press is used up.
class PressFilter : public QObject {
public:
    using Action = std::function<bool(Qt::KeyboardModifiers, Qt::MouseButton)>;
    PressFilter(QObject* parent, Action action) : QObject(parent), action_(std::move(action)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Every event other than a press passes on untouched, because returning false lets the
        // button process it.
        if (event->type() != QEvent::MouseButtonPress)
            return false;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // When the action returns true, the press is used up, so the button never goes down and
        // never emits clicked.
        return action_(mouse->modifiers(), mouse->button());
    }

private:
    Action action_;
};

// A right press on a zoom button jumps to the end of the ladder.
PressFilter* RightPressFilter(QObject* parent, std::function<void()> jump)
{
    return new PressFilter(parent, [jump = std::move(jump)](Qt::KeyboardModifiers, Qt::MouseButton button) {
        // Left presses pass through, so a left click still reaches the normal step handler.
        if (button != Qt::RightButton)
            return false;
        jump();
        return true;
    });
}

int Ask(const char* title, const char* text, const std::vector<std::string>& buttons)
{
    platform::MessageBoxRequest request;
    request.icon = platform::MessageIcon::Question;
    request.title = title;
    request.text = text;
    request.buttons = buttons;
    // The last button is the one Escape or closing the box chooses. With {"80 x 60 m", ...,
    // "Storno"} that is index 3. Callers read a negative result or that index as a refusal.
    request.cancelButton = static_cast<int>(buttons.size()) - 1;
    return platform::ShowMessageBox(request);
}

// Four in a row keep the panel no taller than the map on a 768-pixel screen.
constexpr int kToolColumns = 4;

} // namespace

TMapWindowBase::TMapWindowBase(QWidget* parent) : QWidget(parent, Qt::Window) {}

QToolButton* TMapWindowBase::SpeedButton(int number) const
{
    const auto it = speedButtons_.find(number);
    return it == speedButtons_.end() ? nullptr : it->second;
}

QToolButton* TMapWindowBase::AddSpeedButton(int number, const QString& caption, const QString& hint)
{
    auto* button = new QToolButton(this);
    button->setText(caption);
    button->setToolTip(hint);
    button->setAutoRaise(false);
    // A glyph button gets a comfortable target; a caption keeps its full width.
    button->setMinimumSize(button->minimumSizeHint().expandedTo(QSize(30, 26)));
    // A second button with the same number replaces the first in the map, so SpeedButton finds
    // only the newer one.
    speedButtons_[number] = button;
    return button;
}

void TMapWindowBase::AddToolButtons(std::span<const ToolButtonText> buttons)
{
    for (const ToolButtonText& t : buttons) {
        QToolButton* button = AddSpeedButton(t.number, Shown(t.caption), Shown(t.hint));
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // Cells fill row by row. The sixth button, with toolCount_ at 5, goes to row 1, column 1.
        toolGrid_->addWidget(button, toolCount_ / kToolColumns, toolCount_ % kToolColumns);
        ++toolCount_;
    }
}

void TMapWindowBase::AddBesideToolButtons(QWidget* widget)
{
    // With toolCount_ at 6, column is 2, so the widget spans columns 2 and 3 and toolCount_
    // becomes 8. With toolCount_ at 8, column is 0 and the widget takes a whole row.
    const int column = toolCount_ % kToolColumns;
    toolGrid_->addWidget(widget, toolCount_ / kToolColumns, column, 1, kToolColumns - column);
    // The count moves to the start of the next row, so later tool buttons never share this row
    // with the widget.
    toolCount_ += kToolColumns - column;
}

void TMapWindowBase::BuildViewControls(QVBoxLayout* panel)
{
    // The failure icon in the caption's row: when it shows, the panel grows
    // no taller and the window keeps its size.
    auto* typeRow = new QHBoxLayout;
    typeRow->addWidget(new QLabel(Shown(u"Typ mapy"), this));
    typeRow->addStretch(1);
    Image7 = new QLabel(Shown(u"⚠"), this);
    Image7->setToolTip(Shown(u"chyba načtení WMS vrstvy"));
    Image7->setVisible(false);
    typeRow->addWidget(Image7);
    panel->addLayout(typeRow);
    // The combo's index is the map type number, so ShowViewSettings and ComboBox1Change depend on
    // this loop's order.
    ComboBox1 = new QComboBox(this);
    for (int t = 0; t < kMapTypeCount; ++t)
        ComboBox1->addItem(Cp1250ToQString(MapTypeName(t)));
    ComboBox1->setMaxVisibleItems(12);
    panel->addWidget(ComboBox1);

    auto* zoomRow = new QHBoxLayout;
    zoomRow->addWidget(new QLabel(Shown(u"Zoom"), this));
    // Its items are added later by FillZoomCombo, once the active view's map type is known.
    ComboBox2 = new QComboBox(this);
    zoomRow->addWidget(ComboBox2);
    // Numbers 1 and 2 are the ones UpdateZoomButtons enables, and number 3 is home.
    QToolButton* zoomIn = AddSpeedButton(1, Shown(u"+"), Shown(u"zvětšit mapu"));
    QToolButton* zoomOut = AddSpeedButton(2, Shown(u"−"), Shown(u"zmenšit mapu"));
    QToolButton* home = AddSpeedButton(3, Shown(u"⌂"), Shown(u"nastavit na výchozí měřítko a výřez"));
    zoomRow->addWidget(zoomIn);
    zoomRow->addWidget(zoomOut);
    zoomRow->addWidget(home);
    panel->addLayout(zoomRow);

    auto* pan = new QGridLayout;
    QToolButton* north = AddSpeedButton(5, Shown(u"▲"), Shown(u"posun na sever"));
    QToolButton* south = AddSpeedButton(6, Shown(u"▼"), Shown(u"posun na jih"));
    QToolButton* west = AddSpeedButton(7, Shown(u"◀"), Shown(u"posun na západ"));
    QToolButton* east = AddSpeedButton(8, Shown(u"▶"), Shown(u"posun na východ"));
    pan->addWidget(north, 0, 1);
    pan->addWidget(west, 1, 0);
    pan->addWidget(east, 1, 2);
    pan->addWidget(south, 2, 1);
    auto* distance = new QHBoxLayout;
    distance->addWidget(new QLabel(Shown(u"posun"), this));
    FloatEdit1 = new TFloatEdit(this);
    FloatEdit1->setText(QStringLiteral("1"));
    FloatEdit1->setMaximumWidth(50);
    distance->addWidget(FloatEdit1);
    distance->addWidget(new QLabel(Shown(u"km"), this));
    pan->addLayout(distance, 1, 3);
    panel->addLayout(pan);

    CheckBox1 = new QCheckBox(Shown(u"zobrazit názvy bodů"), this);
    CheckBox2 = new QCheckBox(Shown(u"zobrazit měřítko"), this);
    panel->addWidget(CheckBox1);
    panel->addWidget(CheckBox2);

    // The tool grid exists only after this call, so AddToolButtons and AddBesideToolButtons must
    // come after it.
    toolGrid_ = new QGridLayout;
    panel->addLayout(toolGrid_);

    // activated fires only on a user's choice, so setting the index from code does not trigger
    // another change and Refresh.
    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
    connect(ComboBox2, &QComboBox::activated, this, [this] { ComboBox2Change(); });
    connect(zoomIn, &QToolButton::clicked, this, [this] { ZoomStepClick(1); });
    connect(zoomOut, &QToolButton::clicked, this, [this] { ZoomStepClick(-1); });
    // The filter is parented to the button, so it is destroyed with it. A right press jumps
    // straight to the end of the zoom range and skips the one-step click.
    zoomIn->installEventFilter(RightPressFilter(zoomIn, [this] { ZoomJumpMouseDown(true); }));
    zoomOut->installEventFilter(RightPressFilter(zoomOut, [this] { ZoomJumpMouseDown(false); }));
    connect(home, &QToolButton::clicked, this, [this] { HomeClick(); });
    connect(north, &QToolButton::clicked, this, [this] { PanClick(PanDirection::North); });
    connect(south, &QToolButton::clicked, this, [this] { PanClick(PanDirection::South); });
    connect(west, &QToolButton::clicked, this, [this] { PanClick(PanDirection::West); });
    connect(east, &QToolButton::clicked, this, [this] { PanClick(PanDirection::East); });
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { NamesClick(); });
    connect(CheckBox2, &QCheckBox::clicked, this, [this] { ScaleBarClick(); });
}

void TMapWindowBase::SetToolEnabled(int number, bool enabled)
{
    // A number with no button is ignored.
    if (QToolButton* button = SpeedButton(number))
        button->setEnabled(enabled);
}

void TMapWindowBase::FillZoomCombo()
{
    const ViewGeometry& view = ActiveView();
    const auto t = static_cast<std::size_t>(view.MapType);
    ComboBox2->clear();
    // Items run from the map type's lowest zoom to its highest. With a range of 7 to 18, item i
    // shows zoom 7 + i.
    for (int z = MinZoomByMapType.at(t); z <= MaxZoomByMapType.at(t); ++z)
        ComboBox2->addItem(QString::number(z));
    SelectZoomInCombo();
}

void TMapWindowBase::SelectZoomInCombo()
{
    const ViewGeometry& view = ActiveView();
    // Here the view's zoom is turned back into an index, so zoom 13 in a range starting at 7
    // selects index 6. The zoom must lie inside the type's range.
    ComboBox2->setCurrentIndex(view.Zoom - MinZoomByMapType.at(static_cast<std::size_t>(view.MapType)));
}

void TMapWindowBase::ShowViewSettings()
{
    const ViewGeometry& view = ActiveView();
    // The flag makes NamesClick and ScaleBarClick ignore any signal that setting these controls
    // might raise.
    settingControls_ = true;
    ComboBox1->setCurrentIndex(view.MapType);
    CheckBox1->setChecked(view.ShowNames);
    CheckBox2->setChecked(view.ShowScaleBar);
    settingControls_ = false;
}

void TMapWindowBase::UpdateZoomButtons(bool zoomIn, bool zoomOut)
{
    SetToolEnabled(1, zoomIn);
    SetToolEnabled(2, zoomOut);
}

void TMapWindowBase::UpdateFailureIcon(bool shown, const QString& hint)
{
    Image7->setVisible(shown);
    // An empty hint restores the default tooltip.
    Image7->setToolTip(hint.isEmpty() ? Shown(u"chyba načtení WMS vrstvy") : hint);
}

void TMapWindowBase::RefreshForeground()
{
    // With the flag cleared, Refresh reloads the kept background instead of fetching the base map
    // again.
    mapState.RebuildBackground = false;
    Refresh();
}

void TMapWindowBase::ComboBox1Change()
{
    // The type changes first, because the zoom list that FillZoomCombo builds depends on it.
    ChangeMapType(ActiveView(), ComboBox1->currentIndex());
    FillZoomCombo();
    Refresh();
}

void TMapWindowBase::ComboBox2Change()
{
    ViewGeometry& view = ActiveView();
    // This is the reverse of SelectZoomInCombo: the index counts up from the type's lowest zoom.
    view.Zoom = MinZoomByMapType.at(static_cast<std::size_t>(view.MapType)) + ComboBox2->currentIndex();
    Refresh();
}

void TMapWindowBase::ZoomStepClick(int delta)
{
    ViewGeometry& view = ActiveView();
    // A step past either end of the range is clamped, so the view's zoom stays at the limit.
    view.Zoom = ClampZoomToMapType(view.Zoom + delta, view.MapType);
    // The whole list is refilled rather than only the selection changed, which keeps the list
    // matching the view's current map type.
    FillZoomCombo();
    Refresh();
}

void TMapWindowBase::ZoomJumpMouseDown(bool zoomIn)
{
    ViewGeometry& view = ActiveView();
    view.Zoom = zoomIn ? ZoomInJump(view.MapType) : ZoomOutJump(view.MapType);
    FillZoomCombo();
    Refresh();
}

void TMapWindowBase::HomeClick()
{
    GoHome(ActiveView());
    FillZoomCombo();
    Refresh();
}

void TMapWindowBase::PanClick(PanDirection direction)
{
    // An empty entry is reset to 1 km. Text that still fails to parse leaves the view and picture
    // unchanged.
    if (FloatEdit1->text().trimmed().isEmpty())
        FloatEdit1->setText(QStringLiteral("1"));
    bool ok = false;
    const double km = FloatEdit1->text().toDouble(&ok);
    if (!ok)
        return;
    PanView(ActiveView(), direction, km);
    Refresh();
}

void TMapWindowBase::NamesClick()
{
    // Changes made while the window itself sets the boxes, or during MapViewRefit, are not stored
    // in the view.
    if (settingControls_ || mapState.MapViewRefit)
        return;
    ActiveView().ShowNames = CheckBox1->isChecked();
    // Names and the scale bar lie in the foreground, so the background is not rebuilt.
    RefreshForeground();
}

void TMapWindowBase::ScaleBarClick()
{
    if (settingControls_ || mapState.MapViewRefit)
        return;
    ActiveView().ShowScaleBar = CheckBox2->isChecked();
    RefreshForeground();
}

void TMapWindowBase::CentreEntryClick()
{
    if (!Tools.ShowDisplayCentreEntry)
        return;
    Tools.ShowDisplayCentreEntry();
    // An X of 0 after the entry dialog is taken to mean no centre was entered, and the view stays
    // as it was.
    if (EnteredCentre.X == 0.0L)
        return;
    ViewGeometry& view = ActiveView();
    view.CentreY = EnteredCentre.Y;
    view.CentreX = EnteredCentre.X;
    RoundViewCentre(view);
    // The new centre is shown at zoom 13, clamped to the map type's range.
    view.Zoom = ClampZoomToMapType(13, view.MapType);
    FillZoomCombo();
    Refresh();
}

void TMapWindowBase::OnPress(int number, std::function<void(Qt::KeyboardModifiers, Qt::MouseButton)> action)
{
    QToolButton* button = SpeedButton(number);
    // The button still handles the press: the action only looks at it.
    button->installEventFilter(
        new PressFilter(button, [action = std::move(action)](Qt::KeyboardModifiers modifiers, Qt::MouseButton b) {
            action(modifiers, b);
            return false;
        }));
}

void TMapWindowBase::ConnectSharedTools()
{
    // Filters run before the button handles the press, so View3DMouseDown sets View3DLocalProfile
    // before View3DClick reads it on release. Buttons 23, 30 and 28 must already exist.
    OnPress(23, [this](Qt::KeyboardModifiers m, Qt::MouseButton b) { View3DMouseDown(m, b); });
    connect(SpeedButton(23), &QToolButton::clicked, this, [this] { View3DClick(); });
    connect(SpeedButton(30), &QToolButton::clicked, this, [this] { OverviewPickClick(); });
    connect(SpeedButton(28), &QToolButton::clicked, this, [this] { ColourAdjustClick(); });
}

void TMapWindowBase::View3DMouseDown(Qt::KeyboardModifiers modifiers, Qt::MouseButton button)
{
    // Modifiers other than Shift, Ctrl and Alt, such as the keypad flag, are masked out. Only
    // Shift alone counts, so Shift+Ctrl with a left press gives the ordinary question.
    const Qt::KeyboardModifiers held = modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    mapState.View3DLocalProfile = button == Qt::LeftButton && held == Qt::ShiftModifier;
}

void TMapWindowBase::View3DClick()
{
    // While a 3D build, the horizon or a contour analysis waits, taking
    // events, another build would run inside it: refused before anything is
    // asked.
    if (!Tools.Show3DView || progress.WorkRunning)
        return;
    ViewGeometry& view = ActiveView();
    const auto show = [&] { return Tools.Show3DView(view.Zoom, ActiveSource(), view.MapType, view.CentreX, view.CentreY); };
    if (mapState.View3DLocalProfile) {
        if (!IsPointInRepublic(view.CentreX, view.CentreY)) {
            platform::ShowOkMessage(platform::MessageIcon::Critical, "Chyba", "Střed 3D profilu leží mimo území ČR");
            return;
        }
        const int answer = Ask("Lokální 3D profil", "Plocha profilu", {"80 x 60 m", "60 x 45 m", "30 x 22.5 m", "Storno"});
        // Answers 0 to 2 are the three areas; 3, Storno, or a closed box ends here.
        if (answer < 0 || answer > 2)
            return;
        mapState.View3DLocalProfileArea = LocalAreaOfButton(answer);
        if (!show())
            platform::ShowOkMessage(platform::MessageIcon::Exclamation, "Upozornění",
                                    "Služba poskytující výškové údaje je momentálně nedostupná");
        // The wheel hook is installed again because the 3D view took the mouse wheel for itself.
        wheelHook_->Install();
        return;
    }
    mapState.View3DOpenFile = false;
    mapState.View3DLocalProfile = false;
    std::vector<std::string> buttons{"Základní (SRTM)"};
    // The refined method is offered only from zoom 11 up. At zoom 10 the buttons are {SRTM, file,
    // Storno}; at 11 or more there are four.
    if (view.Zoom >= 11)
        buttons.push_back(RefinedMethodCaption());
    buttons.push_back("načíst data ze souboru");
    buttons.push_back("Storno");
    const int answer = Ask("3D pohled", "Metoda určení dat", buttons);
    // The last button is always Storno, so answer + 1 equal to the size rejects it along with a
    // negative answer.
    if (answer < 0 || answer + 1 >= static_cast<int>(buttons.size()))
        return;
    const std::string& chosen = buttons[static_cast<std::size_t>(answer)];
    // The choice is matched by caption, not by index, because the index of each button depends on
    // the zoom.
    mapState.View3DRefine = chosen == RefinedMethodCaption();
    if (chosen == "načíst data ze souboru") {
        mapState.View3DOpenFile = true;
        platform::FileDialogRequest request;
        request.title = "Vstupní soubor 3D profilu";
        request.filter = "soubory 3D profilu (*.3Dv)|*.3Dv";
        request.initialFolder = DialogStartFolder(view3DGrid.Terrain3DFileFolder);
        std::filesystem::path file;
        if (!ChooseFile(request, file)) {
            // A cancelled file dialog clears the flag so that a later plain build does not try to
            // read a file.
            mapState.View3DOpenFile = false;
            return;
        }
        view3DGrid.Terrain3DFileFolder = FolderOf(file);
        mapState.View3DFileName = file.string();
    }
    // Only a failed refined build is retried, and only after the flag is cleared, so the second
    // attempt uses SRTM. A failed SRTM or file build ends with no message.
    if (!show() && mapState.View3DRefine) {
        platform::ShowOkMessage(platform::MessageIcon::Exclamation, "Upozornění",
                                "Služba poskytující výškové údaje je momentálně nedostupná.\r\n"
                                "Bude použita standardní metoda z dat SRTM.");
        mapState.View3DRefine = false;
        show();
    }
    // Back from the 3D view the wheel is this window's again.
    wheelHook_->Install();
}

void TMapWindowBase::OverviewPickClick()
{
    if (!Tools.PickOnOverviewMap)
        return;
    ViewGeometry& view = ActiveView();
    // The pick tests only the built-in boundary.
    const bool online = flags.RepublicTestOnline;
    // The online setting is saved here and restored straight after the pick, whatever the pick
    // returns.
    flags.RepublicTestOnline = false;
    long double x = 0.0L, y = 0.0L;
    int zoom = view.Zoom;
    const bool picked = Tools.PickOnOverviewMap(view.MapType, view.Zoom, x, y, zoom);
    flags.RepublicTestOnline = online;
    if (!picked)
        return;
    // The pick's zoom may fall outside the map type's range, so it is clamped before it is stored.
    view.Zoom = ClampZoomToMapType(zoom, view.MapType);
    view.CentreX = x;
    view.CentreY = y;
    FillZoomCombo();
    Refresh();
}

void TMapWindowBase::ColourAdjustClick()
{
    if (!Tools.AdjustBaseMapColours)
        return;
    // Slot 1 of LayerLoadOk must show a successful load; without one there is no base map file to
    // adjust.
    if (!mapState.LayerLoadOk[1]) {
        platform::ShowOkMessage(platform::MessageIcon::Critical, "Chyba", "Mapa nebyla načtena");
        return;
    }
    QImage base(QString::fromStdString(BackgroundFilesOf(ActiveSource()).baseMap));
    if (!Tools.AdjustBaseMapColours(ActiveSource(), base))
        return;
    // Both flags together make the next Refresh rebuild the background, including the base map,
    // rather than reuse the composed file.
    mapState.RebuildBackground = true;
    mapState.ReloadSavedBaseMap = true;
    Refresh();
}

void TMapWindowBase::PrintPreviewClick()
{
    if (!Tools.PrintPreviewPicture)
        return;
    QImage& picture = ActivePicture()->Picture;
    // The footer is drawn into the shown picture itself, so it stays on the picture after the
    // preview closes.
    DrawPrintFooter(picture, ActiveView().PictureWidth, ActiveView().PictureHeight + 3);
    Tools.PrintPreviewPicture(picture);
    wheelHook_->Install();
}

void TMapWindowBase::SavePicture()
{
    // The dialog gets saveFolder_, the folder this window keeps for saving pictures.
    SavePictureThroughDialog(ActivePicture()->Picture, "Výstupní JPG/BMP/PNG soubor", saveFolder_);
}

long double HandOverHeight(long double x, long double y)
{
    long double h = 0.0L;
    if (environment.SrtmPresent)
        GetSrtmHeight(true, h, x, y);
    // Either a missing terrain grid or a grid reading of exactly 0 leads to the setting's default
    // height.
    if (h == 0.0L)
        h = settings.DefaultHeight;
    return h;
}

} // namespace zx
