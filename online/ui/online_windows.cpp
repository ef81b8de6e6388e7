#include "online/ui/online_windows.h"

#include "online/ui/cadastral_info_window.h"
#include "online/ui/nature_info_window.h"

namespace zx {

TForm37* Form37 = nullptr;
TForm42* Form42 = nullptr;

namespace {

void ShowAndRaise(QDialog* window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

bool ShowCadastralInfo(bool adminOnly, bool parcelGiven, const std::string& parcelPage, long double X, long double Y)
{
    return Form37 && Form37->ShowCadastralInfo(adminOnly, parcelGiven, parcelPage, X, Y);
}

bool QueryNatureInfo(int fromMap, long double X, long double Y, long double pointHeight)
{
    return Form42 && Form42->QueryNatureInfo(fromMap, X, Y, pointHeight);
}

bool OpenCadastralInfo(bool adminOnly, long double X, long double Y)
{
    if (!ShowCadastralInfo(adminOnly, false, {}, X, Y))
        return false;
    ShowAndRaise(Form37);
    return true;
}

bool OpenCadastralInfoModally(bool adminOnly, long double X, long double Y)
{
    if (!ShowCadastralInfo(adminOnly, false, {}, X, Y))
        return false;
    // A window left open by "Katastr" or a map turns modal only when shown anew.
    Form37->hide();
    Form37->exec();
    return true;
}

bool OpenNatureInfo(int fromMap, long double X, long double Y, long double pointHeight)
{
    if (!Form42)
        return false;
    // With no answer at all the fields are empty: the message says why, and
    // an empty window (or one still open from an earlier point) would not.
    if (!QueryNatureInfo(fromMap, X, Y, pointHeight)) {
        Form42->hide();
        return false;
    }
    ShowAndRaise(Form42);
    return true;
}

} // namespace zx
