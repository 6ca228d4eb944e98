#include <vycolorschememanager.h>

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
const char schemePathProperty[] = "VYRA_COLOR_SCHEME_PATH";

VyConfigGroup uiSettings()
{
    return VyConfigGroup(
        VySharedConfig::openConfig(QString(), VyConfig::FullConfig, QStandardPaths::GenericConfigLocation),
        QStringLiteral("UiSettings"));
}

// An empty path means the default colors, read from the application's own settings.
void activatePath(const QString &path)
{
    QCoreApplication::instance()->setProperty(schemePathProperty, path);
    QExplicitlySharedDataPointer<VySharedConfig> config;
    if (!path.isEmpty()) {
        config = VySharedConfig::openConfig(path, VyConfig::FullConfig, QStandardPaths::GenericConfigLocation);
    }
    QApplication::setPalette(VyColorScheme::createApplicationPalette(config));
}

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
    std::unique_ptr<VyColorSchemeModel> model = std::make_unique<VyColorSchemeModel>();
    bool autosave = true;
    QString activeSchemeId;
};

VyColorSchemeManager::VyColorSchemeManager(QObject *parent)
    : QObject(parent)
    , d_ptr(new VyColorSchemeManagerPrivate)
{
    Q_D(VyColorSchemeManager);
    const QString saved = uiSettings().readEntry(QStringLiteral("ColorScheme"), QString());
    QString path;
    if (saved.isEmpty() || saved == QLatin1String("Default")) {
        // A scheme another manager activated in this process stays active.
        path = QCoreApplication::instance()->property(schemePathProperty).toString();
    } else {
        const QModelIndex index = indexForScheme(saved);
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

QModelIndex VyColorSchemeManager::indexForScheme(const QString &name) const
{
    Q_D(const VyColorSchemeManager);
    if (name.isEmpty()) {
        return d->model->index(0);
    }
    for (int row = 1; row < d->model->rowCount(); ++row) {
        const QModelIndex index = d->model->index(row);
        if (index.data(Qt::DisplayRole).toString() == name) {
            return index;
        }
    }
    return QModelIndex();
}

void VyColorSchemeManager::activateScheme(const QModelIndex &index)
{
    Q_D(VyColorSchemeManager);
    const bool ownScheme =
        index.isValid() && index.model() == d->model.get() && !index.data(Qt::UserRole).toString().isEmpty();
    if (ownScheme) {
        activatePath(index.data(Qt::UserRole).toString());
        d->activeSchemeId = index.data(Qt::UserRole + 1).toString();
    } else {
        activatePath(QString());
        d->activeSchemeId.clear();
    }
    if (d->autosave) {
        saveSchemeToConfigFile(ownScheme ? index.data(Qt::DisplayRole).toString() : QString());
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

void VyColorSchemeManager::saveSchemeToConfigFile(const QString &name) const
{
    VyConfigGroup group = uiSettings();
    group.writeEntry(QStringLiteral("ColorScheme"), VyLocalizedString::removeAcceleratorMarker(name),
                     VyConfigBase::Persistent);
    group.sync();
}

VyActionMenu *VyColorSchemeManager::createSchemeSelectionMenu(QObject *parent)
{
    return VyColorSchemeMenu::createMenu(this, parent);
}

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
