// SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
// SPDX-License-Identifier: MIT

#include "vystandardshortcut.h"
#include "vystandardshortcut_p.h"

#include "vyconfigfile_p.h"
#include "vyconfigfolders_p.h"

#include <vyconfiggroup.h>
#include <vylogging.h>
#include <vyqtcompat_p.h>
#include <vysharedconfig.h>

#include <QFileInfo>
#include <QHash>
#include <QMetaEnum>
#include <QMutex>
#include <QStandardPaths>

#include <iterator>
#include <optional>

using VyStandardShortcut::StandardShortcut;

namespace
{
// The conventional bindings, the same on every platform (QKeySequence::keyBindings()
// differs between platforms). 0 = no key.
struct DefaultShortcut
{
    StandardShortcut id;
    int primary;
    int alternate;
};

constexpr int Ctrl = Qt::CTRL;
constexpr int Shift = Qt::SHIFT;
constexpr int Alt = Qt::ALT;

// clang-format off
constexpr DefaultShortcut defaultShortcuts[] = {
    {VyStandardShortcut::AccelNone, 0, 0},
    {VyStandardShortcut::Open, Ctrl | Qt::Key_O, 0},
    {VyStandardShortcut::New, Ctrl | Qt::Key_N, 0},
    {VyStandardShortcut::Close, Ctrl | Qt::Key_W, 0},
    {VyStandardShortcut::Save, Ctrl | Qt::Key_S, 0},
    {VyStandardShortcut::Print, Ctrl | Qt::Key_P, 0},
    {VyStandardShortcut::Quit, Ctrl | Qt::Key_Q, 0},
    {VyStandardShortcut::Undo, Ctrl | Qt::Key_Z, 0},
    {VyStandardShortcut::Redo, Ctrl | Shift | Qt::Key_Z, 0},
    {VyStandardShortcut::Cut, Ctrl | Qt::Key_X, Shift | Qt::Key_Delete},
    {VyStandardShortcut::Copy, Ctrl | Qt::Key_C, Ctrl | Qt::Key_Insert},
    {VyStandardShortcut::Paste, Ctrl | Qt::Key_V, Shift | Qt::Key_Insert},
    {VyStandardShortcut::PasteSelection, Ctrl | Shift | Qt::Key_Insert, 0},
    {VyStandardShortcut::SelectAll, Ctrl | Qt::Key_A, 0},
    {VyStandardShortcut::Deselect, Ctrl | Shift | Qt::Key_A, 0},
    {VyStandardShortcut::DeleteWordBack, Ctrl | Qt::Key_Backspace, 0},
    {VyStandardShortcut::DeleteWordForward, Ctrl | Qt::Key_Delete, 0},
    {VyStandardShortcut::Find, Ctrl | Qt::Key_F, 0},
    {VyStandardShortcut::FindNext, Qt::Key_F3, 0},
    {VyStandardShortcut::FindPrev, Shift | Qt::Key_F3, 0},
    {VyStandardShortcut::Replace, Ctrl | Qt::Key_R, 0},
    {VyStandardShortcut::Home, Alt | Qt::Key_Home, Qt::Key_HomePage},
    {VyStandardShortcut::Begin, Ctrl | Qt::Key_Home, 0},
    {VyStandardShortcut::End, Ctrl | Qt::Key_End, 0},
    {VyStandardShortcut::Prior, Qt::Key_PageUp, 0},
    {VyStandardShortcut::Next, Qt::Key_PageDown, 0},
    {VyStandardShortcut::Up, Alt | Qt::Key_Up, 0},
    {VyStandardShortcut::Back, Alt | Qt::Key_Left, Qt::Key_Back},
    {VyStandardShortcut::Forward, Alt | Qt::Key_Right, Qt::Key_Forward},
    {VyStandardShortcut::Reload, Qt::Key_F5, Qt::Key_Refresh},
    {VyStandardShortcut::BeginningOfLine, Qt::Key_Home, 0},
    {VyStandardShortcut::EndOfLine, Qt::Key_End, 0},
    {VyStandardShortcut::GotoLine, Ctrl | Qt::Key_G, 0},
    {VyStandardShortcut::BackwardWord, Ctrl | Qt::Key_Left, 0},
    {VyStandardShortcut::ForwardWord, Ctrl | Qt::Key_Right, 0},
    {VyStandardShortcut::AddBookmark, Ctrl | Qt::Key_B, 0},
    {VyStandardShortcut::ZoomIn, Ctrl | Qt::Key_Plus, Ctrl | Qt::Key_Equal},
    {VyStandardShortcut::ZoomOut, Ctrl | Qt::Key_Minus, 0},
    {VyStandardShortcut::FullScreen, Ctrl | Shift | Qt::Key_F, 0},
    {VyStandardShortcut::ShowMenubar, Ctrl | Qt::Key_M, 0},
    {VyStandardShortcut::TabNext, Ctrl | Qt::Key_Period, 0},
    {VyStandardShortcut::TabPrev, Ctrl | Qt::Key_Comma, 0},
    {VyStandardShortcut::Help, Qt::Key_F1, 0},
    {VyStandardShortcut::WhatsThis, Shift | Qt::Key_F1, 0},
    {VyStandardShortcut::TextCompletion, Ctrl | Qt::Key_E, 0},
    {VyStandardShortcut::PrevCompletion, Ctrl | Qt::Key_Up, 0},
    {VyStandardShortcut::NextCompletion, Ctrl | Qt::Key_Down, 0},
    {VyStandardShortcut::SubstringCompletion, Ctrl | Qt::Key_T, 0},
    {VyStandardShortcut::RotateUp, Qt::Key_Up, 0},
    {VyStandardShortcut::RotateDown, Qt::Key_Down, 0},
    {VyStandardShortcut::OpenRecent, 0, 0},
    {VyStandardShortcut::SaveAs, Ctrl | Shift | Qt::Key_S, 0},
    {VyStandardShortcut::Revert, 0, 0},
    {VyStandardShortcut::PrintPreview, 0, 0},
    {VyStandardShortcut::Mail, 0, 0},
    {VyStandardShortcut::Clear, 0, 0},
    {VyStandardShortcut::ActualSize, Ctrl | Qt::Key_0, 0},
    {VyStandardShortcut::FitToPage, 0, 0},
    {VyStandardShortcut::FitToWidth, 0, 0},
    {VyStandardShortcut::FitToHeight, 0, 0},
    {VyStandardShortcut::Zoom, 0, 0},
    {VyStandardShortcut::Goto, 0, 0},
    {VyStandardShortcut::GotoPage, 0, 0},
    {VyStandardShortcut::DocumentBack, Alt | Shift | Qt::Key_Left, 0},
    {VyStandardShortcut::DocumentForward, Alt | Shift | Qt::Key_Right, 0},
    {VyStandardShortcut::EditBookmarks, 0, 0},
    {VyStandardShortcut::Spelling, 0, 0},
    {VyStandardShortcut::ShowToolbar, 0, 0},
    {VyStandardShortcut::ShowStatusbar, 0, 0},
    {VyStandardShortcut::SaveOptions, 0, 0},
    {VyStandardShortcut::KeyBindings, 0, 0},
    {VyStandardShortcut::Preferences, Ctrl | Alt | Qt::Key_Comma, 0},
    {VyStandardShortcut::ConfigureToolbars, 0, 0},
    {VyStandardShortcut::ConfigureNotifications, 0, 0},
    {VyStandardShortcut::TipofDay, 0, 0},
    {VyStandardShortcut::ReportBug, 0, 0},
    {VyStandardShortcut::SwitchApplicationLanguage, 0, 0},
    {VyStandardShortcut::AboutApp, 0, 0},
    {VyStandardShortcut::AboutVyra, 0, 0},
    {VyStandardShortcut::DeleteFile, 0, 0}, // deleting for good is never one slip away
    {VyStandardShortcut::RenameFile, Qt::Key_F2, 0},
    {VyStandardShortcut::MoveToTrash, Qt::Key_Delete, 0},
    {VyStandardShortcut::Donate, 0, 0},
};
// clang-format on

static_assert(std::size(defaultShortcuts) == VyStandardShortcut::StandardShortcutCount,
              "one default row per identifier");

constexpr bool rowsFollowTheIdentifiers()
{
    for (int i = 0; i < int(std::size(defaultShortcuts)); ++i) {
        if (defaultShortcuts[i].id != i) {
            return false;
        }
    }
    return true;
}
static_assert(rowsFollowTheIdentifiers(), "the row of an identifier is at its index");

bool isValidId(StandardShortcut id)
{
    return id > VyStandardShortcut::AccelNone && id < VyStandardShortcut::StandardShortcutCount;
}

const QString &configName()
{
    static const QString name = QStringLiteral("vyglobals");
    return name;
}

const QString &groupName()
{
    static const QString name = QStringLiteral("Shortcuts");
    return name;
}

VyConfigGroup shortcutsGroup()
{
    return VyConfigGroup(VySharedConfig::openConfig(configName(), VyConfig::CascadeConfig), groupName());
}

// The choices stored in the globals files, read once and again only when one of the
// files changed, so that building many actions does not read the configuration for each
// of them. Any thread: the mutex guards every member, and readers get a copy of the hash.
struct OverrideCache
{
    QMutex mutex;
    bool loaded = false;
    QStringList files;
    QVector<VyFileStamp> stamps; // of files; a file is replaced by rename on every write
    QHash<int, QList<QKeySequence>> overrides; // only identifiers with a stored choice
};

OverrideCache &overrideCache()
{
    static OverrideCache cache;
    return cache;
}

QVector<VyFileStamp> stampsOf(const QStringList &files)
{
    QVector<VyFileStamp> stamps;
    stamps.reserve(files.size());
    for (const QString &file : files) {
        stamps.append(VyConfigFile::stamp(file));
    }
    return stamps;
}

// The choice \a group stores for \a id. An empty value is the choice of no keys; text
// without one readable sequence is no choice at all, and the default stays.
std::optional<QList<QKeySequence>> storedChoice(const VyConfigGroup &group, StandardShortcut id)
{
    const QString key = VyStandardShortcut::name(id);
    if (!group.hasKey(key)) {
        return std::nullopt;
    }
    const QString text = group.readEntry(key, QString());
    const QList<QKeySequence> shortcuts = StandardShortcutText::split(text);
    if (shortcuts.isEmpty() && !text.trimmed().isEmpty()) {
        qCDebug(VYPREFPANES_LOG) << "VyStandardShortcut: unreadable shortcut" << key << text;
        return std::nullopt;
    }
    return shortcuts;
}

// Reads the files afresh: a shared handle that the application keeps open would still
// hold what they said when it was opened.
QHash<int, QList<QKeySequence>> readOverrides()
{
    QHash<int, QList<QKeySequence>> overrides;
    const VyConfig config(configName(), VyConfig::CascadeConfig);
    const VyConfigGroup group = config.group(groupName());
    for (int id = VyStandardShortcut::AccelNone + 1; id < VyStandardShortcut::StandardShortcutCount; ++id) {
        if (const auto choice = storedChoice(group, StandardShortcut(id))) {
            overrides.insert(id, *choice);
        }
    }
    return overrides;
}

// What the system-wide globals files choose for \a id, the user's file left out: the
// highest-priority file that stores the key decides, as in a cascaded read.
std::optional<QList<QKeySequence>> systemChoice(StandardShortcut id)
{
    QStringList files = StandardShortcutFiles::globalsFiles();
    files.removeLast();
    for (auto file = files.crbegin(); file != files.crend(); ++file) {
        if (!QFileInfo(*file).isFile()) {
            continue;
        }
        const VyConfig config(*file, VyConfig::SimpleConfig);
        const VyConfigGroup group = config.group(groupName());
        if (group.hasKey(VyStandardShortcut::name(id))) {
            return storedChoice(group, id);
        }
    }
    return std::nullopt;
}

QHash<int, QList<QKeySequence>> currentOverrides()
{
    OverrideCache &cache = overrideCache();
    const QStringList files = StandardShortcutFiles::globalsFiles();
    const QVector<VyFileStamp> stamps = stampsOf(files);
    // Held while the files are read: threads that find them changed read them once.
    QMutexLocker locker(&cache.mutex);
    if (!cache.loaded || cache.files != files || cache.stamps != stamps) {
        cache.overrides = readOverrides();
        cache.files = files;
        cache.stamps = stamps;
        cache.loaded = true;
    }
    return cache.overrides;
}

QList<QKeySequence> currentShortcut(StandardShortcut id, const QHash<int, QList<QKeySequence>> &overrides)
{
    const auto found = overrides.constFind(id);
    return found != overrides.constEnd() ? *found : VyStandardShortcut::hardcodedDefaultShortcut(id);
}

QList<QKeySequence> withoutEmptyOrRepeated(const QList<QKeySequence> &shortcuts)
{
    QList<QKeySequence> result;
    for (const QKeySequence &sequence : shortcuts) {
        if (!sequence.isEmpty() && !result.contains(sequence)) {
            result.append(sequence);
        }
    }
    return result;
}

// A key the text form carries: a named key, or a printable character that is no blank
// (blanks around items are trimmed away; the space bar is written "Space"). Not a
// modifier alone, nor a name Qt does not know.
bool isWritableKey(int key)
{
    if (key == 0 || key == Qt::Key_unknown) {
        return false;
    }
    if (key >= Qt::Key_Escape || key == Qt::Key_Space) {
        return true;
    }
    return QChar::isPrint(uint(key)) && !QChar::isSpace(uint(key));
}

// Every key of a readable sequence is writable, and no key follows an empty slot: a
// sequence with a gap ("^, <NUL>, X") hides its later keys from count() and its text
// form, so it would not read back as itself.
bool isReadable(const QKeySequence &sequence)
{
    if (sequence.isEmpty()) {
        return false;
    }
    constexpr int keySlots = 4; // QKeySequence holds at most four keys
    for (int i = 0; i < keySlots; ++i) {
        if (i >= sequence.count()) {
            if (VyQtCompat::keyAt(sequence, i) != 0) {
                return false;
            }
        } else if (!isWritableKey(VyQtCompat::keyAt(sequence, i) & ~Qt::KeyboardModifierMask)) {
            return false;
        }
    }
    return true;
}

// True when \a item ends with a modifier and its '+' ("Ctrl+"), not with the key '+'
// ("Ctrl++", "+"): modifier names end with a letter.
bool endsWithModifier(const QString &item)
{
    return item.size() >= 2 && item.endsWith(QLatin1Char('+')) && item.at(item.size() - 2).isLetter();
}

// A ';' of the text is a key, not a separator, where a key is expected: right after a
// modifier ("Ctrl+;"), after the ", " between the keys of a sequence, or at the start
// of an item.
bool expectsKey(const QString &item)
{
    return item.trimmed().isEmpty() || endsWithModifier(item) || item.endsWith(QLatin1String(", "));
}
} // namespace

QString StandardShortcutText::join(const QList<QKeySequence> &shortcuts)
{
    QStringList parts;
    for (const QKeySequence &sequence : shortcuts) {
        if (!sequence.isEmpty()) {
            parts.append(sequence.toString(QKeySequence::PortableText));
        }
    }
    return parts.join(QLatin1String("; "));
}

QList<QKeySequence> StandardShortcutText::split(const QString &text)
{
    // Qt fills the tables of its key sequence parse on first use, without a lock: they are
    // filled here once, and the first call of every other thread waits for that.
    static const bool tablesFilled =
        !QKeySequence::fromString(QStringLiteral("Ctrl+A"), QKeySequence::PortableText).isEmpty();
    Q_UNUSED(tablesFilled)
    QStringList items;
    const QStringList pieces = text.split(QLatin1Char(';'));
    QString item = pieces.first();
    for (int i = 1; i < pieces.size(); ++i) {
        const QString &piece = pieces.at(i);
        if (!expectsKey(item)) {
            items.append(item); // the ';' separated two items
            item = piece;
        } else if (piece.isEmpty() || !piece.at(0).isSpace()) {
            item += QLatin1Char(';') + piece; // the ';' is a key, its sequence goes on
        } else {
            // The ';' is a key followed by a blank: no key sequence goes on after a
            // blank, so it ended the item and the blank began the next one.
            items.append(item + QLatin1Char(';'));
            item = piece;
        }
    }
    items.append(item);

    QList<QKeySequence> shortcuts;
    for (const QString &candidate : qAsConst(items)) {
        const QKeySequence sequence = QKeySequence::fromString(candidate.trimmed(), QKeySequence::PortableText);
        if (isReadable(sequence) && !shortcuts.contains(sequence)) {
            shortcuts.append(sequence);
        }
    }
    return shortcuts;
}

QStringList StandardShortcutFiles::globalsFiles()
{
    const QString writable = VyConfigFolders::writableLocation(QStandardPaths::GenericConfigLocation);
    const QStringList folders = VyConfigFolders::standardLocations(QStandardPaths::GenericConfigLocation);
    QStringList files;
    for (auto folder = folders.crbegin(); folder != folders.crend(); ++folder) {
        if (*folder != writable) {
            files.append(*folder + QLatin1Char('/') + configName());
        }
    }
    files.append(writable + QLatin1Char('/') + configName());
    return files;
}

QVector<QList<QKeySequence>> StandardShortcutFiles::currentShortcuts()
{
    const QHash<int, QList<QKeySequence>> overrides = currentOverrides();
    QVector<QList<QKeySequence>> shortcuts(VyStandardShortcut::StandardShortcutCount);
    for (int id = VyStandardShortcut::AccelNone + 1; id < VyStandardShortcut::StandardShortcutCount; ++id) {
        shortcuts[id] = currentShortcut(StandardShortcut(id), overrides);
    }
    return shortcuts;
}

QList<QKeySequence> VyStandardShortcut::hardcodedDefaultShortcut(StandardShortcut id)
{
    QList<QKeySequence> shortcuts;
    if (!isValidId(id)) {
        return shortcuts;
    }
    const DefaultShortcut &row = defaultShortcuts[id];
    for (int key : { row.primary, row.alternate }) {
        if (key != 0) {
            shortcuts.append(QKeySequence(key));
        }
    }
    return shortcuts;
}

QList<QKeySequence> VyStandardShortcut::shortcut(StandardShortcut id)
{
    if (!isValidId(id)) {
        return {};
    }
    return currentShortcut(id, currentOverrides());
}

QString VyStandardShortcut::name(StandardShortcut id)
{
    if (!isValidId(id)) {
        return QString();
    }
    return QString::fromLatin1(QMetaEnum::fromType<StandardShortcut>().valueToKey(id));
}

StandardShortcut VyStandardShortcut::find(const QKeySequence &keySequence)
{
    if (keySequence.isEmpty()) {
        return AccelNone;
    }
    const QHash<int, QList<QKeySequence>> overrides = currentOverrides();
    for (int id = AccelNone + 1; id < StandardShortcutCount; ++id) {
        if (currentShortcut(StandardShortcut(id), overrides).contains(keySequence)) {
            return StandardShortcut(id);
        }
    }
    return AccelNone;
}

void VyStandardShortcut::saveShortcut(StandardShortcut id, const QList<QKeySequence> &newShortcut)
{
    if (!isValidId(id)) {
        qCWarning(VYPREFPANES_LOG) << "VyStandardShortcut::saveShortcut: no standard shortcut" << int(id);
        return;
    }
    const QList<QKeySequence> before = shortcut(id);
    const QList<QKeySequence> chosen = withoutEmptyOrRepeated(newShortcut);
    // Without an entry of the user's, a system-wide file's keys would show through: the
    // default is then stored like any other choice.
    const bool isDefault = chosen == hardcodedDefaultShortcut(id);
    const std::optional<QList<QKeySequence>> system = isDefault ? systemChoice(id) : std::nullopt;
    const bool storeChoice = !isDefault || (system && *system != chosen);

    VyConfigGroup group = shortcutsGroup();
    if (storeChoice) {
        group.writeEntry(name(id), StandardShortcutText::join(chosen));
    } else {
        group.deleteEntry(name(id));
    }
    const bool synced = group.sync();
    OverrideCache &cache = overrideCache();
    QMutexLocker locker(&cache.mutex);
    if (synced) {
        cache.loaded = false; // read back what the files now hold, other processes' changes too
    } else {
        // sync() has logged why; the choice still holds for this session.
        if (storeChoice) {
            cache.overrides.insert(id, chosen);
        } else {
            cache.overrides.remove(id);
        }
        cache.stamps = stampsOf(cache.files);
    }
    locker.unlock();

    const QList<QKeySequence> after = shortcut(id);
    if (after != before) {
        Q_EMIT shortcutWatcher()->shortcutChanged(id, after);
    }
}

Q_GLOBAL_STATIC(VyStandardShortcutWatcher, theShortcutWatcher)

VyStandardShortcutWatcher *VyStandardShortcut::shortcutWatcher()
{
    return theShortcutWatcher();
}
