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

#include <QKeySequence>
#include <QPersistentModelIndex>
#include <QStyledItemDelegate>

/**
 * \brief Edits a shortcut cell of the shortcut editor by recording keys in it.
 *
 * The cell's editor is a KeySequenceCapture that gets every key (Tab, Escape and Return
 * included, which the base class would take). A finished recording closes the editor and
 * is reported through recorded(), from the event loop, for the editor to check and place;
 * the model is not written here.
 */
class ShortcutsDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

    /** Closes \a editor, one of ours, without a recording. */
    void cancelRecording(QWidget *editor);

Q_SIGNALS:
    /** The cell \a index recorded \a sequence (empty: the user cleared it). */
    void recorded(const QPersistentModelIndex &index, const QKeySequence &sequence);

protected:
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    void endRecording(QWidget *editor, QAbstractItemDelegate::EndEditHint hint);
};
