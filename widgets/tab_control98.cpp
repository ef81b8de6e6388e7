/*
 * Paints a tab control by hand: a row of tabs above a raised frame that holds the page. Geometry
 * starts from TabBandHeight and TabWidth, which TabRect sums from the left. Hit testing, painting,
 * the focus mark, the page rectangle and both size hints all read these measures, so changing one
 * moves them together. The OnGetTabColor, OnMeasureTab and OnDrawTab hooks can change tab colours,
 * band height and drawing. TTabControl98 keeps the captions and selected index itself, supplies
 * images and hints, and lets OnChanging refuse a click before OnChange.
 */
#include "widgets/tab_control98.h"

#include "widgets/gdi_line.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QToolTip>

#include <algorithm>

namespace zx {

TCustomTabControl98::TCustomTabControl98(QWidget* parent) : QWidget(parent)
{
    resize(289, 193);
    // Tab focus only: clicking a tab does not take the focus, which DrawFocusMark relies on.
    setFocusPolicy(Qt::TabFocus);
}

void TCustomTabControl98::SetTabPosition(TTabPosition value)
{
    // A position the current style does not allow is ignored without notice; SetTabStyle does the
    // same the other way round.
    if (!TabPositionAllowed(value, tabStyle_))
        return;
    tabPosition_ = value;
    update();
}

void TCustomTabControl98::SetTabStyle(TTabStyle value)
{
    if (!TabStyleAllowed(value, tabPosition_))
        return;
    tabStyle_ = value;
    update();
}

int TCustomTabControl98::TabBandHeight() const
{
    int height = QFontMetrics(font()).height();
    for (int i = 0; i < TabCount(); ++i)
        height = std::max(height, QFontMetrics(TabFontOf(i)).height());
    // The hook can only raise the band, as height is kept as a maximum; the width it returns is
    // not used here.
    if (OnMeasureTab) {
        for (int i = 0; i < TabCount(); ++i) {
            int h = height, w = 0;
            OnMeasureTab(const_cast<TCustomTabControl98&>(*this), i, h, w);
            height = std::max(height, h);
        }
    }
    // Example: a 16-pixel font gives a 22-pixel band, and unselected tabs then span y = 2 to 24.
    return height + 6;
}

int TCustomTabControl98::TabWidth(int tab) const
{
    // Example: a 40-pixel caption with a 16-pixel image gives 40 + 12 + 16 + 4 = 72.
    int width = QFontMetrics(TabFontOf(tab)).horizontalAdvance(TabCaption(tab)) + 12;
    const int image = TabImageIndex(tab);
    if (image >= 0 && image < static_cast<int>(Images.size()))
        width += Images[static_cast<std::size_t>(image)].width() + 4;
    return width;
}

QRect TCustomTabControl98::TabRect(int tab) const
{
    if (tab < 0 || tab >= TabCount())
        return {};
    const int bottom = 2 + TabBandHeight();
    int x = 2;
    // Tabs run left to right from x = 2 whatever the tab position, and each call sums the widths
    // before the tab again.
    for (int i = 0; i < tab; ++i)
        x += TabWidth(i);
    const int w = TabWidth(tab);
    // The selected tab stands 2 pixels taller and wider on each side.
    if (tab == SelectedTab())
        return GdiRect(x - 2, 0, x + w + 2, bottom);
    return GdiRect(x, 2, x + w, bottom);
}

QSize TCustomTabControl98::SizeAround(QSize page) const
{
    // The row starts 2 pixels in, and the selected tab stands 2 pixels out on either side.
    int strip = 2 + 4;
    for (int i = 0; i < TabCount(); ++i) {
        const QString caption = TabCaption(i);
        QFont bold = TabFontOf(i);
        bold.setBold(true);
        const int bolder =
            QFontMetrics(bold).horizontalAdvance(caption) - QFontMetrics(TabFontOf(i)).horizontalAdvance(caption);
        // Each tab also reserves what a bold version of its font adds to the caption; a bold
        // result that is not wider adds nothing.
        strip += TabWidth(i) + std::max(bolder, 0);
    }
    const int top = 2 + TabBandHeight() + 4;
    // An invalid page hint counts as an empty page, leaving only the frame's 8 pixels of width and
    // 4 below.
    const QSize content = page.isValid() ? page : QSize(0, 0);
    return {std::max(strip, content.width() + 8), top + content.height() + 4};
}

QSize TCustomTabControl98::minimumSizeHint() const { return SizeAround(PageSizeHint(true)); }

QSize TCustomTabControl98::sizeHint() const { return SizeAround(PageSizeHint(false)).expandedTo(minimumSizeHint()); }

QRect TCustomTabControl98::DisplayRect() const
{
    const int top = 2 + TabBandHeight() + 4;
    // Right and bottom are clamped, so a control smaller than its frame gives an empty rectangle,
    // never an inverted one.
    return GdiRect(4, top, std::max(width() - 4, 4), std::max(height() - 4, top));
}

int TCustomTabControl98::TabAt(QPoint position) const
{
    // The selected tab overlaps its neighbours and is hit first.
    if (TabRect(SelectedTab()).contains(position))
        return SelectedTab();
    for (int i = 0; i < TabCount(); ++i)
        if (TabRect(i).contains(position))
            return i;
    return -1;
}

void TCustomTabControl98::DrawTab(QPainter& painter, int tab, QRect rect)
{
    TColor tabColor = TabColorOf(tab);
    TColor fontColor = clWindowText;
    // The hook may change both the tab colour and the caption colour.
    if (OnGetTabColor)
        OnGetTabColor(*this, tab, tabColor, fontColor);
    const bool active = tab == SelectedTab();
    const IntRect r{rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
    const IntRect fill = TabFillRect(r, active, tabPosition_);
    painter.fillRect(GdiRect(fill.left, fill.top, fill.right, fill.bottom), ToQColor(tabColor));
    // With ddNone only the fill is drawn.
    if (DefaultDrawing != ddNone) {
        const QFont tabFont = TabFontOf(tab);
        const QFontMetrics metrics(tabFont);
        const QString caption = TabCaption(tab);
        const int imageIndex = TabImageIndex(tab);
        // ddMode3 never draws an image, and image indexes out of range are skipped.
        const bool hasImage = imageIndex >= 0 && imageIndex < static_cast<int>(Images.size()) && DefaultDrawing != ddMode3;
        const QImage image = hasImage ? Images[static_cast<std::size_t>(imageIndex)] : QImage();
        const TabContent content = LayoutTabContent(DefaultDrawing, tabPosition_, TabIconJustification, r, active,
                                                    metrics.horizontalAdvance(caption), metrics.height(), hasImage,
                                                    image.width(), image.height());
        if (content.hasImage)
            painter.drawImage(content.imageX, content.imageY, image);
        painter.setFont(tabFont);
        // LayoutTabContent gives the caption's top; adding the ascent gives the baseline drawText
        // expects.
        const QPoint at(content.captionX, content.captionY + metrics.ascent());
        // In ddMode3 a disabled caption is embossed: a highlight copy one pixel down and right,
        // then the caption itself in shadow colour.
        if (DefaultDrawing == ddMode3 && !TabEnabled(tab)) {
            painter.setPen(ToQColor(clBtnHighlight));
            painter.drawText(at + QPoint(1, 1), caption);
            painter.setPen(ToQColor(clBtnShadow));
        } else {
            painter.setPen(ToQColor(fontColor));
        }
        painter.drawText(at, caption);
    }
    if (OnDrawTab)
        OnDrawTab(*this, tab, rect);
}

void TCustomTabControl98::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int band = 2 + TabBandHeight();
    painter.fillRect(rect(), palette().color(QPalette::Window));
    const QRect frame(0, band, width(), height() - band);
    const QRect inner = Frame3D(painter, frame, ToQColor(clBtnHighlight), ToQColor(cl3DDkShadow), 1);
    Frame3D(painter, inner, ToQColor(cl3DLight), ToQColor(clBtnShadow), 1);
    if (tabStyle_ == tsDefault)
        PaintPageBorder(painter);
    const int count = TabCount();
    auto drawOne = [&](int i) {
        const QRect r = TabRect(i);
        // The tab's own raised outline around the owner-drawn inside.
        painter.setPen(ToQColor(clBtnHighlight));
        // The outline lies one pixel outside r: highlight up the left and along the top, dark
        // shadow down the right, and the bottom stays open.
        GdiPolyline(painter, {QPoint(r.left() - 1, r.bottom() + 1), QPoint(r.left() - 1, r.top() - 1), QPoint(r.right() + 1, r.top() - 1)});
        painter.setPen(ToQColor(cl3DDkShadow));
        GdiLine(painter, r.right() + 1, r.top(), r.right() + 1, r.bottom() + 1);
        DrawTab(painter, i, r);
    };
    const int selected = SelectedTab();
    // Unselected tabs first, so the larger selected tab is drawn over its neighbours.
    for (int i = 0; i < count; ++i)
        if (i != selected)
            drawOne(i);
    if (selected >= 0 && selected < count) {
        // The selected tab opens into the page below it.
        const QRect r = TabRect(selected);
        // A 2-pixel strip in the tab's colour at the band line covers the frame's top edge under
        // the selected tab.
        painter.fillRect(GdiRect(r.left(), band, r.left() + r.width(), band + 2), ToQColor(TabColorOf(selected)));
        drawOne(selected);
    }
    if (hasFocus())
        DrawFocusMark(painter);
}

// The control takes the focus only from the keyboard, so the mark is drawn
// whenever it has it, not only after the style has seen a Tab press.
void TCustomTabControl98::DrawFocusMark(QPainter& painter)
{
    const QRect tab = TabRect(SelectedTab());
    if (!tab.isValid())
        return;
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.state |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
    option.rect = tab.adjusted(2, 2, -2, -1);
    option.backgroundColor = ToQColor(TabColorOf(SelectedTab()));
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

void TCustomTabControl98::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const int tab = TabAt(event->position().toPoint());
    // A click on the selected tab or outside every tab does nothing.
    if (tab >= 0 && tab != SelectedTab())
        TabClicked(tab);
}

QString TCustomTabControl98::TooltipAt(QPoint position) const
{
    const int tab = TabAt(position);
    const QString hint = tab >= 0 ? TabHint(tab) : QString();
    return QString::fromStdU16String(TabTooltip(hint.toStdU16String(), Hint.toStdU16String()));
}

bool TCustomTabControl98::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString tip = TooltipAt(help->pos());
        // An empty tip hides any tip shown, and returning true keeps the base class from handling
        // the event.
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, this);
        return true;
    }
    // A page asks for other room: the layout around the control learns it.
    if (event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QWidget::event(event);
}

TTabControl98::TTabControl98(QWidget* parent) : TCustomTabControl98(parent) {}

void TTabControl98::SetTabs(const QStringList& tabs)
{
    tabs_ = tabs;
    // The selection survives a new list while still in range, else falls to the first tab, or -1
    // for no tabs; for example, index 3 with two new tabs becomes 0.
    if (tabs_.isEmpty())
        tabIndex_ = -1;
    else if (tabIndex_ < 0 || tabIndex_ >= tabs_.size())
        tabIndex_ = 0;
    updateGeometry();
    update();
}

void TTabControl98::SetTabIndex(int value)
{
    // An out-of-range value means no selection, and neither OnChanging nor OnChange runs here.
    tabIndex_ = (value >= 0 && value < tabs_.size()) ? value : -1;
    update();
}

int TTabControl98::TabImageIndex(int tab) const
{
    if (OnGetImageIndex)
        return OnGetImageIndex(const_cast<TTabControl98&>(*this), tab);
    // By default tab i uses image i when that image exists.
    return tab < static_cast<int>(Images.size()) ? tab : -1;
}

QString TTabControl98::TabHint(int tab) const
{
    // The caption is the default hint; value() gives an empty string for an index out of range.
    QString hint = tabs_.value(tab);
    if (OnGetTabHint)
        OnGetTabHint(const_cast<TTabControl98&>(*this), tab, hint);
    return hint;
}

void TTabControl98::TabClicked(int tab)
{
    // OnChanging returning false refuses the click before anything changes; OnChange runs only
    // after the new index is stored.
    if (OnChanging && !OnChanging())
        return;
    tabIndex_ = tab;
    update();
    if (OnChange)
        OnChange();
}

} // namespace zx
