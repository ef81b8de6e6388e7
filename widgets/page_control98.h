/*
 * Declares the tab sheet and the page control as friends. The sheet writes straight into the
 * control's TabBook and calls its Attach, Detach and Sync, and the control reads the sheet's
 * private fields to draw the tabs. A sheet keeps its properties while it belongs to no control and
 * hands them to the book when it is attached.
 */
#pragma once

#include "widgets/tab_book.h"
#include "widgets/tab_control98.h"
#include "widgets/tcolor.h"

#include <QFont>
#include <QImage>
#include <QWidget>

#include <functional>
#include <map>
#include <vector>

namespace zx {

class TPageControl98;

// A page of a TPageControl98: its tab shows Caption in TabFont on the page's Color.
class TTabSheet98 : public QWidget {
    Q_OBJECT
public:
    explicit TTabSheet98(QWidget* parent = nullptr);
    ~TTabSheet98() override;

    TPageControl98* PageControl() const { return control_; }
    void SetPageControl(TPageControl98* control);
    QString Caption() const { return caption_; }
    void SetCaption(const QString& value);
    const QFont& TabFont() const { return tabFont_; }
    void SetTabFont(const QFont& value);
    TColor Color() const { return color_; }
    void SetColor(TColor value);
    bool TabVisible() const { return tabVisible_; }
    void SetTabVisible(bool value);
    bool TabShowing() const;
    int TabIndex() const;
    int PageIndex() const;
    // Moves the page; EListError "Sheet index Error" beyond the last position.
    void SetPageIndex(int value);
    int ImageIndex() const { return imageIndex_; }
    void SetImageIndex(int value);
    // The control returns this as the tab's hint through TabHint; setting it causes no repaint.
    QString Hint;
    void SetEnabled(bool enabled);

    // Called from the destructor before the sheet leaves its control.
    std::function<void(TTabSheet98&)> OnDestroy;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    friend class TPageControl98;
    // Null while the sheet belongs to no control; Attach sets it, and Detach and the control's
    // destructor clear it.
    TPageControl98* control_ = nullptr;
    // The key into the control's sheets_ and book; 0 until the first Attach.
    int id_ = 0;
    QString caption_;
    QFont tabFont_;
    TColor color_ = clBtnFace;
    bool tabVisible_ = true;
    // Defaults to -1; the control passes it on as the tab's image index.
    int imageIndex_ = -1;
};

// Page control: a tab strip over pages, each tab in its page's colour and tab font.
class TPageControl98 : public TCustomTabControl98 {
    Q_OBJECT
public:
    explicit TPageControl98(QWidget* parent = nullptr);
    ~TPageControl98() override;

    int PageCount() const { return book_.PageCount(); }
    TTabSheet98* Pages(int index) const;
    TTabSheet98* ActivePage() const { return Sheet(book_.ActivePage()); }
    TTabSheet98* PreviousPage() const { return Sheet(book_.PreviousPage()); }
    // Ignored for a page of another control.
    void SetActivePage(TTabSheet98* page);
    int TabIndex() const { return book_.TabIndex(); }
    std::vector<QString> Tabs() const;
    TTabSheet98* FindNextPage(TTabSheet98* current, bool forward, bool onlyVisibleTabs) const;
    void SelectNextPage(bool forward);
    // The user's click on a tab.
    void ClickTab(int tabIndex);

protected:
    int TabCount() const override { return static_cast<int>(book_.Tabs().size()); }
    int SelectedTab() const override { return book_.TabIndex(); }
    QString TabCaption(int tab) const override;
    QFont TabFontOf(int tab) const override;
    TColor TabColorOf(int tab) const override;
    int TabImageIndex(int tab) const override;
    bool TabEnabled(int tab) const override;
    QString TabHint(int tab) const override;
    void TabClicked(int tab) override { ClickTab(tab); }
    QSize PageSizeHint(bool minimum) const override;
    void PaintPageBorder(QPainter& painter) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class TTabSheet98;
    TTabSheet98* Sheet(int id) const;
    TTabSheet98* TabSheet(int tab) const;
    void Attach(TTabSheet98* page);
    void Detach(TTabSheet98* page);
    void Sync(TTabSheet98* previouslyActive);
    void ChangePage(const std::function<bool(bool canChange)>& select);

    // Holds page order, tab order, captions, enabled state and the active page, all keyed by sheet
    // id.
    TabBook book_;
    // Maps ids to sheets without owning them; after Attach each sheet is a Qt child of the
    // control.
    std::map<int, TTabSheet98*> sheets_;
    // The next id for Attach; it starts at 1 and never goes back.
    int nextId_ = 1;
};

} // namespace zx
