// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vyconfigbase.h"

#include <QMap>
#include <QScopedPointer>
#include <QStandardPaths>

class VyConfigPrivate;

/**
 * \brief A handle on one settings file (optionally cascaded and on top of the globals).
 *
 * The file format is the INI dialect of desktop entries: "[Group]" headers, nested
 * groups as "[Outer][Inner]", "Key=value" and localized "Key[de]=value" entries, and
 * "[$i]" marks for immutable groups and entries. A missing file reads as empty.
 * Changes are kept in memory until sync() or the destruction of the last handle on
 * the same file. Reads are safe from any thread; writes belong to one thread.
 *
 * \par The globals file "vyglobals"
 * One settings file is shared by every application of the user's session: "vyglobals",
 * in the configuration folders like any other ($XDG_CONFIG_HOME for the user's copy,
 * $XDG_CONFIG_DIRS for system-wide ones). It holds the choices that belong to no single
 * program: the standard shortcuts (group "Shortcuts", see VyStandardShortcut), and the
 * session's colors and contrast, which VyColorScheme reads underneath the active scheme
 * file (and alone while none is active). A handle opened with
 * IncludeGlobals, which FullConfig (the default of every constructor and of
 * VySharedConfig::openConfig()) includes, reads it underneath its own file: an entry the
 * application's file lacks comes from there, so a session-wide choice reaches every
 * program and an application's own entry still wins. Writes go to the application's file
 * unless made with VyConfigBase::Global. Open data files (scheme files, desktop entries)
 * with SimpleConfig, which reads the one file alone.
 *
 * \par The lock file "<file>.lock"
 * sync() and isWritable() create an empty "<file>.lock" beside the file (beside its
 * target when the file is a symbolic link) and sync() holds an exclusive kernel lock
 * (flock()) on it while it merges and replaces the file, so that writers in several
 * processes take turns and none loses the entries of another. The lock file is never
 * deleted, on purpose: the lock lives in the kernel and ends with the process holding it,
 * so a writer that crashed leaves no stale lock behind, whereas removing the file would let
 * a later writer lock a new file of the same name while an earlier one still holds the
 * old, and both would write at once. It holds no data; leave it beside its file.
 */
class VYPLATFORM_EXPORT VyConfig : public VyConfigBase
{
public:
    /** Which files are read. */
    enum OpenFlag {
        SimpleConfig = 0x00, ///< only the named file
        IncludeGlobals = 0x01, ///< the session-wide "vyglobals" file is merged underneath (see the class documentation)
        CascadeConfig = 0x02, ///< every copy of the file in the configuration folders is merged
        FullConfig = IncludeGlobals | CascadeConfig ///< both: what applications open their settings with
    };
    Q_DECLARE_FLAGS(OpenFlags, OpenFlag)

    /**
     * Opens \a file. An empty name is the application's settings file
     * ("<applicationName>rc"), a relative name is looked up in the folders of \a type
     * (the writable one first, with the highest priority), an absolute path is that file.
     */
    explicit VyConfig(const QString &file = QString(), OpenFlags mode = FullConfig,
                      QStandardPaths::StandardLocation type = QStandardPaths::GenericConfigLocation);
    ~VyConfig() override;

    /**
     * The entry \a key of the top-level group \a group in the one file \a file (named as
     * for a SimpleConfig in the generic configuration folders), read without the rest of the
     * file and without building a configuration: for lists that show an entry of many data
     * files, such as the names of scheme files. Only the first section of the group is read,
     * a chunk at a time up to the next header, so that a file of any size costs what stands
     * before it. The entry reads as VyConfigGroup::readEntry() reads it from a configuration
     * holding that section alone, translated for \a locale (as setLocale() takes it) or, when
     * empty, for the languages of the environment. \a aDefault when the entry is absent, and
     * when the file is missing, no regular file or unreadable: nothing is logged then, as a
     * list passes over what it cannot show.
     */
    static QString readGroupEntry(const QString &file, const QString &group, const QString &key,
                                  const QString &aDefault, const QString &locale = QString());

    /** The name the configuration was opened with (empty for the application's file). */
    QString name() const;
    /** The file writes go to. */
    QString filePath() const;
    OpenFlags openFlags() const;
    QStandardPaths::StandardLocation locationType() const;

    /**
     * Localized entries are read (and Localized writes made) for \a locale, e.g. "de_DE".
     * A name that cannot stand in "Key[locale]" (one holding '[', ']', '=' or a line break,
     * or starting with '$') is refused with a warning, and the locale stays; such names in
     * the environment ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG") are passed over.
     */
    void setLocale(const QString &locale);
    QString locale() const;

    /**
     * Writes this handle's changes under an exclusive lock on "<file>.lock", merged into
     * the file as it is on disk (other processes' changes are kept and become visible).
     * Waits at most 5 s for another writer. On failure (lock, folder, full disk) the old
     * file stays byte-identical, the changes stay pending, false is returned and a warning
     * is logged. A write or delete refused since the last sync() because the entry or group
     * is immutable also makes it return false, with one warning.
     */
    bool sync() override;
    /** True when there are changes not yet written. */
    bool isDirty() const;
    /** Drops unwritten changes and reads the files again. */
    void reparseConfiguration();
    /**
     * Whether sync() can write the file: opens its lock and creates a temporary file beside
     * it. A disk too full for the new file is not foreseen; sync() reports it.
     */
    bool isWritable() const;
    /** Drops the changes made since the last sync(). */
    void markAsClean();

    QStringList groupList() const override;
    bool isImmutable() const override;
    /** The entries of \a group (the top level for an empty name), localized for locale(). */
    QMap<QString, QString> entryMap(const QString &group = QString()) const;

protected:
    bool hasGroupImpl(const QString &name) const override;
    VyConfigGroup groupImpl(const QString &name) override;
    VyConfigGroup groupImpl(const QString &name) const override;
    void deleteGroupImpl(const QString &name, WriteConfigFlags flags) override;
    bool isGroupImmutableImpl(const QString &name) const override;

private:
    friend class VyConfigGroup;
    friend class VySharedConfig;
    Q_DISABLE_COPY(VyConfig)
    QScopedPointer<VyConfigPrivate> d_ptr;
    Q_DECLARE_PRIVATE(VyConfig)
};

Q_DECLARE_OPERATORS_FOR_FLAGS(VyConfig::OpenFlags)
