#include "standardactionrules_p.h"

#include <QAction>
#include <QIcon>

namespace VyStandardAction
{
QString actionText(const StandardActionInfo &row)
{
    return translated(row.label);
}

QString actionIconName(const StandardActionInfo &row, const QString &iconName)
{
    Q_UNUSED(row)
    return iconName;
}

QAction *createActionObject(const StandardActionInfo &row, QObject *parent, QIcon &icon)
{
    Q_UNUSED(row)
    Q_UNUSED(icon)
    return new QAction(parent);
}

void setFullScreenWindow(QAction *action, QWidget *window)
{
    // A plain action has no window to switch.
    Q_UNUSED(action)
    Q_UNUSED(window)
}
} // namespace VyStandardAction
