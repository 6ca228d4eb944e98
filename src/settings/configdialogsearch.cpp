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
#include <QEvent>
#include <QScrollArea>
#include <QSet>
#include <QTimer>

namespace
{
// Longer queries are cut in the note that nothing was found.
constexpr int noteQueryLength = 40;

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
{
    dialog->installEventFilter(this);
    const QList<VyPageWidgetItem *> pages = dialog->pages();
    for (VyPageWidgetItem *page : pages) {
        watchPage(page);
    }
    connect(dialog, &VyPageDialog::pageAdded, this, &ConfigDialogSearch::pageAdded);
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
    m_dialog->setPageListHeader(m_field);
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

void ConfigDialogSearch::watchPage(VyPageWidgetItem *page)
{
    connect(page, &VyPageWidgetItem::changed, this, &ConfigDialogSearch::markDirty);
    // The dialog takes a page out of its list when the page goes, whoever deletes it.
    connect(page, &QObject::destroyed, this, [this] {
        markDirty();
        scheduleRefresh();
    });
}

void ConfigDialogSearch::pageAdded(VyPageWidgetItem *page)
{
    watchPage(page);
    markDirty();
    if (m_searching) {
        // Hidden until the refresh knows whether it holds a match.
        m_dialog->setPageHidden(page, true);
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
    m_searching = true;
    ensureIndex();
    m_matches = m_index.match(query);
    showPagesFound();
    if (leavePageWithoutMatch()) {
        markCurrentPage();
    }
}

void ConfigDialogSearch::endSearch()
{
    if (!m_searching) {
        return;
    }
    m_searching = false;
    m_matches = SettingsSearchIndex::Matches();
    const QList<VyPageWidgetItem *> pages = m_dialog->pages();
    for (VyPageWidgetItem *page : pages) {
        m_dialog->setPageHidden(page, false);
    }
    updateNoMatchNote();
    markCurrentPage();
}

void ConfigDialogSearch::showPagesFound()
{
    const QList<VyPageWidgetItem *> pages = m_dialog->pages();
    for (int index = 0; index < pages.size(); ++index) {
        m_dialog->setPageHidden(pages.at(index), index >= m_matches.pages.size() || !m_matches.pages.testBit(index));
    }
    updateNoMatchNote();
}

void ConfigDialogSearch::updateNoMatchNote()
{
    QString note;
    if (m_searching && m_matches.firstPage() < 0) {
        QString query = m_field->text().simplified();
        if (query.size() > noteQueryLength) {
            query = query.left(noteQueryLength - 1) + QChar(0x2026);
        }
        note = vyi18nd("vyprefpanes5", "No settings match \"%1\"").subs(query).toString();
    }
    m_dialog->setPageListPlaceholderText(note);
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
    if (m_searching && m_field && m_dialog->isPageHidden(page)) {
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
