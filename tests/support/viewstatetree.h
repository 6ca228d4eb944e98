// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QAbstractItemModel>
#include <QStandardItemModel>
#include <QString>
#include <QTreeView>

/** A model that can tell its views it was filled behind their back. */
class ResettableItemModel : public QStandardItemModel
{
public:
    void announceReset()
    {
        beginResetModel();
        endResetModel();
    }
};

/**
 * \brief The fixture of the view state tests: groups of items with long texts in a small
 * shown tree view, so that the view scrolls both ways.
 *
 * Items are named by the path of their texts ("Group 1/Item 2 of group 1 ...").
 */
class ViewStateTree
{
public:
    /** The view shows the model unless \a withModel is false (then it has no selection model). */
    explicit ViewStateTree(bool withModel = true);
    ViewStateTree(const ViewStateTree &) = delete;
    ViewStateTree &operator=(const ViewStateTree &) = delete;

    /** Appends \a groups groups of \a itemsPerGroup items, each group with its items at once. */
    void fill(int groups = 6, int itemsPerGroup = 15);
    /** Fills the model without telling anyone, then announces it with a reset. */
    void fillThenReset();

    /** The name of top-level row \a group, and of row \a item below it. */
    static QString groupKey(int group);
    static QString itemKey(int group, int item);
    /** The index named \a key, invalid when \a model has no such item. */
    static QModelIndex indexOfKey(const QAbstractItemModel *model, const QString &key);
    /** The name of \a index. */
    static QString keyOf(const QModelIndex &index);
    QModelIndex indexOfKey(const QString &key) const { return indexOfKey(&model, key); }

    ResettableItemModel model;
    QTreeView view;
};

/** A view state serializer (or saver) that names items as ViewStateTree does. */
template<typename Serializer>
class TreeKeyNames : public Serializer
{
public:
    using Serializer::Serializer;

    QModelIndex indexFromConfigString(const QAbstractItemModel *model, const QString &key) const override
    {
        return ViewStateTree::indexOfKey(model, key);
    }
    QString indexToConfigString(const QModelIndex &index) const override { return ViewStateTree::keyOf(index); }
};
