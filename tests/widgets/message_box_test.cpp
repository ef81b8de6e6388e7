/*
 * Checks the message box at three levels. First come the pure rules: turning loose button values
 * into button kinds, caption and language switching, and the arithmetic of the button row. Then
 * TjdMessageBox is run through its RunModal hook, which stands in for the modal loop. The hook
 * gets the built form, so a test can inspect it, press a button or reject it, and return the
 * form's result, which Execute turns into a button kind. Last, JdMessageBoxService is checked
 * while it answers platform message-box requests by button index, and while it is installed in
 * platform::services and removed again when it is destroyed.
 */
#include "platform/window_widths.h"
#include "widgets/jd_message_box.h"
#include "widgets/msg_box_logic.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace zx {
namespace {

TEST(MsgBoxButtons, VariantConversions)
{
    EXPECT_EQ(NormalizeButtons(static_cast<long long>(msgYes)), (std::vector<std::uint8_t>{msgYes}));
    // Strings are parsed as numbers after the spaces are trimmed, so " 6 " is the same as 6, which
    // is msgNo.
    EXPECT_EQ(NormalizeButtons(std::string(" 6 ")), (std::vector<std::uint8_t>{msgNo}));
    // 262 is 256 + 6, and its low byte 6 gives msgNo. The string "10" gives msgNone.
    EXPECT_EQ(NormalizeButtons(std::vector<BtnVariantItem>{5LL, std::string("10"), 262LL}),
              (std::vector<std::uint8_t>{msgYes, msgNone, msgNo}))
        << "each element keeps its low byte";
    EXPECT_TRUE(NormalizeButtons(std::vector<BtnVariantItem>{}).empty());
    // Text that is not a number throws EMessageBox, and so does a list with one bad item, even if
    // the other items are good.
    EXPECT_THROW(NormalizeButtons(std::string("ano")), EMessageBox);
    EXPECT_THROW(NormalizeButtons(std::vector<BtnVariantItem>{1LL, std::string("")}), EMessageBox);

    TjdMessageBoxCore box;
    box.SetButtons(std::vector<BtnVariantItem>{5LL, 6LL});
    EXPECT_THROW(box.SetButtons(std::string("x")), EMessageBox);
    // A failed SetButtons leaves the earlier list of Yes and No in place.
    EXPECT_EQ(box.Buttons(), (std::vector<std::uint8_t>{msgYes, msgNo})) << "a bad value keeps the list";
}

TEST(MsgBoxCaptions, CustomCaptionAndLanguageRules)
{
    TjdMessageBoxCore box;
    // The default captions are Czech.
    EXPECT_EQ(box.BtnCaptions().GetCaption(msgCancel), u"&Storno");
    box.BtnCaptions().SetCaption(msgYes, u"80 x 60 m");
    // Changing one caption marks both the caption set and the language as custom, but the other
    // captions keep their values.
    EXPECT_EQ(box.Captions(), capCustom);
    EXPECT_EQ(box.Language(), lngCustom);
    EXPECT_EQ(box.BtnCaptions().GetCaption(msgNo), u"&Ne");
    box.SetLanguage(lngEnglish);
    // Choosing a language brings back its default captions and resets the flag to capDefault.
    EXPECT_EQ(box.Captions(), capDefault);
    EXPECT_EQ(box.BtnCaptions().GetCaption(msgYes), u"&Yes");
    box.BtnCaptions().SetCaption(msgYes, u"Ano");
    box.SetCaptions(capDefault);
    // Setting capDefault after a custom edit brings back the Czech set and sets the language to
    // Czech, even after English had been chosen.
    EXPECT_EQ(box.Language(), lngCzech);
    EXPECT_EQ(box.BtnCaptions().GetCaption(msgYes), u"&Ano");
    // 12 is not a known kind, so its caption is empty.
    EXPECT_EQ(box.BtnCaptions().GetCaption(12), u"");
    box.SetMinWidth(100);
    // 100 is below the lower bound of 180, which is what MinWidth then reads.
    EXPECT_EQ(box.MinWidth(), 180);

    // Assigning a whole caption set copies it without touching the language.
    TBtnCaptions english(lngEnglish);
    box.SetBtnCaptions(english);
    EXPECT_EQ(box.BtnCaptions().GetCaption(msgCancel), u"&Cancel");
    EXPECT_EQ(box.Captions(), capDefault);
    EXPECT_EQ(box.Language(), lngCzech);
}

TEST(MsgBoxLayout, ButtonRows)
{
    // The width is the text width plus 20 with a floor at the minimum: 70 + 20 = 90, while 50 + 20
    // = 70 is lifted to 75.
    EXPECT_EQ(MsgButtonWidth(70, 75), 90);
    EXPECT_EQ(MsgButtonWidth(50, 75), 75);

    const MsgBoxLayout one = LayoutMsgButtons({msgOK}, {75}, 180, baCenter, msgOK);
    // A single 75-pixel button in 180 is centred at (180 - 75) / 2 = 52.
    EXPECT_EQ(one.lefts[0], 52);
    EXPECT_EQ(one.clientWidth, 180);

    const MsgBoxLayout three = LayoutMsgButtons({msgYes, msgNo, msgCancel}, {75, 75, 75}, 180, baCenter, msgOK);
    // Three buttons need 8 + 3 x 75 + 2 x 8 + 8 = 257, more than 180. They are laid out from
    // margin 8 with a step of 83, and the client area grows to 257.
    EXPECT_EQ(three.lefts, (std::vector<int>{8, 91, 174}));
    EXPECT_EQ(three.clientWidth, 257);

    const MsgBoxLayout gap = LayoutMsgButtons({msgYes, msgNone, msgNo}, {75, 0, 75}, 180, baLeft, msgYes);
    // The msgNone slot has width 0 and left -1 but still adds a spacing: 8 + 75 + 8 + 0 + 8 = 99.
    EXPECT_EQ(gap.lefts, (std::vector<int>{8, -1, 99}));

    const MsgBoxLayout order = LayoutMsgButtons({msgYes, msgNo, msgAll, msgCancel}, {75, 75, 75, 75}, 180, baRight, msgAll);
    // The tab order starts at the default button, index 2, and wraps round: 2, 3, 0, 1.
    EXPECT_EQ(order.tabOrder, (std::vector<int>{2, 3, 0, 1}));
    EXPECT_EQ(order.defaultIndex, 2);
}

TEST(JdMessageBox, ReturnsTheKindPressed)
{
    TjdMessageBox box;
    box.Title = QStringLiteral("Výškový profil");
    box.MessageType = mtQuestion;
    box.BtnCaptions().SetCaption(msgYes, u"80 x 60 m");
    box.SetButtons(std::vector<BtnVariantItem>{static_cast<long long>(msgYes), static_cast<long long>(msgNo)});
    box.DefaultButton = msgNo;
    QStringList captions;
    // RunModal replaces the modal loop. It gets the built form and returns its result in place of
    // a user session.
    box.RunModal = [&](TfrmMsgBox& form) {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Výškový profil"));
        EXPECT_EQ(form.lblMessage->text(), QStringLiteral("Zvolte oblast"));
        // Buttons are named btn0, btn1, ... by position. DefaultButton = msgNo makes the second
        // one the dialog default.
        auto* no = form.findChild<QPushButton*>(QStringLiteral("btn1"));
        EXPECT_TRUE(no && no->isDefault());
        for (auto* button : form.findChildren<QPushButton*>())
            captions << button->text();
        no->click();
        return form.result();
    };
    // Clicking the No button sets the form result, which Execute maps back to msgNo.
    EXPECT_EQ(box.Execute(QStringLiteral("Zvolte oblast")), msgNo);
    EXPECT_TRUE(captions.contains(QStringLiteral("80 x 60 m")));
}

TEST(JdMessageBox, EscPressesTheCancelButtonOnly)
{
    TjdMessageBox box;
    // reject() acts as Esc does.
    box.RunModal = [](TfrmMsgBox& form) {
        form.reject();
        return form.result();
    };
    // With the cancel kind msgNo among the buttons, Esc returns msgNo.
    EXPECT_EQ(box.ExecuteWith(QString(), QStringLiteral("?"), mtInfo, {msgYes, msgNo}, msgYes, msgNo), msgNo);
    // A box without buttons still closes with Esc instead of hanging.
    EXPECT_EQ(box.ExecuteWith(QString(), QStringLiteral("?"), mtInfo, {}, msgOK, msgOK), msgNone);
    // Without a cancel button Esc does nothing; the user must press a button.
    box.RunModal = [](TfrmMsgBox& form) {
        form.reject();
        // msgCancel is not among the buttons, so reject leaves the result at 0 and the form stays
        // open until btn0 is clicked.
        EXPECT_EQ(form.result(), 0);
        form.findChild<QPushButton*>(QStringLiteral("btn0"))->click();
        return form.result();
    };
    EXPECT_EQ(box.ExecuteWith(QString(), QStringLiteral("?"), mtInfo, {msgRetry}, msgRetry, msgCancel), msgRetry);
}

TEST(JdMessageBox, LongTextGrowsTheBoxInsteadOfBeingCut)
{
    TjdMessageBox box;
    int labelHeight = 0, buttonTop = 0;
    box.RunModal = [&](TfrmMsgBox& form) {
        labelHeight = form.lblMessage->height();
        buttonTop = form.findChild<QPushButton*>(QStringLiteral("btn0"))->y();
        return msgOK + 1;
    };
    // The text is repeated six times so that it needs many lines at the box width.
    box.Execute(QString(QStringLiteral("Služba poskytující výškové údaje je momentálně nedostupná. ")).repeated(6));
    EXPECT_GT(labelHeight, 65);
    // The button row moves down by exactly as much as the label grew past 65, from a top of 85.
    EXPECT_EQ(buttonTop, 85 + labelHeight - 65);
}

TEST(JdMessageBox, WideAsItsTextAndTitleUpToAShareOfTheScreen)
{
    // A sentence ran over eight lines of one or two words in a box of the
    // least width; the box now takes the text's width and its title's.
    struct Case {
        const char16_t* title;
        const char16_t* text;
        int maxLines;
    };
    const Case cases[] = {
        {u"Chyba", u"Souřadnice rohů triangulačního listu ZS-I-04 systému Gusterberg nejsou v programu k dispozici.", 2},
        {u"Souřadnice rohů mapových listů (systém S-JTSK)", u"Uložit?", 1},
        {u"Ukončení výstupu", u"Ukončit výstup do souboru /home/geodet/zakázky/Praha 2026/body_polygonového_pořadu.txt?", 2},
        // The advance of a short line is rounded down, its layout is not.
        {u"Chyba", u"Zadejte číslo popisné/evidenční", 1},
        {u"Chyba", u"Je nutno zadat minimálně 3 znaky (mimo mezer)", 1},
    };
    const int screenWidth = platform::ScreenWidthOf(nullptr);
    for (const Case& c : cases) {
        const QString title = QString::fromStdU16String(c.title);
        const QString text = QString::fromStdU16String(c.text);
        TfrmMsgBox form;
        TjdMessageBox box;
        const std::uint8_t yesNo[] = {msgYes, msgNo};
        box.BuildForm(form, title, text, mtQuestion, yesNo, 2, msgYes, msgNo);
        const QFontMetrics metrics(form.font());
        // n lines are n line spacings high less one leading, because there is none after the last
        // line. Adding the leading back before dividing gives n exactly.
        const int lines = (form.lblMessage->heightForWidth(form.lblMessage->width()) + metrics.leading()) /
                          metrics.lineSpacing();
        EXPECT_LE(lines, c.maxLines) << text.toStdString();
        // The form is at least as wide as the title bar needs, but never wider than the screen.
        EXPECT_GE(form.width(), std::min(platform::TitleBarWidth(title), screenWidth)) << title.toStdString();
        // The upper bound is the larger of the title width and 60% of the screen. The + 1 allows
        // for rounding.
        EXPECT_LE(form.width(), std::max(platform::TitleBarWidth(title), int(screenWidth * 0.6)) + 1);
        // The button row stays centred in the wider box.
        const auto* yes = form.findChild<QPushButton*>(QStringLiteral("btn0"));
        const auto* no = form.findChild<QPushButton*>(QStringLiteral("btn1"));
        // The gap left of Yes equals the gap right of No to within one pixel.
        EXPECT_NEAR(yes->x(), form.width() - (no->x() + no->width()), 1) << text.toStdString();
    }
}

TEST(JdMessageBoxService, AnswersPlatformRequests)
{
    JdMessageBoxService service;
    QStringList captions;
    service.box.RunModal = [&](TfrmMsgBox& form) {
        for (int i = 0; i < 2; ++i)
            captions << form.findChild<QPushButton*>(QStringLiteral("btn%1").arg(i))->text();
        form.findChild<QPushButton*>(QStringLiteral("btn1"))->click();
        return form.result();
    };
    platform::MessageBoxRequest request;
    request.icon = platform::MessageIcon::Question;
    request.title = "Kódování";
    request.text = "Zvolte kódování souboru";
    // The request's button texts become the captions of btn0 and btn1 in order, and Show returns
    // the index of the button pressed.
    request.buttons = {"windows-1250", "UTF-8"};
    request.defaultButton = 1;
    EXPECT_EQ(service.Show(request), 1);
    EXPECT_EQ(captions, (QStringList{QStringLiteral("windows-1250"), QStringLiteral("UTF-8")}));

    service.box.RunModal = [](TfrmMsgBox& form) {
        form.reject();
        return form.result();
    };
    // With cancelButton set to 0, Esc answers with index 0.
    request.cancelButton = 0;
    EXPECT_EQ(service.Show(request), 0);
}

TEST(JdMessageBoxService, ServesThePlatformWhileItLives)
{
    {
        JdMessageBoxService service;
        // Install registers the service in platform::services.messageBox. Leaving the block
        // destroys it and clears the slot again, as the check after the block shows.
        service.Install();
        EXPECT_EQ(platform::services.messageBox, &service);
        service.box.RunModal = [](TfrmMsgBox& form) {
            form.findChild<QPushButton*>(QStringLiteral("btn0"))->click();
            return form.result();
        };
        platform::MessageBoxRequest request;
        request.text = "Bod leží mimo území ČR";
        request.buttons = {"&OK"};
        // platform::ShowMessageBox goes through the installed service and gets the index 0 of the
        // only button.
        EXPECT_EQ(platform::ShowMessageBox(request), 0);
    }
    EXPECT_EQ(platform::services.messageBox, nullptr);
}

} // namespace
} // namespace zx
