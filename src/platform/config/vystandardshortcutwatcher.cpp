// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vystandardshortcutwatcher.h"

#include "vystandardshortcut_p.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QPointer>
#include <QThread>
#include <QVector>

namespace
{
// The folder itself if it exists, else its nearest existing ancestor: watching that one
// tells when the folder is made.
QString nearestExistingFolder(const QString &folder)
{
    QDir dir(folder);
    while (!dir.exists() && !dir.isRoot()) {
        if (!dir.cdUp()) {
            break;
        }
    }
    return dir.absolutePath();
}
} // namespace

class VyStandardShortcutWatcherPrivate
{
public:
    explicit VyStandardShortcutWatcherPrivate(VyStandardShortcutWatcher *q)
        : q_ptr(q)
    { }

    void startWatching();
    /** Watches the shortcut files that exist and their folders; paths no longer wanted are dropped. */
    void watchCurrentFiles();
    /** Announces every identifier whose keys differ from what was announced last. */
    void filesChanged();

    VyStandardShortcutWatcher *q_ptr;
    Q_DECLARE_PUBLIC(VyStandardShortcutWatcher)

    QPointer<QFileSystemWatcher> files; // a child of the watcher
    // The keys last announced (or found when watching began), indexed by identifier.
    QVector<QList<QKeySequence>> announced;
};

void VyStandardShortcutWatcherPrivate::startWatching()
{
    Q_Q(VyStandardShortcutWatcher);
    const QCoreApplication *application = QCoreApplication::instance();
    // The files are watched through the event loop of the application's thread.
    if (!application || QThread::currentThread() != application->thread()) {
        return;
    }
    announced = StandardShortcutFiles::currentShortcuts();
    files = new QFileSystemWatcher(q);
    QObject::connect(files, &QFileSystemWatcher::fileChanged, q, [this] { filesChanged(); });
    QObject::connect(files, &QFileSystemWatcher::directoryChanged, q, [this] { filesChanged(); });
    watchCurrentFiles();
}

void VyStandardShortcutWatcherPrivate::watchCurrentFiles()
{
    // Writers replace a file by rename, which ends the watch on the file itself: the
    // folder's change then tells, and the new file is watched again.
    QStringList wanted;
    const QStringList globals = StandardShortcutFiles::globalsFiles();
    for (const QString &file : globals) {
        const QFileInfo info(file);
        if (info.isFile()) {
            wanted.append(file);
        }
        wanted.append(nearestExistingFolder(info.absolutePath()));
    }
    wanted.removeDuplicates();

    const QStringList watched = files->files() + files->directories();
    QStringList unwanted;
    for (const QString &path : watched) {
        if (!wanted.contains(path)) {
            unwanted.append(path);
        }
    }
    QStringList missing;
    for (const QString &path : qAsConst(wanted)) {
        if (!watched.contains(path)) {
            missing.append(path);
        }
    }
    if (!unwanted.isEmpty()) {
        files->removePaths(unwanted);
    }
    if (!missing.isEmpty()) {
        files->addPaths(missing);
    }
}

void VyStandardShortcutWatcherPrivate::filesChanged()
{
    Q_Q(VyStandardShortcutWatcher);
    watchCurrentFiles();
    const QVector<QList<QKeySequence>> now = StandardShortcutFiles::currentShortcuts();
    for (int id = VyStandardShortcut::AccelNone + 1; id < now.size(); ++id) {
        // A slot may save a shortcut meanwhile: that announcement updates announced first.
        if (now.at(id) != announced.value(id)) {
            Q_EMIT q->shortcutChanged(VyStandardShortcut::StandardShortcut(id), now.at(id));
        }
    }
}

VyStandardShortcutWatcher::VyStandardShortcutWatcher(QObject *parent)
    : QObject(parent)
    , d_ptr(new VyStandardShortcutWatcherPrivate(this))
{
    Q_D(VyStandardShortcutWatcher);
    // Queued connections and QSignalSpy need the argument types by name.
    qRegisterMetaType<VyStandardShortcut::StandardShortcut>();
    qRegisterMetaType<QList<QKeySequence>>();
    // Whatever announces a change, saveShortcut() included, is what actions now show.
    connect(this, &VyStandardShortcutWatcher::shortcutChanged, this,
            [d](VyStandardShortcut::StandardShortcut id, const QList<QKeySequence> &shortcut) {
                if (id >= 0 && id < d->announced.size()) {
                    d->announced[id] = shortcut;
                }
            });
    d->startWatching();
}

VyStandardShortcutWatcher::~VyStandardShortcutWatcher() = default;
