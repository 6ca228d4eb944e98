// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vyprefpanes_export.h"

#include <vypagedialog.h>

#include <QScopedPointer>

class QAction;
class VyConfigDialogManager;
class VyCoreConfigSkeleton;
class VyPageWidgetItem;
class VyConfigDialogPrivate;

/**
 * \brief A settings dialog whose pages are bound to settings skeletons by widget names.
 *
 * Every page's descendants named "vycfg_" plus a setting name are bound through a
 * VyConfigDialogManager. The dialog has OK, Cancel, Apply, Restore Defaults and Help
 * buttons; Apply and Restore Defaults are enabled exactly when they can do something.
 * The Help button is shown only when VyHelpClient::hasHelp() finds help for the dialog's
 * application, decided at construction and by setHelp(); a subclass whose showHelp()
 * shows help of its own shows it with buttonBox()->button(QDialogButtonBox::Help)->show().
 * The widgets are loaded from the skeletons when the dialog is first shown.
 *
 * Open dialogs are registered by name (exists(), showDialog()) for as long as they live;
 * the dialog does not delete itself on close. Subclasses with widgets that are not bound
 * by name override the hooks updateSettings(), updateWidgets(), updateWidgetsDefault(),
 * hasChanged() and isDefault().
 *
 * Every bound setting can be found: by a search field over the page list
 * (setSearchEnabled()), and from a command bar through settingActions(). Both look
 * through the texts that describe each setting (see setSearchEnabled()) on every page,
 * pages of settings modules included.
 */
class VYPREFPANES_EXPORT VyConfigDialog : public VyPageDialog
{
    Q_OBJECT
    /** Whether the dialog offers its search field; off initially. */
    Q_PROPERTY(bool searchEnabled READ isSearchEnabled WRITE setSearchEnabled)
public:
    /**
     * A dialog registered as \a name (or "SettingsDialog-<address>" when empty), whose
     * pages are bound to \a config unless added with a skeleton of their own.
     * The skeleton is not owned; once it is destroyed, its settings are no longer loaded or saved.
     */
    VyConfigDialog(QWidget *parent, const QString &name, VyCoreConfigSkeleton *config);
    ~VyConfigDialog() override;

    /**
     * Adds \a page, bound to the dialog's skeleton when \a manage is true, under \a title
     * with the theme icon \a iconName. Returns null, adding nothing, for a null page.
     */
    VyPageWidgetItem *addPage(QWidget *page, const QString &title, const QString &iconName = QString(),
                              const QString &header = QString(), bool manage = true);
    /** Adds \a page bound to \a config; removing the page item later unbinds it. */
    VyPageWidgetItem *addPage(QWidget *page, VyCoreConfigSkeleton *config, const QString &title,
                              const QString &iconName = QString(), const QString &header = QString());

    /** The living dialog registered first under \a name, or null. */
    static VyConfigDialog *exists(const QString &name);
    /** Shows the dialog registered under \a name; false when there is none. */
    static bool showDialog(const QString &name);

    /**
     * Marks the widgets of every page (also of pages added later) that do not show their
     * setting's default with "_vyra_highlight_neutral"
     * (VyConfigDialogManager::setDefaultsIndicatorsVisible()). Off initially.
     */
    void setDefaultsIndicatorsVisible(bool visible);
    /**
     * Also draws those marks, for applications without a style sheet of their own
     * (VyConfigDialogManager::setDefaultsIndicatorsStyled()). Off initially.
     */
    void setDefaultsIndicatorsStyled(bool styled);

    bool isSearchEnabled() const;
    /**
     * Shows a search field above the page list (\a enabled) or clears and hides it.
     *
     * Typing filters the settings fuzzily (initials, words in any order, case and accents
     * ignored) by their texts: the widget's own text (a check box, radio button or group
     * box title, the options of a radio group), the labels whose buddy it is, the skeleton
     * item's label, and the tool tips and What's This texts (matched word by word), along
     * with the page's name and header. Pages with nothing found leave the page list, a
     * current page with nothing found gives way to the first page found, and the settings
     * found on the page shown carry a mark: a frame in the color scheme's focus color.
     * Enter or Down moves the focus to the first setting found on that page, Escape clears
     * the field, the find shortcut (Ctrl+F) returns to it. The texts are read again after
     * pages are added, removed or renamed and after a language change, when the search is
     * next used.
     */
    void setSearchEnabled(bool enabled);

    /**
     * One action per bound setting, in page order, for a command bar (as a group named
     * "Settings", say). Its text is the setting's label (its skeleton item's, else what
     * the page shows for it) without accelerator marker, its tool tip the setting's; it
     * shows the dialog at the setting's page, focuses and scrolls to the widget and
     * flashes its mark once.
     *
     * The actions belong to the dialog. After pages change, the next call brings the list
     * up to date: the actions of settings that stay are the same objects, the others are
     * deleted once control returns to the event loop. Works with the search field off.
     */
    QList<QAction *> settingActions() const;

Q_SIGNALS:
    /** The button states were recomputed after an edit or a button press. */
    void widgetModified();
    /** Settings were saved; \a dialogName is the dialog's object name. */
    void settingsChanged(const QString &dialogName);

protected Q_SLOTS:
    /** Hook: saves the settings of widgets not bound by name. Does nothing here. */
    virtual void updateSettings();
    /** Hook: loads widgets not bound by name. Does nothing here. */
    virtual void updateWidgets();
    /** Hook: shows defaults in widgets not bound by name. Does nothing here. */
    virtual void updateWidgetsDefault();
    /** Enables Apply and Restore Defaults from the managers and hooks, then emits widgetModified(). */
    void updateButtons();
    /** Updates the buttons and emits settingsChanged(objectName()). */
    void settingsChangedSlot();
    /** Stores the help place that the Help button opens, and shows the button when there is help for \a appname. */
    void setHelp(const QString &anchor, const QString &appname = QString());
    /** Opens the help at the stored anchor. */
    virtual void showHelp();

protected:
    /** Hook: true when widgets not bound by name differ from the settings. False here. */
    virtual bool hasChanged();
    /** Hook: true when widgets not bound by name show their defaults. True here. */
    virtual bool isDefault();
    void showEvent(QShowEvent *event) override;

private Q_SLOTS:
    void onPageRemoved(VyPageWidgetItem *item);

private:
    Q_DISABLE_COPY(VyConfigDialog)
    // VyPageDialog keeps a private object of its own, inside its library.
    QScopedPointer<VyConfigDialogPrivate> d_ptr;
    Q_DECLARE_PRIVATE(VyConfigDialog)
};
