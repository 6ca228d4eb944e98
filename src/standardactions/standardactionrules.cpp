#include "standardactionrules_p.h"

#include <QAction>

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

QAction *createActionObject(const StandardActionInfo &row, QObject *parent)
{
    Q_UNUSED(row)
    return new QAction(parent);
}

void setFullScreenWindow(QAction *action, QWidget *window)
{
    // A plain action has no window to switch.
    Q_UNUSED(action)
    Q_UNUSED(window)
}
} // namespace VyStandardAction
