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
 *
 * The list can be filtered: a header widget above it (a search field, say) and pages
 * hidden from it, with a placeholder text while it lists none.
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

    /**
     * Puts \a header above the page list and takes ownership of it: the list decides the
     * width of the two, at least the header's width hint, and the header comes right before
     * the list in the focus chain. A header set before is deleted once control returns to
     * the event loop; null leaves none. Its visibility is the caller's.
     */
    void setPageListHeader(QWidget *header);
    /** The widget above the page list, or null. */
    QWidget *pageListHeader() const;

    /**
     * Takes the name of \a item out of the page list (\a hidden) or puts it back. The page
     * stays, and so does the current page, hidden or not; while pages are hidden the list
     * keeps the width it had with all of them. Items of other dialogs are ignored.
     */
    void setPageHidden(VyPageWidgetItem *item, bool hidden);
    /** Whether \a item is hidden from the page list; false for items of other dialogs. */
    bool isPageHidden(const VyPageWidgetItem *item) const;

    /** Shows \a text, dimmed, in the page list while it lists no page; none initially. */
    void setPageListPlaceholderText(const QString &text);
    QString pageListPlaceholderText() const;

Q_SIGNALS:
    /** \a page was added by addPage(). */
    void pageAdded(VyPageWidgetItem *page);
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
