// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

//
//  W A R N I N G
//  -------------
//
// This file is not part of the VyPlatform API. It exists purely as an
// implementation detail and may change from version to version without notice.
//

#include <vypagedialog.h>

#include <QList>
#include <QPointer>

class QLabel;
class QListWidget;
class QStackedWidget;
class QVBoxLayout;

class VyPageDialogPrivate
{
public:
    explicit VyPageDialogPrivate(VyPageDialog *q);

    /** Builds the dialog's widgets; called once by the VyPageDialog constructor. */
    void init();

    struct Page
    {
        VyPageWidgetItem *item;
        QWidget *widget;
    };
    int indexOfItem(const QObject *item) const;
    int indexOfWidget(const QObject *widget) const;
    /** Takes the page at \a index out of the list and the stack; deletes neither. */
    Page takePage(int index);
    /** Deletes the page whose item was destroyed by someone else. */
    void itemDestroyed(QObject *item);
    /** Drops the page whose widget was destroyed by someone else. */
    void widgetDestroyed(QObject *widget);
    /** Follows a change of the current row of the page list. */
    void showRow(int row);
    void refreshRow(VyPageWidgetItem *item);
    void refreshHeader();
    /** Ends the connections to the pages before the dialog's children go. */
    void forgetPages();
    /** Moves the buttons behind every other widget of the dialog in the focus chain. */
    void placeButtonsLast();
    /** Hides or shows the row at \a index, holding the list's width while rows are hidden. */
    void setRowHidden(int index, bool hidden);
    /** Keeps the page list at least as wide as it is now, or lets it go back. */
    void holdListWidth(bool hold);
    /** Shows the placeholder exactly while it has a text and the list shows no row. */
    void refreshPlaceholder();

    VyPageDialog *q_ptr;
    Q_DECLARE_PUBLIC(VyPageDialog)

    QListWidget *pageList = nullptr;
    // The page list with the header above it.
    QVBoxLayout *listColumn = nullptr;
    // Owned by the dialog; the application may delete it.
    QPointer<QWidget> listHeader;
    // Made for the first placeholder text, over the list.
    QLabel *placeholder = nullptr;
    QString placeholderText;
    int hiddenRows = 0;
    // The list's own minimum width while a wider one holds it, else -1.
    int heldListMinimumWidth = -1;
    QLabel *headerLabel = nullptr;
    QStackedWidget *stack = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
    QList<Page> pages;
    VyPageWidgetItem *current = nullptr;
    VyPageDialog::FaceType face = VyPageDialog::List;
};
