#include "platform/font_qt.h"

#include "platform/text_qt.h"

namespace zx::platform {

FontChoice ToFontChoice(const QFont& font)
{
    FontChoice choice;
    choice.family = QStringToCp1250(font.family());
    choice.pointSize = font.pointSize() > 0 ? font.pointSize() : 0;
    choice.bold = font.bold();
    choice.italic = font.italic();
    choice.underline = font.underline();
    choice.strikeOut = font.strikeOut();
    return choice;
}

QFont ToQFont(const FontChoice& font, QFont base)
{
    if (!font.family.empty())
        base.setFamily(Cp1250ToQString(font.family));
    if (font.pointSize > 0)
        base.setPointSize(font.pointSize);
    base.setBold(font.bold);
    base.setItalic(font.italic);
    base.setUnderline(font.underline);
    base.setStrikeOut(font.strikeOut);
    return base;
}

QFont WithLegibleMarks(QFont font)
{
    font.setStyleStrategy(QFont::PreferAntialias);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

} // namespace zx::platform
