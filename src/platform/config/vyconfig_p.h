// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

//
//  W A R N I N G
//  -------------
//
// This file is not part of the VyPlatform API. It exists for the implementation of
// the configuration classes and may change from version to version without notice.
//

#include "vyconfig.h"
#include "vyconfigdata_p.h"
#include "vyconfigfile_p.h"
#include "vyconfigjournal_p.h"

#include <QMutex>
#include <QReadWriteLock>

/** One file a configuration writes to, with the changes waiting for it. */
struct VyConfigTarget
{
    QString path;
    VyFileStamp stamp; ///< the version last read or written
    VyConfigJournal journal;
};

class VyConfigPrivate
{
public:
    VyConfigPrivate(const QString &file, VyConfig::OpenFlags mode, QStandardPaths::StandardLocation type);

    /**
     * The file a configuration opened with these arguments writes to; empty for a relative
     * name that climbs out of the folders with "..", which is refused.
     */
    static QString resolvePath(const QString &file, QStandardPaths::StandardLocation type);
    /**
     * The locale names to look for, best first: "sr_RS@latin", "sr_RS", "sr@latin", "sr";
     * none for "C", "POSIX" and names that cannot be stored in "Key[locale]".
     */
    static QStringList localeCandidates(const QString &locale);
    /**
     * The languages of the environment, best first, as desktop-entry readers take them:
     * the list in  language ("LANGUAGE", colon-separated) when set, else the first set of
     *  lcAll,  lcMessages and  lang; each expanded by localeCandidates(). Needs no
     * locale installed in the C library.
     */
    static QStringList languageCandidates(const QString &language, const QString &lcAll, const QString &lcMessages,
                                          const QString &lang);
    /** languageCandidates() of this process' environment. */
    static QStringList environmentLanguages();

    /** Reads every file again and applies the pending changes on top; needs the write lock. */
    void load();
    bool sync();

    /**
     * Looks up an entry; \a localized picks the translation when there is one. \a nodeCache
     * and \a positionHint, kept by a group handle, remember where the group is until the
     * data is read again and where the last key was found.
     */
    bool lookup(const QString &group, const QString &key, bool localized, QString *value, quint8 *flags,
                std::atomic<quint64> *nodeCache = nullptr, std::atomic<int> *positionHint = nullptr) const;
    void write(const QString &group, const QString &key, const QString &stored, VyConfigBase::WriteConfigFlags flags,
               bool expand);
    void remove(const QString &group, const QString &key, VyConfigBase::WriteConfigFlags flags);
    void removeGroup(const QString &group, VyConfigBase::WriteConfigFlags flags);
    bool isGroupImmutable(const QString &group) const;
    bool isEntryImmutable(const QString &group, const QString &key) const;

    QString name;
    VyConfig::OpenFlags openFlags;
    QStandardPaths::StandardLocation locationType;
    QString locale;
    QStringList candidates;
    QString registryKey; ///< the key of a shared configuration in the registry

    VyConfigTarget main;
    VyConfigTarget globals; ///< path empty unless the globals are included
    QStringList lowerFiles; ///< read-only files below the user's copy, lowest first

    mutable QReadWriteLock lock;
    QMutex syncMutex;
    VyConfigData lower; ///< the merged files below the user's copy
    VyConfigData data; ///< what reads see
    quint32 generation = 0; ///< counts the loads of `data`; its group nodes stay valid meanwhile
    VyConfigJournal transientChanges; ///< writes without the Persistent flag
    bool refusedWrite = false; ///< a write was refused because of immutability since the last sync

private:
    int userLayer() const { return lowerFiles.size(); }
    /** Defined inline beside lookup(), its only caller: it is on the path of every read. */
    const VyConfigGroupData *groupData(const QString &path, std::atomic<quint64> *nodeCache) const;
    bool isWriteAllowed(const QString &group, const QString &key);
    /** The file a write with \a flags goes to, and the journal that keeps it until then. */
    VyConfigTarget &targetFor(VyConfigBase::WriteConfigFlags flags);
    VyConfigJournal &journalFor(VyConfigBase::WriteConfigFlags flags);
    /** The locale a write with \a flags is stored for; null for the untranslated value. */
    QString localeFor(VyConfigBase::WriteConfigFlags flags) const;
    void apply(int node, const VyConfigChange &change);
    void store(VyConfigGroupData &target, const VyConfigChange &change);
    /** Drops the user's value of \a key, showing the one of the files below again, if any. */
    void restoreDefault(int node, const QString &key);
    void applyGroupDeletion(QStringView group);
    void applyJournal(const VyConfigJournal &journal);
    bool syncTarget(VyConfigTarget &target, bool *reloadNeeded);
};
