// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vyprefpanes_export.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QScopedPointer>
#include <QString>
#include <QVariant>

class QWidget;
class VyConfigSkeleton;
class VyConfigSkeletonItem;
class VyCoreConfigSkeleton;
class VyConfigDialogManagerPrivate;

/**
 * \brief Binds the widgets of a settings page to the items of a settings skeleton.
 *
 * A widget whose object name is "vycfg_" followed by a setting name shows and edits that
 * setting. The manager is a child of the container widget it parses at construction, so
 * the container owns it. It neither owns the skeleton nor the widgets; a bound widget
 * destroyed while the manager lives is simply forgotten, and once the skeleton is
 * destroyed its settings count as gone (nothing is loaded or saved any more).
 *
 * A widget's value is read and written through property() and setProperty(): the widget's
 * "vycfg_property" dynamic property, the process-wide propertyMap() by exact class name
 * (USER properties are cached into it), or, for combo boxes without a USER property of
 * their own, the current text (editable) or index. A QFontComboBox is bound by its
 * current font: a font written to it reads back whole, with its size and style, until the
 * user picks another family, which then keeps them too. The change signal comes from the
 * "vycfg_propertyNotify" dynamic property, changedMap() (class or direct base class), or
 * the NOTIFY signal of the value property.
 *
 * A choice setting (an int: the index of the chosen option) can be shown as radio buttons:
 * name a QGroupBox "vycfg_" plus the setting and put the auto-exclusive radio buttons
 * directly inside it; the group box's value is the index of its checked button.
 *
 * With setDefaultsIndicatorsVisible(true), every bound widget whose value is not its
 * setting's default (the checked button of such a radio group) carries the dynamic
 * property "_vyra_highlight_neutral" = true, for the application's style sheet to show;
 * setDefaultsIndicatorsStyled(true) also draws it, with no style sheet needed.
 */
class VYPREFPANES_EXPORT VyConfigDialogManager : public QObject
{
    Q_OBJECT
public:
    /**
     * Binds the prefixed descendants of \a parent to \a conf, with change tracking.
     * \a parent becomes the QObject parent of the manager.
     */
    VyConfigDialogManager(QWidget *parent, VyCoreConfigSkeleton *conf);
    VyConfigDialogManager(QWidget *parent, VyConfigSkeleton *conf);
    ~VyConfigDialogManager() override;

    /** Binds the descendants of \a widget (not \a widget itself), with change tracking. */
    void addWidget(QWidget *widget);
    /** True when some bound widget shows a value other than its setting's current value. */
    bool hasChanged() const;
    /** True when every bound widget shows its setting's default value. */
    bool isDefault() const;

    /**
     * Whether widgets marked as not at their default are also drawn so (a rounded frame in
     * the color scheme's neutral color over the widget), for applications without a style
     * sheet that shows "_vyra_highlight_neutral". Off initially.
     */
    bool defaultsIndicatorsStyled() const;
    void setDefaultsIndicatorsStyled(bool styled);

    /**
     * Parses the container again; widgets already bound are bound and connected again,
     * so each edit then reaches the manager once more.
     */
    void init(bool trackChanges);
    /** Binds the descendants of \a widget; recurses into group boxes and unbound widgets. Returns false. */
    bool parseChildren(const QWidget *widget, bool trackChanges);
    /** Applies bounds, tool tip, what's-this and the current value of \a item to \a widget. */
    void setupWidget(QWidget *widget, VyConfigSkeletonItem *item);

    /** Fills the two process-wide tables with their defaults, each only when it is empty. */
    static void initMaps();
    /** Widget class name -> name of the property holding the value. Stable for the process. */
    static QHash<QString, QByteArray> *propertyMap();
    /** Widget class name -> change signal in SIGNAL() text form ("2valueChanged(int)"). */
    static QHash<QString, QByteArray> *changedMap();

    /** The widget's "vycfg_property", or empty (with a warning when it is no byte array). */
    QByteArray getCustomProperty(const QWidget *widget) const;
    /** The widget's "vycfg_propertyNotify", or empty (with a warning when it is no byte array). */
    QByteArray getCustomPropertyChangedSignal(const QWidget *widget) const;
    /**
     * The value property of the widget's exact class from propertyMap(), caching the USER
     * property of classes not yet listed; empty for combo boxes without a USER property of
     * their own, unless the table names a property that their class adds to QComboBox's.
     */
    QByteArray getUserProperty(const QWidget *widget) const;
    /** The change signal of the widget's class, or else of its direct base class, from changedMap(). */
    QByteArray getUserPropertyChangedSignal(const QWidget *widget) const;

    using QObject::property;
    using QObject::setProperty;
    /** The value \a widget shows; invalid (with a warning) for a widget that cannot be read. */
    QVariant property(QWidget *widget) const;
    /** Makes \a widget show \a value; a widget that cannot be written is left alone (with a warning). */
    void setProperty(QWidget *widget, const QVariant &value);

public Q_SLOTS:
    /** Copies changed widget values into the skeleton; if any, saves it and emits settingsChanged(). */
    void updateSettings();
    /**
     * Shows the skeleton's values; immutable settings disable their widget and buddy label.
     * When a widget changed, widgetModified() follows once control returns to the event loop.
     */
    void updateWidgets();
    /** Shows the default values; the skeleton keeps its values. */
    void updateWidgetsDefault();
    /** Switches the "_vyra_highlight_neutral" marking of widgets not at their default. */
    void setDefaultsIndicatorsVisible(bool enabled);

Q_SIGNALS:
    /** The skeleton was written and saved by updateSettings(). */
    void settingsChanged();
    /** Declared for subclasses; this library never emits it. */
    void settingsChanged(QWidget *widget);
    /** A bound widget was edited, or updateWidgets() changed widgets. */
    void widgetModified();

private Q_SLOTS:
    void onWidgetModified();

private:
    Q_DISABLE_COPY(VyConfigDialogManager)
    QScopedPointer<VyConfigDialogManagerPrivate> d_ptr;
    Q_DECLARE_PRIVATE(VyConfigDialogManager)
};
