// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "configdialogsearch_p.h"

#include "searchmatchindicator_p.h"
#include "settingssearchfield_p.h"

#include <vyconfigdialog.h>
#include <vyconfigdialogmanager.h>
#include <vylocalizedstring.h>
#include <vypagewidgetitem.h>

#include <QAbstractButton>
#include <QAction>
#include <QBoxLayout>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QListWidget>
#include <QScrollArea>
#include <QSet>
#include <QTimer>

namespace
{
// Longer queries are cut in the note that nothing was found.
constexpr int noteQueryLength = 40;

// The box layout below \a layout that holds \a widget itself.
QBoxLayout *boxHolding(QLayout *layout, QWidget *widget)
{
    if (!layout) {
        return nullptr;
    }
    auto *box = qobject_cast<QBoxLayout *>(layout);
    if (box && box->indexOf(widget) >= 0) {
        return box;
    }
    for (int i = 0; i < layout->count(); ++i) {
        if (QBoxLayout *found = boxHolding(layout->itemAt(i)->layout(), widget)) {
            return found;
        }
    }
    return nullptr;
}

// Puts \a field above \a list, in the list's place in the dialog's layout.
void placeAbove(QWidget *dialog, QWidget *list, QWidget *field)
{
    QBoxLayout *box = list ? boxHolding(dialog->layout(), list) : nullptr;
    if (!box) {
        if (auto *top = qobject_cast<QBoxLayout *>(dialog->layout())) {
            top->insertWidget(0, field);
        }
        return;
    }
    const int index = box->indexOf(list);
    const int stretch = box->stretch(index);
    box->removeWidget(list);
    auto *column = new QVBoxLayout;
    column->addWidget(field);
    column->addWidget(list, 1);
    box->insertLayout(index, column, stretch);
}

// The widget that takes the focus for a setting: the widget itself, else the checked
// option of a radio group, else its first focusable child.
QWidget *focusTargetOf(QWidget *widget)
{
    if (widget->focusPolicy() != Qt::NoFocus || widget->focusProxy()) {
        return widget;
    }
    QWidget *first = nullptr;
    for (QWidget *child : widget->findChildren<QWidget *>()) {
        if (!(child->focusPolicy() & Qt::TabFocus)) {
            continue;
        }
        if (const auto *button = qobject_cast<QAbstractButton *>(child); button && button->isChecked()) {
            return child;
        }
        if (!first) {
            first = child;
        }
    }
    return first ? first : widget;
}

// Scrolls every scroll area around \a widget, the innermost first, so that it shows.
void scrollIntoView(QWidget *widget, const QWidget *top)
{
    for (QWidget *area = widget->parentWidget(); area && area != top; area = area->parentWidget()) {
        if (auto *scroll = qobject_cast<QScrollArea *>(area)) {
            scroll->ensureWidgetVisible(widget);
        }
    }
}

VyPageWidgetItem *pageHolding(const VyConfigDialog *dialog, const QWidget *widget)
{
    for (VyPageWidgetItem *page : dialog->pages()) {
        if (page->widget() && page->widget()->isAncestorOf(widget)) {
            return page;
        }
    }
    return nullptr;
}

// An action shows "&" as an accelerator marker: a label's own ampersands are doubled.
QString actionText(QString label)
{
    return label.replace(QLatin1Char('&'), QLatin1String("&&"));
}
} // namespace

ConfigDialogSearch::ConfigDialogSearch(VyConfigDialog *dialog)
    : m_dialog(dialog)
    // The page dialog names its parts: the search works on its page list.
    , m_pageList(dialog->findChild<QListWidget *>(QStringLiteral("vy_pagedialog_list"), Qt::FindDirectChildrenOnly))
{
    dialog->installEventFilter(this);
    if (m_pageList) {
        const QAbstractItemModel *rows = m_pageList->model();
        connect(rows, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex &, int first, int last) { pagesInserted(first, last); });
        connect(rows, &QAbstractItemModel::rowsRemoved, this, [this] {
            markDirty();
            scheduleRefresh();
        });
    }
    connect(dialog, &VyPageDialog::currentPageChanged, this, [this] {
        if (m_searching) {
            markCurrentPage();
        }
    });
}

ConfigDialogSearch::~ConfigDialogSearch()
{
    m_dialog->removeEventFilter(this);
}

bool ConfigDialogSearch::isFieldShown() const
{
    return m_field && !m_field->isHidden();
}

void ConfigDialogSearch::setFieldShown(bool shown)
{
    if (shown && !m_field) {
        createField();
    }
    if (!m_field) {
        return;
    }
    if (!shown) {
        // Ending the search runs the application's event filters, which may delete the dialog.
        const QPointer<ConfigDialogSearch> self(this);
        m_field->clear();
        if (!self || !m_field) {
            return;
        }
    }
    m_field->setVisible(shown);
    if (m_findAction) {
        m_findAction->setEnabled(shown);
    }
}

void ConfigDialogSearch::createField()
{
    m_field = new SettingsSearchField(m_dialog);
    m_field->setObjectName(QStringLiteral("vy_configdialog_search"));
    placeAbove(m_dialog, m_pageList, m_field);
    if (m_pageList) {
        // The list decides the column's width, at least the field's without text: the field
        // grows a clear button while it holds text, and the pages should not move for it.
        m_field->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        m_pageList->setSizePolicy(QSizePolicy::Preferred, m_pageList->sizePolicy().verticalPolicy());
        m_pageList->setMinimumWidth(qMax(m_pageList->minimumWidth(), m_field->sizeHint().width()));
        // Before the page list in the focus chain.
        QWidget::setTabOrder(m_pageList, m_field);
        QWidget::setTabOrder(m_field, m_pageList);

        m_noMatchNote = new QLabel(m_pageList);
        m_noMatchNote->setObjectName(QStringLiteral("vy_configdialog_nomatch"));
        m_noMatchNote->setTextFormat(Qt::PlainText); // the query is shown as typed
        m_noMatchNote->setAlignment(Qt::AlignCenter);
        m_noMatchNote->setWordWrap(true);
        // Dimmed as the command bar's note, so it follows palette changes.
        auto *dimmed = new QGraphicsOpacityEffect(m_noMatchNote);
        dimmed->setOpacity(0.5);
        m_noMatchNote->setGraphicsEffect(dimmed);
        m_noMatchNote->hide();
        auto *overList = new QVBoxLayout(m_pageList);
        overList->setSizeConstraint(QLayout::SetNoConstraint); // the note never widens the list
        overList->addWidget(m_noMatchNote);
    }
    connect(m_field, &QLineEdit::textChanged, this, &ConfigDialogSearch::applyQuery);
    connect(m_field, &SettingsSearchField::firstMatchRequested, this, &ConfigDialogSearch::focusFirstMatch);
    m_field->installEventFilter(this);

    m_findAction = new QAction(m_field);
    m_findAction->setShortcut(QKeySequence::Find);
    connect(m_findAction, &QAction::triggered, m_field, [this] {
        m_field->setFocus(Qt::ShortcutFocusReason);
        m_field->selectAll();
    });
    m_dialog->addAction(m_findAction);
    retranslate();
}

void ConfigDialogSearch::retranslate()
{
    if (!m_field) {
        return;
    }
    const QString name = vyi18nd("vyprefpanes5", "Search settings").toString();
    m_field->setPlaceholderText(name);
    m_field->setAccessibleName(name);
    updateNoMatchNote();
}

bool ConfigDialogSearch::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_dialog && event->type() == QEvent::LanguageChange) {
        markDirty(); // the pages translate their texts now
        retranslate();
    } else if (watched == m_field && event->type() == QEvent::FocusIn) {
        // Built before the first keystroke, once control returns to the event loop: the
        // focus also moves while the page dialog is in the middle of removing a page.
        QTimer::singleShot(0, this, &ConfigDialogSearch::ensureIndex);
    }
    return false;
}

void ConfigDialogSearch::markDirty()
{
    m_dirty = true;
}

void ConfigDialogSearch::ensureIndex()
{
    const QList<VyPageWidgetItem *> pages = m_dialog->pages();
    if (!m_dirty && m_index.pages().size() == pages.size()) {
        return;
    }
    const QList<VyConfigDialogManager *> found = m_dialog->findChildren<VyConfigDialogManager *>();
    m_index.build(pages, QList<const VyConfigDialogManager *>(found.cbegin(), found.cend()));
    for (VyPageWidgetItem *page : pages) {
        connect(page, &VyPageWidgetItem::changed, this, &ConfigDialogSearch::markDirty, Qt::UniqueConnection);
    }
    for (const SettingsSearchIndex::Setting &setting : m_index.settings()) {
        connect(setting.widget.data(), &QObject::destroyed, this, &ConfigDialogSearch::settingDestroyed,
                Qt::UniqueConnection);
    }
    m_dirty = false;
    m_actionsStale = true;
    if (m_searching) {
        // What was found is numbered by the index: find it again, show it once control returns.
        m_matches = m_index.match(m_field->text());
        scheduleRefresh();
    }
}

void ConfigDialogSearch::settingDestroyed(QObject *widget)
{
    if (QAction *action = m_actionOf.take(widget)) {
        action->setEnabled(false);
        m_retiredActions.append(action);
    }
    markDirty();
    scheduleRefresh();
}

void ConfigDialogSearch::pagesInserted(int first, int last)
{
    markDirty();
    if (m_searching) {
        // Hidden until the refresh knows whether they hold a match.
        for (int row = first; row <= last; ++row) {
            m_pageList->setRowHidden(row, true);
        }
        scheduleRefresh();
    }
}

void ConfigDialogSearch::scheduleRefresh()
{
    if (!m_searching || m_refreshPending) {
        return;
    }
    m_refreshPending = true;
    QTimer::singleShot(0, this, [this] {
        m_refreshPending = false;
        applyQuery();
    });
}

void ConfigDialogSearch::applyQuery()
{
    const QString query = m_field ? m_field->text() : QString();
    if (query.trimmed().isEmpty()) {
        endSearch();
        return;
    }
    if (!m_searching) {
        beginSearch();
    }
    ensureIndex();
    m_matches = m_index.match(query);
    showPagesFound();
    if (leavePageWithoutMatch()) {
        markCurrentPage();
    }
}

void ConfigDialogSearch::beginSearch()
{
    m_searching = true;
    if (m_pageList) {
        // The list keeps its width while rows come and go.
        m_listMinimumWidth = m_pageList->minimumWidth();
        const int width = m_pageList->isVisible() ? m_pageList->width() : m_pageList->sizeHint().width();
        m_pageList->setMinimumWidth(qMax(m_listMinimumWidth, width));
    }
}

void ConfigDialogSearch::endSearch()
{
    if (!m_searching) {
        return;
    }
    m_searching = false;
    m_matches = SettingsSearchIndex::Matches();
    if (m_pageList) {
        for (int row = 0; row < m_pageList->count(); ++row) {
            if (m_pageList->isRowHidden(row)) {
                m_pageList->setRowHidden(row, false);
            }
        }
        m_pageList->setMinimumWidth(m_listMinimumWidth);
    }
    updateNoMatchNote();
    markCurrentPage();
}

void ConfigDialogSearch::showPagesFound()
{
    if (!m_pageList) {
        return;
    }
    for (int row = 0; row < m_pageList->count(); ++row) {
        const bool hidden = row >= m_matches.pages.size() || !m_matches.pages.testBit(row);
        if (m_pageList->isRowHidden(row) != hidden) {
            m_pageList->setRowHidden(row, hidden);
        }
    }
    updateNoMatchNote();
}

void ConfigDialogSearch::updateNoMatchNote()
{
    if (!m_noMatchNote) {
        return;
    }
    const bool nothingFound = m_searching && m_matches.firstPage() < 0;
    if (nothingFound) {
        QString query = m_field->text().simplified();
        if (query.size() > noteQueryLength) {
            query = query.left(noteQueryLength - 1) + QChar(0x2026);
        }
        m_noMatchNote->setText(vyi18nd("vyprefpanes5", "No settings match \"%1\"").subs(query).toString());
    }
    m_noMatchNote->setVisible(nothingFound);
}

bool ConfigDialogSearch::leavePageWithoutMatch()
{
    const int current = m_index.pageIndex(m_dialog->currentPage());
    const int first = m_matches.firstPage();
    if (first < 0 || (current >= 0 && m_matches.pages.testBit(current))) {
        return true;
    }
    // The application's slots of currentPageChanged() may delete the dialog, and this with it.
    const QPointer<VyConfigDialog> dialog(m_dialog);
    m_dialog->setCurrentPage(m_index.pages().at(first).item);
    return dialog;
}

QList<QPointer<QWidget>> ConfigDialogSearch::foundOnCurrentPage() const
{
    QList<QPointer<QWidget>> found;
    const int page = m_searching ? m_index.pageIndex(m_dialog->currentPage()) : -1;
    const QVector<SettingsSearchIndex::Setting> &settings = m_index.settings();
    for (int index = 0; page >= 0 && index < settings.size() && index < m_matches.settings.size(); ++index) {
        if (settings.at(index).page == page && m_matches.settings.testBit(index) && settings.at(index).widget) {
            found.append(settings.at(index).widget);
        }
    }
    return found;
}

void ConfigDialogSearch::markCurrentPage()
{
    const QList<QPointer<QWidget>> wanted = foundOnCurrentPage();
    // Marking runs the application's event filters (a child is added), which may delete
    // widgets or the dialog: every widget is held through a guard, and so is this.
    const QPointer<ConfigDialogSearch> self(this);
    QSet<const QWidget *> stays;
    for (const QPointer<QWidget> &widget : wanted) {
        stays.insert(widget);
    }
    const QList<QPointer<QWidget>> before = m_marked;
    m_marked = wanted;
    for (const QPointer<QWidget> &widget : before) {
        if (widget && !stays.contains(widget)) {
            SearchMatchIndicator::setMarked(widget, false);
        }
        if (!self) {
            return;
        }
    }
    for (const QPointer<QWidget> &widget : wanted) {
        if (widget && !SearchMatchIndicator::isMarked(widget)) {
            SearchMatchIndicator::setMarked(widget, true);
        }
        if (!self) {
            return;
        }
    }
}

void ConfigDialogSearch::focusFirstMatch()
{
    if (m_dirty) {
        // Pages or texts changed since the last keystroke. Showing what is found runs the
        // application's slots, which may delete the dialog and this with it.
        const QPointer<ConfigDialogSearch> self(this);
        applyQuery();
        if (!self) {
            return;
        }
    }
    const QList<QPointer<QWidget>> found = foundOnCurrentPage();
    if (!found.isEmpty()) {
        revealSetting(found.first(), false);
    }
}

void ConfigDialogSearch::revealSetting(const QPointer<QWidget> &widget, bool flash)
{
    VyPageWidgetItem *page = widget ? pageHolding(m_dialog, widget) : nullptr;
    if (!page) {
        return;
    }
    // Every step runs the application's slots and event filters, which may delete the
    // widget, or the dialog and this with it.
    const QPointer<VyConfigDialog> dialog(m_dialog);
    const QPointer<VyPageWidgetItem> guardedPage(page);
    if (m_searching && m_field && m_pageList && m_pageList->isRowHidden(m_dialog->pages().indexOf(page))) {
        m_field->clear(); // the search hides the page: it ends
    }
    if (!dialog) {
        return;
    }
    if (m_dialog->isMinimized()) {
        m_dialog->showNormal();
    } else {
        m_dialog->show(); // the first show loads the settings
    }
    if (!dialog || !guardedPage) {
        return;
    }
    m_dialog->raise();
    m_dialog->activateWindow();
    m_dialog->setCurrentPage(guardedPage);
    if (!dialog || !widget) {
        return;
    }
    scrollIntoView(widget, m_dialog);
    focusTargetOf(widget)->setFocus(Qt::OtherFocusReason);
    if (flash && widget) {
        SearchMatchIndicator::flash(widget);
    }
}

QList<QAction *> ConfigDialogSearch::settingActions()
{
    ensureIndex();
    if (m_actionsStale) {
        rebuildActions();
    }
    QList<QAction *> actions;
    actions.reserve(m_actions.size());
    for (const QPointer<QAction> &action : qAsConst(m_actions)) {
        if (action) {
            actions.append(action);
        }
    }
    return actions;
}

void ConfigDialogSearch::rebuildActions()
{
    // Actions of settings that stay are kept, so a list handed out before still works.
    QHash<const QObject *, QPointer<QAction>> previous;
    previous.swap(m_actionOf);
    m_actions.clear();
    for (const SettingsSearchIndex::Setting &setting : m_index.settings()) {
        if (!setting.widget) {
            continue;
        }
        QPointer<QAction> action = previous.take(setting.widget);
        if (!action) {
            action = new QAction(m_dialog);
            connect(action, &QAction::triggered, this,
                    [this, target = setting.widget] { revealSetting(target, true); });
        }
        action->setText(actionText(setting.label));
        action->setToolTip(setting.toolTip);
        const VyPageWidgetItem *page = m_index.pages().at(setting.page).item;
        action->setIcon(page ? page->icon() : QIcon());
        m_actionOf.insert(setting.widget, action);
        m_actions.append(action);
    }
    // Whoever still holds the others is done with them once control returns to the event loop.
    for (const QPointer<QAction> &action : qAsConst(previous)) {
        if (action) {
            action->deleteLater();
        }
    }
    for (const QPointer<QAction> &action : qAsConst(m_retiredActions)) {
        if (action) {
            action->deleteLater();
        }
    }
    m_retiredActions.clear();
    m_actionsStale = false;
}
