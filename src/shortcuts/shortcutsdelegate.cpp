// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "shortcutsdelegate_p.h"

#include "keysequencecapture_p.h"

#include <vylocalizedstring.h>

QWidget *ShortcutsDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const
{
    auto *capture = new KeySequenceCapture(parent);
    capture->setRecordsTab(true);
    capture->setEndsOnFocusOut(true);
    capture->setPlaceholderText(vyi18ndc("vyprefpanes5", "@info:placeholder", "Press the keys...").toString());
    // Signals of a const member: the delegate itself is not changed by emitting them.
    auto *self = const_cast<ShortcutsDelegate *>(this);
    const QPersistentModelIndex cell(index);
    connect(capture, &KeySequenceCapture::recorded, self, [self, capture, cell](const QKeySequence &sequence) {
        self->endRecording(capture, QAbstractItemDelegate::NoHint);
        // Reported from the event loop: what the report sets off (a question, the
        // application's slots) may delete the view, and with it the capture that is still
        // handling its key press.
        QMetaObject::invokeMethod(
            self, [self, cell, sequence] { Q_EMIT self->recorded(cell, sequence); }, Qt::QueuedConnection);
    });
    connect(capture, &KeySequenceCapture::cancelled, self, [self, capture] { self->cancelRecording(capture); });
    return capture;
}

void ShortcutsDelegate::setEditorData(QWidget *, const QModelIndex &) const
{
    // A recording starts empty, showing what to do.
}

void ShortcutsDelegate::setModelData(QWidget *, QAbstractItemModel *, const QModelIndex &) const
{
    // The view commits an open editor when the current row changes: only a finished
    // recording (recorded()) changes anything.
}

void ShortcutsDelegate::cancelRecording(QWidget *editor)
{
    endRecording(editor, QAbstractItemDelegate::RevertModelCache);
}

// The capture loses the focus while the view closes it, which would end the recording
// again: only the first end is reported.
void ShortcutsDelegate::endRecording(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    disconnect(editor, nullptr, this, nullptr);
    Q_EMIT closeEditor(editor, hint);
}

bool ShortcutsDelegate::eventFilter(QObject *object, QEvent *event)
{
    // The base class would take Tab, Return and Escape from the capture.
    if (qobject_cast<KeySequenceCapture *>(object)) {
        return false;
    }
    return QStyledItemDelegate::eventFilter(object, event);
}
