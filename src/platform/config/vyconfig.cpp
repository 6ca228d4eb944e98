// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vyconfig.h"

#include "vyconfig_p.h"
#include "vyconfigfolders_p.h"
#include "vyconfiggroup.h"
#include "vyconfigparser_p.h"
#include "vyconfigrewriter_p.h"
#include "vyconfigvalue_p.h"
#include "vylogging.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace
{
QString globalsFileName()
{
    return QStringLiteral("vyglobals");
}

// Asked for at each call: with the application name "demo" the result is "demorc", so the name has
// to be set before a configuration without a file name is opened.
QString applicationFileName()
{
    return QCoreApplication::applicationName() + QStringLiteral("rc");
}

/** The copies of \a file in the folders of \a type other than the writable one, lowest priority first. */
QStringList systemCopies(const QString &file, QStandardPaths::StandardLocation type)
{
    QStringList copies;
    const QString writable = VyConfigFolders::writableLocation(type);
    const QStringList folders = VyConfigFolders::standardLocations(type);
    // Walked from the back, because each file parsed later overrides the earlier ones.
    for (auto it = folders.crbegin(); it != folders.crend(); ++it) {
        const QString candidate = *it + QLatin1Char('/') + file;
        // The writable copy is skipped here because the constructor adds it separately, as the
        // main file or as the globals layer. Missing files never become a layer.
        if (*it != writable && QFileInfo(candidate).isFile()) {
            copies.append(candidate);
        }
    }
    return copies;
}

void warnNotWritten(const QString &path, const QString &error)
{
    qCWarning(VYPREFPANES_LOG) << "Could not write the configuration file" << path << "-" << qUtf8Printable(error);
}

/**
 * True when \a locale reads back from "Key[locale]" as itself: brackets, '=' and line
 * breaks would end the key or the line, and a leading '$' would make it the entry's flags.
 */
bool isStorableLocale(const QString &locale)
{
    if (locale.startsWith(QLatin1Char('$'))) {
        return false;
    }
    return std::none_of(locale.cbegin(), locale.cend(), [](QChar c) {
        return c == QLatin1Char('[') || c == QLatin1Char(']') || c == QLatin1Char('=') || c == QLatin1Char('\n')
            || c == QLatin1Char('\r');
    });
}

void warnUnstorableLocale(const QString &locale, const QString &path)
{
    qCWarning(VYPREFPANES_LOG) << "Not using the locale" << locale << "for the configuration file" << path
                               << "- the name cannot be stored";
}

/**
 * The locale names translations of \a path are read for: those of \a locale, as
 * VyConfig::setLocale() takes it, else of the environment.
 */
QStringList readingLanguages(const QString &locale, const QString &path)
{
    // An empty name stands for the environment here, unlike in VyConfig::setLocale(), where it
    // leaves no candidates and so selects the untranslated values.
    if (locale.isEmpty()) {
        return VyConfigPrivate::environmentLanguages();
    }
    if (!isStorableLocale(locale)) {
        warnUnstorableLocale(locale, path);
        return VyConfigPrivate::environmentLanguages();
    }
    return VyConfigPrivate::localeCandidates(locale);
}

/** Reads \a path whole; a file that exists but cannot be read is logged and reads as empty. */
QByteArray readLogged(const QString &path, VyFileStamp *stamp)
{
    QByteArray bytes;
    QString error;
    if (!VyConfigFile::read(path, &bytes, stamp, &error)) {
        qCWarning(VYPREFPANES_LOG) << "Could not read the configuration file" << path << "-" << qUtf8Printable(error);
    }
    return bytes;
}
} // namespace

// Settles which files make up the configuration and in which order, then loads them. lowerFiles
// runs from weakest to strongest: system copies of the globals, the user's globals, then system
// copies of the file itself. The main file is parsed on top of them all.
VyConfigPrivate::VyConfigPrivate(const QString &file, VyConfig::OpenFlags mode, QStandardPaths::StandardLocation type)
    : name(file)
    , openFlags(mode)
    , locationType(type)
    , candidates(environmentLanguages())
{
    locale = candidates.isEmpty() ? QStringLiteral("C") : candidates.first();
    // An empty path marks a refused name. The object still works in memory, but load() skips the
    // main file and syncTarget() fails as soon as there is something to write.
    main.path = resolvePath(file, type);
    if (main.path.isEmpty()) {
        qCWarning(VYPREFPANES_LOG) << "Not opening the configuration file" << file
                                   << "- a relative name must stay inside the configuration folder";
    }
    const QString fileName = file.isEmpty() ? applicationFileName() : file;
    const bool cascade = mode & VyConfig::CascadeConfig;
    globals.path = resolvePath(globalsFileName(), QStandardPaths::GenericConfigLocation);
    // When the globals file itself is opened, it must not count twice, as a lower layer and as the
    // main file. The cleared path also makes targetFor() send Global writes to main.
    if (globals.path == main.path) {
        globals.path.clear();
    } else if (mode & VyConfig::IncludeGlobals) {
        if (cascade) {
            lowerFiles += systemCopies(globalsFileName(), QStandardPaths::GenericConfigLocation);
        }
        lowerFiles.append(globals.path);
    }
    // An absolute path names exactly one file, so just relative names have counterparts in the
    // system folders.
    if (cascade && QDir::isRelativePath(fileName) && !main.path.isEmpty()) {
        lowerFiles += systemCopies(fileName, type);
    }
    // No lock is taken for this call, since no other thread can know the object yet.
    load();
}

// Turns a file name into the path to use. An absolute name is cleaned, a relative one is placed in
// the writable folder of the type, and an empty one means the application's own file. Returns an
// empty string for a relative name with a ".." part.
QString VyConfigPrivate::resolvePath(const QString &file, QStandardPaths::StandardLocation type)
{
    const QString fileName = file.isEmpty() ? applicationFileName() : file;
    if (QDir::isAbsolutePath(fileName)) {
        return QDir::cleanPath(fileName);
    }
    // Whole path parts are compared, so "a..b" is accepted while "../b" and "a/../b" are refused.
    if (fileName.split(QLatin1Char('/')).contains(QLatin1String(".."))) {
        return QString();
    }
    return VyConfigFolders::writableLocation(type) + QLatin1Char('/') + fileName;
}

// Lists the names a translation may be stored under, most specific first. "de_DE.UTF-8@euro"
// splits into the base "de_DE" and the modifier "@euro" and gives "de_DE@euro", "de_DE",
// "de@euro", "de". A plain "de" gives just itself.
QStringList VyConfigPrivate::localeCandidates(const QString &locale)
{
    // language[_COUNTRY][.codeset][@modifier]; the codeset plays no part in the names.
    const int at = locale.indexOf(QLatin1Char('@'));
    const QString modifier = at >= 0 ? locale.mid(at) : QString();
    QString base = at >= 0 ? locale.left(at) : locale;
    const int codeset = base.indexOf(QLatin1Char('.'));
    if (codeset >= 0) {
        base.truncate(codeset);
    }
    // Tested after the codeset is cut off, so "C.UTF-8" counts as "C" too. An empty result means
    // that untranslated values are used.
    if (base.isEmpty() || base == QLatin1String("C") || base == QLatin1String("POSIX") || !isStorableLocale(locale)) {
        return QStringList();
    }
    const int underscore = base.indexOf(QLatin1Char('_'));
    const QString language = underscore > 0 ? base.left(underscore) : base;
    QStringList result;
    const auto add = [&result](const QString &candidate) {
        if (!result.contains(candidate)) {
            result.append(candidate);
        }
    };
    if (underscore > 0 && !modifier.isEmpty()) {
        add(base + modifier);
    }
    if (underscore > 0) {
        add(base);
    }
    if (!modifier.isEmpty()) {
        add(language + modifier);
    }
    add(language);
    return result;
}

// A non-empty LANGUAGE list decides alone; otherwise the first non-empty value of LC_ALL,
// LC_MESSAGES and LANG is the single name. Each name is expanded by localeCandidates() and the
// results are joined in order.
QStringList VyConfigPrivate::languageCandidates(const QString &language, const QString &lcAll,
                                                const QString &lcMessages, const QString &lang)
{
    QStringList names;
    if (!language.isEmpty()) {
        names = language.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    } else {
        for (const QString &value : { lcAll, lcMessages, lang }) {
            if (!value.isEmpty()) {
                names.append(value);
                break;
            }
        }
    }
    QStringList result;
    for (const QString &name : qAsConst(names)) {
        const QStringList variants = localeCandidates(name);
        for (const QString &variant : variants) {
            // The first occurrence keeps its rank: "de_AT:de_DE" gives "de_AT", "de", "de_DE", and
            // the second "de" is dropped.
            if (!result.contains(variant)) {
                result.append(variant);
            }
        }
    }
    return result;
}

QStringList VyConfigPrivate::environmentLanguages()
{
    return languageCandidates(qEnvironmentVariable("LANGUAGE"), qEnvironmentVariable("LC_ALL"),
                              qEnvironmentVariable("LC_MESSAGES"), qEnvironmentVariable("LANG"));
}

// Rebuilds the whole in-memory state from the files and then puts the pending changes back on top.
// Apart from the constructor, callers hold the lock for writing, because lower and data are
// replaced.
void VyConfigPrivate::load()
{
    // Node numbers may differ after a reload. The new generation invalidates every node number
    // that groupData() has cached.
    ++generation;
    lower = VyConfigData();
    for (int layer = 0; layer < lowerFiles.size(); ++layer) {
        const QString &path = lowerFiles.at(layer);
        VyFileStamp stamp;
        vyParseConfig(readLogged(path, &stamp), lower, layer, true, path);
        // syncTarget() compares this stamp with the file's later state to notice changes made by
        // others.
        if (path == globals.path) {
            globals.stamp = stamp;
        }
    }
    // Starting from a copy gives the groups of the lower layers the same node numbers in data as
    // in lower; groups added later get higher ones. restoreDefault() relies on this.
    data = lower;
    if (!main.path.isEmpty()) {
        vyParseConfig(readLogged(main.path, &main.stamp), data, userLayer(), false, main.path);
    }
    // Changes not yet written survive a reload this way. The last one applied wins, so transient
    // values hide persistent ones, and changes for the main file hide those for the globals.
    applyJournal(globals.journal);
    applyJournal(main.journal);
    applyJournal(transientChanges);
    // Translations are chosen last, when the files and journals have contributed all of theirs.
    data.resolveTranslations(candidates);
}

void VyConfigPrivate::applyJournal(const VyConfigJournal &journal)
{
    // Deletions go first, so that entries recorded for a deleted group remain. The other way round
    // they would be erased with it.
    for (int node = 0; node < journal.tree.size(); ++node) {
        if (journal.groups[size_t(node)].deleted) {
            applyGroupDeletion(journal.tree.path(node));
        }
    }
    for (const int node : journal.order) {
        // The journal numbers its groups in a tree of its own, so a node has to be carried over to
        // data by its path.
        const int target = data.groupForWrite(journal.tree.path(node));
        for (const VyConfigChange &change : journal.groups[size_t(node)].changes) {
            apply(target, change);
        }
    }
}

// Brings one recorded change into the loaded state. There are three cases: a value is stored, a
// whole key falls back to its default, or a single translation is removed. A null locale means the
// untranslated entry.
void VyConfigPrivate::apply(int node, const VyConfigChange &change)
{
    VyConfigGroupData &target = data.groups[size_t(node)];
    if (!change.deleted) {
        store(target, change);
    } else if (change.locale.isNull()) {
        restoreDefault(node, change.key);
    } else {
        target.entries.removeTranslation(change.key, change.locale);
    }
    const int position = target.entries.indexOf(change.key);
    // The key may be gone by now, when it was deleted and no lower layer has a default for it.
    if (position >= 0) {
        target.entries.resolveTranslation(position, candidates);
    }
    data.entriesChanged(node);
}

void VyConfigPrivate::store(VyConfigGroupData &target, const VyConfigChange &change)
{
    const int position = target.entries.insert(change.key);
    // Writing a translation leaves the untranslated value and its flags as they are.
    if (!change.locale.isNull()) {
        target.entries.setTranslation(position, change.locale, VyConfigText(change.value), userLayer());
        return;
    }
    VyConfigEntry &entry = target.entries.at(position);
    entry.value = VyConfigText(change.value);
    // Just the two flags kept here outlive a write. Expand follows the new value, so writing plain
    // text over an expandable entry turns expansion off.
    entry.flags = (entry.flags & (VyConfigEntry::HasDefault | VyConfigEntry::HasLocalized)) | VyConfigEntry::HasValue
        | (change.expand ? VyConfigEntry::Expand : 0);
    entry.layer = quint8(userLayer());
}

// Undoes the user's value of a key: the entry is removed and, where a lower layer has one, its
// value, flags, layer and translations are copied back. Without a default the key stays absent.
void VyConfigPrivate::restoreDefault(int node, const QString &key)
{
    VyConfigEntryTable &entries = data.groups[size_t(node)].entries;
    entries.removeKey(key);
    // A node beyond the size of lower belongs to a group that no lower layer has, so there is no
    // default to look for.
    if (node >= lower.tree.size()) {
        return;
    }
    const VyConfigEntryTable &below = lower.groups[size_t(node)].entries;
    const int defaultPosition = below.indexOf(key);
    // The table holds translations as rows of their own. Such a row can match the key text, but it
    // is not a default value.
    if (defaultPosition < 0 || (below.at(defaultPosition).flags & VyConfigEntry::IsTranslation)) {
        return;
    }
    const int position = entries.insert(key);
    VyConfigEntry &entry = entries.at(position);
    entry.value = below.at(defaultPosition).value;
    entry.flags = below.at(defaultPosition).flags & ~VyConfigEntry::HasLocalized;
    entry.layer = below.at(defaultPosition).layer;
    // The key text of a translation is the plain key, one separating character and then the
    // locale. For the key "Name" of 4 characters the locale starts at index 5.
    const int keySize = key.size();
    for (int t = below.at(defaultPosition).link; t >= 0; t = below.at(t).link) {
        entries.setTranslation(position, below.keyAt(t).mid(keySize + 1), below.at(t).value, below.at(t).layer);
    }
}

// Resets the group to what the lower layers hold, so defaults show again after a deletion. A group
// not in the tree needs no change in memory.
void VyConfigPrivate::applyGroupDeletion(QStringView group)
{
    const int node = data.tree.find(group);
    if (node < 0) {
        return;
    }
    // The top level holds its own entries only; any other group takes its subgroups along.
    if (node == 0) {
        data.resetGroup(node, lower);
    } else {
        data.tree.forSubtree(node, [this](int below) { data.resetGroup(below, lower); });
    }
}

// Finds a group, using the caller's cache to avoid the search by path. The caller holds the lock
// for as long as it uses the returned pointer. A hit does not compare the path, so one cache must
// serve one group path.
inline const VyConfigGroupData *VyConfigPrivate::groupData(const QString &path, std::atomic<quint64> *nodeCache) const
{
    if (nodeCache) {
        const quint64 cached = nodeCache->load(std::memory_order_relaxed);
        // The upper half of the cached number is the generation and the lower half the node plus
        // 1, which keeps 0 free for "nothing cached". Generation 3 and node 4 are stored as 3 *
        // 2^32 + 5.
        if (cached != 0 && quint32(cached >> 32) == generation) {
            return &data.groups[size_t(quint32(cached) - 1)];
        }
    }
    const int node = data.tree.find(path);
    // A miss is not cached, so a group created later is found by the next call.
    if (node < 0) {
        return nullptr;
    }
    if (nodeCache) {
        // Relaxed order is enough: both halves travel in one atomic value, and the groups
        // themselves are guarded by the lock.
        nodeCache->store(quint64(generation) << 32 | quint64(node + 1), std::memory_order_relaxed);
    }
    return &data.groups[size_t(node)];
}

bool VyConfigPrivate::lookup(const QString &group, const QString &key, bool localized, QString *value, quint8 *flags,
                             std::atomic<quint64> *nodeCache, std::atomic<int> *positionHint) const
{
    QReadLocker locker(&lock);
    const VyConfigGroupData *groupData = this->groupData(group, nodeCache);
    if (!groupData) {
        return false;
    }
    // Unlike the node cache, the hint carries no generation, so it is passed to indexOf() together
    // with the key. -1 stands for no hint.
    const int hint = positionHint ? positionHint->load(std::memory_order_relaxed) : -1;
    const int position = groupData->entries.indexOf(key, hint);
    if (position < 0) {
        return false;
    }
    if (positionHint) {
        positionHint->store(position, std::memory_order_relaxed);
    }
    return groupData->entries.readValue(position, localized, value, flags);
}

// The caller holds the lock. A lock on the whole configuration, on the group or on a named group
// above it counts. One on the top level's own entries does not reach the named groups, as node 0
// is tested for the empty name alone.
bool VyConfigPrivate::isGroupImmutable(const QString &group) const
{
    if (data.immutableLayer != VyConfigGroupData::notImmutable) {
        return true;
    }
    const auto locked = [this](int node) {
        return data.groups[size_t(node)].immutableLayer != VyConfigGroupData::notImmutable;
    };
    if (group.isEmpty()) {
        return locked(0);
    }
    // The group and every group it is nested in, from the top.
    int node = 0;
    bool immutable = false;
    vyForEachGroupPart(group, [&](QStringView part) {
        node = data.tree.child(node, part);
        immutable = node >= 0 && locked(node);
        // The walk ends at the first locked group, or at the first part that does not exist, since
        // nothing below it can be locked.
        return node >= 0 && !immutable;
    });
    return immutable;
}

// The caller holds the lock. A key that does not exist is changeable unless its group is locked.
bool VyConfigPrivate::isEntryImmutable(const QString &group, const QString &key) const
{
    if (isGroupImmutable(group)) {
        return true;
    }
    const VyConfigGroupData *groupData = data.group(group);
    const VyConfigEntry *entry = groupData ? groupData->entries.find(key) : nullptr;
    return entry && (entry->flags & VyConfigEntry::Immutable);
}

VyConfigTarget &VyConfigPrivate::targetFor(VyConfigBase::WriteConfigFlags flags)
{
    return (flags & VyConfigBase::Global) && !globals.path.isEmpty() ? globals : main;
}

// Without Persistent a change goes to the transient journal whatever the other flags say. sync()
// does not write that journal and isDirty() does not count it.
VyConfigJournal &VyConfigPrivate::journalFor(VyConfigBase::WriteConfigFlags flags)
{
    return (flags & VyConfigBase::Persistent) ? targetFor(flags).journal : transientChanges;
}

// Returns a null string for the untranslated entry, which is what apply() and store() test for.
// With a locale such as "C" there are no candidates, so a Localized write changes the untranslated
// value.
QString VyConfigPrivate::localeFor(VyConfigBase::WriteConfigFlags flags) const
{
    // The normalized name ("de_DE" for "de_DE.UTF-8"): the one that reads find.
    return (flags & VyConfigBase::Localized) && !candidates.isEmpty() ? candidates.first() : QString();
}

// Needs the lock for writing, because a refusal is noted in refusedWrite. The next sync() reports
// it and returns false.
bool VyConfigPrivate::isWriteAllowed(const QString &group, const QString &key)
{
    if (isEntryImmutable(group, key)) {
        qCDebug(VYPREFPANES_LOG) << "Not changing the immutable entry" << key << "of" << group << "in" << main.path;
        refusedWrite = true;
        return false;
    }
    return true;
}

void VyConfigPrivate::write(const QString &group, const QString &key, const QString &stored,
                            VyConfigBase::WriteConfigFlags flags, bool expand)
{
    QWriteLocker locker(&lock);
    if (!isWriteAllowed(group, key)) {
        return;
    }
    // Recorded even when the value is the one loaded: another process may have changed the
    // file since, and this write must win there.
    VyConfigChange change;
    change.key = key;
    change.locale = localeFor(flags);
    change.value = stored;
    change.expand = expand;
    // The change is kept twice: in the journal for the file, and in data so that reads see it at
    // once.
    journalFor(flags).record(group, change);
    apply(data.groupForWrite(group), change);
}

void VyConfigPrivate::remove(const QString &group, const QString &key, VyConfigBase::WriteConfigFlags flags)
{
    QWriteLocker locker(&lock);
    if (!isWriteAllowed(group, key)) {
        return;
    }
    // Recorded even for a key the loaded copy lacks: another process may have added it.
    VyConfigChange change;
    change.key = key;
    change.deleted = true;
    change.locale = localeFor(flags);
    // Without a locale the translations of the key go too; with one, that translation alone is
    // removed.
    change.dropTranslations = change.locale.isNull();
    journalFor(flags).record(group, change);
    apply(data.groupForWrite(group), change);
}

void VyConfigPrivate::removeGroup(const QString &group, VyConfigBase::WriteConfigFlags flags)
{
    QWriteLocker locker(&lock);
    if (isGroupImmutable(group)) {
        qCDebug(VYPREFPANES_LOG) << "Not deleting the immutable group" << group << "in" << main.path;
        refusedWrite = true;
        return;
    }
    // Recorded even when the loaded state lacks the group, in which case applyGroupDeletion() does
    // nothing.
    journalFor(flags).recordGroupDeletion(group);
    applyGroupDeletion(group);
}

// Merges the pending changes of one target into its file. Must be called without the lock, which
// it takes briefly at the start and the end, so that other threads can read and write during the
// file access. A failure leaves the journal in place for the next try.
bool VyConfigPrivate::syncTarget(VyConfigTarget &target, bool *reloadNeeded)
{
    VyConfigJournal journal;
    {
        QReadLocker locker(&lock);
        // With nothing to write the file is not even looked at, so changes made by others are not
        // noticed here.
        if (target.journal.isEmpty()) {
            return true;
        }
        journal = target.journal;
    }
    // Resolved first, so that the folder, the file lock, reading and writing all concern the file
    // behind a symbolic link.
    const QString path = VyConfigFile::resolvedTarget(target.path);
    QString error;
    if (path.isEmpty()) {
        warnNotWritten(target.path,
                       target.path.isEmpty() ? QStringLiteral("the name was refused")
                                             : QStringLiteral("too many levels of symbolic links"));
        return false;
    }
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        warnNotWritten(path, QStringLiteral("cannot create its folder"));
        return false;
    }
    VyConfigFile::Lock fileLock;
    // Taken before reading, so that another process using the same lock cannot write between the
    // read and the write below.
    if (!fileLock.acquire(path, VyConfigFile::lockTimeoutMs(), &error)) {
        warnNotWritten(path, error);
        return false;
    }
    QByteArray old;
    VyFileStamp current;
    // An unreadable file must end the attempt: treated as empty, it would be rewritten with the
    // journal's entries alone.
    if (!VyConfigFile::read(path, &old, &current, &error)) {
        warnNotWritten(path, error);
        return false;
    }
    VyConfigFile::removeOrphanedTemporaryFiles(path);
    // The journal is applied to the bytes just read, not to the loaded state, so entries that
    // others changed meanwhile are kept.
    const QByteArray updated = vyRewriteConfig(old, journal);
    VyFileStamp written = current;
    // Identical content is not written again, but a missing file is created even when the result
    // is empty.
    if ((updated != old || !current.exists) && !VyConfigFile::writeAtomically(path, updated, &written, &error)) {
        warnNotWritten(path, error);
        return false;
    }
    QWriteLocker locker(&lock);
    // The file differs from the one loaded, so the state in memory lacks somebody else's changes.
    if (current != target.stamp) {
        *reloadNeeded = true;
    }
    // Remembering the state after the own write keeps the next sync() from taking it for a foreign
    // change.
    target.stamp = written;
    // Another thread may have recorded changes since the journal was copied. It is then kept whole
    // and written again by the next sync(), as clearing it would lose them.
    if (target.journal.generation == journal.generation) {
        target.journal.clear();
    }
    return true;
}

bool VyConfigPrivate::sync()
{
    // Lets one sync() run at a time. It is taken before the lock, and syncTarget() and load()
    // depend on that order being kept.
    QMutexLocker syncLocker(&syncMutex);
    bool reload = false;
    bool refused = false;
    {
        // Entries written to the globals file sit in the user's layer until a reload puts
        // them where they belong.
        QWriteLocker locker(&lock);
        reload = !globals.journal.isEmpty();
        // Fetches and resets the flag in one step, so a refused change makes just one sync() fail.
        std::swap(refused, refusedWrite);
    }
    if (refused) {
        warnNotWritten(main.path, QStringLiteral("a change to an immutable group or entry was refused"));
    }
    // Both results are stored before they are combined: a failed main file must not keep the
    // globals from being written.
    const bool mainWritten = syncTarget(main, &reload);
    const bool globalsWritten = syncTarget(globals, &reload);
    if (reload) {
        QWriteLocker locker(&lock);
        // Journals that could not be written are applied again by load(), so a reload after a
        // failure loses no change.
        load();
    }
    return !refused && mainWritten && globalsWritten;
}

VyConfig::VyConfig(const QString &file, OpenFlags mode, QStandardPaths::StandardLocation type)
    : d_ptr(new VyConfigPrivate(file, mode, type))
{ }

// Reads a single entry straight from one file, without building a VyConfig: no globals, system
// copies or pending changes take part. Any failure, including an unreadable file, gives the
// default without a log message.
QString VyConfig::readGroupEntry(const QString &file, const QString &group, const QString &key, const QString &aDefault,
                                 const QString &locale)
{
    QByteArray bytes;
    qint64 lineOffset = 0;
    VyFileStamp stamp;
    QString error;
    const QString path = VyConfigPrivate::resolvePath(file, QStandardPaths::GenericConfigLocation);
    if (!VyConfigFile::readSection(path, group, &bytes, &lineOffset, &stamp, &error)) {
        return aDefault;
    }
    VyConfigGroupData section;
    vyParseConfigSection(bytes, section, path, lineOffset);
    const int position = section.entries.indexOf(key);
    if (position < 0) {
        return aDefault;
    }
    // A link of 0 or more leads to the first translation. The languages are worked out just for
    // entries that have one.
    if (section.entries.at(position).link >= 0) {
        section.entries.resolveTranslation(position, readingLanguages(locale, path));
    }
    QString stored;
    quint8 flags = 0;
    if (!section.entries.readValue(position, true, &stored, &flags)) {
        return aDefault;
    }
    return VyConfigValue::textOf(std::move(stored), flags & VyConfigEntry::Expand);
}

// Unsaved persistent changes are written here. The result cannot be returned, so a failed write
// shows in the log alone.
VyConfig::~VyConfig()
{
    if (isDirty()) {
        sync();
    }
}

QString VyConfig::name() const
{
    Q_D(const VyConfig);
    return d->name;
}

// Needs no lock, since the path is set in the constructor and stays the same. It is empty for a
// refused name, while name() still returns the name as given.
QString VyConfig::filePath() const
{
    Q_D(const VyConfig);
    return d->main.path;
}

VyConfig::OpenFlags VyConfig::openFlags() const
{
    Q_D(const VyConfig);
    return d->openFlags;
}

QStandardPaths::StandardLocation VyConfig::locationType() const
{
    Q_D(const VyConfig);
    return d->locationType;
}

// An unstorable name is logged and leaves the current locale in force.
void VyConfig::setLocale(const QString &locale)
{
    Q_D(VyConfig);
    if (!isStorableLocale(locale)) {
        warnUnstorableLocale(locale, d->main.path);
        return;
    }
    QWriteLocker locker(&d->lock);
    d->locale = locale;
    d->candidates = VyConfigPrivate::localeCandidates(locale);
    // The loaded data keeps the translations of all locales, so choosing anew is enough and no
    // file is read.
    d->data.resolveTranslations(d->candidates);
}

QString VyConfig::locale() const
{
    Q_D(const VyConfig);
    QReadLocker locker(&d->lock);
    return d->locale;
}

bool VyConfig::sync()
{
    Q_D(VyConfig);
    return d->sync();
}

bool VyConfig::isDirty() const
{
    Q_D(const VyConfig);
    QReadLocker locker(&d->lock);
    return !d->main.journal.isEmpty() || !d->globals.journal.isEmpty();
}

void VyConfig::reparseConfiguration()
{
    Q_D(VyConfig);
    QWriteLocker locker(&d->lock);
    // The journals have to be emptied first, because load() would apply them again.
    d->main.journal.clear();
    d->globals.journal.clear();
    d->transientChanges.clear();
    d->load();
}

// Holds no lock of its own, as isImmutable() takes it.
bool VyConfig::isWritable() const
{
    Q_D(const VyConfig);
    const QString target = VyConfigFile::resolvedTarget(d->main.path);
    return !isImmutable() && !target.isEmpty() && VyConfigFile::canWrite(target);
}

// Unsaved changes are dropped rather than written, and the files are read again.
void VyConfig::markAsClean()
{
    reparseConfiguration();
}

QStringList VyConfig::groupList() const
{
    Q_D(const VyConfig);
    QReadLocker locker(&d->lock);
    return d->data.childGroups(QString());
}

bool VyConfig::isImmutable() const
{
    Q_D(const VyConfig);
    QReadLocker locker(&d->lock);
    return d->data.immutableLayer != VyConfigGroupData::notImmutable;
}

QMap<QString, QString> VyConfig::entryMap(const QString &group) const
{
    return VyConfigGroup(this, group).entryMap();
}

bool VyConfig::hasGroupImpl(const QString &name) const
{
    Q_D(const VyConfig);
    QReadLocker locker(&d->lock);
    return d->data.groupExists(name);
}

VyConfigGroup VyConfig::groupImpl(const QString &name)
{
    return VyConfigGroup(this, name);
}

VyConfigGroup VyConfig::groupImpl(const QString &name) const
{
    return VyConfigGroup(this, name);
}

// removeGroup() takes the lock for writing, so none may be held here.
void VyConfig::deleteGroupImpl(const QString &name, WriteConfigFlags flags)
{
    Q_D(VyConfig);
    d->removeGroup(name, flags);
}

bool VyConfig::isGroupImmutableImpl(const QString &name) const
{
    Q_D(const VyConfig);
    // Locked here because the private function does not do it: that one also runs inside write()
    // and removeGroup(), where the lock is already held.
    QReadLocker locker(&d->lock);
    return d->isGroupImmutable(name);
}
