// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

//
//  W A R N I N G
//  -------------
//
// This file is not part of the VyPrefPanes API. It exists purely as an
// implementation detail and may change from version to version without notice.
//

#include <vyconfigdialogmanager.h>
#include <vycoreconfigskeleton.h>

#include <QFont>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QWidget>

class QFontComboBox;

class VyConfigDialogManagerPrivate
{
public:
    explicit VyConfigDialogManagerPrivate(VyConfigDialogManager *q, QWidget *container, VyCoreConfigSkeleton *conf);

    /** True when a widget of any of \a managers differs from its setting. */
    static bool anyChanged(const QList<VyConfigDialogManager *> &managers);
    /** True when the widgets of all \a managers show their settings' defaults. */
    static bool allDefault(const QList<VyConfigDialogManager *> &managers);
    /** The private part of \a manager, for the settings search, which reads what it bound. */
    static const VyConfigDialogManagerPrivate *get(const VyConfigDialogManager *manager) { return manager->d_func(); }

    void bindWidget(QWidget *widget, VyConfigSkeletonItem *item, bool trackChanges);
    void connectChangeSignal(QWidget *widget);
    void forgetWidget(QObject *widget);
    /** Makes \a combo show \a font and remembers it, with the font the combo box shows for it. */
    void showFont(QFontComboBox *combo, const QFont &font);
    /** The font written last while \a combo still shows it, else the combo box's current font. */
    QFont fontShownBy(const QFontComboBox *combo) const;
    void widgetModified(QObject *source);
    void refreshDefaultIndicator(const QString &setting, QWidget *widget);
    void refreshAllDefaultIndicators();
    /** The widget's "vycfg_property", else the USER property of its class. */
    QByteArray valuePropertyName(const QWidget *widget) const;
    bool isRadioGroupBox(const QWidget *widget) const;
    VyConfigSkeletonItem *findItem(const QString &setting) const;
    /** The setting of a bound entry, with the "has disappeared!" warning when it is gone. */
    VyConfigSkeletonItem *boundItem(const QString &setting) const;

    VyConfigDialogManager *const q_ptr;
    // Owned by the application, which may destroy it first: its settings then count as gone.
    const QPointer<VyCoreConfigSkeleton> skeleton;
    const QPointer<QWidget> container;
    QHash<QString, QPointer<QWidget>> boundWidgets;
    QHash<QString, QPointer<QWidget>> buddyLabels;
    // Compared by address only; entries are removed when the widget is destroyed.
    QSet<const QObject *> radioGroupBoxes;
    struct ShownFont
    {
        QFont written;
        QFont shown; ///< the combo box's current font right after the write
    };
    // Font combo boxes written by setProperty(), by address; removed when the combo box goes.
    QHash<const QObject *, ShownFont> shownFonts;
    bool indicatorsVisible = false;
    // Draw the highlight as well as marking it (no style sheet needed).
    bool indicatorsStyled = false;

    Q_DECLARE_PUBLIC(VyConfigDialogManager)
};
