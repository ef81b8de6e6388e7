/*
 * Checks the tabbed page controls, starting with the widget-free pieces. TabBook keeps pages by id
 * and tracks the active page, the hidden tabs and the disabled pages, the cycling order and moving
 * a page; the tab draw logic gives the allowed style and position pairs, tooltips and content
 * rectangles. Then TPageControl98 is driven through its pages (TTabSheet98 joined with
 * SetPageControl). The tests click tabs with an OnChanging veto, use Ctrl+Tab from inside a page,
 * and walk the tabs with the arrow keys, where a QProxyStyle subclass records where focus marks
 * are painted. They also check tooltips, pixel colours and sizing under a layout. Last,
 * TTabControl98 is checked for hints, images and a refused switch.
 */
#include "widgets/gdi_line.h"
#include "widgets/page_control98.h"
#include "widgets/tab_book.h"
#include "widgets/tab_control98.h"
#include "widgets/tab_draw_logic.h"

#include <QApplication>
#include <QLineEdit>
#include <QProxyStyle>
#include <QRadioButton>
#include <QStyleOption>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace zx {
namespace {

TabBook FourPages()
{
    TabBook book;
    for (int id = 1; id <= 4; ++id)
        book.AddPage(id, std::u16string(1, static_cast<char16_t>(u'A' + id - 1)));
    return book;
}

TEST(TabBook, FirstPageIsActiveAndTabsFollowVisibility)
{
    TabBook book = FourPages();
    EXPECT_EQ(book.ActivePage(), 1);
    EXPECT_EQ(book.TabIndex(), 0);
    book.SetActivePage(3);
    book.SetTabVisible(2, false);
    EXPECT_EQ(book.TabCaptions(), (std::vector<std::u16string>{u"A", u"C", u"D"}));
    // With page 2's tab hidden, tab positions count only the visible tabs, so page 3 sits at tab 1
    // and page 2 has no tab (-1).
    EXPECT_EQ(book.TabIndexOf(3), 1) << "pages after a hidden tab move one lower";
    EXPECT_EQ(book.TabIndexOf(2), -1);
    EXPECT_EQ(book.ActivePage(), 3);
    EXPECT_EQ(book.TabIndex(), 1);
    book.SetTabVisible(2, true);
    // Showing the tab again puts page 3 back at tab 2, and the selected tab index follows the
    // active page.
    EXPECT_EQ(book.TabIndexOf(3), 2);
    EXPECT_EQ(book.TabIndex(), 2);
    // Hiding the active page's tab leaves no tab selected and no page shown.
    book.SetTabVisible(3, false);
    EXPECT_EQ(book.TabIndex(), -1);
    EXPECT_EQ(book.ActivePage(), -1);
}

TEST(TabBook, CtrlTabCyclesThroughVisibleTabs)
{
    TabBook book = FourPages();
    // Only pages 1 and 2 keep visible tabs.
    book.SetTabVisible(3, false);
    book.SetTabVisible(4, false);
    book.SetActivePage(2);
    // Forward from page 2 over the visible tabs wraps round to 1. When the last flag is false the
    // hidden page 3 counts too, so the answer is 3.
    EXPECT_EQ(book.FindNextPage(2, true, true), 1);
    EXPECT_EQ(book.FindNextPage(2, true, false), 3);
    // Backward from 1 over the visible tabs wraps round to 2.
    EXPECT_EQ(book.FindNextPage(1, false, true), 2);
    EXPECT_TRUE(book.SelectNextPage(true, true));
    EXPECT_EQ(book.ActivePage(), 1);
    EXPECT_FALSE(book.SelectNextPage(true, false)) << "OnChanging refused";
    EXPECT_EQ(book.ActivePage(), 1);
    // An empty book has no next page and answers -1.
    EXPECT_EQ(TabBook().FindNextPage(-1, true, true), -1);
}

TEST(TabBook, PageIndexMovesPageAndTab)
{
    TabBook book = FourPages();
    // Index 4 is past the last of four pages (0 to 3). It throws EListError with the text below
    // and leaves the order as it was.
    EXPECT_THROW(book.SetPageIndex(1, 4), EListError);
    try {
        book.SetPageIndex(1, 4);
    } catch (const EListError& e) {
        EXPECT_STREQ(e.what(), "Sheet index Error");
    }
    EXPECT_EQ(book.PageIndex(1), 0) << "nothing changed";
    book.SetPageIndex(1, 3);
    // Moving page 1 to the last index shifts the other pages down one place.
    EXPECT_EQ(book.TabCaptions(), (std::vector<std::u16string>{u"B", u"C", u"D", u"A"}));
    EXPECT_EQ(book.TabIndex(), 3) << "the active page keeps its tab selected";
}

TEST(TabBook, DisabledPageSendsTheUserBack)
{
    TabBook book = FourPages();
    // Disabling page 3 makes a switch to it fall back: the call returns true, but page 1 stays
    // active and is recorded as the previous page.
    book.SetEnabled(3, false);
    EXPECT_TRUE(book.SelectTab(2, true));
    EXPECT_EQ(book.ActivePage(), 1);
    EXPECT_EQ(book.PreviousPage(), 1);
    EXPECT_FALSE(book.SelectTab(1, false));
    EXPECT_EQ(book.ActivePage(), 1);
}

TEST(TabDrawLogic, RefusedCombinationsAndTooltips)
{
    EXPECT_FALSE(TabStyleAllowed(tsIE4FlatButtons, tpBottom));
    EXPECT_FALSE(TabPositionAllowed(tpLeft, tsIE4FlatButtons));
    // The flat-button style is refused at the bottom. Plain buttons are allowed on the left but
    // not at the bottom.
    EXPECT_FALSE(TabPositionAllowed(tpBottom, tsButtons));
    EXPECT_TRUE(TabPositionAllowed(tpLeft, tsButtons));
    // A caption longer than 80 characters is cut to 80. An empty one falls back to the control's
    // text.
    EXPECT_EQ(TabTooltip(std::u16string(100, u'x'), u"control").size(), 80u);
    EXPECT_EQ(TabTooltip(u"", u"control"), u"control");
}

TEST(TabDrawLogic, TopTabFillAndCaption)
{
    const IntRect tab{10, 2, 70, 22};
    // An inactive top tab's fill runs 2 pixels further down, from 22 to 24, and a left tab's fill
    // runs 2 further right. The active tab's fill is its rectangle.
    EXPECT_EQ(TabFillRect(tab, false, tpTop), (IntRect{10, 2, 70, 24}));
    EXPECT_EQ(TabFillRect(tab, true, tpTop), tab);
    EXPECT_EQ(TabFillRect(tab, false, tpLeft), (IntRect{10, 2, 72, 22}));
    // Active: the rectangle narrowed by 4 each side (14..66), caption 20 x 10 centred.
    const TabContent active = LayoutTabContent(ddMode1, tpTop, ijLeftIcon, tab, true, 20, 10, false, 0, 0);
    EXPECT_EQ(active.captionX, 14 + (52 - 20) / 2);
    // The tab is 20 high (2 to 22), so (20 - 10) / 2 = 5, plus the top 2, plus 2 more, gives 9.
    EXPECT_EQ(active.captionY, (20 - 10) / 2 + 2 + 2);
    const TabContent withImage = LayoutTabContent(ddMode1, tpTop, ijLeftIcon, tab, false, 20, 10, true, 16, 16);
    // The image starts 2 pixels inside the tab at 12. After the 16-pixel image and 2 pixels of
    // spacing the caption area is 30 to 70, so a 20-wide caption centres at 40.
    EXPECT_EQ(withImage.imageX, 12);
    EXPECT_EQ(withImage.captionX, 30 + (40 - 20) / 2);
}

TEST(PageControl98, PagesTabsAndSwitching)
{
    TPageControl98 control;
    control.resize(300, 200);
    auto* first = new TTabSheet98;
    auto* second = new TTabSheet98;
    auto* third = new TTabSheet98;
    first->SetCaption(QStringLiteral("Mapa"));
    second->SetCaption(QStringLiteral("Rovina"));
    third->SetCaption(QStringLiteral("Zeměpisné"));
    for (TTabSheet98* page : {first, second, third})
        page->SetPageControl(&control);
    // The first page joined becomes the active one.
    EXPECT_EQ(control.ActivePage(), first);
    std::vector<std::string> events;
    bool allow = true;
    control.OnChanging = [&] {
        events.push_back("changing");
        return allow;
    };
    control.OnChange = [&] { events.push_back("change"); };
    control.show();
    QTest::mouseClick(&control, Qt::LeftButton, {}, control.TabRect(1).center());
    EXPECT_EQ(control.ActivePage(), second);
    EXPECT_TRUE(second->isVisible());
    EXPECT_FALSE(first->isVisible());
    // A click on a tab asks OnChanging first and reports OnChange only after the switch. Only the
    // new page is visible.
    EXPECT_EQ(events, (std::vector<std::string>{"changing", "change"}));
    allow = false;
    QTest::mouseClick(&control, Qt::LeftButton, {}, control.TabRect(2).center());
    // With OnChanging answering false, the click leaves the second page active.
    EXPECT_EQ(control.ActivePage(), second);

    // Another control's page is ignored.
    TPageControl98 other;
    auto* foreign = new TTabSheet98;
    foreign->SetPageControl(&other);
    // A page that belongs to another control is ignored by SetActivePage.
    control.SetActivePage(foreign);
    EXPECT_EQ(control.ActivePage(), second);

    third->SetTabVisible(false);
    // Hiding a tab leaves the page in the control, so there are 3 pages but 2 tabs.
    EXPECT_EQ(control.Tabs().size(), 2u);
    // Index 3 is past the last of three pages.
    EXPECT_THROW(first->SetPageIndex(3), EListError);
    // Deleting a page removes it from the control, and the next page moves up to index 0.
    delete first;
    EXPECT_EQ(control.PageCount(), 2);
    EXPECT_EQ(control.Pages(0), second);
}

TEST(PageControl98, CtrlTabFromInsideAPage)
{
    TPageControl98 control;
    control.resize(300, 200);
    std::vector<TTabSheet98*> pages;
    for (int i = 0; i < 4; ++i) {
        pages.push_back(new TTabSheet98);
        pages.back()->SetCaption(QStringLiteral("P%1").arg(i));
        pages.back()->SetPageControl(&control);
    }
    // Only P0 and P1 keep tabs, so Ctrl+Tab forward from P1 wraps round to P0.
    pages[2]->SetTabVisible(false);
    pages[3]->SetTabVisible(false);
    auto* edit = new QLineEdit(pages[1]);
    control.SetActivePage(pages[1]);
    control.show();
    control.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&control));
    edit->setFocus();
    // The edit is added after P0 was last active, which shows that the focus goes to a control of
    // the newly shown page.
    auto* firstEdit = new QLineEdit(pages[0]);
    // The key is sent to a child edit, not to the control, so the control must also catch Ctrl+Tab
    // coming from inside its pages.
    QTest::keyClick(edit, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(control.ActivePage(), pages[0]);
    EXPECT_TRUE(firstEdit->hasFocus()) << "the focus follows to the new page";
}

// Remembers where the focus marks were drawn.
class FocusMarks : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        // Only marks painted with the focus state count, so a frame drawn without the focus is not
        // recorded.
        if (element == PE_FrameFocusRect && (option->state & State_HasFocus))
            drawn.push_back(option->rect);
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
    // This is mutable because drawPrimitive is const but must record the rectangles.
    mutable std::vector<QRect> drawn;
};

// Tab from the control before it lands on the tabs: the current tab shows the
// focus and the arrows walk the visible pages as Ctrl+Tab does.
TEST(PageControl98, ArrowKeysWalkTheVisiblePagesOnceTabbedTo)
{
    // marks is declared before window and so is destroyed after it, which keeps the style alive
    // for as long as the control uses it.
    FocusMarks marks;
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* radio = new QRadioButton(QStringLiteral("Mapové"));
    auto* control = new TPageControl98;
    layout->addWidget(radio);
    layout->addWidget(control);
    control->setStyle(&marks);
    std::vector<TTabSheet98*> pages;
    for (int i = 0; i < 4; ++i) {
        pages.push_back(new TTabSheet98);
        pages.back()->SetCaption(QStringLiteral("P%1").arg(i));
        pages.back()->SetPageControl(control);
    }
    // With P2 hidden, Right walks 0, 1, 3 and wraps to 0; Left walks back the same way.
    pages[2]->SetTabVisible(false);
    bool allow = true;
    control->OnChanging = [&] { return allow; };
    window.resize(300, 240);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    radio->setFocus();
    // grab() paints the control, which makes drawPrimitive run.
    control->grab();
    EXPECT_TRUE(marks.drawn.empty()) << "no focus mark without the focus";

    QTest::keyClick(radio, Qt::Key_Tab);
    ASSERT_TRUE(control->hasFocus());
    struct Step {
        Qt::Key key;
        bool allowed;  // what OnChanging answers
        int page;      // active afterwards
    };
    // The fifth step is refused by OnChanging, so P3 stays active. The sixth step then moves on
    // from P3 to P1.
    const Step steps[] = {{Qt::Key_Right, true, 1}, {Qt::Key_Right, true, 3}, {Qt::Key_Right, true, 0},
                          {Qt::Key_Left, true, 3},  {Qt::Key_Left, false, 3}, {Qt::Key_Left, true, 1}};
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        const Step& step = steps[i];
        SCOPED_TRACE(::testing::Message() << "step " << i);
        allow = step.allowed;
        QTest::keyClick(control, step.key);
        EXPECT_EQ(control->ActivePage(), pages[static_cast<std::size_t>(step.page)]);
        EXPECT_TRUE(control->hasFocus()) << "the focus stays on the tabs";
        // Clearing before each grab counts only the marks of this paint, which must be exactly
        // one.
        marks.drawn.clear();
        control->grab();
        ASSERT_EQ(marks.drawn.size(), 1u);
        EXPECT_TRUE(control->TabRect(control->TabIndex()).contains(marks.drawn[0])) << "the mark is on the current tab";
    }
}

TEST(PageControl98, TooltipsAndTopTabDrawing)
{
    TPageControl98 control;
    control.resize(300, 200);
    control.Hint = QStringLiteral("control hint");
    auto* hinted = new TTabSheet98;
    auto* plain = new TTabSheet98;
    hinted->SetCaption(QStringLiteral("ZM 10"));
    plain->SetCaption(QStringLiteral("ZM 25"));
    hinted->Hint = QString(100, QLatin1Char('h'));
    hinted->SetColor(clYellow);
    plain->SetColor(clLime);
    hinted->SetPageControl(&control);
    plain->SetPageControl(&control);
    // The hinted page's 100-character hint is cut to 80. A page without a hint shows the control's
    // Hint.
    EXPECT_EQ(control.TooltipAt(control.TabRect(0).center()), QString(80, QLatin1Char('h')));
    EXPECT_EQ(control.TooltipAt(control.TabRect(1).center()), QStringLiteral("control hint"));

    const QImage image = control.grab().toImage();
    const QRect active = control.TabRect(0), inactive = control.TabRect(1);
    // The lime fill of the inactive tab is read back as Qt::green, two rows below its rectangle,
    // as TabFillRect extends it.
    EXPECT_EQ(QColor(image.pixel(inactive.center().x(), inactive.bottom() + 2)), QColor(Qt::green))
        << "an inactive tab's fill reaches 2 pixels below its rectangle";
    EXPECT_EQ(QColor(image.pixel(active.center().x(), active.top() + 1)), QColor(Qt::yellow));
    // The strip just left of the display rectangle takes the active page's colour.
    EXPECT_EQ(QColor(image.pixel(control.DisplayRect().left() - 1, 100)), QColor(Qt::yellow)) << "page border strip";
}

} // namespace
} // namespace zx

namespace zx {
namespace {

TEST(PageControl98, LayoutLeavesRoomForEveryTabAndTheLargestPage)
{
    // Squeezed to its minimum in a layout, the control still shows every tab
    // (the active one bold) and every page's controls at their own minimum.
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* control = new TPageControl98;
    layout->addWidget(control);
    QLineEdit* tallest = nullptr;
    for (int k = 0; k < 6; ++k) {
        auto* page = new TTabSheet98;
        // The padded long captions make the tab row wide enough to press against the minimum
        // width.
        page->SetCaption(QStringLiteral("   Stránka s dlouhým názvem %1   ").arg(k));
        auto* fields = new QVBoxLayout(page);
        for (int row = 0; row <= k; ++row)
            fields->addWidget(tallest = new QLineEdit);
        page->SetPageControl(control);
    }
    // Making the active tab bold widens it, so the row of tabs changes width with every switch.
    control->OnChange = [control] {
        for (int k = 0; k < control->PageCount(); ++k) {
            QFont font = control->Pages(k)->TabFont();
            font.setBold(control->Pages(k) == control->ActivePage());
            control->Pages(k)->SetTabFont(font);
        }
    };
    window.resize(window.minimumSizeHint());
    window.show();
    // Activating each tab from the last to the first, with the events processed, lets the layout
    // settle before every tab rectangle is checked against the control.
    for (int tab = 5; tab >= 0; --tab) {
        control->ClickTab(tab);
        QApplication::processEvents();
        for (int k = 0; k < 6; ++k)
            EXPECT_TRUE(control->rect().contains(control->TabRect(k))) << "tab " << k << " with tab " << tab << " active";
    }
    control->ClickTab(5);
    QApplication::processEvents();
    // Back on page 5, the lowest edit gets at least its own minimum height and lies inside the
    // page.
    EXPECT_GE(tallest->height(), tallest->minimumSizeHint().height());
    EXPECT_TRUE(control->ActivePage()->rect().contains(tallest->geometry()));
}

TEST(TabControl98, HintsImagesAndRefusedSwitch)
{
    TTabControl98 tabs;
    tabs.resize(300, 100);
    tabs.Hint = QStringLiteral("control");
    tabs.SetTabs({QStringLiteral("Parcela"), QStringLiteral("Budova")});
    EXPECT_EQ(tabs.TabIndex(), 0);
    // Without OnGetTabHint the tooltip is the tab caption. With the handler it is whatever the
    // handler writes. Away from the tabs the control's Hint is shown.
    EXPECT_EQ(tabs.TooltipAt(tabs.TabRect(1).center()), QStringLiteral("Budova")) << "the caption without a hint handler";
    tabs.OnGetTabHint = [](TTabControl98&, int tab, QString& hint) { hint = QStringLiteral("tab %1").arg(tab); };
    EXPECT_EQ(tabs.TooltipAt(tabs.TabRect(1).center()), QStringLiteral("tab 1"));
    EXPECT_EQ(tabs.TooltipAt(QPoint(290, 5)), QStringLiteral("control")) << "no tab hit";

    QImage icon(16, 16, QImage::Format_RGB32);
    icon.fill(Qt::blue);
    const int plainWidth = tabs.TabRect(1).width();
    tabs.Images = {icon, icon};
    // A 16-pixel image makes the tab 20 pixels wider. An OnGetImageIndex that returns -1 drops the
    // image again.
    EXPECT_EQ(tabs.TabRect(1).width(), plainWidth + 20) << "tab i shows image i";
    tabs.OnGetImageIndex = [](TTabControl98&, int) { return -1; };
    EXPECT_EQ(tabs.TabRect(1).width(), plainWidth);

    int changes = 0;
    tabs.OnChange = [&] { ++changes; };
    // While OnChanging refuses, a click keeps tab 0. Clearing the handler allows the switch, and
    // OnChange fires once.
    tabs.OnChanging = [] { return false; };
    tabs.show();
    QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.TabRect(1).center());
    EXPECT_EQ(tabs.TabIndex(), 0);
    tabs.OnChanging = nullptr;
    QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.TabRect(1).center());
    EXPECT_EQ(tabs.TabIndex(), 1);
    EXPECT_EQ(changes, 1);
}

} // namespace
} // namespace zx
