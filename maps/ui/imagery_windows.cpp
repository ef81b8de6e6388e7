#include "maps/ui/imagery_windows.h"

#include "maps/base_map_fetch.h"
#include "maps/blend_state.h"
#include "maps/map_state.h"
#include "maps/ui/map_picture.h"
#include "maps/ui/map_redraw.h"
#include "maps/ui/trans_map_window.h"
#include "maps/ui/user_map_window.h"

#include <QEvent>
#include <QSlider>

namespace zx {

namespace {

// While the comparison is open, activating the user map brings the comparison forward instead.
class ComparisonInFront : public QObject {
public:
    ComparisonInFront(QObject* owner, QWidget& comparison) : QObject(owner), comparison_(comparison) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::WindowActivate && blendState.ComparisonOpen) {
            comparison_.raise();
            comparison_.activateWindow();
        }
        return false;
    }

private:
    QWidget& comparison_;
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
    form29.installEventFilter(new ComparisonInFront(&form29, form59));
    form22.RefreshToolButtons();
    form29.RefreshToolButtons();
}

} // namespace zx
