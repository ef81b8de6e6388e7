/*
 * Examines a shown window the way a surveyor meets it and returns its faults as lines of text.
 * WindowGeometryFaults walks the widget tree with an Inspector, first as the window opens and then
 * once per tab of each page control, looking for children that reach out of their parent, controls
 * smaller than their size hints, line-edit text wider than its box, tabs out of reach and
 * overlapping siblings. EnglishQtTexts looks for untranslated Qt words in visible texts.
 * RadioGroupFaults clicks every radio button, and RadioGroupTabFaults presses real Tab keys
 * through each button group. BringForward and Settle are shared by all of them, so a widget on an
 * inactive page is reached by opening its pages first.
 */
#include "tests/app/window_geometry.h"

#include "platform/window_widths.h"
#include "widgets/ahm_bevel.h"
#include "widgets/page_control98.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTest>

#include <algorithm>
#include <utility>

namespace zx::test {
namespace {

// Gives the class name and object name. Unnamed buttons and labels are named by their quoted text,
// with label text cut to 30 characters.
std::string Describe(const QWidget* w)
{
    std::string name = w->objectName().toStdString();
    if (name.empty()) {
        // Controls without a name are known by their text.
        if (const auto* button = qobject_cast<const QAbstractButton*>(w))
            name = '"' + button->text().toStdString() + '"';
        else if (const auto* label = qobject_cast<const QLabel*>(w))
            name = '"' + label->text().left(30).toStdString() + '"';
    }
    return std::string(w->metaObject()->className()) + (name.empty() ? "" : " " + name);
}

// Writes a rectangle as "x,y wxh", e.g. "10,20 100x30".
std::string Text(const QRect& r)
{
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

// Controls whose children are their own business (a combo box's line edit,
// a list's viewport): they are looked at as one piece.
bool IsWholeControl(const QWidget* w)
{
    return qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QTabBar*>(w) ||
           qobject_cast<const QScrollBar*>(w);
}

// Collects faults across all states of one window. Check walks the tree from the window down, and
// the current state's name tags every fault found meanwhile.
class Inspector {
public:
    explicit Inspector(QWidget& window) : window_(window) {}

    void Check(const std::string& state)
    {
        state_ = state;
        CheckChildren(window_);
    }

    std::vector<std::string> faults;

private:
    void Fault(const std::string& text)
    {
        // The state is appended in brackets, e.g. "[1 Obecné]". Identical lines are kept once, but
        // the same fault in two states gives two lines.
        const std::string line = text + (state_.empty() ? "" : " [" + state_ + "]");
        if (std::find(faults.begin(), faults.end(), line) == faults.end())
            faults.push_back(line);
    }

    std::vector<QWidget*> ShownChildren(QWidget& parent) const
    {
        std::vector<QWidget*> children;
        for (QObject* object : parent.children()) {
            auto* w = qobject_cast<QWidget*>(object);
            // Only direct child widgets, not separate windows, and only those visible relative to
            // the window, so anything under a hidden ancestor is left out.
            if (w && !w->isWindow() && w->isVisibleTo(&window_))
                children.push_back(w);
        }
        return children;
    }

    void CheckChildren(QWidget& parent)
    {
        const std::vector<QWidget*> children = ShownChildren(parent);
        for (QWidget* child : children) {
            const QRect r = child->geometry();
            // Both rectangles are in the parent's coordinates, so this fails as soon as any edge
            // of the child lies outside the parent.
            if (!parent.rect().contains(r))
                Fault(Describe(child) + " at " + Text(r) + " reaches out of " + Describe(&parent) + " " +
                      Text(parent.rect()));
            CheckSize(*child);
            CheckLineText(*child);
            CheckTabs(*child);
            // The content of a scroll area may be larger than what it shows;
            // inside, it is looked at as any other.
            if (auto* area = qobject_cast<QScrollArea*>(child)) {
                if (area->widget())
                    CheckChildren(*area->widget());
                // The scroll area itself is not descended into further; its content was already
                // walked.
                continue;
            }
            // Whole controls are not descended into, so their inner parts are neither size-checked
            // nor overlap-checked.
            if (!IsWholeControl(child))
                CheckChildren(*child);
        }
        // Overlaps are only sought among siblings of one parent, never across levels.
        CheckOverlaps(children);
    }

    // A control narrower or lower than it needs shows a sliver of itself or
    // a clipped text.
    void CheckSize(QWidget& w)
    {
        if (IsContainer(w))
            return;
        // A maximum set on purpose (a one-line list) is the developer's choice.
        const QSize need = w.minimumSizeHint().expandedTo(w.minimumSize()).boundedTo(w.maximumSize());
        // A hint of (-1,-1) is invalid and skips the check.
        if (need.isValid() && (w.width() < need.width() || w.height() < need.height()))
            Fault(Describe(&w) + " is " + std::to_string(w.width()) + "x" + std::to_string(w.height()) + ", needs " +
                  std::to_string(need.width()) + "x" + std::to_string(need.height()));
    }

    // A line edit asks for no more room than a few characters, whatever it
    // holds: a value wider than its box shows cut off.
    void CheckLineText(QWidget& w)
    {
        const auto* edit = qobject_cast<const QLineEdit*>(&w);
        if (!edit || edit->text().isEmpty() || edit->echoMode() != QLineEdit::Normal)
            return;
        const int frame = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
        const QMargins margins = edit->textMargins();
        // The line edit keeps two pixels clear on either side of its text.
        const int room = edit->width() - 2 * frame - margins.left() - margins.right() - 4;
        const int need = edit->fontMetrics().horizontalAdvance(edit->text());
        if (need > room)
            Fault(Describe(edit) + " shows \"" + edit->text().toStdString() + "\" in " + std::to_string(room) +
                  " pixels, needs " + std::to_string(need));
    }

    void CheckTabs(QWidget& w)
    {
        if (auto* pages = qobject_cast<TPageControl98*>(&w)) {
            for (int tab = 0; tab < static_cast<int>(pages->Tabs().size()); ++tab)
                if (!pages->rect().contains(pages->TabRect(tab)))
                    Fault("tab \"" + pages->Tabs()[static_cast<std::size_t>(tab)].trimmed().toStdString() + "\" of " +
                          Describe(pages) + " lies outside its " + std::to_string(pages->width()) + " pixels");
        } else if (auto* bar = qobject_cast<QTabBar*>(&w)) {
            // A QTabBar with scroll buttons can bring a tab into view, so its tabs are not
            // reported.
            for (int tab = 0; tab < bar->count(); ++tab)
                if (!bar->usesScrollButtons() && !bar->rect().contains(bar->tabRect(tab)))
                    Fault("tab \"" + bar->tabText(tab).toStdString() + "\" lies outside its tab bar");
        }
    }

    // Containers are left out of the size and overlap checks, since their children fill and
    // overlap them.
    static bool IsContainer(QWidget& w)
    {
        // A bevel frames the control beside it and lets its clicks through:
        // it lies over that control by design.
        if (qobject_cast<TAHMBevel*>(&w))
            return true;
        if (IsWholeControl(&w))
            return false;
        for (QObject* object : w.children()) {
            auto* child = qobject_cast<QWidget*>(object);
            // isHidden means explicitly hidden, so a child counts even while its parent is not yet
            // shown.
            if (child && !child->isWindow() && !child->isHidden())
                return true;
        }
        // QLabel derives from QFrame, so labels are excluded here and checked as controls.
        return qobject_cast<QFrame*>(&w) && !qobject_cast<QLabel*>(&w);
    }

    void CheckOverlaps(const std::vector<QWidget*>& siblings)
    {
        for (std::size_t a = 0; a < siblings.size(); ++a) {
            if (IsContainer(*siblings[a]))
                continue;
            for (std::size_t b = a + 1; b < siblings.size(); ++b) {
                if (IsContainer(*siblings[b]))
                    continue;
                // Rectangles that merely touch give an empty intersection, because right() and
                // bottom() are inclusive.
                const QRect common = siblings[a]->geometry() & siblings[b]->geometry();
                if (!common.isEmpty())
                    Fault(Describe(siblings[a]) + " and " + Describe(siblings[b]) + " overlap by " + Text(common));
            }
        }
    }

    QWidget& window_;
    std::string state_;
};

// Three rounds let events posted while handling earlier ones, such as layouts triggered by a show,
// be handled too.
void Settle()
{
    for (int k = 0; k < 3; ++k)
        QApplication::processEvents();
}

// Keeps only page controls of this window itself, not those of child windows found by
// findChildren.
std::vector<TPageControl98*> PageControlsOf(QWidget& window)
{
    std::vector<TPageControl98*> controls;
    for (TPageControl98* control : window.findChildren<TPageControl98*>())
        if (control->window() == &window)
            controls.push_back(control);
    return controls;
}

// Makes the pages holding `w` the active ones, so that `w` can show.
void BringForward(QWidget* w, QWidget& window)
{
    // Gathers the enclosing tab sheets from the innermost outwards.
    std::vector<TTabSheet98*> path;
    for (QWidget* p = w->parentWidget(); p && p != &window; p = p->parentWidget())
        if (auto* sheet = qobject_cast<TTabSheet98*>(p))
            path.push_back(sheet);
    // Activates them from the outermost inwards by walking the list backwards.
    for (auto it = path.rbegin(); it != path.rend(); ++it)
        if ((*it)->PageControl() && (*it)->PageControl()->ActivePage() != *it)
            (*it)->PageControl()->ClickTab((*it)->TabIndex());
}

// Uses a real mouse click at the tab's centre, then checks that the control actually switched.
void ClickTab(TPageControl98& control, int tab, std::vector<std::string>& faults)
{
    const QRect r = control.TabRect(tab);
    if (!control.rect().contains(r)) {
        // Out of reach, which the check of the tabs reports; its page is looked at all the same.
        control.ClickTab(tab);
        Settle();
        return;
    }
    QTest::mouseClick(&control, Qt::LeftButton, {}, r.center());
    Settle();
    if (control.TabIndex() != tab)
        faults.push_back("a click on tab \"" + control.Tabs()[static_cast<std::size_t>(tab)].trimmed().toStdString() +
                         "\" does not open it");
}

} // namespace

// Works in this order: size and title against the screen, then the opening state, then every other
// tab of each page control, restoring each control's tab before moving to the next. visit is
// called after each check with the state's name, "" for the opening state.
std::vector<std::string> WindowGeometryFaults(QWidget& window, const std::function<void(const std::string&)>& visit)
{
    Inspector inspector(window);
    Settle();
    // The client room is the work area less the window frame.
    const QSize client = kWorkArea - kWindowFrame;
    const QSize size = window.size().expandedTo(window.minimumSizeHint()).expandedTo(window.minimumSize());
    if (size.width() > client.width() || size.height() > client.height())
        inspector.faults.push_back("the window needs " + std::to_string(size.width()) + "x" +
                                   std::to_string(size.height()) + " inside its frame, the screen gives " +
                                   std::to_string(client.width()) + "x" + std::to_string(client.height()));
    const QString title = window.windowTitle();
    // Capped at the work area, so a very long title cannot ask for more than the screen.
    const int titleNeeds = std::min(platform::TitleBarWidth(title), kWorkArea.width());
    if (!title.isEmpty() && window.width() + kWindowFrame.width() < titleNeeds)
        inspector.faults.push_back("the title \"" + title.toStdString() + "\" needs " + std::to_string(titleNeeds) +
                                   " pixels, the window is " + std::to_string(window.width()) + " wide");
    inspector.Check("");
    if (visit)
        visit("");
    int number = 0;
    for (TPageControl98* control : PageControlsOf(window)) {
        // Counted before the visibility skip, so a control's number in the state names does not
        // depend on whether the ones before it could be shown.
        ++number;
        BringForward(control, window);
        if (!control->isVisibleTo(&window))
            continue;
        const int start = control->TabIndex();
        const int count = static_cast<int>(control->Tabs().size());
        for (int tab = 0; tab < count; ++tab) {
            // The starting tab was already checked as part of the opening state.
            if (tab == start)
                continue;
            ClickTab(*control, tab, inspector.faults);
            const std::string state = std::to_string(number) + " " +
                                      control->Tabs()[static_cast<std::size_t>(tab)].trimmed().toStdString();
            inspector.Check(state);
            if (visit)
                visit(state);
        }
        // TabIndex may be -1 when no tab is active, and then nothing is restored.
        if (start >= 0)
            control->ClickTab(start);
        Settle();
    }
    return inspector.faults;
}

} // namespace zx::test

namespace zx::test {
namespace {

// Words Qt shows when its own texts are not translated: captions of its
// dialogs and buttons, file-list columns and types, month and day names.
const char* const kQtEnglishWords[] = {
    "New folder", "New Folder", "Current folder", "Folder", "Directory", "Look in", "File name", "Files of type",
    "Open", "Save", "Cancel", "Choose", "Back", "Forward", "Parent Directory", "Create New Folder", "List View",
    "Detail View", "Name", "Size", "Type", "Date Modified", "Computer", "Yes", "No", "Apply", "Close", "Reset",
    "Help", "Abort", "Retry", "Ignore", "Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All",
    "Basic colors", "Custom colors", "Pick Screen Color", "Add to Custom Colors", "Hue", "Sat", "Val", "Red",
    "Green", "Blue", "Alpha channel", "Font", "Font style", "Effects", "Strikeout", "Underline", "Sample",
    "Writing System", "Print", "Printer", "Properties", "Options", "document", "Jan", "Feb", "Mar", "Apr", "May",
    "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};

// The program's own captions that are also such a word.
const char* const kProgramOwnTexts[] = {
    "Font",  // the font button of the data-layer dialog
};

// Matches whole words only, case-sensitively: "Open file" holds "Open", "Opening" does not, since
// 'i' is a letter.
bool HoldsWord(const QString& text, const QString& word)
{
    for (qsizetype at = text.indexOf(word); at >= 0; at = text.indexOf(word, at + 1)) {
        const bool startsWord = at == 0 || !text[at - 1].isLetter();
        const qsizetype end = at + word.size();
        if (startsWord && (end == text.size() || !text[end].isLetter()))
            return true;
    }
    return false;
}

void CheckText(std::vector<std::string>& found, const QString& where, QString text)
{
    // Removes mnemonic markers, so "&Open" is matched as "Open".
    text.remove(u'&');
    // Only a text equal to an own caption is exempt: "Font" passes, "Font size" is still reported.
    for (const char* own : kProgramOwnTexts)
        if (text == QString::fromLatin1(own))
            return;
    for (const char* word : kQtEnglishWords)
        if (HoldsWord(text, QString::fromLatin1(word))) {
            found.push_back(where.toStdString() + ": \"" + text.toStdString() + "\"");
            return;
        }
}

void CheckModel(std::vector<std::string>& found, const QString& where, const QAbstractItemModel& model,
                const QModelIndex& parent)
{
    // Headers of every column, then cells of at most the first 40 rows, only at the level under
    // the view's root index.
    for (int column = 0; column < model.columnCount(parent); ++column)
        CheckText(found, where + QStringLiteral(" header"), model.headerData(column, Qt::Horizontal).toString());
    for (int row = 0; row < std::min(model.rowCount(parent), 40); ++row)
        for (int column = 0; column < model.columnCount(parent); ++column)
            CheckText(found, where, model.index(row, column, parent).data().toString());
}

} // namespace

// Looks at the title, then at every widget visible relative to the window. Each is checked for its
// tooltip plus at most one kind of text, in the order of the chain below.
std::vector<std::string> EnglishQtTexts(QWidget& window)
{
    std::vector<std::string> found;
    CheckText(found, QStringLiteral("title"), window.windowTitle());
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&window))
            continue;
        const QString where = QString::fromLatin1(w->metaObject()->className()) + u' ' + w->objectName();
        CheckText(found, where + QStringLiteral(" hint"), w->toolTip());
        if (auto* label = qobject_cast<QLabel*>(w))
            CheckText(found, where, label->text());
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            CheckText(found, where, button->text());
        else if (auto* group = qobject_cast<QGroupBox*>(w))
            CheckText(found, where, group->title());
        else if (auto* combo = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < combo->count(); ++i)
                CheckText(found, where, combo->itemText(i));
        else if (auto* tabs = qobject_cast<QTabBar*>(w))
            for (int i = 0; i < tabs->count(); ++i)
                CheckText(found, where, tabs->tabText(i));
        else if (auto* view = qobject_cast<QAbstractItemView*>(w); view && view->model())
            CheckModel(found, where, *view->model(), view->rootIndex());
    }
    return found;
}

} // namespace zx::test

namespace zx::test {
namespace {

// Quotes the button's text, e.g. "\"Ano\"".
std::string Named(const QAbstractButton* b) { return '"' + b->text().toStdString() + '"'; }

// A click where a surveyor clicks a radio button: on its round indicator.
void ClickIndicator(QAbstractButton* b)
{
    // Clicks at half the indicator width plus one, in the middle of the height: with a 13-pixel
    // indicator that is x 7.
    const int indicator = b->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, b);
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(indicator / 2 + 1, b->height() / 2));
    Settle();
}

} // namespace

std::vector<std::string> RadioGroupFaults(QWidget& window)
{
    std::vector<std::string> faults;
    // QPointer becomes null if a click deletes a button, and the checks below test for that.
    std::vector<QPointer<QRadioButton>> buttons;
    for (QRadioButton* b : window.findChildren<QRadioButton*>())
        if (b->window() == &window)
            buttons.emplace_back(b);
    for (const QPointer<QRadioButton>& b : buttons)
        if (!b->group() || !b->group()->exclusive())
            faults.push_back(Named(b) + " is in no exclusive button group");
    // Takes a snapshot of every button in the order of buttons, with -1 for a deleted one, so
    // before and after line up by index.
    const auto states = [&buttons] {
        std::vector<int> checked;
        for (const QPointer<QRadioButton>& b : buttons)
            checked.push_back(b ? int(b->isChecked()) : -1);
        return checked;
    };
    // A button's group; without a button group, the buttons it was laid out
    // with (those of its parent), so that the clicks are looked at all the same.
    const auto sameGroup = [](const QRadioButton* a, const QRadioButton* b) {
        return a->group() ? a->group() == b->group() : !b->group() && a->parentWidget() == b->parentWidget();
    };
    for (const QPointer<QRadioButton>& b : buttons) {
        if (!b)
            continue;
        BringForward(b, window);
        Settle();
        // Checked again because BringForward and Settle may have deleted or hidden the button.
        if (!b || !b->isVisible() || !b->isEnabled())
            continue;
        // The group's current choice, kept so it can be restored after the clicks.
        QPointer<QRadioButton> earlier;
        for (const QPointer<QRadioButton>& other : buttons)
            if (other && sameGroup(b, other) && other->isChecked())
                earlier = other;
        const std::vector<int> before = states();
        // The second click checks that clicking an already checked button keeps it checked.
        for (const char* click : {"a click on ", "a second click on "}) {
            ClickIndicator(b);
            if (!b)
                break;
            if (!b->isChecked())
                faults.push_back(click + Named(b) + " leaves it unchecked");
            const std::vector<int> after = states();
            for (std::size_t k = 0; k < buttons.size(); ++k) {
                const QRadioButton* other = buttons[k];
                if (!other || other == b)
                    continue;
                if (sameGroup(b, other) && other->isChecked())
                    faults.push_back(click + Named(b) + " leaves " + Named(other) + " checked too");
                else if (!sameGroup(b, other) && after[k] != before[k])
                    faults.push_back(click + Named(b) + " changes " + Named(other) + " of another group");
            }
        }
        // Restores the earlier choice, so the next button starts from the window's own state.
        if (earlier && earlier != b && earlier->isVisible() && earlier->isEnabled())
            ClickIndicator(earlier);
    }
    return faults;
}

} // namespace zx::test

namespace zx::test {
namespace {

bool CanTakeFocus(const QWidget* w) { return w->isVisible() && w->isEnabled(); }

// Where a surveyor's Tab (or Shift+Tab) comes from into the group and goes
// on to after it: the nearest widgets before and after the group's run of
// the Tab order that take the focus themselves (not through another control,
// as a spin box's line does), other than a list or text box, which keeps the
// key for itself.
std::pair<QWidget*, QWidget*> Neighbours(QWidget& window, const QList<QAbstractButton*>& group)
{
    std::vector<QWidget*> chain;
    // Walks the focus chain once round from the window. The 5000 limit ends a chain that never
    // returns to the window.
    for (QWidget* w = window.nextInFocusChain(); w != &window && chain.size() < 5000; w = w->nextInFocusChain())
        chain.push_back(w);
    const auto inGroup = [&group](const QWidget* w) {
        return std::any_of(group.begin(), group.end(), [w](const QAbstractButton* b) { return b == w; });
    };
    // first stays at the chain's size when no button is in the chain, and the searches below then
    // do nothing.
    std::size_t first = chain.size(), last = 0;
    for (std::size_t k = 0; k < chain.size(); ++k)
        if (inGroup(chain[k])) {
            first = std::min(first, k);
            last = k;
        }
    const auto suitable = [&](const QWidget* w) {
        return !inGroup(w) && (w->focusPolicy() & Qt::TabFocus) && CanTakeFocus(w) && !w->focusProxy() &&
               !qobject_cast<const QAbstractScrollArea*>(w);
    };
    QWidget* before = nullptr;
    QWidget* after = nullptr;
    const std::size_t n = chain.size();
    // Steps backwards with wrap-around: with n = 10 and first = 0, k = 1 gives index 9.
    for (std::size_t k = 1; first < n && k < n && !before; ++k)
        if (suitable(chain[(first + n - k) % n]))
            before = chain[(first + n - k) % n];
    for (std::size_t k = 1; first < n && k < n && !after; ++k)
        if (suitable(chain[(last + k) % n]))
            after = chain[(last + k) % n];
    return {before, after};
}

// The group's buttons a Tab round from `from` to `to` stops on.
std::vector<QAbstractButton*> GroupStops(const QList<QAbstractButton*>& group, QWidget* from, QWidget* to, bool back)
{
    std::vector<QAbstractButton*> stops;
    // Starts from `from` and records every group button the focus lands on. It stops at `to`, when
    // a key leaves the focus where it was, or after 200 keys.
    from->setFocus();
    for (int k = 0; k < 200; ++k) {
        QWidget* focus = QApplication::focusWidget();
        if (!focus)
            break;
        // Backwards as a keyboard sends Shift+Tab: the Shift key's own press
        // first, which a window's own rule for Shift keys sees too.
        if (back) {
            QTest::keyPress(focus, Qt::Key_Shift, Qt::ShiftModifier);
            QTest::keyClick(focus, Qt::Key_Backtab, Qt::ShiftModifier);
            QTest::keyRelease(focus, Qt::Key_Shift, Qt::NoModifier);
        } else {
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        QWidget* stop = QApplication::focusWidget();
        if (stop == to || stop == focus)
            break;
        for (QAbstractButton* b : group)
            if (b == stop)
                stops.push_back(b);
    }
    return stops;
}

std::string Names(const std::vector<QAbstractButton*>& buttons)
{
    std::string names;
    for (const QAbstractButton* b : buttons)
        names += (names.empty() ? "" : ", ") + Named(b);
    return names.empty() ? "none" : names;
}

// The group's one Tab stop where it belongs: on the choice when it can take
// the focus, else on the first that can.  A round each way, by real keys.
void CheckTabStop(const QList<QAbstractButton*>& group, const std::string& state, std::vector<std::string>& faults)
{
    // Precondition: the list is not empty and its buttons belong to a button group.
    QAbstractButton* expected = group.front()->group()->checkedButton();
    if (!expected || !CanTakeFocus(expected)) {
        const auto usable = std::find_if(group.begin(), group.end(), [](QAbstractButton* b) { return CanTakeFocus(b); });
        if (usable == group.end())
            return;
        expected = *usable;
    }
    const auto [before, after] = Neighbours(*expected->window(), group);
    // Without a usable widget on both sides there is no round to make, and the group is not
    // reported.
    if (!before || !after)
        return;
    for (const bool back : {false, true}) {
        const std::vector<QAbstractButton*> stops =
            back ? GroupStops(group, after, before, true) : GroupStops(group, before, after, false);
        // Exactly one stop is accepted: stops on A and B are reported as "A, B", none as "none".
        if (stops != std::vector<QAbstractButton*>{expected})
            faults.push_back(std::string(back ? "Shift+Tab" : "Tab") + " into the group of " + Named(expected) + state +
                             " stops on " + Names(stops) + ", not on " + Named(expected));
    }
}

} // namespace

std::vector<std::string> RadioGroupTabFaults(QWidget& window)
{
    std::vector<std::string> faults;
    std::vector<QButtonGroup*> groups;
    for (QRadioButton* b : window.findChildren<QRadioButton*>())
        if (b->window() == &window && b->group() && std::find(groups.begin(), groups.end(), b->group()) == groups.end())
            groups.push_back(b->group());
    // Makes the window active so that focus and key events reach its widgets.
    QApplication::setActiveWindow(&window);
    for (QButtonGroup* group : groups) {
        const QList<QAbstractButton*> buttons = group->buttons();
        BringForward(buttons.front(), window);
        Settle();
        CheckTabStop(buttons, "", faults);
        // The stop follows a button that turns grey or hides, and comes back with it.
        QAbstractButton* stop = nullptr;
        // The last button that accepts Tab focus is taken as the stop to grey and hide.
        for (QAbstractButton* b : buttons)
            if (b->focusPolicy() & Qt::TabFocus)
                stop = b;
        const auto usable = std::count_if(buttons.begin(), buttons.end(), [](QAbstractButton* b) { return CanTakeFocus(b); });
        // At least two usable buttons are needed so that another one can take over the stop.
        if (!stop || !CanTakeFocus(stop) || usable < 2)
            continue;
        stop->setEnabled(false);
        CheckTabStop(buttons, " (" + Named(stop) + " grey)", faults);
        stop->setEnabled(true);
        CheckTabStop(buttons, " (" + Named(stop) + " usable again)", faults);
        stop->hide();
        CheckTabStop(buttons, " (" + Named(stop) + " hidden)", faults);
        stop->show();
        CheckTabStop(buttons, " (" + Named(stop) + " shown again)", faults);
    }
    return faults;
}

} // namespace zx::test
