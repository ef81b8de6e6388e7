// A point clicked in a map window, converted in the main window.
#include "app/form1.h"

#include "core/number_text.h"
#include "platform/text_qt.h"
#include "widgets/float_edit.h"
#include "widgets/page_control98.h"

#include <QCheckBox>
#include <QFrame>
#include <QRadioButton>

namespace zx {

namespace {

QString Trimmed(long double value, int width)
{
    // Strips the whitespace FormatFixed may leave around the number, so the edit holds only the
    // digits.
    return QString::fromLatin1(FormatFixed(value, width, 3)).trimmed();
}

} // namespace

// Puts the clicked point into the JTSK input panel and converts it at once through Button1Click.
// The window is then restored and raised so the result is seen over the map window. The pair is
// written y into FloatEdit8 and x into FloatEdit9.
void TForm1::TakeMapPoint(long double x, long double y, long double height)
{
    CheckBox12->setChecked(false);
    FloatEdit8->setText(Trimmed(y, 10));
    FloatEdit9->setText(Trimmed(x, 10));
    FloatEdit13->setText(Trimmed(height, 8));
    ApplyHeightModeItem(1);
    ShowInputPanel(Panel2);
    PageControl982->SetActivePage(TabSheetJtsk);
    FloatEdit8->setFocus();
    RadioButton2->setChecked(true);
    Button1Click();
    showNormal();
    raise();
    activateWindow();
}

} // namespace zx
