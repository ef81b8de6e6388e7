/*
 * Tab sheets and the page control that holds them. Each sheet keeps its own caption, tab font,
 * colour, image index and tab visibility, and while attached it forwards every change to the
 * control's TabBook and repaints the control. The control gives each sheet an id in Attach, maps
 * ids back to widgets in sheets_, and leaves page order, tab order and the active page to the
 * book. Every change that can move the active page first records the active sheet, then calls
 * Sync, which compares it with the book's new choice to show one page, hide the other and carry
 * the focus across. User changes such as tab clicks, arrow keys and Ctrl+Tab go through
 * ChangePage, which asks OnChanging first and reports OnChange afterwards.
 */
#include "widgets/page_control98.h"

#include "widgets/gdi_line.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QShortcut>

#include <algorithm>

namespace zx {

TTabSheet98::TTabSheet98(QWidget* parent) : QWidget(parent), tabFont_(QStringLiteral("Arial"))
{
    // A sheet stays hidden until its control makes it the active page in Sync.
    setVisible(false);
}

TTabSheet98::~TTabSheet98()
{
    // OnDestroy runs while the sheet is still attached, so a handler can still reach its control
    // and index.
    if (OnDestroy)
        OnDestroy(*this);
    // This detaches from a living control; once the control's destructor has cleared control_, it
    // returns at once.
    SetPageControl(nullptr);
}

void TTabSheet98::SetPageControl(TPageControl98* control)
{
    // Reattaching to the same control does nothing; a move detaches from the old control before
    // Attach gives the sheet a new id in the new one.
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
        // The book is given the caption as UTF-16; updateGeometry follows because the tab's width,
        // and so the size hint, may change.
        control_->book_.SetCaption(id_, value.toStdU16String());
        control_->updateGeometry();
        control_->update();
    }
}

void TTabSheet98::SetTabFont(const QFont& value)
{
    tabFont_ = value;
    if (control_) {
        // A new font can change the tab's size, so the geometry is recomputed and not only
        // repainted.
        control_->updateGeometry();
        control_->update();
    }
}

void TTabSheet98::SetColor(TColor value)
{
    color_ = value;
    // The sheet paints its body in this colour and the control paints the tab and page border in
    // it, so both repaint.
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
        // Showing or hiding a tab may leave the book with another active page; before lets Sync
        // see whether it did.
        TTabSheet98* before = control_->ActivePage();
        control_->book_.SetTabVisible(id_, value);
        control_->Sync(before);
    }
}

// A detached sheet reports no showing tab, whatever tabVisible_ holds.
bool TTabSheet98::TabShowing() const { return control_ && tabVisible_; }
// Both indexes are -1 while the sheet belongs to no control.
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
    // The widget's enabled state and the book's copy are set together; Attach seeds the book's
    // copy from isEnabled() in the same way.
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

TPageControl98::TPageControl98(QWidget* parent) : TCustomTabControl98(parent)
{
    // The shortcuts act while the focus is in the control or any of its pages, which are its child
    // widgets.
    auto* next = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
    next->setContext(Qt::WidgetWithChildrenShortcut);
    connect(next, &QShortcut::activated, this, [this] { SelectNextPage(true); });
    // Ctrl+Shift+Tab may arrive as Backtab or as Tab with Shift, so both sequences select the
    // previous page.
    auto* previous = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), this);
    previous->setContext(Qt::WidgetWithChildrenShortcut);
    connect(previous, &QShortcut::activated, this, [this] { SelectNextPage(false); });
    auto* previous2 = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), this);
    previous2->setContext(Qt::WidgetWithChildrenShortcut);
    connect(previous2, &QShortcut::activated, this, [this] { SelectNextPage(false); });
}

TPageControl98::~TPageControl98()
{
    // The sheets outlive this body as Qt children; clearing control_ makes their destructors skip
    // Detach on a control that is being destroyed.
    for (auto& [id, sheet] : sheets_)
        sheet->control_ = nullptr;
}

TTabSheet98* TPageControl98::Sheet(int id) const
{
    const auto it = sheets_.find(id);
    // Unknown ids, including -1 for no page, give nullptr.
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
    // before is read first because the book may make the new page active, and Sync must compare
    // against the old choice.
    TTabSheet98* before = ActivePage();
    page->control_ = this;
    // Ids start at 1 and only grow, so a sheet that is detached and reattached gets a new id, and
    // no id is reused within one control.
    page->id_ = nextId_++;
    page->setParent(this);
    page->setGeometry(DisplayRect());
    page->setVisible(false);
    sheets_[page->id_] = page;
    // The book takes the caption and tab visibility the sheet kept while it was detached.
    book_.AddPage(page->id_, page->caption_.toStdU16String(), page->tabVisible_);
    book_.SetEnabled(page->id_, page->isEnabled());
    updateGeometry();
    Sync(before);
}

void TPageControl98::Detach(TTabSheet98* page)
{
    TTabSheet98* before = ActivePage();
    book_.RemovePage(page->id_);
    sheets_.erase(page->id_);
    page->control_ = nullptr;
    page->setVisible(false);
    updateGeometry();
    // A removed active page is already hidden and no longer belongs here, so Sync gets no previous
    // page: it only shows the book's new choice and does not move the focus.
    Sync(before == page ? nullptr : before);
}

QSize TPageControl98::PageSizeHint(bool minimum) const
{
    // Every page, shown or not, so that the control keeps its size from page to page.
    QSize size;
    for (const auto& [id, sheet] : sheets_) {
        // For the minimum, the larger of the page's minimum hint and its set minimum size counts.
        // Invalid hints are skipped, so with no pages the result is an invalid QSize.
        const QSize page = minimum ? sheet->minimumSizeHint().expandedTo(sheet->minimumSize()) : sheet->sizeHint();
        if (page.isValid())
            size = size.expandedTo(page);
    }
    return size;
}

void TPageControl98::Sync(TTabSheet98* previouslyActive)
{
    TTabSheet98* active = ActivePage();
    if (active != previouslyActive) {
        QWidget* focused = QApplication::focusWidget();
        // This is measured before the old page is hidden, because hiding the widget that holds the
        // focus makes Qt move the focus elsewhere.
        const bool focusInside = previouslyActive && focused && previouslyActive->isAncestorOf(focused);
        if (active) {
            // The new page is placed, raised and shown before the old one is hidden.
            active->setGeometry(DisplayRect());
            active->raise();
            active->setVisible(true);
        }
        // A page that has already left this control is not touched.
        if (previouslyActive && previouslyActive->control_ == this)
            previouslyActive->setVisible(false);
        // The focus follows to the new page's first control that takes it.
        if (focusInside) {
            // With no page to go to, or no control on it that takes Tab focus, the focus stays on
            // the control itself.
            QWidget* target = this;
            if (active)
                for (QWidget* child : active->findChildren<QWidget*>())
                    if ((child->focusPolicy() & Qt::TabFocus) && child->isEnabled() && child->isVisibleTo(active)) {
                        target = child;
                        break;
                    }
            target->setFocus();
        }
    }
    // Repaints even when the active page did not change, since captions, visibility or order may
    // have.
    update();
}

void TPageControl98::SetActivePage(TTabSheet98* page)
{
    // A page of another control is ignored; nullptr is passed to the book as -1, meaning no active
    // page.
    if (page && page->control_ != this)
        return;
    TTabSheet98* before = ActivePage();
    book_.SetActivePage(page ? page->id_ : -1);
    Sync(before);
}

TTabSheet98* TPageControl98::FindNextPage(TTabSheet98* current, bool forward, bool onlyVisibleTabs) const
{
    // A null or foreign current page starts the search from -1, and the book decides where that
    // leads.
    return Sheet(book_.FindNextPage(current && current->control_ == this ? current->id_ : -1, forward, onlyVisibleTabs));
}

// The user's change of page: OnChanging may veto it, select moves the book
// (or says it did not), and a move is shown and reported.
void TPageControl98::ChangePage(const std::function<bool(bool canChange)>& select)
{
    TTabSheet98* before = ActivePage();
    // OnChanging is asked once for each user change; without a handler the change may go ahead.
    const bool canChange = !OnChanging || OnChanging();
    // select returns false when the book did not move, and then neither Sync nor OnChange runs.
    if (!select(canChange))
        return;
    Sync(before);
    if (OnChange)
        OnChange();
}

void TPageControl98::SelectNextPage(bool forward)
{
    ChangePage([&](bool canChange) { return book_.SelectNextPage(forward, canChange); });
}

void TPageControl98::ClickTab(int tabIndex)
{
    // A click outside the tabs or on the selected tab does nothing, and OnChanging is not asked.
    if (tabIndex < 0 || tabIndex >= static_cast<int>(book_.Tabs().size()) || tabIndex == book_.TabIndex())
        return;
    ChangePage([&](bool canChange) { return book_.SelectTab(tabIndex, canChange); });
}

// With the focus on the tabs themselves the arrows walk the pages the way
// Ctrl+Tab does; Up and Down are left to the window.
void TPageControl98::keyPressEvent(QKeyEvent* event)
{
    // The keypad flag is masked out so that keypad arrows count as plain arrows.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && (event->key() == Qt::Key_Right || event->key() == Qt::Key_Left)) {
        SelectNextPage(event->key() == Qt::Key_Right);
        return;
    }
    TCustomTabControl98::keyPressEvent(event);
}

void TPageControl98::resizeEvent(QResizeEvent*)
{
    // Only the active page is resized; hidden pages get their geometry again when Sync shows them.
    if (TTabSheet98* active = ActivePage())
        active->setGeometry(DisplayRect());
}

TTabSheet98* TPageControl98::TabSheet(int tab) const
{
    // tab counts tabs in the book's tab order; outside 0 .. TabCount() - 1 the result is nullptr.
    return tab >= 0 && tab < TabCount() ? Sheet(book_.Tabs()[static_cast<std::size_t>(tab)]) : nullptr;
}

// These accessors dereference TabSheet directly, so tab must lie within 0 .. TabCount() - 1.
QString TPageControl98::TabCaption(int tab) const { return TabSheet(tab)->caption_; }
QFont TPageControl98::TabFontOf(int tab) const { return TabSheet(tab)->tabFont_; }
TColor TPageControl98::TabColorOf(int tab) const { return TabSheet(tab)->color_; }
int TPageControl98::TabImageIndex(int tab) const { return TabSheet(tab)->imageIndex_; }
bool TPageControl98::TabEnabled(int tab) const { return TabSheet(tab)->isEnabled(); }
QString TPageControl98::TabHint(int tab) const { return TabSheet(tab)->Hint; }

void TPageControl98::PaintPageBorder(QPainter& painter)
{
    // The active page frames itself with 2-pixel strips in its colour between
    // the control's border and the page.
    TTabSheet98* active = ActivePage();
    if (!active)
        return;
    const QColor pageColor = ToQColor(active->color_);
    const QRect tab = TabRect(book_.TabIndex());
    // The top edge is 2 pixels below the selected tab, so a tab at top 2 with height 20 gives 24;
    // without a valid tab rectangle it is the tab band's height with 2 pixels above and below.
    const int top = tab.isValid() ? tab.top() + tab.height() + 2 : 2 + TabBandHeight() + 2;
    // The strips lie inside a 2-pixel margin at each edge; with a width of 200, r is 198 and the
    // right strip covers x 196 to 198.
    const int l = 2, r = width() - 2, b = height() - 2;
    painter.fillRect(GdiRect(r - 2, top, r, b), pageColor);
    painter.fillRect(GdiRect(l, top, l + 2, b), pageColor);
    painter.fillRect(GdiRect(l, b - 2, r, b), pageColor);
    painter.fillRect(GdiRect(l, top, r, top + 2), pageColor);
}

} // namespace zx
