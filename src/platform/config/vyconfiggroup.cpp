// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vyconfiggroup.h"

#include "vyconfig_p.h"
#include "vyconfigvalue_p.h"
#include "vylogging.h"

#include <algorithm>
#include <cstring>

// The data behind a group handle, shared by its copies. QExplicitlySharedDataPointer does not
// detach by itself, so a change here would show in every copy; the names and pointers are
// therefore filled in only while a group is constructed. The two atomics are the exception: const
// reads hand their addresses to lookup().
class VyConfigGroupPrivate : public QSharedData
{
public:
    // Not owned. Only owner, when set, keeps this pointer from dangling.
    VyConfig *config = nullptr;
    VySharedConfig::Ptr owner; ///< keeps a shared configuration alive
    QString path; ///< the nested names joined by vyConfigGroupSeparator()
    QString name;
    // Holds the data of the enclosing group, so parent() works even after the handle it was built
    // from is gone.
    QExplicitlySharedDataPointer<VyConfigGroupPrivate> parent;
    mutable std::atomic<quint64> node { 0 }; ///< see VyConfigPrivate::lookup()
    mutable std::atomic<int> position { -1 }; ///< see VyConfigPrivate::lookup()

    static QExplicitlySharedDataPointer<VyConfigGroupPrivate> create(const VyConfigBase *master, const QString &name);
};

namespace
{
/** Keys that would not read back as written are refused. */
bool isValidKey(const QString &key)
{
    // " Size" and "Size " differ from their trimmed form and are refused, while the inner blank of
    // "Icon Size" is accepted.
    if (key.isEmpty() || key != key.trimmed() || key.startsWith(QLatin1Char('#'))) {
        return false;
    }
    // '=' would end the key early, '[' would start a suffix such as "[$e]", and a line break would
    // split the entry in two.
    for (const QChar c : key) {
        if (c == QLatin1Char('=') || c == QLatin1Char('[') || c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            return false;
        }
    }
    return true;
}

/** Group names must fit in a "[name]" header. */
bool isValidGroupName(const QString &name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('$'))) {
        return false;
    }
    // The separator is refused because this checks a single part: with it inside, one name would
    // count as two nested levels.
    for (const QChar c : name) {
        if (c == QLatin1Char(']') || c == QLatin1Char('\n') || c == QLatin1Char('\r')
            || c == vyConfigGroupSeparator()) {
            return false;
        }
    }
    return true;
}

QStringList listOf(const QString &stored, bool expand)
{
    // Splitting comes before expanding, so a list separator inside an expanded variable stays part
    // of its item and does not create another one.
    QStringList items = VyConfigValue::splitList(stored);
    if (expand) {
        for (QString &item : items) {
            item = VyConfigValue::expandPath(item);
        }
    }
    return items;
}

bool isExpanded(quint8 flags)
{
    return flags & VyConfigEntry::Expand;
}

// The empty path is the top level and is valid. Otherwise each part must be a valid name: "Outer"
// and "Inner" joined by the separator pass, but two separators in a row leave an empty part and
// fail.
bool isValidPath(const QString &path)
{
    if (path.isEmpty()) {
        return true;
    }
    const QStringList parts = path.split(vyConfigGroupSeparator());
    return std::all_of(parts.cbegin(), parts.cend(), isValidGroupName);
}
} // namespace

// Builds the data for a group below a configuration or below another group, telling them apart by
// dynamic_cast. A null result makes an invalid group; it comes from a null master, from a master
// that is itself an invalid group, or from one of neither type. The name is not checked here but
// in writeStored(), so a group with an unusable name can be built and read.
QExplicitlySharedDataPointer<VyConfigGroupPrivate> VyConfigGroupPrivate::create(const VyConfigBase *master,
                                                                                const QString &name)
{
    QExplicitlySharedDataPointer<VyConfigGroupPrivate> d(new VyConfigGroupPrivate);
    d->name = name;
    if (const auto *group = dynamic_cast<const VyConfigGroup *>(master)) {
        if (!group->d) {
            return QExplicitlySharedDataPointer<VyConfigGroupPrivate>();
        }
        d->config = group->d->config;
        // A nested group takes over its parent's owner, so it keeps a shared configuration alive
        // by itself.
        d->owner = group->d->owner;
        d->parent = group->d;
        d->path = group->d->path + vyConfigGroupSeparator() + name;
        return d;
    }
    const auto *config = dynamic_cast<const VyConfig *>(master);
    if (!config) {
        return QExplicitlySharedDataPointer<VyConfigGroupPrivate>();
    }
    // The const is dropped because const and non-const masters share this one field; a group built
    // from a const configuration can therefore write.
    d->config = const_cast<VyConfig *>(config);
    d->path = name;
    // A group of a shared configuration keeps it alive, unless it is being built or destroyed.
    const auto *shared = dynamic_cast<const VySharedConfig *>(config);
    // A count of 0 means that no handle holds the object yet or that the last one has gone. A Ptr
    // taken then would raise the count to 1 and, on its release, delete an object that is still
    // being built or is already being destroyed.
    if (shared && shared->ref.loadAcquire() > 0) {
        d->owner = VySharedConfig::Ptr(const_cast<VySharedConfig *>(shared));
    }
    return d;
}

VyConfigGroup::VyConfigGroup() = default;

VyConfigGroup::VyConfigGroup(VyConfigBase *master, const QString &group)
    : d(VyConfigGroupPrivate::create(master, group))
{ }

VyConfigGroup::VyConfigGroup(const VyConfigBase *master, const QString &group)
    : d(VyConfigGroupPrivate::create(master, group))
{ }

VyConfigGroup::VyConfigGroup(const QExplicitlySharedDataPointer<VySharedConfig> &master, const QString &group)
    : d(VyConfigGroupPrivate::create(master.data(), group))
{
    // An empty handle gives a null master, for which create() returns null, and the group is
    // invalid.
    if (d) {
        d->owner = master;
    }
}

VyConfigGroup::VyConfigGroup(const VyConfigGroup &) = default;
VyConfigGroup::VyConfigGroup(VyConfigGroup &&other) noexcept = default;
VyConfigGroup &VyConfigGroup::operator=(const VyConfigGroup &) = default;

VyConfigGroup &VyConfigGroup::operator=(VyConfigGroup &&other) noexcept
{
    // The local takes over the other group and swap() hands it the old one, which is released when
    // the local is destroyed at the end of this function, not later with the other handle. Moving
    // a group onto itself leaves it unchanged.
    VyConfigGroup moved(std::move(other));
    swap(moved);
    return *this;
}
VyConfigGroup::~VyConfigGroup() = default;

bool VyConfigGroup::isValid() const
{
    return d && d->config;
}

QString VyConfigGroup::name() const
{
    return d ? d->name : QString();
}

bool VyConfigGroup::exists() const
{
    if (!isValid()) {
        return false;
    }
    // The lock must be held for as long as the data is read; the same pattern follows in the other
    // queries below.
    const VyConfigPrivate *p = d->config->d_func();
    QReadLocker locker(&p->lock);
    return p->data.groupExists(d->path);
}

VyConfig *VyConfigGroup::config()
{
    return d ? d->config : nullptr;
}

const VyConfig *VyConfigGroup::config() const
{
    return d ? d->config : nullptr;
}

VyConfigGroup VyConfigGroup::parent() const
{
    VyConfigGroup group;
    if (d) {
        // At the top level the parent is null, which leaves the result invalid.
        group.d = d->parent;
    }
    return group;
}

QStringList VyConfigGroup::groupList() const
{
    if (!isValid()) {
        return QStringList();
    }
    const VyConfigPrivate *p = d->config->d_func();
    QReadLocker locker(&p->lock);
    return p->data.childGroups(d->path);
}

QStringList VyConfigGroup::keyList() const
{
    if (!isValid()) {
        return QStringList();
    }
    const VyConfigPrivate *p = d->config->d_func();
    QReadLocker locker(&p->lock);
    // The pointer leads into the locked data, so the keys are copied out before the lock is
    // released. A group without data gives an empty list.
    const VyConfigGroupData *group = p->data.group(d->path);
    return group ? group->entries.keys() : QStringList();
}

QMap<QString, QString> VyConfigGroup::entryMap() const
{
    QMap<QString, QString> entries;
    // keyList() has released its lock by the time the loop runs, so this is not one snapshot: each
    // key is looked up again, and one that hasKey() no longer finds is left out. The map sorts by
    // key, so the file order of keyList() is lost.
    const QStringList keys = keyList();
    for (const QString &key : keys) {
        if (hasKey(key)) {
            entries.insert(key, readEntry(key, QString()));
        }
    }
    return entries;
}

bool VyConfigGroup::hasKey(const QString &key) const
{
    QString stored;
    quint8 flags = 0;
    return findStored(key, true, &stored, &flags);
}

bool VyConfigGroup::hasDefault(const QString &key) const
{
    QString stored;
    quint8 flags = 0;
    // The flags mean something only after a successful lookup, so the order of the two tests
    // matters.
    return findStored(key, true, &stored, &flags) && (flags & VyConfigEntry::HasDefault);
}

bool VyConfigGroup::isImmutable() const
{
    if (!isValid()) {
        // An invalid group counts as immutable, which matches its writes doing nothing.
        return true;
    }
    const VyConfigPrivate *p = d->config->d_func();
    QReadLocker locker(&p->lock);
    return p->isGroupImmutable(d->path);
}

bool VyConfigGroup::isEntryImmutable(const QString &key) const
{
    if (!isValid()) {
        return true;
    }
    const VyConfigPrivate *p = d->config->d_func();
    QReadLocker locker(&p->lock);
    return p->isEntryImmutable(d->path, key);
}

// The way to the stored text for hasKey(), hasDefault() and the read functions. It gives the raw
// form, still escaped and unexpanded, with the entry's flags; callers decode it. An invalid group
// answers false, which makes the reads return their defaults. The node and position of the shared
// data go along, so lookup() can use and update them across calls and copies.
bool VyConfigGroup::findStored(const QString &key, bool localized, QString *stored, quint8 *flags) const
{
    // isValid() spelled out: an exported function is called, never inlined.
    return d && d->config
        && d->config->d_func()->lookup(d->path, key, localized, stored, flags, &d->node, &d->position);
}

// Shared by the bool, int, double and color reads. The default comes back in two cases: the key is
// not found, or convert clears ok. The entry's Expand flag is not considered here.
template<typename T>
T VyConfigGroup::readConverted(const QString &key, const T &aDefault, T (*convert)(QStringView, bool *)) const
{
    QString stored;
    quint8 flags = 0;
    if (!findStored(key, true, &stored, &flags)) {
        return aDefault;
    }
    bool ok = false;
    const T value = convert(VyConfigValue::unescape(stored), &ok);
    return ok ? value : aDefault;
}

QString VyConfigGroup::readEntry(const QString &key, const QString &aDefault) const
{
    QString stored;
    quint8 flags = 0;
    return findStored(key, true, &stored, &flags) ? VyConfigValue::textOf(std::move(stored), isExpanded(flags))
                                                  : aDefault;
}

QString VyConfigGroup::readEntry(const QString &key, const char *aDefault) const
{
    // A null pointer, the default argument, becomes a null QString, so an absent key then reads as
    // an empty text.
    return readEntry(key, QString::fromUtf8(aDefault));
}

QString VyConfigGroup::readEntry(const QString &key, std::nullptr_t) const
{
    return readEntry(key, QString());
}

QStringList VyConfigGroup::readEntry(const QString &key, const QStringList &aDefault) const
{
    QString stored;
    quint8 flags = 0;
    return findStored(key, true, &stored, &flags) ? listOf(stored, isExpanded(flags)) : aDefault;
}

bool VyConfigGroup::readEntry(const QString &key, bool aDefault) const
{
    return readConverted(key, aDefault, VyConfigValue::toBool);
}

int VyConfigGroup::readEntry(const QString &key, int aDefault) const
{
    return readConverted(key, aDefault, VyConfigValue::toInt);
}

double VyConfigGroup::readEntry(const QString &key, double aDefault) const
{
    return readConverted(key, aDefault, VyConfigValue::toDouble);
}

QColor VyConfigGroup::readEntry(const QString &key, const QColor &aDefault) const
{
    return readConverted(key, aDefault, VyConfigValue::toColor);
}

QVariant VyConfigGroup::readEntry(const QString &key, const QVariant &aDefault) const
{
    QString stored;
    quint8 flags = 0;
    if (!findStored(key, true, &stored, &flags)) {
        return aDefault;
    }
    // Texts and lists of a "[$e]" entry read expanded, as through the typed overloads.
    switch (aDefault.userType()) {
    case QMetaType::UnknownType:
    case QMetaType::QString:
        return VyConfigValue::textOf(std::move(stored), isExpanded(flags));
    case QMetaType::QStringList:
        return listOf(stored, isExpanded(flags));
    default:
        // The text is passed on still escaped, unlike in readConverted(), which unescapes it
        // first.
        return VyConfigValue::toVariant(stored, aDefault);
    }
}

QString VyConfigGroup::readEntryUntranslated(const QString &key, const QString &aDefault) const
{
    QString stored;
    quint8 flags = 0;
    // The false asks lookup() for the entry without its localized variants; the other reads pass
    // true.
    return findStored(key, false, &stored, &flags) ? VyConfigValue::textOf(std::move(stored), isExpanded(flags))
                                                   : aDefault;
}

QString VyConfigGroup::readPathEntry(const QString &key, const QString &aDefault) const
{
    QString stored;
    quint8 flags = 0;
    // The expansion is always on here, so "$HOME" is replaced even in an entry stored without the
    // Expand flag.
    return findStored(key, true, &stored, &flags) ? VyConfigValue::textOf(std::move(stored), true) : aDefault;
}

QStringList VyConfigGroup::readPathEntry(const QString &key, const QStringList &aDefault) const
{
    QString stored;
    quint8 flags = 0;
    return findStored(key, true, &stored, &flags) ? listOf(stored, true) : aDefault;
}

// The writeEntry() and writePathEntry() overloads all end here with a text already in its stored
// form. Writing to an invalid group is silently ignored; a name that cannot be stored is logged
// and the entry dropped, so the caller gets no error either way.
void VyConfigGroup::writeStored(const QString &key, const QString &stored, WriteConfigFlags flags, bool expand)
{
    if (!isValid()) {
        return;
    }
    // The whole path is checked, not just the group's own name, since a bad name in an enclosing
    // group would spoil the header as well. The key "a=b" stops here.
    if (!isValidKey(key) || !isValidPath(d->path)) {
        qCWarning(VYPREFPANES_LOG) << "Not writing the entry" << key << "of the group" << d->name
                                   << "- the name cannot be stored";
        return;
    }
    d->config->d_func()->write(d->path, key, stored, flags, expand);
}

void VyConfigGroup::writeEntry(const QString &key, const QString &value, WriteConfigFlags flags)
{
    writeStored(key, VyConfigValue::escape(value), flags, false);
}

void VyConfigGroup::writeEntry(const QString &key, const char *value, WriteConfigFlags flags)
{
    writeEntry(key, QString::fromUtf8(value), flags);
}

void VyConfigGroup::writeEntry(const QString &key, const QStringList &value, WriteConfigFlags flags)
{
    writeStored(key, VyConfigValue::joinList(value), flags, false);
}

void VyConfigGroup::writeEntry(const QString &key, const QVariant &value, WriteConfigFlags flags)
{
    bool ok = false;
    const QString stored = VyConfigValue::fromVariant(value, &ok);
    // Without a text form nothing is written, and a value stored earlier stays as it was.
    if (!ok) {
        qCWarning(VYPREFPANES_LOG) << "Not writing the entry" << key << "- values of the type" << value.typeName()
                                   << "have no text form";
        return;
    }
    writeStored(key, stored, flags, false);
}

void VyConfigGroup::writeEntry(const QString &key, int value, WriteConfigFlags flags)
{
    // Digits and a minus sign need no escaping, so the text goes straight to writeStored().
    writeStored(key, QString::number(value), flags, false);
}

void VyConfigGroup::writeEntry(const QString &key, bool value, WriteConfigFlags flags)
{
    writeStored(key, value ? QStringLiteral("true") : QStringLiteral("false"), flags, false);
}

void VyConfigGroup::writeEntry(const QString &key, double value, WriteConfigFlags flags)
{
    writeStored(key, VyConfigValue::fromDouble(value), flags, false);
}

void VyConfigGroup::writeEntry(const QString &key, const QColor &value, WriteConfigFlags flags)
{
    writeStored(key, VyConfigValue::fromColor(value), flags, false);
}

void VyConfigGroup::writePathEntry(const QString &key, const QString &path, WriteConfigFlags flags)
{
    // The home folder is replaced first and the result escaped after that, so the escaping covers
    // the text that is really stored. The last argument sets expand, which the writeEntry()
    // overloads leave off.
    writeStored(key, VyConfigValue::escape(VyConfigValue::pathForStorage(path)), flags, true);
}

void VyConfigGroup::writePathEntry(const QString &key, const QStringList &paths, WriteConfigFlags flags)
{
    QStringList stored;
    for (const QString &path : paths) {
        // Each path is converted before joining, because the home folder has to be recognized in
        // every item and not only at the start of the joined text.
        stored.append(VyConfigValue::pathForStorage(path));
    }
    writeStored(key, VyConfigValue::joinList(stored), flags, true);
}

void VyConfigGroup::deleteEntry(const QString &key, WriteConfigFlags flags)
{
    // Also for a key this handle does not see: another process may have written it.
    if (isValid()) {
        d->config->d_func()->remove(d->path, key, flags);
    }
}

// The handle keeps its configuration and path, so it stays valid afterwards and a later write goes
// to the same group path.
void VyConfigGroup::deleteGroup(WriteConfigFlags flags)
{
    if (isValid()) {
        d->config->d_func()->removeGroup(d->path, flags);
    }
}

bool VyConfigGroup::sync()
{
    // Syncs the whole configuration, not only this group. An invalid group reports false.
    return isValid() && d->config->sync();
}

bool VyConfigGroup::hasGroupImpl(const QString &name) const
{
    // The temporary group only joins the path and asks; building it adds nothing to the
    // configuration.
    return VyConfigGroup(this, name).exists();
}

VyConfigGroup VyConfigGroup::groupImpl(const QString &name)
{
    // The new group refers to this one's data as its parent and remains usable after this handle
    // is gone.
    return VyConfigGroup(this, name);
}

VyConfigGroup VyConfigGroup::groupImpl(const QString &name) const
{
    return VyConfigGroup(this, name);
}

void VyConfigGroup::deleteGroupImpl(const QString &name, WriteConfigFlags flags)
{
    VyConfigGroup(this, name).deleteGroup(flags);
}

bool VyConfigGroup::isGroupImmutableImpl(const QString &name) const
{
    // Below an invalid group the child is invalid too, so the answer is true.
    return VyConfigGroup(this, name).isImmutable();
}
