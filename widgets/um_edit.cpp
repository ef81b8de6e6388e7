/*
 * The edit box draws itself in two ways. While it has focus and is enabled, QLineEdit paints it;
 * otherwise it paints its own face with alignment_ and its own colours. focusedState_, kept by the
 * focus handlers, picks the path. TumValidEdit handles the editing commands first and sends other
 * typed characters through ValidEditKey. A paste goes through the same check, one character at a
 * time.
 */
#include "widgets/um_edit.h"

#include "platform/clipboard.h"
#include "platform/text_qt.h"
#include "widgets/edit_filters.h"
#include "widgets/edit_keys.h"
#include "widgets/gdi_line.h"
#include "widgets/store_changed.h"
#include "widgets/typed_key.h"

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>

namespace zx {

TumEdit::TumEdit(QWidget* parent) : QLineEdit(parent)
{
    setAcceptDrops(false);
    // textChanged is also emitted for setText from code, so OnChange runs for those changes as
    // well as for typing.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (OnChange)
            OnChange();
    });
}

void TumEdit::SetAlignment(TAlignment value)
{
    if (StoreChanged(alignment_, value))
        update();
}

void TumEdit::SetColorDisabled(TColor value)
{
    if (StoreChanged(colorDisabled_, value))
        update();
}

void TumEdit::SetColor(TColor value)
{
    if (!StoreChanged(color_, value))
        return;
    QPalette palette = this->palette();
    // QLineEdit fills its background from the Base role while editing, and the unfocused path
    // fills with color_ directly, so both paths show the same colour.
    palette.setColor(QPalette::Base, ToQColor(value));
    setPalette(palette);
    update();
}

void TumEdit::paintEvent(QPaintEvent* event)
{
    // While the box is edited the edit control lays the text out left-aligned
    // with its caret and selection.
    if (focusedState_ && isEnabled()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const QRect client = rect();
    const QColor background = ToQColor(isEnabled() ? color_ : colorDisabled_);
    painter.fillRect(client, background);
    // The sunken client edge of a new-style box, then an inset of one pixel.
    QRect inner = client;
    // Each Frame3D call draws a one-pixel edge and narrows inner, leaving the area inside both
    // edges.
    if (hasFrame()) {
        inner = Frame3D(painter, inner, ToQColor(clBtnShadow), ToQColor(clBtnHighlight), 1);
        inner = Frame3D(painter, inner, ToQColor(cl3DDkShadow), ToQColor(cl3DLight), 1);
    }
    const int inset = hasFrame() ? 1 : 0;
    const int edge = hasFrame() ? 2 : 0;
    // With a frame, the text area starts 2 px in and is 4 px narrower: a 100 px box leaves 96 px.
    // AlignedTextX gets a left margin of 2.
    const int leftMargin = inset + 1;
    QString shown = text();
    if (echoMode() != QLineEdit::Normal)
        shown = QString(shown.size(), QChar(u'*'));
    const QFontMetrics metrics(font());
    const int x = edge + AlignedTextX(alignment_, client.width() - 2 * edge, metrics.horizontalAdvance(shown), leftMargin);
    // Clipping to inner keeps long text from drawing over the frame.
    painter.setClipRect(inner);
    painter.setFont(font());
    painter.setPen(isEnabled() ? palette().color(QPalette::Text) : ToQColor(clGrayText));
    // With a frame, the baseline sits at 2 + 1 + ascent from the top.
    painter.drawText(QPoint(x, edge + inset + metrics.ascent()), shown);
}

void TumEdit::focusInEvent(QFocusEvent* event)
{
    // This is set before the base handler runs, so any repaint it triggers already uses the
    // editing path.
    focusedState_ = true;
    QLineEdit::focusInEvent(event);
}

void TumEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    focusedState_ = false;
    // The custom face has to be drawn again once the box leaves editing.
    update();
}

TumValidEdit::TumValidEdit(QWidget* parent) : TumEdit(parent) {}

void TumValidEdit::PasteClipboard()
{
    // The clipboard text is converted from Cp1250. The filter sees the edit text as it stands when
    // each character is checked.
    const bool pasted =
        PasteWhole(*this, Cp1250ToQString(platform::ClipboardText()), [this](char16_t typed, const QString& current) {
            return ValidEditKey(typed, current.toStdU16String(), ValidChars.toStdU16String(), ValidateChars);
        });
    if (!pasted)
        ShowPasteRefused("znaky " + QStringToCp1250(ValidChars));
}

void TumValidEdit::keyPressEvent(QKeyEvent* event)
{
    // Editing commands come before the filter, so Ctrl+V is handled as a paste and never reaches
    // the filter as code 22.
    switch (EditCommandOf(*event)) {
    case EditCommand::Paste:
        if (!isReadOnly())
            PasteClipboard();
        return;
    case EditCommand::Copy:
    case EditCommand::Cut:
        CopyFromEdit(*this, EditCommandOf(*event) == EditCommand::Cut);
        return;
    case EditCommand::Edit:
        TumEdit::keyPressEvent(event);
        return;
    case EditCommand::None: break;
    }
    if (const auto typed = TypedCharacter(*event)) {
        // ValidEditKey can return the typed character, a different one (for example a comma turned
        // into a decimal point), which is inserted instead, or 0 for a refusal.
        const char16_t key = ValidEditKey(*typed, text().toStdU16String(), ValidChars.toStdU16String(), ValidateChars);
        if (key == *typed)
            TumEdit::keyPressEvent(event);
        else if (key != 0)
            insert(QString(QChar(key)));
        else if (*typed == 13 || *typed == 27)
            event->ignore();
        return;
    }
    // Keys that type nothing, such as arrows and Delete, reach QLineEdit unfiltered.
    TumEdit::keyPressEvent(event);
}

void TumValidEdit::contextMenuEvent(QContextMenuEvent* event)
{
    // Paste from the context menu also runs through the filtered paste.
    ExecEditMenu(*this, *event, [this] { PasteClipboard(); });
}

} // namespace zx
