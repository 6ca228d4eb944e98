// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vycolorschememanager.h"

#include "vycolorschememodel_p.h"

#include <vyactionmenu.h>
#include <vycolorscheme.h>
#include <vycolorschememenu.h>
#include <vyconfiggroup.h>
#include <vylocalizedstring.h>

#include <QApplication>
#include <QMenu>

#include <memory>

namespace
{
// Keeps three things in step: the colors the application shows, the scheme the manager reports as
// active, and the choice stored in the UiSettings group. The constructor restores a saved choice
// by looking it up in the scheme model. Later changes go through activateScheme(), which applies
// the palette first, then records the id, then saves if autosaving is on. The application property
// carries the active path between managers in one process, so a QApplication must exist before a
// manager is created. The menu functions build on one another, each adding one setting to the menu
// of the previous one.
const char schemePathProperty[] = "VYRA_COLOR_SCHEME_PATH";
// The chosen scheme's display name, as always; and its file id ("ocean" for ocean.colors),
// which neither translations nor accelerator markers change and which restoring prefers.
const QString schemeNameKey = QStringLiteral("ColorScheme");
const QString schemeFileKey = QStringLiteral("ColorSchemeFile");

VyConfigGroup uiSettings()
{
    return VyConfigGroup(
        VySharedConfig::openConfig(QString(), VyConfig::FullConfig, QStandardPaths::GenericConfigLocation),
        QStringLiteral("UiSettings"));
}

// An empty path means the default colors, read from the application's own settings.
void activatePath(const QString &path)
{
    // Set before the palette is built, since schemes built without a configuration look up the
    // file this property names. An empty path leaves config null below, and the lookup then falls
    // back to the application's settings.
    QCoreApplication::instance()->setProperty(schemePathProperty, path);
    QExplicitlySharedDataPointer<VySharedConfig> config;
    if (!path.isEmpty()) {
        config = VySharedConfig::openConfig(path, VyConfig::FullConfig, QStandardPaths::GenericConfigLocation);
    }
    QApplication::setPalette(VyColorScheme::createApplicationPalette(config));
}

// Compares the whole text and stops at the first match. Without a match the menu keeps the check
// mark it had. setChecked() does not emit triggered(), so marking an entry here does not activate
// its scheme.
void checkActionNamed(VyActionMenu *menu, const QString &name)
{
    const QList<QAction *> actions = menu->menu()->actions();
    for (QAction *action : actions) {
        if (action->text() == name) {
            action->setChecked(true);
            return;
        }
    }
}
} // namespace

class VyColorSchemeManagerPrivate
{
public:
    /** The first scheme row (the default row left out) whose \a role holds \a value; invalid if none. */
    QModelIndex schemeRow(int role, const QString &value) const;
    void saveChoice(const QString &name, const QString &fileId) const;

    std::unique_ptr<VyColorSchemeModel> model = std::make_unique<VyColorSchemeModel>();
    // When false, activateScheme() changes the colors but leaves the stored choice alone;
    // saveSchemeToConfigFile() still writes.
    bool autosave = true;
    // Empty while the default colors are active, although the model's default row has the id
    // "Default".
    QString activeSchemeId;
};

QModelIndex VyColorSchemeManagerPrivate::schemeRow(int role, const QString &value) const
{
    // Row 0 is the default row. Skipping it keeps a search for an empty path or for the word
    // "Default" from landing there.
    for (int row = 1; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row);
        if (index.data(role).toString() == value) {
            return index;
        }
    }
    return QModelIndex();
}

// Writes both keys together so that name and file id describe the same choice. Two empty strings
// stand for the default colors, which the constructor reads back as nothing saved.
void VyColorSchemeManagerPrivate::saveChoice(const QString &name, const QString &fileId) const
{
    VyConfigGroup group = uiSettings();
    group.writeEntry(schemeNameKey, VyLocalizedString::removeAcceleratorMarker(name), VyConfigBase::Persistent);
    group.writeEntry(schemeFileKey, fileId, VyConfigBase::Persistent);
    group.sync();
}

VyColorSchemeManager::VyColorSchemeManager(QObject *parent)
    : QObject(parent)
    , d_ptr(new VyColorSchemeManagerPrivate)
{
    Q_D(VyColorSchemeManager);
    const VyConfigGroup settings = uiSettings();
    const QString saved = settings.readEntry(schemeNameKey, QString());
    const QString savedFile = settings.readEntry(schemeFileKey, QString());
    // The file id first, as long as that file is still there; settings written before
    // the id was stored have the name only.
    QModelIndex index = savedFile.isEmpty() ? QModelIndex() : d->schemeRow(Qt::UserRole + 1, savedFile);
    QString path;
    // Reached with no usable file id. With "ocean" stored and ocean.colors present, the index is
    // valid and the name is not consulted. With ocean.colors gone and the name "Ocean" stored, the
    // other branch searches by name.
    if (!index.isValid() && (saved.isEmpty() || saved == QLatin1String("Default"))) {
        // A scheme another manager activated in this process stays active.
        path = QCoreApplication::instance()->property(schemePathProperty).toString();
    } else {
        if (!index.isValid()) {
            // The name is not empty here, so this searches the scheme rows and cannot return the
            // default row.
            index = indexForScheme(saved);
        }
        // If the name was not found either, the invalid index yields empty strings for path and
        // id, and the default colors are activated.
        path = index.data(Qt::UserRole).toString();
        d->activeSchemeId = index.data(Qt::UserRole + 1).toString();
    }
    activatePath(path);
}

VyColorSchemeManager::~VyColorSchemeManager() = default;

QAbstractItemModel *VyColorSchemeManager::model() const
{
    Q_D(const VyColorSchemeManager);
    return d->model.get();
}

// An empty name gives the default row, any other name the first scheme file showing exactly that
// text. An unknown name gives an invalid index, which activateScheme() treats as a request for the
// default colors.
QModelIndex VyColorSchemeManager::indexForScheme(const QString &name) const
{
    Q_D(const VyColorSchemeManager);
    if (name.isEmpty()) {
        return d->model->index(0);
    }
    return d->schemeRow(Qt::DisplayRole, name);
}

void VyColorSchemeManager::activateScheme(const QModelIndex &index)
{
    Q_D(VyColorSchemeManager);
    // The roles are only meaningful on this manager's own model, so an index from another model,
    // such as a proxy, counts as no scheme. The default row fails the last test because its path
    // is empty.
    const bool ownScheme =
        index.isValid() && index.model() == d->model.get() && !index.data(Qt::UserRole).toString().isEmpty();
    if (ownScheme) {
        activatePath(index.data(Qt::UserRole).toString());
        d->activeSchemeId = index.data(Qt::UserRole + 1).toString();
    } else {
        activatePath(QString());
        d->activeSchemeId.clear();
    }
    // Comes after the id was updated above, because that member is what gets stored as the file
    // id.
    if (d->autosave) {
        d->saveChoice(ownScheme ? index.data(Qt::DisplayRole).toString() : QString(), d->activeSchemeId);
    }
}

void VyColorSchemeManager::setAutosaveChanges(bool autosaveChanges)
{
    Q_D(VyColorSchemeManager);
    d->autosave = autosaveChanges;
}

QString VyColorSchemeManager::activeSchemeId() const
{
    Q_D(const VyColorSchemeManager);
    return d->activeSchemeId;
}

// Stores a choice without activating it and regardless of the autosave setting; the running colors
// and activeSchemeId() stay as they are.
void VyColorSchemeManager::saveSchemeToConfigFile(const QString &name) const
{
    Q_D(const VyColorSchemeManager);
    // The file of the scheme so named, with or without its accelerator markers.
    QModelIndex named = d->schemeRow(Qt::DisplayRole, name);
    if (!named.isValid()) {
        named = d->schemeRow(Qt::DisplayRole, VyLocalizedString::removeAcceleratorMarker(name));
    }
    // For a name that matches no row the id is stored empty, which also replaces an older id. The
    // next start then goes by the name alone.
    d->saveChoice(name, named.data(Qt::UserRole + 1).toString());
}

VyActionMenu *VyColorSchemeManager::createSchemeSelectionMenu(QObject *parent)
{
    return VyColorSchemeMenu::createMenu(this, parent);
}

// The entry for the active scheme is already checked when the menu arrives; a matching name moves
// the mark, an unknown one leaves it there.
VyActionMenu *VyColorSchemeManager::createSchemeSelectionMenu(const QString &selected, QObject *parent)
{
    VyActionMenu *menu = createSchemeSelectionMenu(parent);
    checkActionNamed(menu, selected);
    return menu;
}

VyActionMenu *VyColorSchemeManager::createSchemeSelectionMenu(const QString &text, const QString &selected,
                                                              QObject *parent)
{
    VyActionMenu *menu = createSchemeSelectionMenu(selected, parent);
    menu->setText(text);
    return menu;
}

VyActionMenu *VyColorSchemeManager::createSchemeSelectionMenu(const QIcon &icon, const QString &text,
                                                              const QString &selected, QObject *parent)
{
    VyActionMenu *menu = createSchemeSelectionMenu(text, selected, parent);
    menu->setIcon(icon);
    return menu;
}
