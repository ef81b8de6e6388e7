/*
 * Shows the clicked row's text on a panel above the row and hides it again after
 * settings.SheetInfoMillis milliseconds.
 */
#include "sheets/ui/series_popup.h"

#include "core/settings.h"
#include "platform/text_qt.h"
#include "platform/timer.h"

#include <QLabel>
#include <QWidget>

namespace zx {

namespace {

// The panel stands a little above the clicked row.
constexpr int kPanelLift = 34;

} // namespace

TSheetSeriesPopup::TSheetSeriesPopup(QWidget& panel, QLabel& label)
    : panel_(panel), label_(label), timer_(platform::CreateTimer())
{
}

TSheetSeriesPopup::~TSheetSeriesPopup() = default;

void TSheetSeriesPopup::ListMouseDown(bool leftButton, bool listEmpty, const std::string& text, int y, int listTop)
{
    const int interval = settings.SheetInfoMillis;
    // An interval of 0 turns popups off altogether.
    if (!leftButton || interval == 0 || listEmpty || text.empty())
        return;
    // A repeated click on the row already shown neither moves the panel nor restarts its
    // countdown.
    if (text == SeriesPopupText && panel_.isVisible())
        return;
    timer_->Stop();
    label_.setText(Cp1250ToQString(text));
    SeriesPopupText = text;
    // The panel keeps its x position. For example, y=100 and listTop=50 place it at 116.
    panel_.move(panel_.x(), y + listTop - kPanelLift);
    panel_.show();
    timer_->Start(interval, false, [this] { Timer1Timer(); });
}

void TSheetSeriesPopup::Timer1Timer()
{
    panel_.hide();
    timer_->Stop();
}

} // namespace zx
