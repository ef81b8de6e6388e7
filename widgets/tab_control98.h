#pragma once

#include "widgets/tab_draw_logic.h"
#include "widgets/tcolor.h"

#include <QFont>
#include <QImage>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

namespace zx {

// Tab strip that draws its own tabs: a colour and a font per tab, images and
// tooltips.  Tabs on top in the first default drawing mode are drawn as the
// windows were laid out; the other positions keep the tab row at the top.
class TCustomTabControl98 : public QWidget {
    Q_OBJECT
public:
    explicit TCustomTabControl98(QWidget* parent = nullptr);

    TTabPosition TabPosition() const { return tabPosition_; }
    void SetTabPosition(TTabPosition value);
    TTabStyle TabStyle() const { return tabStyle_; }
    void SetTabStyle(TTabStyle value);
    TDefaultDrawingType DefaultDrawing = ddMode1;
    TTabDrawStyle DrawStyle = tdOwnerDrawFixed;
    TTabJustification TabJustification = tjLeftText;
    TTabIconJustification TabIconJustification = ijLeftIcon;
    bool MultiSelect = false;
    bool Transparent = false;
    TColor Color = clBtnFace;
    std::vector<QImage> Images;
    QString Hint;

    // Geometry of the tab row and of what lies below it.
    QRect TabRect(int tabIndex) const;
    QRect DisplayRect() const;
    QString TooltipAt(QPoint position) const;
    int TabAt(QPoint position) const;

    // Room for every tab side by side (each as wide as in a bold font, which
    // marks the active tab) above the room the pages need.
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

    std::function<bool()> OnChanging; // false refuses the switch
    std::function<void()> OnChange;
    std::function<void(TCustomTabControl98&, int tab, const QRect&)> OnDrawTab;
    std::function<void(TCustomTabControl98&, int tab, int& height, int& width)> OnMeasureTab;
    std::function<void(TCustomTabControl98&, int tab, TColor& tabColor, TColor& fontColor)> OnGetTabColor;

protected:
    // What the strip shows, per tab.
    virtual int TabCount() const = 0;
    virtual int SelectedTab() const = 0;
    virtual QString TabCaption(int tab) const = 0;
    virtual QFont TabFontOf(int tab) const { Q_UNUSED(tab); return font(); }
    virtual TColor TabColorOf(int tab) const { Q_UNUSED(tab); return Color; }
    virtual int TabImageIndex(int tab) const = 0;
    virtual bool TabEnabled(int tab) const { Q_UNUSED(tab); return true; }
    virtual QString TabHint(int tab) const = 0;
    // The user clicked a tab other than the selected one.
    virtual void TabClicked(int tab) = 0;
    // The room below the tab row that the pages need at least (minimum) or
    // would like; none by default.
    virtual QSize PageSizeHint(bool minimum) const { Q_UNUSED(minimum); return {}; }
    // Drawn after the frame, before the tabs.
    virtual void PaintPageBorder(QPainter& painter) { Q_UNUSED(painter); }
    int TabBandHeight() const;

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int TabWidth(int tab) const;
    void DrawFocusMark(QPainter& painter);
    QSize SizeAround(QSize page) const;
    void DrawTab(QPainter& painter, int tab, QRect rect);

    TTabPosition tabPosition_ = tpTop;
    TTabStyle tabStyle_ = tsDefault;
};

// Plain tab control: a list of captions and the selected index.
class TTabControl98 : public TCustomTabControl98 {
    Q_OBJECT
public:
    explicit TTabControl98(QWidget* parent = nullptr);

    const QStringList& Tabs() const { return tabs_; }
    void SetTabs(const QStringList& tabs);
    int TabIndex() const { return tabIndex_; }
    void SetTabIndex(int value);

    // Image of a tab; without it tab i shows image i when there is one.
    std::function<int(TTabControl98&, int tab)> OnGetImageIndex;
    // Tooltip of a tab; without it the tab's caption.
    std::function<void(TTabControl98&, int tab, QString& hint)> OnGetTabHint;

protected:
    int TabCount() const override { return static_cast<int>(tabs_.size()); }
    int SelectedTab() const override { return tabIndex_; }
    QString TabCaption(int tab) const override { return tabs_.value(tab); }
    int TabImageIndex(int tab) const override;
    QString TabHint(int tab) const override;
    void TabClicked(int tab) override;

private:
    QStringList tabs_;
    int tabIndex_ = -1;
};

} // namespace zx
