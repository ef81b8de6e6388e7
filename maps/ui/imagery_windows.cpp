#include "maps/ui/imagery_windows.h"

#include "maps/base_map_fetch.h"
#include "maps/blend_state.h"
#include "maps/map_state.h"
#include "maps/ui/map_picture.h"
#include "maps/ui/map_redraw.h"
#include "maps/ui/trans_map_window.h"
#include "maps/ui/user_map_window.h"

#include <QApplication>
#include <QEvent>
#include <QSlider>

namespace zx {

namespace {

// While the comparison is open the user map takes no input: activating it,
// or pressing anything on it, brings the comparison forward and does nothing
// else, so no control of the map changes the blend it shows or the picture
// the comparison will put back.  The filter watches the whole application, as the map's own
// application filter does, and is installed after it, so it sees every event
// first.
class ComparisonInFront : public QObject {
public:
    ComparisonInFront(QWidget& comparison, const QWidget& map) : QObject(&comparison), comparison_(comparison), map_(map)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!blendState.ComparisonOpen)
            return false;
        if (event->type() == QEvent::WindowActivate && watched == &map_) {
            BringForward();
            return false;
        }
        const auto* widget = qobject_cast<const QWidget*>(watched);
        if (!widget || widget->window() != &map_)
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::ContextMenu:
            BringForward();
            return true;
        case QEvent::ShortcutOverride:
            // Taken here, the key starts no shortcut of the map either.
            event->accept();
            return true;
        case QEvent::MouseButtonRelease:
        case QEvent::KeyRelease:
        // The pointer's tools (rubber bands, pan preview) would draw over the blend.
        case QEvent::MouseMove:
            return true;
        default:
            return false;
        }
    }

private:
    void BringForward()
    {
        comparison_.raise();
        comparison_.activateWindow();
    }
    QWidget& comparison_;
    const QWidget& map_;
};

} // namespace

void ImageryWindows::Install(TForm22& form22, TForm29& form29)
{
    InstallWebImagery();
    form36.OnApplied = [&form22, &form29] {
        if (mapState.UserMapOpen)
            form29.RefreshUserMap();
        if (mapState.MapViewOpen) {
            form22.RefreshTransMap();
            // The other view rebuilds its background when it is shown next.
            mapState.ViewSwitchRebuild = true;
        }
    };
    for (TMapWindowBase* window : std::initializer_list<TMapWindowBase*>{&form22, &form29}) {
        window->Tools.ShowWmsSettings = [this] { ShowWmsSettings(); };
        window->Tools.ShowComparativeTransparency = [this](int trackBar, int transparency) {
            form36.TrackBar(trackBar)->setValue(transparency);
        };
        window->Tools.AdjustBaseMapColours = [this](int target, const QImage& base) {
            const bool changed = form54.AdjustBaseMapColours(target, base);
            if (changed && target == kUserMapSource)
                blendState.ColourAdjustReblend = true;
            return changed;
        };
    }
    form29.Tools.AdjustBlend = [this](const QImage& historical) { return form55.AdjustBlend(historical); };
    form29.Tools.StartMapComparison = [this, &form29] {
        form59.StartMapComparison(&form29.Image1->Picture, [&form29] { form29.Image1->update(); });
    };
    form29.Tools.EndMapComparison = [this] { form59.Button1Click(); };
    qApp->installEventFilter(new ComparisonInFront(form59, form29));
    form22.RefreshToolButtons();
    form29.RefreshToolButtons();
}

} // namespace zx
