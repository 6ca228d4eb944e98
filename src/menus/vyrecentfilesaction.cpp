// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vyrecentfilesaction_p.h"

#include "disposablemenu_p.h"

#include <vyconfig.h>
#include <vyconfiggroup.h>
#include <vylocalizedstring.h>

#include <QActionGroup>
#include <QDir>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QIcon>
#include <QMenu>
#include <QMimeDatabase>
#include <QScreen>
#include <QSet>

#include <algorithm>
#include <limits>

namespace
{
// Maintains a submenu of recently used documents, with the newest on top and a configurable
// maximum. Each document is a record in a vector ordered from oldest to newest, paired with a menu
// item, and the two are added and removed together. Adding an address drops its earlier record,
// evicts the oldest one if the list is full and puts a new item on top. A placeholder, a separator
// and a clear command sit in the same menu and are shown or hidden depending on whether the list
// is empty. Loading and saving use numbered configuration keys, with 1 for the oldest document.
constexpr char translationDomain[] = "vyprefpanes5";

QString fileKey(int number)
{
    return QStringLiteral("File%1").arg(number);
}

QString nameKey(int number)
{
    return QStringLiteral("Name%1").arg(number);
}

// The group the entries live in: "<default>" stands for "RecentFiles" of the same file.
VyConfigGroup entriesGroup(const VyConfigGroup &config)
{
    if (config.name() == QLatin1String("<default>")) {
        return VyConfigGroup(config.config(), QStringLiteral("RecentFiles"));
    }
    return config;
}

bool isTemporaryFile(const QUrl &url)
{
    // Remote addresses are never temporary, whatever their path looks like.
    if (!url.isLocalFile()) {
        return false;
    }
    // Inside the folder, not merely beside it: "/tmp" holds "/tmp/a", not "/tmpdocs/a".
    QString temp = QDir::tempPath();
    if (!temp.endsWith(QLatin1Char('/'))) {
        temp += QLatin1Char('/');
    }
    return url.toLocalFile().startsWith(temp);
}

// Three quarters of the narrowest screen's available width; unlimited without a screen.
qint64 titleWidthLimit()
{
    // Without a screen the limit stays at the largest int, so sensibleTitle() returns titles
    // whole.
    qint64 limit = std::numeric_limits<int>::max();
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (const QScreen *screen : screens) {
        limit = std::min<qint64>(limit, screen->availableGeometry().width() * 3 / 4);
    }
    return limit;
}

// "name [address]", each part elided in the middle when the whole is too wide for the
// screen: the name gets three quarters of the room, the address the rest. Without a name,
// the address alone, with the same share.
QString sensibleTitle(const QString &name, const QString &address)
{
    const QString title = name.isEmpty() ? address : name + QLatin1String(" [") + address + QLatin1Char(']');
    const QFontMetrics metrics { QFont() };
    const qint64 limit = titleWidthLimit();
    if (metrics.boundingRect(title).width() <= limit) {
        return title;
    }
    const int nameWidth = int(limit * 3 / 4);
    const QString shortAddress = metrics.elidedText(address, Qt::ElideMiddle, int(limit - nameWidth));
    if (name.isEmpty()) {
        return shortAddress;
    }
    return metrics.elidedText(name, Qt::ElideMiddle, nameWidth) + QLatin1String(" [") + shortAddress + QLatin1Char(']');
}

QAction *newMenuAction(const QString &text, const QString &objectName, QObject *parent)
{
    auto *action = new QAction(text, parent);
    action->setObjectName(objectName);
    return action;
}
} // namespace

VyRecentFilesActionPrivate::VyRecentFilesActionPrivate(VyRecentFilesAction *q)
    : q_ptr(q)
{ }

VyRecentFilesActionPrivate::~VyRecentFilesActionPrivate() = default;

void VyRecentFilesActionPrivate::init()
{
    Q_Q(VyRecentFilesAction);
    delete q->menu();
    auto *menu = new DisposableMenu;
    q->setMenu(menu);
    q->setToolBarMode(VySelectAction::MenuMode);

    // Children of the action, not of the menu: they live as long as these pointers.
    noEntriesAction =
        newMenuAction(vyi18nd(translationDomain, "No Entries").toString(), QStringLiteral("no_entries"), q);
    noEntriesAction->setEnabled(false);
    menu->addAction(noEntriesAction);

    clearSeparator = newMenuAction(QString(), QStringLiteral("separator"), q);
    clearSeparator->setSeparator(true);
    clearSeparator->setVisible(false);
    menu->addAction(clearSeparator);

    clearAction = newMenuAction(vyi18nd(translationDomain, "Clear List").toString(), QStringLiteral("clear_action"), q);
    clearAction->setIcon(QIcon::fromTheme(QStringLiteral("edit-clear-history")));
    clearAction->setShortcut(QKeySequence());
    QObject::connect(clearAction, &QAction::triggered, q, &VyRecentFilesAction::clear);
    clearAction->setVisible(false);
    menu->addAction(clearAction);

    q->setEnabled(false);
    QObject::connect(q, qOverload<QAction *>(&VySelectAction::triggered), q,
                     [this](QAction *item) { itemTriggered(item); });
}

VyRecentFilesActionPrivate::EntryList::iterator VyRecentFilesActionPrivate::findByAction(const QAction *action)
{
    return entryOfItem.value(action, entries.end());
}

VyRecentFilesActionPrivate::EntryList::iterator VyRecentFilesActionPrivate::findByUrl(const QUrl &url)
{
    // An address that addAction() listed more than once counts by its oldest entry: the
    // hash gives the entries of a key newest first, and they were added in list order.
    EntryList::iterator oldest = entries.end();
    for (auto found = entriesOfUrl.constFind(url); found != entriesOfUrl.cend() && found.key() == url; ++found) {
        oldest = found.value();
    }
    return oldest;
}

void VyRecentFilesActionPrivate::appendEntry(QAction *item, const QUrl &url, const QString &name)
{
    const auto entry = entries.insert(entries.end(), RecentEntry { item, url, name });
    entryOfItem.insert(item, entry);
    entriesOfUrl.insert(url, entry);
}

void VyRecentFilesActionPrivate::eraseEntry(EntryList::iterator entry)
{
    entryOfItem.remove(entry->action);
    entriesOfUrl.remove(entry->url, entry);
    entries.erase(entry);
}

void VyRecentFilesActionPrivate::removeEntry(EntryList::iterator entry)
{
    Q_Q(VyRecentFilesAction);
    QAction *item = entry->action;
    eraseEntry(entry);
    // Later: the item may be the one being triggered, which Qt goes on using after the
    // slots of urlSelected() (that typically add the picked address again) ran.
    q->VySelectAction::removeAction(item);
    item->deleteLater();
}

void VyRecentFilesActionPrivate::clearEntries()
{
    Q_Q(VyRecentFilesAction);
    // As the base class's clear(), but the items go later, as in removeEntry().
    const QList<QAction *> items = q->selectableActionGroup()->actions();
    for (QAction *item : items) {
        q->VySelectAction::removeAction(item);
        item->deleteLater();
    }
    entries.clear();
    entryOfItem.clear();
    entriesOfUrl.clear();
    showEmptyLook(true);
}

void VyRecentFilesActionPrivate::showEmptyLook(bool empty)
{
    Q_Q(VyRecentFilesAction);
    noEntriesAction->setVisible(empty);
    clearSeparator->setVisible(!empty);
    clearAction->setVisible(!empty);
    q->setEnabled(!empty);
}

void VyRecentFilesActionPrivate::itemTriggered(const QAction *item)
{
    Q_Q(VyRecentFilesAction);
    const auto entry = findByAction(item);
    if (entry != entries.end()) {
        // A copy: the receiver typically re-adds the address, which deletes this entry.
        const QUrl url = entry->url;
        Q_EMIT q->urlSelected(url);
    }
}

void VyRecentFilesActionPrivate::releaseMenu()
{
    Q_Q(VyRecentFilesAction);
    QMenu *menu = q->menu();
    if (DisposableMenu::isInUse(menu)) {
        // Qt may still be triggering one of the items (an entry, or "Clear List") and hands
        // it to the triggered() signal of each menu it was picked through afterwards: the
        // items stay alive with the menu, which goes once Qt is done with it.
        QActionGroup *group = q->selectableActionGroup();
        const QList<QAction *> items = group->findChildren<QAction *>(QString(), Qt::FindDirectChildrenOnly);
        for (QAction *item : items) {
            group->removeAction(item);
            item->setParent(menu);
        }
        for (QAction *item : { noEntriesAction, clearSeparator, clearAction }) {
            item->setParent(menu);
        }
    }
    DisposableMenu::dispose(menu);
}

VyRecentFilesAction::VyRecentFilesAction(QObject *parent)
    : VySelectAction(parent)
    , d_ptr(new VyRecentFilesActionPrivate(this))
{
    d_ptr->init();
}

VyRecentFilesAction::VyRecentFilesAction(const QString &text, QObject *parent)
    : VyRecentFilesAction(parent)
{
    setText(text);
}

VyRecentFilesAction::VyRecentFilesAction(const QIcon &icon, const QString &text, QObject *parent)
    : VyRecentFilesAction(parent)
{
    setIcon(icon);
    setText(text);
}

VyRecentFilesAction::~VyRecentFilesAction()
{
    Q_D(VyRecentFilesAction);
    d->releaseMenu();
}

// The address must not be a reference into the list: removeUrl() may destroy that record while the
// address is still needed below.
void VyRecentFilesAction::addUrl(const QUrl &url, const QString &name)
{
    Q_D(VyRecentFilesAction);
    // With a maximum of 0 the size test below would hold for an empty list and try to remove an
    // entry that doesn't exist.
    if (d->maxItems == 0 || isTemporaryFile(url)) {
        return;
    }
    // Comes before the size test, so using a listed document again costs no other its place. In a
    // full list of 10 this leaves 9 and nothing is evicted, while a new address pushes out the
    // oldest.
    removeUrl(url);
    if (int(d->entries.size()) >= d->maxItems) {
        d->removeEntry(d->entries.begin());
    }
    const QString address = url.toDisplayString(QUrl::PreferLocalFile);
    // Decoded for display: a last path part of "a%20b.txt" becomes "a b.txt".
    const QString entryName = name.isEmpty() ? url.fileName(QUrl::FullyDecoded) : name;
    d->showEmptyLook(false);
    auto *item = new QAction(sensibleTitle(entryName, address), selectableActionGroup());
    addAction(item, url, entryName);
}

void VyRecentFilesAction::addAction(QAction *action, const QUrl &url, const QString &name)
{
    Q_D(VyRecentFilesAction);
    const QMimeType mimeType =
        QMimeDatabase().mimeTypeForFile(url.path(QUrl::FullyDecoded), QMimeDatabase::MatchExtension);
    if (!mimeType.isDefault()) {
        // The type's own icon, else its generic one (text-x-generic...), which more themes have.
        action->setIcon(QIcon::fromTheme(mimeType.iconName(), QIcon::fromTheme(mimeType.genericIconName())));
    }
    const QMenu *submenu = menu();
    insertAction(submenu && !submenu->actions().isEmpty() ? submenu->actions().first() : nullptr, action);
    d->appendEntry(action, url, name);
}

QAction *VyRecentFilesAction::removeAction(QAction *action)
{
    Q_D(VyRecentFilesAction);
    const auto entry = d->findByAction(action);
    if (entry != d->entries.end()) {
        d->eraseEntry(entry);
    }
    return VySelectAction::removeAction(action);
}

void VyRecentFilesAction::removeUrl(const QUrl &url)
{
    Q_D(VyRecentFilesAction);
    const auto entry = d->findByUrl(url);
    if (entry != d->entries.end()) {
        d->removeEntry(entry);
    }
}

QList<QUrl> VyRecentFilesAction::urls() const
{
    Q_D(const VyRecentFilesAction);
    QList<QUrl> result;
    result.reserve(int(d->entries.size()));
    // Walks backwards to list the newest first, as the menu does.
    for (auto entry = d->entries.crbegin(); entry != d->entries.crend(); ++entry) {
        result.append(entry->url);
    }
    return result;
}

int VyRecentFilesAction::maxItems() const
{
    Q_D(const VyRecentFilesAction);
    return d->maxItems;
}

void VyRecentFilesAction::setMaxItems(int max)
{
    Q_D(VyRecentFilesAction);
    // A negative maximum counts as 0. Lowering it from 10 to 3 with five documents listed removes
    // the two oldest.
    d->maxItems = std::max(0, max);
    while (int(d->entries.size()) > d->maxItems) {
        d->removeEntry(d->entries.begin());
    }
}

void VyRecentFilesAction::clear()
{
    Q_D(VyRecentFilesAction);
    d->clearEntries();
    // Emitted here and not in clearEntries(), so loading a list doesn't announce that it was
    // cleared.
    Q_EMIT recentListCleared();
}

void VyRecentFilesAction::loadEntries(const VyConfigGroup &config)
{
    Q_D(VyRecentFilesAction);
    d->clearEntries();
    const VyConfigGroup group = entriesGroup(config);
    QSet<QUrl> loaded;
    // Counting upwards restores the order, as each item lands above the one before. Missing
    // numbers are skipped, and with a maximum of 0 nothing is read.
    for (int number = 1; number <= d->maxItems; ++number) {
        const QString value = group.readPathEntry(fileKey(number), QString());
        if (value.isEmpty()) {
            continue;
        }
        const QUrl url = QUrl::fromUserInput(value);
        // Of two equal addresses the lower number wins, so each has one record, which findByUrl()
        // relies on to find the right one.
        if (loaded.contains(url)) {
            continue;
        }
        loaded.insert(url);
        // A missing name falls back to the last part of the address.
        const QString name = group.readPathEntry(nameKey(number), url.fileName(QUrl::FullyDecoded));
        auto *item = new QAction(sensibleTitle(name, value), selectableActionGroup());
        addAction(item, url, name);
    }
    // clearEntries() has already set the empty look, which stays if nothing was loaded.
    if (!d->entries.empty()) {
        d->showEmptyLook(false);
    }
}

void VyRecentFilesAction::saveEntries(const VyConfigGroup &config)
{
    Q_D(VyRecentFilesAction);
    VyConfigGroup group = entriesGroup(config);
    // Removes earlier keys first. If five documents were stored and three are left, File4 and
    // File5 would otherwise come back at the next load. For the default group, entriesGroup() has
    // switched to "RecentFiles", so the application's other default keys aren't deleted.
    group.deleteGroup();
    int number = 1;
    for (const RecentEntry &entry : d->entries) {
        group.writePathEntry(fileKey(number), entry.url.toDisplayString(QUrl::PreferLocalFile));
        group.writePathEntry(nameKey(number), entry.name);
        ++number;
    }
}
