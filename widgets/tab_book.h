#pragma once

// Bookkeeping of a page control without any window: the pages in order, which
// of them show a tab, the tab list, the selected tab and the active page.
// Pages are named by ids the owner chooses.

#include <stdexcept>
#include <string>
#include <vector>

namespace zx {

class EListError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

class TabBook {
public:
    struct Page {
        int id = 0;
        std::u16string caption;
        bool tabVisible = true;
        bool enabled = true;
    };

    // Appends a page; its tab shows when TabVisible.
    void AddPage(int id, const std::u16string& caption, bool tabVisible = true);
    // Deactivates the page when active, drops its tab and the page.
    void RemovePage(int id);

    int PageCount() const { return static_cast<int>(pages_.size()); }
    const std::vector<Page>& Pages() const { return pages_; }
    int PageIndex(int id) const;
    // Moves a page to a new position; EListError "Sheet index Error" beyond the last.
    void SetPageIndex(int id, int index);

    bool TabShowing(int id) const;
    // Number of showing pages before it; -1 when its own tab does not show.
    int TabIndexOf(int id) const;
    void SetTabVisible(int id, bool visible);
    void SetCaption(int id, const std::u16string& caption);
    void SetEnabled(int id, bool enabled);

    // The tab list: one entry per showing page, in page order.
    const std::vector<int>& Tabs() const { return tabs_; }
    std::vector<std::u16string> TabCaptions() const;
    int TabIndex() const { return tabIndex_; }

    int ActivePage() const { return active_; } // -1: none
    int PreviousPage() const { return previous_; }
    // Activates a page of this book (-1 for none); other ids are ignored.
    void SetActivePage(int id);

    // The next (or previous) page from the current one, cycling through all
    // pages, only those with a visible tab when asked; -1 when none.
    int FindNextPage(int current, bool forward, bool onlyVisibleTabs) const;

    // The user picks a tab: refused when canChange says no; a disabled page
    // sends the control back to the page that was active.  Returns whether
    // the change notification ran.
    bool SelectTab(int tabIndex, bool canChange);
    // Ctrl+Tab and Ctrl+Shift+Tab.
    bool SelectNextPage(bool forward, bool canChange);

private:
    const Page* Find(int id) const;
    Page* Find(int id);
    void InsertTab(int id);
    void DeleteTab(int id);
    void UpdateActivePage();
    void ActivateTabOfActivePage();

    std::vector<Page> pages_;
    std::vector<int> tabs_;
    int tabIndex_ = -1;
    int active_ = -1;
    int previous_ = -1;
};

} // namespace zx
