// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vypagedialog.h"
#include "vypagedialog_p.h"

#include <vylocalizedstring.h>
#include <vylogging.h>
#include <vypagewidgetitem.h>
#include <vystandardguiitem.h>

#include <QDialogButtonBox>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <utility>

// Runs a paged dialog in which the row numbers of the page list match the indexes of the pages
// list. The list's current row drives everything: a change reaches showRow(), which picks the
// page, raises its widget in the stack, refreshes the header and emits currentPageChanged(). Pages
// leave through takePage(), whether removePage() asked for it or the item or widget was destroyed
// elsewhere. Hidden rows are counted in hiddenRows, which decides when the list's width is held
// and when the placeholder shows. Focus order is rebuilt on each show and when a page is added to
// a visible dialog.
VyPageDialogPrivate::VyPageDialogPrivate(VyPageDialog *q)
    : q_ptr(q)
{ }

void VyPageDialogPrivate::init()
{
    Q_Q(VyPageDialog);
    // Registered so that the pointer type can travel in queued connections and in QVariant.
    qRegisterMetaType<VyPageWidgetItem *>();
    pageList = new QListWidget(q);
    pageList->setObjectName(QStringLiteral("vy_pagedialog_list"));
    pageList->setAccessibleName(vyi18ndc("vyprefpanes5", "@info:accessible", "Pages").toString());
    pageList->setIconSize(QSize(32, 32));
    pageList->setSelectionMode(QAbstractItemView::SingleSelection);
    pageList->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    pageList->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Expanding);

    headerLabel = new QLabel(q);
    headerLabel->setObjectName(QStringLiteral("vy_pagedialog_header"));
    QFont headerFont = headerLabel->font();
    headerFont.setBold(true);
    headerLabel->setFont(headerFont);

    stack = new QStackedWidget(q);
    stack->setObjectName(QStringLiteral("vy_pagedialog_stack"));

    buttonBox = new QDialogButtonBox(q);
    buttonBox->setObjectName(QStringLiteral("vy_pagedialog_buttons"));
    // Whatever standard buttons the dialog's user adds show our translated texts.
    VyStandardGuiItem::translateButtonBox(buttonBox);

    auto *pageLayout = new QVBoxLayout;
    pageLayout->addWidget(headerLabel);
    pageLayout->addWidget(stack, 1);
    listColumn = new QVBoxLayout;
    listColumn->addWidget(pageList, 1);
    auto *bodyLayout = new QHBoxLayout;
    bodyLayout->addLayout(listColumn);
    bodyLayout->addLayout(pageLayout, 1);
    auto *mainLayout = new QVBoxLayout(q);
    mainLayout->addLayout(bodyLayout, 1);
    mainLayout->addWidget(buttonBox);

    // The dialog is the context object, which lets forgetPages() cut this connection by naming the
    // receiver.
    QObject::connect(pageList, &QListWidget::currentRowChanged, q, [this](int row) { showRow(row); });
    refreshHeader();
}

// Compares addresses as QObject pointers, because a destroyed() signal delivers an object whose
// derived part is already gone. Returns -1 for null or for an item that is no page here.
int VyPageDialogPrivate::indexOfItem(const QObject *item) const
{
    for (int index = 0; index < pages.size(); ++index) {
        if (static_cast<const QObject *>(pages.at(index).item) == item) {
            return index;
        }
    }
    return -1;
}

int VyPageDialogPrivate::indexOfWidget(const QObject *widget) const
{
    for (int index = 0; index < pages.size(); ++index) {
        if (static_cast<const QObject *>(pages.at(index).widget) == widget) {
            return index;
        }
    }
    return -1;
}

// Takes a page out of the stack, the list and the pages without deleting its item or widget; the
// caller deletes what is still alive. The index must be valid.
VyPageDialogPrivate::Page VyPageDialogPrivate::takePage(int index)
{
    Q_Q(VyPageDialog);
    const Page page = pages.at(index);
    // Cut first, so that the caller's deletes do not come back through itemDestroyed() or
    // widgetDestroyed().
    QObject::disconnect(page.item, nullptr, q, nullptr);
    QObject::disconnect(page.widget, nullptr, q, nullptr);
    stack->removeWidget(page.widget);
    // Read while the row still exists, since the hidden state goes with it.
    const bool hidden = pageList->isRowHidden(index);
    // Taking the current row moves the current row on, numbered as before the removal,
    // and so runs showRow() for the new page while the list of pages is still complete.
    delete pageList->takeItem(index);
    pages.removeAt(index);
    // The count drops only for a hidden page; when the last hidden one goes, the list gets its own
    // minimum width back.
    if (hidden && --hiddenRows == 0) {
        holdListWidth(false);
    }
    if (pages.isEmpty()) {
        showRow(-1);
    }
    refreshPlaceholder();
    return page;
}

void VyPageDialogPrivate::itemDestroyed(QObject *item)
{
    const int index = indexOfItem(item);
    if (index >= 0) {
        // The item is already being destroyed, so it must not be handed to listeners as the page
        // shown before.
        if (current == item) {
            current = nullptr;
        }
        delete takePage(index).widget;
    }
}

void VyPageDialogPrivate::widgetDestroyed(QObject *widget)
{
    const int index = indexOfWidget(widget);
    if (index >= 0) {
        // The widget is going away by itself, which leaves only the item to delete.
        delete takePage(index).item;
    }
}

void VyPageDialogPrivate::showRow(int row)
{
    Q_Q(VyPageDialog);
    VyPageWidgetItem *before = current;
    // A row outside the pages, such as -1 for no current row, means no page.
    current = row >= 0 && row < pages.size() ? pages.at(row).item : nullptr;
    // Compares pages, not rows, so a call that ends on the same page emits nothing.
    if (current == before) {
        return;
    }
    if (current) {
        stack->setCurrentWidget(pages.at(row).widget);
    }
    refreshHeader();
    Q_EMIT q->currentPageChanged(current, before);
}

void VyPageDialogPrivate::refreshRow(VyPageWidgetItem *item)
{
    const int index = indexOfItem(item);
    if (index < 0) {
        return;
    }
    QListWidgetItem *row = pageList->item(index);
    row->setText(item->name());
    row->setIcon(item->icon());
    // The header label may show this page's name or header text, so it has to follow the change.
    if (item == current) {
        refreshHeader();
    }
}

void VyPageDialogPrivate::refreshHeader()
{
    // A page without header text falls back to its name: name "Fonts" and an empty header show
    // "Fonts". With no page the label is empty and hidden.
    const QString text = !current ? QString() : current->header().isEmpty() ? current->name() : current->header();
    headerLabel->setText(text);
    headerLabel->setVisible(!text.isEmpty());
}

void VyPageDialogPrivate::forgetPages()
{
    Q_Q(VyPageDialog);
    QObject::disconnect(pageList, nullptr, q, nullptr);
    for (const Page &page : qAsConst(pages)) {
        QObject::disconnect(page.item, nullptr, q, nullptr);
        QObject::disconnect(page.widget, nullptr, q, nullptr);
    }
}

// A widget joins the focus chain when it is made or given a parent, so pages added after the
// buttons follow them, and Tab reaches OK before the page. The button box itself stands in
// the chain before its buttons and passes a focus it is given on to one of them: the pages'
// widgets move up behind the page list, before the button box, and the buttons line up
// behind it in the order it shows them.
void VyPageDialogPrivate::placeButtonsLast()
{
    Q_Q(VyPageDialog);
    // What stands between the dialog and its page list (the list's header) stays.
    QWidgetList content;
    // The focus chain is a ring, so the walk ends at the dialog or back at the list. Widgets are
    // collected first because setTabOrder() relinks the chain being walked.
    for (QWidget *widget = pageList->nextInFocusChain(); widget && widget != q && widget != pageList;
         widget = widget->nextInFocusChain()) {
        if ((widget->focusPolicy() & Qt::TabFocus) && q->isAncestorOf(widget) && !buttonBox->isAncestorOf(widget)) {
            content.append(widget);
        }
    }
    QWidget *last = pageList;
    // Each widget goes right behind the one before it: for content A, B the chain becomes list, A,
    // B.
    for (QWidget *widget : qAsConst(content)) {
        QWidget::setTabOrder(last, widget);
        last = widget;
    }
    QWidget *previousButton = nullptr;
    const QLayout *buttons = buttonBox->layout();
    // Layout items without a widget, such as spacers, are passed over. The first button stays
    // where it is and the others are chained behind it.
    for (int i = 0; buttons && i < buttons->count(); ++i) {
        QWidget *button = buttons->itemAt(i)->widget();
        if (button && (button->focusPolicy() & Qt::TabFocus)) {
            if (previousButton) {
                QWidget::setTabOrder(previousButton, button);
            }
            previousButton = button;
        }
    }
}

// Call this only when the row's state really changes; repeating a state would put hiddenRows out
// of step with the list.
void VyPageDialogPrivate::setRowHidden(int index, bool hidden)
{
    // The width is taken before the first row disappears, while the list still has its full
    // content to measure.
    if (hidden && hiddenRows == 0) {
        holdListWidth(true);
    }
    pageList->setRowHidden(index, hidden);
    hiddenRows += hidden ? 1 : -1;
    if (hiddenRows == 0) {
        holdListWidth(false);
    }
}

void VyPageDialogPrivate::holdListWidth(bool hold)
{
    if (hold) {
        heldListMinimumWidth = pageList->minimumWidth();
        // A list not yet visible may not have been laid out, so its size hint stands in for the
        // width.
        const int width = pageList->isVisible() ? pageList->width() : pageList->sizeHint().width();
        // With a minimum of 120 and a width of 180 the list is held at 180, and releasing it
        // restores 120.
        pageList->setMinimumWidth(qMax(heldListMinimumWidth, width));
    } else if (heldListMinimumWidth >= 0) {
        // A negative value means nothing is held, so a second release does nothing.
        pageList->setMinimumWidth(std::exchange(heldListMinimumWidth, -1));
    }
}

void VyPageDialogPrivate::refreshPlaceholder()
{
    // The label is made when a text is first set; dialogs without a placeholder never create one.
    if (!placeholder && placeholderText.isEmpty()) {
        return;
    }
    if (!placeholder) {
        placeholder = new QLabel(pageList);
        placeholder->setObjectName(QStringLiteral("vy_pagedialog_placeholder"));
        placeholder->setTextFormat(Qt::PlainText);
        placeholder->setAlignment(Qt::AlignCenter);
        placeholder->setWordWrap(true);
        // Dimmed by an effect rather than a color of its own, so it follows palette changes.
        auto *dimmed = new QGraphicsOpacityEffect(placeholder);
        dimmed->setOpacity(0.5);
        placeholder->setGraphicsEffect(dimmed);
        auto *overList = new QVBoxLayout(pageList);
        overList->setSizeConstraint(QLayout::SetNoConstraint); // the text never widens the list
        overList->addWidget(placeholder);
    }
    placeholder->setText(placeholderText);
    // Three pages with three hidden show the text, with two hidden they do not. A dialog without
    // pages counts as well, since 0 equals 0.
    placeholder->setVisible(!placeholderText.isEmpty() && hiddenRows == pages.size());
}

VyPageDialog::VyPageDialog(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , d_ptr(new VyPageDialogPrivate(this))
{
    Q_D(VyPageDialog);
    d->init();
}

VyPageDialog::~VyPageDialog()
{
    Q_D(VyPageDialog);
    // The pages are children of the dialog and go after the private object: end the
    // connections that would reach it.
    d->forgetPages();
}

bool VyPageDialog::event(QEvent *event)
{
    Q_D(VyPageDialog);
    // Arranged on each show, which catches pages and buttons added while the dialog was not
    // visible.
    if (event->type() == QEvent::Show) {
        d->placeButtonsLast();
    }
    return QDialog::event(event);
}

void VyPageDialog::setFaceType(FaceType face)
{
    Q_D(VyPageDialog);
    d->face = face;
    // Plain only hides the list; its current row still selects the page.
    d->pageList->setVisible(face == List);
}

void VyPageDialog::setFaceType(int face)
{
    // Checked before the cast, so a number such as 0 never becomes a FaceType.
    if (face != Plain && face != List) {
        qCWarning(VYPREFPANES_LOG) << "VyPageDialog::setFaceType: no face type" << face;
        return;
    }
    setFaceType(FaceType(face));
}

VyPageDialog::FaceType VyPageDialog::faceType() const
{
    Q_D(const VyPageDialog);
    return d->face;
}

QDialogButtonBox *VyPageDialog::buttonBox() const
{
    Q_D(const VyPageDialog);
    return d->buttonBox;
}

VyPageWidgetItem *VyPageDialog::addPage(VyPageWidgetItem *item)
{
    Q_D(VyPageDialog);
    // An item that is already a page is returned unchanged, without a second row or another
    // pageAdded().
    if (!item || !item->widget() || d->indexOfItem(item) >= 0) {
        return item && item->widget() ? item : nullptr;
    }
    item->setParent(this);
    QWidget *widget = item->widget();
    // The entry must be in place before its row can become current, because showRow() looks the
    // row up in pages.
    d->pages.append({ item, widget });
    d->stack->addWidget(widget);
    d->pageList->addItem(new QListWidgetItem(item->icon(), item->name()));
    connect(item, &VyPageWidgetItem::changed, this, [d, item] { d->refreshRow(item); });
    connect(item, &QObject::destroyed, this, [d](QObject *object) { d->itemDestroyed(object); });
    connect(widget, &QObject::destroyed, this, [d](QObject *object) { d->widgetDestroyed(object); });
    // Applies to the first page, and again after all pages were removed. For a first page the row
    // is 1 - 1 = 0, and currentPageChanged() is emitted before pageAdded().
    if (!d->current) {
        d->pageList->setCurrentRow(d->pages.size() - 1);
    }
    // A dialog not yet visible is left to the Show event.
    if (isVisible()) {
        d->placeButtonsLast();
    }
    d->refreshPlaceholder();
    Q_EMIT pageAdded(item);
    return item;
}

VyPageWidgetItem *VyPageDialog::addPage(QWidget *widget, const QString &name)
{
    if (!widget) {
        return nullptr;
    }
    return addPage(new VyPageWidgetItem(widget, name));
}

void VyPageDialog::removePage(VyPageWidgetItem *item)
{
    Q_D(VyPageDialog);
    if (d->indexOfItem(item) < 0) {
        return;
    }
    Q_EMIT pageRemoved(item);
    // A slot of pageRemoved() may have deleted the page already.
    const int index = d->indexOfItem(item);
    if (index >= 0) {
        // Both objects are still alive during takePage(), so currentPageChanged() can pass the
        // removed item as the previous page.
        const VyPageDialogPrivate::Page page = d->takePage(index);
        delete page.widget;
        delete page.item;
    }
}

QList<VyPageWidgetItem *> VyPageDialog::pages() const
{
    Q_D(const VyPageDialog);
    QList<VyPageWidgetItem *> items;
    items.reserve(d->pages.size());
    for (const VyPageDialogPrivate::Page &page : d->pages) {
        items.append(page.item);
    }
    return items;
}

VyPageWidgetItem *VyPageDialog::currentPage() const
{
    Q_D(const VyPageDialog);
    return d->current;
}

void VyPageDialog::setCurrentPage(VyPageWidgetItem *item)
{
    Q_D(VyPageDialog);
    // Null and items of other dialogs give -1 and leave the current page as it is.
    const int index = d->indexOfItem(item);
    if (index >= 0) {
        d->pageList->setCurrentRow(index);
    }
}

void VyPageDialog::setPageListHeader(QWidget *header)
{
    Q_D(VyPageDialog);
    // Setting the same header again must stop here, or it would be scheduled for deletion as the
    // old one.
    if (header == d->listHeader) {
        return;
    }
    if (QWidget *old = d->listHeader) {
        d->listColumn->removeWidget(old);
        old->hide();
        // Deferred, so a header can be replaced from a slot that one of its own signals called.
        old->deleteLater();
    }
    d->listHeader = header;
    if (!header) {
        return;
    }
    d->listColumn->insertWidget(0, header);
    // The list decides the column's width: a header that grows (a field that shows a clear
    // button while it holds text, say) moves no page.
    header->setSizePolicy(QSizePolicy::Ignored, header->sizePolicy().verticalPolicy());
    d->pageList->setSizePolicy(QSizePolicy::Preferred, d->pageList->sizePolicy().verticalPolicy());
    // With a list minimum of 0 and a header hint of 150 the list becomes at least 150 wide; a
    // larger minimum stays.
    d->pageList->setMinimumWidth(qMax(d->pageList->minimumWidth(), header->sizeHint().width()));
    // The first call brings the header right behind the list, the second moves the list behind the
    // header, so the pair keeps its place in the chain with the header in front.
    QWidget::setTabOrder(d->pageList, header);
    QWidget::setTabOrder(header, d->pageList);
}

QWidget *VyPageDialog::pageListHeader() const
{
    Q_D(const VyPageDialog);
    return d->listHeader;
}

void VyPageDialog::setPageHidden(VyPageWidgetItem *item, bool hidden)
{
    Q_D(VyPageDialog);
    const int index = d->indexOfItem(item);
    // Returning when nothing changes keeps the hidden row count right.
    if (index < 0 || d->pageList->isRowHidden(index) == hidden) {
        return;
    }
    d->setRowHidden(index, hidden);
    d->refreshPlaceholder();
}

bool VyPageDialog::isPageHidden(const VyPageWidgetItem *item) const
{
    Q_D(const VyPageDialog);
    const int index = d->indexOfItem(item);
    // The index is tested first, so -1 never reaches the list.
    return index >= 0 && d->pageList->isRowHidden(index);
}

void VyPageDialog::setPageListPlaceholderText(const QString &text)
{
    Q_D(VyPageDialog);
    d->placeholderText = text;
    // Applied at once, so a list that is already empty shows the new text, and an empty text hides
    // the label.
    d->refreshPlaceholder();
}

QString VyPageDialog::pageListPlaceholderText() const
{
    Q_D(const VyPageDialog);
    return d->placeholderText;
}
