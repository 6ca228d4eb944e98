// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vyplatform_export.h"

#include <QObject>
#include <QPair>
#include <QScopedPointer>
#include <QStringList>

class QAbstractItemModel;
class QAbstractItemView;
class QItemSelectionModel;
class QModelIndex;
class VyViewStateSerializerPrivate;

/**
 * \brief Captures and reapplies the state of an item view: selection, current item,
 * expanded items (tree views) and scroll position.
 *
 * Items are named by strings from the two pure virtual functions, so the state can be
 * stored and applied to a later model with the same items. State handed over with the
 * restore...() calls is applied by restoreState(); what names items the model does not
 * have yet is kept and applied when they appear (rows inserted, model reset). The scroll
 * position is applied last, once no item is pending. Items still missing once control
 * is back in the event loop and the model has all its rows (it has rows, and none it
 * could fetch below the top level or an expanded item) are given up: they were deleted
 * since the state was saved. Once everything is applied or given up, the serializer
 * stops watching the model. The view and selection model are not owned.
 */
class VYPLATFORM_EXPORT VyViewStateSerializer : public QObject
{
    Q_OBJECT
public:
    explicit VyViewStateSerializer(QObject *parent = nullptr);
    ~VyViewStateSerializer() override;

    /** The view whose state is saved and restored; its selection model is used unless one was set. */
    QAbstractItemView *view() const;
    void setView(QAbstractItemView *view);
    /** The selection model in use: the one set with setSelectionModel(), else the view's. */
    QItemSelectionModel *selectionModel() const;
    /** For a selection without view (or another selection model than the view's). */
    void setSelectionModel(QItemSelectionModel *selectionModel);

    /** The names of the selected items; empty without selection model. */
    QStringList selectionKeys() const;
    /** The name of the current item; empty when there is none. */
    QString currentIndexKey() const;
    /** The names of the expanded items of a tree view (only those whose ancestors are expanded too). */
    QStringList expansionKeys() const;
    /** The vertical and horizontal scroll bar values; -1, -1 without view. */
    QPair<int, int> scrollState() const;

    /** Hands over the selection to apply; replaces what was handed over before. */
    void restoreSelection(const QStringList &indexStrings);
    /** Hands over the current item to apply. */
    void restoreCurrentItem(const QString &indexString);
    /** Hands over the items of a tree view to expand. */
    void restoreExpanded(const QStringList &indexStrings);
    /** Hands over the scroll bar values to apply; a negative value leaves that scroll bar alone. */
    void restoreScrollState(int verticalScroll, int horizontalScroll);

protected:
    /** The index named \a key in \a model, or an invalid index when the model does not have it (yet). */
    virtual QModelIndex indexFromConfigString(const QAbstractItemModel *model, const QString &key) const = 0;
    /** The name of \a index, unique within its model. */
    virtual QString indexToConfigString(const QModelIndex &index) const = 0;

    /** Applies what was handed over; keeps watching the model for what it cannot apply yet. */
    void restoreState();

private:
    QScopedPointer<VyViewStateSerializerPrivate> d_ptr;
    Q_DECLARE_PRIVATE(VyViewStateSerializer)
};
