// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vyprefpanes_export.h"

// The menus made here go straight into a menu or a tool bar, as the QAction they are.
#include <vyactionmenu.h>

#include <QModelIndex>
#include <QObject>
#include <QScopedPointer>

class QAbstractItemModel;
class QIcon;
class VyColorSchemeManagerPrivate;

/**
 * \brief Activates the color scheme the user picks and remembers it.
 *
 * At construction the scheme saved in the application's settings ("UiSettings"/
 * "ColorScheme", its display name, and "ColorSchemeFile", its id) is applied again: the
 * scheme with the saved id if it is still installed, else the first one of the saved name. Activating a scheme installs
 * its palette as the application palette and stores the scheme file's path in the application property
 * "VYRA_COLOR_SCHEME_PATH", which every VyColorScheme built without a configuration reads.
 * Use from the GUI thread only.
 */
class VYPREFPANES_EXPORT VyColorSchemeManager : public QObject
{
    Q_OBJECT
public:
    explicit VyColorSchemeManager(QObject *parent = nullptr);
    ~VyColorSchemeManager() override;

    /**
     * The installed schemes: row 0 the default colors, then one row per scheme file.
     * Roles: display name, decoration (a preview, painted on first request), Qt::UserRole
     * the path, Qt::UserRole + 1 the id. The manager keeps ownership.
     */
    QAbstractItemModel *model() const;
    /** The row of the first scheme named \a name; row 0 for an empty name; invalid if none. */
    QModelIndex indexForScheme(const QString &name) const;

    /** Whether activations are saved to the settings (on by default). */
    void setAutosaveChanges(bool autosaveChanges);
    /** The id (file name without ".colors") of the active scheme; empty for the default colors. */
    QString activeSchemeId() const;
    /**
     * Saves \a name, without accelerator markers, as the chosen scheme, with the id of the
     * first scheme so named (none if there is none), and syncs the settings.
     */
    void saveSchemeToConfigFile(const QString &name) const;

    /** A menu action listing every scheme, made by VyColorSchemeMenu::createMenu(); \a parent owns it. */
    VyActionMenu *createSchemeSelectionMenu(QObject *parent);
    /** As above, with the entry whose text is exactly \a selected checked. */
    VyActionMenu *createSchemeSelectionMenu(const QString &selected, QObject *parent);
    /** As above, with the menu action's text set to \a text. */
    VyActionMenu *createSchemeSelectionMenu(const QString &text, const QString &selected, QObject *parent);
    /** As above, with the menu action's icon set to \a icon. */
    VyActionMenu *createSchemeSelectionMenu(const QIcon &icon, const QString &text, const QString &selected,
                                            QObject *parent);

public Q_SLOTS:
    /**
     * Activates the scheme of \a index, a row of model(); the default colors for row 0,
     * an invalid index or an index of another model. Saved when autosave is on.
     */
    void activateScheme(const QModelIndex &index);

private:
    QScopedPointer<VyColorSchemeManagerPrivate> d_ptr;
    Q_DECLARE_PRIVATE(VyColorSchemeManager)
};
