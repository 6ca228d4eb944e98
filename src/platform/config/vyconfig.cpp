#include "vyconfig.h"

#include "vyconfig_p.h"
#include "vyconfiggroup.h"
#include "vyconfigvalue_p.h"
#include "vylogging.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace
{
QString globalsFileName()
{
    return QStringLiteral("vyglobals");
}

QString applicationFileName()
{
    return QCoreApplication::applicationName() + QStringLiteral("rc");
}

/** The copies of \a file in the folders of \a type other than the writable one, lowest priority first. */
QStringList systemCopies(const QString &file, QStandardPaths::StandardLocation type)
{
    QStringList copies;
    const QString writable = QStandardPaths::writableLocation(type);
    const QStringList folders = QStandardPaths::standardLocations(type);
    for (auto it = folders.crbegin(); it != folders.crend(); ++it) {
        const QString candidate = *it + QLatin1Char('/') + file;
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

VyConfigPrivate::VyConfigPrivate(const QString &file, VyConfig::OpenFlags mode, QStandardPaths::StandardLocation type)
    : name(file)
    , openFlags(mode)
    , locationType(type)
    , locale(QLocale().name())
    , candidates(localeCandidates(locale))
{
    main.path = resolvePath(file, type);
    const QString fileName = file.isEmpty() ? applicationFileName() : file;
    const bool cascade = mode & VyConfig::CascadeConfig;
    globals.path = resolvePath(globalsFileName(), QStandardPaths::GenericConfigLocation);
    if (globals.path == main.path) {
        globals.path.clear();
    } else if (mode & VyConfig::IncludeGlobals) {
        if (cascade) {
            lowerFiles += systemCopies(globalsFileName(), QStandardPaths::GenericConfigLocation);
        }
        lowerFiles.append(globals.path);
    }
    if (cascade && QDir::isRelativePath(fileName)) {
        lowerFiles += systemCopies(fileName, type);
    }
    load();
}

QString VyConfigPrivate::resolvePath(const QString &file, QStandardPaths::StandardLocation type)
{
    const QString fileName = file.isEmpty() ? applicationFileName() : file;
    if (QDir::isAbsolutePath(fileName)) {
        return QDir::cleanPath(fileName);
    }
    return QStandardPaths::writableLocation(type) + QLatin1Char('/') + fileName;
}

QStringList VyConfigPrivate::localeCandidates(const QString &locale)
{
    QString base = locale;
    const int codeset = base.indexOf(QLatin1Char('.'));
    if (codeset >= 0) {
        const int modifier = base.indexOf(QLatin1Char('@'), codeset);
        base = base.left(codeset) + (modifier >= 0 ? base.mid(modifier) : QString());
    }
    if (base.isEmpty() || base == QLatin1String("C") || base == QLatin1String("POSIX")) {
        return QStringList();
    }
    QStringList result { base };
    const int at = base.indexOf(QLatin1Char('@'));
    const QString plain = at >= 0 ? base.left(at) : base;
    if (plain != base) {
        result.append(plain);
    }
    const int underscore = plain.indexOf(QLatin1Char('_'));
    if (underscore > 0) {
        result.append(plain.left(underscore));
    }
    return result;
}

void VyConfigPrivate::load()
{
    lower = VyConfigData();
    for (int layer = 0; layer < lowerFiles.size(); ++layer) {
        const QString &path = lowerFiles.at(layer);
        VyFileStamp stamp;
        vyParseConfig(readLogged(path, &stamp), lower, layer, true, path);
        if (path == globals.path) {
            globals.stamp = stamp;
        }
    }
    data = lower;
    vyParseConfig(readLogged(main.path, &main.stamp), data, userLayer(), false, main.path);
    applyJournal(globals.journal);
    applyJournal(main.journal);
    applyJournal(transientChanges);
    data.resolveTranslations(candidates);
}

void VyConfigPrivate::applyJournal(const VyConfigJournal &journal)
{
    for (const QString &deleted : journal.deletedGroups) {
        applyGroupDeletion(deleted);
    }
    for (const QString &group : journal.groupOrder) {
        const QVector<VyConfigChange> changes = journal.groups.value(group).changes;
        for (const VyConfigChange &change : changes) {
            apply(group, change);
        }
    }
}

void VyConfigPrivate::apply(const QString &group, const VyConfigChange &change)
{
    VyConfigGroupData &target = data.groupForWrite(group);
    if (!change.deleted) {
        store(target, change);
    } else if (change.locale.isNull()) {
        restoreDefault(group, target, change.key);
    } else {
        removeTranslation(target, change.key, change.locale);
    }
    data.resolveTranslation(target, change.key, candidates);
}

void VyConfigPrivate::store(VyConfigGroupData &target, const VyConfigChange &change)
{
    if (!change.locale.isNull()) {
        vySetTranslation(target.translations[change.key], change.locale, change.value, userLayer());
        target.entries.insert(change.key);
        return;
    }
    VyConfigEntry &entry = target.entries.insert(change.key);
    entry.value = change.value;
    entry.flags = (entry.flags & (VyConfigEntry::HasDefault | VyConfigEntry::HasLocalized)) | VyConfigEntry::HasValue
        | (change.expand ? VyConfigEntry::Expand : 0);
    entry.layer = quint8(userLayer());
}

void VyConfigPrivate::restoreDefault(const QString &group, VyConfigGroupData &target, const QString &key)
{
    target.removeKey(key);
    const auto below = lower.groups.constFind(group);
    const VyConfigEntry *defaultEntry = below == lower.groups.cend() ? nullptr : below->entries.find(key);
    if (defaultEntry) {
        target.entries.insert(key) = *defaultEntry;
        if (below->translations.contains(key)) {
            target.translations.insert(key, below->translations.value(key));
        }
    }
}

void VyConfigPrivate::removeTranslation(VyConfigGroupData &target, const QString &key, const QString &language)
{
    auto variants = target.translations.find(key);
    if (variants != target.translations.end()) {
        variants->erase(std::remove_if(variants->begin(), variants->end(),
                                       [&](const VyConfigTranslation &t) { return t.locale == language; }),
                        variants->end());
    }
    const VyConfigEntry *entry = target.entries.find(key);
    if (entry && !(entry->flags & VyConfigEntry::HasValue)
        && (variants == target.translations.end() || variants->isEmpty())) {
        target.removeKey(key);
    }
}

void VyConfigPrivate::applyGroupDeletion(const QString &group)
{
    for (auto it = data.groups.begin(); it != data.groups.end();) {
        it = vyConfigPathWithin(it.key(), group) ? data.groups.erase(it) : std::next(it);
    }
    for (auto it = lower.groups.cbegin(); it != lower.groups.cend(); ++it) {
        if (vyConfigPathWithin(it.key(), group)) {
            data.groups.insert(it.key(), it.value());
        }
    }
}

bool VyConfigPrivate::lookup(const QString &group, const QString &key, bool localized, QString *value,
                             quint8 *flags) const
{
    QReadLocker locker(&lock);
    const auto groupData = data.groups.constFind(group);
    if (groupData == data.groups.cend()) {
        return false;
    }
    const VyConfigEntry *entry = groupData->entries.find(key);
    if (!entry) {
        return false;
    }
    if (localized && (entry->flags & VyConfigEntry::HasLocalized)) {
        *value = groupData->localized.value(key);
    } else if (entry->flags & VyConfigEntry::HasValue) {
        *value = entry->value;
    } else {
        return false;
    }
    *flags = entry->flags;
    return true;
}

bool VyConfigPrivate::isGroupImmutable(const QString &group) const
{
    if (data.immutableLayer != VyConfigGroupData::notImmutable) {
        return true;
    }
    QString path = group;
    for (;;) {
        const auto groupData = data.groups.constFind(path);
        if (groupData != data.groups.cend() && groupData->immutableLayer != VyConfigGroupData::notImmutable) {
            return true;
        }
        const int separator = path.lastIndexOf(vyConfigGroupSeparator());
        if (separator < 0) {
            return false;
        }
        path.truncate(separator);
    }
}

bool VyConfigPrivate::isEntryImmutable(const QString &group, const QString &key) const
{
    if (isGroupImmutable(group)) {
        return true;
    }
    const auto groupData = data.groups.constFind(group);
    const VyConfigEntry *entry = groupData == data.groups.cend() ? nullptr : groupData->entries.find(key);
    return entry && (entry->flags & VyConfigEntry::Immutable);
}

VyConfigTarget &VyConfigPrivate::targetFor(VyConfigBase::WriteConfigFlags flags)
{
    return (flags & VyConfigBase::Global) && !globals.path.isEmpty() ? globals : main;
}

VyConfigJournal &VyConfigPrivate::journalFor(VyConfigBase::WriteConfigFlags flags)
{
    return (flags & VyConfigBase::Persistent) ? targetFor(flags).journal : transientChanges;
}

QString VyConfigPrivate::localeFor(VyConfigBase::WriteConfigFlags flags) const
{
    // The normalized name ("de_DE" for "de_DE.UTF-8"): the one that reads find.
    return (flags & VyConfigBase::Localized) && !candidates.isEmpty() ? candidates.first() : QString();
}

bool VyConfigPrivate::holdsOnDisk(const QString &group, const QString &key, const QString &stored, bool expand) const
{
    if (!main.journal.isEmpty() || !globals.journal.isEmpty() || !transientChanges.isEmpty()) {
        return false;
    }
    const auto groupData = data.groups.constFind(group);
    const VyConfigEntry *entry = groupData == data.groups.cend() ? nullptr : groupData->entries.find(key);
    return entry && (entry->flags & VyConfigEntry::HasValue) && entry->layer == userLayer() && entry->value == stored
        && bool(entry->flags & VyConfigEntry::Expand) == expand;
}

bool VyConfigPrivate::isWriteAllowed(const QString &group, const QString &key) const
{
    if (isEntryImmutable(group, key)) {
        qCDebug(VYPREFPANES_LOG) << "Not changing the immutable entry" << key << "of" << group << "in" << main.path;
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
    VyConfigChange change;
    change.key = key;
    change.locale = localeFor(flags);
    change.value = stored;
    change.expand = expand;
    // Writing back what the user's file already holds changes nothing.
    const bool toMainFile = (flags & VyConfigBase::Persistent) && &targetFor(flags) == &main;
    if (toMainFile && change.locale.isNull() && holdsOnDisk(group, key, stored, expand)) {
        return;
    }
    journalFor(flags).record(group, change);
    apply(group, change);
}

void VyConfigPrivate::remove(const QString &group, const QString &key, VyConfigBase::WriteConfigFlags flags)
{
    QWriteLocker locker(&lock);
    if (!isWriteAllowed(group, key)) {
        return;
    }
    VyConfigChange change;
    change.key = key;
    change.deleted = true;
    change.locale = localeFor(flags);
    change.dropTranslations = change.locale.isNull();
    journalFor(flags).record(group, change);
    apply(group, change);
}

void VyConfigPrivate::removeGroup(const QString &group, VyConfigBase::WriteConfigFlags flags)
{
    QWriteLocker locker(&lock);
    if (isGroupImmutable(group)) {
        qCDebug(VYPREFPANES_LOG) << "Not deleting the immutable group" << group << "in" << main.path;
        return;
    }
    journalFor(flags).recordGroupDeletion(group);
    applyGroupDeletion(group);
}

bool VyConfigPrivate::syncTarget(VyConfigTarget &target, bool *reloadNeeded)
{
    VyConfigJournal journal;
    {
        QReadLocker locker(&lock);
        if (target.journal.isEmpty()) {
            return true;
        }
        journal = target.journal;
    }
    const QString path = VyConfigFile::resolvedTarget(target.path);
    QString error;
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        warnNotWritten(path, QStringLiteral("cannot create its folder"));
        return false;
    }
    VyConfigFile::Lock fileLock;
    if (!fileLock.acquire(path, VyConfigFile::lockTimeoutMs, &error)) {
        warnNotWritten(path, error);
        return false;
    }
    QByteArray old;
    VyFileStamp current;
    if (!VyConfigFile::read(path, &old, &current, &error)) {
        warnNotWritten(path, error);
        return false;
    }
    VyConfigFile::removeOrphanedTemporaryFiles(path);
    const QByteArray updated = vyRewriteConfig(old, journal);
    VyFileStamp written = current;
    if ((updated != old || !current.exists) && !VyConfigFile::writeAtomically(path, updated, &written, &error)) {
        warnNotWritten(path, error);
        return false;
    }
    QWriteLocker locker(&lock);
    if (current != target.stamp) {
        *reloadNeeded = true;
    }
    target.stamp = written;
    if (target.journal.generation == journal.generation) {
        target.journal.clear();
    }
    return true;
}

bool VyConfigPrivate::sync()
{
    QMutexLocker syncLocker(&syncMutex);
    bool reload = false;
    {
        // Entries written to the globals file sit in the user's layer until a reload puts
        // them where they belong.
        QReadLocker locker(&lock);
        reload = !globals.journal.isEmpty();
    }
    const bool mainWritten = syncTarget(main, &reload);
    const bool globalsWritten = syncTarget(globals, &reload);
    if (reload) {
        QWriteLocker locker(&lock);
        load();
    }
    return mainWritten && globalsWritten;
}

VyConfig::VyConfig(const QString &file, OpenFlags mode, QStandardPaths::StandardLocation type)
    : d_ptr(new VyConfigPrivate(file, mode, type))
{ }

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

void VyConfig::setLocale(const QString &locale)
{
    Q_D(VyConfig);
    QWriteLocker locker(&d->lock);
    d->locale = locale;
    d->candidates = VyConfigPrivate::localeCandidates(locale);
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
    d->main.journal.clear();
    d->globals.journal.clear();
    d->transientChanges.clear();
    d->load();
}

bool VyConfig::isWritable() const
{
    Q_D(const VyConfig);
    return !isImmutable() && VyConfigFile::canWrite(VyConfigFile::resolvedTarget(d->main.path));
}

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

const VyConfigGroup VyConfig::groupImpl(const QString &name) const
{
    return VyConfigGroup(this, name);
}

void VyConfig::deleteGroupImpl(const QString &name, WriteConfigFlags flags)
{
    Q_D(VyConfig);
    d->removeGroup(name, flags);
}

bool VyConfig::isGroupImmutableImpl(const QString &name) const
{
    Q_D(const VyConfig);
    QReadLocker locker(&d->lock);
    return d->isGroupImmutable(name);
}
