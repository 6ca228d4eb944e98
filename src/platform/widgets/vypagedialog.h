// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vyplatform_export.h"
#include <vypagewidgetitem.h>

#include <QDialog>
#include <QScopedPointer>

class QDialogButtonBox;
class VyPageDialogPrivate;

/**
 * \brief A dialog of pages: a list of page names with icons beside the current page,
 * and a button box below.
 *
 * The dialog owns the pages added to it (the items and their widgets). The button box
 * starts empty; buttonBox() gives it to the caller to fill and connect. Its standard
 * buttons show the texts of VyStandardGuiItem::standardButton() once control returns to
 * the event loop (see VyStandardGuiItem::translateButtonBox(), which also dresses them at once).
 *
 * Tab moves from the page list through the current page to the buttons, in the order the
 * button box shows them, however late the pages and their widgets were added.
 */
class VYPLATFORM_EXPORT VyPageDialog : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(FaceType faceType READ faceType WRITE setFaceType)
    Q_PROPERTY(VyPageWidgetItem *currentPage READ currentPage WRITE setCurrentPage NOTIFY currentPageChanged)

public:
    /** How the pages are offered. */
    enum FaceType {
        Plain = 1, ///< only the current page, no list
        List = 2, ///< a list of page names and icons beside the current page
    };
    Q_ENUM(FaceType)

    explicit VyPageDialog(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~VyPageDialog() override;

    void setFaceType(FaceType face);
    /** The face by its number (1 Plain, 2 List); another number is refused with a warning. */
    void setFaceType(int face);
    FaceType faceType() const;

    /** The dialog's button box, owned by the dialog. */
    QDialogButtonBox *buttonBox() const;

    /**
     * Adds \a item as the last page and takes ownership of it and of its widget. The first
     * page added becomes the current one. Returns \a item (null for a null item or an item
     * without widget, which are not added).
     */
    VyPageWidgetItem *addPage(VyPageWidgetItem *item);
    /** Adds \a widget as a page named \a name; returns the new item. */
    VyPageWidgetItem *addPage(QWidget *widget, const QString &name);
    /** Emits pageRemoved(\a item), then deletes the item and its widget. Items of other dialogs are ignored. */
    void removePage(VyPageWidgetItem *item);
    /** The pages in list order. */
    QList<VyPageWidgetItem *> pages() const;

    /** The page shown, or null when there is none. */
    VyPageWidgetItem *currentPage() const;
    void setCurrentPage(VyPageWidgetItem *item);

Q_SIGNALS:
    /** The page shown changed from \a before (may be null) to \a current (null when the last page went). */
    void currentPageChanged(VyPageWidgetItem *current, VyPageWidgetItem *before);
    /** \a page is about to be deleted by removePage(); it and its widget are still valid. */
    void pageRemoved(VyPageWidgetItem *page);

protected:
    bool event(QEvent *event) override;

private:
    Q_DISABLE_COPY(VyPageDialog)
    QScopedPointer<VyPageDialogPrivate> d_ptr;
    Q_DECLARE_PRIVATE(VyPageDialog)
};
