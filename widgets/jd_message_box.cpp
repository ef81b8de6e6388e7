/*
 * Shows a message as a modal dialog with an icon, wrapped text and a row of buttons chosen per
 * call, and maps the pressed button back to its kind. Execute and ExecuteWith both lead into
 * ShowBox, which builds a TfrmMsgBox on the active window through BuildForm, beeps and runs it
 * through RunModal. Each button ends the dialog with its kind plus one, and ShowBox subtracts that
 * one again. JdMessageBoxService turns a platform request into kinds 0..n-1 whose captions it
 * overwrites, and registers itself in platform::services.
 */
#include "widgets/jd_message_box.h"

#include "platform/text_qt.h"
#include "platform/window_widths.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

namespace zx {

TfrmMsgBox::TfrmMsgBox(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmMsgBox"));
    // No border icons: a box is closed by its buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // These sizes lay out an empty box; BuildForm later resizes the window and the label to fit
    // the message.
    setFixedSize(172, 115);
    imgIcon = new QLabel(this);
    imgIcon->setObjectName(QStringLiteral("imgIcon"));
    imgIcon->setGeometry(8, 26, 32, 32);
    lblMessage = new QLabel(this);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->setGeometry(56, 8, 94, 65);
    lblMessage->setWordWrap(true);
    lblMessage->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lblMessage->setTextFormat(Qt::PlainText);
}

// Esc ends up here. With a cancel button, its click yields that button's kind. A box with no
// buttons returns msgNone + 1, which ShowBox turns into msgNone. A box that has buttons but no
// cancel button stays open.
void TfrmMsgBox::reject()
{
    if (cancelButton)
        cancelButton->click();
    else if (!hasButtons)
        done(msgNone + 1);
}

void TfrmMsgBox::closeEvent(QCloseEvent* event)
{
    // A box with buttons but no cancel button cannot be closed without an answer. Any other close
    // takes the same path as Esc.
    if (hasButtons && !cancelButton)
        event->ignore();
    else
        reject();
}

std::vector<QIcon> TjdMessageBox::LoadIcons()
{
    QStyle* style = QApplication::style();
    return {style->standardIcon(QStyle::SP_MessageBoxCritical), style->standardIcon(QStyle::SP_MessageBoxQuestion),
            style->standardIcon(QStyle::SP_MessageBoxWarning), style->standardIcon(QStyle::SP_MessageBoxInformation)};
}

TBtn TjdMessageBox::Execute(const QString& text)
{
    const std::vector<std::uint8_t> list = Buttons();
    return ShowBox(Title, text, MessageType, list.data(), static_cast<int>(list.size()), DefaultButton, CancelButton);
}

TBtn TjdMessageBox::ExecuteWith(const QString& title, const QString& text, TMsgType messageType,
                                const std::vector<TBtn>& buttons, TBtn defaultButton, TBtn cancelButton)
{
    const std::vector<std::uint8_t> list(buttons.begin(), buttons.end());
    return ShowBox(title, text, messageType, list.data(), static_cast<int>(list.size()), defaultButton, cancelButton);
}

TBtn TjdMessageBox::ShowBox(const QString& title, const QString& text, TMsgType messageType, const std::uint8_t* buttons,
                            int count, TBtn defaultButton, TBtn cancelButton)
{
    // The form lives only for this call. The buttons are its children, so Qt deletes them with it.
    TfrmMsgBox form(QApplication::activeWindow());
    BuildForm(form, title, text, messageType, buttons, count, defaultButton, cancelButton);
    QApplication::beep();
    const int result = RunModal(form);
    // Subtracting the 1 that each button added gives the kind back: result 6 becomes msgYes (5). A
    // result of 0 wraps to 255 through the uint8_t cast, which is no kind.
    return static_cast<TBtn>(static_cast<std::uint8_t>(result - 1));
}

void TjdMessageBox::BuildForm(TfrmMsgBox& form, const QString& title, const QString& text, TMsgType messageType,
                              const std::uint8_t* buttons, int count, TBtn defaultButton, TBtn cancelButton) const
{
    // The index relies on LoadIcons listing its icons in TMsgType order.
    const QIcon icon = LoadIcons()[static_cast<std::size_t>(messageType)];
    form.setWindowIcon(icon);
    form.imgIcon->setPixmap(icon.pixmap(32, 32));
    form.setWindowTitle(title);
    form.lblMessage->setText(text);

    // A negative count gives an empty list instead of an invalid range.
    const std::vector<std::uint8_t> entries(buttons, buttons + std::max(count, 0));
    const QFontMetrics metrics(form.font());
    std::vector<int> widths(entries.size(), 0);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // A gap entry (msgNone) gets an empty caption here; its width is not used later.
        const QString caption = QString::fromStdU16String(BtnCaptions().GetCaption(entries[i]));
        // Never narrower than the style draws the caption with its padding.
        const int styled = QPushButton(caption).sizeHint().width();
        // A button is as wide as the larger of MsgButtonWidth for the caption without its '&'
        // marks and the style's own size hint. With ButtonMinWidth 75, a 40-pixel caption gives 75
        // and a 60-pixel one gives 80.
        widths[i] = std::max(MsgButtonWidth(metrics.horizontalAdvance(QString(caption).remove(QLatin1Char('&'))),
                                            ButtonMinWidth),
                             styled);
    }
    // The box is as wide as its text (up to a share of the screen, then the
    // text wraps) and its title; the button row is placed in that width.
    const int screenWidth = platform::ScreenWidthOf(form.parentWidget());
    // 56 + 16 is the label's left offset plus the right margin, the same numbers the label
    // geometry uses below.
    const int textWidth = platform::MessageTextWidth(metrics, text, screenWidth, 56 + 16);
    const int boxWidth = std::max({MinWidth(), 56 + textWidth + 16,
                                   std::min(platform::TitleBarWidth(title), screenWidth)});
    // The layout may widen clientWidth beyond boxWidth when the button row needs more room.
    const MsgBoxLayout layout = LayoutMsgButtons(entries, widths, boxWidth, ButtonsAlign, defaultButton);

    // A long text would be cut by the label's fixed height: the label grows
    // and the button row moves down with it.
    const int labelWidth = layout.clientWidth - 56 - 16;
    // Measuring at the final label width inside a very tall rectangle gives the full wrapped
    // height. For example, text 100 pixels high makes the label 100, buttonTop 120 and the window
    // 150 tall.
    const int textHeight = metrics.boundingRect(QRect(0, 0, labelWidth, 100000), Qt::TextWordWrap, text).height();
    const int labelHeight = std::max(65, textHeight);
    const int buttonTop = 85 + (labelHeight - 65);
    form.lblMessage->setGeometry(56, 8, labelWidth, labelHeight);
    form.setFixedSize(layout.clientWidth, 115 + (labelHeight - 65));

    std::vector<QPushButton*> created(entries.size(), nullptr);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Gaps get no button, and their slot in created stays null.
        if (entries[i] == msgNone)
            continue;
        auto* button = new QPushButton(QString::fromStdU16String(BtnCaptions().GetCaption(entries[i])), &form);
        button->setObjectName(QStringLiteral("btn%1").arg(i));
        button->setGeometry(layout.lefts[i], buttonTop, widths[i], 25);
        // With auto-default off, focus alone does not make a button the Enter target; only the
        // chosen default is.
        button->setAutoDefault(false);
        // If several entries share the cancel kind, the last of them becomes the Esc button.
        if (entries[i] == cancelButton)
            form.cancelButton = button;
        if (static_cast<int>(i) == layout.defaultIndex)
            button->setDefault(true);
        const int result = entries[i] + 1;
        // The lambda holds the form by reference, which is valid because the buttons, as its
        // children, never outlive it.
        QObject::connect(button, &QPushButton::clicked, &form, [&form, result] { form.done(result); });
        created[i] = button;
        form.hasButtons = true;
    }
    std::vector<std::pair<int, QPushButton*>> order;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (created[i])
            order.emplace_back(layout.tabOrder[i], created[i]);
    // Chains the buttons in tabOrder rank, so Tab starts at the default button and wraps to the
    // ones before it.
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t k = 1; k < order.size(); ++k)
        QWidget::setTabOrder(order[k - 1].second, order[k].second);
    // Without a default button, no button takes focus here.
    if (layout.defaultIndex >= 0 && created[static_cast<std::size_t>(layout.defaultIndex)])
        created[static_cast<std::size_t>(layout.defaultIndex)]->setFocus();
}

int JdMessageBoxService::Show(const platform::MessageBoxRequest& request)
{
    // Ten kinds carry ten captions; a request never needs more.
    const int count = std::min<int>(static_cast<int>(request.buttons.size()), 10);
    std::vector<TBtn> kinds;
    for (int i = 0; i < count; ++i) {
        kinds.push_back(static_cast<TBtn>(i));
        // Only the first count captions are overwritten, so captions of higher kinds keep whatever
        // an earlier call or the language left.
        box.BtnCaptions().StoreCaption(i, Cp1250ToQString(request.buttons[static_cast<std::size_t>(i)]).toStdU16String());
    }
    // A default or cancel index out of range becomes msgNone, which matches no created button, so
    // the box has no default or no Esc button.
    const TBtn defaultKind = request.defaultButton >= 0 && request.defaultButton < count ? static_cast<TBtn>(request.defaultButton) : msgNone;
    const TBtn cancelKind = request.cancelButton >= 0 && request.cancelButton < count ? static_cast<TBtn>(request.cancelButton) : msgNone;
    const TBtn pressed = box.ExecuteWith(Cp1250ToQString(request.title), Cp1250ToQString(request.text),
                                         static_cast<TMsgType>(request.icon), kinds, defaultKind, cancelKind);
    // msgNone from a box closed without buttons, and 255 from a result of 0, are both at least
    // count, so either gives -1.
    return pressed < count ? static_cast<int>(pressed) : -1;
}

JdMessageBoxService::~JdMessageBoxService()
{
    // Clears the slot only while it still points here, so a service installed later stays in
    // place.
    if (platform::services.messageBox == this)
        platform::services.messageBox = nullptr;
}

void JdMessageBoxService::Install() { platform::services.messageBox = this; }

} // namespace zx
