/*
 * Keeps the page list, the tab list (ids of the pages whose tab shows, in page order), the
 * selected tab index and the active page in step. A tab's position comes from TabIndexOf. That
 * call counts the showing tabs before the page and needs the page present with tabVisible true. So
 * tabVisible is set before InsertTab and cleared only after DeleteTab. SetActivePage derives the
 * selected tab from the active page; SelectTab and SelectNextPage also record the page that was
 * active.
 */
#include "widgets/tab_book.h"

#include <algorithm>
#include <utility>

namespace zx {

const TabBook::Page* TabBook::Find(int id) const
{
    const auto it = std::find_if(pages_.begin(), pages_.end(), [id](const Page& p) { return p.id == id; });
    return it == pages_.end() ? nullptr : &*it;
}

TabBook::Page* TabBook::Find(int id) { return const_cast<Page*>(std::as_const(*this).Find(id)); }

int TabBook::PageIndex(int id) const
{
    for (std::size_t i = 0; i < pages_.size(); ++i)
        if (pages_[i].id == id)
            return static_cast<int>(i);
    return -1;
}

bool TabBook::TabShowing(int id) const
{
    const Page* page = Find(id);
    return page && page->tabVisible;
}

int TabBook::TabIndexOf(int id) const
{
    if (!TabShowing(id))
        return -1;
    int index = 0;
    for (const Page& page : pages_) {
        if (page.id == id)
            return index;
        if (page.tabVisible)
            ++index;
    }
    return -1;
}

std::vector<std::u16string> TabBook::TabCaptions() const
{
    std::vector<std::u16string> captions;
    // Each id in tabs_ names a page, because RemovePage deletes the tab before the page, so Find
    // does not return null here.
    for (int id : tabs_)
        captions.push_back(Find(id)->caption);
    return captions;
}

void TabBook::InsertTab(int id)
{
    // Example: tabs [A, B] with B selected at 1; showing page C, which lies between them, inserts
    // at 1, giving [A, C, B], and the selection moves to 2, still B.
    const int at = TabIndexOf(id);
    tabs_.insert(tabs_.begin() + at, id);
    // A tab inserted before the selected one moves the selection with it; the
    // first tab of an empty control is selected.
    if (tabIndex_ < 0 && tabs_.size() == 1)
        tabIndex_ = 0;
    else if (tabIndex_ >= at && tabIndex_ >= 0)
        ++tabIndex_;
}

void TabBook::DeleteTab(int id)
{
    const int at = TabIndexOf(id);
    if (at < 0)
        return;
    tabs_.erase(tabs_.begin() + at);
    if (tabIndex_ == at)
        tabIndex_ = -1;
    else if (at < tabIndex_)
        --tabIndex_;
}

void TabBook::UpdateActivePage()
{
    if (tabIndex_ >= 0 && tabIndex_ < static_cast<int>(tabs_.size()))
        SetActivePage(tabs_[static_cast<std::size_t>(tabIndex_)]);
    else if (active_ >= 0 && !TabShowing(active_))
        SetActivePage(-1);
}

void TabBook::AddPage(int id, const std::u16string& caption, bool tabVisible)
{
    if (Find(id))
        return;
    pages_.push_back({id, caption, tabVisible, true});
    if (tabVisible) {
        InsertTab(id);
        UpdateActivePage();
    }
}

void TabBook::RemovePage(int id)
{
    if (!Find(id))
        return;
    if (active_ == id)
        SetActivePage(-1);
    if (previous_ == id)
        previous_ = -1;
    // The tab goes while the page can still be found; the page is erased last.
    DeleteTab(id);
    pages_.erase(pages_.begin() + PageIndex(id));
}

void TabBook::SetPageIndex(int id, int index)
{
    const int old = PageIndex(id);
    if (old < 0)
        return;
    // Valid indexes are 0 to PageCount() - 1; an unknown id has returned quietly before this.
    if (index < 0 || index >= PageCount())
        throw EListError("Sheet index Error");
    const Page page = pages_[static_cast<std::size_t>(old)];
    pages_.erase(pages_.begin() + old);
    pages_.insert(pages_.begin() + index, page);
    tabs_.clear();
    for (const Page& p : pages_)
        if (p.tabVisible)
            tabs_.push_back(p.id);
    // The selected tab is recomputed from the active page against the rebuilt list.
    ActivateTabOfActivePage();
}

void TabBook::ActivateTabOfActivePage() { tabIndex_ = active_ >= 0 ? TabIndexOf(active_) : -1; }

void TabBook::SetTabVisible(int id, bool visible)
{
    Page* page = Find(id);
    if (!page || page->tabVisible == visible)
        return;
    if (visible) {
        page->tabVisible = true;
        InsertTab(id);
    } else {
        DeleteTab(id);
        page->tabVisible = false;
    }
    UpdateActivePage();
}

void TabBook::SetCaption(int id, const std::u16string& caption)
{
    if (Page* page = Find(id))
        page->caption = caption;
}

void TabBook::SetEnabled(int id, bool enabled)
{
    if (Page* page = Find(id))
        page->enabled = enabled;
}

void TabBook::SetActivePage(int id)
{
    if (id >= 0 && !Find(id))
        return;
    active_ = id;
    ActivateTabOfActivePage();
}

int TabBook::FindNextPage(int current, bool forward, bool onlyVisibleTabs) const
{
    const int count = PageCount();
    if (count == 0)
        return -1;
    int start = PageIndex(current);
    // Without a known current page, forward starts at the last page so the first step lands on
    // page 0, and backward at page 0 so it lands on the last. After count steps the search reaches
    // current again, which it returns when it is the only match.
    if (start < 0)
        start = forward ? count - 1 : 0;
    int i = start;
    for (int pass = 0; pass < count; ++pass) {
        i = forward ? (i + 1) % count : (i + count - 1) % count;
        const Page& page = pages_[static_cast<std::size_t>(i)];
        if (!onlyVisibleTabs || page.tabVisible)
            return page.id;
    }
    return -1;
}

bool TabBook::SelectTab(int tabIndex, bool canChange)
{
    if (tabIndex < 0 || tabIndex >= static_cast<int>(tabs_.size()) || tabIndex == tabIndex_ || !canChange)
        return false;
    previous_ = active_;
    tabIndex_ = tabIndex;
    SetActivePage(tabs_[static_cast<std::size_t>(tabIndex)]);
    // A disabled page is left again for previous_, but true is still returned.
    if (const Page* page = Find(active_); page && !page->enabled)
        SetActivePage(previous_);
    return true;
}

bool TabBook::SelectNextPage(bool forward, bool canChange)
{
    const int next = FindNextPage(active_, forward, true);
    // next equals active_ when the active page holds the only visible tab.
    if (next < 0 || next == active_ || !canChange)
        return false;
    previous_ = active_;
    SetActivePage(next);
    return true;
}

} // namespace zx
