// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vysharedconfig.h"

#include "vyconfig_p.h"
#include "vyconfigfolders_p.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QMutex>
#include <QWaitCondition>

/**
 * The live shared configurations by (resolved file, flags); safe from any thread. A new
 * configuration is built and parsed outside the mutex, so that opening one file never
 * waits for the parse of another: a "loading" entry marks it meanwhile, and whoever asks
 * for the same file waits for that entry alone.
 */
class VySharedConfigRegistry
{
public:
    static VySharedConfigRegistry &instance()
    {
        static VySharedConfigRegistry registry;
        return registry;
    }

    VySharedConfig::Ptr open(const QString &fileName, VyConfig::OpenFlags mode, QStandardPaths::StandardLocation type)
    {
        const QString path = VyConfigPrivate::resolvePath(fileName, type);
        // Refused names have no file: keep them apart by what was asked for.
        const QString key =
            (path.isEmpty() ? QLatin1Char('\n') + fileName : path) + QLatin1Char('\n') + QString::number(int(mode));
        QMutexLocker locker(&m_mutex);
        for (;;) {
            const auto slot = m_configs.constFind(key);
            if (slot == m_configs.cend()) {
                break;
            }
            VySharedConfig *existing = slot.value();
            if (existing && takeReference(existing)) {
                VySharedConfig::Ptr config(existing);
                existing->ref.deref();
                return config;
            }
            // Still loading, or its last handle is being released: wait until it is ready,
            // or until its final sync is done and it is gone, so that a new object reads
            // what the old one wrote.
            m_changed.wait(&m_mutex);
        }
        m_configs.insert(key, nullptr);
        locker.unlock();
        VySharedConfig *config = new VySharedConfig(fileName, mode, type, key);
        locker.relock();
        m_configs.insert(key, config);
        m_changed.wakeAll();
        return VySharedConfig::Ptr(config);
    }

    void remove(const QString &key, VySharedConfig *config)
    {
        QMutexLocker locker(&m_mutex);
        const auto slot = m_configs.find(key);
        if (slot != m_configs.end() && slot.value() == config) {
            m_configs.erase(slot);
            m_changed.wakeAll();
        }
    }

private:
    /** Adds a reference unless the count already dropped to zero. */
    static bool takeReference(VySharedConfig *config)
    {
        int count = config->ref.loadAcquire();
        while (count > 0) {
            if (config->ref.testAndSetOrdered(count, count + 1)) {
                return true;
            }
            count = config->ref.loadAcquire();
        }
        return false;
    }

    QMutex m_mutex;
    QWaitCondition m_changed; ///< signalled when a configuration is ready or leaves m_configs
    QHash<QString, VySharedConfig *> m_configs; ///< null while the configuration loads
};

VySharedConfig::Ptr VySharedConfig::openConfig(const QString &fileName, OpenFlags mode,
                                               QStandardPaths::StandardLocation type)
{
    return VySharedConfigRegistry::instance().open(fileName, mode, type);
}

VySharedConfig::Ptr VySharedConfig::openStateConfig(const QString &fileName)
{
    const QString name =
        fileName.isEmpty() ? QCoreApplication::applicationName() + QStringLiteral("staterc") : fileName;
    const QString path = QDir::isAbsolutePath(name) ? name : VyConfigFolders::stateFolder() + QLatin1Char('/') + name;
    return openConfig(path, SimpleConfig);
}

VySharedConfig::VySharedConfig(const QString &fileName, OpenFlags mode, QStandardPaths::StandardLocation type,
                               const QString &registryKey)
    : VyConfig(fileName, mode, type)
{
    d_func()->registryKey = registryKey;
}

VySharedConfig::~VySharedConfig()
{
    if (isDirty()) {
        sync();
    }
    VySharedConfigRegistry::instance().remove(d_func()->registryKey, this);
}
