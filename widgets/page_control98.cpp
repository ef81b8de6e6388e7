#include "widgets/page_control98.h"

#include "widgets/gdi_line.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QToolTip>

#include <algorithm>

namespace zx {

TTabSheet98::TTabSheet98(QWidget* parent) : QWidget(parent), tabFont_(QStringLiteral("Arial"))
{
    setVisible(false);
}

TTabSheet98::~TTabSheet98()
{
    if (OnDestroy)
        OnDestroy(*this);
    SetPageControl(nullptr);
}

void TTabSheet98::SetPageControl(TPageControl98* control)
{
    if (control == control_)
        return;
    if (control_)
        control_->Detach(this);
    if (control)
        control->Attach(this);
}

void TTabSheet98::SetCaption(const QString& value)
{
    caption_ = value;
    if (control_) {
        control_->book_.SetCaption(id_, value.toStdU16String());
        control_->update();
    }
}

void TTabSheet98::SetTabFont(const QFont& value)
{
    tabFont_ = value;
    if (control_)
        control_->update();
}

void TTabSheet98::SetColor(TColor value)
{
    color_ = value;
    update();
    if (control_)
        control_->update();
}

void TTabSheet98::SetTabVisible(bool value)
{
    if (value == tabVisible_)
        return;
    tabVisible_ = value;
    if (control_) {
        TTabSheet98* before = control_->ActivePage();
        control_->book_.SetTabVisible(id_, value);
        control_->Sync(before);
    }
}

bool TTabSheet98::TabShowing() const { return control_ && tabVisible_; }
int TTabSheet98::TabIndex() const { return control_ ? control_->book_.TabIndexOf(id_) : -1; }
int TTabSheet98::PageIndex() const { return control_ ? control_->book_.PageIndex(id_) : -1; }

void TTabSheet98::SetPageIndex(int value)
{
    if (!control_)
        return;
    control_->book_.SetPageIndex(id_, value);
    control_->update();
}

void TTabSheet98::SetImageIndex(int value)
{
    imageIndex_ = value;
    if (control_)
        control_->update();
}

void TTabSheet98::SetEnabled(bool enabled)
{
    setEnabled(enabled);
    if (control_) {
        control_->book_.SetEnabled(id_, enabled);
        control_->update();
    }
}

void TTabSheet98::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(color_));
}

TPageControl98::TPageControl98(QWidget* parent) : QWidget(parent)
{
    resize(289, 193);
    setFocusPolicy(Qt::TabFocus);
    auto* next = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
    next->setContext(Qt::WidgetWithChildrenShortcut);
    connect(next, &QShortcut::activated, this, [this] { SelectNextPage(true); });
    auto* previous = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), this);
    previous->setContext(Qt::WidgetWithChildrenShortcut);
    connect(previous, &QShortcut::activated, this, [this] { SelectNextPage(false); });
    auto* previous2 = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), this);
    previous2->setContext(Qt::WidgetWithChildrenShortcut);
    connect(previous2, &QShortcut::activated, this, [this] { SelectNextPage(false); });
}

TPageControl98::~TPageControl98()
{
    for (auto& [id, sheet] : sheets_)
        sheet->control_ = nullptr;
}

TTabSheet98* TPageControl98::Sheet(int id) const
{
    const auto it = sheets_.find(id);
    return it == sheets_.end() ? nullptr : it->second;
}

TTabSheet98* TPageControl98::Pages(int index) const
{
    if (index < 0 || index >= book_.PageCount())
        return nullptr;
    return Sheet(book_.Pages()[static_cast<std::size_t>(index)].id);
}

std::vector<QString> TPageControl98::Tabs() const
{
    std::vector<QString> tabs;
    for (const std::u16string& caption : book_.TabCaptions())
        tabs.push_back(QString::fromStdU16String(caption));
    return tabs;
}

void TPageControl98::Attach(TTabSheet98* page)
{
    TTabSheet98* before = ActivePage();
    page->control_ = this;
    page->id_ = nextId_++;
    page->setParent(this);
    page->setGeometry(DisplayRect());
    page->setVisible(false);
    sheets_[page->id_] = page;
    book_.AddPage(page->id_, page->caption_.toStdU16String(), page->tabVisible_);
    book_.SetEnabled(page->id_, page->isEnabled());
    Sync(before);
}

void TPageControl98::Detach(TTabSheet98* page)
{
    TTabSheet98* before = ActivePage();
    book_.RemovePage(page->id_);
    sheets_.erase(page->id_);
    page->control_ = nullptr;
    page->setVisible(false);
    Sync(before == page ? nullptr : before);
}

void TPageControl98::Sync(TTabSheet98* previouslyActive)
{
    TTabSheet98* active = ActivePage();
    if (active != previouslyActive) {
        QWidget* focused = QApplication::focusWidget();
        const bool focusInside = previouslyActive && focused && previouslyActive->isAncestorOf(focused);
        if (active) {
            active->setGeometry(DisplayRect());
            active->raise();
            active->setVisible(true);
        }
        if (previouslyActive && previouslyActive->control_ == this)
            previouslyActive->setVisible(false);
        if (focusInside) {
            if (active)
                active->focusNextChild();
            else
                setFocus();
        }
    }
    update();
}

void TPageControl98::SetActivePage(TTabSheet98* page)
{
    if (page && page->control_ != this)
        return;
    TTabSheet98* before = ActivePage();
    book_.SetActivePage(page ? page->id_ : -1);
    Sync(before);
}

TTabSheet98* TPageControl98::FindNextPage(TTabSheet98* current, bool forward, bool onlyVisibleTabs) const
{
    return Sheet(book_.FindNextPage(current && current->control_ == this ? current->id_ : -1, forward, onlyVisibleTabs));
}

void TPageControl98::SelectNextPage(bool forward)
{
    TTabSheet98* before = ActivePage();
    const bool canChange = !OnChanging || OnChanging();
    if (!book_.SelectNextPage(forward, canChange))
        return;
    Sync(before);
    if (OnChange)
        OnChange();
}

void TPageControl98::ClickTab(int tabIndex)
{
    if (tabIndex < 0 || tabIndex >= static_cast<int>(book_.Tabs().size()) || tabIndex == book_.TabIndex())
        return;
    TTabSheet98* before = ActivePage();
    const bool canChange = !OnChanging || OnChanging();
    if (!book_.SelectTab(tabIndex, canChange))
        return;
    Sync(before);
    if (OnChange)
        OnChange();
}

void TPageControl98::SetTabPosition(TTabPosition value)
{
    if (!TabPositionAllowed(value, tabStyle_))
        return;
    tabPosition_ = value;
    update();
}

void TPageControl98::SetTabStyle(TTabStyle value)
{
    if (!TabStyleAllowed(value, tabPosition_))
        return;
    tabStyle_ = value;
    update();
}

int TPageControl98::TabBandHeight() const
{
    int height = QFontMetrics(font()).height();
    for (const TabBook::Page& page : book_.Pages())
        if (page.tabVisible)
            height = std::max(height, QFontMetrics(Sheet(page.id)->tabFont_).height());
    if (OnMeasureTab) {
        for (int i = 0; i < static_cast<int>(book_.Tabs().size()); ++i) {
            int h = height, w = 0;
            OnMeasureTab(const_cast<TPageControl98&>(*this), i, h, w);
            height = std::max(height, h);
        }
    }
    return height + 6;
}

int TPageControl98::TabWidth(int tabIndex) const
{
    const TTabSheet98* sheet = Sheet(book_.Tabs()[static_cast<std::size_t>(tabIndex)]);
    int width = QFontMetrics(sheet->tabFont_).horizontalAdvance(sheet->caption_) + 12;
    if (sheet->imageIndex_ >= 0 && sheet->imageIndex_ < static_cast<int>(Images.size()))
        width += Images[static_cast<std::size_t>(sheet->imageIndex_)].width() + 4;
    return width;
}

QRect TPageControl98::TabRect(int tabIndex) const
{
    if (tabIndex < 0 || tabIndex >= static_cast<int>(book_.Tabs().size()))
        return {};
    const int bottom = 2 + TabBandHeight();
    int x = 2;
    for (int i = 0; i < tabIndex; ++i)
        x += TabWidth(i);
    const int w = TabWidth(tabIndex);
    // The selected tab stands 2 pixels taller and wider on each side.
    if (tabIndex == book_.TabIndex())
        return GdiRect(x - 2, 0, x + w + 2, bottom);
    return GdiRect(x, 2, x + w, bottom);
}

QRect TPageControl98::DisplayRect() const
{
    const int top = 2 + TabBandHeight() + 4;
    return GdiRect(4, top, std::max(width() - 4, 4), std::max(height() - 4, top));
}

void TPageControl98::resizeEvent(QResizeEvent*)
{
    if (TTabSheet98* active = ActivePage())
        active->setGeometry(DisplayRect());
}

void TPageControl98::DrawTab(QPainter& painter, int tabIndex, QRect rect)
{
    TTabSheet98* sheet = Sheet(book_.Tabs()[static_cast<std::size_t>(tabIndex)]);
    TColor tabColor = sheet->color_;
    TColor fontColor = clWindowText;
    if (OnGetTabColor)
        OnGetTabColor(*this, tabIndex, tabColor, fontColor);
    const bool active = tabIndex == book_.TabIndex();
    const IntRect tab{rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
    const IntRect fill = TabFillRect(tab, active, tabPosition_);
    painter.fillRect(GdiRect(fill.left, fill.top, fill.right, fill.bottom), ToQColor(tabColor));
    if (DefaultDrawing != ddNone) {
        const QFontMetrics metrics(sheet->tabFont_);
        const bool hasImage = sheet->imageIndex_ >= 0 && sheet->imageIndex_ < static_cast<int>(Images.size());
        const QImage image = hasImage ? Images[static_cast<std::size_t>(sheet->imageIndex_)] : QImage();
        const TabContent content = LayoutTabContent(DefaultDrawing, tabPosition_, TabIconJustification, tab, active,
                                                    metrics.horizontalAdvance(sheet->caption_), metrics.height(),
                                                    hasImage && DefaultDrawing != ddMode3, image.width(), image.height());
        if (content.hasImage)
            painter.drawImage(content.imageX, content.imageY, image);
        painter.setFont(sheet->tabFont_);
        const QPoint at(content.captionX, content.captionY + metrics.ascent());
        if (DefaultDrawing == ddMode3 && !sheet->isEnabled()) {
            painter.setPen(ToQColor(clBtnHighlight));
            painter.drawText(at + QPoint(1, 1), sheet->caption_);
            painter.setPen(ToQColor(clBtnShadow));
        } else {
            painter.setPen(ToQColor(fontColor));
        }
        painter.drawText(at, sheet->caption_);
    }
    if (OnDrawTab)
        OnDrawTab(*this, tabIndex, rect);
}

void TPageControl98::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int band = 2 + TabBandHeight();
    painter.fillRect(rect(), palette().color(QPalette::Window));
    // The page area's raised frame, then the active page's border strips.
    const QRect frame(0, band, width(), height() - band);
    const QRect inner = Frame3D(painter, frame, ToQColor(clBtnHighlight), ToQColor(cl3DDkShadow), 1);
    Frame3D(painter, inner, ToQColor(cl3DLight), ToQColor(clBtnShadow), 1);
    TTabSheet98* active = ActivePage();
    if (active && tabStyle_ == tsDefault) {
        const QColor pageColor = ToQColor(active->color_);
        const QRect tab = TabRect(book_.TabIndex());
        const int top = tab.isValid() ? tab.top() + tab.height() + 2 : band + 2;
        const int l = 2, r = width() - 2, b = height() - 2;
        painter.fillRect(GdiRect(r - 2, top, r, b), pageColor);
        painter.fillRect(GdiRect(l, top, l + 2, b), pageColor);
        painter.fillRect(GdiRect(l, b - 2, r, b), pageColor);
        painter.fillRect(GdiRect(l, top, r, top + 2), pageColor);
    }
    const int count = static_cast<int>(book_.Tabs().size());
    auto drawOne = [&](int i) {
        const QRect r = TabRect(i);
        // The tab's own raised outline around the owner-drawn inside.
        painter.setPen(ToQColor(clBtnHighlight));
        GdiPolyline(painter, {QPoint(r.left() - 1, r.bottom() + 1), QPoint(r.left() - 1, r.top() - 1), QPoint(r.right() + 1, r.top() - 1)});
        painter.setPen(ToQColor(cl3DDkShadow));
        GdiLine(painter, r.right() + 1, r.top(), r.right() + 1, r.bottom() + 1);
        DrawTab(painter, i, r);
    };
    for (int i = 0; i < count; ++i)
        if (i != book_.TabIndex())
            drawOne(i);
    if (book_.TabIndex() >= 0 && book_.TabIndex() < count) {
        const QRect r = TabRect(book_.TabIndex());
        painter.fillRect(GdiRect(r.left(), band, r.left() + r.width(), band + 2), ToQColor(active ? active->color_ : Color));
        drawOne(book_.TabIndex());
    }
}

void TPageControl98::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    for (int i = 0; i < static_cast<int>(book_.Tabs().size()); ++i)
        if (TabRect(i).contains(event->position().toPoint())) {
            ClickTab(i);
            return;
        }
}

QString TPageControl98::TooltipAt(QPoint position) const
{
    for (int i = 0; i < static_cast<int>(book_.Tabs().size()); ++i) {
        if (!TabRect(i).contains(position))
            continue;
        const TTabSheet98* sheet = Sheet(book_.Tabs()[static_cast<std::size_t>(i)]);
        return QString::fromStdU16String(TabTooltip(sheet->Hint.toStdU16String(), Hint.toStdU16String()));
    }
    return QString::fromStdU16String(TabTooltip(u"", Hint.toStdU16String()));
}

bool TPageControl98::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString tip = TooltipAt(help->pos());
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, this);
        return true;
    }
    return QWidget::event(event);
}

} // namespace zx
