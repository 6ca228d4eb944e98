#include "vysharedconfig.h"

#include "vyconfig_p.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QMutex>
#include <QWaitCondition>

/** The live shared configurations by (resolved file, flags); safe from any thread. */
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
        const QString key =
            VyConfigPrivate::resolvePath(fileName, type) + QLatin1Char('\n') + QString::number(int(mode));
        QMutexLocker locker(&m_mutex);
        while (VySharedConfig *existing = m_configs.value(key)) {
            if (takeReference(existing)) {
                VySharedConfig::Ptr config(existing);
                existing->ref.deref();
                return config;
            }
            // Its last handle is being released: wait until its final sync is done and it is
            // gone, so that the new object reads what the old one wrote.
            m_released.wait(&m_mutex);
        }
        VySharedConfig *config = new VySharedConfig(fileName, mode, type);
        m_configs.insert(key, config);
        return VySharedConfig::Ptr(config);
    }

    void remove(VySharedConfig *config)
    {
        QMutexLocker locker(&m_mutex);
        for (auto it = m_configs.begin(); it != m_configs.end(); ++it) {
            if (it.value() == config) {
                m_configs.erase(it);
                m_released.wakeAll();
                return;
            }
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
    QWaitCondition m_released; ///< signalled when a configuration leaves m_configs
    QHash<QString, VySharedConfig *> m_configs;
};

namespace
{
/** The user's state folder: $XDG_STATE_HOME, else ~/.local/state (beside the data folder in test mode). */
QString stateFolder()
{
    if (!QStandardPaths::isTestModeEnabled()) {
        const QString xdg = qEnvironmentVariable("XDG_STATE_HOME");
        if (QDir::isAbsolutePath(xdg)) {
            return xdg;
        }
        return QDir::homePath() + QStringLiteral("/.local/state");
    }
    return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                           + QStringLiteral("/../state"));
}
} // namespace

VySharedConfig::Ptr VySharedConfig::openConfig(const QString &fileName, OpenFlags mode,
                                               QStandardPaths::StandardLocation type)
{
    return VySharedConfigRegistry::instance().open(fileName, mode, type);
}

VySharedConfig::Ptr VySharedConfig::openStateConfig(const QString &fileName)
{
    const QString name =
        fileName.isEmpty() ? QCoreApplication::applicationName() + QStringLiteral("staterc") : fileName;
    const QString path = QDir::isAbsolutePath(name) ? name : stateFolder() + QLatin1Char('/') + name;
    return openConfig(path, SimpleConfig);
}

VySharedConfig::VySharedConfig(const QString &fileName, OpenFlags mode, QStandardPaths::StandardLocation type)
    : VyConfig(fileName, mode, type)
{ }

VySharedConfig::~VySharedConfig()
{
    if (isDirty()) {
        sync();
    }
    VySharedConfigRegistry::instance().remove(this);
}
