// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vyprefpanes_export.h"

#include <QList>
#include <QScopedPointer>
#include <QVariant>
#include <QWidget>

class VyAboutData;
class VyConfigDialogManager;
class VyConfigSkeleton;
class VyCoreConfigSkeleton;
class VyCModulePrivate;

/**
 * \brief The base of a settings module: one settings page that a host embeds and drives.
 *
 * A subclass builds its widgets and binds those named "vycfg_" plus a setting name through
 * addConfig(). On the first show the module loads its widgets (after control returns to
 * the event loop), then emits changed(false). The host calls load(), save() and
 * defaults() and follows changed() (something differs from the stored settings) and
 * defaulted() (everything holds its default). Widgets no manager knows are reported by
 * the subclass through unmanagedWidgetChangeState() and unmanagedWidgetDefaultState().
 */
class VYPREFPANES_EXPORT VyCModule : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString quickHelp READ quickHelp WRITE setQuickHelp NOTIFY quickHelpChanged)
    Q_PROPERTY(QString rootOnlyMessage READ rootOnlyMessage WRITE setRootOnlyMessage NOTIFY rootOnlyMessageChanged)
    Q_PROPERTY(
        bool useRootOnlyMessage READ useRootOnlyMessage WRITE setUseRootOnlyMessage NOTIFY rootOnlyMessageChanged)
    Q_PROPERTY(bool defaultsIndicatorsVisible READ defaultsIndicatorsVisible WRITE setDefaultsIndicatorsVisible NOTIFY
                   defaultsIndicatorsVisibleChanged)

public:
    /** Buttons the host may offer for the module; the module only stores them. */
    enum Button {
        NoAdditionalButton = 0x0, ///< none of the buttons below
        Help = 0x1, ///< a Help button
        Default = 0x2, ///< a button that restores the defaults
        Apply = 0x4, ///< Apply (and OK) buttons that save the settings
        Export = 0x8, ///< a button that exports the settings as text
    };
    Q_ENUM(Button)
    Q_DECLARE_FLAGS(Buttons, Button)

    /** A module holding \a aboutData, which it owns from now on. \a args is not used. */
    explicit VyCModule(const VyAboutData *aboutData, QWidget *parent = nullptr,
                       const QList<QVariant> &args = QList<QVariant>());
    explicit VyCModule(QWidget *parent = nullptr, const QList<QVariant> &args = QList<QVariant>());
    /** Deletes the managers made by addConfig() and the about data. */
    ~VyCModule() override;

    /** The quick-help text for the host. */
    virtual QString quickHelp() const;
    /** The about data held, or null. */
    virtual const VyAboutData *aboutData() const;

    /** Help, Default and Apply initially. */
    Buttons buttons() const;
    void setButtons(Buttons buttons);

    /**
     * Binds the prefixed descendants of \a widget to \a config through a new manager, a
     * child of \a widget; the manager leaves configs() when it is destroyed.
     */
    VyConfigDialogManager *addConfig(VyCoreConfigSkeleton *config, QWidget *widget);
    VyConfigDialogManager *addConfig(VyConfigSkeleton *config, QWidget *widget);
    /** The managers made by addConfig(), in creation order. */
    QList<VyConfigDialogManager *> configs() const;

    /** True when some manager's widgets differ from their settings. */
    bool managedWidgetChangeState() const;
    /** True when every manager's widgets show their defaults (also without managers). */
    bool managedWidgetDefaultState() const;
    /** Reports whether widgets no manager knows differ from their settings. */
    void unmanagedWidgetChangeState(bool changed);
    /** Reports whether widgets no manager knows show their defaults. */
    void unmanagedWidgetDefaultState(bool defaulted);

    void setNeedsAuthorization(bool needsAuthorization);
    bool needsAuthorization() const;

    bool defaultsIndicatorsVisible() const;
    /**
     * Whether the managers also draw the marks of widgets not at their default (also those
     * of later addConfig() calls), for applications without a style sheet of their own;
     * see VyConfigDialogManager::setDefaultsIndicatorsStyled(). Off initially.
     */
    bool defaultsIndicatorsStyled() const;
    void setDefaultsIndicatorsStyled(bool styled);

    /** Stores \a message and always emits rootOnlyMessageChanged(). */
    void setRootOnlyMessage(const QString &message);
    QString rootOnlyMessage() const;
    /** Stores \a use and always emits rootOnlyMessageChanged(). */
    void setUseRootOnlyMessage(bool use);
    bool useRootOnlyMessage() const;

    /** Stores \a help and always emits quickHelpChanged(). */
    void setQuickHelp(const QString &help);

    void setExportText(const QString &text);
    QString exportText() const;

    /** Takes ownership of \a about (null allowed) and deletes the about data held before, unless it is the same. */
    void setAboutData(const VyAboutData *about);
    /** A copy of the about data held; an empty one (and a warning) when the module holds none. */
    VyAboutData componentData() const;

public Q_SLOTS:
    /** Loads every manager's widgets from its settings, then reports the states. */
    virtual void load();
    /** Saves every manager's widgets into its settings, then emits changed(false). */
    virtual void save();
    /** Shows the defaults in every manager's widgets; the states follow from the managers. */
    virtual void defaults();
    /** Switches the managers' default-value highlighting; emits only on a real change. */
    void setDefaultsIndicatorsVisible(bool show);
    /** The module itself. */
    QWidget *widget();
    /** Emits changed(\a needsSave). */
    void setNeedsSave(bool needsSave);

Q_SIGNALS:
    /** Whether something differs from the stored settings. */
    void changed(bool state);
    /** Whether everything holds its default. */
    void defaulted(bool state);
    void quickHelpChanged();
    void rootOnlyMessageChanged(bool use, QString message);
    void defaultsIndicatorsVisibleChanged(bool show);

protected Q_SLOTS:
    /** Emits changed(true). */
    void changed();
    /** Emits changed(true). */
    void markAsChanged();
    /** Emits changed() and defaulted() from the managers and the unmanaged states. */
    void widgetChanged();

protected:
    void showEvent(QShowEvent *event) override;

private:
    Q_DISABLE_COPY(VyCModule)
    QScopedPointer<VyCModulePrivate> d_ptr;
    Q_DECLARE_PRIVATE(VyCModule)
};

Q_DECLARE_OPERATORS_FOR_FLAGS(VyCModule::Buttons)
