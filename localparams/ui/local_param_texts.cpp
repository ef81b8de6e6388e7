#include "localparams/ui/local_param_texts.h"

#include <QLabel>

namespace zx {

using namespace Qt::StringLiterals;

QStringList DirectionItems()
{
    return {u"ETRS89 [2000] -> S-JTSK"_s, u"S-JTSK -> ETRS89 [2000] "_s, u"ETRS89 [2000]  -> S-JTSK/05"_s,
            u"S-JTSK/05 -> ETRS89 [2000] "_s};
}

// The values are arc seconds, not milliarcseconds: the unit says so.
QString RotationUnitCaption() { return u"e [″]"_s; }

void SetRotationLabels(QLabel* const (&labels)[3], bool arcSeconds)
{
    const QString unit = arcSeconds ? u" [″]"_s : u" [rad]"_s;
    labels[0]->setText(u"ex"_s + unit);
    labels[1]->setText(u"ey"_s + unit);
    labels[2]->setText(u"ez"_s + unit);
}

} // namespace zx
