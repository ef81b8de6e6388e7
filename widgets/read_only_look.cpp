/*
 * Gives a line edit the style's window colour as its field face while read-only and the base
 * colour while editable. It applies this at once and again on each read-only change. The filter is
 * a child of the edit and so is deleted with it.
 */
#include "widgets/read_only_look.h"

#include <QEvent>
#include <QLineEdit>
#include <QStyle>

namespace zx {
namespace {

void ApplyLook(QLineEdit& edit)
{
    QPalette palette = edit.palette();
    const QPalette standard = edit.style()->standardPalette();
    const QPalette::ColorRole face = edit.isReadOnly() ? QPalette::Window : QPalette::Base;
    // Only the Active and Inactive groups change; the Disabled colours stay as the palette had
    // them.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::Base, standard.color(group, face));
    edit.setPalette(palette);
}

class ReadOnlyLook : public QObject {
public:
    explicit ReadOnlyLook(QLineEdit& edit) : QObject(&edit) { ApplyLook(edit); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ReadOnlyChange)
            ApplyLook(*static_cast<QLineEdit*>(watched));
        return false;
    }
};

} // namespace

void FollowReadOnlyLook(QLineEdit& edit)
{
    edit.installEventFilter(new ReadOnlyLook(edit));
}

} // namespace zx
