// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vycolorschememenu.h"

#include <vyactionmenu.h>
#include <vycolorschememanager.h>
#include <vylocalizedstring.h>
#include <vylogging.h>

#include <QAbstractItemModel>
#include <QActionGroup>
#include <QMenu>
#include <QPointer>

namespace
{
// The row of the scheme file \a path: texts may hold accelerator markers ("R&B") and
// two schemes may share one name, files are unique.
QModelIndex rowOfFile(const QAbstractItemModel *model, const QString &path)
{
    // Starts after the default row, whose path is empty; activateFromAction() handles that case
    // itself.
    for (int row = 1; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        if (index.data(Qt::UserRole).toString() == path) {
            return index;
        }
    }
    return QModelIndex();
}

void activateFromAction(VyColorSchemeManager *manager, const QAction *action)
{
    // The action carries its file path rather than a row number. An empty path marks the default
    // entry and becomes an invalid index, which the manager takes as the default colors.
    const QString path = action->data().toString();
    manager->activateScheme(path.isEmpty() ? QModelIndex() : rowOfFile(manager->model(), path));
}
} // namespace

// Builds one checkable action per model row, with the menu as parent of the actions and their
// group, so they go when it goes. Returns null without a manager, which callers must check.
VyActionMenu *VyColorSchemeMenu::createMenu(VyColorSchemeManager *manager, QObject *parent)
{
    if (!manager) {
        qCWarning(VYPREFPANES_LOG) << "VyColorSchemeMenu::createMenu: no color scheme manager";
        return nullptr;
    }
    auto *menu = new VyActionMenu(QIcon::fromTheme(QStringLiteral("preferences-desktop-color")),
                                  vyi18nd("vyprefpanes5", "Color Scheme").toString(), parent);
    auto *group = new QActionGroup(menu);
    // The manager is the context object, so the connection ends with it and the captured pointer
    // is not used after its destruction.
    QObject::connect(group, &QActionGroup::triggered, manager,
                     [manager](QAction *action) { activateFromAction(manager, action); });

    QAbstractItemModel *model = manager->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        auto *action = new QAction(index.data(Qt::DisplayRole).toString(), menu);
        action->setData(index.data(Qt::UserRole));
        // An action group is exclusive by default: checking one entry unchecks the previous one.
        action->setActionGroup(group);
        action->setCheckable(true);
        if (index.data(Qt::UserRole + 1).toString() == manager->activeSchemeId()) {
            action->setChecked(true);
        }
        menu->addAction(action);
        // Previews are painted when the menu is first shown, once per entry.
        const QPersistentModelIndex previewIndex(index);
        // The model as context ends the connection when the model is destroyed, while the QPointer
        // covers an action deleted before the menu.
        QObject::connect(menu->menu(), &QMenu::aboutToShow, model,
                         [action = QPointer<QAction>(action), previewIndex]() {
                             if (action && action->icon().isNull()) {
                                 action->setIcon(previewIndex.data(Qt::DecorationRole).value<QIcon>());
                             }
                         });
    }
    // With the default colors active, activeSchemeId() is empty but row 0 has the id "Default", so
    // the loop checks nothing. The first action, the default entry, is then checked here. The same
    // happens when the active id matches no row.
    if (!group->checkedAction() && !group->actions().isEmpty()) {
        group->actions().constFirst()->setChecked(true);
    }
    return menu;
}
