// The keys, the wheel and the status bar of both map windows.

#include "maps/ui/map_window_base.h"

#include "maps/map_state.h"
#include "maps/wms_settings.h"
#include "maps/ui/map_picture.h"
#include "platform/message_box.h"
#include "platform/qt/wheel_hook.h"
#include "platform/text_qt.h"
#include "platform/timer.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStatusBar>
#include <QWheelEvent>

#include <cmath>
#include <memory>

namespace zx {

namespace {

// The platform's virtual-key code of a Qt key, 0 for keys no row names.
int VirtualKeyOf(const QKeyEvent& event)
{
    const int key = event.key();
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return key;  // the codes of the upper-case letters
    const bool keypad = event.modifiers() & Qt::KeypadModifier;
    switch (key) {
    case Qt::Key_Escape:
        return kVkEscape;
    case Qt::Key_Alt:
        return kVkAlt;
    case Qt::Key_F5:
        return kVkF5;
    case Qt::Key_F6:
        return kVkF6;
    case Qt::Key_Left:
        return kVkLeft;
    case Qt::Key_Up:
        return kVkUp;
    case Qt::Key_Right:
        return kVkRight;
    case Qt::Key_Down:
        return kVkDown;
    case Qt::Key_Plus:
        return keypad ? kVkAdd : kVkOemPlus;
    case Qt::Key_Minus:
        return keypad ? kVkSubtract : kVkOemMinus;
    default:
        return 0;
    }
}

ShiftState ModifiersOf(Qt::KeyboardModifiers m)
{
    return ShiftOf(Qt::NoButton, m);
}

// Yellow with black forward diagonals: what the pan preview shows where the
// shifted picture does not reach.
QImage HatchedBackground()
{
    QImage image(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
    image.fill(QColor(255, 255, 0));
    QPainter painter(&image);
    painter.fillRect(image.rect(), QBrush(Qt::black, Qt::FDiagPattern));
    return image;
}

} // namespace

void TMapWindowBase::InitMouseTools()
{
    hatched_ = HatchedBackground();
    timer1_ = platform::CreateTimer();
    wheelHook_ = new platform::WheelHook(*this, [this](QObject* receiver, QWheelEvent& event) {
        return WheelTurned(receiver, event);
    });
    // The one installation of the window's filter: it previews the keys of
    // the window's widgets and watches the status bar.  A second one on a
    // widget would pass that widget's events through the filter twice.
    qApp->installEventFilter(this);
}

TMapWindowBase::~TMapWindowBase()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

void TMapWindowBase::BuildStatusPanels(std::initializer_list<int> widths, int planePanel)
{
    planePanel_ = planePanel;
    for (int width : widths) {
        auto* panel = new QLabel(StatusBar1);
        // At least the panel's width; a longer read-out widens it rather than being cut.
        panel->setMinimumWidth(width);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        StatusBar1->addWidget(panel);
        statusPanels_.push_back(panel);
    }
}

void TMapWindowBase::ReadoutAfterWheelZoom(const QWheelEvent& event)
{
    // The pointer rests, the map moved under it: its point is another now.
    TMapPicture* picture = ActivePicture();
    const QPoint at = picture->mapFromGlobal(event.globalPosition()).toPoint();
    if (!picture->rect().contains(at))
        return;
    Pointer().CursorPixel = {at.x(), at.y()};
    ShowReadout(ActiveSource(), at.x(), at.y());
}

QLabel* TMapWindowBase::StatusPanel(int n) const
{
    return statusPanels_.at(static_cast<std::size_t>(n));
}

void TMapWindowBase::StatusBarClick(int x)
{
    // The read-out's panels choose its systems.
    int left = 0;
    for (int k = 0; k < planePanel_; ++k)
        left += StatusPanel(k)->width();
    const int right = left + StatusPanel(planePanel_)->width() + StatusPanel(planePanel_ + 1)->width();
    if (x < left || x >= right || !Tools.SelectInfoCoordSystem)
        return;
    ReadoutChoice& choice = Pointer().Readout;
    int plane = choice.plane, datum = choice.datum;
    Tools.SelectInfoCoordSystem(plane, datum);
    choice = {plane, datum};
}

bool TMapWindowBase::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget->window() != this || forwardingKey_)
            break;
        // Qt offers a key its receiver leaves to each parent in turn, and a
        // box opened here lets the offering go on only after it closes: a key
        // the window acts on goes no further, else a parent would act on it
        // again.  The focused control therefore does not get it either.  A
        // key handed to the control before the focus moved has had its
        // offering already.
        if (PreviewKey(*widget, *static_cast<QKeyEvent*>(event))) {
            event->accept();
            return true;
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        // The panels leave a release to the bar, which sees each click once,
        // in its own coordinates, wherever on the bar it was.
        if (watched == StatusBar1) {
            StatusBarClick(static_cast<QMouseEvent*>(event)->position().toPoint().x());
            event->accept();
            return true;
        }
        break;
    case QEvent::Enter:
        if (IsUserMap() && watched == StatusPanel(0) && !mapTools.MeasureTextUserMap.empty()) {
            QString text = Cp1250ToQString(mapTools.MeasureTextUserMap);
            StatusPanel(0)->setToolTip(text.replace(QChar('\r'), QChar('\n')));
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

bool TMapWindowBase::PreviewKey(QWidget& receiver, const QKeyEvent& key)
{
    const int vk = VirtualKeyOf(key);
    if (vk == 0)
        return false;
    const KeyOutcome outcome = MapKeyDown(vk, ModifiersOf(key.modifiers()));
    if (outcome.action == KeyAction::None) {
        if (!outcome.focusZoomList)
            return false;
        // A key the window leaves is the focused control's: an arrow moves
        // the caret of the pan distance or steps the map type, and only then
        // the focus goes to the zoom list, whose zoom it must not step.
        std::unique_ptr<QEvent> copy(key.clone());
        // The zoom list steps by every arrow, left and right as a drop-down
        // list does on the desktop it came from: as up and down.
        if (&receiver == ComboBox2 && (vk == kVkLeft || vk == kVkRight))
            copy = std::make_unique<QKeyEvent>(QEvent::KeyPress, vk == kVkLeft ? Qt::Key_Up : Qt::Key_Down,
                                               key.modifiers());
        forwardingKey_ = true;
        QApplication::sendEvent(&receiver, copy.get());
        forwardingKey_ = false;
    }
    if (outcome.focusZoomList)
        ComboBox2->setFocus();
    return true;
}

KeyOutcome TMapWindowBase::MapKeyDown(int key, ShiftState modifiers)
{
    KeyContext c = KeyContextOf();
    const ViewGeometry& shown = ActiveView();
    const WmsSettings& w = wmsSettings;
    c.comparativeOpacityKeys = shown.MapType == 7 &&
                               ((w.ComparativeVariant == 1 && shown.Zoom > 10) || w.ComparativeVariant == 2) &&
                               w.WmsComparativeOn && w.WmsDataShown;
    const KeyOutcome outcome = IsUserMap() ? UserMapKey(key, modifiers, c) : TransMapKey(key, modifiers, c);
    ViewGeometry& view = ActiveView();
    const auto refresh = [this](bool rebuild) {
        mapState.RebuildBackground = rebuild;
        Refresh();
    };
    switch (outcome.action) {
    case KeyAction::FlipRouteMode: {
        MeasurementState& m = Measure();
        m.RouteMode = !m.RouteMode;
        platform::ShowOkMessage(platform::MessageIcon::Info, "Informace",
                                m.RouteMode ? "Nastaven režim měření trasy" : "Nastaven režim měření mezi 2 body");
        if (m.MeasuringOn) {
            ShowMeasuringState(true);
            DiscardMeasureText();
        }
        break;
    }
    case KeyAction::FlipSearchMark:
        SearchMarkOf(mapState, ActiveSource()).Hidden = !SearchMarkOf(mapState, ActiveSource()).Hidden;
        refresh(false);
        break;
    case KeyAction::ReloadBaseMap:
        // No download cache here: the rebuild fetches the base map from the server.
        refresh(true);
        break;
    case KeyAction::RedrawForeground:
        refresh(false);
        break;
    case KeyAction::LowerComparativeOpacity:
    case KeyAction::RaiseComparativeOpacity: {
        WmsSettings& w = wmsSettings;
        long double& value = w.ComparativeVariant == 1 ? w.ThematicLayersOpacity : w.CurrentOrthoOpacity;
        int opacity = static_cast<int>(std::nearbyint(value));
        if (StepOpacity(opacity, outcome.action)) {
            value = opacity;
            if (Tools.ShowComparativeTransparency)
                Tools.ShowComparativeTransparency(w.ComparativeVariant == 1 ? 2 : 3, 100 - opacity);
            refresh(true);
        }
        break;
    }
    case KeyAction::SetHomeView:
        view.HomeZoom = view.Zoom;
        view.HomeCentreX = view.CentreX;
        view.HomeCentreY = view.CentreY;
        platform::ShowOkMessage(platform::MessageIcon::Info, "Informace", "Nastaveno výchozí měřítko a výřez");
        break;
    default:
        WindowKeyAction(outcome);
        break;
    }
    return outcome;
}

} // namespace zx
